#include "LocalServer/Storage/Sqlite.h"

#include <sqlite3.h>

#include "LocalServer/ServerError.h"

namespace localserver {
namespace {

int bindValue(sqlite3_stmt* statement, int index, const Sqlite::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), nullptr);
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

Sqlite::Row currentRow(sqlite3_stmt* statement) {
    Sqlite::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

Sqlite::Sqlite(const std::string& path) : handle_(nullptr, &sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    handle_.reset(opened);
    check(status);
}

std::vector<Sqlite::Row> Sqlite::run(const char* statement, std::initializer_list<Value> values) {
    sqlite3_stmt* prepared = this->prepared(statement);
    // Ready for the next run however this one ends; nothing stays bound to the caller's texts.
    const auto reset = [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    };
    const std::unique_ptr<sqlite3_stmt, decltype(reset)> owner(prepared, reset);

    int index = 0;
    for (const Value& value : values)
        check(bindValue(prepared, ++index, value));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(currentRow(prepared));
    check(status);
    return rows;
}

sqlite3_stmt* Sqlite::prepared(const char* statement) {
    const auto kept = statements_.find(statement);
    if (kept != statements_.end()) return kept->second.get();
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(handle_.get(), statement, -1, &prepared, nullptr));
    return statements_.emplace(statement, Statement(prepared, &sqlite3_finalize)).first->second.get();
}

int Sqlite::changes() const {
    return sqlite3_changes(handle_.get());
}

void Sqlite::rollBack() noexcept {
    if (!sqlite3_get_autocommit(handle_.get()))
        sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Sqlite::check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) throw ServerError(sqlite3_errmsg(handle_.get()));
}

}  // namespace localserver
