// Decoding and encoding of Engine.IO / Socket.IO frames, and a fuzz run through the session and
// the dispatcher.
#include <gtest/gtest.h>

#include <random>

#include "platform/core/Log.h"
#include "platform/net/SocketIoProtocol.h"
#include "platform/net/SocketIoSession.h"

namespace {

using engine::net::EventArgument;
using engine::net::IncomingPacket;
using engine::net::SocketIoSession;
namespace protocol = engine::net::protocol;
using Kind = IncomingPacket::Kind;

// Checks the frame codec with tables of good and bad frames, then the session that turns frames
// into replies, events and link endings, and last feeds 10,000 generated frames through session
// and dispatcher. The codec keeps no state, while one session lives through a whole test and must
// stay usable after bad input. The helper here nests arrays inside the event's own array: a depth
// of 2 gives 42["e",[[]]], three levels in all.
std::string anidado(int profundidad) {
    return "42[\"e\"," + std::string(static_cast<std::size_t>(profundidad), '[') +
           std::string(static_cast<std::size_t>(profundidad), ']') + "]";
}

TEST(SocketIoProtocol, DecodesEachPacketTheServerSends) {
    struct Caso {
        std::string frame;
        Kind kind;
        std::string evento;
        EventArgument::Kind argumento;
    };
    // The first digit is the Engine.IO type and, after a 4, the second is the Socket.IO type. So
    // 4213[...] is an event with acknowledgement id 13, and 452-[...] a binary event with two
    // attachments. Only the first argument is kept, and "/" counts as the default namespace. The
    // checks after the loop use positions 0, 8, 9 and 16, so new cases belong at the end.
    const Caso casos[] = {
        {R"(0{"sid":"a","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})", Kind::Open, "",
         EventArgument::Kind::None},
        {"2", Kind::Ping, "", EventArgument::Kind::None},
        {"3", Kind::Noop, "", EventArgument::Kind::None},
        {"1", Kind::Close, "", EventArgument::Kind::None},
        {R"(40{"sid":"x"})", Kind::Connected, "", EventArgument::Kind::None},
        {"41", Kind::Disconnected, "", EventArgument::Kind::None},
        {R"(44{"message":"not authorized"})", Kind::ConnectError, "", EventArgument::Kind::None},
        {R"(42["connect"])", Kind::Event, "connect", EventArgument::Kind::None},
        {R"(42["idCustomRecibida-Barcos","1207"])", Kind::Event, "idCustomRecibida-Barcos", EventArgument::Kind::Text},
        {R"(42["n",12.5,"extra"])", Kind::Event, "n", EventArgument::Kind::Number},
        {R"(42["o",{"a":1}])", Kind::Event, "o", EventArgument::Kind::Other},
        {R"(4213["con ack","t"])", Kind::Event, "con ack", EventArgument::Kind::Text},
        {R"(42/,["barra sola","t"])", Kind::Event, "barra sola", EventArgument::Kind::Text},
        {R"(42/admin,["otro","t"])", Kind::OtherNamespace, "", EventArgument::Kind::None},
        {R"(40/admin,{"sid":"y"})", Kind::OtherNamespace, "", EventArgument::Kind::None},
        {R"(4310[])", Kind::Ack, "", EventArgument::Kind::None},
        {R"(452-["bin",{"_placeholder":true,"num":0},{"_placeholder":true,"num":1}])", Kind::BinaryEvent, "",
         EventArgument::Kind::None},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.frame);
        const auto r = protocol::decodeFrame(caso.frame);
        // Stops here on failure, since the lines below dereference the packet.
        ASSERT_TRUE(r.packet) << r.error;
        EXPECT_EQ(r.packet->kind, caso.kind);
        EXPECT_EQ(r.packet->event, caso.evento);
        EXPECT_EQ(r.packet->argument.kind, caso.argumento);
    }
    const auto abierto = protocol::decodeFrame(casos[0].frame);
    EXPECT_EQ(abierto.packet->pingIntervalMs, 25000);
    EXPECT_EQ(abierto.packet->pingTimeoutMs, 20000);
    EXPECT_EQ(protocol::decodeFrame(casos[8].frame).packet->argument.text, "1207");
    EXPECT_EQ(protocol::decodeFrame(casos[9].frame).packet->argument.number, 12.5);
    EXPECT_EQ(protocol::decodeFrame(casos[16].frame).packet->attachments, 2);
}

TEST(SocketIoProtocol, RefusesMalformedFramesWithAReason) {
    // Besides broken JSON and wrong types, the table holds an acknowledgement id too big for a
    // signed 64-bit integer and five kinds of bad UTF-8: a lead byte without its continuation, a
    // surrogate, a code point above U+10FFFF, an overlong form and a cut sequence. The last two
    // entries go just past the depth and size limits.
    const std::string casos[] = {
        "",
        "9",
        "x42[\"e\"]",
        "47[\"e\"]",
        "42",
        "42[\"e\"",
        "42[]",
        "42[7,\"t\"]",
        "42{\"e\":1}",
        "0{\"pingInterval\":\"25000\",\"pingTimeout\":20000}",
        "0{\"pingInterval\":-1,\"pingTimeout\":20000}",
        "0[1]",
        "40[1]",
        "4312345678901234567890[]",
        "45x-[\"e\"]",
        "451[\"e\"]",
        "42[\"\xC3\x28\"]",
        "42[\"\xED\xA0\x80\"]",
        "42[\"\xF4\x90\x80\x80\"]",
        "42[\"\xC0\xAF\"]",
        "42[\"e\",\"\xE2\x82\"]",
        anidado(protocol::kMaxJsonDepth),
        std::string(protocol::kMaxFrameBytes + 1, '2'),
    };
    for (const std::string& frame : casos) {
        // Shortened because the last frame is longer than kMaxFrameBytes.
        SCOPED_TRACE(frame.substr(0, 40));
        const auto r = protocol::decodeFrame(frame);
        EXPECT_FALSE(r.packet);
        EXPECT_FALSE(r.error.empty());
    }
    // With the event's own array around it this is one level below kMaxJsonDepth and passes; the
    // frame in the table is one level above and does not.
    EXPECT_TRUE(protocol::decodeFrame(anidado(protocol::kMaxJsonDepth - 2)).packet);
}

TEST(SocketIoProtocol, EncodesTheClientsEventsAndTheQueryValue) {
    EXPECT_EQ(protocol::encodeEvent("emitSolicitaIdCustom-Barcos"), R"(42["emitSolicitaIdCustom-Barcos"])");
    EXPECT_EQ(protocol::encodeEvent("r", std::int64_t{1207}), R"(42["r",1207])");
    EXPECT_EQ(protocol::encodeEvent("t", std::string_view("a\"b\\c\nñ")), "42[\"t\",\"a\\\"b\\\\c\\nñ\"]");
    // A broken byte in a typed name goes out replaced, never as invalid JSON.
    EXPECT_TRUE(protocol::validUtf8(protocol::encodeEvent("t", std::string_view("\xFF"))));
    // Letters, digits and "-_.~" pass unchanged; other bytes become a percent sign and two upper
    // case hex digits, such as %2F for the slash.
    EXPECT_EQ(protocol::percentEncode("aZ09-_.~ /&=?%"), "aZ09-_.~%20%2F%26%3D%3F%25");
}

TEST(SocketIoSession, AnswersTheOpenAndEveryPingAndReportsTheEndOfTheLink) {
    SocketIoSession session;
    auto abierto = session.onText(R"(0{"sid":"s","pingInterval":300,"pingTimeout":200})");
    // Opening the transport is not enough: the session must ask for the namespace with "40" before
    // the server confirms it.
    EXPECT_EQ(abierto.send, std::vector<std::string>{"40"});
    ASSERT_TRUE(abierto.heartbeat);
    // The longest silence allowed is the ping interval plus the timeout, 300 + 200 = 500 ms. Each
    // ping hands out the same span again, which restarts the wait.
    EXPECT_EQ(abierto.heartbeat->count(), 500);
    auto ping = session.onText("2");
    EXPECT_EQ(ping.send, std::vector<std::string>{"3"});
    EXPECT_EQ(ping.heartbeat->count(), 500);
    EXPECT_TRUE(session.onText(R"(40{"sid":"x"})").connected);
    // Kept apart from closedByServer because the consequences differ: a lost transport is worth a
    // reconnection, while a disconnect or a refused namespace is final.
    EXPECT_TRUE(session.onText("1").transportLost);
    EXPECT_TRUE(session.onText("41").closedByServer);
    EXPECT_TRUE(session.onText(R"(44{"message":"no"})").closedByServer);
}

TEST(SocketIoSession, DropsABinaryEventWithItsAttachmentsOnly) {
    SocketIoSession session;
    // The frame announces two attachments, so the session expects two binary messages and swallows
    // them quietly. The third belongs to nothing and is an error.
    const auto binario = session.onText(R"(452-["bin",{"_placeholder":true,"num":0},{"_placeholder":true,"num":1}])");
    EXPECT_TRUE(binario.events.empty());
    EXPECT_TRUE(session.onBinary("\x01\x02").error.empty());
    EXPECT_TRUE(session.onBinary("\x03").error.empty());
    EXPECT_FALSE(session.onBinary("\x04").error.empty());
    EXPECT_EQ(session.onText(R"(42["despues","t"])").events.size(), 1u);
}

// Frames built from valid ones by seeded mutations, bad UTF-8, wrong types and deep nesting.
class GeneradorFrames {
public:
    // The same seed repeats the same frames with the same standard library;
    // uniform_int_distribution may give other values in another one.
    explicit GeneradorFrames(std::uint32_t semilla) : azar_(semilla) {}

    // Picks one of six sources with equal chance. Mutated frames can come out still valid, so the
    // caller may not assume that each one is refused.
    std::string siguiente() {
        switch (entre(0, 5)) {
            case 0: return muta(validos_[entre(0, kValidos - 1)]);
            case 1: return conUtf8Roto(validos_[entre(0, kValidos - 1)]);
            case 2: return tiposErroneos_[entre(0, kTipos - 1)];
            // Even the smallest depth here is over the limit, because the event's own array adds a
            // level.
            case 3: return anidado(entre(protocol::kMaxJsonDepth, 4 * protocol::kMaxJsonDepth));
            case 4: return truncado(validos_[entre(0, kValidos - 1)]);
            default: return basura();
        }
    }

private:
    // Both counts size the lists and bound the picks. A count above the number of entries would
    // leave empty strings, and truncado would then ask for the invalid range 0 to -1.
    static constexpr int kValidos = 5;
    static constexpr int kTipos = 6;
    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar_); }
    std::string muta(std::string frame) {
        const int cambios = entre(1, 4);
        // Erasing can use up the frame, and an empty one has no position left to pick.
        for (int i = 0; i < cambios && !frame.empty(); ++i) {
            const auto at = static_cast<std::size_t>(entre(0, static_cast<int>(frame.size()) - 1));
            switch (entre(0, 2)) {
                case 0: frame[at] = static_cast<char>(entre(0, 255)); break;
                case 1: frame.erase(at, 1); break;
                // The literal has nine characters, so index 9 picks its terminating null and
                // inserts a zero byte.
                default: frame.insert(at, 1, "[]{}\",:0\\"[entre(0, 9)]);
            }
        }
        return frame;
    }
    std::string conUtf8Roto(std::string frame) {
        constexpr const char* kRotos[] = {"\xC3", "\xFF", "\xED\xA0\x80", "\xF8\x88\x80\x80\x80", "\xC0\x80"};
        // The upper bound is the size itself, since inserting at the very end is allowed. The
        // valid frames are pure ASCII, so no neighbouring byte can complete a broken sequence.
        frame.insert(static_cast<std::size_t>(entre(0, static_cast<int>(frame.size()))), kRotos[entre(0, 4)]);
        return frame;
    }
    std::string truncado(const std::string& frame) {
        // At least one character is cut off, and a length of 0 gives the empty frame.
        return frame.substr(0, static_cast<std::size_t>(entre(0, static_cast<int>(frame.size()) - 1)));
    }
    std::string basura() {
        std::string frame(static_cast<std::size_t>(entre(0, 64)), '\0');
        for (char& c : frame) c = static_cast<char>(entre(0, 255));
        return frame;
    }

    std::mt19937 azar_;
    // The event names match the handlers registered in the test below, so a frame that survives
    // its mutation travels on through the dispatcher.
    const std::string validos_[kValidos] = {
        R"(42["recibeRankingTotal-Barcos","[{\"n\":\"Ana\",\"l\":3,\"p\":\"10\",\"k\":\"1.5\",\"s\":\"1-2-3\",\"pos\":1}]"])",
        R"(42["idCustomRecibida-Barcos","1207"])",
        R"(0{"sid":"a","upgrades":[],"pingInterval":25000,"pingTimeout":20000})",
        R"(40{"sid":"x"})",
        R"(4217["nombreCambiadoOK-Barcos"])",
    };
    // These are valid JSON with a type the receiver does not want. The one with a number as its
    // name fails in decoding; the others decode and meet a handler that expects text.
    const std::string tiposErroneos_[kTipos] = {
        R"(42["texto",5])",        R"(42["texto",null])",   R"(42["texto",["a"]])",
        R"(42["texto",{"a":"b"}])", R"(42[5,"texto"])",       R"(42["texto",true])",
    };
};

TEST(SocketIoSession, TenThousandMalformedFramesLeaveOneLineEachAndAValidEventStillArrives) {
    engine::Log log;
    log.startCapture();
    engine::net::EventHandlers handlers;
    std::vector<std::string> textos;
    int sinArgumento = 0;
    handlers.on("texto", [&](const std::string& t) { textos.push_back(t); });
    handlers.on("recibeRankingTotal-Barcos", [&](const std::string& t) { textos.push_back(t); });
    handlers.on("idCustomRecibida-Barcos", [&](const std::string& t) { textos.push_back(t); });
    handlers.on("nombreCambiadoOK-Barcos", [&] { ++sinArgumento; });

    // One session takes all the frames, so damage left by one of them would show in a later one.
    SocketIoSession session;
    // A fixed seed lets the frame number in a failure message be reached again.
    GeneradorFrames generador(20261226);
    constexpr int kFrames = 10000;
    int rechazados = 0;
    for (int i = 0; i < kFrames; ++i) {
        const std::size_t antes = log.captured().size();
        const std::string frame = generador.siguiente();
        const auto acciones = session.onText(frame);
        if (!acciones.error.empty()) {
            log.warning("ranking server: ignored a frame: " + acciones.error);
            ++rechazados;
        }
        for (const auto& packet : acciones.events) handlers.dispatch(packet, log);
        // The line can come from the session's error or from the dispatcher, but one frame may not
        // cause both.
        ASSERT_LE(log.captured().size() - antes, 1u) << "frame " << i;
    }
    // Most mutations break the frame; every broken one said so exactly once.
    EXPECT_GT(rechazados, kFrames / 2);
    // Dispatcher lines must not contain this phrase, or the two counts would differ.
    EXPECT_EQ(log.count("ignored a frame"), rechazados);

    // Frames that stayed valid may have delivered texts during the loop, and they would spoil the
    // comparison below.
    textos.clear();
    const auto valido = session.onText(R"(42["texto","sigue vivo"])");
    ASSERT_EQ(valido.events.size(), 1u);
    handlers.dispatch(valido.events[0], log);
    EXPECT_EQ(textos, std::vector<std::string>{"sigue vivo"});
}

}  // namespace
