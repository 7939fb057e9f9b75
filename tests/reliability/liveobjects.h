#pragma once

// How much the process holds: live QObjects and widgets, heap bytes in use
// and resident memory, to show that opening and closing windows leaves
// nothing behind.

#include <cstdint>
#include <string>

namespace reliability {

struct MemoryFigures {
    long liveObjects = -1; // QObjects alive (-1: the counting hook is not there)
    long liveWidgets = 0;
    std::int64_t heapBytes = 0; // in use by the allocator
    std::int64_t residentBytes = 0;

    std::string describe() const;
};

// Starts counting QObjects through QtCore's hook table for tools. Call once,
// before the figures are first taken.
bool CountLiveObjects();

MemoryFigures TakeMemoryFigures();

} // namespace reliability
