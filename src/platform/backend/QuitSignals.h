#pragma once
// The signals that ask a desktop program to end (SIGINT from the terminal, SIGTERM from a
// process manager, SIGHUP when the session or terminal goes away) all end the game the normal
// way: the frame loop stops, the game hears of the quit and saves. A second signal of the same
// kind, while the first is being honoured, ends the process at once.

namespace engine {

// Installs the handlers; call once, early in main, before SDL starts (SDL then leaves them be).
void catchQuitSignals();
// Whether one of those signals has come. Safe to poll every frame.
bool quitSignalled();

}  // namespace engine
