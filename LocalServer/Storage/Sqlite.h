#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "LocalServer/ServerError.h"

struct sqlite3;
struct sqlite3_stmt;

namespace localserver {

/// What went wrong with the database, as far as it decides what the player can do about it.
enum class Trouble {
    Damage,        ///< the file is no sound database; only a copy can bring it back
    NoSpace,       ///< the disk (or the user's share of it) is full
    ReadOnlyFile,  ///< the file may not be written
    ReadOnlyDisk,  ///< the disk that it is on takes no writes
    DiskFailure,   ///< the system could not read or write it
    Other,
};

/// A failure of the database. `what()` is SQLite's own short text, or ours for damage that SQLite does not
/// see.
class StorageError : public ServerError {
public:
    StorageError(Trouble trouble, const std::string& text) : ServerError(text), trouble_(trouble) {}

    Trouble trouble() const { return trouble_; }

private:
    Trouble trouble_;
};

/// One SQLite database. Every failure is a `StorageError`.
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
    /// Throws when SQLite has opened the file for reading only, as it does, without a word, with one that it
    /// may not write.
    void requireWritable() const;

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void check(int status) const;
    sqlite3_stmt* prepared(const char* statement);

    std::string path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    std::unordered_map<std::string, Statement> statements_;  // finalised before the handle closes
};

/// What a failed file operation on `path` (an errno, or 0) means, judged also by the disk that it is on.
Trouble troubleOf(const std::string& path, int systemError);

}  // namespace localserver
