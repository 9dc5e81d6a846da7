#include "Engine/Base/FreedMemory.h"

#include <malloc.h>

namespace engine {

void returnFreedMemory() {
    // Every arena, and the pages inside its free blocks too, not only the top of the heap.
    malloc_trim(0);
}

}  // namespace engine
