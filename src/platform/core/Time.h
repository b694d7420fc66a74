#pragma once
// Game time of a world. Headless, every frame lasts exactly 1 / target frame rate.

#include <cmath>
#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;  // one physics step, s

    // A delay given in float seconds, rounded to the microsecond: 0.1f means 0.1 s exactly, so
    // a call due after 0.1 s fires on the sixth frame at 60 frames per second, not the seventh.
    static double delaySeconds(float seconds) { return std::round(static_cast<double>(seconds) * 1e6) / 1e6; }

    float deltaTime() const { return static_cast<float>(deltaTime_); }  // last frame's length (scaled), s
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    float time() const { return static_cast<float>(time_); }  // game time at the start of this frame, s
    double timePrecise() const { return time_; }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    double realtimeSinceStartup() const { return unscaledTime_; }
    std::int64_t frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

private:
    friend class World;
    double time_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double unscaledTime_ = 0.0;
    std::int64_t frameCount_ = 0;
    float timeScale_ = 1.0f;
};

}  // namespace engine
