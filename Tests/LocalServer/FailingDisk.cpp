/*
 * Puts a layer between SQLite and the VFS that was its default, and makes chosen calls fail while
 * the rest go through. The constructor copies the real VFS's table, replaces some entries and
 * registers the copy as default; from then on each opened file gets a method table whose entries
 * either answer with an error or call the real file. The fault and its system error are shared by
 * all files, so a change also reaches files that are already open. All state is global, so one
 * instance may live at a time: a second would take the layer itself for the real VFS.
 */
#include "Tests/LocalServer/FailingDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace localserver {
namespace {

using Fault = FailingDisk::Fault;

std::atomic<Fault> fault{Fault::None};
// Zero means that no fault has struck since the last call of `fail`; system errors then come from
// the real VFS.
std::atomic<int> lastSystemError{0};
sqlite3_vfs* real = nullptr;
sqlite3_vfs layer{};
sqlite3_io_methods methods{};

/// The file as SQLite sees it, and the real one right behind it.
struct File {
    // Must stay first: SQLite holds a pointer to this member, and `fileOf` casts it back to the
    // whole.
    sqlite3_file base;

    // The real file's size is known only at run time, so it has no member here; it begins at the
    // first byte after this struct.
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* fileOf(sqlite3_file* file) {
    return reinterpret_cast<File*>(file);
}

/// The failure that a write meets now, if any, with the reason that the system would give.
int writeFailure() {
    const auto failWith = [](int code, int systemError) {
        // Kept apart from errno, which later calls may overwrite before SQLite asks for the
        // reason.
        lastSystemError = errno = systemError;
        return code;
    };
    switch (fault.load()) {
        case Fault::Full: return failWith(SQLITE_FULL, ENOSPC);
        case Fault::ReadOnlyDisk: return failWith(SQLITE_IOERR_WRITE, EROFS);
        case Fault::Broken: return failWith(SQLITE_IOERR_WRITE, EIO);
        case Fault::None:
        // This fault acts in `open`; a file that is already open keeps writing.
        case Fault::ReadOnlyFile: break;
    }
    return SQLITE_OK;
}

int write(sqlite3_file* file, const void* data, int bytes, sqlite3_int64 offset) {
    if (const int failure = writeFailure()) return failure;
    sqlite3_file* inner = fileOf(file)->inner();
    return inner->pMethods->xWrite(inner, data, bytes, offset);
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
    // A full disk keeps its own code; the other failures are renamed to the truncating kind, so
    // ReadOnlyDisk's SQLITE_IOERR_WRITE becomes SQLITE_IOERR_TRUNCATE.
    if (const int failure = writeFailure()) return failure == SQLITE_FULL ? failure : SQLITE_IOERR_TRUNCATE;
    sqlite3_file* inner = fileOf(file)->inner();
    return inner->pMethods->xTruncate(inner, size);
}

int sync(sqlite3_file* file, int flags) {
    if (fault == Fault::Broken && writeFailure()) return SQLITE_IOERR_FSYNC;
    sqlite3_file* inner = fileOf(file)->inner();
    return inner->pMethods->xSync(inner, flags);
}

/// Growing the shared index needs space too; on a full disk SQLite calls that an I/O error.
int mapShared(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    if (extend && fault == Fault::Full) {
        // Called to record ENOSPC; its own code, SQLITE_FULL, is dropped for the one below.
        writeFailure();
        return SQLITE_IOERR_SHMSIZE;
    }
    sqlite3_file* inner = fileOf(file)->inner();
    return inner->pMethods->xShmMap(inner, region, size, extend, memory);
}

/// Everything else is passed on as it is.
template <auto member, class... Arguments>
int pass(sqlite3_file* file, Arguments... arguments) {
    sqlite3_file* inner = fileOf(file)->inner();
    return (inner->pMethods->*member)(inner, arguments...);
}

/// SQLite asks the file for the system's reason of a failed commit.
int control(sqlite3_file* file, int operation, void* argument) {
    if (operation == SQLITE_FCNTL_LAST_ERRNO && lastSystemError != 0) {
        *static_cast<int*>(argument) = lastSystemError;
        return SQLITE_OK;
    }
    sqlite3_file* inner = fileOf(file)->inner();
    return inner->pMethods->xFileControl(inner, operation, argument);
}

// Returns nothing, so `pass`, which returns an int, does not fit.
void barrier(sqlite3_file* file) {
    sqlite3_file* inner = fileOf(file)->inner();
    inner->pMethods->xShmBarrier(inner);
}

int open(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    // Journals and write-ahead logs keep their flags. Both writing flags must go, as SQLite wants
    // just one access mode: read-write with create, 2 + 4, becomes read-only, 1.
    if (fault == Fault::ReadOnlyFile && (flags & SQLITE_OPEN_MAIN_DB))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    File* opened = fileOf(file);
    // SQLite closes a file whose methods are set even when opening failed, so they stay null until
    // the real file is open.
    opened->base.pMethods = nullptr;
    const int status = real->xOpen(real, name, opened->inner(), flags, outFlags);
    if (status != SQLITE_OK) return status;
    // The version tells SQLite which later entries it may call: shared memory from 2, fetching
    // from 3.
    methods.iVersion = opened->inner()->pMethods->iVersion;
    opened->base.pMethods = &methods;
    return SQLITE_OK;
}

int lastError(sqlite3_vfs* /*vfs*/, int bytes, char* text) {
    if (const int error = lastSystemError) return error;
    return real->xGetLastError(real, bytes, text);
}

int remove(sqlite3_vfs* /*vfs*/, const char* name, int syncFolder) {
    return real->xDelete(real, name, syncFolder);
}

int access(sqlite3_vfs* /*vfs*/, const char* name, int flags, int* result) {
    return real->xAccess(real, name, flags, result);
}

int fullName(sqlite3_vfs* /*vfs*/, const char* name, int bytes, char* full) {
    return real->xFullPathname(real, name, bytes, full);
}

void fillMethods() {
    methods.xClose = &pass<&sqlite3_io_methods::xClose>;
    methods.xRead = &pass<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>;
    methods.xWrite = &write;
    methods.xTruncate = &truncate;
    methods.xSync = &sync;
    methods.xFileSize = &pass<&sqlite3_io_methods::xFileSize, sqlite3_int64*>;
    methods.xLock = &pass<&sqlite3_io_methods::xLock, int>;
    methods.xUnlock = &pass<&sqlite3_io_methods::xUnlock, int>;
    methods.xCheckReservedLock = &pass<&sqlite3_io_methods::xCheckReservedLock, int*>;
    methods.xFileControl = &control;
    methods.xSectorSize = &pass<&sqlite3_io_methods::xSectorSize>;
    methods.xDeviceCharacteristics = &pass<&sqlite3_io_methods::xDeviceCharacteristics>;
    methods.xShmMap = &mapShared;
    methods.xShmLock = &pass<&sqlite3_io_methods::xShmLock, int, int, int>;
    methods.xShmBarrier = &barrier;
    methods.xShmUnmap = &pass<&sqlite3_io_methods::xShmUnmap, int>;
    methods.xFetch = &pass<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>;
    methods.xUnfetch = &pass<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>;
}

}  // namespace

FailingDisk::FailingDisk() : previous_(sqlite3_vfs_find(nullptr)) {
    real = previous_;
    layer = *real;
    layer.zName = "quillfen-failing-disk";
    // SQLite allocates this many bytes for a file, which must hold the wrapper and the real file
    // behind it.
    layer.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    layer.xOpen = &open;
    layer.xDelete = &remove;
    layer.xAccess = &access;
    layer.xFullPathname = &fullName;
    layer.xGetLastError = &lastError;
    fillMethods();
    fail(Fault::None);
    // Comes last, so that SQLite meets a filled table and no fault; the 1 makes the layer the
    // default.
    sqlite3_vfs_register(&layer, 1);
}

FailingDisk::~FailingDisk() {
    sqlite3_vfs_unregister(&layer);
    sqlite3_vfs_register(previous_, 1);
    fail(Fault::None);
}

void FailingDisk::fail(Fault newFault) {
    fault = newFault;
    lastSystemError = 0;
}

}  // namespace localserver
