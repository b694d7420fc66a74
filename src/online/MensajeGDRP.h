#pragma once
// The advert network's consent flow, once per life of the component in the first scene: learn
// whether consent is needed, load the form, and show it for as long as consent is still
// required after each dismissal. Any error is logged with the package's text and ends the flow.

#include <memory>

#include "platform/core/Component.h"
#include "platform/services/Consent.h"

class MensajeGDRP final : public engine::Component {
public:
    std::shared_ptr<engine::ConsentForm> _consentForm;  // the last form loaded

protected:
    void start() override;

private:
    void infoActualizada(const engine::ConsentOutcome& resultado);
    void cargaFormulario();
    void formularioCargado(std::shared_ptr<engine::ConsentForm> formulario, const engine::ConsentOutcome& resultado);
    void formularioCerrado(const engine::ConsentOutcome& resultado);
    // False, with the error logged, when `resultado` is one.
    bool sinError(const engine::ConsentOutcome& resultado);
    engine::Consent& consentimiento();
};
