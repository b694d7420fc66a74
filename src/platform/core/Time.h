#pragma once
// Game time of a world. Headless, every frame lasts exactly 1 / target frame rate.

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;  // one physics step, s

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
