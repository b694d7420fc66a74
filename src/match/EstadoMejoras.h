#pragma once
// The in-match upgrade state of the player's ship: percentages gathered over the match, seconds
// and heals waiting to be handed out, the pending flags that say what the next apply must do,
// and the caps already reached. Starts from these values in every match (the scene is built
// anew); the roulette, the equipment bonuses and the special abilities fill it, the apply
// (aplicaMejoras) empties the pending part, the summary reads the cap flags.

struct EstadoMejoras {
    // --- percentages, cumulative over the match, with their pending flags
    float mejoraVida = 0.0f;
    float mejoraVelocidadJugador = 0.0f;
    float mejoraVelocidadBala = 0.0f;
    float mejoraVelocidadRecarga = 0.0f;
    float mejoraDano = 0.0f;
    float mejoraDistanciaVuelo = 0.0f;
    bool auxMejoraVida = false;
    bool auxMejoraVelocidadJugador = false;
    bool auxMejoraVelocidadBala = false;
    bool auxMejoraVelocidadRecarga = false;
    bool auxMejoraDano = false;
    bool auxMejoraDistanciaVuelo = false;

    // --- seconds waiting for a timed special shot, s
    float mejoraHielo = 0.0f;
    float mejoraFuego = 0.0f;
    float mejoraBrea = 0.0f;
    float mejoraRobaVida = 0.0f;
    bool auxMejoraHielo = false;
    bool auxMejoraFuego = false;
    bool auxMejoraBrea = false;
    bool auxMejoraRobaVida = false;

    // --- heal waiting to be applied, percent of the maximum life
    float mejoraCura = 0.0f;
    bool auxMejoraCura = false;

    // --- pending flags without a value
    bool auxMejoraBarco = false;
    bool auxMejoraDisparoLateral = false;
    bool auxMejoraDisparoTrasero = false;
    bool auxMejoraAnadeBala = false;

    // --- caps reached; once true they stay true for the match
    bool vidaTopeAlcanzada = false;
    bool velocidadJugadorTopeAlcanzada = false;
    bool velocidadBalaTopeAlcanzada = false;
    bool velocidadRecargaTopeAlcanzada = false;
    bool danoTopeAlcanzado = false;
    bool distanciaMaximaVueloBalaTopeAlcanzado = false;
};
