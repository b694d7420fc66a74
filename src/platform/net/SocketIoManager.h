#pragma once
// A Socket.IO client for one server: a TLS websocket on an I/O thread of its own, speaking
// Engine.IO 4 / Socket.IO 5 on the default namespace, reconnecting after a lost transport as
// the reference client does (unlimited attempts, 1 s doubling to 5 s with jitter 0.5, 20 s to
// connect). The server's certificate chain and host name are always checked.
//
// Main thread only. Events, handler calls and state changes reach the game through
// World::post, so handlers run on the main thread at the start of a frame; whatever is still
// queued when the manager is closed or destroyed is discarded. A hostile server cannot flood
// the game: both queues are bounded and refused frames are counted, not logged one by one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/ServerSettings.h"

namespace engine {
class World;
}

namespace engine::net {

// "Open" means the default namespace is joined. Paused is never entered by a websocket transport.
enum class ManagerState { Initial, Opening, Open, Paused, Reconnecting, Closed };

struct ManagerOptions {
    int reconnectionDelayMs = 1000;     // first wait after a lost transport
    int reconnectionDelayMaxMs = 5000;  // the doubling stops here
    double randomizationFactor = 0.5;   // each wait varies by up to this share
    int connectTimeoutMs = 20000;       // from the first byte sent to the namespace joined
    // A server that floods: the first refused frame is logged, then one line per period counts
    // the others, ms.
    int refusedFramesReportMs = 5000;
    // Events waiting for the main thread, at most; one more drops the connection (with a log
    // line), which reconnects after the back-off. A frame so delivers at most this many.
    int maxQueuedEvents = 500;
    // Frames waiting to be written to a server that does not read them, at most; one more drops
    // the connection the same way.
    int maxQueuedWrites = 500;
};

class SocketIoManager {
public:
    SocketIoManager(World& world, ServerEndpoint endpoint, ManagerOptions options = {});
    // Closes (see close()).
    ~SocketIoManager();
    SocketIoManager(const SocketIoManager&) = delete;
    SocketIoManager& operator=(const SocketIoManager&) = delete;

    // Handlers by event name ("connect" when the namespace is joined); register before open().
    void on(std::string event, std::function<void()> handler);
    void on(std::string event, std::function<void(const std::string&)> handler);

    // Starts the I/O thread and the first connection attempt.
    void open();
    // Ends the connection and the I/O thread, within 1 s even when the server is silent; the
    // state becomes Closed and nothing more is delivered.
    void close();
    ManagerState state() const;

    // Sends an event while the state is Open; false (nothing queued) otherwise.
    bool emit(std::string_view event);
    bool emit(std::string_view event, std::int64_t number);
    bool emit(std::string_view event, std::string_view text);

private:
    struct Impl;
    bool send(std::string frame);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::net
