#pragma once
// The engine's online services, started with the name of the environment they talk to.

#include <memory>
#include <string>

#include "platform/services/ServiceAnswer.h"

namespace engine {

struct InitializationOptions {
    std::string environmentName;
};

class OnlineServices {
public:
    virtual ~OnlineServices() = default;
    virtual std::shared_ptr<const ServiceAnswer> initialize(const InitializationOptions& options) = 0;
};

// The desktop's: initialisation succeeds at once; nothing is reached over the network.
class DesktopOnlineServices final : public OnlineServices {
public:
    std::shared_ptr<const ServiceAnswer> initialize(const InitializationOptions& options) override;
    const std::string& environmentName() const { return environmentName_; }

private:
    std::string environmentName_;
};

}  // namespace engine
