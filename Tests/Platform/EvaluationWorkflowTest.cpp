/*
 * Sends answers through EvaluationWorkflow over real HTTP and checks what arrives, what is
 * reported and what is logged. The first test uses the real TrainingService with its store; the
 * others use a LoopbackServer, which shows the raw request or answers with a chosen status. An
 * answer needs Initialize with a valid module first, then SubmitResponse, and its outcome comes
 * later as a bool from onEvaluationSubmitted. Each test therefore attaches its Recording before
 * submitting and runs frames until the outcome is there.
 */
#include "Framework/Platform/Evaluation/EvaluationWorkflow.h"
#include "Services/Training/TrainingService.h"
#include "Tests/Web/WebWorld.h"

namespace tavik {
namespace {

using ::testing::SizeIs;

/// The web client with the answer poster beside it, on the object that holds them across scenes.
struct Poster : WebWorld {
    Ref<EvaluationWorkflow> workflow;

    explicit Poster(const std::string& baseUrl) : WebWorld{baseUrl} {
        workflow = CreateObject("Evaluation", holder)->Add<EvaluationWorkflow>();
        TestWorld::Run(TestWorld::kFrame);
    }
};

TEST(EvaluationWorkflow, PostsEachAnswerWithItsModuleAndTheUsersTokenAndTheServiceStoresIt) {
    TemporaryFolder files;
    // Folder, store and service are declared in this order because they are destroyed in reverse:
    // the service goes before the store it uses, and the store before the folder with its file.
    Store store{files.Path() + "/service.db"};
    store.AddUser("asha", "trainee", "correct horse 9&=", std::nullopt);
    TrainingService service{store, StepTexts{}};
    // Port 0 lets the system pick a free port, so parallel runs don't collide; the number returned
    // is needed for the client's address.
    const int port = service.Bind("127.0.0.1", 0);
    service.Start();

    Poster poster{"http://127.0.0.1:" + std::to_string(port)};
    // As after a sign-in resumed from the stored token.
    const std::string token = store.NewToken(store.FindUser("asha")->id, WallClock::now());
    poster.api->ReportTokenChange(token);
    Recording submitted{poster.workflow->onEvaluationSubmitted};
    poster.workflow->Initialize(7);
    poster.workflow->SubmitResponse(4, "Is a hard hat needed under a crane?", {"Yes", "No"}, 1, 10);
    poster.workflow->SubmitResponse(5, "May a guard be removed while the belt runs?", {"No", "Yes"}, 0, 0);
    ASSERT_TRUE(RunUntilAnswered(poster, [&] { return submitted.size() == 2; }));
    EXPECT_THAT(submitted, ElementsAre(true, true));

    const std::vector<StoredAnswer> answers = store.Answers();
    ASSERT_THAT(answers, SizeIs(2));
    std::vector<StoredAnswer> byStep = answers;
    // Two requests are under way at once and may be stored in either order, so the rows are sorted
    // by step: 4, then 5.
    std::ranges::sort(byStep, {}, &StoredAnswer::stepId);
    EXPECT_EQ(byStep[0].user, store.FindUser("asha")->id);
    EXPECT_EQ(byStep[0].module, 7);
    EXPECT_EQ(byStep[0].stepId, 4);
    EXPECT_EQ(byStep[0].score, 10);
    // The whole text is compared, so a change to the indentation, the key order or the order of
    // the options fails here. The response is stored as the number that was passed in.
    EXPECT_EQ(byStep[0].data, R"({
    "response": 1,
    "question": "Is a hard hat needed under a crane?",
    "options": [
        "Yes",
        "No"
    ]
})");
    EXPECT_EQ(byStep[1].stepId, 5);
    EXPECT_EQ(byStep[1].score, 0);
    EXPECT_THAT(byStep[1].data, HasSubstr(R"("response": 0,)"));
    EXPECT_THAT(poster.log, Contains(HasSubstr("Submitted evaluation response to platform successfully")));
    // The token goes out in a request header and must not turn up in the log.
    for (const std::string& line : poster.log) EXPECT_THAT(line, Not(HasSubstr(token)));
    service.Stop();
}

TEST(EvaluationWorkflow, SendsTheExactWireForm) {
    LoopbackServer server;
    Poster poster{server.Url()};
    poster.api->ReportTokenChange("token-1");
    Recording submitted{poster.workflow->onEvaluationSubmitted};
    poster.workflow->Initialize(12);
    // The ampersand and the spaces make the encoding visible: "Lock & tag?" has to arrive as
    // Lock+%26+tag%3F, since a bare & would end the data field early.
    poster.workflow->SubmitResponse(3, "Lock & tag?", {"Yes", "No"}, 1, 5);
    ASSERT_TRUE(RunUntilAnswered(poster, [&] { return !submitted.empty(); }));
    ASSERT_THAT(server.Seen(), SizeIs(1));
    const SeenRequest seen = server.Seen()[0];
    EXPECT_EQ(seen.method, "POST");
    // Step and module travel in the query, while the answer's JSON and the score travel in the
    // body.
    EXPECT_EQ(seen.target, "/api/v1/evaluation/?stepId=3&module=12");
    EXPECT_EQ(seen.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen.Header("Cache-Control"), "no-cache");
    EXPECT_EQ(seen.Header("Authorization"), "Bearer token-1");
    // The indented JSON of the answer, and the score, as form fields.
    EXPECT_EQ(seen.body,
              "data=%7B%0A++++%22response%22%3A+1%2C%0A++++%22question%22%3A+%22Lock+%26+tag%3F%22%2C%0A++++"
              "%22options%22%3A+%5B%0A++++++++%22Yes%22%2C%0A++++++++%22No%22%0A++++%5D%0A%7D&score=5");
}

TEST(EvaluationWorkflow, RefusesAnInvalidModuleAndSendsNothingUntilInitialized) {
    LoopbackServer server;
    Poster poster{server.Url()};
    Recording submitted{poster.workflow->onEvaluationSubmitted};
    // Without a module the answer is dropped with a log line, and no outcome is reported, so a
    // listener must not count on one.
    poster.workflow->SubmitResponse(1, "Q", {"Yes", "No"}, 1, 1);
    // Gives a request that was sent by mistake time to arrive; checking at once would prove
    // nothing.
    poster.TestWorld::Run(0.5s);
    EXPECT_THAT(server.Seen(), IsEmpty());
    EXPECT_THAT(submitted, IsEmpty());
    EXPECT_THAT(poster.log, Contains(HasSubstr("Evaluation workflow has not been initialized yet, please "
                                               "initialize it using Initialize()")));
    poster.workflow->Initialize(7);
    // A refused id leaves the earlier one in force: 7 stays after -1. The lowest valid id is 0, as
    // checked below.
    poster.workflow->Initialize(-1);
    EXPECT_EQ(poster.workflow->moduleId, 7);
    EXPECT_THAT(poster.log, Contains(HasSubstr("Invalid moduleId specified")));
    EXPECT_FALSE(EvaluationWorkflow::IsModuleIdValid(-1));
    EXPECT_TRUE(EvaluationWorkflow::IsModuleIdValid(0));
}

TEST(EvaluationWorkflow, ReportsEveryAnswerOtherThan200AsAFailureAndLogsWhy) {
    // 201 is a success in HTTP but counts as a failure here, because the workflow accepts 200
    // alone.
    const std::vector<int> statuses{201, 401, 500};
    for (const int status : statuses) {
        SCOPED_TRACE(status);
        // Server and poster are new for each status, so the log, the errors and the recording
        // start empty and the exact counts below hold.
        LoopbackServer server{[&](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(R"({"message": "not taken"})", "application/json");
        }};
        Poster poster{server.Url()};
        poster.api->ReportTokenChange("token-2");
        Recording submitted{poster.workflow->onEvaluationSubmitted};
        poster.workflow->Initialize(3);
        poster.workflow->SubmitResponse(1, "Q", {"Yes", "No"}, 0, 0);
        ASSERT_TRUE(RunUntilAnswered(poster, [&] { return !submitted.empty(); }));
        EXPECT_THAT(submitted, ElementsAre(false));
        EXPECT_THAT(poster.errors, Contains(HasSubstr("Could not submit evaluation successfully")));
        // One refused post writes exactly two error lines, the one checked above among them.
        EXPECT_THAT(poster.errors, SizeIs(2));
        for (const std::string& line : poster.log) EXPECT_THAT(line, Not(HasSubstr("token-2")));
    }
    // And when nothing answers at all.
    Poster poster{"http://127.0.0.1:1"};
    Recording submitted{poster.workflow->onEvaluationSubmitted};
    poster.workflow->Initialize(3);
    poster.workflow->SubmitResponse(1, "Q", {"Yes", "No"}, 0, 0);
    // A connection that fails has no status at all, yet it must still report false, or whoever
    // waits for the outcome would wait forever.
    ASSERT_TRUE(RunUntilAnswered(poster, [&] { return !submitted.empty(); }));
    EXPECT_THAT(submitted, ElementsAre(false));
}

}  // namespace
}  // namespace tavik
