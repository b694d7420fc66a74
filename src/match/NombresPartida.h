#pragma once
// Names, name marks and layers the match looks objects up by, in one place so that a typo
// fails to compile instead of finding nothing.

#include <string_view>

// The player's ship; every bullet of the player carries this name while it flies.
inline constexpr std::string_view kNombreJugador = "Jugador";

// Folders of the match scene that hold the bullets and their muzzle and impact effects.
inline constexpr std::string_view kNombreCarpetaBalasPersonaje = "--BalasPersonaje";
inline constexpr std::string_view kNombreCarpetaBalasDummy = "--BalasDummy";

// What the hit test looks for in the name of a hit hull's ship: "bot" + index for a bot,
// and the player's "Jugador" (matched without its first letter).
inline constexpr std::string_view kMarcaNombreBot = "bot";
inline constexpr std::string_view kMarcaNombreJugador = "ugador";
// Objects below a bullet whose name holds this are trails, left to fade when it retires.
inline constexpr std::string_view kMarcaNombreEstela = "Trail";

// The layer of the ship hulls and the bullets, the only one the bullets' hit sweep tests.
inline constexpr int kCapaBarcosYBalas = 31;

// Effect templates of the cannon balls (see PlantillasBala).
inline constexpr std::string_view kPlantillaFogonazoBala = "FogonazoBala";
inline constexpr std::string_view kPlantillaImpactoBala = "ImpactoBala";
inline constexpr std::string_view kPlantillaVueloBala = "VueloBala";
inline constexpr std::string_view kNombreEstelaVueloBala = "TrailVueloBala";  // child of the flight effect

// The persistent pools ("--POOLOBJECT", made in the first scene) and their folders; the two
// bullet folders above are also theirs.
inline constexpr std::string_view kNombrePoolObject = "--POOLOBJECT";
inline constexpr std::string_view kNombreCarpetaOndasAgua = "--OndasAgua";
inline constexpr std::string_view kNombreCarpetaBots = "--Bots";

// The opponents' shot generator of the match scene and its muzzle rig.
inline constexpr std::string_view kNombreGeneradorDisparos = "GeneradorDisparosDummy";
inline constexpr std::string_view kNombreRigCanones = "Canones";

// The power-up boxes: their controller's tag, the spawn-point tree they scatter around, the
// boxes' own tag (how a ship recognises one) and their layer, which the default casts leave out.
inline constexpr std::string_view kTagPowerUps = "--PowerUps";
inline constexpr std::string_view kTagRespawn = "Respawn";
inline constexpr std::string_view kTagPowerUp = "powerup";
inline constexpr int kCapaPowerUps = 2;

// A bot ship's hull holder, the child the bot builds its hull under.
inline constexpr std::string_view kNombreSkinsBarcos = "---Skins Barcos";

// Templates of the pooled and scattered objects (see scenes/PlantillasPartida).
inline constexpr std::string_view kPlantillaOndaAgua = "ondaAgua";
inline constexpr std::string_view kPlantillaBot = "botGO";
inline constexpr std::string_view kPlantillaCanones = "CanonesBarco";
inline constexpr std::string_view kPlantillaCajaPowerUp = "cajaPowerUp";
// The child of a ship that carries its hull collider.
inline constexpr std::string_view kNombreCasco = "casco";
inline constexpr std::string_view kNombreQuilla = "quilla";  // the hull's part below the bullets' height

// The player's ship's tag, and the tag it takes once the match is won (the bots aim only at
// "bot" and "Jugador"); the bots' own tag.
inline constexpr std::string_view kTagJugador = "Jugador";
inline constexpr std::string_view kTagDummyMuerto = "dummyMuerto";
inline constexpr std::string_view kTagBot = "bot";
// The map's sun, found when the ship is created (before the map exists).
inline constexpr std::string_view kNombreLuzDireccional = "Directional Light";
inline constexpr std::string_view kNombreCamaraPrincipal = "Main Camera";
// A spawn point's marker is named this followed by the spawn point's name.
inline constexpr std::string_view kPrefijoMarcaSpawn = "p";

// Translation keys of the player-count label.
inline constexpr std::string_view kClaveTextoJugadores = "text_fijo_jugadores";
inline constexpr std::string_view kClaveTextoDesconectado = "text_fijo_Desconectado";

// The persistent launch relay and match launcher of the first scene.
inline constexpr std::string_view kNombreConexionAMaster = "ConexionAMaster";
inline constexpr std::string_view kNombrePreparaYLanzaJuego = "preparaYLanzaJuegoController";
// The menu's loading and error overlays, which a launch that cannot go ahead swaps.
inline constexpr std::string_view kNombreCanvasCargando = "canvas_Cargando";
inline constexpr std::string_view kNombreCanvasError = "canvas_Error";

// The end-of-match summary panel (ResumenController) and its doubling buttons' containers.
inline constexpr std::string_view kNombrePanelResumen = "panelResumen";
inline constexpr std::string_view kNombreContBotonXDiamante = "contBotonXDiamante";
inline constexpr std::string_view kNombreContBotonGratis = "contBotonGratis";

// The end of a match: the panels under `canvas`.
inline constexpr std::string_view kNombrePanelRevivir = "PanelRevivir";
inline constexpr std::string_view kNombrePanelTransicion = "panelTransicionRevivirResumen";
inline constexpr std::string_view kNombrePanelMenuJuego = "panel_MenuJuego";
inline constexpr std::string_view kNombrePanelMejoras = "panelMejoras";
inline constexpr std::string_view kNombreBotonesJuego = "BotonesJuego";
// Buttons named after the handler their click calls.
inline constexpr std::string_view kBotonRevivirGratis = "aceptaRevivirGratis";
inline constexpr std::string_view kBotonRevivirXDiamante = "aceptaRevivirXDiamante";
inline constexpr std::string_view kBotonCancelaRevivir = "cancelaRevivirJugador";
inline constexpr std::string_view kBotonMenuJuego = "clickMenuJuego";
inline constexpr std::string_view kBotonContinuarMenuJuego = "clickContinuarMenuJuego";
inline constexpr std::string_view kBotonSalirMenuJuego = "clickSalirMenuJuego";
// The fire button of the HUD.
inline constexpr std::string_view kBotonDisparo = "BotonDisparoGO";
// The summary's doublings and its two ways out.
inline constexpr std::string_view kBotonDuplicaGratis = "duplicaRecompensaGratis";
inline constexpr std::string_view kBotonDuplicaXDiamante = "duplicaRecompensaXDiamante";
inline constexpr std::string_view kBotonVueltaAlMenu = "vueltaAlMenuDesdeResumen";
inline constexpr std::string_view kBotonVolverAJugar = "volverAJugar";
// The slots of the upgrade panel: "Mejora1" .. "Mejora3".
inline constexpr std::string_view kPrefijoRanuraMejora = "Mejora";

// The combat feedback objects (see scenes/ObjetosCombate).
inline constexpr std::string_view kNombreVisorDano = "textoDano";
inline constexpr std::string_view kNombreBarraVida = "BarraVida";
inline constexpr std::string_view kNombreBannerMuertes = "animMuerte_GO";
inline constexpr std::string_view kNombreImagenSobreado = "imagenSobreado";
inline constexpr std::string_view kNombrePanelDano = "panelDano";
inline constexpr std::string_view kNombrePanelImpactoCertero = "panelImpactoCertero";
