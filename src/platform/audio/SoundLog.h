#pragma once
// The log of sounds started: the newest `capacity` entries, oldest first. Its slots are made
// up front, each with room for names of the usual length, and reused as the log turns over, so
// logging a sound during a match takes no memory (a longer name grows its slot once).

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PlayedSound {
    std::string clip;
    std::string source;   // the source's object name
    float volume = 1.0f;  // as sent to the speaker, 0..1
    bool loop = false;
    bool oneShot = false;
    double time = 0.0;    // unscaled seconds since start-up
};

class SoundLog {
public:
    explicit SoundLog(std::size_t capacity);

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // 0 is the oldest entry kept.
    const PlayedSound& operator[](std::size_t index) const { return slots_[(first_ + index) % slots_.size()]; }
    const PlayedSound& front() const { return (*this)[0]; }
    const PlayedSound& back() const { return (*this)[size_ - 1]; }

    // Drops the oldest entry when the log is full.
    void add(std::string_view clip, std::string_view source, float volume, bool loop, bool oneShot, double time);
    void clear() { first_ = size_ = 0; }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = PlayedSound;
        using difference_type = std::ptrdiff_t;
        using pointer = const PlayedSound*;
        using reference = const PlayedSound&;

        Iterator() = default;
        Iterator(const SoundLog& log, std::size_t index) : log_(&log), index_(index) {}
        reference operator*() const { return (*log_)[index_]; }
        pointer operator->() const { return &(*log_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator was = *this;
            ++index_;
            return was;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        const SoundLog* log_ = nullptr;
        std::size_t index_ = 0;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size_}; }

private:
    std::vector<PlayedSound> slots_;
    std::size_t first_ = 0;
    std::size_t size_ = 0;
};

}  // namespace engine
