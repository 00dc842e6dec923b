// Save records: plain records of enciphered texts, stored as one compact JSON
// object under one key.
//
// A record type lists its members once, in field order:
//   template <class V> void describe(V& v) { v.field("SetLvMelt", SetLvMelt); ... }
// with members of type RecordText (one text) or RecordTexts (an array of texts).
//
// The component that owns a record lists its bindings once, in save order:
//   template <class V> void bindUpdateValues(V& v) {
//     v.member(Usv.SetLvMelt, LvMelt, cipher_keys::kLvMelt);
//     v.element(Sv.SetCosts, i, Costs[i], cipher_keys::kCosts);   // key "cOst" + i
//   }
// RecordSaver enciphers every field into its member; RecordLoader deciphers them
// back in the same order and stops at the first member that is missing, is not
// Base64, does not read as a value of the field's type, or holds a number play
// cannot go on with: fields before it keep what was loaded, the rest keep the
// values they had. A binding may name the range a number must be in
// (`v.member(Usv.SetLvMelt, LvMelt, key, in_play::kAtLeastOne)`); a float or
// double must be finite in any case.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/b64x.h"
#include "core/state/store_key.h"
#include "core/state/text_form.h"
#include "platform/log.h"
#include "platform/store.h"

namespace deepore {

// A member text. Nothing: never assigned (written as "") or, in a record read
// from the store, missing or not a text.
using RecordText = std::optional<std::string>;
using RecordTexts = std::vector<RecordText>;

namespace record_json {

using Json = nlohmann::ordered_json;

struct Writer {
  Json out = Json::object();
  void field(const char* name, const RecordText& text) { out[name] = text.value_or(""); }
  void field(const char* name, const RecordTexts& texts) {
    Json array = Json::array();
    for (const RecordText& text : texts) array.push_back(text.value_or(""));
    out[name] = std::move(array);
  }
};

// Members are matched by name; a member the text lacks keeps the record's
// fresh value, an element that is not a text becomes nothing.
struct Reader {
  const Json& in;
  static RecordText textOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
  }
  void field(const char* name, RecordText& text) {
    const auto it = in.find(name);
    if (it != in.end()) text = textOf(*it);
  }
  void field(const char* name, RecordTexts& texts) {
    const auto it = in.find(name);
    if (it == in.end()) return;
    texts.clear();
    if (!it->is_array()) return;
    for (const Json& element : *it) texts.push_back(textOf(element));
  }
};

}  // namespace record_json

// The record as stored: one compact JSON object, members in field order.
template <class Record>
std::string recordText(Record& record) {
  record_json::Writer writer;
  record.describe(writer);
  return writer.out.dump(-1, ' ', false, record_json::Json::error_handler_t::replace);
}

// A new record parsed from stored text. Text that is not a JSON object gives a
// record with nothing in it, which loads nothing.
template <class Record>
Record parseRecord(std::string_view text) {
  Record record;
  const auto json = record_json::Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return record;  // every member missing
  record_json::Reader reader{json};
  record.describe(reader);
  return record;
}

std::string elementKey(std::string_view prefix, std::size_t index);

// The values of a number that play can go on with, both ends included.
struct Range {
  double least = -std::numeric_limits<double>::infinity();
  double most = std::numeric_limits<double>::infinity();
};

namespace in_play {
inline constexpr Range kAny{};              // any finite number
inline constexpr Range kNonNegative{0};     // stocks, balances, counts, prices, seconds
inline constexpr Range kAtLeastOne{1};      // tap power, levels, multipliers, batch counts
}  // namespace in_play

// Enciphers fields into their members.
struct RecordSaver {
  template <class T>
  void member(RecordText& text, const T& field, std::string_view key, Range = {}) {
    text = B64X::Encrypt(text_form::write(field), key);
  }
  template <class T>
  void element(RecordTexts& texts, std::size_t index, const T& field, std::string_view prefix, Range = {}) {
    if (texts.size() <= index) texts.resize(index + 1);  // a short record read from the store
    texts[index] = B64X::Encrypt(text_form::write(field), elementKey(prefix, index));
  }
};

// Deciphers members back into their fields, up to the first that fails.
class RecordLoader {
 public:
  template <class T>
  void member(const RecordText& text, T& field, std::string_view key, Range range = {}) {
    load(text ? &*text : nullptr, field, key, range);
  }
  template <class T>
  void element(const RecordTexts& texts, std::size_t index, T& field, std::string_view prefix, Range range = {}) {
    const RecordText* text = index < texts.size() ? &texts[index] : nullptr;
    load(text && *text ? &**text : nullptr, field, elementKey(prefix, index), range);
  }

  bool complete() const { return failure_.empty(); }
  // Empty, or which value stopped the load and why.
  const std::string& failure() const { return failure_; }

 private:
  template <class T>
  void load(const std::string* text, T& field, std::string_view key, Range range) {
    if (!complete()) return;
    ++position_;
    if (!text) return fail("is missing");
    const std::optional<std::string> plain = B64X::Decrypt(*text, key);
    if (!plain) return fail("is not Base64");
    T value{};
    if (!text_form::read(*plain, value)) return fail("does not read as a value of its field");
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
      const double number = static_cast<double>(value);
      if (!std::isfinite(number) || number < range.least || number > range.most)
        return fail("holds a number play cannot go on with");
    }
    field = std::move(value);
  }
  void fail(const char* why);

  int position_ = 0;
  std::string failure_;
};

// Fills the record through `bind` and stores it under `key`.
template <class Record, class Bind>
void saveRecord(KeyValueStore& store, const StoreKey& key, Record& record, Bind&& bind) {
  RecordSaver saver;
  bind(saver);
  store.setString(key.encoded(), recordText(record));
}

struct LoadResult {
  bool existed = false;   // the key was in the store
  bool complete = false;  // every field was read
  std::string failure;    // why not
};

// When the key exists: parses its text into a new record that replaces
// `record`, then reads the fields back through `bind`. Never writes.
template <class Record, class Bind>
LoadResult loadRecord(const KeyValueStore& store, const StoreKey& key, Record& record, Bind&& bind) {
  if (!hasKey(store, key)) return {};
  record = parseRecord<Record>(store.getString(key.encoded()));
  RecordLoader loader;
  bind(loader);
  return {true, loader.complete(), loader.failure()};
}

// A stored record that was not read whole: its text is kept under a key of
// its own before anything can write over it (the first free of
// "Unreadable" + its name, then with 2 to 9 after it; the same text is kept
// once), and the log tells the maintainer (never the player) why and where.
void keepIncompleteLoad(KeyValueStore& store, Log& log, std::string_view owner, const StoreKey& key,
                        const LoadResult& result);

}  // namespace deepore
