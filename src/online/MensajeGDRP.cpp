#include "online/MensajeGDRP.h"

#include "platform/core/World.h"
#include "platform/services/Services.h"

// The package answers through callbacks that may come after this component is gone: each one
// holds a weak handle and does nothing then.
void MensajeGDRP::start() {
    engine::ConsentRequestParameters parametros;
    parametros.tagForUnderAgeOfConsent = false;
    auto yo = handleAs<MensajeGDRP>();
    consentimiento().requestConsentInfoUpdate(parametros, [yo](engine::ConsentOutcome resultado) {
        if (MensajeGDRP* mensaje = yo.get()) mensaje->infoActualizada(resultado);
    });
}

engine::Consent& MensajeGDRP::consentimiento() { return world().system<engine::Services>().consent(); }

bool MensajeGDRP::sinError(const engine::ConsentOutcome& resultado) {
    if (resultado) world().log().error(resultado->message);
    return !resultado;
}

void MensajeGDRP::infoActualizada(const engine::ConsentOutcome& resultado) {
    if (sinError(resultado) && consentimiento().isConsentFormAvailable()) cargaFormulario();
}

void MensajeGDRP::cargaFormulario() {
    auto yo = handleAs<MensajeGDRP>();
    consentimiento().loadConsentForm([yo](std::shared_ptr<engine::ConsentForm> formulario, engine::ConsentOutcome resultado) {
        if (MensajeGDRP* mensaje = yo.get()) mensaje->formularioCargado(std::move(formulario), resultado);
    });
}

// `formulario` stays held here while it shows: a dismissal loads the next form into
// _consentForm before this form's show has returned.
void MensajeGDRP::formularioCargado(std::shared_ptr<engine::ConsentForm> formulario,
                                    const engine::ConsentOutcome& resultado) {
    if (!sinError(resultado)) return;
    _consentForm = formulario;
    if (!formulario || !consentimiento().isConsentRequired()) return;
    auto yo = handleAs<MensajeGDRP>();
    formulario->show([yo](engine::ConsentOutcome cierre) {
        if (MensajeGDRP* mensaje = yo.get()) mensaje->formularioCerrado(cierre);
    });
}

void MensajeGDRP::formularioCerrado(const engine::ConsentOutcome& resultado) {
    if (sinError(resultado)) cargaFormulario();
}
