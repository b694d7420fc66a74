#pragma once
// One opponent volley as a bot describes it to the shot generator. A plain record that lives
// only inside the process: created empty, filled by the bot, read once by generaDisparo.

#include <string>

struct MensajeEvento {
    std::string socketId;    // the shooting bot's object name ("bot" + index)
    int t = 0;               // not used
    int v = 0;               // not used
    float px = 0.0f;         // the bot's position, x
    float pz = 0.0f;         // the bot's position, z
    float dx = 0.0f;         // not used
    float dy = 0.0f;         // y of the bot's rotation (about the vertical axis only)
    float dz = 0.0f;         // not used
    float dw = 0.0f;         // w of the bot's rotation
    int i1 = 0;              // numBalas, 1..3
    int i2 = 0;              // tipoDisparo, 1..4
    int i3 = 0;              // damage per bullet
    int i4 = 0;              // bullet template (indicePrefab)
    int i5 = 0;              // shot number (the bots send -1); no effect on the volley
    int i6 = 0;              // range, world units
    std::string s1;          // not used
    std::string s2;          // effect letters: empty or one letter
    std::string s3;          // not used
    float f1 = 0.0f;         // bullet speed value for the push
    float f2 = 0.0f;         // not used
    float f3 = 0.0f;         // not used
    int instanceId = 0;      // not used
};
