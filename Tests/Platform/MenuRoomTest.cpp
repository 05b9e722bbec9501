/*
 * Takes a trainer and a trainee, each in a MenuWorld of their own, through opening, joining,
 * changing, failing and leaving a shared room. Classroom signs the members in and runs their
 * frames, so waits go through room.RunUntil() and not through a single world. OpenRoom() gives the
 * code that the trainee joins with. Calls that name no world, such as PlatformLink::Get(), are
 * made inside a World::Scope of the member meant. Handlers that ran too often are found by
 * counting log lines.
 */
#include <algorithm>

#include "Framework/Runtime/Steps/SimScript.h"
#include "Tests/Platform/Classroom.h"

namespace tavik {
namespace {

/// A relay that never answers: the connection is lost at once, as when nothing listens.
struct Unreachable : ClientEndpoint {
    bool told = false;
    void Send(std::span<const uint8_t>, Channel) override {}
    bool Poll(NetEvent& event) override {
        // The first call finds false, leaves true behind and goes on to report the loss; later
        // calls return here with the event untouched, so a loop that polls until false comes to an
        // end.
        if (std::exchange(told, true)) return false;
        event = {.type = NetEvent::Type::Disconnected, .reason = "no answer"};
        return true;
    }
    void Close() override {}
};

// Counts lines and not occurrences: a line that holds the text twice counts once.
size_t Lines(const TestWorld& world, std::string_view text) {
    return std::ranges::count_if(world.log,
                                 [&](const std::string& line) { return line.find(text) != line.npos; });
}

/// The narrator sample, listed after the PC builder as a training of another scene would be.
void ListTheNarratorAfterThePcBuilder(MenuWorld& member) {
    MainMenuManager& menu = member.Menu();
    // Right after the PC builder, so the builder keeps its index and later trainings move up by
    // one.
    const size_t at = member.PcBuilder() + 1;
    // The menu's lists run in parallel and are read with one index, so each gets its entry at the
    // same place. Leaving one out would pair a title with another training's scene or picture.
    menu.prefabList.insert(menu.prefabList.begin() + at,
                           {"The narrator", "Narrator", Template{"NarratorSample"}});
    menu.simNames.insert(menu.simNames.begin() + at, "The narrator");
    menu.sceneNames.insert(menu.sceneNames.begin() + at, "Narrator");
    menu.prefabs.insert(menu.prefabs.begin() + at, Template{"NarratorSample"});
    menu.simImage.insert(menu.simImage.begin() + at, std::nullopt);
}

TEST(MenuRoom, TheTrainerOpensARoomThatTheTraineeJoinsByItsCode) {
    Classroom room;
    // Set before the first SignIn(), so that both members get the longer list. The room passes on
    // a module's index, which means the same training only where the lists agree.
    room.beforeSignIn = ListTheNarratorAfterThePcBuilder;
    MenuWorld& trainer = room.SignIn("asha", kTrainerPassword);
    MenuWorld& trainee = room.SignIn("ravi", kTraineePassword);
    EXPECT_EQ(trainee.Screen(), e_ScreenNames::joinSession);

    const std::string code = room.OpenRoom(trainer);
    ASSERT_TRUE(room.RunUntil([&] { return trainer.SceneName() == "PCWorkshop"; }));
    ASSERT_TRUE(room.Join(trainee, code));
    ASSERT_TRUE(room.RunUntil([&] { return trainee.SceneName() == "PCWorkshop"; }));
    room.Run(1s);
    EXPECT_TRUE(trainer.ThePlatform().IsSharedRoom());
    EXPECT_TRUE(trainee.ThePlatform().IsSharedRoom());
    EXPECT_EQ(trainer.FindAll<SimScript>(Search::All).size(), 1u);
    EXPECT_EQ(trainee.FindAll<SimScript>(Search::All).size(), 1u) << "the trainer's copy, over the network";
    EXPECT_EQ(trainee.Menu().selectedModuleIndex(), trainee.PcBuilder()) << "the room's module index";

    // Another training in another scene: the whole room goes there, and it is started once.
    {
        const World::Scope scope{trainer};
        trainer.Menu().selectedModule = trainer.PcBuilder() + 1;
        // Only the trainer's menu is told; the trainee's scene and index have to follow through
        // the room.
        trainer.Menu().ChangeSim(trainer.Menu().selectedModule);
    }
    ASSERT_TRUE(room.RunUntil(
        [&] { return trainer.SceneName() == "Narrator" && trainee.SceneName() == "Narrator"; }));
    room.Run(1s);
    // The narrator sample has no network views, so its root stays on the trainer's side.
    EXPECT_EQ(trainer.FindAll<SimScript>(Search::All).size(), 1u);
    EXPECT_THAT(trainee.FindAll<SimScript>(Search::All), IsEmpty()) << "the last training's root is gone";
    EXPECT_EQ(trainee.Menu().selectedModuleIndex(), trainee.PcBuilder() + 1);

    // The trainer leaves: everyone is back in the menu, on the Multiplayer tab.
    {
        const World::Scope scope{trainer};
        PlatformLink::Get()->BackToMainMenu();
    }
    ASSERT_TRUE(
        room.RunUntil([&] { return trainer.SceneName() == "Menu" && trainee.SceneName() == "Menu"; }));
    room.Run(1s);
    // The same tab shows each role its own screen: the list for the trainer, the code entry for
    // the trainee.
    EXPECT_EQ(trainer.Screen(), e_ScreenNames::simList);
    EXPECT_EQ(trainee.Screen(), e_ScreenNames::joinSession);
}

TEST(MenuRoom, AFailedOrCancelledJoinLeavesNoListenerBehind) {
    Classroom room;
    MenuWorld& trainer = room.SignIn("asha", kTrainerPassword);
    MenuWorld& trainee = room.SignIn("ravi", kTraineePassword);
    const std::string code = room.OpenRoom(trainer);
    ASSERT_TRUE(room.RunUntil([&] { return trainer.SceneName() == "PCWorkshop"; }));

    // Two rounds, because a handler left behind shows only on the next attempt: the second failure
    // would then log two lines, three in all instead of two.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        ASSERT_TRUE(room.Join(trainee, "ZZZZZZ"));
        ASSERT_TRUE(room.RunUntil([&] { return trainee.ErrorShown(); }));
        EXPECT_THAT(trainee.Error(), HasSubstr("no room has the code ZZZZZZ"));
        ASSERT_TRUE(room.RunUntil([&] { return trainee.Screen() == e_ScreenNames::joinSession; }));
        // Closed so that the next round's wait for ErrorShown() sees a new error.
        trainee.Press("ErrorClose");
        EXPECT_EQ(Lines(trainee, "Join Room Failed"), static_cast<size_t>(attempt)) << "attempt " << attempt;
    }
    // Given up before the lobby is reached.
    ASSERT_TRUE(room.Join(trainee, code));
    trainee.Press("JoiningCancel");
    ASSERT_TRUE(room.RunUntil([&] { return trainee.Screen() == e_ScreenNames::joinSession; }));
    // Late answers to the cancelled join get time to arrive before the lobby lines are counted.
    room.Run(500ms);

    // The cancelled join may or may not have logged a lobby line, so only the increase is
    // compared.
    const size_t lobbiesBefore = Lines(trainee, "OnLobby Joined");
    ASSERT_TRUE(room.Join(trainee, code));
    ASSERT_TRUE(room.RunUntil([&] { return trainee.SceneName() == "PCWorkshop"; }));
    EXPECT_EQ(Lines(trainee, "OnLobby Joined"), lobbiesBefore + 1) << "each handler ran once";
    // An absolute count works here, since no earlier attempt got as far as a room.
    EXPECT_EQ(Lines(trainee, "On Room Joined"), 1u);
}

TEST(MenuRoom, ARoomThatCannotBeCreatedOrReachedShowsWhyAndGoesBack) {
    Classroom room;
    MenuWorld& first = room.SignIn("asha", kTrainerPassword);
    const std::string code = room.OpenRoom(first);
    ASSERT_TRUE(room.RunUntil([&] { return first.SceneName() == "PCWorkshop"; }));

    room.service.store.AddUser("maya", "trainer", "another password 7", std::nullopt);
    MenuWorld& second = room.SignIn("maya", "another password 7");
    second.Choose(second.PcBuilder());
    // Choose() comes first, and the code is overwritten just before the start, so the request asks
    // for a room that the first trainer holds.
    second.Menu().roomCode = code;  // Taken already.
    second.Press("StartStart");
    ASSERT_TRUE(room.RunUntil([&] { return second.ErrorShown(); }));
    EXPECT_THAT(second.Error(), HasSubstr("is open already"));
    // The menu returns to the list by itself, while the error is still open; it is closed only
    // afterwards.
    ASSERT_TRUE(room.RunUntil([&] { return second.Screen() == e_ScreenNames::simList; }));
    second.Press("ErrorClose");

    {
        const World::Scope scope{second};
        // Each connection gets a new endpoint, whose told starts as false, so each attempt hears
        // of the loss once.
        NetworkManager::Settings().connect = [](const std::string&) {
            return std::make_unique<Unreachable>();
        };
    }
    second.Choose(second.PcBuilder());
    second.Press("StartStart");
    ASSERT_TRUE(room.RunUntil([&] { return second.ErrorShown(); }));
    EXPECT_THAT(second.Error(), HasSubstr("Disconnected from the room server"));
    ASSERT_TRUE(room.RunUntil([&] { return second.Screen() == e_ScreenNames::simList; }));
    EXPECT_EQ(second.SceneName(), "Menu");
}

}  // namespace
}  // namespace tavik
