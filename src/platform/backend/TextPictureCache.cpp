// The kept pictures of texts: slots made once, found through an open-addressing table.
#include "platform/backend/TextPictureCache.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace engine {
namespace {

// Room every slot has from the start: for a label's text and its request, and for the pixels
// of a HUD number, or of a name over a ship as close as the camera comes (about 450 × 56 px),
// so the slots that changing texts take by turns (as more ships come into view) never ask for
// memory.
constexpr std::size_t kKeyBytes = 96;
constexpr std::size_t kPictureBytes = 32 * 1024;

// `to` made a copy of `from` in its own memory.
void copyPicture(const TextPictureCache::Picture& from, TextPictureCache::Picture& to) {
    const std::vector<std::uint8_t>& pixels = from.image.rgba;
    TextPictureCache::makeRoom(to.image, pixels.size());
    to.image.rgba.assign(pixels.begin(), pixels.end());
    to.image.width = from.image.width;
    to.image.height = from.image.height;
    to.missingGlyphs = from.missingGlyphs;
    to.overflows = from.overflows;
}

}  // namespace

TextPictureCache::TextPictureCache(std::size_t slots)
    : slots_(slots), buckets_(std::bit_ceil(2 * slots), kEmpty) {
    free_.reserve(slots);
    for (Slot& slot : slots_) {
        slot.key.reserve(kKeyBytes);
        slot.picture.image.rgba.reserve(kPictureBytes);
    }
    clear();
}

const TextPictureCache::Picture* TextPictureCache::find(std::string_view key) {
    const std::uint64_t hash = std::hash<std::string_view>{}(key);
    for (std::size_t b = home(hash); buckets_[b] != kEmpty; b = (b + 1) & (buckets_.size() - 1)) {
        Slot& slot = slots_[buckets_[b] - 1];
        if (slot.hash == hash && slot.key == key) {
            slot.used = true;
            return &slot.picture;
        }
    }
    return nullptr;
}

const TextPictureCache::Picture& TextPictureCache::keep(std::string_view key, const Picture& drawn) {
    Picture* picture = &spare_;
    if (!free_.empty()) {
        const std::uint32_t s = takeFreeSlot(drawn.image.rgba.size());
        Slot& slot = slots_[s];
        slot.key.assign(key);
        slot.hash = std::hash<std::string_view>{}(key);
        slot.kept = slot.used = true;
        std::size_t b = home(slot.hash);
        while (buckets_[b] != kEmpty) b = (b + 1) & (buckets_.size() - 1);
        buckets_[b] = s + 1;
        picture = &slot.picture;
    }
    copyPicture(drawn, *picture);
    picture->id = ++nextId_;
    return *picture;
}

void TextPictureCache::endFrame() {
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        Slot& slot = slots_[s];
        if (!slot.kept) continue;
        if (slot.used) {
            slot.used = false;
            continue;
        }
        unlink(s);
        slot.kept = false;
        free_.push_back(static_cast<std::uint32_t>(s));
    }
}

void TextPictureCache::clear() {
    for (Slot& slot : slots_) slot.kept = slot.used = false;
    std::fill(buckets_.begin(), buckets_.end(), kEmpty);
    free_.clear();
    for (std::size_t s = 0; s < slots_.size(); ++s) free_.push_back(static_cast<std::uint32_t>(s));
}

void TextPictureCache::makeRoom(PixelImage& image, std::size_t bytes) {
    if (image.rgba.capacity() < bytes) image.rgba.reserve(2 * std::bit_ceil(bytes));
}

// The free slot with the least memory that holds `bytes` of pixels, or else the one with the
// most, taken off the free list.
std::uint32_t TextPictureCache::takeFreeSlot(std::size_t bytes) {
    std::size_t best = 0;
    for (std::size_t f = 1; f < free_.size(); ++f) {
        const std::size_t room = slots_[free_[f]].picture.image.rgba.capacity();
        const std::size_t bestRoom = slots_[free_[best]].picture.image.rgba.capacity();
        const bool fits = room >= bytes, bestFits = bestRoom >= bytes;
        if (fits ? (!bestFits || room < bestRoom) : (!bestFits && room > bestRoom)) best = f;
    }
    const std::uint32_t slot = free_[best];
    free_[best] = free_.back();
    free_.pop_back();
    return slot;
}

// Empties the slot's bucket and moves back every later entry of its probe chain that may stand
// there, so a search still reaches each entry before an empty bucket.
void TextPictureCache::unlink(std::size_t slot) {
    const std::size_t mask = buckets_.size() - 1;
    std::size_t hole = home(slots_[slot].hash);
    while (buckets_[hole] != slot + 1) hole = (hole + 1) & mask;
    for (std::size_t b = (hole + 1) & mask; buckets_[b] != kEmpty; b = (b + 1) & mask) {
        const std::size_t wanted = home(slots_[buckets_[b] - 1].hash);
        const bool reachesPastHole = hole <= b ? (hole < wanted && wanted <= b) : (hole < wanted || wanted <= b);
        if (reachesPastHole) continue;
        buckets_[hole] = buckets_[b];
        hole = b;
    }
    buckets_[hole] = kEmpty;
}

}  // namespace engine
