#pragma once
// The phone's SDKs as one world system: advertising, consent, store review and online
// services. Each starts as the desktop stand-in; tests put scripted doubles in their place
// before the components that use them start.

#include <memory>

#include "platform/core/World.h"
#include "platform/services/Advertising.h"
#include "platform/services/Consent.h"
#include "platform/services/OnlineServices.h"
#include "platform/services/StoreReview.h"

namespace engine {

class Services final : public WorldSystem {
public:
    explicit Services(World& world);

    Advertising& advertising() { return *advertising_; }
    Consent& consent() { return *consent_; }
    StoreReview& storeReview() { return *storeReview_; }
    OnlineServices& online() { return *online_; }

    // Replace a stand-in; a null pointer is ignored.
    void setAdvertising(std::unique_ptr<Advertising> advertising);
    void setConsent(std::unique_ptr<Consent> consent);
    void setStoreReview(std::unique_ptr<StoreReview> storeReview);
    void setOnline(std::unique_ptr<OnlineServices> online);

private:
    std::unique_ptr<Advertising> advertising_;
    std::unique_ptr<Consent> consent_;
    std::unique_ptr<StoreReview> storeReview_;
    std::unique_ptr<OnlineServices> online_;
};

}  // namespace engine
