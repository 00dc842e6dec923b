// The one reader of the rule tables. A table lists its fields once, in a
// describe(reader) member, each with its kind and range; the reader walks
// that list over the file's JSON and refuses, with the file and the field,
// a value that is missing, of the wrong kind, out of its range or out of
// order, a list with the wrong count of rows, and any field the table does
// not know, so that a misspelt name never passes silently.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace deepore::rules {

using Json = nlohmann::ordered_json;

// How the values of a list (or one field down the rows of a list) follow
// each other.
enum class Order { Any, Rising, NotFalling, NotRising };

// What a number of a table may be: a whole number or any number, from
// `least` to `most`; `first`, when set, is the only value the first of a
// list may have.
struct NumberRule {
  bool whole = true;
  double least = 0;
  double most = 0;
  Order order = Order::Any;
  bool hasFirst = false;
  double first = 0;

  NumberRule ordered(Order o) const {
    NumberRule r = *this;
    r.order = o;
    return r;
  }
  NumberRule startingAt(double value) const {
    NumberRule r = *this;
    r.hasFirst = true;
    r.first = value;
    return r;
  }
};

inline constexpr NumberRule whole(double least, double most) { return {true, least, most}; }
inline constexpr NumberRule number(double least, double most) { return {false, least, most}; }

// How many rows a list may have.
struct RowCount {
  std::size_t least, most;
};

class TableReader {
 public:
  // `file` names the table in every refusal ("rules/ores.json").
  TableReader(std::string file, const Json& object);

  void field(const char* name, int32_t& out, NumberRule rule);
  void field(const char* name, double& out, NumberRule rule);
  void field(const char* name, float& out, NumberRule rule);
  template <std::size_t N>
  void field(const char* name, std::array<int32_t, N>& out, NumberRule rule) {
    std::vector<int32_t> values;
    numbers(name, values, rule, {N, N});
    for (std::size_t i = 0; i < values.size() && i < N; ++i) out[i] = values[i];
  }
  void field(const char* name, std::vector<int32_t>& out, NumberRule rule, RowCount count);

  // A list of rows, each a table of its own (Row::describe).
  template <class Row, std::size_t N>
  void rows(const char* name, std::array<Row, N>& out) {
    rowsOf(name, {N, N}, [&](std::size_t i, TableReader& row) { out[i].describe(row); });
  }
  template <class Row>
  void rows(const char* name, std::vector<Row>& out, RowCount count) {
    rowsOf(name, count, [&](std::size_t i, TableReader& row) {
      if (out.size() <= i) out.resize(i + 1);
      out[i].describe(row);
    });
  }
  // A table nested under a field of its own name.
  template <class Table>
  void table(const char* name, Table& out) {
    nested(name, [&](TableReader& inner) { out.describe(inner); });
  }

  // A rule between fields, written beside the table: when `holds` is false
  // the table is refused with "PATH is VALUE; expected WHAT".
  void require(bool holds, const std::string& path, double value, const std::string& what);
  void require(bool holds, const std::string& path, const std::string& shown, const std::string& what);
  // The path of a field of this table, as refusals write it: "bands[3].firstMetre".
  std::string pathOf(const std::string& name) const;

  // Reads the table whose fields `describe` lists: first it learns their
  // names and refuses any field the file has that the table does not know
  // (so a misspelt name is named as such), then it reads them.
  void read(const std::function<void(TableReader&)>& describe);
  bool ok() const { return error_->empty(); }
  const std::string& error() const { return *error_; }

 private:
  TableReader(const TableReader& parent, const Json& object, std::string path);
  const Json* member(const char* name, const std::string& expected);
  // The list under `name`, holding `count` elements (`unit`: "values",
  // "rows"); nothing, and the table refused, when it is not that.
  const Json* listOf(const char* name, RowCount count, const char* unit, const std::string& what);
  bool number(const Json& value, const std::string& path, const NumberRule& rule, double& out);
  void numbers(const char* name, std::vector<int32_t>& out, NumberRule rule, RowCount count);
  void rowsOf(const char* name, RowCount count, const std::function<void(std::size_t, TableReader&)>& each);
  void nested(const char* name, const std::function<void(TableReader&)>& read);
  bool inOrder(const std::string& path, double value, const NumberRule& rule, const double* before);
  void refuse(const std::string& why);

  std::string file_;
  std::string path_;  // of this table within the file; empty at the top
  const Json& object_;
  std::vector<std::string> names_;  // the field names describe asked for
  bool learning_ = false;           // describe runs only to name its fields
  // The last row's value of each ordered field, for a row of a list.
  std::map<std::string, double>* column_ = nullptr;
  std::shared_ptr<std::string> error_;  // shared with nested readers: the first refusal
};

}  // namespace deepore::rules
