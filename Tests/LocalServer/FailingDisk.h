#pragma once

struct sqlite3_vfs;

namespace localserver {

/// A layer under SQLite that fails as a full, read-only or broken disk does, when a test says so.
///
/// While one lives it is SQLite's default, so every database opened meanwhile goes through it; close them
/// before it goes. Until `fail` is called it only passes everything on.
class FailingDisk {
public:
    enum class Fault {
        None,
        Full,          ///< writes find no space, as on a full disk
        ReadOnlyDisk,  ///< writes are refused, as on a disk mounted read-only after the file was opened
        Broken,        ///< writes and syncs fail with an I/O error
        ReadOnlyFile,  ///< databases opened from now on may only be read, as when the file is not writable
    };

    FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    ~FailingDisk();

    /// From now on.
    static void fail(Fault fault);

private:
    sqlite3_vfs* previous_;
};

}  // namespace localserver
