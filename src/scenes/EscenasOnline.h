#pragma once
// Builders of the ranking client's objects: the client with its error canvas (first scene), the
// match's connection watcher ("juego") and the leaderboard's contents (inside "panel_Ranking").

namespace engine {
class World;
class GameObject;
}

namespace escenasOnline {

// "--ConexionServerCTR", kept across loads, with its hidden error canvas.
void creaConexionServer(engine::World& world);
// "contSinInternet" with the match's connection watcher.
void creaContSinInternet(engine::World& world);
// Fills the empty leaderboard canvas "panel_Ranking" of the menu.
void llenaPanelRanking(engine::World& world, engine::GameObject& panel);

}  // namespace escenasOnline
