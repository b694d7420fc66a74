#pragma once
// Names, events and log texts of the ranking client and the leaderboard, in one place so that a
// typo fails to compile instead of finding nothing.

#include <string_view>

// Scene objects.
inline constexpr std::string_view kNombreConexionServerCTR = "--ConexionServerCTR";
inline constexpr std::string_view kNombreContSinInternet = "contSinInternet";
inline constexpr std::string_view kNombrePanelRanking = "panel_Ranking";
inline constexpr std::string_view kNombreCanvasErrorConexion = "canvasErrorConexion";

// Events of the ranking server.
inline constexpr std::string_view kEventoConectado = "connect";
inline constexpr std::string_view kEmitSolicitaIdCustom = "emitSolicitaIdCustom-Barcos";
inline constexpr std::string_view kEventoIdCustomRecibida = "idCustomRecibida-Barcos";
inline constexpr std::string_view kEmitSolicitaRankingTotal = "emitSolicitaRankingTotal-Barcos";
inline constexpr std::string_view kEmitSolicitaRankingPartida = "emitSolicitaRankingPartida-Barcos";
inline constexpr std::string_view kEventoRecibeRankingTotal = "recibeRankingTotal-Barcos";
inline constexpr std::string_view kEventoRecibeRankingPartida = "recibeRankingPartida-Barcos";
inline constexpr std::string_view kEmitCambioNombre = "emitCambioNombre-Barcos";
inline constexpr std::string_view kEventoNombreCambiadoOK = "nombreCambiadoOK-Barcos";
inline constexpr std::string_view kEmitEnviaPartidaRanking = "emitEnviaPartidaRanking-Barcos";

// Between the identity and the new name in a name change.
inline constexpr std::string_view kSeparadorCambioNombre = "--$--";

// Log texts.
inline constexpr std::string_view kLogPidiendoIdCustom = "Pidiendo idCustom";
inline constexpr std::string_view kLogFormatoIncorrecto = "Formato de datos incorrecto: no se encontró el inicio del JSON.";
inline constexpr std::string_view kLogIdCustomIgnorada = "ranking server: identity answer ignored";

// The rating prompts and the services' start-up.
inline constexpr std::string_view kLogTestLanzaReview = "Ojo estan saltando en el start-invoke las review!!! unir donde toca!";
inline constexpr std::string_view kLogValoracionSolicitada = "Valoracion solcitada!! RateAndReview";
inline constexpr std::string_view kLogValoraApp = "Valora app";
inline constexpr std::string_view kLogReviewSinInformacion = "Store review: no review-flow information after asking again; launch skipped";
inline constexpr std::string_view kEntornoServicios = "production";
inline constexpr std::string_view kNombreMensajeGDRP = "MensajeGDRP";
inline constexpr std::string_view kNombreServiciosOnline = "serviciosOnlineController";
inline constexpr std::string_view kNombreInAppReview = "InAppReviewCTR";
inline constexpr std::string_view kNombreBotValorar = "bot_Valorar";
