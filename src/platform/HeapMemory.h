#pragma once

namespace braidmere {

// Keeps the memory of window images in the process's heap once freed, for the next window to reuse. By
// default the C library hands a large block back to the system when it is freed (or gives it its own
// mapping), so a window shown afresh, such as a drop-down list, writes its image on new pages, each a
// page fault, which costs more than the painting itself. Called once at start, before any window.
void KeepWindowMemoryInHeap();

} // namespace braidmere
