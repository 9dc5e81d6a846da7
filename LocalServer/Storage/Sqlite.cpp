/*
 * Runs SQL on one SQLite connection and turns failures into a `StorageError` whose `Trouble` says
 * what can be done. `run` takes a kept or newly prepared statement, binds the values, steps
 * through the rows and leaves the statement reset. Status codes from these steps go through
 * `check`, which weighs SQLite's code, the system's errno and the present state of the disk.
 */
#include "LocalServer/Storage/Sqlite.h"

#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace localserver {
namespace {

// The null destructor tells SQLite not to copy the text, so it must outlive the stepping. In `run`
// it does: the values live until the call ends, and the bindings are cleared before that.
int bindValue(sqlite3_stmt* statement, int index, const Sqlite::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), nullptr);
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

Sqlite::Row currentRow(sqlite3_stmt* statement) {
    Sqlite::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // NULL becomes an empty string, which `lastPlayerID` relies on for a table without rows.
        // The length is asked after the text, so it counts the bytes of the converted text.
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

struct Disk {
    bool isReadOnly = false;
    bool isFull = false;
};

/// The disk that holds the file, as the system sees it now.
Disk diskOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    struct statvfs disk {};
    // When the system cannot tell, neither flag is set, and callers go by their other evidence.
    if (::statvfs(folder.c_str(), &disk) != 0) return {};
    // The system keeps a share of the blocks for root.
    const auto freeBlocks = ::geteuid() == 0 ? disk.f_bfree : disk.f_bavail;
    return {(disk.f_flag & ST_RDONLY) != 0, freeBlocks == 0};
}

// Extended codes keep the primary one in the low byte: SQLITE_IOERR_WRITE is 778, and 778 & 0xff
// is 10, SQLITE_IOERR.
constexpr int kPrimaryCode = 0xff;

/// The system's reason for the last failure. SQLite notes it only for some; a failed commit leaves it with
/// the file that failed, which is often the log.
int systemErrorOf(sqlite3* database) {
    if (const int error = sqlite3_system_errno(database)) return error;
    int error = 0;
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(database, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log &&
        log->pMethods)
        log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &error);
    if (error == 0) sqlite3_file_control(database, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    return error;
}

}  // namespace

Trouble troubleOf(const std::string& path, int systemError) {
    if (systemError == ENOSPC || systemError == EDQUOT) return Trouble::NoSpace;
    if (systemError == EROFS) return Trouble::ReadOnlyDisk;
    // SQLite does not always hand on the system's reason, nor does a full disk always say that it is.
    const Disk disk = diskOf(path);
    if (disk.isReadOnly) return Trouble::ReadOnlyDisk;
    if (disk.isFull) return Trouble::NoSpace;
    // Asked after the disk, so a refusal on a full disk counts as `NoSpace`. An errno of 0 on a
    // disk in order ends as `DiskFailure`.
    if (systemError == EACCES || systemError == EPERM) return Trouble::ReadOnlyFile;
    return Trouble::DiskFailure;
}

Sqlite::Sqlite(const std::string& path) : path_(path), handle_(nullptr, &sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    // Owned before the check, since a failed open usually still yields a handle, which holds the
    // error text and must be closed.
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
    // Must come before the reset in `owner`, as it reads the connection's latest error.
    check(status);
    return rows;
}

// Kept by the statement's text, not its address, so callers may pass a temporary string.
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
    // SQLite ends the transaction itself after some errors, and then autocommit is already on. The
    // result is ignored so that `transact` can rethrow the first failure.
    if (!sqlite3_get_autocommit(handle_.get()))
        sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Sqlite::requireWritable() const {
    if (sqlite3_db_readonly(handle_.get(), "main") != 1) return;
    if (diskOf(path_).isReadOnly) throw StorageError(Trouble::ReadOnlyDisk, "its disk is read-only");
    throw StorageError(Trouble::ReadOnlyFile, "the file is read-only");
}

void Sqlite::check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    sqlite3* database = handle_.get();
    // The handle knows the extended code where `status` may be only the primary one. Without a
    // handle, `status` is all there is.
    const int code = database ? sqlite3_extended_errcode(database) : status;
    const Trouble trouble = [&] {
        switch (code & kPrimaryCode) {
            case SQLITE_CORRUPT:
            case SQLITE_NOTADB: return Trouble::Damage;
            case SQLITE_FULL: return Trouble::NoSpace;
            case SQLITE_READONLY:
                return diskOf(path_).isReadOnly ? Trouble::ReadOnlyDisk : Trouble::ReadOnlyFile;
            case SQLITE_IOERR:
            case SQLITE_CANTOPEN:
            case SQLITE_PERM: return troubleOf(path_, database ? systemErrorOf(database) : 0);
            default: return Trouble::Other;
        }
    }();
    throw StorageError(trouble, database ? sqlite3_errmsg(database) : sqlite3_errstr(status));
}

}  // namespace localserver
