#pragma once
// The two music loops, rendered from the score tables in Musica.cpp: a slow sea tune in six
// eight for the menu and a quicker one with drums for the match. Each loop joins its end to
// its start without a cut.

#include <string_view>
#include <vector>

namespace musica {

std::vector<float> menu(std::string_view clip, int sampleRate);
std::vector<float> juego(std::string_view clip, int sampleRate);

}  // namespace musica
