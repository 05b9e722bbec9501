/*
 * Runs TavikApi against a loopback server and checks both directions: what each endpoint puts on
 * the wire, and what becomes of good and bad answers. A Setup call builds an endpoint and leaves
 * it in a slot of the api; the world then runs it and returns its answer, and the test looks at
 * the server's record or passes the answer to a reader. The last test gives hand-made answers to
 * the readers without any server. Values that are secret are also searched for in the log.
 */
#include "Framework/Platform/Web/TavikApi.h"

#include "Engine/Web/UrlEncoding.h"
#include "Framework/Platform/Web/Answers.h"
#include "Tests/Web/LoopbackServer.h"
#include "Tests/Web/WebWorld.h"

namespace tavik {
namespace {

// Values that must never reach the log.
constexpr auto kPassword = "p&ss=w0rd secret";
constexpr auto kOtp = "731904";
// Six digits, so that no port number in a log line can contain it.
constexpr auto kPin = "441726";
constexpr auto kToken = "tok-Zr81-user";
// Differs from kToken so that a header shows which was sent: the token reported to the api or the
// one handed to the call.
constexpr auto kAnswerToken = "tok-Qw55-answer";

// Undoes the form escaping and yields a map, so comparisons do not depend on the order in which
// fields were sent. An empty body gives no fields, as the GET cases expect.
httplib::Params FormOf(const std::string& body) {
    httplib::Params fields;
    httplib::detail::parse_query_text(body, fields);
    return fields;
}

TEST(TavikApi, EachEndpointSendsItsExactRequest) {
    // The answers to token requests carry a token too: they must not be logged either.
    LoopbackServer server{[](const httplib::Request& request, httplib::Response& response) {
        const bool carriesToken =
            request.path == "/auth/user/login" || request.path.starts_with("/auth/user/device/login/");
        response.set_content(
            carriesToken ? std::string{"{\"token\": \""} + kAnswerToken + "\"}" : "{\"ok\": true}",
            "application/json");
    }};
    WebWorld world{server.Url()};
    TavikApi& api = *world.api;
    // Reported before any endpoint is built, so a request without an Authorization header shows
    // that its endpoint leaves the token out, not that there was none to send.
    api.ReportTokenChange(kToken);

    struct Case {
        std::shared_ptr<Endpoint> call;
        // A reference, so the loop sees what the slot holds after all the Setup calls have run,
        // not a copy taken when the case was listed.
        std::shared_ptr<Endpoint>& slot;
        std::string method, target;
        httplib::Params form;
        // The text SeenRequest::Header gives for a missing header; a case that names nothing here
        // demands that none is sent.
        std::string authorization = "(none)";
    };
    const EvaluationPayload payload{
        .response = 1, .question = "Is the valve shut?", .options = {"Yes", "No"}};
    // The payload travels as JSON, indented by four spaces, inside the single form field "data".
    // Of the numbers passed below, 3 and 12 go into the query as stepId and module, and 5 becomes
    // the separate field "score".
    const std::string evaluationData =
        "{\n    \"response\": 1,\n    \"question\": \"Is the valve shut?\",\n    \"options\": [\n"
        "        \"Yes\",\n        \"No\"\n    ]\n}";
    // Several arguments hold characters with a meaning in an address. "asha/k" must arrive as
    // asha%2Fk and "dev?1" as dev%3F1, or they would open a new path segment or a query. A space
    // is %20 in an address but + in a form body.
    Case cases[] = {
        {api.SetupLoginEndpoint("asha k", kPassword, "dev-1"),
         api.loginUser,
         "POST",
         "/auth/user/login",
         {{"userName", "asha k"}, {"password", kPassword}, {"deviceId", "dev-1"}}},
        {api.SetupPostEvaluation(3, 12, 5, payload),
         api.postEvaluation,
         "POST",
         "/api/v1/evaluation/?stepId=3&module=12",
         {{"data", evaluationData}, {"score", "5"}},
         std::string{"Bearer "} + kToken},
        {api.SetupGetUserLogin(kAnswerToken),
         api.getUserLogin,
         "GET",
         "/auth/user/login",
         {},
         std::string{"Bearer "} + kAnswerToken},
        {api.SetupPostRegisterDevice(kOtp, "dev-1", "asha/k"),
         api.postRegisterDevice,
         "POST",
         "/auth/user/device/register/asha%2Fk",
         {{"otp", kOtp}, {"deviceId", "dev-1"}}},
        {api.SetupPostPincodeLogin(kPin, "dev 1"),
         api.postPincodeLogin,
         "POST",
         "/auth/user/device/login/dev%201",
         {{"pincode", kPin}}},
        {api.SetupPostValidateDevice("asha k", "dev&1"),
         api.postValidateDevice,
         "POST",
         "/auth/user/device/validate?userName=asha%20k&deviceId=dev%261",
         {}},
        {api.SetupPostRegisterDeviceIdEndppoint(kOtp, "dev-1"),
         api.postRegisterDeviceId,
         "POST",
         "/auth/user/device/register",
         {{"otp", kOtp}, {"deviceId", "dev-1"}}},
        {api.SetupResetPasswordEndpoint("asha", "asha@plant.example"),
         api.postResetPassword,
         "POST",
         "/auth/user/forgot-password/",
         {{"userName", "asha"}, {"email", "asha@plant.example"}}},
        {api.SetupGetDeviceIsRegistered("dev?1"),
         api.getDeviceIsRegistered,
         "GET",
         "/auth/user/device/dev%3F1",
         {}},
        {api.SetupGetCmsInformation("Corvane & Co"),
         api.getCmsInformation,
         "GET",
         "/auth/client/?clientName=Corvane%20%26%20Co",
         {},
         std::string{"Bearer "} + kToken},
    };

    for (Case& each : cases) {
        EXPECT_EQ(each.slot, each.call) << each.target;
        EXPECT_EQ(each.call->status, e_RequestStatus::Ready);
        const s_ResponseStructure answer = world.Run(each.call);
        EXPECT_EQ(answer.code, 200);
        EXPECT_FALSE(answer.error);
        EXPECT_EQ(each.call->status, e_RequestStatus::Done);

        // The server records a request before it answers, so once the run has returned, the last
        // entry is this case's request.
        const SeenRequest seen = server.Seen().back();
        EXPECT_EQ(seen.method, each.method);
        EXPECT_EQ(seen.target, each.target);
        EXPECT_EQ(FormOf(seen.body), each.form) << each.target;
        // Counted because Header returns just one value and would hide a duplicate. The GET
        // requests are held to this too.
        EXPECT_EQ(seen.HeaderCount("Content-Type"), 1) << each.target;
        EXPECT_EQ(seen.Header("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(seen.Header("Cache-Control"), "no-cache");
        EXPECT_EQ(seen.Header("Authorization"), each.authorization) << each.target;
    }
    // Escaped as a form: the password's "&" and "=" cannot start a field of their own.
    EXPECT_EQ(server.Seen().front().body, "userName=asha+k&password=p%26ss%3Dw0rd+secret&deviceId=dev-1");

    // Searched after all the cases have run, so the lines written for requests and for answers are
    // both covered.
    for (const std::string& line : world.log) {
        for (const std::string secret : {kPassword, kOtp, kPin, kToken, kAnswerToken}) {
            EXPECT_THAT(line, Not(HasSubstr(secret)));
        }
    }
    // The log names the header and the form fields but withholds their values. Finding these lines
    // also shows that the search above had something to look through.
    EXPECT_THAT(world.log, Contains("Authorization - (not shown)"));
    EXPECT_THAT(world.log, Contains("Calling post method on " + server.Url() +
                                    "/auth/user/login | body: fields userName, password, deviceId"));
}

TEST(TavikApi, JoinsTheBaseAddressAndThePathAsTheyStand) {
    LoopbackServer server;
    // The base ends in a slash and the path begins with one; neither is dropped, hence the double
    // slash after v2.
    WebWorld world{server.Url() + "/v2/"};
    world.Run(world.api->SetupGetDeviceIsRegistered("dev-1"));
    EXPECT_EQ(server.Seen().back().target, "/v2//auth/user/device/dev-1");
}

TEST(TavikApi, AnEndpointBuiltAgainLeavesTheOneInFlightToFinishOnItsOwn) {
    LoopbackServer server;
    WebWorld world{server.Url()};
    const auto first = world.api->SetupGetDeviceIsRegistered("first");
    std::vector<std::string> ends;
    first->IsDone.Add(*world.holder, [&] { ends.push_back("first"); });
    // Sent but not waited for, so the next Setup call replaces the slot while this request is
    // still under way.
    first->Request(*world.api);
    const auto second = world.api->SetupGetDeviceIsRegistered("second");
    EXPECT_EQ(world.api->getDeviceIsRegistered, second);
    world.Run(second);
    // The two requests may finish in either order, so the first may still need frames after the
    // second is done.
    EXPECT_TRUE(RunUntilAnswered(world, [&] { return !ends.empty(); }));
    // A single entry: the handler ran once, and the second endpoint's end did not set it off.
    EXPECT_THAT(ends, ElementsAre("first"));
}

// Every way an answer can go wrong reaches the caller once, as a failure with a message to show.
TEST(TavikApi, EveryBadAnswerBecomesAFailureWithAMessageToShow) {
    std::string refused;
    {
        // Starts and ends within this block, which leaves an address where nothing listens any
        // more, so connecting to it is refused.
        const LoopbackServer gone;
        refused = gone.Url();
    }
    // The request itself says what to answer, through its status and answer parameters. "big"
    // stands for 3000 spaces, which keeps the long body out of the address.
    LoopbackServer server{[](const httplib::Request& request, httplib::Response& response) {
        const std::string& answer = request.get_param_value("answer");
        response.status = std::stoi(request.get_param_value("status"));
        response.set_content(answer == "big" ? std::string(3000, ' ') : answer, "application/json");
    }};
    struct Case {
        std::string base;
        int status;
        std::string body;
        // The HTTP status, or 0 when no answer was accepted: the refused connection, but also the
        // oversized answer, although the server sent it with status 200.
        int64_t code;
        // Error covers the failed connection, the 404 and 500 answers and the oversized one. The
        // 200 and 201 cases end as Done even if their body is useless; there the failure comes
        // from the reader.
        e_RequestStatus ends;
        std::string message;
    };
    const Case cases[] = {
        {refused, 200, "{}", 0, e_RequestStatus::Error,
         "The training service can't be reached: Failed to connect"},
        {"", 500, R"({"message": "The database is down"})", 500, e_RequestStatus::Error,
         "The database is down"},
        {"", 500, "Internal Server Error", 500, e_RequestStatus::Error, "answered with status 500"},
        {"", 404, R"({"message": "No such user"})", 404, e_RequestStatus::Error, "No such user"},
        {"", 200, "<html>proxy login</html>", 200, e_RequestStatus::Done, "answer that cannot be read"},
        {"", 200, "[1, 2]", 200, e_RequestStatus::Done, "answer that cannot be read"},
        {"", 200, R"({"user": {"roles": "trainer"}})", 200, e_RequestStatus::Done, "lacks user.userName"},
        {"", 200, R"({"user": "asha"})", 200, e_RequestStatus::Done, "lacks user.userName"},
        {"", 200, R"({"user": {"userName": 7, "roles": "trainer"}})", 200, e_RequestStatus::Done,
         "wrong kind of user.userName"},
        {"", 200, R"({"user": {"userName": "asha"}})", 200, e_RequestStatus::Done, "lacks user.roles"},
        {"", 201, R"({"user": {"userName": "asha", "roles": "trainer"}})", 201, e_RequestStatus::Done,
         "answered with status 201"},
        {"", 200, "big", 0, e_RequestStatus::Error, "larger than 2000 bytes"},
    };
    for (const Case& each : cases) {
        WebWorld world{each.base.empty() ? server.Url() : each.base};
        // The limit lies above every other answer in the table and below the 3000 bytes of "big",
        // so that case alone runs into it.
        HttpClient::Current().Configure({.maxAnswerBytes = 2000});
        const auto call = world.api->SetupGetUserLogin("tok");
        // Added after Setup and before the run, so the address must be put together when the
        // request is sent. Encoding keeps quotes, spaces and braces of the body within one
        // parameter.
        call->endpointPath +=
            "?status=" + std::to_string(each.status) + "&answer=" + PercentEncode(each.body);
        const s_ResponseStructure answer = world.Run(call);

        EXPECT_EQ(answer.code, each.code) << each.body;
        EXPECT_EQ(call->status, each.ends) << each.body;
        EXPECT_EQ(answer.error.has_value(), each.ends == e_RequestStatus::Error) << each.body;
        // The reader is given failed answers as well: it must pass on the connection error or the
        // server's own message, so a caller has one place to look for the text.
        const auto read = ReadSignedInUser(answer);
        EXPECT_FALSE(read) << each.body;
        EXPECT_THAT(read.error, HasSubstr(each.message)) << each.body;
    }
}

TEST(Answers, ReadWhatTheSignInFlowsNeed) {
    // Wraps a body as a plain status 200 answer, so that only the content decides the outcome.
    const auto ok = [](std::string body) {
        return s_ResponseStructure{.data = std::move(body), .code = 200};
    };

    // The extra "id" must be ignored, not refused.
    const auto user =
        ReadSignedInUser(ok(R"({"user": {"userName": "asha", "roles": "trainer", "id": "7"}})"));
    ASSERT_TRUE(user);
    EXPECT_EQ(user.value->userName, "asha");
    EXPECT_EQ(user.value->roles, "trainer");

    // Roles are absent here and the read still succeeds, whereas ReadSignedInUser fails without
    // them; this reader insists on the token instead.
    const auto signIn = ReadPasswordSignIn(ok(R"({"user": {"userName": "asha"}, "token": "t1"})"));
    ASSERT_TRUE(signIn);
    EXPECT_EQ(signIn.value->token, "t1");
    EXPECT_THAT(ReadPasswordSignIn(ok(R"({"user": {"userName": "asha"}})")).error, HasSubstr("lacks token"));

    // "Not registered" is a successful read that holds false, distinct from an answer that could
    // not be read.
    EXPECT_EQ(ReadIsRegistered(ok(R"({"isRegistered": false})")).value, false);
    EXPECT_EQ(ReadIsRegistered(ok(R"({"isRegistered": true})")).value, true);
    // Text is not converted: "yes" is an error, not true.
    EXPECT_THAT(ReadIsRegistered(ok(R"({"isRegistered": "yes"})")).error, HasSubstr("wrong kind"));
    EXPECT_EQ(ReadToken(ok(R"({"token": "t2"})")).value, "t2");
    EXPECT_FALSE(ReadToken(ok(R"({"message": "no PIN"})")));
    EXPECT_EQ(ReadRoles(ok(R"({"roles": "trainee"})")).value, "trainee");

    EXPECT_EQ(ReadMessage({.data = R"({"message": "Wrong password"})", .code = 401}), "Wrong password");
    // A body that cannot be read gives an empty message rather than a failure, while a connection
    // error, as in the next check, supplies its own text.
    EXPECT_EQ(ReadMessage({.data = "not json", .code = 500}), "");
    EXPECT_EQ(ReadMessage({.code = 0, .error = "Timeout"}), "The training service can't be reached: Timeout");
}

}  // namespace
}  // namespace tavik
