#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace localserver {

/// One SQLite database. Every failure is a `ServerError`.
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
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace localserver
