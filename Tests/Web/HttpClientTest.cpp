/*
 * Exercises the URL encoders and then HttpClient against real sockets on the loopback address.
 * Requests go out through HttpClient::Current() with an owner and a callback, and the callbacks
 * run while a world's frames run, so the tests send first and then drive frames until the expected
 * number of answers is there. A request that fails still calls back, with code 0 and a reason.
 * Tests that need short limits or another trusted certificate set them through Configure before
 * they send.
 */
#include "Engine/Web/HttpClient.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include "Engine/Web/UrlEncoding.h"

#include "Tests/Web/LoopbackServer.h"
#include "Tests/Web/SelfSignedCertificate.h"

namespace tavik {
namespace {

// It is both the owner of its requests and the list of their answers, so ending it also ends the
// claim on answers still under way. The callback holds this, so an object must not be moved while
// a request is open.
struct Answers : Owner, std::vector<HttpAnswer> {
    void Send(HttpRequest request) {
        HttpClient::Current().Send(std::move(request), this,
                                   [this](HttpAnswer answer) { push_back(answer); });
    }
};

TEST(UrlEncoding, EscapesEverythingThatCouldChangeAPathAQueryOrAForm) {
    // The dots stay, but each slash becomes %2F, so the text remains one path segment and cannot
    // climb a level.
    EXPECT_EQ(PercentEncode("asha k/../x?y=1&z#"), "asha%20k%2F..%2Fx%3Fy%3D1%26z%23");
    EXPECT_EQ(PercentEncode("A-z_0.9~"), "A-z_0.9~");
    // Works byte by byte: the two UTF-8 bytes of one letter give two escapes.
    EXPECT_EQ(PercentEncode("\xC3\xA9+%"), "%C3%A9%2B%25");
    // In a form a space becomes a plus, so a real plus must become %2B or it would be read back as
    // a space.
    EXPECT_EQ(FormEncode({{"userName", "asha k"}, {"password", "p&ss=w+rd%"}, {"line", "a\nb"}}),
              "userName=asha+k&password=p%26ss%3Dw%2Brd%25&line=a%0Ab");
    EXPECT_EQ(FormEncode({}), "");
}

/// A port whose queue of connections is full: a new connection is neither refused nor taken.
struct FullListener {
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int waiting = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};

    FullListener() {
        socklen_t length = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // Writes the chosen port back into address; connect and Url() need it, so this has to
        // follow bind.
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        // Linux still queues one connection with a backlog of 0. The connect below takes that
        // place, and nothing accepts it, so the queue stays full until the destructor closes both
        // sockets.
        listen(listener, 0);
        connect(waiting, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    ~FullListener() {
        close(waiting);
        close(listener);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)); }
};

TEST(HttpClient, SendsMethodHeadersAndBodyAndAnswersBetweenLaterFrames) {
    LoopbackServer server{[](const httplib::Request&, httplib::Response& response) {
        response.status = 201;
        response.set_content("made", "text/plain");
    }};
    TestWorld world;
    Answers answers;
    for (const std::string method : {"POST", "PATCH", "GET"}) {
        // The two content types differ only in case and count as one header: the later value,
        // form, replaces text/plain. The body is passed for GET too, but the server must see none
        // there.
        answers.Send({.method = method,
                      .url = server.Url() + "/a/b?x=1",
                      .headers = {{"Content-Type", "text/plain"}, {"X-One", "1"}, {"content-type", "form"}},
                      .body = "a=1&b=2"});
    }
    // One frame straight after sending shows that the callback does not run within it, however
    // quick the server is.
    world.Frame(TestWorld::kFrame);
    EXPECT_THAT(answers, IsEmpty()) << "an answer came inside the frame that sent the request";
    ASSERT_TRUE(RunUntilAnswered(world, [&] { return answers.size() == 3; }));

    for (const HttpAnswer& answer : answers) {
        EXPECT_EQ(answer.code, 201);
        EXPECT_EQ(answer.body, "made");
        EXPECT_FALSE(answer.error);
    }
    const auto seen = server.Seen();
    ASSERT_EQ(seen.size(), 3u);
    std::vector<std::string> methods;
    for (const SeenRequest& request : seen) {
        methods.push_back(request.method);
        EXPECT_EQ(request.target, "/a/b?x=1");
        EXPECT_EQ(request.body, request.method == "GET" ? "" : "a=1&b=2");
        EXPECT_EQ(request.Header("X-One"), "1");
        // With an Expect header a client may hold back the body until the server agrees to take
        // it.
        EXPECT_EQ(request.HeaderCount("Expect"), 0);
        if (request.method != "GET") {
            EXPECT_EQ(request.HeaderCount("Content-Type"), 1);
            EXPECT_EQ(request.Header("Content-Type"), "form");
        }
    }
    // The three requests run side by side, so their order of arrival at the server is not fixed.
    EXPECT_THAT(methods, testing::UnorderedElementsAre("POST", "PATCH", "GET"));
}

// Each of these ends without an answer: code 0, an empty body and a reason.
TEST(HttpClient, WhatNeverAnswersArrivesAsCodeZeroWithoutHoldingUpAFrame) {
    std::string refused;
    {
        // The server ends with this block and only its address is kept, so nothing listens there
        // when the request is made.
        const LoopbackServer gone;
        refused = gone.Url();
    }
    // The handler needs the server that it is itself passed to, so it goes through this pointer,
    // which is set before the first request is sent.
    LoopbackServer* holding = nullptr;
    LoopbackServer server{[&](const httplib::Request& request, httplib::Response& response) {
        const std::string big(2000, 'x');
        if (request.path == "/silent") {
            holding->HoldUntilEnd();
        } else if (request.path == "/halfway") {
            response.set_chunked_content_provider("text/plain", [&](size_t offset, httplib::DataSink& sink) {
                // The first call sends the 8 bytes of an unfinished object; the next one has
                // offset 8 and holds. The part that did arrive must not show up in the answer's
                // body.
                if (offset == 0) return sink.write("{\"user\":", 8);
                holding->HoldUntilEnd();
                return false;
            });
        } else if (request.path == "/big") {
            // Sent with its length of 2000 stated up front, twice the limit set below.
            response.set_content(big, "text/plain");
        } else if (request.path == "/big-in-pieces") {
            // No total length is announced here, so the limit of 1000 has to be noticed while data
            // comes in. Pieces of 2000 bytes go out at offsets 0, 2000, 4000 and 6000, and 8000
            // ends the answer. big is captured by value because the provider runs after the
            // handler has returned.
            response.set_chunked_content_provider("text/plain",
                                                  [big](size_t offset, httplib::DataSink& sink) {
                                                      if (offset < 4 * big.size())
                                                          return sink.write(big.data(), big.size());
                                                      sink.done();
                                                      return true;
                                                  });
        }
    }};
    holding = &server;
    const FullListener full;

    TestWorld world;
    HttpClient::Current().Configure({.connectTimeout = 300ms, .stallTimeout = 300ms, .maxAnswerBytes = 1000});
    const std::pair<std::string, std::string> cases[] = {
        {full.Url() + "/any", "Timeout was reached|Connection timeout"},
        {refused + "/any", "Couldn't connect"},
        {server.Url() + "/silent", "The answer stalled for 300 ms"},
        {server.Url() + "/halfway", "The answer stalled for 300 ms"},
        {server.Url() + "/big", "The answer is larger than 1000 bytes"},
        {server.Url() + "/big-in-pieces", "The answer is larger than 1000 bytes"},
        {"ftp://127.0.0.1/file", "not supported"},
    };
    // By the request's place in the list.
    std::map<size_t, HttpAnswer> answers;
    Owner owner;
    for (size_t at = 0; at < std::size(cases); ++at) {
        // at is copied, since the loop variable has moved on by the time the answer comes. Storing
        // by place makes the order of arrival irrelevant.
        HttpClient::Current().Send({.url = cases[at].first}, owner,
                                   [&, at](HttpAnswer answer) { answers[at] = answer; });
    }

    const World::Scope scope{world};
    // The bound checked below, 250 ms, lies under both time-outs of 300 ms, so a frame that sat
    // one out would show.
    auto slowest = std::chrono::steady_clock::duration{};
    ASSERT_TRUE(RunUntilAnswered(world, [&] {
        const auto start = std::chrono::steady_clock::now();
        // The frame is run inside the condition so that its own duration can be measured.
        world.Frame(TestWorld::kFrame);
        slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
        return answers.size() == std::size(cases);
    }));
    // A client that waited for any of these would hold a frame for a whole time-out.
    EXPECT_LT(slowest, 250ms);

    for (size_t at = 0; at < std::size(cases); ++at) {
        const auto& [url, reason] = cases[at];
        EXPECT_EQ(answers[at].code, 0) << url;
        EXPECT_EQ(answers[at].body, "") << url;
        // A missing error turns into "none", which matches no reason and so fails the check.
        EXPECT_THAT(answers[at].error.value_or("none"), testing::ContainsRegex(reason)) << url;
    }
}

TEST(HttpClient, TrustsOnlyCertificatesThatItCanVerify) {
    const SelfSignedCertificate certificate;
    LoopbackServer server{[](const httplib::Request&, httplib::Response& response) {
                              response.set_content("hi", "text/plain");
                          },
                          std::make_unique<httplib::SSLServer>(certificate.certificate, certificate.key),
                          "https"};
    TestWorld world;
    Answers answers;
    // Nothing has been told to trust this certificate yet, so the request must fail during the
    // handshake.
    answers.Send({.url = server.Url() + "/x"});
    ASSERT_TRUE(RunUntilAnswered(world, [&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0].code, 0);
    EXPECT_THAT(answers[0].error.value_or(""), HasSubstr("certificate"));

    // The same service, once its certificate is the one to trust.
    HttpClient::Current().Configure({.caFile = world.folder.Write("service.pem", certificate.Pem())});
    answers.Send({.url = server.Url() + "/x"});
    ASSERT_TRUE(RunUntilAnswered(world, [&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1].code, 200);
    EXPECT_EQ(answers[1].body, "hi");
    // Two requests were made but one was seen: the first never reached the handler.
    EXPECT_EQ(server.Seen().size(), 1u) << "the request went out over a connection that was not verified";
}

TEST(HttpClient, ARequestOnAConnectionKeptFromTheLastOneStallsToo) {
    LoopbackServer* holding = nullptr;
    LoopbackServer server{[&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/silent") holding->HoldUntilEnd();
        response.set_content("{}", "application/json");
    }};
    holding = &server;
    TestWorld world;
    HttpClient::Current().Configure({.connectTimeout = 2s, .stallTimeout = 300ms});
    Answers answers;
    // This answer has to be complete before the next request, so that its connection is free to be
    // used again.
    answers.Send({.url = server.Url() + "/quick"});
    ASSERT_TRUE(RunUntilAnswered(world, [&] { return answers.size() == 1; }));
    answers.Send({.url = server.Url() + "/silent"});
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(RunUntilAnswered(world, [&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1].code, 0);
    EXPECT_THAT(answers[1].error.value_or(""), HasSubstr("stalled"));
    // Leaves ample room above the stall limit of 300 ms, yet fails if the limit does not apply to
    // a reused connection and the request hangs on.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

TEST(HttpClient, AwaitedAnswersComeInTheNextFrameInTheOrderOfSendingHoweverLongEachTook) {
    // The first answer is the slowest, and the last the quickest.
    LoopbackServer server{[](const httplib::Request& request, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds{std::stoi(request.get_param_value("ms"))});
        response.set_content(request.get_param_value("ms"), "text/plain");
    }};
    TestWorld world;
    const World::Scope scope{world};
    Answers answers;
    // Sent slowest first: handing answers over as they finish would give 0, 100, 300 instead.
    for (const char* ms : {"300", "100", "0"}) answers.Send({.url = server.Url() + "/x?ms=" + ms});
    // Waits until the answers are in but runs no callback; the single frame below delivers all
    // three.
    ASSERT_TRUE(HttpClient::Current().AwaitAnswers(10s));
    EXPECT_THAT(answers, IsEmpty()) << "an answer came outside a frame";
    world.Frame(TestWorld::kFrame);
    std::vector<std::string> bodies;
    for (const HttpAnswer& answer : answers) bodies.push_back(answer.body);
    EXPECT_THAT(bodies, ElementsAre("300", "100", "0"));
    EXPECT_EQ(HttpClient::Current().InFlight(), 0);

    // An answer that is still to come when the wait ends is said to be.
    answers.Send({.url = server.Url() + "/x?ms=500"});
    // 50 ms is too short for an answer that takes 500 ms, so the wait reports false; the next one
    // has time for the rest.
    EXPECT_FALSE(HttpClient::Current().AwaitAnswers(50ms));
    EXPECT_TRUE(HttpClient::Current().AwaitAnswers(10s));
}

TEST(HttpClient, AnAnswerForAnOwnerThatHasEndedIsDropped) {
    LoopbackServer server;
    TestWorld world;
    // Held by pointer so that the owner can be ended while its request is still open.
    auto answers = std::make_unique<Answers>();
    answers->Send({.url = server.Url() + "/x"});
    answers.reset();
    // The request still has to leave the count of those in flight, although its callback must not
    // run: it would write into the destroyed list.
    EXPECT_TRUE(RunUntilAnswered(world, [] { return HttpClient::Current().InFlight() == 0; }));
    // Only the answer is dropped; the request itself still reached the server.
    EXPECT_EQ(server.Seen().size(), 1u);
}

}  // namespace
}  // namespace tavik
