/*
 * Walks through the menu as a person would, with an automatic trainee that types, clicks with the
 * ray and pushes with a fingertip, while the test reads the world to know when to go on. Click()
 * and Push() build the actions and MenuTrainee carries them out, running frames through its
 * callback as it goes. Alone, that callback steps one world. In the room test it steps both worlds
 * and the relay, so nobody stands still while another acts.
 */
#include <filesystem>

#include "Services/Relay/SimulatedRelay.h"
#include "Tests/Platform/MenuTrainee.h"

namespace tavik {
namespace {

using Kind = Action::Kind;

// With the ray, the same kind of action that Fill() ends with.
Action Click(const std::string& target) {
    return {.kind = Kind::Select, .target = target};
}
/// With a fingertip, as on a physical button.
Action Push(const std::string& target) {
    return {.kind = Kind::Press, .target = target};
}

TEST(MenuWalk, RegistersSignsInByPasswordStartsATrainingComesBackAndAfterARestartSignsOut) {
    ClassroomService classroom;
    const std::string data = classroom.files.Path() + "/device";
    std::filesystem::create_directories(data);
    {
        MenuWorld world{classroom.baseUrl, data};
        // Declared after the world that it refers to, so it is destroyed first.
        MenuTrainee asha{world};
        ASSERT_TRUE(world.AwaitScreen(e_ScreenNames::device_OTP));
        asha.Fill({{"RegisterCode", "WRONG1"}}, "RegisterRegister");
        ASSERT_TRUE(RunUntilAnswered(world, [&] { return world.ErrorShown(); }));
        EXPECT_EQ(asha.Read("ErrorMessage"), "error registering the device");
        asha.Do({Click("ErrorClose")});

        // Kept in a variable because the log is searched for it later.
        const std::string code = classroom.Code("asha");
        asha.Fill({{"RegisterCode", code}}, "RegisterRegister");
        ASSERT_TRUE(world.AwaitScreen(e_ScreenNames::loginPanel));
        asha.Fill({{"LoginUserName", "asha"}, {"LoginPassword", kTrainerPassword}}, "LoginSignIn");
        ASSERT_TRUE(world.AwaitScreen(e_ScreenNames::simList));
        EXPECT_EQ(asha.Read("UserName"), "asha");

        // The PC builder, alone, on its page, pushed with a finger.
        for (int page = 0; page < MenuWorld::PagesTo(world.PcBuilder()); ++page) asha.Do({Push("SimsNext")});
        // A tile can be touched only while its page is shown, hence the turns before this push.
        asha.Do({Push(MenuWorld::Tile(world.PcBuilder()))});
        ASSERT_TRUE(world.RunUntil([&] { return world.SceneName() == "PCWorkshop"; }, 20s));
        world.Run(1s);
        EXPECT_FALSE(world.ThePlatform().IsSharedRoom());
        // Typed key by key, the secrets still reach no log line.
        const std::string token = world.ThePlatform().GetAPIToken();
        // An empty token is a substring of every line, so the search would also fail if the
        // sign-in had left none.
        for (const std::string& line : world.log) {
            // The password is made a std::string because a braced list in a range-for needs one
            // type for all its elements.
            for (const std::string& secret : {std::string{kTrainerPassword}, code, token}) {
                EXPECT_THAT(line, Not(HasSubstr(secret)));
            }
        }
        // And back by the module's exit sign.
        asha.Do({Push("ExitMenu/ExitButton")});
        ASSERT_TRUE(world.RunUntil([&] { return world.SceneName() == "Menu"; }, 20s));
        EXPECT_TRUE(world.AwaitScreen(e_ScreenNames::simList));
    }

    // The application closes; the second start signs in with the stored token, and
    // signing out forgets it.
    MenuWorld again{classroom.baseUrl, data};
    MenuTrainee asha{again};
    ASSERT_TRUE(again.AwaitScreen(e_ScreenNames::simList)) << "no typing on the second start";
    EXPECT_EQ(asha.Read("UserName"), "asha");
    asha.Do({Push("Profile")});
    ASSERT_TRUE(again.AwaitScreen(e_ScreenNames::profile));
    asha.Do({Push("ProfileLogout")});
    ASSERT_TRUE(again.AwaitScreen(e_ScreenNames::loginPanel));
    EXPECT_EQ(again.ThePlatform().localStorage.GetStoredData("token"), std::nullopt);
}

TEST(MenuWalk, TheListOfTrainingsTurnsItsPagesByFingertipAndByRayAndStartsOneFromTheLast) {
    ClassroomService classroom;
    MenuWorld world{classroom.baseUrl};
    MenuTrainee asha{world};
    world.RegisterAndSignIn(classroom, "asha", kTrainerPassword);
    const Object& list = *world.At("SimsList");
    // The indices of the rows on the current page, in ascending order. Rows of other pages stay in
    // the list and are only inactive, so the number of children does not change with the page.
    const auto shownRows = [&] {
        std::vector<size_t> shown;
        for (size_t i = 0; i < list.Children().size(); ++i) {
            if (list.Children()[i]->IsActive()) shown.push_back(i);
        }
        return shown;
    };
    // More trainings than three rows hold: the first page, with the way on and none back.
    const size_t rows = list.Children().size(), pages = (rows + 2) / 3;
    // Pages are rounded up: 4 rows give (4 + 2) / 3 = 2 pages, 6 give 8 / 3 = 2 and 7 give 3. With
    // three rows or fewer there would be no second page to turn to.
    ASSERT_GT(rows, 3u);
    EXPECT_THAT(shownRows(), ElementsAre(0, 1, 2));
    EXPECT_FALSE(world.At("SimsPrevious")->IsActive());
    EXPECT_EQ(asha.Read("SimsPage"), Format("Page 1 of {}", pages));

    asha.Do({Push("SimsNext")});
    std::vector<size_t> secondPage;
    // Rows 3 to 5, cut off at the end of the list: with 4 rows the second page shows row 3 alone.
    for (size_t row = 3; row < std::min<size_t>(rows, 6); ++row) secondPage.push_back(row);
    EXPECT_EQ(shownRows(), secondPage);
    // The key for the next page stays only if a third page exists, so a list of two pages loses it
    // here.
    EXPECT_EQ(world.At("SimsNext")->IsActive(), pages > 2);
    EXPECT_EQ(asha.Read("SimsPage"), Format("Page 2 of {}", pages));
    asha.Do({Push("SimsPrevious")});
    EXPECT_THAT(shownRows(), ElementsAre(0, 1, 2));
    // The finger on its way between the two keys crosses no tile and no tab.
    EXPECT_EQ(world.Screen(), e_ScreenNames::simList) << "turning a page chooses nothing";
    EXPECT_EQ(world.Menu().currentMode, e_ModeNames::Solo);

    // The last training, on the last page, pushed with a finger.
    for (size_t page = 1; page < pages; ++page) asha.Do({Click("SimsNext")});
    // From page 1, pages - 1 clicks lead to the last page, where there is no way on.
    EXPECT_FALSE(world.At("SimsNext")->IsActive());
    const size_t last = world.Menu().simNames.size() - 1;
    // The id is the row and then the place in it, two tiles to a row: training 4 is SimsList/2/0
    // and training 5 is SimsList/2/1.
    asha.Do({Push(Format("SimsList/{}/{}", last / 2, last % 2))});
    const std::string scene = world.Menu().sceneNames.back();
    ASSERT_TRUE(world.RunUntil([&] { return world.SceneName() == scene; }, 20s));
}

TEST(MenuWalk, SignsInWithTheDeviceAndThePin) {
    ClassroomService classroom;
    // This login type leads from registration to loginDevicePanel, where a sign-in by password
    // gets loginPanel.
    MenuWorld world{classroom.baseUrl, "", e_LoginType::Device};
    MenuTrainee ravi{world};
    ASSERT_TRUE(world.AwaitScreen(e_ScreenNames::device_OTP));
    ravi.Fill({{"RegisterCode", classroom.Code("ravi")}}, "RegisterRegister");
    ASSERT_TRUE(world.AwaitScreen(e_ScreenNames::loginDevicePanel));
    ravi.Fill({{"DeviceLoginUserName", "ravi"}}, "DeviceLoginNext");
    ASSERT_TRUE(world.AwaitScreen(e_ScreenNames::applicationPIN)) << "the device is known to ravi";
    // A wrong PIN keeps the user on the PIN screen, so the second try below needs no user name
    // again.
    ravi.Fill({{"PinPin", "0000"}}, "PinSubmit");
    ASSERT_TRUE(RunUntilAnswered(world, [&] { return world.ErrorShown(); }));
    EXPECT_EQ(world.Screen(), e_ScreenNames::applicationPIN);
    ravi.Do({Click("ErrorClose")});
    ravi.Fill({{"PinPin", kTraineePin}}, "PinSubmit");
    ASSERT_TRUE(world.AwaitScreen(e_ScreenNames::simList));
    EXPECT_EQ(ravi.Read("UserName"), "ravi");
}

TEST(MenuWalk, TheTrainerOpensARoomThatTheTraineeJoinsByTypingItsCodeAndTakesTheRoomBack) {
    ClassroomService classroom;
    // Messages take 30 ms and none are lost, and the fixed seed keeps the runs alike.
    SimulatedRelay relay{{.lag = 30ms, .loss = 0.0, .seed = 5}};
    // Held by pointer, so a world keeps its address when the vector grows; the walkers hold
    // references to them. Declared after the relay and before the walkers, the worlds are
    // destroyed after the walkers and before the relay.
    std::vector<std::unique_ptr<MenuWorld>> worlds;
    std::vector<std::unique_ptr<MenuTrainee>> walkers;
    // Captures the vector by reference, so a world added later is stepped too. The relay moves on
    // by the same time, after all the worlds have had their frame.
    const auto frame = [&] {
        for (const auto& world : worlds) world->Frame(TestWorld::kFrame);
        relay.Advance(TestWorld::kFrame);
    };
    const auto runUntil = [&](const std::function<bool()>& condition) {
        // The condition is checked before the first frame, so one that holds already costs no
        // time. The limit of 20 seconds counts simulated frames and not the clock on the wall.
        for (Seconds waited{0}; !condition(); waited += TestWorld::kFrame) {
            if (waited > 20s) return false;
            frame();
        }
        return true;
    };
    // Each signs in on a device of their own and goes to the Multiplayer tab.
    for (const auto& [user, password] :
         {std::pair{"asha", kTrainerPassword}, std::pair{"ravi", kTraineePassword}}) {
        MenuWorld& world = *worlds.emplace_back(std::make_unique<MenuWorld>(classroom.baseUrl));
        {
            // The connector is set per world, and before anyone goes near a room, so that the
            // first connection already runs over the simulated relay.
            const World::Scope scope{world};
            NetworkManager::Settings().connect = relay.Connector();
        }
        MenuTrainee& walker = *walkers.emplace_back(std::make_unique<MenuTrainee>(world, frame));
        ASSERT_TRUE(world.AwaitScreen(e_ScreenNames::device_OTP)) << user;
        walker.Fill({{"RegisterCode", classroom.Code(user)}}, "RegisterRegister");
        ASSERT_TRUE(world.AwaitScreen(e_ScreenNames::loginPanel)) << user;
        walker.Fill({{"LoginUserName", user}, {"LoginPassword", password}}, "LoginSignIn");
        ASSERT_TRUE(world.AwaitScreen(e_ScreenNames::simList)) << user;
        walker.Do({Click("Multi")});
    }
    MenuWorld &trainerWorld = *worlds[0], &traineeWorld = *worlds[1];
    MenuTrainee &asha = *walkers[0], &ravi = *walkers[1];
    // AwaitScreen() belongs to one world; from here on the waits go through runUntil(), because
    // each member now depends on the other's frames.
    ASSERT_TRUE(runUntil([&] {
        return trainerWorld.Screen() == e_ScreenNames::simList &&
               traineeWorld.Screen() == e_ScreenNames::joinSession;
    }));

    for (int page = 0; page < MenuWorld::PagesTo(trainerWorld.PcBuilder()); ++page)
        asha.Do({Click("SimsNext")});
    asha.Do({Click(MenuWorld::Tile(trainerWorld.PcBuilder()))});
    ASSERT_TRUE(runUntil([&] { return trainerWorld.Screen() == e_ScreenNames::startSession; }));
    // Read off the trainer's screen and typed by the trainee, as two people would pass it on;
    // nothing else hands it over.
    const std::string code = asha.Read("StartCode");
    ASSERT_EQ(code.size(), 6u);
    asha.Do({Click("StartStart")});
    ASSERT_TRUE(runUntil([&] { return trainerWorld.SceneName() == "PCWorkshop"; }));

    ravi.Fill({{"JoinCode", code}}, "JoinJoin");
    ASSERT_TRUE(runUntil([&] { return traineeWorld.SceneName() == "PCWorkshop"; }));
    // The room's training reaches the trainee with the room data's next stream over the relay.
    EXPECT_TRUE(runUntil([&] {
        return traineeWorld.Menu().selectedModuleIndex() == trainerWorld.PcBuilder();
    })) << "the room's training, found "
        << traineeWorld.Menu().selectedModuleIndex();
    EXPECT_TRUE(trainerWorld.ThePlatform().IsSharedRoom());
    EXPECT_TRUE(traineeWorld.ThePlatform().IsSharedRoom());

    // The trainer takes the headset off: the whole room is back in the menu, on the Multiplayer tab.
    asha.controls.Wear(false);
    // No button is pressed to leave: taking the headset off has to be enough to bring both members
    // back.
    ASSERT_TRUE(
        runUntil([&] { return trainerWorld.SceneName() == "Menu" && traineeWorld.SceneName() == "Menu"; }));
    asha.controls.Wear(true);
    ASSERT_TRUE(runUntil([&] {
        return trainerWorld.Screen() == e_ScreenNames::simList &&
               traineeWorld.Screen() == e_ScreenNames::joinSession;
    }));
}

}  // namespace
}  // namespace tavik
