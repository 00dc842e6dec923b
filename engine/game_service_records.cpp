/*
 * Turns the game service's records into one JSON text and back, and joins two sets of records.
 * Decoding builds its result aside and hands it over only once every entry has passed, so a caller
 * gets the whole set or a reason, never a part. Encoding writes the same three members that
 * decoding insists on, so a change to either must be made to both.
 */
#include "engine/game_service_records.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

namespace deepore {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kFormat = 1;  // the "version" this code writes and reads

}  // namespace

std::string encodeRecords(const GameServiceRecords& records) {
  Json best = Json::object();
  for (const auto& [board, score] : records.best) best[board] = score;
  const Json all = {{"version", kFormat}, {"best", std::move(best)}, {"unlocked", records.unlocked}};
  // Identifiers come from the settings: a byte that is not UTF-8 is replaced
  // rather than stopping the game (exceptions are off on the web).
  return all.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<GameServiceRecords> decodeRecords(const std::string& text, std::string& why) {
  auto refuse = [&why](std::string what) -> std::optional<GameServiceRecords> {
    why = std::move(what);
    return std::nullopt;
  };
  // The false turns exceptions off: a malformed text comes back as a discarded value, which the
  // next line tests.
  const Json all = Json::parse(text, nullptr, false);
  if (all.is_discarded()) return refuse("it is not JSON");
  if (!all.is_object()) return refuse("it is not a JSON object");
  if (!all.contains("version") || all["version"] != kFormat)
    return refuse("its \"version\" is not " + std::to_string(kFormat));
  // Presence is asked first because operator[] on a const object must not be given a missing key.
  const Json* best = all.contains("best") ? &all["best"] : nullptr;
  const Json* unlocked = all.contains("unlocked") ? &all["unlocked"] : nullptr;
  if (!best || !best->is_object()) return refuse("its \"best\" is not an object");
  if (!unlocked || !unlocked->is_array()) return refuse("its \"unlocked\" is not a list");
  GameServiceRecords records;
  for (const auto& [board, score] : best->items()) {
    // The parser stores non-negative integers as unsigned, so 9223372036854775808, one above the
    // int64_t maximum, is refused here instead of turning negative. 5.0 is a floating-point number
    // and is refused too.
    const bool whole = score.is_number_integer() &&
                       !(score.is_number_unsigned() &&
                         score.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()));
    if (board.empty() || !whole) return refuse("the best score of \"" + board + "\" is not a whole number");
    records.best[board] = score.get<int64_t>();
  }
  for (const Json& id : *unlocked) {
    if (!id.is_string() || id.get<std::string>().empty()) return refuse("an unlocked achievement is not a name");
    // A repeated name is dropped without an error; its first place in the list counts.
    if (std::find(records.unlocked.begin(), records.unlocked.end(), id.get<std::string>()) == records.unlocked.end())
      records.unlocked.push_back(id.get<std::string>());
  }
  return records;
}

void mergeRecords(GameServiceRecords& into, const GameServiceRecords& from) {
  for (const auto& [board, score] : from.best) {
    // With 50 in `into` and 70 in `from` the board ends at 70. A board that `into` lacks takes the
    // score as it is, even below zero.
    auto [it, fresh] = into.best.try_emplace(board, score);
    if (!fresh) it->second = std::max(it->second, score);
  }
  for (const std::string& id : from.unlocked)
    if (std::find(into.unlocked.begin(), into.unlocked.end(), id) == into.unlocked.end()) into.unlocked.push_back(id);
}

}  // namespace deepore
