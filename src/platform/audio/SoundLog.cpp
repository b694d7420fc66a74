// The turning log of played sounds.
#include "platform/audio/SoundLog.h"

namespace engine {
namespace {

constexpr std::size_t kNameRoom = 40;  // characters each name slot holds before it must grow

}  // namespace

SoundLog::SoundLog(std::size_t capacity) : slots_(capacity > 0 ? capacity : 1) {
    for (PlayedSound& slot : slots_) {
        slot.clip.reserve(kNameRoom);
        slot.source.reserve(kNameRoom);
    }
}

void SoundLog::add(std::string_view clip, std::string_view source, float volume, bool loop, bool oneShot,
                   double time) {
    if (size_ == slots_.size()) {
        first_ = (first_ + 1) % slots_.size();
        --size_;
    }
    PlayedSound& slot = slots_[(first_ + size_) % slots_.size()];
    slot.clip.assign(clip);
    slot.source.assign(source);
    slot.volume = volume;
    slot.loop = loop;
    slot.oneShot = oneShot;
    slot.time = time;
    ++size_;
}

}  // namespace engine
