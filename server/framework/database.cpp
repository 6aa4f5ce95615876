/*
 * Runs SQL on one SQLite connection and turns its failures into exceptions. Statements with
 * parameters go through Execute, which prepares, binds, steps to the end and returns copied rows,
 * so that a result outlives its statement. Change counts and new row ids are then read from the
 * connection, before another statement replaces them. Transaction puts a savepoint around such
 * calls and undoes them unless Commit was reached.
 */
#include "server/framework/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace server {
namespace {

struct Binder {
  int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
  int operator()(int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
  int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
  int operator()(const std::string& value) const {
    // SQLITE_STATIC makes no copy: the text must stay alive until the statement is finalized, as
    // Execute's parameter list does.
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  sqlite3_stmt* statement;
  int index;
};

SqlValue ReadCell(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    default: {
      // The byte count is asked for after the conversion to text, so that it measures that text;
      // with it, embedded zero bytes survive.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }
  }
}

}  // namespace

int64_t SqlValue::Long() const { return IsNull() ? 0 : std::get<int64_t>(value_); }

double SqlValue::Real() const {
  // A whole number stored as an integer is accepted too: 3 reads as 3.0, and NULL as 0.
  return std::holds_alternative<double>(value_) ? std::get<double>(value_) : static_cast<double>(Long());
}

std::string SqlValue::Text() const { return IsNull() ? std::string() : std::get<std::string>(value_); }

const SqlValue& SqlRow::operator[](std::string_view column) const {
  for (const auto& [name, value] : cells_) {
    if (name == column) return value;
  }
  throw std::runtime_error(fmt::format("the query has no column \"{}\"", column));
}

Database::Database(const std::filesystem::path& file) {
  if (sqlite3_open(file.c_str(), &handle_) != SQLITE_OK) {
    // The message belongs to the handle, so it is copied before the close. SQLite hands out a
    // handle even when opening fails, and no destructor runs after a throw here.
    const std::string reason = sqlite3_errmsg(handle_);
    sqlite3_close(handle_);
    throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), reason));
  }
  // A committed request survives a kill of the process; the exclusive lock keeps a second server out of this home.
  Script("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
}

Database::~Database() { sqlite3_close(handle_); }

void Database::Script(Sql sql) {
  if (sqlite3_exec(handle_, sql.text, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
}

std::vector<SqlRow> Database::Execute(Sql sql, std::initializer_list<SqlValue> parameters) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(handle_, sql.text, -1, &statement, nullptr) != SQLITE_OK) Fail(sql);
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
  // SQLite would read an unbound parameter as NULL. A repeated number counts once: ?1, ?1 and ?2
  // need two values.
  if (sqlite3_bind_parameter_count(statement) != static_cast<int>(parameters.size())) {
    throw std::runtime_error(fmt::format("wrong number of parameters for: {}", sql.text));
  }
  int index = 0;
  for (const SqlValue& parameter : parameters) {
    // SQLite numbers parameters from 1, hence the increment before use.
    if (std::visit(Binder{statement, ++index}, parameter.value_) != SQLITE_OK) Fail(sql);
  }

  std::vector<SqlRow> rows;
  int step = 0;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    SqlRow& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.cells_.emplace_back(sqlite3_column_name(statement, column), ReadCell(statement, column));
    }
  }
  if (step != SQLITE_DONE) Fail(sql);
  return rows;
}

int Database::Changes() const { return sqlite3_changes(handle_); }

int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(handle_); }

void Database::Fail(Sql sql) const {
  throw std::runtime_error(fmt::format("{} in: {}", sqlite3_errmsg(handle_), sql.text));
}

Transaction::Transaction(Database& db) : db_(db) { db_.Script("SAVEPOINT work"); }

Transaction::~Transaction() {
  if (!open_) return;
  try {
    // Rolling back to a savepoint leaves it open, so it is released as well. With nested
    // transactions the name means the innermost one.
    db_.Script("ROLLBACK TO work; RELEASE work");
  } catch (const std::exception& error) {
    // After a full disk or an I/O error SQLite has already rolled back by itself.
    fmt::print(stderr, "kelo-server: {}\n", error.what());
  }
}

void Transaction::Commit() {
  db_.Script("RELEASE work");
  // Reached only if the release succeeded; otherwise the destructor still rolls back.
  open_ = false;
}

}  // namespace server
