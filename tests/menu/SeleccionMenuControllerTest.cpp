/*
 * Builds the campaign map screen in a bare world, without the rest of the menu or a window, and
 * checks how its elements look for a given progress. The level reached and the chest flags are
 * stored before the screen exists, then one frame runs and colours, highlight flags and active
 * state are compared with an expected state per element. Later tests follow the highlight over
 * time, both through world frames and through direct calls with a chosen time step. The component
 * pointers are borrowed from the world held in the same struct.
 */
#include "menu/SeleccionMenuController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/Avanzar.h"
#include "menu/cofreMapasController.h"
#include "menu/mapaConcretoController.h"
#include "menu/mapaLibreController.h"
#include "menu/unionesMapasController.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Image.h"

namespace {

using engine::Color;
const Color kBlanco{1, 1, 1, 1};
const Color kGris{0.3f, 0.3f, 0.3f, 1};
// Alpha 0 makes it invisible. It is expected on backgrounds without a highlight and on the picture
// of an opened chest.
const Color kClaro{1, 1, 1, 0};
const Color kRutaTenue{1, 1, 1, 0.3f};

// The map screen as a scene builds it: markers and chests with their two image children,
// segments and free maps with one image each, every element at a scale of its own.
struct PantallaMapas {
    // Owns everything the pointers below refer to. The vectors count from 0, so level 3 is
    // mapas[2].
    engine::World world;
    SeleccionMenuController* pantalla = nullptr;
    std::vector<mapaConcretoController*> mapas;
    std::vector<unionesMapasController*> uniones;
    std::vector<mapaLibreController*> libres;
    std::vector<cofreMapasController*> cofres;

    explicit PantallaMapas(int mapaNumerado, std::vector<int> cofresAbiertos = {}) {
        // Zero leaves the key unset, so that a player with no stored progress can be tested. A
        // stored 0 can't be set up through this constructor.
        if (mapaNumerado != 0) world.prefs().setInt("mapaNumerado", mapaNumerado);
        for (int n : cofresAbiertos) world.prefs().setInt("cofre" + std::to_string(n), 1);
        world.buildDeferred([&] {
            engine::GameObject& canvas = world.createObject("canvas_SeleccionPartida");
            pantalla = &canvas.addComponent<SeleccionMenuController>();
            for (int i = 1; i <= 10; ++i) {
                // Each marker gets a scale of its own, 1.1 for level 1 up to 2.0 for level 10, so
                // a scale shared between markers would show up in the checks.
                auto& m = conDosImagenes("mapa" + std::to_string(i), "ImgFondo", "ImgMapa", canvas, 1.0f + 0.1f * i)
                              .addComponent<mapaConcretoController>();
                pantalla->mapa[static_cast<std::size_t>(i - 1)] = m.handleAs<mapaConcretoController>();
                mapas.push_back(&m);
            }
            for (int i = 1; i <= 9; ++i) {
                auto& u = conImagen("union" + std::to_string(i), canvas).addComponent<unionesMapasController>();
                pantalla->union_[static_cast<std::size_t>(i - 1)] = u.handleAs<unionesMapasController>();
                uniones.push_back(&u);
            }
            for (int i = 1; i <= 3; ++i) {
                auto& l = conImagen("mapaLibre" + std::to_string(i), canvas).addComponent<mapaLibreController>();
                pantalla->mapaLibre[static_cast<std::size_t>(i - 1)] = l.handleAs<mapaLibreController>();
                libres.push_back(&l);
                auto& c = conDosImagenes("cofre" + std::to_string(i), "imgCofreFondo", "imgCofre", canvas, 2.0f)
                              .addComponent<cofreMapasController>();
                pantalla->cofre[static_cast<std::size_t>(i - 1)] = c.handleAs<cofreMapasController>();
                cofres.push_back(&c);
            }
        });
        // The frame comes after the whole screen is built and its handles are wired, so the tests
        // look at a complete screen.
        fixtures::avanzarFrames(world, 1);
    }

    // The background carries its Image itself, while the picture's Image sits one level deeper, on
    // a child of the named object. Looking up the images therefore has to work for both layouts.
    engine::GameObject& conDosImagenes(const std::string& nombre, const std::string& fondo, const std::string& imagen,
                                       engine::GameObject& padre, float escala) {
        engine::GameObject& o = world.createObject(nombre, &padre.transform());
        // The vertical scale is twice the horizontal one, so mixing up the axes can't go
        // unnoticed.
        o.transform().setLocalScale(engine::Vec3(escala, 2.0f * escala, 1.0f));
        // A decoy first: only the children named after the images count.
        world.createObject("marco", &o.transform()).addComponent<engine::Image>();
        world.createObject(fondo, &o.transform()).addComponent<engine::Image>();
        engine::GameObject& contenedor = world.createObject(imagen, &o.transform());
        world.createObject("dibujo", &contenedor.transform()).addComponent<engine::Image>();
        return o;
    }
    engine::GameObject& conImagen(const std::string& nombre, engine::GameObject& padre) {
        engine::GameObject& o = world.createObject(nombre, &padre.transform());
        world.createObject("dibujo", &o.transform()).addComponent<engine::Image>();
        return o;
    }
};

// ASSERT_TRUE keeps an empty handle from being dereferenced. It leaves only this helper, so the
// caller goes on to its next element, and the trace names the image that failed.
void esperaColor(const engine::Handle<engine::Image>& imagen, const Color& color, const char* que) {
    SCOPED_TRACE(que);
    ASSERT_TRUE(imagen);
    EXPECT_FLOAT_EQ(imagen->color.r, color.r);
    EXPECT_FLOAT_EQ(imagen->color.g, color.g);
    EXPECT_FLOAT_EQ(imagen->color.b, color.b);
    EXPECT_FLOAT_EQ(imagen->color.a, color.a);
}

// Shared by markers and chests. A level goes from Bloqueado through Resaltado to Desbloqueado as
// the campaign advances; a chest ends in Abierto instead.
enum class Estado { Bloqueado, Desbloqueado, Resaltado, Abierto };

// A highlighted background is white with its green pulsing down to 0.4.
void esperaFondo(const engine::Handle<engine::Image>& fondo, Estado e) {
    // Only a highlight makes the background visible; in the other three states it is fully
    // transparent.
    if (e != Estado::Resaltado) return esperaColor(fondo, kClaro, "imgFondo");
    ASSERT_TRUE(fondo);
    EXPECT_EQ(fondo->color.r, 1.0f);
    EXPECT_EQ(fondo->color.b, 1.0f);
    EXPECT_EQ(fondo->color.a, 1.0f);
    // Only the lower limit is checked, because the exact green depends on where the pulse stands
    // at this frame.
    EXPECT_GE(fondo->color.g, 0.4f);
}

void esperaMapa(const mapaConcretoController& m, Estado e) {
    SCOPED_TRACE(m.gameObject().name());
    esperaColor(m.imgMapa, e == Estado::Bloqueado ? kGris : kBlanco, "imgMapa");
    esperaFondo(m.imgFondo, e);
    EXPECT_EQ(m.resaltado, e == Estado::Resaltado);
}

// An opened chest is checked twice: its picture is transparent and its object is inactive.
void esperaCofre(const cofreMapasController& c, Estado e) {
    SCOPED_TRACE(c.gameObject().name());
    esperaColor(c.imgCofre, e == Estado::Bloqueado ? kGris : e == Estado::Abierto ? kClaro : kBlanco, "imgCofre");
    esperaFondo(c.imgFondo, e);
    EXPECT_EQ(c.resaltado, e == Estado::Resaltado);
    EXPECT_EQ(c.gameObject().activeSelf(), e != Estado::Abierto);
}

TEST(SeleccionMenuController, TheScreenShowsHowFarTheCampaignIsOpen) {
    struct Caso {
        int mapaNumerado;          // 0 = never stored
        std::vector<int> abiertos;  // chest flags set
        int resaltado;             // highlighted level, 0 none
        // One number serves levels and segments alike: with level 4 highlighted it is 3, so levels
        // 1 to 3 and segments 1 to 3 are open.
        int desbloqueados;         // levels and segments open before it
        std::array<Estado, 3> cofres;
    };
    using E = Estado;
    // Chests become available at levels 4, 8 and 11. A flag on a chest not yet reached changes
    // nothing, as with chest 3 at level 8. Stored values of 11 and 25 both show ten open levels
    // and no highlight. The negative value also shows all levels open, but it lies below every
    // chest threshold, so the chests stay locked.
    const std::vector<Caso> casos{
        {0, {}, 1, 0, {E::Bloqueado, E::Bloqueado, E::Bloqueado}},
        {1, {1, 2, 3}, 1, 0, {E::Bloqueado, E::Bloqueado, E::Bloqueado}},
        {3, {}, 3, 2, {E::Bloqueado, E::Bloqueado, E::Bloqueado}},
        {4, {}, 4, 3, {E::Resaltado, E::Bloqueado, E::Bloqueado}},
        {4, {1}, 4, 3, {E::Abierto, E::Bloqueado, E::Bloqueado}},
        {7, {2}, 7, 6, {E::Resaltado, E::Bloqueado, E::Bloqueado}},
        {8, {}, 8, 7, {E::Resaltado, E::Resaltado, E::Bloqueado}},
        {8, {1, 3}, 8, 7, {E::Abierto, E::Resaltado, E::Bloqueado}},
        {10, {1, 2}, 10, 9, {E::Abierto, E::Abierto, E::Bloqueado}},
        {11, {}, 0, 10, {E::Resaltado, E::Resaltado, E::Resaltado}},
        {11, {1, 2, 3}, 0, 10, {E::Abierto, E::Abierto, E::Abierto}},
        {25, {2}, 0, 10, {E::Resaltado, E::Abierto, E::Resaltado}},
        {-4, {}, 0, 10, {E::Bloqueado, E::Bloqueado, E::Bloqueado}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("mapaNumerado " + std::to_string(c.mapaNumerado));
        PantallaMapas p(c.mapaNumerado, c.abiertos);
        for (int i = 1; i <= 10; ++i) {
            // The highlight is tested first, then the open range. For a stored 4, level 4 is
            // highlighted, 1 to 3 are open and 5 to 10 are locked.
            const Estado e = i == c.resaltado ? E::Resaltado : i <= c.desbloqueados ? E::Desbloqueado : E::Bloqueado;
            esperaMapa(*p.mapas[static_cast<std::size_t>(i - 1)], e);
        }
        for (int i = 1; i <= 9; ++i) {
            SCOPED_TRACE("union" + std::to_string(i));
            esperaColor(p.uniones[static_cast<std::size_t>(i - 1)]->imgRuta, i <= c.desbloqueados ? kBlanco : kRutaTenue,
                        "imgRuta");
        }
        // Free maps are white in every row, whatever the progress.
        for (auto* l : p.libres) esperaColor(l->imgMapa, kBlanco, "free map");
        for (int i = 0; i < 3; ++i) esperaCofre(*p.cofres[static_cast<std::size_t>(i)], c.cofres[static_cast<std::size_t>(i)]);
    }
}

TEST(SeleccionMenuController, ElementsTakeTheirScalesAndNamedImagesWhenCreated) {
    PantallaMapas p(1);
    const mapaConcretoController& m3 = *p.mapas[2];  // built at scale (1.3, 2.6, 1)
    EXPECT_FLOAT_EQ(m3.escalaNormal.x, 1.3f);
    EXPECT_FLOAT_EQ(m3.escalaNormal.y, 2.6f);
    // A highlighted marker grows by a tenth, here from 1.3 to 1.43, and z grows with it. Chests
    // grow by a twentieth, from 2 to 2.1 for the one below.
    EXPECT_FLOAT_EQ(m3.escalaResaltado.x, 1.3f * 1.1f);
    EXPECT_FLOAT_EQ(m3.escalaResaltado.y, 2.6f * 1.1f);
    EXPECT_FLOAT_EQ(m3.escalaResaltado.z, 1.1f);
    EXPECT_EQ(m3.imgFondo->gameObject().name(), "ImgFondo");
    // The marker's first child, "marco", has an Image too. Getting "dibujo" inside "ImgMapa" shows
    // that the search went by name and then down to the child.
    EXPECT_EQ(m3.imgMapa->gameObject().name(), "dibujo");
    EXPECT_EQ(m3.imgMapa->gameObject().transform().parent()->gameObject().name(), "ImgMapa");

    const cofreMapasController& c1 = *p.cofres[0];  // built at scale (2, 4, 1)
    EXPECT_FLOAT_EQ(c1.escalaResaltado.x, 2.0f * 1.05f);
    EXPECT_FLOAT_EQ(c1.escalaResaltado.y, 4.0f * 1.05f);
    EXPECT_EQ(c1.imgFondo->gameObject().name(), "imgCofreFondo");
    EXPECT_EQ(c1.imgCofre->gameObject().transform().parent()->gameObject().name(), "imgCofre");
}

TEST(SeleccionMenuController, TheDeveloperHookStepsThroughTheStatesAndStoresThem) {
    PantallaMapas p(1);
    // Five calls leave 5 stored and the counter at 6, one ahead of the state shown. Level 5 is
    // past the first chest's threshold of 4, so that chest is highlighted too.
    for (int paso = 1; paso <= 5; ++paso) p.pantalla->testEstados();
    EXPECT_EQ(p.world.prefs().getInt("mapaNumerado"), 5);
    EXPECT_EQ(p.pantalla->auxTestEstados, 6);
    for (int i = 1; i <= 4; ++i) esperaMapa(*p.mapas[static_cast<std::size_t>(i - 1)], Estado::Desbloqueado);
    esperaMapa(*p.mapas[4], Estado::Resaltado);
    esperaMapa(*p.mapas[5], Estado::Bloqueado);
    esperaCofre(*p.cofres[0], Estado::Resaltado);
}

TEST(SeleccionMenuController, AHighlightedMarkerPulsesAndSwellsThenDropsBack) {
    PantallaMapas p(2);
    mapaConcretoController& m2 = *p.mapas[1];
    // Level 2 was built at 1.2, so its swell heads for 1.32.
    const float normal = m2.escalaNormal.x, alta = m2.escalaResaltado.x;
    float mayor = normal, gMin = 1.0f, gMax = 0.0f;
    int vueltas = 0;
    float anterior = m2.transform().localScale().x;
    for (int frame = 0; frame < 60 * 30; ++frame) {  // 30 s at 60 frames a second
        p.world.step();
        const float x = m2.transform().localScale().x;
        mayor = std::max(mayor, x);
        // The scale only shrinks at the end of a swell, so counting the drops counts the completed
        // swells. Exact equality is right here: the scale must land on the normal value, not ease
        // towards it.
        if (x < anterior) {
            ++vueltas;
            EXPECT_EQ(x, normal);  // a drop goes all the way back at once
        }
        anterior = x;
        gMin = std::min(gMin, m2.imgFondo->color.g);
        gMax = std::max(gMax, m2.imgFondo->color.g);
        // Only green moves during the pulse; red and alpha stay full.
        EXPECT_EQ(m2.imgFondo->color.r, 1.0f);
        EXPECT_EQ(m2.imgFondo->color.a, 1.0f);
    }
    EXPECT_GE(vueltas, 2);
    // The full size is never seen at the end of a frame, because the step that reaches it drops
    // back at once. The largest scale must still cover 99 percent of the way, so it lies between
    // 1.3188 and 1.32.
    EXPECT_LT(mayor, alta);
    EXPECT_GT(mayor, normal + 0.99f * (alta - normal));
    // Frames sample the pulse at intervals and may miss its exact turning points, hence the
    // tolerance.
    EXPECT_NEAR(gMin, 0.4f, 0.02f);  // the pink end of the pulse
    EXPECT_NEAR(gMax, 1.0f, 0.02f);
    // The others stay as drawn.
    EXPECT_EQ(p.mapas[0]->transform().localScale().x, p.mapas[0]->escalaNormal.x);
    EXPECT_FLOAT_EQ(p.mapas[0]->imgFondo->color.a, 0.0f);
}

TEST(SeleccionMenuController, ThePulseIsATriangleOfPeriodOnePointTwoSeconds) {
    struct Caso {
        float t, p;
    };
    // The value rises with time up to 0.6 and then falls back: 0.9 gives 1.2 - 0.9 = 0.3. 3600
    // seconds is exactly 3000 periods, so 3600.6 must give 0.6 again. Floats of that size are
    // about 0.00024 apart, which the tolerance allows for.
    for (const Caso& c : {Caso{0.0f, 0.0f}, Caso{0.3f, 0.3f}, Caso{0.6f, 0.6f}, Caso{0.9f, 0.3f}, Caso{1.2f, 0.0f},
                          Caso{1.5f, 0.3f}, Caso{3600.6f, 0.6f}}) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(elementoMapaResaltable::pulso(c.t), c.p, 1e-3f);
    }
}

TEST(SeleccionMenuController, ASwellAtFixedFrameTimeReturnsToNormalAndStartsOver) {
    PantallaMapas p(11);  // chests highlighted
    cofreMapasController& c = *p.cofres[2];
    const engine::Vec3 normal = c.escalaNormal;
    // Frames at 60 a second from the normal scale until it is back there.
    const auto framesHastaVolver = [&] {
        // The first step is taken before the loop because the start already equals the normal
        // scale and the loop would end at once. Each result is fed back in as the next scale.
        engine::Vec3 escala = c.siguienteEscala(normal, 1.0f / 60.0f);
        int frames = 1;
        // The cap keeps a swell that never returns from hanging the test; the -1 it leads to then
        // fails the lower limit below.
        for (; escala != normal && frames < 100000; ++frames) escala = c.siguienteEscala(escala, 1.0f / 60.0f);
        return escala == normal ? frames : -1;
    };
    const int frames = framesHastaVolver();
    // It takes seconds, not a frame, yet it does come back.
    EXPECT_GT(frames, 60);
    EXPECT_LT(frames, 60 * 10);
    // A frame long enough to cover the whole way arrives at once and drops back.
    EXPECT_EQ(c.siguienteEscala(normal, 0.5f), normal);
}

}  // namespace
