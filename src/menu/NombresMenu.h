#pragma once
// Names of the menu scene's objects that code looks up, in one place so that a typo fails to
// compile instead of finding nothing.

#include <string_view>

#include "match/NombresPartida.h"   // the launcher and its relay
#include "online/NombresOnline.h"   // the ranking client and the leaderboard

// The hub and the camera.
inline constexpr std::string_view kNombreControladorMenu = "CONTROLADORMENU";
inline constexpr std::string_view kNombreCamaraMenu = "CamaraMenu";

// The three carousel rows and the anchors their previews appear at.
inline constexpr std::string_view kNombreSwipeBarco = "SwipeBarcoC";
inline constexpr std::string_view kNombreSwipeBala = "SwipeBalaC";
inline constexpr std::string_view kNombreSwipePersonaje = "SwipePersonajeC";
inline constexpr std::string_view kNombreSpawnBarco = "spawnBarco";
inline constexpr std::string_view kNombreSpawnBala = "spawnBala";
inline constexpr std::string_view kNombreSpawnPersonaje = "spawnPersonaje";
// A preview is called after its kind: "barco" + this.
inline constexpr std::string_view kSufijoObjetoInstanciado = "objetoInstanciado";
// The carousel element template and its parts.
inline constexpr std::string_view kPlantillaElementoMenu = "elementoMenu";
inline constexpr std::string_view kNombreImagenElemento = "ImagenElemento";
inline constexpr std::string_view kNombreRango1 = "rango1";
inline constexpr std::string_view kNombreRango2 = "rango2";
inline constexpr std::string_view kNombreRango3 = "rango3";
// The caption under a won skin's picture on the reward panels: the kind of item it is.
inline constexpr std::string_view kNombreTipoSkin = "tipoSkin";
inline constexpr std::string_view kNombreAspaSeleccionado = "aspaSeleccionado";
inline constexpr std::string_view kNombreBloqueoPrecio = "bloqueoPrecio";

// The data panel shared by the three carousels.
inline constexpr std::string_view kNombrePanelSeleccion = "panelSeleccion";
inline constexpr std::string_view kNombrePanelCompra = "panelCompra";
inline constexpr std::string_view kNombreBotSeleccion = "botSeleccion";
inline constexpr std::string_view kNombreBotCompraActivado = "botCompraActivado";
inline constexpr std::string_view kNombreBotCompraDesactivado = "botCompraDesactivado";
inline constexpr std::string_view kNombreTextMejora1 = "textMejora1";
inline constexpr std::string_view kNombreTextMejora1b = "textMejora1b";
inline constexpr std::string_view kNombreTextMejora2 = "textMejora2";
inline constexpr std::string_view kNombreTextMejora2b = "textMejora2b";
inline constexpr std::string_view kNombreTextMejora3 = "textMejora3";
inline constexpr std::string_view kNombreTxtPrecioElemento = "txtPrecioElemento";

// Overlays other parts of the menu fill (each has a builder of its own).
inline constexpr std::string_view kNombreCanvasSeleccionPartida = "canvas_SeleccionPartida";
inline constexpr std::string_view kNombreCanvasSeleccionPartidaOffline = "canvas_SeleccionPartidaOffline";
inline constexpr std::string_view kNombreCanvasTienda = "canvas_Tienda";
inline constexpr std::string_view kNombreCanvasRecompensaCofreLlave = "canvas_panelRecompensaCofreLlave";
inline constexpr std::string_view kNombreCanvasAjustes = "canvas_Ajustes";
inline constexpr std::string_view kNombreCanvasMisiones = "canvas_Misiones";
inline constexpr std::string_view kNombrePanelSuperCofre = "panelSuperCofre";
inline constexpr std::string_view kNombreCanvasErrores = "Canvas_Errores";
inline constexpr std::string_view kNombreContMonedasGratis = "cont_AddMonedasAnuncioGrandeGratis";
inline constexpr std::string_view kNombreBotCerrarSalir = "botCerrarSalir";  // closes the quit bar
inline constexpr std::string_view kNombreContMonedasDiamante = "cont_AddMonedasAnuncioGrandeDiamante";

// Components of other parts, found by these names.
inline constexpr std::string_view kNombreControladorTienda = "ControladorTienda";
inline constexpr std::string_view kNombreMisiones = "Misiones";
inline constexpr std::string_view kNombreBotMisiones = "botMisiones";  // the main screen's missions button
inline constexpr std::string_view kNombreRecompensaDiaria = "RecompensaDiaria";
inline constexpr std::string_view kNombreAjustesControlador = "AjustesControlador";
inline constexpr std::string_view kNombreValoracionController = "ValoracionController";
inline constexpr std::string_view kNombreAnunciosControlador = "AnunciosControlador";
