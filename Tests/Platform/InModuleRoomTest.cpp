#include "Framework/Platform/InModule/PersistentMenuHandler.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Tests/Platform/Classroom.h"
#include "Tests/Platform/MenuTrainee.h"

namespace tavik {
namespace {

using Kind = Action::Kind;

/// The in-module menu sample, put into the menu's list of trainings at `at`, as its own entry would be.
void ListTheSample(MenuWorld& member, size_t at, const std::string& name = "Using the menu") {
    MainMenuManager& menu = member.Menu();
    menu.prefabList.insert(menu.prefabList.begin() + at, {name, "InModule", Template{"InModuleSample"}});
    menu.simNames.insert(menu.simNames.begin() + at, name);
    menu.sceneNames.insert(menu.sceneNames.begin() + at, "InModule");
    menu.prefabs.insert(menu.prefabs.begin() + at, Template{"InModuleSample"});
    menu.simImage.insert(menu.simImage.begin() + at, std::nullopt);
}

/// Moves the menu's entry at `from` to `at`, the others closing up behind it.
void MoveTheEntry(MainMenuManager& menu, size_t from, size_t at) {
    const auto move = [&](auto& list) {
        auto entry = std::move(list[from]);
        list.erase(list.begin() + from);
        list.insert(list.begin() + at, std::move(entry));
    };
    move(menu.prefabList);
    move(menu.simNames);
    move(menu.sceneNames);
    move(menu.prefabs);
    move(menu.simImage);
}

/// The step texts that the service has for the entries at 4, 5 and 6 of the menu's list (counted from 0).
StepTexts SampleTexts() {
    StepTexts texts;
    for (const int module : {5, 6}) {
        texts.Add(Format(R"(
client: Corvane
module: {}
steps:
  - [Read the safety checklist beside you.]
  - ["", Switch on the work lamp.]
)",
                         module),
                  Format("bay-{}/steps.yaml", module));
    }
    texts.Add("client: Corvane\nmodule: 7\nsteps: [[The second bay has its own checklist.]]",
              "bay-4/steps.yaml");
    return texts;
}

Action Press(const std::string& target) {
    return {.kind = Kind::Press, .target = target};
}

/// The trainee of one member, with the sample's walkthrough.
MenuTrainee Hands(MenuWorld& member, std::function<void()> frame) {
    return MenuTrainee{member, std::move(frame), ModuleWalkthrough(member.GetContent(), "inmodule-sample")};
}

bool InSample(MenuWorld& member) {
    const World::Scope scope{member};
    const Ref<StepManager> manager = member.Find<StepManager>();
    return member.SceneName() == "InModule" && manager && !manager->Visits().empty() &&
           member.Find<PersistentMenuHandler>();
}

std::string TextOf(MenuWorld& member, std::string_view id) {
    const World::Scope scope{member};
    return member.At<Text>(id)->text;
}

/// Alone: the trainee walks the sample to its completion screen, restarts it, walks it again and goes on to
/// the next training of the list.
TEST(InModuleMenu, AloneTheTraineeFinishesRestartsAndGoesOnToTheNextModule) {
    ClassroomService classroom{SampleTexts()};
    MenuWorld world{classroom.baseUrl};
    // At 4, whose texts the service has, with the PC builder after it as the next one.
    const int sample = 4;
    MoveTheEntry(world.Menu(), world.PcBuilder(), sample);
    ListTheSample(world, sample);
    ASSERT_NO_FATAL_FAILURE(world.RegisterAndSignIn(classroom, "asha", kTrainerPassword));
    world.Choose(sample);
    ASSERT_TRUE(world.RunUntil([&] { return InSample(world); }, 20s));
    EXPECT_EQ(TextOf(world, "ModuleName"), "Using the menu");
    EXPECT_EQ(TextOf(world, "Introduction"), "Read the safety checklist beside you.") << "from the service";

    // The other trainings, three to a row; one without a picture keeps the button's own.
    const Object& list = *world.At("ModuleList");
    std::vector<size_t> rows;
    for (const Object* row : list.Children()) rows.push_back(row->Children().size());
    std::vector<size_t> expected(world.Menu().simNames.size() / 3, 3);
    if (const size_t rest = world.Menu().simNames.size() % 3) expected.push_back(rest);
    EXPECT_EQ(rows, expected);
    EXPECT_FALSE(world.At("NoModules")->IsActiveSelf());
    const auto picture = [&](int index) {
        return list.Children()[index / 3]->Children()[index % 3]->Child("Picture")->Get<Image>()->sprite;
    };
    EXPECT_TRUE(static_cast<bool>(picture(0)));
    EXPECT_FALSE(static_cast<bool>(picture(sample)));

    // Three rows a page, so that no card lies over the buttons below the list; the keys at its right turn
    // the pages.
    const auto shownRows = [&] {
        std::vector<size_t> shown;
        for (size_t i = 0; i < list.Children().size(); ++i)
            if (list.Children()[i]->IsActiveSelf()) shown.push_back(i);
        return shown;
    };
    ASSERT_GT(rows.size(), 3u) << "the test wants a list of more than one page";
    MenuTrainee hands = Hands(world, [&] { world.Frame(TestWorld::kFrame); });
    hands.Do({Press("PersistentMenu/ModulesIcon")});
    EXPECT_EQ(shownRows(), (std::vector<size_t>{0, 1, 2}));
    EXPECT_FALSE(world.At("ModulesPrevious")->IsActive());
    hands.Do({Press("PersistentMenu/ModulesNext")});
    EXPECT_EQ(shownRows().front(), 3u);
    EXPECT_TRUE(world.At("ModulesPrevious")->IsActive());
    hands.Do({Press("PersistentMenu/ModulesPrevious"), Press("PersistentMenu/OtherSimsBack")});
    EXPECT_EQ(shownRows(), (std::vector<size_t>{0, 1, 2}));
    EXPECT_FALSE(world.At("OtherSims")->IsActive());

    hands.trainee.Play();
    EXPECT_TRUE(world.Find<StepManager>()->IsFinished());
    EXPECT_TRUE(world.At("Completion")->IsActive());
    const Ref<Object> first = world.Find<StepManager>()->GetObject();

    hands.trainee.Do(Press("PersistentMenu/Restart"));
    ASSERT_TRUE(world.RunUntil([&] { return !first && InSample(world); }, 20s));
    EXPECT_EQ(world.Menu().selectedModuleIndex(), sample);
    hands.trainee.Play();
    EXPECT_TRUE(world.Find<StepManager>()->IsFinished());

    // On to the next one with the spanner in the right hand: the new scene finds the hands empty.
    hands.trainee.Do({.kind = Kind::Grab, .target = "Spanner", .hand = Hand::Right});
    ASSERT_EQ(world.Find<PlayerRig>()->RightInteractorFacade->GrabbedObject().Get(),
              world.At<Interactable>("Spanner").Get());
    hands.trainee.Do({.kind = Kind::Press, .target = "PersistentMenu/NextModule", .hand = Hand::Left});
    const std::string next = world.Menu().sceneNames.at(sample + 1);
    ASSERT_TRUE(world.RunUntil([&] { return world.SceneName() == next && world.Find<StepManager>(); }, 20s));
    EXPECT_FALSE(world.Find<PlayerRig>()->RightInteractorFacade->GrabbedObject());
    EXPECT_EQ(world.Menu().selectedModuleIndex(), sample + 1);
    EXPECT_FALSE(InSample(world)) << "the next training of the list";

    // That one has no menu beside the trainee, only the way back.
    world.Run(1s);
    hands.trainee.Do(Press("ExitMenu/ExitButton"));
    ASSERT_TRUE(world.RunUntil([&] { return world.SceneName() == "Menu"; }, 20s));
    EXPECT_TRUE(world.AwaitScreen(e_ScreenNames::simList));
}

TEST(InModuleMenu, NextOnTheLastModuleDoesNothingAndRestartStillWorks) {
    ClassroomService classroom{SampleTexts()};
    MenuWorld world{classroom.baseUrl};
    ListTheSample(world, world.Menu().prefabList.size());
    ASSERT_NO_FATAL_FAILURE(world.RegisterAndSignIn(classroom, "asha", kTrainerPassword));
    const int last = static_cast<int>(world.Menu().prefabList.size()) - 1;
    world.Choose(last);
    ASSERT_TRUE(world.RunUntil([&] { return InSample(world); }, 20s));
    MenuTrainee hands = Hands(world, [&] { world.Frame(TestWorld::kFrame); });
    hands.trainee.Play();
    const Ref<Object> module = world.Find<StepManager>()->GetObject();

    hands.trainee.Do(Press("PersistentMenu/NextModule"));
    world.Run(3s);
    EXPECT_TRUE(module) << "still the same module";
    EXPECT_EQ(world.Menu().selectedModuleIndex(), last);
    EXPECT_TRUE(world.At("Completion")->IsActive());

    // Restart by the ray; the first request counts, and the way out, clicked at once after it, does nothing.
    world.Press("Restart");
    world.Press("CompletionExit");
    ASSERT_TRUE(world.RunUntil([&] { return !module && InSample(world); }, 20s));
    EXPECT_EQ(world.Menu().selectedModuleIndex(), last);
    world.Run(2s);
    EXPECT_EQ(world.SceneName(), "InModule");
}

/// A trainer and two trainees whose menus list the sample twice, at 5 and at 6.
struct Room : Classroom {
    Room() : Classroom{SampleTexts(), {.lag = 40ms, .loss = 0.02, .seed = 11}} {
        service.store.AddUser("maya", "trainee", "green door 12", std::nullopt);
        beforeSignIn = [](MenuWorld& member) {
            ListTheSample(member, 5);
            ListTheSample(member, 6, "Using the menu, bay 4");
        };
    }
    bool Everyone(const std::function<bool(MenuWorld&)>& holds) {
        return std::ranges::all_of(members, [&](const auto& member) { return holds(*member); });
    }
    /// The module's root in every world, which is the trainer's, and the same one for everyone.
    std::vector<Ref<Object>> Roots() {
        std::vector<Ref<Object>> roots;
        for (const auto& member : members) {
            const World::Scope scope{*member};
            const auto managers = member->FindAll<StepManager>(Search::All);
            EXPECT_EQ(managers.size(), 1u);
            roots.push_back(managers.empty() ? Ref<Object>{} : managers.front()->GetObject());
        }
        return roots;
    }
};

/// The trainer's hand takes the spanner off the bench.
void HoldTheSpanner(MenuWorld& trainer) {
    const World::Scope scope{trainer};
    const Ref<PlayerRig> rig = trainer.Find<PlayerRig>();
    ASSERT_TRUE(rig);
    ASSERT_TRUE(rig->RightInteractorFacade->Grab(trainer.At<Interactable>("Spanner")));
}

bool HandsEmpty(MenuWorld& member) {
    const World::Scope scope{member};
    const Ref<PlayerRig> rig = member.Find<PlayerRig>();
    return rig && !rig->RightInteractorFacade->GrabbedObject() && !rig->LeftInteractorFacade->GrabbedObject();
}

TEST(InModuleMenu, InARoomOfThreeRestartSwitchAndExitTakeEveryoneAlong) {
    Room room;
    MenuWorld& trainer = room.SignIn("asha", kTrainerPassword);
    MenuWorld& ravi = room.SignIn("ravi", kTraineePassword);
    MenuWorld& maya = room.SignIn("maya", "green door 12");
    const std::string code = room.OpenRoom(trainer, 5);
    ASSERT_TRUE(room.RunUntil([&] { return InSample(trainer); }));
    for (MenuWorld* trainee : {&ravi, &maya}) ASSERT_TRUE(room.Join(*trainee, code));
    ASSERT_TRUE(room.RunUntil([&] { return room.Everyone(InSample); }));
    // The index is streamed: one whose update was lost on the way hears it with a refresh, once a second.
    room.RunUntil(
        [&] {
            return room.Everyone([](MenuWorld& member) {
                return TextOf(member, "Introduction") == "Read the safety checklist beside you.";
            });
        },
        3s);
    EXPECT_EQ(TextOf(trainer, "InviteCode"), code);
    for (MenuWorld* member : {&trainer, &ravi, &maya}) {
        EXPECT_EQ(TextOf(*member, "Introduction"), "Read the safety checklist beside you.")
            << "the room's module index reached every step panel";
        EXPECT_EQ(TextOf(*member, "ModuleName"), "Using the menu");
    }

    // A trainee's restart is not theirs to give.
    const std::vector<Ref<Object>> before = room.Roots();
    for (MenuWorld* member : {&trainer, &ravi, &maya}) {
        const World::Scope scope{*member};
        member->Find<PersistentMenuHandler>()->OpenCompletionScreen();
    }
    ravi.Press("Restart");
    room.Run(2s);
    EXPECT_EQ(room.Roots(), before);

    // The trainer restarts with the spanner in hand: everyone's hands are emptied and the module begins anew.
    ASSERT_NO_FATAL_FAILURE(HoldTheSpanner(trainer));
    trainer.Press("Restart");
    ASSERT_TRUE(room.RunUntil([&] {
        return room.Everyone(
            [](MenuWorld& member) { return InSample(member) && !member.At("Completion")->IsActive(); });
    }));
    for (const Ref<Object>& old : before) EXPECT_FALSE(old) << "the finished module is gone everywhere";
    EXPECT_TRUE(HandsEmpty(trainer));

    // The trainer switches to the second bay from the list, again with the spanner in hand.
    room.Run(1s);
    const std::vector<Ref<Object>> restarted = room.Roots();
    ASSERT_NO_FATAL_FAILURE(HoldTheSpanner(trainer));
    {
        const World::Scope scope{trainer};
        trainer.Find<PersistentMenuHandler>()->OpenSimsScreen();
        trainer.At("ModuleList")->Children()[2]->Children()[0]->Get<Button>()->Click();
    }
    ASSERT_TRUE(room.RunUntil([&] {
        return room.Everyone([](MenuWorld& member) {
            return InSample(member) && member.Menu().selectedModuleIndex() == 6 &&
                   TextOf(member, "ModuleName") == "Using the menu, bay 4";
        });
    }));
    room.Run(1s);
    for (const Ref<Object>& old : restarted) EXPECT_FALSE(old);
    EXPECT_TRUE(HandsEmpty(trainer));
    for (MenuWorld* member : {&trainer, &ravi, &maya}) {
        EXPECT_EQ(TextOf(*member, "Introduction"), "The second bay has its own checklist.");
    }

    // The trainer leaves from the list: the whole room is back in the menu.
    {
        const World::Scope scope{trainer};
        trainer.Find<PersistentMenuHandler>()->OpenSimsScreen();
    }
    trainer.Press("OtherSimsExit");
    ASSERT_TRUE(room.RunUntil(
        [&] { return room.Everyone([](MenuWorld& member) { return member.SceneName() == "Menu"; }); }));
    room.Run(1s);
    EXPECT_EQ(trainer.Screen(), e_ScreenNames::simList);
    EXPECT_EQ(ravi.Screen(), e_ScreenNames::joinSession);
    EXPECT_EQ(maya.Screen(), e_ScreenNames::joinSession);
}

}  // namespace
}  // namespace tavik
