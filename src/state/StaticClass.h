#pragma once
// The game-wide record of the process: match limits and display settings (set once by the boot),
// the parameters of the next match (written by the menu and the match launch, read by the match
// scene and the bots), the selected skins and name, and the summed item upgrades with up to three
// special abilities. Plain static fields: they start at 0 / false / empty when the process starts
// and keep their value until it ends. Main thread only.

#include <string>

struct StaticClass {
    // --- limits and display settings: set once by ConfiguracionController, read-only afterwards
    static inline float incrementoVelBalaDummyCompensacion = 0.0f;  // factor on every opponent bullet's speed
    static inline int numBotMax = 0;                // computer ships of a match (size of the bot pool)
    static inline bool initPartidaSinInternet = false;  // an online match may start while the ranking link is down
    static inline bool aspectoFhdOMasCuadrada = false;  // screen is 16:10 or squarer (width / height <= 1.6)
    static inline int targetFPS = 0;                // target frame rate
    static inline int numCaracteresNombreMax = 0;   // longest player name, characters
    static inline int numBalasMaximo = 0;           // pooled player bullets per bullet kind
    static inline int numBalasDummysMaximo = 0;     // pooled opponent bullets per bullet skin

    // --- parameters of the next match: reset by the menu each time it starts (but mapaNumeradoSeleccionado)
    static inline int mapaNumeradoSeleccionado = 0;  // campaign level being played, 1..10; 0 = not a campaign level
    static inline bool noche = false;                // night match
    static inline bool mapaLibre = false;            // free-map match
    static inline int condicion = 0;                 // special rule set of a campaign level, 0 none or 1..3
    static inline int muertes = 0;                   // kill target of the match; 0 = none
    static inline bool girado = false;               // the map is played turned
    static inline bool esOnline = false;             // the match counts as online
    static inline int mapa = 0;                      // map index 0..2 into the map registry

    // --- selected skins and name: written at each launch or match start
    static inline int skinBala = 0;                  // indicePrefab of the selected cannon skin
    static inline std::string nombreJugador;         // the player's display name for the match
    static inline int skinBarco = 0;                 // indicePrefab of the selected ship

    // --- item upgrades of the equipped ship, cannon skin and hero: written by the launch
    static inline int vebaTotal = 0, viTotal = 0, daTotal = 0, vebTotal = 0, verTotal = 0, expTotal = 0, disTotal = 0;
    static inline bool esp1 = false, esp2 = false, esp3 = false;  // special ability of ship, cannon skin, hero loaded
    static inline std::string tipo_esp1, tipo_esp2, tipo_esp3;    // its trigger or passive code
    static inline int valor_esp1 = 0, valor_esp2 = 0, valor_esp3 = 0;  // chance and seconds, or 1 for a passive
    static inline std::string valor2_esp1, valor2_esp2, valor2_esp3;  // its effect code
};
