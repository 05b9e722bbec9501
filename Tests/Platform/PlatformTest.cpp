/*
 * Runs the sign-in flow of Platform against a classroom service on this machine: a device is
 * registered with a code, a user signs in by password or PIN, and the token received is then
 * checked for the user's name and role. Requests answer through events, so a test attaches a
 * Recording before it makes the call, lets the world run in Await until the answer is in, and then
 * reads the last entry. The stored token links the steps: signing in writes it, a restart finds it
 * again, a device check that gets no usable answer leaves it alone, and logout removes it.
 */
#include <filesystem>
#include <fstream>

#include "Tests/Platform/SignInWorld.h"

namespace tavik {
namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in{file, std::ios::binary};
    // The first iterator reads to the end of the stream, which the empty braces stand for. A file
    // that can't be opened gives an empty string, not an error.
    return {std::istreambuf_iterator<char>{in}, {}};
}

TEST(Platform, RegistersTheDeviceByCodeThenSignsInByPassword) {
    ClassroomService classroom;
    SignInWorld world{classroom.baseUrl};
    Platform& platform = *world.platform;

    Recording registered{platform.OnDeviceIdValidateComplete};
    platform.ValidateDeviceUsingDeviceId();
    ASSERT_TRUE(world.Await(registered));
    // False is a proper answer, that the device is not registered yet. A check that fails is
    // reported by another event, OnDeviceIdValidateFailed.
    EXPECT_EQ(registered.back(), false);

    Recording done{platform.OnOtpRequestComplete};
    Recording failed{platform.OnOtpRequestFailed};
    // The refused code comes first, which also shows that a failed attempt does not keep the right
    // code from working afterwards.
    platform.SendDeviceOTP("ZZZZZZ");
    ASSERT_TRUE(world.Await(failed));
    EXPECT_EQ(failed.back(), "error registering the device");
    platform.SendDeviceOTP(classroom.Code("asha"));
    ASSERT_TRUE(world.Await(done));
    EXPECT_EQ(done.back(), Platform::DeviceId());
    platform.ValidateDeviceUsingDeviceId();
    // The 1 is the number of answers already recorded, so Await waits for the second one. Without
    // it the old answer would satisfy the wait at once.
    ASSERT_TRUE(world.Await(registered, 1));
    EXPECT_EQ(registered.back(), true);

    Recording signedIn{platform.OnLoginComplete};
    platform.Login("asha", "guess");
    ASSERT_TRUE(world.Await(signedIn));
    // The event carries a user name and an error text, of which one is set: here the error, and
    // after the right password the name.
    EXPECT_EQ(std::get<0>(signedIn.back()), std::nullopt);
    EXPECT_THAT(std::get<1>(signedIn.back()).value_or(""), Not(IsEmpty()));
    EXPECT_EQ(world.StoredToken(), std::nullopt);

    platform.Login("asha", kTrainerPassword);
    ASSERT_TRUE(world.Await(signedIn, 1));
    EXPECT_EQ(signedIn.back(), std::tuple(std::optional<std::string>{"asha"}, std::optional<std::string>{}));
    ASSERT_TRUE(world.StoredToken());
    // After a sign-in the token is held in three places that must agree: the stored data, the
    // platform and its API client.
    EXPECT_EQ(platform.apiToken, world.StoredToken());
    EXPECT_EQ(platform.tavikApi->apiToken, *world.StoredToken());
    EXPECT_EQ(platform.userRole.Get(), e_UserRole::None) << "the role comes with the token check";

    Recording accepted{platform.OnTokenDataReceived};
    platform.GetPlayerInformationFromToken(*world.StoredToken());
    ASSERT_TRUE(world.Await(accepted));
    EXPECT_EQ(accepted.back(), true);
    EXPECT_EQ(platform.userRole.Get(), e_UserRole::trainer);
    EXPECT_EQ(platform.userName, "asha");

    // A refused token is answered by the same event with false, so a listener has to look at the
    // value and not just at the arrival.
    platform.GetPlayerInformationFromToken("not-a-token");
    ASSERT_TRUE(world.Await(accepted, 1));
    EXPECT_EQ(accepted.back(), false);
}

TEST(Platform, RegistersTheDeviceToAUserAndSignsInByPin) {
    ClassroomService classroom;
    SignInWorld world{classroom.baseUrl};
    Platform& platform = *world.platform;

    Recording validated{platform.OnDeviceValidateComplete};
    // This first answer is awaited but not judged. It has to be in before the second check, which
    // is told apart by its count.
    platform.ValidateDevice("ravi");
    ASSERT_TRUE(world.Await(validated));

    Recording registered{platform.OnOtpRequestComplete};
    platform.SendOTP("ravi", classroom.Code("ravi"));
    ASSERT_TRUE(world.Await(registered));
    // Registering the device to a user already sets the role, while in the password sign-in above
    // the role is still None until the token is checked.
    EXPECT_EQ(platform.userRole.Get(), e_UserRole::trainee);
    platform.ValidateDevice("ravi");
    ASSERT_TRUE(world.Await(validated, 1));
    EXPECT_TRUE(validated.back().has_value()) << "the device is the user's now";

    Recording pin{platform.OnPincodeRequestComplete};
    platform.RequestPincodeLogin("0000");
    ASSERT_TRUE(world.Await(pin));
    // A wrong PIN raises the same event as a right one, with no token in it, and nothing is
    // stored.
    EXPECT_EQ(pin.back(), std::nullopt);
    EXPECT_EQ(world.StoredToken(), std::nullopt);
    platform.RequestPincodeLogin(kTraineePin);
    ASSERT_TRUE(world.Await(pin, 1));
    ASSERT_TRUE(pin.back());
    EXPECT_EQ(world.StoredToken(), pin.back());

    Recording accepted{platform.OnTokenDataReceived};
    platform.GetPlayerInformationFromToken(*pin.back());
    ASSERT_TRUE(world.Await(accepted));
    EXPECT_EQ(accepted.back(), true);
    EXPECT_EQ(platform.userName, "ravi");
    EXPECT_EQ(platform.userRole.Get(), e_UserRole::trainee);
}

TEST(Platform, ARestartFindsTheStoredTokenUntilLogout) {
    ClassroomService classroom;
    // The device's data outlives the first run's world.
    const std::string data = classroom.files.Path() + "/device";
    std::filesystem::create_directories(data);
    {
        // The inner block ends the first world before the second is made, so what the second one
        // knows of the sign-in has to come from the data folder.
        SignInWorld first{classroom.baseUrl, data};
        Recording registered{first.platform->OnOtpRequestComplete};
        first.platform->SendDeviceOTP(classroom.Code("asha"));
        ASSERT_TRUE(first.Await(registered));
        Recording signedIn{first.platform->OnLoginComplete};
        first.platform->Login("asha", kTrainerPassword);
        ASSERT_TRUE(first.Await(signedIn));
        ASSERT_EQ(std::get<0>(signedIn.back()), "asha");
    }
    SignInWorld again{classroom.baseUrl, data};
    Platform& platform = *again.platform;
    Recording found{platform.OnAuthenticationComplete};
    platform.CheckAuthentication();
    // No Await stands before this check: CheckAuthentication has raised its event by the time it
    // returns. The same holds for PerformLogout below.
    EXPECT_THAT(found, ElementsAre(true));
    Recording accepted{platform.OnTokenDataReceived};
    platform.GetPlayerInformationFromToken(platform.GetAPIToken());
    ASSERT_TRUE(again.Await(accepted));
    EXPECT_EQ(accepted.back(), true);
    EXPECT_EQ(platform.userName, "asha");

    Recording loggedOut{platform.OnLogoutComplete};
    platform.PerformLogout();
    EXPECT_EQ(loggedOut.size(), 1u);
    EXPECT_EQ(again.StoredToken(), std::nullopt);
    // Logout has to clear the copies in memory as well as the stored token, or later requests
    // could still carry it.
    EXPECT_EQ(platform.apiToken, "");
    EXPECT_EQ(platform.tavikApi->apiToken, "");
    EXPECT_EQ(platform.userName, "");
    platform.CheckAuthentication();
    EXPECT_THAT(found, ElementsAre(true, false));
}

TEST(Platform, ADeviceCheckWithoutAnAnswerKeepsTheStoredToken) {
    std::string unreachable;
    {
        ClassroomService gone;
        // The service ends with this block, so the address it had is one where it no longer
        // answers.
        unreachable = gone.baseUrl;
    }
    // What the device check answers: the status, then the body ("big" is more than the client takes).
    const struct {
        std::string base;
        int status;
        std::string body;
        std::string message;
    } cases[] = {
        {unreachable, 200, "", "can't be reached"},
        {"", 500, R"({"message": "down"})", "not working"},
        {"", 200, "<html>proxy login</html>", "cannot be read"},
        {"", 200, R"({"registered": true})", "cannot be read"},
        {"", 200, "big", "can't be reached"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.body);
        // The handler holds a reference to the current case, and the server lives no longer than
        // that turn of the loop. It is made before the world, so the world goes first and the
        // server is still there while the world closes.
        const LoopbackServer server{[&each](const httplib::Request&, httplib::Response& response) {
            response.status = each.status;
            response.set_content(each.body == "big" ? std::string(3000, ' ') : each.body, "application/json");
        }};
        SignInWorld world{each.base.empty() ? server.Url() : each.base};
        // With a limit of 2000 bytes the 3000 spaces are too many, while the other bodies, at most
        // 24 characters long, fit.
        HttpClient::Current().Configure({.maxAnswerBytes = 2000});
        Platform& platform = *world.platform;
        platform.localStorage.SetStoredData("token", "kept-token");
        Recording registered{platform.OnDeviceIdValidateComplete};
        Recording failed{platform.OnDeviceIdValidateFailed};
        platform.ValidateDeviceUsingDeviceId();
        // Each case must end in the failure event and leave the other one silent. An unreadable
        // answer taken for "not registered" would send a registered user through registration
        // again.
        ASSERT_TRUE(world.Await(failed));
        EXPECT_THAT(failed.back(), HasSubstr(each.message));
        EXPECT_THAT(registered, IsEmpty());
        EXPECT_EQ(world.StoredToken(), "kept-token");
    }
}

TEST(Platform, RolesOtherThanTrainerExactlyMakeATrainee) {
    SignInWorld world{"http://127.0.0.1:1"};
    // The comparison heeds case, and an empty role also falls to trainee, so an unknown role does
    // not gain the trainer's rights.
    for (const auto& [roles, role] : std::vector<std::pair<std::string, e_UserRole>>{
             {"trainer", e_UserRole::trainer}, {"Trainer", e_UserRole::trainee}, {"", e_UserRole::trainee}}) {
        world.platform->SetRoles(roles);
        EXPECT_EQ(world.platform->userRole.Get(), role) << roles;
    }
}

TEST(Platform, ASecondCopyDestroysItselfAndTheFirstStays) {
    SignInWorld world{"http://127.0.0.1:1"};
    const Ref<Object> copy = world.CreateObject("Platform again");
    copy->Add<Platform>();
    world.Run(TestWorld::kFrame);
    // The copy goes during the frame just run, and its Ref then tests false. Both ways of finding
    // the platform must still lead to the first.
    EXPECT_FALSE(copy);
    EXPECT_EQ(Platform::Instance().Get(), world.platform.Get());
    EXPECT_EQ(PlatformLink::Get(), world.platform.Get());
}

TEST(Platform, LeavesNoSecretInTheLogThePreferencesOrTheDatabase) {
    ClassroomService classroom;
    SignInWorld world{classroom.baseUrl};
    Platform& platform = *world.platform;
    std::vector<std::string> secrets{kTrainerPassword, kTraineePassword, kTraineePin};

    Recording registered{platform.OnOtpRequestComplete};
    secrets.push_back(classroom.Code("ravi"));
    // Each secret is added to the list before it is used, so the search below looks for exactly
    // the text that was sent.
    platform.SendDeviceOTP(secrets.back());
    ASSERT_TRUE(world.Await(registered));
    secrets.push_back(classroom.Code("ravi"));
    platform.SendOTP("ravi", secrets.back());
    ASSERT_TRUE(world.Await(registered, 1));
    Recording pin{platform.OnPincodeRequestComplete};
    platform.RequestPincodeLogin(kTraineePin);
    ASSERT_TRUE(world.Await(pin));
    secrets.push_back(pin.back().value_or("no token"));
    Recording signedIn{platform.OnLoginComplete};
    platform.Login("asha", kTrainerPassword);
    ASSERT_TRUE(world.Await(signedIn));
    // The token is noted before the logout, which empties it.
    secrets.push_back(platform.GetAPIToken());
    Recording accepted{platform.OnTokenDataReceived};
    platform.GetPlayerInformationFromToken(platform.GetAPIToken());
    ASSERT_TRUE(world.Await(accepted));
    platform.PerformLogout();

    std::vector<std::string> places;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{world.DataFolder()}) {
        if (entry.is_regular_file()) places.push_back(Contents(entry.path()));
    }
    for (const auto& entry : std::filesystem::directory_iterator{classroom.files.Path()}) {
        if (entry.is_regular_file()) places.push_back(Contents(entry.path()));
    }
    // Without files to search the checks below would pass without testing anything, so at least
    // two must have been read.
    ASSERT_GE(places.size(), 2u);
    for (const std::string& line : world.log) places.push_back(line);
    for (const std::string& secret : secrets) {
        for (const std::string& place : places) EXPECT_THAT(place, Not(HasSubstr(secret)));
    }
}

}  // namespace
}  // namespace tavik
