#pragma once
// A sound by name, as the Audio system's registry hands it out. A clip with an empty name is
// "no clip": sources with it play nothing.

#include <string>

namespace engine {

struct AudioClip {
    std::string name;
    float lengthSeconds = 0.0f;  // s

    bool valid() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

}  // namespace engine
