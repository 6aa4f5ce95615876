#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

// A bound parameter or a cell of a result.
class SqlValue {
 public:
  SqlValue() = default;
  SqlValue(std::nullopt_t) {}
  SqlValue(double value) : value_(value) {}
  SqlValue(std::string value) : value_(std::move(value)) {}
  SqlValue(std::string_view value) : value_(std::string(value)) {}
  SqlValue(const char* value) : value_(std::string(value)) {}
  template <class T>
    requires std::integral<T> || std::is_enum_v<T>
  SqlValue(T value) : value_(static_cast<int64_t>(value)) {}
  template <class T>
  SqlValue(const std::optional<T>& value) : SqlValue(value ? SqlValue(*value) : SqlValue()) {}

  // NULL reads as 0 or as the empty text.
  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  int Int() const { return static_cast<int>(Long()); }
  int64_t Long() const;
  double Real() const;
  std::string Text() const;

 private:
  friend class Database;
  std::variant<std::monostate, int64_t, double, std::string> value_;
};

class SqlRow {
 public:
  // Throws when the query has no such column.
  const SqlValue& operator[](std::string_view column) const;

 private:
  friend class Database;
  std::vector<std::pair<std::string, SqlValue>> cells_;
};

// Statement text. Only a literal converts to it, so input can reach SQLite as a bound parameter and in no other way.
struct Sql {
  consteval Sql(const char* literal) : text(literal) {}
  const char* text;
};

// Every failure throws, which rolls the running request back.
class Database {
 public:
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Several statements without parameters.
  void Script(Sql sql);

  // Returns the number of rows changed.
  template <class... Args>
  int Run(Sql sql, const Args&... args) {
    Execute(sql, {SqlValue(args)...});
    return Changes();
  }

  // Returns the id of the new row.
  template <class... Args>
  int64_t Insert(Sql sql, const Args&... args) {
    Execute(sql, {SqlValue(args)...});
    return LastInsertId();
  }

  template <class... Args>
  std::vector<SqlRow> Rows(Sql sql, const Args&... args) {
    return Execute(sql, {SqlValue(args)...});
  }

  template <class... Args>
  std::optional<SqlRow> Row(Sql sql, const Args&... args) {
    std::vector<SqlRow> rows = Rows(sql, args...);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
  }

  // The first cell of the first row; NULL when there is no row.
  template <class... Args>
  SqlValue Value(Sql sql, const Args&... args) {
    const std::optional<SqlRow> row = Row(sql, args...);
    return row ? row->cells_.at(0).second : SqlValue();
  }

  // The first cell of every row.
  template <class... Args>
  std::vector<int> Ints(Sql sql, const Args&... args) {
    std::vector<int> values;
    for (const SqlRow& row : Rows(sql, args...)) values.push_back(row.cells_.at(0).second.Int());
    return values;
  }

 private:
  std::vector<SqlRow> Execute(Sql sql, std::initializer_list<SqlValue> parameters);
  int Changes() const;
  int64_t LastInsertId() const;
  [[noreturn]] void Fail(Sql sql) const;

  sqlite3* handle_ = nullptr;
};

// Rolls back unless committed. Transactions nest.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit();

 private:
  Database& db_;
  bool open_ = true;
};

}  // namespace server
