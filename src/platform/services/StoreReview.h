#pragma once
// The phone store's in-app review client: first ask for the review-flow information, then
// launch the flow with it. Both answers come later, on the main thread.

#include <memory>
#include <optional>
#include <string>

#include "platform/services/ServiceAnswer.h"

namespace engine {

class Log;

// What the store hands out for one launch of its review flow.
struct ReviewInfo {
    std::string token;
};

struct ReviewFlowRequest : ServiceAnswer {
    std::optional<ReviewInfo> info;  // set when the request succeeded
};

class StoreReview {
public:
    virtual ~StoreReview() = default;
    virtual std::shared_ptr<const ReviewFlowRequest> requestReviewFlow() = 0;
    // The flow's outcome says nothing of whether the player rated: stores never tell.
    virtual std::shared_ptr<const ServiceAnswer> launchReviewFlow(const ReviewInfo& info) = 0;
};

// The desktop has no store app: the information comes at once, and a launch completes at once
// with one log line.
class DesktopStoreReview final : public StoreReview {
public:
    explicit DesktopStoreReview(Log& log) : log_(log) {}
    std::shared_ptr<const ReviewFlowRequest> requestReviewFlow() override;
    std::shared_ptr<const ServiceAnswer> launchReviewFlow(const ReviewInfo& info) override;

private:
    Log& log_;
};

}  // namespace engine
