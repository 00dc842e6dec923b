// The texts of the current language, read by every screen at the moment it
// shows them. A new record has every table at its size with empty entries.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"

namespace deepore {

struct Language {
  using Table = std::vector<std::string>;
  Table ChoiceScene = Table(3);
  Table StartText = Table(6);
  Table SampleText = Table(34);
  Table ShopSample = Table(28);
  Table MeltSample = Table(128);
  Table InfoSample = Table(9);
  Table AutoSample = Table(24);
  Table TrainingSample = Table(20);
  Table PerkText = Table(107);

  template <class V>
  void describe(V& v) {
    v.field("ChoiceScene", ChoiceScene);
    v.field("StartText", StartText);
    v.field("SampleText", SampleText);
    v.field("ShopSample", ShopSample);
    v.field("MeltSample", MeltSample);
    v.field("InfoSample", InfoSample);
    v.field("AutoSample", AutoSample);
    v.field("TrainingSample", TrainingSample);
    v.field("PerkText", PerkText);
  }
};

// Holds the current language for the whole process (`Russian.Lang`): it
// survives scene changes, and starts empty.
class Russian : public Component {
 public:
  Language Lang;

  template <class V>
  void describe(V& v) {
    v.field("Lang", Lang);
  }
};

// An entry of a table, or the empty text when a file gave fewer entries than
// a screen reads.
inline const std::string& entry(const Language::Table& table, std::size_t index) {
  static const std::string kEmpty;
  return index < table.size() ? table[index] : kEmpty;
}

}  // namespace deepore
