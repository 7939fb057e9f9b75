/*
 * Counts live QObjects by putting two callbacks into QtCore's hook table, and reads widget count,
 * heap bytes and resident memory so that runs can be compared before and after. CountLiveObjects
 * installs Added and Removed once, keeping the hooks already there and calling them after
 * counting. TakeMemoryFigures reports the object count only while Added is installed and otherwise
 * leaves it at -1. Heap bytes come from the sanitizer's allocator in sanitized builds and from
 * glibc's mallinfo2 otherwise.
 */
#include "liveobjects.h"

#include <QApplication>
#include <QWidget>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's allocator interface; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// QtCore's table of hooks for debugging tools (the one object inspectors
// use): slot 0 its version, 1 its size, 3 and 4 the callbacks run as each
// QObject is made and destroyed.
extern quintptr qtHookData[];

namespace reliability {

namespace {

constexpr int kHookVersion = 0, kHookSize = 1, kAddObject = 3, kRemoveObject = 4;
using ObjectHook = void (*)(QObject*);

std::atomic<long> g_live {0};
ObjectHook g_nextAdd = nullptr;
ObjectHook g_nextRemove = nullptr;

void Added(QObject* object)
{
    ++g_live;
    if (g_nextAdd)
        g_nextAdd(object);
}

void Removed(QObject* object)
{
    --g_live;
    if (g_nextRemove)
        g_nextRemove(object);
}

} // namespace

bool CountLiveObjects()
{
    // Returns false when the table's version is below 1 or it is too short to hold slot 4.
    if (qtHookData[kHookVersion] < 1 || qtHookData[kHookSize] <= kRemoveObject)
        return false;
    // A second call finds its own hook and leaves the chain alone, so Added never becomes its own
    // successor.
    if (qtHookData[kAddObject] == reinterpret_cast<quintptr>(&Added))
        return true;
    g_nextAdd = reinterpret_cast<ObjectHook>(qtHookData[kAddObject]);
    g_nextRemove = reinterpret_cast<ObjectHook>(qtHookData[kRemoveObject]);
    qtHookData[kAddObject] = reinterpret_cast<quintptr>(&Added);
    qtHookData[kRemoveObject] = reinterpret_cast<quintptr>(&Removed);
    return true;
}

MemoryFigures TakeMemoryFigures()
{
    MemoryFigures figures;
    if (qtHookData[kAddObject] == reinterpret_cast<quintptr>(&Added))
        figures.liveObjects = g_live;
    figures.liveWidgets = QApplication::allWidgets().size();
#if defined(__SANITIZE_ADDRESS__)
    figures.heapBytes = static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    // Bytes in use in the arena plus bytes in mmapped blocks.
    figures.heapBytes = static_cast<std::int64_t>(info.uordblks + info.hblkhd);
#endif
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The second field of statm is the number of resident pages.
    statm >> pages >> resident;
    figures.residentBytes = static_cast<std::int64_t>(resident) * sysconf(_SC_PAGESIZE);
    return figures;
}

std::string MemoryFigures::describe() const
{
    char text[160];
    std::snprintf(text, sizeof text, "%ld QObjects, %ld widgets, heap %.1f KiB, RSS %.1f MiB", liveObjects,
        liveWidgets, heapBytes / 1024.0, residentBytes / 1048576.0);
    return text;
}

} // namespace reliability
