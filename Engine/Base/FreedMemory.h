#pragma once

namespace engine {

/// Gives the system back the pages of heap memory that have been freed but are kept for reuse.
///
/// The allocator keeps what a scene frees in holes between the blocks that live on, and those holes only
/// grow as scenes come and go. Worth a call once a large part of the heap has been let go, as when a scene
/// has left; it takes a fraction of a millisecond.
void returnFreedMemory();

}  // namespace engine
