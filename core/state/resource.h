// Resource: ore stocks, the pick shop's state, tap power, depth and the
// smelter's level. Every screen reads and changes its fields directly. It
// restores itself from the records "Value" and "UpdateValue" when created and
// writes both back on every suspension, resumption and quit, and on SetParams.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/state/b64x.h"
#include "core/state/base64.h"
#include "core/state/cipher_keys.h"
#include "core/state/ores.h"
#include "core/state/save_record.h"
#include "platform/component.h"

namespace deepore {

inline constexpr int kShopItems = 22;
inline constexpr std::size_t kShopRecordLength = 23;  // one more than the items; the last stays empty

class Resource : public Component {
 public:
  using Base64 = deepore::Base64;
  using B64X = deepore::B64X;

  // The record "Value": ore stocks, depth, pick shop and tap power.
  struct SaveValues {
    std::array<RecordTexts, kOreCount> SaveText;  // SaveTextStone .. SaveTextRDiamond
    RecordText SaveTextMetr;
    RecordTexts SetBuyCount = RecordTexts(kShopRecordLength);
    RecordTexts SetCosts = RecordTexts(kShopRecordLength);
    RecordText SetOnFlag;
    RecordTexts SetFlag = RecordTexts(kShopRecordLength);
    RecordTexts SetBuy = RecordTexts(kShopRecordLength);
    RecordTexts SetPrice = RecordTexts(kShopRecordLength);
    RecordTexts SetUpgrade = RecordTexts(kShopRecordLength);
    RecordText SetPower;

    SaveValues() {
      for (int ore = 0; ore < kOreCount; ++ore) SaveText[ore].resize(static_cast<std::size_t>(kOres[ore].slots));
    }
    template <class V>
    void describe(V& v) {
      for (int ore = 0; ore < kOreCount; ++ore) v.field(kOres[ore].saveMember, SaveText[ore]);
      v.field("SaveTextMetr", SaveTextMetr);
      v.field("SetBuyCount", SetBuyCount);
      v.field("SetCosts", SetCosts);
      v.field("SetOnFlag", SetOnFlag);
      v.field("SetFlag", SetFlag);
      v.field("SetBuy", SetBuy);
      v.field("SetPrice", SetPrice);
      v.field("SetUpgrade", SetUpgrade);
      v.field("SetPower", SetPower);
    }
  };

  // The record "UpdateValue": smelter level and run count.
  struct UpdateValues {
    RecordText SetLvMelt;
    RecordText SetCountMelt;
    template <class V>
    void describe(V& v) {
      v.field("SetLvMelt", SetLvMelt);
      v.field("SetCountMelt", SetCountMelt);
    }
  };

  SaveValues Sv;
  UpdateValues Usv;
#define DEEPORE_ORE_FIELD(name) std::array<double, stockSlots(ore::name)> name{};
  DEEPORE_ORES(DEEPORE_ORE_FIELD)
#undef DEEPORE_ORE_FIELD
  std::array<int32_t, kShopItems> BuyCount{};
  std::array<int32_t, kShopItems> Costs{};
  bool OnFlag = true;
  std::array<bool, kShopItems> _flag{};
  std::array<std::string, kShopItems> BuyText;
  std::array<std::string, kShopItems> PriceText;
  std::array<std::string, kShopItems> UpgradeText;
  double Power = 1;
  double Metr = 0;
  float TimerMelt = 0;  // never stored
  int32_t LvMelt = 1;
  int32_t CountMelt = 1;

  // The stock slots of the ore with this index (0..21).
  std::span<double> stock(int ore);

  // Writes both records now.
  void SetParams();

  void onCreate() override;
  void onPause(bool paused) override;
  void onQuit() override;

  template <class V>
  void describe(V& v) {
    v.field("Sv", Sv);
    v.field("Usv", Usv);
#define DEEPORE_ORE_DESCRIBE(name) v.field(#name, name);
    DEEPORE_ORES(DEEPORE_ORE_DESCRIBE)
#undef DEEPORE_ORE_DESCRIBE
    v.field("BuyCount", BuyCount);
    v.field("Costs", Costs);
    v.field("OnFlag", OnFlag);
    v.field("_flag", _flag);
    v.field("BuyText", BuyText);
    v.field("PriceText", PriceText);
    v.field("UpgradeText", UpgradeText);
    v.field("Power", Power);
    v.field("Metr", Metr);
    v.field("TimerMelt", TimerMelt);
    v.field("LvMelt", LvMelt);
    v.field("CountMelt", CountMelt);
    v.op("SetParams", &Resource::SetParams);
  }

  // The fields of "Value" in the order they are written and read. Stocks,
  // depth, counts and prices are never negative in play (a negative price
  // would let a purchase add stock), tap power never below 1 (a smaller one
  // would let a tap heal the stone).
  template <class V>
  void bindValues(V& v) {
    namespace keys = cipher_keys;
    using namespace in_play;
    for (int ore = 0; ore < kOreCount; ++ore)
      v.element(Sv.SaveText[ore], 0, stock(ore)[0], keys::kOreStock[ore], kNonNegative);
    v.member(Sv.SaveTextMetr, Metr, keys::kMetr, kNonNegative);
    for (int ore = 0; ore < kOreCount; ++ore)
      v.element(Sv.SaveText[ore], 1, stock(ore)[1], keys::kOreStock[ore], kNonNegative);
    for (std::size_t slot : {2u, 3u})
      for (const OreAchievement& a : kOreAchievements)
        v.element(Sv.SaveText[a.ore], slot, stock(a.ore)[slot], keys::kOreStock[a.ore], kNonNegative);
    for (std::size_t i = 0; i < kShopItems; ++i) {
      v.element(Sv.SetBuyCount, i, BuyCount[i], keys::kBuyCount, kNonNegative);
      v.element(Sv.SetCosts, i, Costs[i], keys::kCosts, kNonNegative);
      v.element(Sv.SetFlag, i, _flag[i], keys::kFlag);
      v.element(Sv.SetBuy, i, BuyText[i], keys::kBuyText);
      v.element(Sv.SetPrice, i, PriceText[i], keys::kPriceText);
      v.element(Sv.SetUpgrade, i, UpgradeText[i], keys::kUpgradeText);
    }
    v.member(Sv.SetOnFlag, OnFlag, keys::kOnFlag);
    v.member(Sv.SetPower, Power, keys::kPower, kAtLeastOne);
  }

  // The fields of "UpdateValue", in order.
  template <class V>
  void bindUpdateValues(V& v) {
    v.member(Usv.SetLvMelt, LvMelt, cipher_keys::kLvMelt, in_play::kAtLeastOne);
    v.member(Usv.SetCountMelt, CountMelt, cipher_keys::kCountMelt, in_play::kAtLeastOne);
  }

 private:
  bool GetValues();
  void SetValues();
  bool GetValues2();
  void SetValues2();
};

}  // namespace deepore
