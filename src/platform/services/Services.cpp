// The desktop stand-ins of the phone's SDKs and the system that holds them.
#include "platform/services/Services.h"

#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr const char* kDesktopReviewToken = "desktop";

// The desktop's consent form: nobody is asked, so it is closed as soon as it is shown.
class DesktopConsentForm final : public ConsentForm {
public:
    void show(std::function<void(ConsentOutcome)> onDismissed) override {
        // Calling an empty std::function would throw, so a caller may pass none; nullopt reports
        // success.
        if (onDismissed) onDismissed(std::nullopt);
    }
};

// Null leaves the slot as it is, because the accessors dereference it unchecked. A real
// replacement destroys the old object, so references taken from an accessor before the swap must
// not be used after it.
template <class T, class Stored>
void replace(std::unique_ptr<Stored>& slot, std::unique_ptr<T> replacement) {
    if (replacement) slot = std::move(replacement);
}

}  // namespace

void DesktopAdvertising::initialize(std::function<void()> onInitialized) {
    if (onInitialized) onInitialized();
}

void DesktopConsent::requestConsentInfoUpdate(const ConsentRequestParameters& /*parameters*/,
                                              std::function<void(ConsentOutcome)> onUpdated) {
    if (onUpdated) onUpdated(std::nullopt);
}

void DesktopConsent::loadConsentForm(LoadCallback onLoaded) {
    if (onLoaded) onLoaded(std::make_shared<DesktopConsentForm>(), std::nullopt);
}

std::shared_ptr<const ReviewFlowRequest> DesktopStoreReview::requestReviewFlow() {
    auto answer = std::make_shared<ReviewFlowRequest>();
    // The info is filled in before the answer is returned as const; `error` stays empty, so
    // failed() is false.
    answer->info = ReviewInfo{kDesktopReviewToken};
    answer->done = true;
    return answer;
}

std::shared_ptr<const ServiceAnswer> DesktopStoreReview::launchReviewFlow(const ReviewInfo& /*info*/) {
    log_.info("Store review: the desktop has no store app, so no review was shown");
    auto answer = std::make_shared<ServiceAnswer>();
    answer->done = true;
    return answer;
}

std::shared_ptr<const ServiceAnswer> DesktopOnlineServices::initialize(const InitializationOptions& options) {
    environmentName_ = options.environmentName;
    auto answer = std::make_shared<ServiceAnswer>();
    answer->done = true;
    return answer;
}

Services::Services(World& world)
    : advertising_(std::make_unique<DesktopAdvertising>()),
      consent_(std::make_unique<DesktopConsent>()),
      storeReview_(std::make_unique<DesktopStoreReview>(world.log())),
      online_(std::make_unique<DesktopOnlineServices>()) {}

void Services::setAdvertising(std::unique_ptr<Advertising> advertising) { replace(advertising_, std::move(advertising)); }
void Services::setConsent(std::unique_ptr<Consent> consent) { replace(consent_, std::move(consent)); }
void Services::setStoreReview(std::unique_ptr<StoreReview> storeReview) { replace(storeReview_, std::move(storeReview)); }
void Services::setOnline(std::unique_ptr<OnlineServices> online) { replace(online_, std::move(online)); }

}  // namespace engine
