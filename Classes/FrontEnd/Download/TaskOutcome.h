#pragma once

/// How a download, the joining of a package's parts or the unpacking of an archive ended. The resource update
/// tells the player of a full disk, and refuses an update that is too large, where it would try a failed
/// transfer again.
enum class TaskOutcome {
    Done,
    Failed,
    TooLarge,  ///< it would unpack beyond what one update may
    NoSpace,   ///< the disk, or the player's share of it, is full
};
