// Engine.IO 4 and Socket.IO 5 framing: decode with full validation, encode the client's frames.
#include "platform/net/SocketIoProtocol.h"

#include <nlohmann/json.hpp>

namespace engine::net::protocol {

namespace {

using Json = nlohmann::json;
using Kind = IncomingPacket::Kind;

constexpr int kMaxAckIdDigits = 18;      // fits in 64 bits
constexpr int kMaxAttachmentDigits = 6;  // more attachments than any real event carries

// A result carries either a packet or a reason: refuse() leaves the packet empty, and accept()
// leaves the error empty.
DecodeResult refuse(std::string why) { return DecodeResult{std::nullopt, std::move(why)}; }
DecodeResult accept(IncomingPacket packet) { return DecodeResult{std::move(packet), {}}; }
DecodeResult accept(Kind kind) {
    IncomingPacket packet;
    packet.kind = kind;
    return accept(std::move(packet));
}

}  // namespace

// Counts brackets in one pass, without building anything, so parseJson() can reject deep input
// before parsing it. For [1,{"a":"]["}] the result is 2, as the brackets inside the string are
// skipped. Balance is not checked: surplus closing brackets drive the depth below zero, but such
// text is malformed and the parser refuses it.
int jsonNestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // The answer is already decided at one level past the limit, so the rest of the text
            // is not scanned.
            if (deepest > kMaxJsonDepth) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

namespace {

std::optional<Json> parseJson(std::string_view text, std::string& error) {
    if (jsonNestingDepth(text) > kMaxJsonDepth) {
        error = "JSON nested too deeply";
        return std::nullopt;
    }
    // The last argument turns exceptions off; malformed text then comes back as a discarded value.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        error = "malformed JSON";
        return std::nullopt;
    }
    return value;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads up to `maxDigits` digits at `at`; empty when there are none or too many.
std::optional<std::uint64_t> readNumber(std::string_view text, std::size_t& at, int maxDigits) {
    std::uint64_t value = 0;
    int digits = 0;
    while (at < text.size() && isDigit(text[at])) {
        // Checked before the digit is added, so the value stays below 10^maxDigits and cannot
        // overflow. On success `at` rests on the first character after the number: for "12-" the
        // value is 12 and `at` points to '-'.
        if (++digits > maxDigits) return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(text[at] - '0');
        ++at;
    }
    if (digits == 0) return std::nullopt;
    return value;
}

EventArgument argumentOf(const Json& value) {
    EventArgument argument;
    if (value.is_string()) {
        argument.kind = EventArgument::Kind::Text;
        argument.text = value.get<std::string>();
    } else if (value.is_number()) {
        argument.kind = EventArgument::Kind::Number;
        // Integers become double as well, so magnitudes above 2^53 may be rounded.
        argument.number = value.get<double>();
    } else {
        // Booleans, null, arrays and objects are marked as present, but their content is not kept.
        argument.kind = EventArgument::Kind::Other;
    }
    return argument;
}

DecodeResult decodeOpen(std::string_view payload) {
    std::string error;
    const auto json = parseJson(payload, error);
    if (!json) return refuse("open packet: " + error);
    if (!json->is_object()) return refuse("open packet: not an object");
    const auto interval = json->find("pingInterval");
    const auto timeout = json->find("pingTimeout");
    auto positiveInt = [&](Json::const_iterator it) {
        // A fraction such as 25000.0 is refused because it is not stored as an integer. An
        // unsigned value too large for int64 turns negative in the conversion and fails the first
        // comparison. The upper bound, one hour in milliseconds, makes the later conversions to
        // int lossless.
        return it != json->end() && it->is_number_integer() && it->get<std::int64_t>() > 0 &&
               it->get<std::int64_t>() <= 3'600'000;
    };
    if (!positiveInt(interval) || !positiveInt(timeout)) return refuse("open packet: bad ping interval or time-out");
    IncomingPacket packet;
    packet.kind = Kind::Open;
    packet.pingIntervalMs = interval->get<int>();
    packet.pingTimeoutMs = timeout->get<int>();
    return accept(std::move(packet));
}

DecodeResult decodeEvent(const Json& payload) {
    if (!payload.is_array() || payload.empty() || !payload[0].is_string()) return refuse("event: no event name");
    IncomingPacket packet;
    packet.kind = Kind::Event;
    packet.event = payload[0].get<std::string>();
    // Only the first argument is kept: ["score",12,"x"] gives the event "score" with the number
    // 12, and ["score"] leaves the argument as None.
    if (payload.size() > 1) packet.argument = argumentOf(payload[1]);
    return accept(std::move(packet));
}

// <type>[<attachments>-][<namespace>,][<ack id>][<JSON payload>]
DecodeResult decodeSocketIo(std::string_view text) {
    if (text.empty() || text[0] < '0' || text[0] > '6') return refuse("unknown Socket.IO packet type");
    const int type = text[0] - '0';
    // From here `at` moves past each optional part in turn. For 51-/x,12["a"] the type is 5, the
    // count 1 moves `at` to 3, the namespace "/x" and its comma move it to 6, the id 12 moves it
    // to 8, and the rest is the payload.
    std::size_t at = 1;
    int attachments = 0;
    constexpr int kBinaryEvent = 5;
    constexpr int kBinaryAck = 6;
    if (type == kBinaryEvent || type == kBinaryAck) {
        const auto count = readNumber(text, at, kMaxAttachmentDigits);
        if (!count || at >= text.size() || text[at] != '-') return refuse("binary packet: bad attachment count");
        // At most six digits were read, so the value fits an int.
        attachments = static_cast<int>(*count);
        ++at;
    }
    bool defaultNamespace = true;
    if (at < text.size() && text[at] == '/') {
        // A namespace without a comma runs to the end of the text, so "1/admin" has an empty
        // payload.
        const auto comma = text.find(',', at);
        const std::string_view nsp = text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
        defaultNamespace = nsp == "/";
        at = comma == std::string_view::npos ? text.size() : comma + 1;
    }
    // The id is read only to step over it. The first character is known to be a digit, so an empty
    // result can only mean too many digits.
    if (at < text.size() && isDigit(text[at]) && !readNumber(text, at, kMaxAckIdDigits))
        return refuse("packet: acknowledgement id too long");
    const std::string_view payloadText = text.substr(at);
    std::optional<Json> payload;
    if (!payloadText.empty()) {
        std::string error;
        // Parsed before the namespace is considered, so malformed JSON is refused for other
        // namespaces too.
        payload = parseJson(payloadText, error);
        if (!payload) return refuse("packet: " + error);
    }
    if (!defaultNamespace) return accept(Kind::OtherNamespace);

    switch (type) {
        case 0:
            // The payload is optional here, but if there is one it must be an object.
            if (payload && !payload->is_object()) return refuse("connect: payload not an object");
            return accept(Kind::Connected);
        case 1:
            return accept(Kind::Disconnected);
        case 2:
            if (!payload) return refuse("event: no payload");
            return decodeEvent(*payload);
        case 3:
            if (!payload || !payload->is_array()) return refuse("acknowledgement: payload not an array");
            return accept(Kind::Ack);
        case 4:
            return accept(Kind::ConnectError);
        // Only types 5 and 6 get here, as the first check limits the range. A binary
        // acknowledgement is reported like a binary event, with its attachment count.
        default: {
            IncomingPacket packet;
            packet.kind = Kind::BinaryEvent;
            packet.attachments = attachments;
            return accept(std::move(packet));
        }
    }
}

}  // namespace

// The lead byte gives the sequence length and the top bits of the code point, and each following
// byte adds six bits. For C3 A9, the lead leaves 3 and the next byte 0x29, which makes 0xE9.
bool validUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the last byte of the sequence, so a sequence cut off by the
        // end of the text is refused before it is read.
        if (i + static_cast<std::size_t>(extra) >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // kSmallest holds the lowest code point that needs each length, which exposes overlong
        // forms: C0 AF decodes to 0x2F, below 0x80. The upper limit catches leads F5 to F7, which
        // pass the mask test above.
        if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

DecodeResult decodeFrame(std::string_view frame) {
    if (frame.empty()) return refuse("empty frame");
    // The size is tested before the UTF-8 scan, so an oversized frame costs no pass over its
    // bytes.
    if (frame.size() > kMaxFrameBytes) return refuse("frame too large");
    if (!validUtf8(frame)) return refuse("frame is not valid UTF-8");
    const std::string_view payload = frame.substr(1);
    switch (frame[0]) {
        case '0': return decodeOpen(payload);
        case '1': return accept(Kind::Close);
        case '2': return accept(Kind::Ping);
        case '3':
        case '5':
        case '6': return accept(Kind::Noop);
        case '4': return decodeSocketIo(payload);
        default: return refuse("unknown Engine.IO packet type");
    }
}

namespace {
std::string eventFrame(Json array) {
    // The leading 4 is the Engine.IO message type and the 2 is the Socket.IO event type, so the
    // name "score" with the number 12 becomes 42["score",12]. The replace handler puts U+FFFD in
    // place of invalid UTF-8, where dump() would otherwise throw.
    return "42" + array.dump(-1, ' ', false, Json::error_handler_t::replace);
}
}  // namespace

std::string encodeEvent(std::string_view name) { return eventFrame(Json::array({std::string(name)})); }
std::string encodeEvent(std::string_view name, std::int64_t number) {
    return eventFrame(Json::array({std::string(name), number}));
}
std::string encodeEvent(std::string_view name, std::string_view text) {
    return eventFrame(Json::array({std::string(name), std::string(text)}));
}

// Works on bytes, not characters: a space becomes %20, '+' becomes %2B, and the two UTF-8 bytes C3
// A9 become %C3%A9.
std::string percentEncode(std::string_view value) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : value) {
        // Where char is signed, a byte above 0x7F would be negative and its shifted value would
        // index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

}  // namespace engine::net::protocol
