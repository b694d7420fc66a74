#pragma once
// One transport's worth of protocol state, with no sockets: what to answer, what to deliver
// and when the link is lost, for each frame the server sends. The I/O thread feeds it; tests
// feed it frames directly. EventHandlers runs on the main thread and calls the game's handlers.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/net/SocketIoProtocol.h"

namespace engine {
class Log;
}

namespace engine::net {

class SocketIoSession {
public:
    struct Actions {
        std::vector<std::string> send;           // frames to write back, in order
        std::vector<IncomingPacket> events;      // events for the game
        std::optional<std::chrono::milliseconds> heartbeat;  // (re)arm: lost if no ping by then
        bool connected = false;       // the default namespace is joined
        bool transportLost = false;   // the server closed the transport: reconnect
        bool closedByServer = false;  // the server ended the session: do not reconnect
        std::string error;            // a frame was refused (one log line)
    };

    Actions onText(std::string_view frame);
    Actions onBinary(std::string_view frame);

private:
    int pendingAttachments_ = 0;  // binary frames still to drop after a binary event
    std::chrono::milliseconds heartbeat_{0};
};

// The game's handlers by event name. Each takes no argument or one text argument.
class EventHandlers {
public:
    using NoArgument = std::function<void()>;
    using TextArgument = std::function<void(const std::string&)>;

    void on(std::string event, NoArgument handler);
    void on(std::string event, TextArgument handler);
    // Calls the handler of `packet`'s event; a text handler given no text is skipped with one
    // log line. Events without a handler are ignored.
    void dispatch(const IncomingPacket& packet, Log& log) const;
    // Calls the handler registered for `event` (no argument), if any.
    void raise(std::string_view event) const;

private:
    struct Handler {
        NoArgument noArgument;
        TextArgument text;
    };
    std::unordered_map<std::string, Handler> handlers_;
};

}  // namespace engine::net
