#pragma once
// The answer to an asynchronous request made of one of the phone's SDKs. The service fills it
// on the main thread; the caller keeps a shared reference and waits until `done`.

#include <string>

namespace engine {

struct ServiceAnswer {
    bool done = false;
    std::string error;  // the SDK's own text; empty when the request succeeded

    bool failed() const { return done && !error.empty(); }
};

}  // namespace engine
