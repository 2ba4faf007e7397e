// The server's HTTP loop on raw sockets: request heads read or refused, many requests on one
// connection in order (pipelined, answered at once or later from another thread), refusals that
// reach the peer before the close, idle and slow connections closed, and a stop that still sends
// what is owed.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "server/HttpLoop.h"
#include "server/HttpRequestHead.h"

namespace {

using scores::HeadParse;
using scores::HttpLoop;
using scores::HttpRequestHead;

TEST(HttpRequestHeadTest, ReadsWhatTheServerNeedsAndRefusesTheRest) {
    struct Case {
        std::string text;
        HeadParse parse;
        std::string path = "";
        uint64_t length = 0;
        bool keepAlive = true;
    };
    const std::vector<Case> cases = {
        {"GET /a?x=1 HTTP/1.1\r\nHost: h\r\n\r\nGET /b HTTP/1.1\r\n\r\n", HeadParse::Done, "/a"},
        {"POST /u HTTP/1.1\r\ncontent-LENGTH:  12 \r\nContent-Length: 12\r\n\r\n", HeadParse::Done,
         "/u", 12},
        {"GET /a HTTP/1.0\r\n\r\n", HeadParse::Done, "/a", 0, false},
        {"GET /a HTTP/1.1\r\nConnection: keep-alive, Close\r\n\r\n", HeadParse::Done, "/a", 0,
         false},
        {"GET /a HTTP/1.1\r\nHost: h\r\n", HeadParse::Incomplete},
        {"GET /a HTTP/2\r\n\r\n", HeadParse::Bad},
        {"get /a HTTP/1.1\r\n\r\n", HeadParse::Bad},
        {"GET a HTTP/1.1\r\n\r\n", HeadParse::Bad},
        {"GET /a b HTTP/1.1\r\n\r\n", HeadParse::Bad},
        {"GET /a HTTP/1.1\r\nNoColon\r\n\r\n", HeadParse::Bad},
        {"GET /a HTTP/1.1\r\nHost: h\r\n folded: x\r\n\r\n", HeadParse::Bad},
        {"POST /u HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", HeadParse::Bad},
        {"POST /u HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n", HeadParse::Bad},
        {"POST /u HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", HeadParse::Unsupported},
        {"GET /a HTTP/1.1\r\nX: " + std::string(scores::kMaxRequestHeadBytes, 'x'),
         HeadParse::TooLarge},
    };
    for (const Case& c : cases) {
        HttpRequestHead head;
        ASSERT_EQ(scores::ParseRequestHead(c.text, head), c.parse) << c.text;
        if (c.parse != HeadParse::Done) continue;
        EXPECT_EQ(head.path, c.path) << c.text;
        EXPECT_EQ(head.contentLength, c.length) << c.text;
        EXPECT_EQ(head.keepAlive, c.keepAlive) << c.text;
        EXPECT_EQ(c.text.substr(head.headBytes - 4, 4), "\r\n\r\n") << c.text;
        EXPECT_EQ(c.text.find("\r\n\r\n") + 4, head.headBytes) << c.text;
    }
}

// A loop whose handler answers GET with the path at once and POST with "later:" and the body,
// from another thread after `delayMs`.
class HttpLoopTest : public ::testing::Test {
  protected:
    void Start(scores::HttpLoopConfig config = {}) {
        loop_ = std::make_unique<HttpLoop>(
            config, [this](const scores::HttpRequest& req) { Handle(req); }, nullptr);
        port_ = loop_->Bind("127.0.0.1", 0);
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { loop_->Run(); });
    }
    void TearDown() override {
        if (thread_.joinable()) {
            loop_->Stop();
            thread_.join();
        }
        for (std::thread& t : answerers_) t.join();
    }
    void Handle(const scores::HttpRequest& req) {
        ++handled_;
        if (req.method == "GET") {
            return loop_->Answer(req.connection, scores::MakeHttpReply(200, req.path));
        }
        answerers_.emplace_back(
            [this, id = req.connection, body = "later:" + std::string(req.body)] {
                std::this_thread::sleep_for(std::chrono::milliseconds(delayMs_));
                loop_->Answer(id, scores::MakeHttpReply(200, body));
            });
    }

    int Connect() const {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        return fd;
    }
    static void Send(int fd, const std::string& bytes) {
        ASSERT_EQ(send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }
    // What arrives until `until` is found, the peer closes (`closed` set) or 3 s pass.
    static std::string Receive(int fd, const std::string& until, bool* closed = nullptr) {
        std::string got;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (until.empty() || got.find(until) == std::string::npos) {
            pollfd p{fd, POLLIN, 0};
            if (std::chrono::steady_clock::now() > deadline || poll(&p, 1, 50) < 0) break;
            if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char chunk[4096];
            const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) {
                if (closed) *closed = true;
                break;
            }
            got.append(chunk, static_cast<size_t>(n));
        }
        return got;
    }
    static std::string Post(const std::string& path, const std::string& body) {
        return "POST " + path + " HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\n\r\n" + body;
    }

    std::unique_ptr<HttpLoop> loop_;
    std::thread thread_;
    std::vector<std::thread> answerers_;
    std::atomic<int> handled_ = 0;
    int delayMs_ = 50;
    int port_ = 0;
};

TEST_F(HttpLoopTest, AnswersManyRequestsOnOneConnectionInOrder) {
    Start();
    const int fd = Connect();
    // Three requests in one write: the second is answered later, and the third waits for it.
    Send(fd, "GET /one HTTP/1.1\r\n\r\n" + Post("/u", "x") + "GET /two HTTP/1.1\r\n\r\n");
    const std::string got = Receive(fd, "/two");
    const size_t one = got.find("\r\n\r\n/one");
    const size_t later = got.find("\r\n\r\nlater:x");
    const size_t two = got.find("\r\n\r\n/two");
    ASSERT_NE(two, std::string::npos) << got;
    EXPECT_LT(one, later) << got;
    EXPECT_LT(later, two) << got;
    // The connection stays open for more, a request sent in pieces included.
    Send(fd, "GET /thr");
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    Send(fd, "ee HTTP/1.1\r\n\r\n");
    EXPECT_NE(Receive(fd, "/three").find("Content-Length: 6\r\n\r\n/three"), std::string::npos);
    close(fd);
}

TEST_F(HttpLoopTest, RefusalsReachThePeerAndTheConnectionCloses) {
    Start();
    const std::string tooLong = Post("/u", std::string(4097, 'x'));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"GET nowhere\r\n\r\n", "HTTP/1.1 400 "},
        {"POST /u HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nx\r\n0\r\n\r\n",
         "HTTP/1.1 501 "},
        {tooLong, "HTTP/1.1 400 "},
        {"GET /a HTTP/1.1\r\nX: " + std::string(9000, 'x') + "\r\n\r\n", "HTTP/1.1 431 "},
        {"GET /a HTTP/1.0\r\n\r\n", "HTTP/1.1 200 "},
        {"GET /a HTTP/1.1\r\nConnection: close\r\n\r\n", "HTTP/1.1 200 "},
    };
    for (const auto& [request, status] : cases) {
        const int fd = Connect();
        Send(fd, request);
        bool closed = false;
        const std::string got = Receive(fd, "", &closed);
        EXPECT_EQ(got.rfind(status, 0), 0u) << request.substr(0, 40) << " -> " << got;
        EXPECT_TRUE(closed) << request.substr(0, 40);
        close(fd);
    }
    EXPECT_EQ(handled_, 2);  // only the two good requests reached the handler
}

TEST_F(HttpLoopTest, IdleAndSlowConnectionsAreClosedButAnOwedReplyIsNot) {
    scores::HttpLoopConfig config;
    config.idleMs = 100;
    config.requestMs = 200;
    delayMs_ = 500;
    Start(config);
    const int idle = Connect();
    const int slow = Connect();
    Send(slow, "GET /half");
    const int owed = Connect();
    Send(owed, Post("/u", "y"));
    for (int fd : {idle, slow}) {
        bool closed = false;
        EXPECT_EQ(Receive(fd, "", &closed), "");
        EXPECT_TRUE(closed);
        close(fd);
    }
    EXPECT_NE(Receive(owed, "later:y").find("later:y"), std::string::npos);
    close(owed);
}

TEST_F(HttpLoopTest, StopSendsWhatIsOwedAndALateAnswerToAClosedPeerIsDropped) {
    Start();
    const int gone = Connect();
    Send(gone, Post("/u", "lost"));
    const int owed = Connect();
    Send(owed, Post("/u", "kept"));
    while (handled_ < 2) std::this_thread::yield();
    close(gone);
    loop_->Stop();
    bool closed = false;
    const std::string got = Receive(owed, "", &closed);
    EXPECT_NE(got.find("later:kept"), std::string::npos) << got;
    EXPECT_TRUE(closed);
    thread_.join();
    close(owed);
}

}  // namespace
