/*
 * Plays the main menu from registration to the list of trainings, with a ClassroomService
 * answering at its base URL and a MenuWorld as the client. A test types and presses by object id,
 * waits for a screen or an error, then checks the Platform's state and the objects in the scene.
 * What the service answers arrives over later frames, so its result is read only after a wait. A
 * service is declared before the world that talks to it and is therefore destroyed after it. The
 * last test needs no menu and opens a small scene of its own for the ray's focus.
 */
#include <filesystem>

#include "Engine/Core/Content/Content.h"
#include "Framework/Platform/Menus/AvatarOptionsScript.h"
#include "Framework/Platform/Menus/EventPointHandler.h"
#include "Framework/Platform/Menus/LevelLoaderRedirect.h"
#include "Framework/Platform/Menus/MainMenuModeButtonHandler.h"
#include "Framework/Platform/Menus/MenuHider.h"
#include "Framework/Platform/Rooms/RoomCommonData.h"
#include "Framework/Runtime/Steps/SimScript.h"
#include "Tests/Platform/MenuWorld.h"

namespace tavik {
namespace {

// Each step that can be refused is tried wrongly first: a wrong code and a wrong password both
// leave the user on the same screen with an error, and the right value typed there goes on.
TEST(MainMenu, RegistersTheDeviceSignsInByPasswordAndListsTheTrainings) {
    ClassroomService classroom;
    MenuWorld world{classroom.baseUrl};
    ASSERT_TRUE(world.AwaitScreen(e_ScreenNames::device_OTP));
    EXPECT_TRUE(world.At("MenuKeyboard")->IsActive());

    world.Type("RegisterCode", "WRONG1");
    world.Press("RegisterRegister");
    ASSERT_TRUE(RunUntilAnswered(world, [&] { return world.ErrorShown(); }));
    EXPECT_EQ(world.Screen(), e_ScreenNames::device_OTP);
    EXPECT_EQ(world.Error(), "error registering the device");
    // Closed here so that the next wait for ErrorShown() can only be met by the wrong password's
    // error.
    world.Press("ErrorClose");

    world.Type("RegisterCode", classroom.Code("asha"));
    world.Press("RegisterRegister");
    ASSERT_TRUE(world.AwaitScreen(e_ScreenNames::loginPanel));

    world.Type("LoginUserName", "asha");
    world.Type("LoginPassword", "guess");
    world.Press("LoginSignIn");
    ASSERT_TRUE(RunUntilAnswered(world, [&] { return world.ErrorShown(); }));
    EXPECT_EQ(world.Screen(), e_ScreenNames::loginPanel);
    world.Press("ErrorClose");

    // Recording starts after the refused attempt, so that attempt's own event is not in it. One
    // entry, true, means that the event fired exactly once for the good password.
    Recording received{world.ThePlatform().OnTokenDataReceived};
    // The user name is not typed again, so its field has to keep it through the failed attempt.
    world.Type("LoginPassword", kTrainerPassword);
    world.Press("LoginSignIn");
    ASSERT_TRUE(world.AwaitScreen(e_ScreenNames::simList));
    EXPECT_THAT(received, ElementsAre(true)) << "the failed attempt left no listener behind";
    EXPECT_EQ(world.At<Text>("UserName")->text, "asha");
    EXPECT_EQ(world.At<Text>("SimsHeading/Title")->text, "Train on your own");
    EXPECT_TRUE(world.At("bottomPanel")->IsActive());

    // The catalogue's trainings, in its order, each with its scene, its root and the picture that the build
    // drew; the samples open only on their own.
    const Catalogue& catalogue = world.GetContent().GetCatalogue();
    std::vector<std::string> titles;
    for (const std::string& id : catalogue.trainings) titles.push_back(catalogue.modules.at(id).title);
    EXPECT_EQ(world.Menu().simNames, titles);
    // The second bound keeps the index in range when the menu lists fewer trainings than the
    // catalogue; a missing one already shows in the comparison of titles above.
    for (size_t i = 0; i < catalogue.trainings.size() && i < world.Menu().prefabList.size(); ++i) {
        const Catalogue::Module& module = catalogue.modules.at(catalogue.trainings[i]);
        EXPECT_EQ(world.Menu().prefabList[i].sceneName, module.scene) << i;
        EXPECT_EQ(world.Menu().prefabList[i].prefab.name, module.root) << i;
        EXPECT_TRUE(world.Menu().simImage.at(i)) << i;
    }
    EXPECT_THAT(world.Menu().prefabs, Not(Contains(Template{"DemoSim"})));

    // Every training, in rows of two; opening the list again adds none.
    const size_t trainings = world.Menu().simNames.size();
    // Rounded up, so an odd training gets a row of its own: 5 trainings give (5 + 1) / 2 = 3 rows,
    // 4 give 5 / 2 = 2.
    const size_t rows = (trainings + 1) / 2;
    const Object& list = *world.At("SimsList");
    ASSERT_EQ(list.Children().size(), rows);
    for (size_t row = 0; row < rows; ++row) {
        // Only the last row may be short, and only for an odd count: with 5 trainings rows 0 and 1
        // hold two tiles and row 2 holds one.
        const size_t filled = row + 1 < rows || trainings % 2 == 0 ? 2u : 1u;
        EXPECT_EQ(list.Children()[row]->Children().size(), filled) << row;
    }
    world.Press("Multi");
    ASSERT_TRUE(world.AwaitScreen(e_ScreenNames::simList));
    EXPECT_EQ(world.At("SimsList")->Children().size(), rows);
    // A trainer stays on the list under this tab, where a trainee gets joinSession, so the heading
    // is what tells the two tabs apart here.
    EXPECT_EQ(world.At<Text>("SimsHeading/Title")->text, "Create a session for Trainee");
}

TEST(MainMenu, StartsATrainingAloneAndComesBackToTheList) {
    ClassroomService classroom;
    MenuWorld world{classroom.baseUrl};
    // An ASSERT inside the helper returns from the helper alone; this wrapper ends the test too,
    // instead of going on without a sign-in.
    ASSERT_NO_FATAL_FAILURE(world.RegisterAndSignIn(classroom, "asha", kTrainerPassword));

    world.Choose(world.PcBuilder());
    ASSERT_TRUE(world.RunUntil([&] { return world.SceneName() == "PCWorkshop"; }, 10s));
    // Time for a second copy of the root to turn up, if anything else were to start one.
    world.Run(1s);
    EXPECT_EQ(world.FindAll<SimScript>().size(), 1u) << "one copy of the training's root";
    EXPECT_EQ(world.Menu().selectedModuleIndex(), world.PcBuilder());
    EXPECT_FALSE(world.ThePlatform().IsSharedRoom());
    // The hider moves the menu away and does not destroy it, so it can still be looked up, and its
    // position tells whether it is hidden.
    EXPECT_EQ(world.At("Menu")->Position(), MenuHider::kOutOfSight);

    PlatformLink::Get()->BackToMainMenu();
    ASSERT_TRUE(world.RunUntil([&] { return world.SceneName() == "Menu"; }, 10s));
    ASSERT_TRUE(world.AwaitScreen(e_ScreenNames::simList));
    EXPECT_THAT(world.FindAll<SimScript>(), IsEmpty()) << "no training is started on the way back";
    // The menu's objects live on in the training's scene, so loading the Menu scene again could
    // add a second set. One of each means that no duplicate stayed.
    EXPECT_EQ(world.FindAll<MainMenuManager>().size(), 1u);
    EXPECT_EQ(world.FindAll<Platform>().size(), 1u);
    EXPECT_TRUE(world.ThePlatform().evaluation) << "the evaluation posts through the same web client";
    EXPECT_EQ(world.FindAll<MenuHider>().size(), 1u);
    EXPECT_EQ(world.FindAll<RoomCommonData>().size(), 1u);
    EXPECT_THAT(world.At("Panel")->Position(), IsAt(0, 1.42f, 1.4f));
    EXPECT_FALSE(world.At("MenuKeyboard")->IsActive()) << "nothing to type on the list";
}

TEST(MainMenu, ARestartSignsInWithTheStoredTokenAndLogoutForgetsIt) {
    ClassroomService classroom;
    const std::string data = classroom.files.Path() + "/device";
    std::filesystem::create_directories(data);
    {
        // This world is destroyed at the end of the block, before the next one opens, so on the
        // device's side only the data directory carries the sign-in over.
        MenuWorld first{classroom.baseUrl, data};
        ASSERT_NO_FATAL_FAILURE(first.RegisterAndSignIn(classroom, "ravi", kTraineePassword));
    }
    MenuWorld again{classroom.baseUrl, data};
    ASSERT_TRUE(again.AwaitScreen(e_ScreenNames::simList)) << "no typing on the second start";
    EXPECT_EQ(again.ThePlatform().userName, "ravi");
    EXPECT_EQ(again.ThePlatform().userRole.Get(), e_UserRole::trainee);

    again.Press("Multi");
    ASSERT_TRUE(again.AwaitScreen(e_ScreenNames::joinSession)) << "a trainee joins a session";
    // The profile screen is not open yet, so the block's own switch is asked and not whether it
    // can be seen.
    EXPECT_FALSE(again.At("ProfileRegions")->IsActiveSelf());
    again.Press("Profile");
    ASSERT_TRUE(again.AwaitScreen(e_ScreenNames::profile));
    again.Press("ProfileLogout");
    ASSERT_TRUE(again.AwaitScreen(e_ScreenNames::loginPanel));
    EXPECT_FALSE(again.At("bottomPanel")->IsActive());
    // The entry is gone from the storage; an empty token left under the key would not equal
    // nullopt.
    EXPECT_EQ(again.ThePlatform().localStorage.GetStoredData("token"), std::nullopt);
}

TEST(MainMenu, AServiceThatCannotBeReachedKeepsTheTokenAndOffersToTryAgain) {
    ClassroomService classroom;
    std::string unreachable;
    {
        // Started only to get a well-formed address; the service is destroyed at the end of the
        // block, and then nothing answers there.
        ClassroomService gone;
        unreachable = gone.baseUrl;
    }
    const std::string data = classroom.files.Path() + "/device";
    std::filesystem::create_directories(data);
    // Written straight to the store, so the world starts on the stored-token road without a
    // sign-in. The value need not be valid: no service can be asked about it until the retry.
    PreferenceStore{data}.Set("token", "kept-token");
    MenuWorld world{unreachable, data};
    ASSERT_TRUE(RunUntilAnswered(world, [&] { return world.ErrorShown(); }));
    EXPECT_THAT(world.Error(), HasSubstr("can't be reached"));
    EXPECT_TRUE(world.At("ErrorRetry")->IsActive());
    // A failed connection says nothing about the token, so it has to survive; only an answer from
    // the service may cost the user the sign-in.
    EXPECT_EQ(world.ThePlatform().localStorage.GetStoredData("token"), "kept-token");

    // The service is back: trying again goes on with the sign-in road.
    world.At<TavikApi>("Platform")->baseUrl = classroom.baseUrl;
    world.Press("ErrorRetry");
    EXPECT_FALSE(world.ErrorShown());
    // This service has never seen the token or the device, so the road ends at registration and
    // not at the list.
    ASSERT_TRUE(world.AwaitScreen(e_ScreenNames::device_OTP));
}

TEST(MainMenu, TheProfileChoosesTheAvatarAndTheRegion) {
    ClassroomService classroom;
    MenuWorld world{classroom.baseUrl};
    ASSERT_NO_FATAL_FAILURE(world.RegisterAndSignIn(classroom, "asha", kTrainerPassword));
    world.Press("Profile");
    ASSERT_TRUE(world.AwaitScreen(e_ScreenNames::profile));
    EXPECT_EQ(world.At<Image>("ProfileMale1")->color, SelectAvatar::kChosen) << "the first is lit at first";

    world.Press("ProfileFemale2");
    EXPECT_EQ(world.ThePlatform().myAvatar, e_Avatars::female2);
    EXPECT_EQ(world.At<Image>("ProfileFemale2")->color, SelectAvatar::kChosen);
    // Back to plain white: choosing one picture has to unlight the one before, so that a single
    // choice is lit.
    EXPECT_EQ(world.At<Image>("ProfileMale1")->color, (Color{1, 1, 1, 1}));
    world.Press("ProfileMale1");
    EXPECT_EQ(world.ThePlatform().myAvatar, e_Avatars::male1);

    for (const auto& [option, region] : std::vector<std::pair<std::string, std::string>>{
             {"ProfileEurope", "eu"}, {"ProfileAsia", "asia"}, {"ProfileIndia", "in"}}) {
        world.Press(option);
        // Settings() is called without naming a world, so the scope makes this one current for the
        // call.
        const World::Scope scope{world};
        EXPECT_EQ(NetworkManager::Settings().region, region) << option;
    }
    EXPECT_EQ(AvatarOptionsScript::RegionOf(5), "in");
}

TEST(MainMenu, ATraineesPressOnATrainingInASharedRoomDoesNothing) {
    ClassroomService classroom;
    MenuWorld world{classroom.baseUrl};
    ASSERT_NO_FATAL_FAILURE(world.RegisterAndSignIn(classroom, "ravi", kTraineePassword));
    const World::Scope scope{world};
    // Row 0, second tile: with two tiles to a row that is training 0 * 2 + 1 = 1, the number that
    // OnClick reports below.
    const Ref<LevelLoaderRedirect> entry =
        world.At("SimsList")->Children()[0]->Children()[1]->Get<LevelLoaderRedirect>();
    Recording pressed{entry->OnClick};
    // Set by hand, so no room has to be opened. The flag is all that differs between the two
    // presses, which ties the refusal to it.
    world.ThePlatform().multiplayerEnabled = true;
    entry->onButtonClicked();
    EXPECT_THAT(pressed, IsEmpty());
    world.ThePlatform().multiplayerEnabled = false;
    entry->onButtonClicked();
    EXPECT_THAT(pressed, ElementsAre(1));

    // The tab bar knows three tabs.
    world.At<MainMenuModeButtonHandler>("bottomPanel")->OnUIButtonClicked(3);
    EXPECT_THAT(world.errors, Contains(HasSubstr("Invalid Mode Requested: 3")));
}

TEST(EventPointHandler, FocusesOnlyAFieldThatTheRaySelects) {
    TestWorld world;
    // Both fields carry an InputField and an Image and differ in their tag, so a focus on one
    // alone shows that the tag decides.
    world.Open(R"(
- {id: Hand, ObjectPointer: {}, EventPointHandler: {pointer: Hand}}
- id: Panel
  Canvas: {}
  children:
    - {id: Field, tag: InputField, Image: {}, InputField: {textComponent: Typed}, children: [{id: Typed, Text: {}}]}
    - {id: Other, tag: Untagged, Image: {}, InputField: {textComponent: OtherTyped}, children: [{id: OtherTyped, Text: {}}]}
)");
    // One frame lets the components start before the first selection is raised by hand.
    world.Run(TestWorld::kFrame);
    ObjectPointer& pointer = *world.At<ObjectPointer>("Hand");
    pointer.Selected({.pointer = &pointer, .hit = PointerHit{.object = world.At("Other")}});
    EXPECT_FALSE(InputField::Focused());
    // A selection without a hit has no object to look at; it has to end in a log line and not in a
    // dereference.
    pointer.Selected({.pointer = &pointer});
    EXPECT_THAT(world.log, Contains(HasSubstr("Null")));
    pointer.Selected({.pointer = &pointer, .hit = PointerHit{.object = world.At("Field")}});
    EXPECT_EQ(InputField::Focused().Get(), world.At<InputField>("Field").Get());
}

}  // namespace
}  // namespace tavik
