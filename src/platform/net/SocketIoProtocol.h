#pragma once
// The two wire protocols under the ranking client, with no transport: Engine.IO 4 packets
// (open, ping/pong, close, message) carried one per websocket frame, and Socket.IO 5 packets
// inside the Engine.IO messages. Decoding validates everything (packet type, UTF-8, JSON
// syntax and nesting, argument types); a malformed frame is described, never thrown.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

// An event's single argument as the game sees it.
struct EventArgument {
    enum class Kind { None, Text, Number, Other };
    Kind kind = Kind::None;
    std::string text;      // Kind::Text
    double number = 0.0;   // Kind::Number
};

// What one incoming frame means to the session.
struct IncomingPacket {
    enum class Kind {
        Open,            // Engine.IO handshake: pingIntervalMs, pingTimeoutMs
        Ping,            // the server's heartbeat: answer with a pong
        Close,           // the server closes the transport
        Noop,            // Engine.IO pong, noop or upgrade: nothing to do
        Connected,       // the default namespace accepted us
        Disconnected,    // the server ended the namespace session
        ConnectError,    // the server refused the namespace session
        Event,           // event + argument
        Ack,             // an acknowledgement: not used by the game
        BinaryEvent,     // an event with binary attachments: dropped, with `attachments` frames
        OtherNamespace,  // a packet for a namespace the game never joins
    };
    Kind kind = Kind::Noop;
    int pingIntervalMs = 0;
    int pingTimeoutMs = 0;
    std::string event;
    EventArgument argument;
    int attachments = 0;
};

struct DecodeResult {
    std::optional<IncomingPacket> packet;  // empty when malformed
    std::string error;                     // why it was refused (no frame content in it)
};

namespace protocol {

inline constexpr std::size_t kMaxFrameBytes = 1024 * 1024;  // larger incoming messages are refused
inline constexpr int kMaxJsonDepth = 32;                     // deeper arrays/objects are refused

// Decodes one text frame.
DecodeResult decodeFrame(std::string_view frame);

// Deepest array/object nesting of a JSON text (strings skipped); counting stops past kMaxJsonDepth.
int jsonNestingDepth(std::string_view text);

// True when `text` is well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool validUtf8(std::string_view text);

// Frames the client sends.
inline constexpr std::string_view kPong = "3";
inline constexpr std::string_view kConnectDefaultNamespace = "40";
inline constexpr std::string_view kDisconnectDefaultNamespace = "41";
std::string encodeEvent(std::string_view name);
std::string encodeEvent(std::string_view name, std::int64_t number);
std::string encodeEvent(std::string_view name, std::string_view text);

// Percent-encodes a query value (everything but the unreserved characters).
std::string percentEncode(std::string_view value);

}  // namespace protocol
}  // namespace engine::net
