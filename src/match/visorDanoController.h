#pragma once
// A floating damage or heal number over a ship: shows a text coloured by its effect letter for
// half a second, then hides its object. The caller activates the object first; being switched
// off early cancels the pending hide, so a reused number never hides halfway through a new one.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Maths.h"

namespace engine {
class Animation;
class TextLabel;
}  // namespace engine

// Its operations are virtual so that tests can stand in a recording one.
class visorDanoController : public engine::Component {
public:
    static constexpr float kSegundosVisible = 0.5f;

    engine::Handle<engine::Animation> anim;   // taken from its own object at each use
    engine::Handle<engine::TextLabel> texto;

    // Shows `num` in the colour of the effect letter `tipo`.
    virtual void seteaDatos(const std::string& num, const std::string& tipo);
    // Deactivates its object (the one-shot call after a showing).
    virtual void desactivaObjeto();

    // The number's colour for one effect letter; white for anything else, several letters too.
    static engine::Color colorLetra(const std::string& tipo);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void tomaComponentes();
    void limpia();
};
