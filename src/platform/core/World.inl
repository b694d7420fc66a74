#pragma once
// Template members of World that need Component complete.

#include <exception>

#include "platform/core/Component.h"

namespace engine {

std::string describeCallback(const Component& component, const char* what);

template <class F>
void World::guarded(Component& component, const char* what, F&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        log_.error(describeCallback(component, what) + ": " + error.what());
    } catch (...) {
        log_.error(describeCallback(component, what) + ": unknown exception");
    }
}

}  // namespace engine
