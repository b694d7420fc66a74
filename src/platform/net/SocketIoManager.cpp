// The I/O thread: resolve, TCP, TLS (verified), websocket upgrade, then frames through a
// SocketIoSession; heartbeat, connect time-out and reconnection timers; a queue of frames to
// write. Everything the game must see is posted to the World.
#include "platform/net/SocketIoManager.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <cmath>
#include <concepts>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <optional>
#include <random>
#include <thread>

#include "platform/core/World.h"
#include "platform/net/SocketIoSession.h"

namespace engine::net {

namespace {

namespace asio = boost::asio;
namespace ssl = boost::asio::ssl;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;
using Stream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;
using std::chrono::milliseconds;

constexpr milliseconds kCloseGrace{500};  // a polite close may take this long, then the socket is dropped
constexpr std::string_view kLogPrefix = "ranking server: ";

// Everything the main thread owns: the state it sees and the game's handlers.
struct MainSide {
    World& world;
    // The main thread's own view, which trails the I/O thread until posted work runs. It can still
    // read Open when the link has already lost its connection, so Link::send checks joined_ again.
    ManagerState state = ManagerState::Initial;
    EventHandlers handlers;
};

// Cleared on the main thread when the manager closes; posted work checks it there.
struct Gate {
    bool open = true;
    std::atomic<int> queuedEvents{0};  // posted by the I/O thread, not yet run by the main thread
};

// Hands work to the main thread, where it runs only while the manager lives.
class ToMain {
public:
    ToMain(World& world, std::shared_ptr<Gate> gate, MainSide* main) : world_(world), gate_(std::move(gate)), main_(main) {}
    void operator()(std::function<void(MainSide&)> work) const {
        world_.post([gate = gate_, main = main_, work = std::move(work)] {
            if (gate->open) work(*main);
        });
    }
    void state(ManagerState state) const {
        (*this)([state](MainSide& main) { main.state = state; });
    }
    void log(std::string line) const {
        (*this)([line = std::move(line)](MainSide& main) { main.world.log().warning(line); });
    }
    // An event for the game's handlers; false, and nothing posted, while `limit` events wait.
    bool event(IncomingPacket packet, int limit) const {
        if (gate_->queuedEvents.load() >= limit) return false;
        ++gate_->queuedEvents;
        world_.post([gate = gate_, main = main_, packet = std::move(packet)] {
            --gate->queuedEvents;
            if (gate->open) main->handlers.dispatch(packet, main->world.log());
        });
        return true;
    }

private:
    World& world_;
    std::shared_ptr<Gate> gate_;
    MainSide* main_;
};

bool isIpAddress(const std::string& host) {
    boost::system::error_code error;
    asio::ip::make_address(host, error);
    return !error;
}

// One connection and its successors; lives on the I/O thread.
class Link : public std::enable_shared_from_this<Link> {
public:
    Link(asio::io_context& io, ssl::context& tls, ServerEndpoint endpoint, ManagerOptions options, ToMain toMain)
        : io_(io), tls_(tls), endpoint_(std::move(endpoint)), options_(options), toMain_(std::move(toMain)),
          resolver_(io), connectTimer_(io), heartbeatTimer_(io), retryTimer_(io), closeDeadline_(io),
          refusedTimer_(io), random_(std::random_device{}()) {}

    // Kept apart from the constructor because attempt() reaches shared_from_this(), which needs a
    // shared_ptr to own the link already.
    void start() {
        toMain_.state(ManagerState::Opening);
        attempt();
    }

    void send(std::string frame) {
        if (!joined_ || stopping_) return;
        write(std::move(frame));
    }

    // Ends everything and stops the I/O loop; what is still pending is dropped with the loop.
    void stop() {
        stopping_ = true;
        ++generation_;
        cancelTimers();
        refusedTimer_.cancel();
        resolver_.cancel();
        if (!stream_ || !upgraded_) {
            if (stream_) dropSocket();
            io_.stop();
            return;
        }
        closePolitely([this] { io_.stop(); });
    }

    void dropSocket() {
        beast::error_code ignored;
        beast::get_lowest_layer(*stream_).socket().close(ignored);
        upgraded_ = false;
    }

    // A websocket close handshake, given a short grace: a silent server cannot hold it longer.
    // `done` runs once the close is over either way (possibly twice: it must not mind).
    template <class F>
    void closePolitely(F done) {
        closeDeadline_.expires_after(kCloseGrace);
        // Neither callback here goes through current(): the callers have already raised the
        // generation, so a wrapped callback would return without calling done.
        closeDeadline_.async_wait([this, keep = shared_from_this(), done](beast::error_code error) {
            if (error) return;
            // Closing the socket makes the pending async_close finish with an error, and its
            // handler may then call done a second time.
            dropSocket();
            done();
        });
        stream_->async_close(websocket::close_code::normal, [this, keep = shared_from_this(), done](beast::error_code) {
            // Completes the deadline's wait with an error, so its handler returns without dropping
            // the socket.
            closeDeadline_.cancel();
            done();
        });
    }

    void cancelTimers() {
        connectTimer_.cancel();
        heartbeatTimer_.cancel();
        retryTimer_.cancel();
    }

    // Each attempt has a generation; callbacks of an earlier one find it stale and return.
    template <class F>
    auto current(F&& callback) {
        // The generation is copied when the callback is wrapped, so generation_ must be raised
        // before wrapping, not after. For example, the first attempt runs as 1; its failure raises
        // the number to 2 and wraps the retry wait with 2; the retry then runs as 3, and anything
        // left from 1 or 2 returns at once. Holding self keeps the link alive while an operation
        // is pending. The requires clause limits the generic lambda to the arguments that the
        // wrapped callback accepts.
        return [self = shared_from_this(), generation = generation_,
                callback = std::forward<F>(callback)]<class... A>(A&&... args) mutable
            requires std::invocable<F&, A...>
        {
            if (self->stopping_ || generation != self->generation_) return;
            callback(std::forward<A>(args)...);
        };
    }

    void attempt() {
        // Raised before any operation of this attempt is wrapped, so that they all share the new
        // number.
        ++generation_;
        joined_ = false;
        upgraded_ = false;
        writing_ = false;
        // Frames left over from a lost connection are discarded, not sent again on the next one.
        outbox_.clear();
        session_ = SocketIoSession{};
        // A TLS stream cannot be reused for a second connection, so each attempt builds the whole
        // stack anew.
        stream_.emplace(io_, tls_);
        // One limit covers the whole attempt, from name resolution to the joined namespace;
        // joinedNamespace() cancels it.
        connectTimer_.expires_after(milliseconds(options_.connectTimeoutMs));
        connectTimer_.async_wait(current([this](beast::error_code error) {
            if (!error && !joined_) fail("connection timed out");
        }));
        resolver_.async_resolve(endpoint_.host, std::to_string(endpoint_.port),
                                current([this](beast::error_code error, tcp::resolver::results_type results) {
                                    if (error) return fail("cannot resolve the host: " + error.message());
                                    connect(results);
                                }));
    }

    void connect(const tcp::resolver::results_type& results) {
        beast::get_lowest_layer(*stream_).async_connect(
            results, current([this](beast::error_code error, const tcp::endpoint&) {
                if (error) return fail("cannot connect: " + error.message());
                if (!verifyPeer()) return fail("cannot set up the certificate check");
                stream_->next_layer().async_handshake(ssl::stream_base::client, current([this](beast::error_code error) {
                    if (error) return fail("TLS handshake failed: " + error.message() + verifyFailure());
                    upgrade();
                }));
            }));
    }

    // SNI, and the certificate must name the host we asked for.
    bool verifyPeer() {
        SSL* handle = stream_->next_layer().native_handle();
        SSL_set_verify(handle, SSL_VERIFY_PEER, nullptr);
        // An address is matched against the certificate's IP entries and no SNI is sent, because
        // SNI carries DNS names only.
        if (isIpAddress(endpoint_.host))
            return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(handle), endpoint_.host.c_str()) == 1;
        // Refuses certificate names with a wildcard inside a label, such as "w*.example.org";
        // "*.example.org" still matches a single label.
        SSL_set_hostflags(handle, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        return SSL_set_tlsext_host_name(handle, endpoint_.host.c_str()) == 1 &&
               SSL_set1_host(handle, endpoint_.host.c_str()) == 1;
    }

    // Why the certificate was refused, in OpenSSL's words ("certificate has expired", "hostname
    // mismatch"...), or nothing when the handshake failed for another reason.
    std::string verifyFailure() {
        const long result = SSL_get_verify_result(stream_->next_layer().native_handle());
        if (result == X509_V_OK) return {};
        return std::string(" (") + X509_verify_cert_error_string(result) + ")";
    }

    void upgrade() {
        auto& tcpStream = beast::get_lowest_layer(*stream_);
        // The websocket layer has its own time-outs, set just below, and Beast requires the TCP
        // stream's timer to be off so that the two do not interfere.
        tcpStream.expires_never();
        // The values are the handshake limit, no idle limit and no keep-alive pings: silence after
        // the upgrade is judged by heartbeatTimer_.
        stream_->set_option(websocket::stream_base::timeout{
            milliseconds(options_.connectTimeoutMs), websocket::stream_base::none(), false});
        // A larger message makes the read fail, which counts as a lost transport and leads to a
        // reconnection.
        stream_->read_message_max(protocol::kMaxFrameBytes);
        const std::string host = endpoint_.host + ":" + std::to_string(endpoint_.port);
        // The token is percent-encoded so that characters such as '&' or '=' in it cannot end the
        // value or add another query parameter.
        const std::string target =
            "/socket.io/?EIO=4&transport=websocket&token=" + protocol::percentEncode(endpoint_.token);
        stream_->async_handshake(host, target, current([this](beast::error_code error) {
            if (error) return fail("websocket upgrade refused: " + error.message());
            upgraded_ = true;
            read();
        }));
    }

    void read() {
        // Appends one complete message to buffer_, which therefore has to be emptied before the
        // next read.
        stream_->async_read(buffer_, current([this](beast::error_code error, std::size_t) {
            if (error) return fail("transport lost: " + error.message());
            const std::string frame = beast::buffers_to_string(buffer_.data());
            buffer_.consume(buffer_.size());
            // apply() may call fail() or endedByServer(), and both raise the generation. Comparing
            // afterwards prevents a new read on a connection that is being torn down.
            const std::uint64_t generation = generation_;
            apply(stream_->got_text() ? session_.onText(frame) : session_.onBinary(frame));
            if (generation == generation_) read();
        }));
    }

    void apply(SocketIoSession::Actions actions) {
        if (!actions.error.empty()) refused(actions.error);
        const std::uint64_t generation = generation_;
        for (auto& frame : actions.send) write(std::move(frame));
        if (generation != generation_) return;  // the writes overflowed: the link is down
        if (actions.heartbeat) armHeartbeat(*actions.heartbeat);
        if (actions.connected && !joined_) joinedNamespace();
        for (auto& packet : actions.events) {
            if (!toMain_.event(std::move(packet), options_.maxQueuedEvents))
                return fail("more than " + std::to_string(options_.maxQueuedEvents) +
                            " events wait for the game: dropped the connection");
        }
        if (actions.transportLost) fail("the server closed the transport");
        else if (actions.closedByServer) endedByServer();
    }

    // The first refused frame is named at once; the later ones are counted and the count said
    // once a period, for as long as they keep coming.
    void refused(const std::string& why) {
        if (refusedReporting_) {
            ++refusedUnreported_;
            lastRefusal_ = why;
            return;
        }
        toMain_.log(std::string(kLogPrefix) + "ignored a frame: " + why);
        refusedReporting_ = true;
        armRefusedReport();
    }

    void armRefusedReport() {
        refusedTimer_.expires_after(milliseconds(options_.refusedFramesReportMs));
        refusedTimer_.async_wait([this, keep = shared_from_this()](beast::error_code error) {
            if (error || stopping_) return;
            if (refusedUnreported_ == 0) {
                refusedReporting_ = false;
                return;
            }
            toMain_.log(std::string(kLogPrefix) + "ignored " + std::to_string(refusedUnreported_) + " more frames in " +
                        std::to_string(options_.refusedFramesReportMs) + " ms (the last: " + lastRefusal_ + ")");
            refusedUnreported_ = 0;
            armRefusedReport();
        });
    }

    void joinedNamespace() {
        joined_ = true;
        // The back-off restarts only once the namespace is joined, so a server that accepts
        // connections but refuses or ignores the join is still approached with growing waits.
        attempts_ = 0;
        failureLogged_ = false;
        connectTimer_.cancel();
        // The state and the event travel in one piece of work, so a "connect" handler already sees
        // Open and can emit.
        toMain_([](MainSide& main) {
            main.state = ManagerState::Open;
            main.handlers.raise("connect");
        });
    }

    void armHeartbeat(milliseconds limit) {
        // Setting a new expiry cancels the previous wait, whose handler then gets an error and
        // does nothing; each call so pushes the limit back.
        heartbeatTimer_.expires_after(limit);
        heartbeatTimer_.async_wait(current([this](beast::error_code error) {
            if (!error) fail("no heartbeat from the server");
        }));
    }

    // The server ended the session: closed, and no reconnection (the game rebuilds the manager).
    void endedByServer() {
        // Stops the read loop and the queued callbacks from turning the coming close into a
        // failure with a retry. The I/O thread itself runs on until close().
        ++generation_;
        cancelTimers();
        toMain_.log(std::string(kLogPrefix) + "the server closed the session");
        toMain_.state(ManagerState::Closed);
        closePolitely([] {});
    }

    void write(std::string frame) {
        if (outbox_.size() >= static_cast<std::size_t>(options_.maxQueuedWrites))
            return fail("more than " + std::to_string(options_.maxQueuedWrites) +
                        " frames wait for the server to read them: dropped the connection");
        outbox_.push_back(std::move(frame));
        if (!writing_) writeNext();
    }

    // Sends the queue one frame at a time, since a websocket stream allows a single outstanding
    // write. writing_ stays true from the first frame until the queue is found empty, and frames
    // added meanwhile are picked up by the completion handler.
    void writeNext() {
        if (outbox_.empty()) {
            writing_ = false;
            return;
        }
        writing_ = true;
        stream_->text(true);
        // The buffer only points at the front string, so that string stays queued until the write
        // completes. Appending to a deque leaves references to its elements valid.
        stream_->async_write(asio::buffer(outbox_.front()), current([this](beast::error_code error, std::size_t) {
            if (error) return fail("transport lost while writing: " + error.message());
            outbox_.pop_front();
            writeNext();
        }));
    }

    // A failed attempt or a lost transport: tear down and try again after the back-off.
    void fail(const std::string& why) {
        // Comes first so that operations aborted by the lines below find themselves stale;
        // otherwise each of them would call fail() again and schedule another retry. The retry
        // wait is wrapped later and so carries the new number.
        ++generation_;
        cancelTimers();
        if (stream_) dropSocket();
        joined_ = false;
        if (!failureLogged_) toMain_.log(std::string(kLogPrefix) + why);
        failureLogged_ = true;
        toMain_.state(ManagerState::Reconnecting);
        retryTimer_.expires_after(milliseconds(backoff()));
        retryTimer_.async_wait(current([this](beast::error_code error) {
            if (!error) attempt();
        }));
    }

    // The reference client's back-off: min x 2^attempts, varied by the randomisation factor,
    // capped at the maximum.
    int backoff() {
        // The exponent stops at 30 to keep the power bounded however long the server is away. With
        // a 1000 ms minimum, attempts 0, 1, 2 and 3 give bases of 1000, 2000, 4000 and 8000 ms.
        const double base = options_.reconnectionDelayMs * std::pow(2.0, std::min(attempts_, 30));
        ++attempts_;
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        const double draw = uniform(random_);
        const double deviation = std::floor(draw * options_.randomizationFactor * base);
        // The first decimal digit of the draw picks the direction: even shortens, odd lengthens.
        // With a base of 1000 and a factor of 0.5, a draw of 0.375 deviates by 187 and gives 1187
        // ms, while 0.625 deviates by 312 and gives 688 ms.
        const bool down = (static_cast<int>(std::floor(draw * 10)) & 1) == 0;
        const double delay = down ? base - deviation : base + deviation;
        // The cap applies after the variation, so late waits can still fall below it: with a base
        // of 8000, a draw of 0.875 gives 8000 - 3500 = 4500 ms, and 0.625 gives 5500, cut to 5000.
        // Comparing as double also keeps huge bases away from the conversion to int.
        return static_cast<int>(std::min(delay, static_cast<double>(options_.reconnectionDelayMaxMs)));
    }

    asio::io_context& io_;
    ssl::context& tls_;
    ServerEndpoint endpoint_;
    ManagerOptions options_;
    ToMain toMain_;
    tcp::resolver resolver_;
    asio::steady_timer connectTimer_;
    asio::steady_timer heartbeatTimer_;
    asio::steady_timer retryTimer_;
    asio::steady_timer closeDeadline_;
    asio::steady_timer refusedTimer_;  // the next count of refused frames
    std::optional<Stream> stream_;
    beast::flat_buffer buffer_;
    std::deque<std::string> outbox_;
    SocketIoSession session_;
    std::minstd_rand random_;
    std::uint64_t generation_ = 0;
    int attempts_ = 0;
    bool joined_ = false;
    bool upgraded_ = false;  // the websocket handshake is done
    bool writing_ = false;
    bool stopping_ = false;
    bool failureLogged_ = false;  // one line per run of failures, not one per attempt
    bool refusedReporting_ = false;  // a refused frame was logged and the period since is running
    long refusedUnreported_ = 0;     // refused frames since the last line
    std::string lastRefusal_;
};

}  // namespace

struct SocketIoManager::Impl {
    Impl(World& world, ServerEndpoint endpoint, ManagerOptions options)
        : main{world, ManagerState::Initial, {}}, gate(std::make_shared<Gate>()), tls(ssl::context::tls_client), endpoint(std::move(endpoint)),
          options(options) {}

    // Trust: the configured authorities, or the system's; nothing older than TLS 1.2.
    bool setUpTls() {
        SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
        tls.set_verify_mode(ssl::verify_peer);
        boost::system::error_code error;
        // When authorities are configured the system's store is not loaded, so a certificate
        // issued by any other authority is refused.
        if (endpoint.caPem.empty()) tls.set_default_verify_paths(error);
        else tls.add_certificate_authority(asio::buffer(endpoint.caPem), error);
        return !error;
    }

    MainSide main;
    std::shared_ptr<Gate> gate;
    ssl::context tls;
    ServerEndpoint endpoint;
    ManagerOptions options;
    // Declared after tls and so destroyed before it: handlers still queued here may hold the last
    // reference to the link, which refers to tls.
    asio::io_context io;
    // Keeps run() from returning while nothing is pending, for instance after the server ended the
    // session.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::shared_ptr<Link> link;
    std::thread thread;
};

SocketIoManager::SocketIoManager(World& world, ServerEndpoint endpoint, ManagerOptions options)
    : impl_(std::make_unique<Impl>(world, std::move(endpoint), options)) {}

// The thread must be joined before Impl goes, since destroying a joinable std::thread terminates
// the program.
SocketIoManager::~SocketIoManager() { close(); }

void SocketIoManager::on(std::string event, std::function<void()> handler) {
    impl_->main.handlers.on(std::move(event), EventHandlers::NoArgument(std::move(handler)));
}

void SocketIoManager::on(std::string event, std::function<void(const std::string&)> handler) {
    impl_->main.handlers.on(std::move(event), EventHandlers::TextArgument(std::move(handler)));
}

void SocketIoManager::open() {
    Impl& impl = *impl_;
    // A second call is ignored while the thread exists, and a closed manager cannot be reopened: a
    // new one has to be made.
    if (impl.thread.joinable() || impl.main.state == ManagerState::Closed) return;
    if (!impl.setUpTls()) {
        impl.main.world.log().error(std::string(kLogPrefix) + "the trusted certificates cannot be loaded");
        impl.main.state = ManagerState::Closed;
        return;
    }
    impl.main.state = ManagerState::Opening;
    impl.link = std::make_shared<Link>(impl.io, impl.tls, impl.endpoint, impl.options,
                                       ToMain(impl.main.world, impl.gate, &impl.main));
    impl.work.emplace(impl.io.get_executor());
    // Queued before the thread exists; run() picks it up, so the link is started on the I/O thread
    // like the rest of its work.
    asio::post(impl.io, [link = impl.link] { link->start(); });
    impl.thread = std::thread([&io = impl.io] {
        for (;;) {
            try {
                // Returns normally once the loop is stopped or out of work. After an exception
                // Asio allows run() to be called again without a restart.
                io.run();
                return;
            } catch (const std::exception&) {
                // A handler threw: keep the loop alive; the link's own timers recover.
            }
        }
    });
}

void SocketIoManager::close() {
    Impl& impl = *impl_;
    // Shut first, so that work already posted to the World finds it closed and does nothing.
    impl.gate->open = false;
    impl.main.state = ManagerState::Closed;
    // Reached when the manager was not opened or is already closed, as when the destructor follows
    // an explicit close().
    if (!impl.thread.joinable()) return;
    // The link has no locks, so it must be stopped on its own thread. The queued call also keeps
    // the loop busy after the guard is released.
    asio::post(impl.io, [link = impl.link] { link->stop(); });
    impl.work.reset();
    // Blocks the main thread while a polite close is under way, with kCloseGrace limiting the wait
    // for the server's answer.
    impl.thread.join();
    impl.link.reset();
}

ManagerState SocketIoManager::state() const { return impl_->main.state; }

bool SocketIoManager::send(std::string frame) {
    // True means that the frame was handed to the I/O thread, not that it was delivered: the link
    // drops it if the connection has gone in the meantime.
    if (impl_->main.state != ManagerState::Open) return false;
    asio::post(impl_->io, [link = impl_->link, frame = std::move(frame)]() mutable { link->send(std::move(frame)); });
    return true;
}

bool SocketIoManager::emit(std::string_view event) { return send(protocol::encodeEvent(event)); }
bool SocketIoManager::emit(std::string_view event, std::int64_t number) {
    return send(protocol::encodeEvent(event, number));
}
bool SocketIoManager::emit(std::string_view event, std::string_view text) {
    return send(protocol::encodeEvent(event, text));
}

}  // namespace engine::net
