#pragma once
// The settings overlay on "AjustesControlador": music on or off (the menu music source and
// "musica") and the choice of one of 14 languages ("idioma", then the translations' column).
// The language buttons and the music buttons of the overlay call its public methods.

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class TextLabel;
}  // namespace engine
class TraduccionController;

// One language of the settings: its button's two letters, the name stored in "idioma" and the
// name its button shows, written in the language itself.
struct IdiomaAjustes {
    std::string_view letras;
    std::string_view nombre;
    std::string_view nombrePropio;
};

class AjustesController : public engine::Component {
public:
    static constexpr int kNumIdiomas = 14;
    static constexpr std::array<IdiomaAjustes, kNumIdiomas> kIdiomas{{
        {"ES", "Spanish", "Espa\u00F1ol"},
        {"EN", "English", "English"},
        {"FR", "French", "Fran\u00E7ais"},
        {"GE", "German", "Deutsch"},
        {"IT", "Italian", "Italiano"},
        {"PR", "Portuguese", "Portugu\u00EAs"},
        {"RU", "Russian", "\u0420\u0443\u0441\u0441\u043A\u0438\u0439"},
        {"NE", "Dutch", "Nederlands"},
        {"PO", "Polish", "Polski"},
        {"CH", "ChineseSimplified", "\u4E2D\u6587"},
        {"JP", "Japanese", "\u65E5\u672C\u8A9E"},
        {"KO", "Korean", "\uD55C\uAD6D\uC5B4"},
        {"TA", "Thai", "\u0E44\u0E17\u0E22"},
        {"AR", "Arabic", "\u0627\u0644\u0639\u0631\u0628\u064A\u0629"},
    }};
    static constexpr int kNumVisibles = 4;
    // The keys of the overlay's four labels, visible1 .. visible4.
    static constexpr std::array<std::string_view, kNumVisibles> kClavesVisibles{
        "text_Fijo_Ajustes", "text_Fijo_Idioma", "text_fijo_Notificaciones", "text_Fijo_Musica"};

    // The row of the language button an "idioma" value marks: its own row, and the CH button for
    // the other two Chinese names the translations read; -1 for a name outside the table.
    static int filaIdioma(std::string_view idioma);

    // --- scene references, by the rows of kIdiomas
    std::array<engine::Handle<engine::Button>, kNumIdiomas> bot;                // botES .. botAR
    std::array<engine::Handle<engine::GameObject>, kNumIdiomas> imgbot;         // the buttons' normal images
    std::array<engine::Handle<engine::GameObject>, kNumIdiomas> checkbot;       // their check marks
    engine::Handle<engine::GameObject> panelAjustes;
    std::array<engine::Handle<engine::TextLabel>, kNumVisibles> visible;        // visible1 .. visible4
    engine::Handle<engine::Button> botMusicaSi, botMusicaNo;
    engine::Handle<engine::AudioSource> musica;  // the menu music

    // --- found when created
    engine::Handle<TraduccionController> traduccionesScript;

    // The overlay opens: redraws the language marks and the music buttons.
    virtual void activaAjustes();
    virtual void activaMusica();
    virtual void desactivaMusica();
    // Stores the language (one of the table's names) and switches the translations to it.
    virtual void cambiaIdioma(const std::string& idioma);

    void checkBotonesMusica();
    void checkBotones();
    void pintaBotones();
    void desactivaChecksTodos();
    void activaBotonesTodos();
    void solicitaCambioTextoVisible();

protected:
    void awake() override;

private:
    void botonesMusica(bool musicaOn);
};
