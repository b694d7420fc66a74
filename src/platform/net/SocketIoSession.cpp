// Protocol state of one transport, and the main thread's dispatch to the game's handlers.
#include "platform/net/SocketIoSession.h"

#include "platform/core/Log.h"

namespace engine::net {

using Kind = IncomingPacket::Kind;

namespace {
// The cut comes before control characters are replaced, so it counts bytes of the raw name.
constexpr std::size_t kLoggedNameBytes = 64;  // an event name in the log is cut there
}

// Turns one text frame into the answers, events and link changes its caller has to act on. A frame
// that does not decode yields just the error, and the session's state stays as it was.
SocketIoSession::Actions SocketIoSession::onText(std::string_view frame) {
    Actions actions;
    DecodeResult decoded = protocol::decodeFrame(frame);
    if (!decoded.packet) {
        actions.error = std::move(decoded.error);
        return actions;
    }
    IncomingPacket& packet = *decoded.packet;
    switch (packet.kind) {
        case Kind::Open:
            // The server's pings come every interval; one missing for interval + time-out
            // means the transport is gone.
            heartbeat_ = std::chrono::milliseconds(packet.pingIntervalMs + packet.pingTimeoutMs);
            // An interval of 25000 and a time-out of 20000 arm a deadline of 45000 ms. The sum is
            // kept in heartbeat_ because a ping carries no timings of its own to re-arm with.
            actions.heartbeat = heartbeat_;
            actions.send.emplace_back(protocol::kConnectDefaultNamespace);
            break;
        case Kind::Ping:
            actions.send.emplace_back(protocol::kPong);
            // Until an Open packet arrives heartbeat_ is 0, and a deadline of 0 ms would expire at
            // once.
            if (heartbeat_.count() > 0) actions.heartbeat = heartbeat_;
            break;
        case Kind::Close: actions.transportLost = true; break;
        case Kind::Connected: actions.connected = true; break;
        case Kind::Disconnected:
        case Kind::ConnectError: actions.closedByServer = true; break;
        case Kind::Event: actions.events.push_back(std::move(packet)); break;
        // The event itself is not delivered; its count tells onBinary() how many frames to
        // swallow.
        case Kind::BinaryEvent: pendingAttachments_ = packet.attachments; break;
        case Kind::Noop:
        case Kind::Ack:
        case Kind::OtherNamespace: break;
    }
    return actions;
}

// With 2 attachments announced, the next two binary frames pass silently and a third sets the
// error.
SocketIoSession::Actions SocketIoSession::onBinary(std::string_view) {
    Actions actions;
    if (pendingAttachments_ > 0) --pendingAttachments_;
    else actions.error = "binary frame outside a binary event";
    return actions;
}

// One name has one handler: registering it again replaces the earlier one, whichever kind that
// was.
void EventHandlers::on(std::string event, NoArgument handler) {
    handlers_[std::move(event)] = Handler{std::move(handler), {}};
}

void EventHandlers::on(std::string event, TextArgument handler) {
    handlers_[std::move(event)] = Handler{{}, std::move(handler)};
}

void EventHandlers::dispatch(const IncomingPacket& packet, Log& log) const {
    const auto found = handlers_.find(packet.event);
    if (found == handlers_.end()) return;
    const Handler& handler = found->second;
    // A handler without argument runs whatever the packet carries.
    if (handler.noArgument) {
        handler.noArgument();
    } else if (packet.argument.kind == EventArgument::Kind::Text) {
        handler.text(packet.argument.text);
    } else {
        std::string name;
        // A line break in the name would split the log line, so control characters become '?'.
        for (const char c : packet.event.substr(0, kLoggedNameBytes))
            name += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
        log.warning("ranking server: ignored \"" + name + "\" without a text argument");
    }
}

// A text handler registered under this name is skipped silently.
void EventHandlers::raise(std::string_view event) const {
    const auto found = handlers_.find(std::string(event));
    if (found != handlers_.end() && found->second.noArgument) found->second.noArgument();
}

}  // namespace engine::net
