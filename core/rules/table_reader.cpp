/*
 * Checks a rule file's JSON against the fields that a table's describe asks for, and copies the
 * values out as it goes. read() runs describe twice: first on a throwaway reader that only
 * collects names, so that unknown keys can be refused, then on the reader itself to take the
 * values. Rows and nested tables get child readers that go through read() in turn. The readers of
 * one file share one error string; once it is set, later fields are skipped and keep what they
 * held.
 */
#include "core/rules/table_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace deepore::rules {
namespace {

// A number as a designer writes it: 2147483647, 0.25, 1e+19.
std::string numberText(double value) {
  char text[40];
  // Whole values below 1e16 are written out in full: a limit of 1e15 shows as 1000000000000000,
  // where "%.15g" would give 1e+15.
  if (std::nearbyint(value) == value && std::fabs(value) < 1e16)
    std::snprintf(text, sizeof text, "%.0f", value);
  else
    std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

std::string kindText(const NumberRule& rule) {
  return std::string(rule.whole ? "a whole number" : "a number") + " from " + numberText(rule.least) + " to " +
         numberText(rule.most);
}

std::string countText(RowCount count) {
  if (count.least == count.most) return std::to_string(count.least);
  return "from " + std::to_string(count.least) + " to " + std::to_string(count.most);
}

// A value as refusals quote it: short, so that a whole list given where a
// number belongs does not fill the message.
std::string quoted(const Json& value) {
  std::string text = value.dump();
  // 37 characters and the three dots make 40, the same limit as for a value shown whole.
  return text.size() <= 40 ? text : text.substr(0, 37) + "...";
}

std::string indexed(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

}  // namespace

TableReader::TableReader(std::string file, const Json& object)
    : file_(std::move(file)), object_(object), error_(std::make_shared<std::string>()) {}

// Shares the parent's error, so a refusal deep inside a row also stops the tables around it.
// column_ is not inherited; rowsOf sets it for its rows.
TableReader::TableReader(const TableReader& parent, const Json& object, std::string path)
    : file_(parent.file_), path_(std::move(path)), object_(object), error_(parent.error_) {}

std::string TableReader::pathOf(const std::string& name) const { return path_.empty() ? name : path_ + "." + name; }

void TableReader::refuse(const std::string& why) {
  if (error_->empty()) *error_ = file_ + ": " + why;
}

void TableReader::require(bool holds, const std::string& path, double value, const std::string& what) {
  require(holds, path, "is " + numberText(value), what);
}

void TableReader::require(bool holds, const std::string& path, const std::string& shown, const std::string& what) {
  // During the learning pass the fields still hold unread values, and a rule between them could
  // refuse a good file.
  if (!holds && !learning_) refuse(path + " " + shown + "; expected " + what);
}

const Json* TableReader::member(const char* name, const std::string& expected) {
  // Noted before the early return, because the name is all the learning pass wants. The null it
  // then gets makes the callers leave their output alone.
  names_.emplace_back(name);
  if (learning_ || !ok()) return nullptr;
  const auto found = object_.find(name);
  if (found == object_.end()) {
    refuse(pathOf(name) + " is missing; expected " + expected);
    return nullptr;
  }
  return &*found;
}

bool TableReader::number(const Json& value, const std::string& path, const NumberRule& rule, double& out) {
  // A whole number has to be written as a JSON integer: 3 passes and 3.0 is refused. A rule made
  // by number() takes both.
  const bool kind = rule.whole ? value.is_number_integer() : value.is_number();
  if (kind) out = value.get<double>();
  if (!kind || !(out >= rule.least && out <= rule.most)) {
    refuse(path + " is " + quoted(value) + "; expected " + kindText(rule));
    return false;
  }
  return true;
}

// A null `before` marks the first value, which is held only to `first`. With Order::Rising, a 10
// after a 10 is refused with "expected more than 10, the one before".
bool TableReader::inOrder(const std::string& path, double value, const NumberRule& rule, const double* before) {
  if (!before) {
    if (rule.hasFirst && value != rule.first)
      refuse(path + " is " + numberText(value) + "; expected " + numberText(rule.first) + ", as the first");
    return ok();
  }
  const std::string was = numberText(*before) + ", the one before";
  switch (rule.order) {
    case Order::Any:
      break;
    case Order::Rising:
      require(value > *before, path, value, "more than " + was);
      break;
    case Order::NotFalling:
      require(value >= *before, path, value, "at least " + was);
      break;
    case Order::NotRising:
      require(value <= *before, path, value, "at most " + was);
      break;
  }
  return ok();
}

void TableReader::field(const char* name, double& out, NumberRule rule) {
  const Json* value = member(name, kindText(rule));
  double read = 0;
  if (!value || !number(*value, pathOf(name), rule, read)) return;
  // Set only for a row of a list. The value is compared with the same field one row up and, if it
  // passes, becomes the value the next row is compared with.
  if (column_) {
    const auto before = column_->find(name);
    if (!inOrder(pathOf(name), read, rule, before == column_->end() ? nullptr : &before->second)) return;
    (*column_)[name] = read;
  }
  out = read;
}

// Starts from the current value, so that a refusal or the learning pass writes back what was
// there. The cast relies on the rule's range lying within int32_t.
void TableReader::field(const char* name, int32_t& out, NumberRule rule) {
  double read = out;
  field(name, read, rule);
  out = static_cast<int32_t>(read);
}

void TableReader::field(const char* name, float& out, NumberRule rule) {
  double read = out;
  field(name, read, rule);
  out = static_cast<float>(read);
}

const Json* TableReader::listOf(const char* name, RowCount count, const char* unit, const std::string& what) {
  // For a fixed count of 22 and a rule of whole(0, 5) this becomes "a list of 22 values, each a
  // whole number from 0 to 5".
  const std::string expected = "a list of " + countText(count) + " " + unit + what;
  const Json* list = member(name, expected);
  if (!list) return nullptr;
  const std::string path = pathOf(name);
  if (!list->is_array()) {
    refuse(path + " is " + quoted(*list) + "; expected " + expected);
  } else if (list->size() < count.least || list->size() > count.most) {
    refuse(path + " has " + std::to_string(list->size()) + " " + unit + "; expected " + countText(count));
  }
  return ok() ? list : nullptr;
}

void TableReader::numbers(const char* name, std::vector<int32_t>& out, NumberRule rule, RowCount count) {
  const Json* list = listOf(name, count, "values", ", each " + kindText(rule));
  if (!list) return;
  const std::string path = pathOf(name);
  // Cleared only once the list's shape has passed. A bad element further on leaves the values
  // before it in `out`, with the refusal set.
  out.clear();
  double before = 0;
  for (std::size_t i = 0; i < list->size(); ++i) {
    double value = 0;
    if (!number((*list)[i], indexed(path, i), rule, value) ||
        !inOrder(indexed(path, i), value, rule, i == 0 ? nullptr : &before))
      return;
    before = value;
    out.push_back(static_cast<int32_t>(value));
  }
}

void TableReader::field(const char* name, std::vector<int32_t>& out, NumberRule rule, RowCount count) {
  numbers(name, out, rule, count);
}

void TableReader::rowsOf(const char* name, RowCount count,
                         const std::function<void(std::size_t, TableReader&)>& each) {
  const Json* list = listOf(name, count, "rows", "");
  if (!list) return;
  const std::string path = pathOf(name);
  // One map for the whole list, so that each row finds the values of the row before it; it has to
  // outlive the row readers that point to it.
  std::map<std::string, double> column;
  for (std::size_t i = 0; i < list->size() && ok(); ++i) {
    const Json& row = (*list)[i];
    if (!row.is_object()) return refuse(indexed(path, i) + " is " + quoted(row) + "; expected a row of fields");
    TableReader reader(*this, row, indexed(path, i));
    reader.column_ = &column;
    // Calls `each` twice for a good row, first to learn the names, so a misspelt field inside a
    // row is refused too.
    reader.read([&](TableReader& fields) { each(i, fields); });
  }
}

// The child reader gets no column, so order rules between rows do not reach the fields of a nested
// table.
void TableReader::nested(const char* name, const std::function<void(TableReader&)>& read) {
  const Json* object = member(name, "a table of fields");
  if (!object) return;
  if (!object->is_object()) return refuse(pathOf(name) + " is " + quoted(*object) + "; expected a table of fields");
  TableReader reader(*this, *object, pathOf(name));
  reader.read(read);
}

// `describe` must ask for the same names whatever its fields hold, since its first run comes
// before any value is read. That run does not enter rows or nested tables, which learn their names
// in their own read().
void TableReader::read(const std::function<void(TableReader&)>& describe) {
  TableReader names(*this, object_, path_);
  names.learning_ = true;
  describe(names);
  for (auto it = object_.begin(); it != object_.end() && ok(); ++it) {
    // A key batchCosts in smelter.json is refused here, with the four known names listed, before
    // batchCost can be reported as missing.
    if (std::find(names.names_.begin(), names.names_.end(), it.key()) != names.names_.end()) continue;
    std::string known;
    for (const std::string& name : names.names_) known += (known.empty() ? "" : ", ") + name;
    refuse(pathOf(it.key()) + " is not a field of this table; expected one of " + known);
  }
  if (ok()) describe(*this);
}

}  // namespace deepore::rules
