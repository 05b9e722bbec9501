#include "Engine/Web/HttpClient.h"

#include "Engine/Web/UrlEncoding.h"
#include "Tests/Web/LoopbackServer.h"

namespace tavik {
namespace {

struct Answers : Owner, std::vector<HttpAnswer> {
    void Send(HttpRequest request) {
        HttpClient::Current().Send(std::move(request), this,
                                   [this](HttpAnswer answer) { push_back(answer); });
    }
};

TEST(UrlEncoding, EscapesEverythingThatCouldChangeAPathAQueryOrAForm) {
    EXPECT_EQ(PercentEncode("asha k/../x?y=1&z#"), "asha%20k%2F..%2Fx%3Fy%3D1%26z%23");
    EXPECT_EQ(PercentEncode("A-z_0.9~"), "A-z_0.9~");
    EXPECT_EQ(PercentEncode("\xC3\xA9+%"), "%C3%A9%2B%25");
    EXPECT_EQ(FormEncode({{"userName", "asha k"}, {"password", "p&ss=w+rd%"}, {"line", "a\nb"}}),
              "userName=asha+k&password=p%26ss%3Dw%2Brd%25&line=a%0Ab");
    EXPECT_EQ(FormEncode({}), "");
}

TEST(HttpClient, SendsMethodHeadersAndBodyAndAnswersBetweenLaterFrames) {
    LoopbackServer server{[](const httplib::Request&, httplib::Response& response) {
        response.status = 201;
        response.set_content("made", "text/plain");
    }};
    TestWorld world;
    Answers answers;
    for (const std::string method : {"POST", "PATCH", "GET"}) {
        answers.Send({.method = method,
                      .url = server.Url() + "/a/b?x=1",
                      .headers = {{"Content-Type", "text/plain"}, {"X-One", "1"}, {"content-type", "form"}},
                      .body = "a=1&b=2"});
    }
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
        EXPECT_EQ(request.HeaderCount("Expect"), 0);
        if (request.method != "GET") {
            EXPECT_EQ(request.HeaderCount("Content-Type"), 1);
            EXPECT_EQ(request.Header("Content-Type"), "form");
        }
    }
    EXPECT_THAT(methods, testing::UnorderedElementsAre("POST", "PATCH", "GET"));
}

// Each of these ends without an answer: code 0, an empty body and a reason.
TEST(HttpClient, WhatNeverAnswersArrivesAsCodeZeroWithoutHoldingUpAFrame) {
    std::string refused;
    {
        const LoopbackServer gone;
        refused = gone.Url();
    }
    LoopbackServer* holding = nullptr;
    LoopbackServer server{[&](const httplib::Request& request, httplib::Response& response) {
        const std::string big(2000, 'x');
        if (request.path == "/silent") {
            holding->HoldUntilEnd();
        } else if (request.path == "/halfway") {
            response.set_chunked_content_provider("text/plain", [&](size_t offset, httplib::DataSink& sink) {
                if (offset == 0) return sink.write("{\"user\":", 8);
                holding->HoldUntilEnd();
                return false;
            });
        } else if (request.path == "/big") {
            response.set_content(big, "text/plain");
        } else if (request.path == "/big-in-pieces") {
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

    TestWorld world;
    HttpClient::Current().Configure({.connectTimeout = 2s, .stallTimeout = 300ms, .maxAnswerBytes = 1000});
    const std::pair<std::string, std::string> cases[] = {
        {refused + "/any", "Couldn't connect"},
        {server.Url() + "/silent", "stalled for 300 ms"},
        {server.Url() + "/halfway", "stalled"},
        {server.Url() + "/big", "larger than 1000 bytes"},
        {server.Url() + "/big-in-pieces", "larger than 1000 bytes"},
        {"ftp://127.0.0.1/file", "not supported"},
    };
    Answers answers;
    for (const auto& [url, reason] : cases) answers.Send({.url = url});

    const World::Scope scope{world};
    auto slowest = std::chrono::steady_clock::duration{};
    ASSERT_TRUE(RunUntilAnswered(world, [&] {
        const auto start = std::chrono::steady_clock::now();
        world.Frame(TestWorld::kFrame);
        slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
        return answers.size() == std::size(cases);
    }));
    EXPECT_LT(slowest, 50ms);

    for (const auto& [url, reason] : cases) {
        const auto answer = std::ranges::find_if(answers, [&](const HttpAnswer& each) {
            return each.error && each.error->find(reason) != std::string::npos;
        });
        ASSERT_NE(answer, answers.end()) << url << " did not end with \"" << reason << "\"";
        EXPECT_EQ(answer->code, 0) << url;
        EXPECT_EQ(answer->body, "") << url;
    }
}

TEST(HttpClient, AnAnswerForAnOwnerThatHasEndedIsDropped) {
    LoopbackServer server;
    TestWorld world;
    auto answers = std::make_unique<Answers>();
    answers->Send({.url = server.Url() + "/x"});
    answers.reset();
    EXPECT_TRUE(RunUntilAnswered(world, [] { return HttpClient::Current().InFlight() == 0; }));
    EXPECT_EQ(server.Seen().size(), 1u);
}

}  // namespace
}  // namespace tavik
