// The process's memory counters: glibc's heap statistics and the kernel's resident set size.
#include "platform/device/MemoryRecorder.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace engine {
namespace {

// Bytes the C heap holds from the system: its arenas plus the blocks it mapped on their own.
std::int64_t heapReserved() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.arena) + static_cast<std::int64_t>(info.hblkhd);
}

// Bytes of the process in memory now (the second field of /proc/self/statm, in pages); 0 when
// the system does not say.
std::int64_t residentSize() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t totalPages = 0, residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) return 0;
    return residentPages * static_cast<std::int64_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

MemoryRecorder MemoryRecorder::start(std::string_view counterName) {
    MemoryRecorder recorder;
    recorder.name_ = std::string(counterName);
    if (counterName == kTotalReserved) recorder.counter_ = Counter::TotalReserved;
    else if (counterName == kSystemUsed) recorder.counter_ = Counter::SystemUsed;
    return recorder;
}

std::int64_t MemoryRecorder::lastValue() const {
    switch (counter_) {
        case Counter::TotalReserved: return heapReserved();
        case Counter::SystemUsed: return residentSize();
        case Counter::None: return 0;
    }
    return 0;
}

}  // namespace engine
