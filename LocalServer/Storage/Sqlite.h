#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace localserver {

/// One SQLite database. Every failure is a `ServerError`.
///
/// Statements are prepared once and kept, since preparing one costs more than running most of them.
class Sqlite {
public:
    using Value = std::variant<std::int64_t, std::string>;
    /// The columns of one result row, as text.
    using Row = std::vector<std::string>;

    explicit Sqlite(const std::string& path);

    /// Runs one statement with a value for each "?" in it.
    std::vector<Row> run(const char* statement, std::initializer_list<Value> values = {});
    /// The rows that the last statement changed.
    int changes() const;
    /// Undoes the open transaction, if there is one.
    void rollBack() noexcept;

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void check(int status) const;
    sqlite3_stmt* prepared(const char* statement);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    std::unordered_map<std::string, Statement> statements_;  // finalised before the handle closes
};

}  // namespace localserver
