#pragma once
// Memory counters of the process, by the counter's name, as a profiler's recorder of the memory
// category: MemoryRecorder::start("System Used Memory"). A recorder of a counter this process
// has is valid and reads it when asked; one of a counter it lacks (this engine has no garbage
// collector, so "GC Reserved Memory" is one) is not valid and reads 0. Values are bytes.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class MemoryRecorder {
public:
    // The counters there are.
    static constexpr std::string_view kTotalReserved = "Total Reserved Memory";  // the C heap's reservation
    static constexpr std::string_view kGcReserved = "GC Reserved Memory";        // none here
    static constexpr std::string_view kSystemUsed = "System Used Memory";        // resident set size

    MemoryRecorder() = default;
    static MemoryRecorder start(std::string_view counterName);

    bool valid() const { return counter_ != Counter::None; }
    const std::string& name() const { return name_; }
    // The counter's value now, in bytes; 0 for a recorder that is not valid.
    std::int64_t lastValue() const;
    // Stops recording; the recorder is not valid afterwards.
    void dispose() { counter_ = Counter::None; }

private:
    enum class Counter { None, TotalReserved, SystemUsed };

    std::string name_;
    Counter counter_ = Counter::None;
};

}  // namespace engine
