#pragma once
// The pictures of the texts drawn lately, each under its request's key, in a fixed number of
// slots made once: a slot that takes another text keeps the memory of its key and its pixels,
// and a new picture goes to the free slot whose memory fits it best, so once texts like the
// ones a frame draws have been seen, a text that changes costs no memory. A picture not asked
// for in a frame is dropped when the frame ends.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/PixelImage.h"

namespace engine {

class TextPictureCache {
public:
    struct Picture {
        PixelImage image;
        int missingGlyphs = 0;
        bool overflows = false;
        std::uint64_t id = 0;  // new for every picture kept
    };

    explicit TextPictureCache(std::size_t slots);

    // The picture kept under `key`, kept on through this frame; none when there is none.
    const Picture* find(std::string_view key);
    // Keeps a copy of `drawn` under `key`, valid until the endFrame after it is last found.
    // With every slot asked for in this frame already, the copy is a spare one that the next
    // keep takes again.
    const Picture& keep(std::string_view key, const Picture& drawn);
    // Drops the pictures not asked for since the last call.
    void endFrame();
    // Drops every picture, keeping the memory.
    void clear();

    // Makes room for `bytes` of pixels in `image`, with room to spare when it grows (a name
    // growing as its ship comes closer), so memory that takes such pictures settles in a step or two.
    static void makeRoom(PixelImage& image, std::size_t bytes);

private:
    static constexpr std::uint32_t kEmpty = 0;  // a bucket holding no slot; others hold slot + 1

    std::size_t home(std::uint64_t hash) const { return static_cast<std::size_t>(hash) & (buckets_.size() - 1); }
    std::uint32_t takeFreeSlot(std::size_t bytes);
    void unlink(std::size_t slot);

    struct Slot {
        std::string key;
        Picture picture;
        std::uint64_t hash = 0;
        bool kept = false;  // holds a picture findable by its key
        bool used = false;  // asked for since the last endFrame
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> buckets_;  // open addressing over the kept slots, a power of two long
    std::vector<std::uint32_t> free_;     // the slots holding no picture
    Picture spare_;
    std::uint64_t nextId_ = 0;
};

}  // namespace engine
