#pragma once
// The consent package of the advert network: it learns whether this player must be asked for
// consent, loads the consent form and shows it. Every callback runs on the main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct ConsentError {
    std::string message;  // the package's own text
};
using ConsentOutcome = std::optional<ConsentError>;  // empty = success

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    // Shows the form; `onDismissed` runs when the player closes it.
    virtual void show(std::function<void(ConsentOutcome)> onDismissed) = 0;
};

class Consent {
public:
    using LoadCallback = std::function<void(std::shared_ptr<ConsentForm>, ConsentOutcome)>;
    virtual ~Consent() = default;
    // Asks whether consent is needed here; `onUpdated` runs with the outcome.
    virtual void requestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                          std::function<void(ConsentOutcome)> onUpdated) = 0;
    // Valid after a successful update.
    virtual bool isConsentFormAvailable() const = 0;
    // Loads the form; `onLoaded` gets it (null on an error) and the outcome.
    virtual void loadConsentForm(LoadCallback onLoaded) = 0;
    // Whether the player still has to give or refuse consent.
    virtual bool isConsentRequired() const = 0;
};

// The desktop's: consent is never required; the form is available and loads at once, and
// showing it is dismissed at once.
class DesktopConsent final : public Consent {
public:
    void requestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                  std::function<void(ConsentOutcome)> onUpdated) override;
    bool isConsentFormAvailable() const override { return true; }
    void loadConsentForm(LoadCallback onLoaded) override;
    bool isConsentRequired() const override { return false; }
};

}  // namespace engine
