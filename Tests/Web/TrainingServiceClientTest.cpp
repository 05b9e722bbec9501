/*
 * Runs the web client against a live training service in the same process, one call after another,
 * in a single test. Later steps lean on earlier ones: a code registers the device, the password
 * and PIN sign-ins then name that device, and their tokens are used to read the user back.
 * WebWorld sends a call and runs the world until its answer is in. Codes and tokens are gathered
 * on the way, so that the end of the test can search the client's log for them.
 */
#include "Engine/Web/PreferenceStore.h"
#include "Framework/Platform/Web/Answers.h"
#include "Framework/Platform/Web/CmsStore.h"
#include "Services/Training/TrainingService.h"
#include "Tests/Web/WebWorld.h"

namespace tavik {
namespace {

// The space, & and = would split or alter the value in a URL-encoded form if they were sent
// unescaped.
constexpr auto kPassword = "correct horse 9&=";
// Six digits, so that no port number in a log line can contain it.
constexpr auto kPin = "590217";

// The web client and the training service, both ours, speak the same wire form.
TEST(TavikApi, WalksEveryFlowWithTheTrainingService) {
    TemporaryFolder files;
    Store store{files.Path() + "/service.db"};
    store.AddUser("asha", "trainer", kPassword, kPin);
    StepTexts texts;
    texts.Add("client: Corvane\nmodule: 3\nsteps:\n  - [Lift the tray, Hold it level]\n", "steps.yaml");
    TrainingService service{store, std::move(texts)};
    // Port 0 lets the system choose a free one. Bind returns the port chosen, which the client's
    // address needs, so it has to come before the WebWorld.
    const int port = service.Bind("127.0.0.1", 0);
    service.Start();

    WebWorld world{"http://127.0.0.1:" + std::to_string(port)};
    TavikApi& api = *world.api;
    const std::string device = PreferenceStore{world.folder.Path() + "/data"}.DeviceId();
    // Grows as the test receives codes and tokens, since the loop at the end can search just for
    // what is listed here.
    std::vector<std::string> secrets{kPassword, kPin};

    EXPECT_EQ(ReadIsRegistered(world.Run(api.SetupGetDeviceIsRegistered(device))).value, false);
    const std::string deviceCode = store.IssueCode("asha", WallClock::now() + 10min);
    secrets.push_back(deviceCode);
    EXPECT_EQ(world.Run(api.SetupPostRegisterDeviceIdEndppoint(deviceCode, device)).code, 200);
    EXPECT_EQ(ReadIsRegistered(world.Run(api.SetupGetDeviceIsRegistered(device))).value, true);
    EXPECT_NE(world.Run(api.SetupPostRegisterDeviceIdEndppoint(deviceCode, device)).code, 200)
        << "a code is used once";

    const auto signIn = ReadPasswordSignIn(world.Run(api.SetupLoginEndpoint("asha", kPassword, device)));
    ASSERT_TRUE(signIn) << signIn.error;
    EXPECT_EQ(signIn.value->userName, "asha");
    secrets.push_back(signIn.value->token);
    const auto wrong = world.Run(api.SetupLoginEndpoint("asha", "guess", device));
    EXPECT_NE(wrong.code, 200);
    EXPECT_THAT(ReadMessage(wrong), Not(IsEmpty()));

    const auto user = ReadSignedInUser(world.Run(api.SetupGetUserLogin(signIn.value->token)));
    ASSERT_TRUE(user) << user.error;
    EXPECT_EQ(user.value->roles, "trainer");
    EXPECT_FALSE(ReadSignedInUser(world.Run(api.SetupGetUserLogin("not-a-token"))));

    EXPECT_EQ(world.Run(api.SetupPostValidateDevice("asha", device)).code, 200);
    const auto pinToken = ReadToken(world.Run(api.SetupPostPincodeLogin(kPin, device)));
    ASSERT_TRUE(pinToken) << pinToken.error;
    secrets.push_back(*pinToken.value);
    EXPECT_TRUE(ReadSignedInUser(world.Run(api.SetupGetUserLogin(*pinToken.value))));

    // The first code was spent on registering the device, so the second device needs a fresh one.
    const std::string userCode = store.IssueCode("asha", WallClock::now() + 10min);
    secrets.push_back(userCode);
    const auto roles = ReadRoles(world.Run(api.SetupPostRegisterDevice(userCode, "second-device", "asha")));
    EXPECT_EQ(roles.value, "trainer") << roles.error;

    api.ReportTokenChange(*pinToken.value);
    const Ref<CmsStore> cms = world.CreateObject("CmsStore", world.holder)->Add<CmsStore>();
    cms->RefreshCmsData();
    ASSERT_TRUE(RunUntilAnswered(world, [&] { return !cms->cmsData.empty(); }));
    // Module 3 and its step 0 come from the text added at the start. ASSERT ends the test here if
    // either is absent, before the next line dereferences them.
    ASSERT_TRUE(cms->cmsData.Find(3) && cms->cmsData.Find(3)->Find(0));
    EXPECT_EQ(cms->cmsData.Find(3)->Find(0)->content0, "Lift the tray");

    const auto posted = world.Run(
        api.SetupPostEvaluation(2, 3, 10, {.response = 1, .question = "Safe?", .options = {"Yes", "No"}}));
    EXPECT_EQ(posted.code, 200);
    ASSERT_EQ(store.Answers().size(), 1u);
    EXPECT_EQ(store.Answers()[0].score, 10);

    const auto reset = world.Run(api.SetupResetPasswordEndpoint("asha", "asha@plant.example"));
    EXPECT_NE(reset.code, 200);
    EXPECT_THAT(ReadMessage(reset), HasSubstr("no mail"));

    for (const std::string& line : world.log) {
        for (const std::string& secret : secrets) EXPECT_THAT(line, Not(HasSubstr(secret)));
    }
    service.Stop();
}

}  // namespace
}  // namespace tavik
