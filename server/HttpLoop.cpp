/*
 * Runs an HTTP server on one thread: epoll reports ready sockets, Read gathers bytes, Serve parses
 * them and calls the handler, and Flush sends the reply. A handler may answer during the call or
 * later from another thread; then Answer queues the reply and wakes the loop, where TakeAnswers
 * sends it. Bind must succeed before Run. Connections are looked up by id, so a late answer to a
 * closed one is dropped. Close only marks a connection, and Reap frees it at the end of a pass.
 */
#include "server/HttpLoop.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "server/HttpRequestHead.h"

namespace scores {

namespace {

// These tags share epoll's 64-bit data field with the connection ids, so no connection may have id
// 0 or 1.
constexpr uint64_t kListenTag = 0;
constexpr uint64_t kWakeTag = 1;
constexpr int kListenBacklog = 1024;
// Also the epoll_wait timeout, so that time limits are noticed even when no socket has events.
constexpr int64_t kSweepEveryMs = 100;
constexpr int64_t kAcceptPauseMs = 100;
constexpr int64_t kStopGraceMs = 10000;
// On the way out, how long a replied connection is still read before it is closed.
constexpr int64_t kStopDrainMs = 200;
// Bytes a connection may hold unread while its request waits for the store.
constexpr size_t kMaxHeldBytes = 64 * 1024;

// A steady clock, so a change of the system time neither cuts a wait short nor prolongs it.
int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string AddressText(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = "?";
    if (address.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text,
                  sizeof text);
    } else if (address.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text,
                  sizeof text);
    }
    return text;
}

const std::shared_ptr<const HttpReply>& ContinueReply() {
    static const auto reply = [] {
        auto r = std::make_shared<HttpReply>();
        r->status = 100;
        r->wire = "HTTP/1.1 100 Continue\r\n\r\n";
        return std::shared_ptr<const HttpReply>(std::move(r));
    }();
    return reply;
}

}  // namespace

// One client socket and its place in the request cycle: receiving (not busy), with the handler
// (busy, out null), sending (busy, out set), then idle again or draining. fd is -1 from Close
// until Reap.
struct HttpLoop::Connection {
    int fd = -1;
    uint64_t id = 0;
    std::string remote;
    // May hold the start of further requests behind the one in progress.
    std::string in;
    std::string method;  // of the request in progress, for the log
    std::string path;
    std::shared_ptr<const HttpReply> out;
    size_t sent = 0;
    size_t requestBytes = 0;  // of `in`, taken by the request in progress
    bool busy = false;        // handed to the handler, reply not yet sent
    bool closeAfter = false;
    bool draining = false;  // replied and half closed: what still comes is read and dropped
    bool writable = false;  // waiting for room to send
    bool continued = false;
    int64_t since = 0;  // start of the current wait (idle, receiving or sending)
};

HttpLoop::HttpLoop(HttpLoopConfig config, Handler handler, Logger logger)
    : config_(config), handler_(std::move(handler)), logger_(std::move(logger)) {
    epoll_ = epoll_create1(EPOLL_CLOEXEC);
    wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u64 = kWakeTag;
    epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &ev);
}

// No other thread may call Answer or Stop from here on, as both write to wake_.
HttpLoop::~HttpLoop() {
    for (auto& [id, c] : connections_) {
        if (c->fd >= 0) close(c->fd);
    }
    if (listen_ >= 0) close(listen_);
    close(wake_);
    close(epoll_);
}

// Listens on the first resolved address that works and returns the port in use, or -1. With port 0
// the system picks a free one, which is why the port is read back from the socket.
int HttpLoop::Bind(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    for (addrinfo* a = found; a && listen_ < 0; a = a->ai_next) {
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) continue;
        const int yes = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (bind(fd, a->ai_addr, a->ai_addrlen) == 0 && listen(fd, kListenBacklog) == 0) {
            listen_ = fd;
        } else {
            close(fd);
        }
    }
    freeaddrinfo(found);
    if (listen_ < 0) return -1;
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    getsockname(listen_, reinterpret_cast<sockaddr*>(&bound), &length);
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u64 = kListenTag;
    epoll_ctl(epoll_, EPOLL_CTL_ADD, listen_, &ev);
    return ntohs(bound.ss_family == AF_INET6
                     ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                     : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
}

bool HttpLoop::Run() {
    if (listen_ < 0) return false;
    loopThread_ = std::this_thread::get_id();
    epoll_event events[256];
    int64_t lastSweep = SteadyMs();
    while (true) {
        const int n = epoll_wait(epoll_, events, 256, static_cast<int>(kSweepEveryMs));
        const int64_t now = SteadyMs();
        for (int i = 0; i < n; ++i) {
            const uint64_t tag = events[i].data.u64;
            if (tag == kListenTag) {
                Accept(now);
            } else if (tag == kWakeTag) {
                // Reading resets the counter, so many wake-ups merge into one. It must come before
                // TakeAnswers: an answer queued after the swap there raises the counter again and
                // is not missed.
                uint64_t count = 0;
                [[maybe_unused]] const ssize_t r = read(wake_, &count, sizeof count);
                TakeAnswers(now);
            } else {
                OnEvent(tag, events[i].events, now);
            }
        }
        // Comes after the events, so the listener is not closed while an Accept from this batch is
        // still due.
        if (stopping_ && stopDeadline_ == 0) BeginStop(now);
        if (now - lastSweep >= kSweepEveryMs || stopDeadline_ != 0) {
            Sweep(now);
            lastSweep = now;
        }
        // Done before the test below, so that connections closed in this pass no longer count as
        // open.
        Reap();
        if (stopDeadline_ != 0 && (connections_.empty() || now > stopDeadline_)) break;
    }
    // Past the deadline, even requests still waiting for an answer are cut.
    for (auto& [id, c] : connections_) Close(*c);
    Reap();
    return true;
}

void HttpLoop::Stop() {
    stopping_ = true;
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t w = write(wake_, &one, sizeof one);
}

void HttpLoop::Answer(uint64_t connection, std::shared_ptr<const HttpReply> reply) {
    if (std::this_thread::get_id() == loopThread_) {
        const auto found = connections_.find(connection);
        if (found != connections_.end() && found->second->fd >= 0) {
            found->second->out = std::move(reply);
        }
        return;  // Serve sends it once the handler has returned
    }
    {
        std::lock_guard lock(answersMutex_);
        // Queued before the wake-up is written, so the loop finds the answer when it wakes.
        answers_.emplace_back(connection, std::move(reply));
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t w = write(wake_, &one, sizeof one);
}

void HttpLoop::Accept(int64_t now) {
    while (true) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        const int fd = accept4(listen_, reinterpret_cast<sockaddr*>(&address), &length,
                               SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // Out of descriptors: stop listening a moment instead of spinning on the queue.
                epoll_event ev{};
                // No event bits are set, so the listener stays registered but silent until Sweep
                // arms it again.
                ev.data.u64 = kListenTag;
                epoll_ctl(epoll_, EPOLL_CTL_MOD, listen_, &ev);
                acceptPausedUntil_ = now + kAcceptPauseMs;
            }
            return;
        }
        const int yes = 1;
        // Without it a small reply waits for the peer's delayed ACK.
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        auto c = std::make_unique<Connection>();
        c->fd = fd;
        // Ids count up while descriptors are reused, so an event or answer meant for a closed
        // connection does not reach a new one with the same fd.
        c->id = nextId_++;
        c->remote = AddressText(address);
        c->since = now;
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.u64 = c->id;
        epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &ev);
        connections_.emplace(c->id, std::move(c));
    }
}

void HttpLoop::OnEvent(uint64_t id, uint32_t events, int64_t now) {
    const auto found = connections_.find(id);
    if (found == connections_.end()) return;
    Connection& c = *found->second;
    if (c.fd >= 0 && (events & EPOLLOUT) && c.out && Flush(c, now)) Serve(c, now);
    // fd is tested again because Flush or Serve may have closed the connection.
    if (c.fd >= 0 && (events & (EPOLLIN | EPOLLERR | EPOLLHUP))) Read(c, now);
}

void HttpLoop::Read(Connection& c, int64_t now) {
    char chunk[16384];
    // One recv for each event is enough: epoll is level-triggered here and reports the socket
    // again while bytes remain.
    const ssize_t got = recv(c.fd, chunk, sizeof chunk, 0);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (got <= 0) return Close(c);  // the peer has gone (a late answer is dropped)
    if (c.draining) return;
    // The clock starts with a request's first byte and later bytes do not move it, so a peer
    // sending one byte at a time must still finish within requestMs.
    if (c.in.empty() && !c.busy) c.since = now;
    c.in.append(chunk, static_cast<size_t>(got));
    if (c.busy) {
        if (c.in.size() > kMaxHeldBytes) Close(c);
        return;
    }
    Serve(c, now);
}

// Handles buffered requests one after another until one is incomplete or its reply cannot go out
// yet. Parsing starts again from the front of c.in whenever more has arrived, so no parser state
// is kept between reads.
void HttpLoop::Serve(Connection& c, int64_t now) {
    while (c.fd >= 0 && !c.busy && !c.draining && !c.in.empty()) {
        HttpRequestHead head;
        switch (ParseRequestHead(c.in, head)) {
            case HeadParse::Incomplete:
                return;
            case HeadParse::Bad:
                Refuse(c, 400, "bad request");
                break;
            case HeadParse::TooLarge:
                Refuse(c, 431, "request head too large");
                break;
            case HeadParse::Unsupported:
                Refuse(c, 501, "transfer codings are not taken");
                break;
            case HeadParse::Done:
                c.method.assign(head.method);
                c.path.assign(head.path);
                // Refused from the head alone, without waiting for the body to be buffered.
                if (head.contentLength > config_.maxBodyBytes) {
                    Refuse(c, 400, "upload too large");
                    break;
                }
                // A head of 180 bytes with a body of 60 needs 240 bytes; what lies beyond them
                // belongs to the next request.
                if (c.in.size() < head.headBytes + head.contentLength) {
                    if (head.expectContinue && !c.continued) {
                        // The tiny interim reply goes out at once or not at all: the peer sends
                        // its body after a while anyway.
                        const std::string& wire = ContinueReply()->wire;
                        [[maybe_unused]] ssize_t w =
                            send(c.fd, wire.data(), wire.size(), MSG_NOSIGNAL);
                        // Keeps later pieces of the same body from sending the interim reply
                        // again.
                        c.continued = true;
                    }
                    return;
                }
                c.busy = true;
                c.continued = false;
                c.closeAfter = !head.keepAlive;
                c.requestBytes = head.headBytes + head.contentLength;
                // The body is a view into c.in, which Read may grow and move, so a handler that
                // answers later must copy what it still needs. An answer given inside the call
                // sets c.out, and the Flush below sends it.
                handler_(HttpRequest{
                    c.id, head.method, head.path,
                    std::string_view(c.in).substr(head.headBytes, head.contentLength), c.remote});
                break;
        }
        if (!c.out || !Flush(c, now)) return;  // waits for its answer, or for room to send
    }
}

// Counts the whole buffer as the refused request and closes afterwards, since there is no reliable
// start of a next request in it.
void HttpLoop::Refuse(Connection& c, int status, std::string_view why) {
    if (c.method.empty()) c.method = "-";
    if (c.path.empty()) c.path = "-";
    c.busy = true;
    c.closeAfter = true;
    c.requestBytes = c.in.size();
    c.out = MakeHttpReply(status, why);
}

// Returns true only when the whole reply is sent and the connection can take its next request. On
// false the caller must stop, as the connection is blocked, closed or draining.
bool HttpLoop::Flush(Connection& c, int64_t now) {
    const std::string& wire = c.out->wire;
    while (c.sent < wire.size()) {
        const ssize_t put = send(c.fd, wire.data() + c.sent, wire.size() - c.sent, MSG_NOSIGNAL);
        if (put > 0) {
            c.sent += static_cast<size_t>(put);
        } else if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            if (!c.writable) {
                Watch(c, true);
                // Set only when sending first blocks, so requestMs covers all the rest of the
                // reply, however slowly the peer takes it.
                c.since = now;
            }
            return false;
        } else {
            Close(c);
            return false;
        }
    }
    if (c.writable) Watch(c, false);
    if (logger_) logger_({c.remote, c.method, c.path, c.out->status, c.out->bodyBytes});
    c.out.reset();
    c.sent = 0;
    c.busy = false;
    // Removes only this request, so bytes of a following one stay for Serve.
    c.in.erase(0, c.requestBytes);
    c.requestBytes = 0;
    c.method.clear();
    c.path.clear();
    c.since = now;
    if (c.closeAfter || stopping_) {
        // Half close and read what the peer still sends, so that it gets the reply rather
        // than a reset for bytes it sent that were never read.
        shutdown(c.fd, SHUT_WR);
        c.draining = true;
        c.in.clear();
        return false;
    }
    return true;
}

void HttpLoop::TakeAnswers(int64_t now) {
    std::vector<std::pair<uint64_t, std::shared_ptr<const HttpReply>>> answers;
    {
        // Held only for the swap, so other threads can queue answers while these are being sent.
        std::lock_guard lock(answersMutex_);
        answers.swap(answers_);
    }
    for (auto& [id, reply] : answers) {
        const auto found = connections_.find(id);
        if (found == connections_.end() || found->second->fd < 0) continue;
        Connection& c = *found->second;
        c.out = std::move(reply);
        if (Flush(c, now)) Serve(c, now);
    }
}

void HttpLoop::Sweep(int64_t now) {
    if (acceptPausedUntil_ != 0 && now >= acceptPausedUntil_ && listen_ >= 0) {
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.u64 = kListenTag;
        epoll_ctl(epoll_, EPOLL_CTL_MOD, listen_, &ev);
        acceptPausedUntil_ = 0;
    }
    for (auto& [id, cp] : connections_) {
        Connection& c = *cp;
        if (c.fd < 0) continue;
        const int64_t waited = now - c.since;
        const bool idle = !c.busy && c.in.empty();
        if (c.busy && !c.out) continue;  // the store has it: never cut an upload short
        if (c.draining || idle) {
            // While stopping, idle connections close at once, and draining ones after more than
            // kStopDrainMs.
            const bool stopped = stopDeadline_ != 0 && (!c.draining || waited > kStopDrainMs);
            if (waited > config_.idleMs || stopped) Close(c);
        } else if (waited > config_.requestMs) {
            Close(c);  // too slow to send its request or to take its reply
        }
    }
}

void HttpLoop::BeginStop(int64_t now) {
    // A deadline other than 0 also marks the stop as begun, so Run calls this once.
    stopDeadline_ = now + kStopGraceMs;
    if (listen_ >= 0) {
        epoll_ctl(epoll_, EPOLL_CTL_DEL, listen_, nullptr);
        close(listen_);
        listen_ = -1;
    }
}

void HttpLoop::Watch(Connection& c, bool writable) {
    epoll_event ev{};
    // EPOLLOUT is asked for only while a send is blocked; a socket with room to send would
    // otherwise wake the loop on every pass.
    ev.events = EPOLLIN | (writable ? EPOLLOUT : 0u);
    ev.data.u64 = c.id;
    epoll_ctl(epoll_, EPOLL_CTL_MOD, c.fd, &ev);
    c.writable = writable;
}

void HttpLoop::Close(Connection& c) {
    // Makes a second call do nothing, so an id is queued for Reap once.
    if (c.fd < 0) return;
    epoll_ctl(epoll_, EPOLL_CTL_DEL, c.fd, nullptr);
    close(c.fd);
    c.fd = -1;
    // The entry is not erased here, because callers still hold a reference to it and Sweep may be
    // iterating over connections_.
    closed_.push_back(c.id);
}

void HttpLoop::Reap() {
    for (uint64_t id : closed_) connections_.erase(id);
    closed_.clear();
}

}  // namespace scores
