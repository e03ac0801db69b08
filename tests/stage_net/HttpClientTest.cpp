/*
 * Exercises the HTTP client against a local server owned by the fixture, comparing what the
 * handlers receive with what the server saw. Tests set up routes, queue GETs with get() and then
 * run Director frames in pumpFor(), because answers are handed over from the main loop. The
 * handlers append to vectors in the fixture, so results are checked by index in order of arrival.
 * The server's target list and counters show which requests really left the client.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "LocalHttpServer.h"
#include "stage/base/Singletons.h"
#include "stage/core/Director.h"
#include "stage/net/HttpClient.h"

using namespace std::chrono_literals;
using seaside::test::LocalHttpServer;
using stage::HttpClient;
using stage::HttpRequest;
using stage::HttpResponse;

namespace {

class HttpClientTest : public ::testing::Test {
  protected:
    // Runs before the fixture's members are destroyed, so the singletons are reset while the
    // vectors that the handlers write to still exist.
    void TearDown() override { stage::resetAllSingletons(); }

    // Sends a GET whose response lands in `responses`, tagged with the thread it ran on.
    void get(const std::string& url, const std::string& tag) {
        // The handler captures `this` and must not run once the fixture is gone. It pushes to both
        // vectors in one call, so index i means the same answer in `responses` and `threads`.
        HttpClient::getInstance()->send(HttpRequest{url, tag, [this](const HttpResponse& r) {
                                                        responses.push_back(r);
                                                        threads.push_back(
                                                            std::this_thread::get_id());
                                                    }});
    }

    // Runs frames until `n` responses arrived. The bound only keeps a broken client from
    // hanging the suite; nothing here measures time.
    bool pumpFor(size_t n) {
        // `n` is the total since the test began, not the number of new answers: the redirect test
        // calls pumpFor(1) and later pumpFor(2). A false result means the deadline passed, so
        // callers assert on it before they index `responses`.
        auto deadline = std::chrono::steady_clock::now() + 20s;
        while (responses.size() < n && std::chrono::steady_clock::now() < deadline) {
            stage::Director::getInstance()->mainLoop(1.0f / 60);
            std::this_thread::sleep_for(1ms);
        }
        return responses.size() >= n;
    }

    // Polls without running a frame, so finished answers stay undelivered. It returns silently at
    // the deadline too; a test that depends on the idle state has to check pending() itself.
    void waitUntilIdle() {
        auto deadline = std::chrono::steady_clock::now() + 20s;
        while (HttpClient::getInstance()->pending() > 0 &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
    }

    LocalHttpServer server;
    // Filled by handlers during mainLoop() on the test's own thread, which is why no lock guards
    // it.
    std::vector<HttpResponse> responses;
    std::vector<std::thread::id> threads;
};

TEST_F(HttpClientTest, RequestsRunOneAtATimeInOrderAndAnswerOnTheRenderingThread) {
    server.on("/slow", [](const LocalHttpServer::Request&) {
        // The first answer takes 150 ms while the others are immediate. A client that sent
        // requests in parallel would deliver "second" before "first" and push maxConcurrent()
        // above 1.
        LocalHttpServer::Response r;
        r.delay = 150ms;
        r.body = "slow body";
        return r;
    });
    server.onStatic("/b", 200, "bee");
    // An empty body with status 200 still counts as success.
    server.onStatic("/c", 200, "");
    get(server.url("/slow"), "first");
    get(server.url("/b?x=1"), "second");
    get(server.url("/c"), "third");
    ASSERT_TRUE(pumpFor(3));

    EXPECT_EQ(server.targets(), (std::vector<std::string>{"/slow", "/b?x=1", "/c"}));
    EXPECT_EQ(server.maxConcurrent(), 1);
    ASSERT_EQ(responses.size(), 3u);
    const char* tags[] = {"first", "second", "third"};
    const char* bodies[] = {"slow body", "bee", ""};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(responses[i].tag, tags[i]);
        EXPECT_TRUE(responses[i].succeed);
        EXPECT_EQ(responses[i].responseCode, 200);
        EXPECT_EQ(responses[i].bodyText(), bodies[i]);
        EXPECT_TRUE(responses[i].errorBuffer.empty());
        EXPECT_EQ(threads[i], std::this_thread::get_id());
    }
}

TEST_F(HttpClientTest, HandlerWaitsForTheNextFrame) {
    server.onStatic("/a", 200, "x");
    get(server.url("/a"), "a");
    waitUntilIdle();
    // Zero pending with no response recorded means that the transfer is over but its handler has
    // not been called; the single frame below delivers it.
    ASSERT_EQ(HttpClient::getInstance()->pending(), 0u);
    EXPECT_TRUE(responses.empty());
    stage::Director::getInstance()->mainLoop(1.0f / 60);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].bodyText(), "x");
}

TEST_F(HttpClientTest, FollowsRedirectsWithinBounds) {
    server.on("/old", [](const LocalHttpServer::Request&) {
        LocalHttpServer::Response r;
        r.status = 302;
        r.headers = {{"Location", "/new"}};
        return r;
    });
    server.onStatic("/new", 200, "moved here");
    // This route redirects to itself, so only the client's own limit ends the chain.
    server.on("/loop", [](const LocalHttpServer::Request&) {
        LocalHttpServer::Response r;
        r.status = 302;
        r.headers = {{"Location", "/loop"}};
        return r;
    });
    get(server.url("/old"), "old");
    ASSERT_TRUE(pumpFor(1));
    EXPECT_TRUE(responses[0].succeed);
    EXPECT_EQ(responses[0].bodyText(), "moved here");
    EXPECT_EQ(server.targets(), (std::vector<std::string>{"/old", "/new"}));

    get(server.url("/loop"), "loop");
    ASSERT_TRUE(pumpFor(2));
    EXPECT_FALSE(responses[1].succeed);
    EXPECT_FALSE(responses[1].errorBuffer.empty());
    // The first GET cost 2 requests, /old and /new. The loop costs the initial request plus one
    // for each redirect followed, and the redirect after that fails without being sent. A limit of
    // 5, for example, would give 2 + 5 + 1 = 8.
    EXPECT_EQ(server.requestCount(), 2u + HttpClient::kMaxRedirects + 1);
}

// One kind of failed reply and what the client must report for it. `name` serves as route, tag and
// trace label at once.
struct FailureCase {
    const char* name;
    LocalHttpServer::Response reply;
    long code;
    const char* body;  // what the response keeps of the body
};

TEST_F(HttpClientTest, FailuresAreReportedWithTheirStatus) {
    LocalHttpServer::Response notFound;
    notFound.status = 404;
    notFound.body = "no such page";
    LocalHttpServer::Response dropped;
    // The connection closes before a status line arrives, so the expected code is 0.
    dropped.dropBeforeReply = true;
    LocalHttpServer::Response cutShort;
    cutShort.body = std::string(1000, 'z');
    // The status arrives but the body stops after 10 of its 1000 bytes. The case expects code 200
    // and the ten bytes received, yet still a failure, so callers cannot rely on the code alone.
    cutShort.dropAfterBodyBytes = 10;
    LocalHttpServer::Response serverError;
    serverError.status = 500;
    const FailureCase cases[] = {
        {"404", notFound, 404, "no such page"},
        {"dropped", dropped, 0, ""},
        {"cutShort", cutShort, 200, "zzzzzzzzzz"},
        {"500", serverError, 500, ""},
    };
    for (auto& c : cases) {
        // The handler holds its own copy of the reply, because the server outlives the local
        // `cases` array.
        server.on(std::string("/") + c.name,
                  [reply = c.reply](const LocalHttpServer::Request&) { return reply; });
        get(server.url(std::string("/") + c.name), c.name);
    }
    ASSERT_TRUE(pumpFor(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(responses[i].tag, cases[i].name);
        EXPECT_FALSE(responses[i].succeed);
        EXPECT_EQ(responses[i].responseCode, cases[i].code);
        EXPECT_EQ(responses[i].bodyText(), cases[i].body);
        EXPECT_FALSE(responses[i].errorBuffer.empty());
    }
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreFetched) {
    // The scheme rule has to hold for redirect targets as well as for the URL passed in, so an
    // http address that leads to a file must fail too.
    server.on("/to-file", [](const LocalHttpServer::Request&) {
        LocalHttpServer::Response r;
        r.status = 302;
        r.headers = {{"Location", "file:///etc/hostname"}};
        return r;
    });
    // Covers a scheme in upper case and an address with no scheme, which points at the running
    // server.
    const std::string refused[] = {"file:///etc/hostname", "FILE:///etc/hostname",
                                   "ftp://127.0.0.1/x",
                                   "127.0.0.1:" + std::to_string(server.port()) + "/x", ""};
    for (auto& url : refused) get(url, url);
    ASSERT_TRUE(pumpFor(std::size(refused)));
    for (size_t i = 0; i < std::size(refused); ++i) {
        SCOPED_TRACE(refused[i]);
        EXPECT_EQ(responses[i].tag, refused[i]);
        EXPECT_FALSE(responses[i].succeed);
        EXPECT_EQ(responses[i].responseCode, 0);
        EXPECT_TRUE(responses[i].body.empty());
        // The message must name the protocol. A missing file or a refused connection would also
        // fail, but for the wrong reason.
        EXPECT_NE(responses[i].errorBuffer.find("protocol"), std::string::npos);
    }
    // Nothing reached the server, so the address without a scheme was not quietly treated as http.
    EXPECT_EQ(server.requestCount(), 0u);

    get(server.url("/to-file"), "redirect");
    ASSERT_TRUE(pumpFor(std::size(refused) + 1));
    EXPECT_FALSE(responses.back().succeed);
    EXPECT_TRUE(responses.back().body.empty());
    EXPECT_EQ(server.targets(), std::vector<std::string>{"/to-file"});
}

TEST_F(HttpClientTest, BodiesOverEightMebibytesFail) {
    const std::string exact(HttpClient::kMaxBodyBytes, 'a');
    // One byte past the limit, while `exact` sits right on it and must pass: the limit is
    // inclusive.
    const std::string over(HttpClient::kMaxBodyBytes + 1, 'b');
    auto serve = [&](const char* path, const std::string& body, bool withLength) {
        // The handler refers to the caller's string instead of copying 8 MiB, so `exact` and
        // `over` must stay alive until the last answer.
        server.on(path, [&body, withLength](const LocalHttpServer::Request&) {
            LocalHttpServer::Response r;
            r.body = body;
            // With a length header the excess is known before the body is read. Without one it
            // shows only as the bytes arrive, so both routes need testing.
            r.sendContentLength = withLength;
            return r;
        });
    };
    serve("/exact", exact, true);
    serve("/exact-unsized", exact, false);
    serve("/over", over, true);
    serve("/over-unsized", over, false);
    for (const char* path : {"/exact", "/exact-unsized", "/over", "/over-unsized"})
        get(server.url(path), path);
    ASSERT_TRUE(pumpFor(4));
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(responses[i].tag);
        EXPECT_TRUE(responses[i].succeed);
        EXPECT_EQ(responses[i].body.size(), HttpClient::kMaxBodyBytes);
    }
    for (size_t i = 2; i < 4; ++i) {
        SCOPED_TRACE(responses[i].tag);
        EXPECT_FALSE(responses[i].succeed);
        // An oversized body is dropped whole, unlike a cut-off one, which keeps the part that
        // arrived.
        EXPECT_TRUE(responses[i].body.empty());
        EXPECT_NE(responses[i].errorBuffer.find("8 MiB"), std::string::npos);
    }
}

TEST_F(HttpClientTest, SlowAnswerBeyondTheTimeoutFailsAndTheQueueGoesOn) {
    // Well below the 10 s delay of /stuck, so the first request must time out, and /next is then
    // reached only if the queue survives that failure.
    HttpClient::getInstance()->setTimeout(300ms);
    server.on("/stuck", [](const LocalHttpServer::Request&) {
        LocalHttpServer::Response r;
        r.delay = 10s;
        return r;
    });
    server.onStatic("/next", 200, "next");
    get(server.url("/stuck"), "stuck");
    get(server.url("/next"), "next");
    ASSERT_TRUE(pumpFor(2));
    EXPECT_FALSE(responses[0].succeed);
    EXPECT_EQ(responses[0].responseCode, 0);
    // Leaves out the first letter so that both "Timed out" and "timed out" match.
    EXPECT_NE(responses[0].errorBuffer.find("imed out"), std::string::npos)
        << responses[0].errorBuffer;
    EXPECT_TRUE(responses[1].succeed);
    EXPECT_EQ(responses[1].bodyText(), "next");
}

TEST_F(HttpClientTest, ResetAbortsTheTransferAndDropsEveryHandler) {
    server.onStatic("/done", 200, "done");
    server.on("/stuck", [](const LocalHttpServer::Request&) {
        LocalHttpServer::Response r;
        r.delay = 60s;
        return r;
    });
    // One response already waiting for the rendering thread, one in flight, one queued.
    get(server.url("/done"), "done");
    waitUntilIdle();
    get(server.url("/stuck"), "stuck");
    get(server.url("/never"), "never");
    // The second request seen is /stuck, after /done. As requests run one at a time, /never is
    // still queued at this point.
    ASSERT_TRUE(server.waitForRequests(2, 20s));

    HttpClient::reset();  // with a 60 s answer pending, this only returns if it aborts
    // Gives any surviving handler several chances to run. Even /done, which had finished before
    // the reset, must stay silent.
    for (int frame = 0; frame < 5; ++frame) stage::Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_TRUE(responses.empty());
    // The absence of /never shows that the reset emptied the queue as well as ending the active
    // transfer.
    EXPECT_EQ(server.targets(), (std::vector<std::string>{"/done", "/stuck"}));

    // A fresh client works after the reset.
    get(server.url("/done"), "again");
    ASSERT_TRUE(pumpFor(1));
    EXPECT_EQ(responses[0].tag, "again");
}

TEST_F(HttpClientTest, ConnectionRefusedFails) {
    // Built while the server is up, so it names a port that stops accepting connections once
    // stop() is called.
    const std::string url = server.url("/x");
    server.stop();
    get(url, "refused");
    ASSERT_TRUE(pumpFor(1));
    EXPECT_FALSE(responses[0].succeed);
    // No reply means no status, so the code stays 0 and the cause is found in errorBuffer.
    EXPECT_EQ(responses[0].responseCode, 0);
    EXPECT_FALSE(responses[0].errorBuffer.empty());
}

}  // namespace
