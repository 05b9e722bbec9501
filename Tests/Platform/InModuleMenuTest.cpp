/*
 * Puts the in-module menu and its small widgets into a test world, calls their methods or lets the
 * module's steps run, and checks which panels are shown and what the texts say. The menu tests
 * share MenuBeside, where the order matters: platform settings and content-store texts go in
 * first, StartModule then brings the module with its menu, and the step panel follows the steps as
 * they finish. The menu remembers which screen to return to, so a check depends on the calls
 * before it. The widget tests at the end open small scenes of their own.
 */
#include "Framework/Platform/InModule/InGameUI.h"
#include "Framework/Platform/InModule/ModulePanelHandler.h"
#include "Framework/Platform/InModule/PersistentMenuHandler.h"
#include "Framework/Platform/InModule/SmallMenuParts.h"
#include "Framework/Platform/Rooms/RoomCommonData.h"
#include "Framework/Platform/SignIn/Platform.h"
#include "Tests/Platform/FakeMenu.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// A module of timed steps, each about two seconds long, with the menu beside the trainee.
constexpr auto kModule = R"(
id: Module
Sim_NewModule: ~
StepManager: {_steps: [S1_Step1, S2_Step2, S1_Step1, S2_Step2]}
children:
  - {id: Menu, use: furniture/persistent-menu, with: {sim: Module}}
)";

/// The platform object with its content store, and the room's data, as the menu scene leaves them; the
/// module comes when the test has set them up.
struct MenuBeside : TestWorld {
    // The defaults stand for a trainer working alone. Passing true for the room and the trainee
    // role gives the waiting screens instead, because the menu chooses its first screen from these
    // two settings.
    explicit MenuBeside(bool sharedRoom = false, e_UserRole role = e_UserRole::trainer)
        : TestWorld{R"(
- {id: PlatformObject, TavikApi: ~, Platform: ~, children: [{id: Cms, CmsStore: ~}]}
- {id: RoomData, RoomCommonData: ~}
)"} {
        ThePlatform().multiplayerEnabled = sharedRoom;
        ThePlatform().userRole.Set(role);
        // This writes the template and creates nothing yet. StartModule instantiates it by the
        // file's name without its extension, so the two names have to agree.
        folder.Write("panel-module.yaml", kModule);
    }
    Platform& ThePlatform() const { return *Platform::Instance(); }
    /// Without the main menu the module index is -1, so its texts are those of entry 0.
    CmsSteps& Texts() { return ThePlatform().cmsStore->cmsData[0]; }
    // Call this after the platform, the store's texts and the room are as the test wants them. The
    // frame that runs here lets the new objects start up, so the first screen and the first texts
    // can be checked as soon as it returns.
    void StartModule() {
        Instantiate(Template{"panel-module"});
        Run(kFrame);
    }
    PersistentMenuHandler& Menu() const { return *At<PersistentMenuHandler>("Menu"); }
    ModulePanelHandler& Panel() const { return *At<ModulePanelHandler>("Menu"); }
    std::string TextOf(std::string_view id) const { return At<Text>(id)->text; }
    bool Shown(std::string_view id) const { return At(id)->IsActive(); }
    /// Which of the seven screens' panels are shown, in the menu's order.
    std::vector<std::string> Screens() const {
        // Since the result lists what is shown and leaves out the rest, one ElementsAre check also
        // proves that the other panels are hidden.
        std::vector<std::string> shown;
        for (const char* panel :
             {"Waiting", "StartPanel", "Steps", "Checklist", "OtherSims", "Completion", "Tutorial"}) {
            if (Shown(panel)) shown.emplace_back(panel);
        }
        return shown;
    }
};

TEST(PersistentMenu, OpensOneScreenAtATimeAndMinimisesToWhereItCameFrom) {
    MenuBeside world;
    world.StartModule();
    PersistentMenuHandler& menu = world.Menu();
    EXPECT_THAT(world.Screens(), ElementsAre("Steps")) << "alone, the step panel comes first";
    EXPECT_FALSE(world.Shown("ChecklistIcon"));
    EXPECT_EQ(world.At<Slider>("ProgressBar")->value, 0);

    menu.SetSafetyChecklistPanel(false);
    EXPECT_THAT(world.Screens(), ElementsAre("Checklist")) << "whatever the argument says";
    menu.OpenSimsScreen();
    EXPECT_THAT(world.Screens(), ElementsAre("OtherSims"));
    EXPECT_FALSE(world.Shown("ModulesIcon"));
    menu.OpenVRTutorialPanel();
    EXPECT_THAT(world.Screens(), ElementsAre("Tutorial"));
    EXPECT_TRUE(world.Shown("ModulesIcon"));
    EXPECT_FALSE(world.Shown("TutorialIcon"));
    EXPECT_FALSE(world.Shown("ChecklistIcon")) << "the safety icon comes back only with the steps";

    menu.MinimzizeCurrentScreen();
    EXPECT_THAT(world.Screens(), ElementsAre("Steps"));
    EXPECT_TRUE(world.Shown("ChecklistIcon"));
    EXPECT_TRUE(world.Shown("TutorialIcon"));

    // Once complete, minimising returns to the completion screen, until the steps are back.
    menu.OpenCompletionScreen();
    // The checklist is opened on top of the completion screen, so minimising has two places it
    // could go. It goes to Completion, not Steps, because the menu has noted that the module is
    // complete; BackToSteps clears that, and the same round by way of the tutorial then ends at
    // Steps.
    menu.OpenSafetyChecklist();
    menu.MinimzizeCurrentScreen();
    EXPECT_THAT(world.Screens(), ElementsAre("Completion"));
    menu.BackToSteps();
    menu.OpenVRTutorialPanel();
    menu.MinimzizeCurrentScreen();
    EXPECT_THAT(world.Screens(), ElementsAre("Steps"));

    // The ready screen shows the start panel beside the waiting one; it stays when the screen changes.
    menu.ReadyToStartSim();
    EXPECT_THAT(world.Screens(), ElementsAre("Waiting", "StartPanel"));
    menu.OpenSimsScreen();
    EXPECT_THAT(world.Screens(), ElementsAre("StartPanel", "OtherSims"));

    // The layout tags belong to the text and have to reach the label unchanged, which is why the
    // whole string is compared.
    const std::string checklist = "<line-height=150%>1.<indent=5%>Helmet on.";
    menu.SetSafetyChecklistText(checklist);
    EXPECT_EQ(world.TextOf("ChecklistText"), checklist);
}

TEST(PersistentMenu, InASharedRoomWaitsAndATraineeWaitsForTheTrainer) {
    MenuBeside world{true, e_UserRole::trainee};
    world.StartModule();
    PersistentMenuHandler& menu = world.Menu();
    EXPECT_THAT(world.Screens(), ElementsAre("Waiting"));
    // The waiting panel is already up at this point; this call puts in the trainee's wording and
    // font size, and leaves the second line and the invite code hidden.
    menu.UpdateWaitingScreenForTrainee();
    EXPECT_EQ(world.TextOf("WaitingText"), "Waiting for trainer to start the module.");
    EXPECT_EQ(world.At<Text>("WaitingText")->fontSize, 60);
    EXPECT_FALSE(world.Shown("WaitingTextTwo"));
    EXPECT_FALSE(world.Shown("InviteCode")) << "the code is the trainer's to give";

    // Until the first step takes the trainee to the steps, minimising returns to the waiting screen.
    menu.OpenSafetyChecklist();
    menu.MinimzizeCurrentScreen();
    EXPECT_THAT(world.Screens(), ElementsAre("Waiting"));
    menu.BackToSteps();
    menu.OpenVRTutorialPanel();
    menu.MinimzizeCurrentScreen();
    EXPECT_THAT(world.Screens(), ElementsAre("Steps"));
}

TEST(StepPanel, ShowsTheFinishedStepsTextsFromTheContentStore) {
    MenuBeside world;
    // The entries are keyed by step and leave 2 out on purpose. Between them they cover an
    // introduction, an introduction that is present but empty, a step without any texts, and a
    // step with content1 but no introduction.
    world.Texts()[0] = {.content0 = "Put on your helmet and gloves before you start."};
    world.Texts()[1] = {.content0 = "", .content1 = "not shown: the empty introduction counts"};
    world.Texts()[3] = {.content1 = "Switch the lamp off again.", .content2 = "never shown"};
    world.StartModule();
    const Slider& bar = *world.At<Slider>("ProgressBar");
    const auto panel = [&] {
        return std::vector<std::string>{world.TextOf("ProgressCaption"), world.TextOf("TopTitle"),
                                        world.TextOf("Introduction"), world.TextOf("StepContent")};
    };
    // The store has entries for 0, 1 and 3, which makes three, so the bar ends at 3 - 1 = 2. It is
    // the number of entries that counts here, neither the highest key nor the module's four steps.
    EXPECT_EQ(bar.maxValue, 2) << "one less than the entries";
    EXPECT_THAT(panel(),
                ElementsAre("Step 0", "Introduction", "Put on your helmet and gloves before you start.", ""));

    // The panel shows the step that has just finished, while the next one runs.
    std::vector<std::vector<std::string>> seen;
    // The recording has to exist before the first step ends, or the count would lag behind. After
    // `count` completions the panel shows step count - 1: the first completion leaves it at "Step
    // 0" with the bar at 0, the third brings "Step 2" with the bar at 2.
    const Recording finished{world.Find<SimScript>()->OnSimStepComplete};
    for (size_t count = 1; count <= 3; ++count) {
        ASSERT_TRUE(world.RunUntil([&] { return finished.size() == count; }, 10s));
        seen.push_back(panel());
        EXPECT_EQ(bar.value, static_cast<float>(count - 1));
    }
    // Step 1 keeps the title "Introduction" with an empty body, because an introduction that is
    // set wins over content1 even when it is "". Step 2 has no entry, so its title falls back to
    // the caption, its body says so, and an error is logged.
    EXPECT_THAT(seen, ElementsAre(ElementsAre("Step 0", "Introduction",
                                              "Put on your helmet and gloves before you start.", ""),
                                  ElementsAre("Step 1", "Introduction", "", ""),
                                  ElementsAre("Step 2", "Step 2", "Content not available", "")));
    EXPECT_THAT(world.errors, Contains(HasSubstr("There are no texts for step 2")));

    // Entry 2 now exists, but SetStep(3) must read entry 3. That one has no introduction, so
    // content1 becomes the body under the title "Step 3", and content2 appears nowhere.
    world.Texts()[2] = {.content1 = "not asked for"};
    world.Panel().SetStep(3);
    EXPECT_THAT(panel(), ElementsAre("Step 3", "Step 3", "Switch the lamp off again.", ""));
}

// With the store empty, the length of the bar comes from the StepManager's list: four steps give a
// maximum of 4 - 1 = 3. The missing texts show as a message and do not stop the module from
// starting.
TEST(StepPanel, WithoutTextsTheBarStillCountsTheModulesSteps) {
    MenuBeside world;
    world.ThePlatform().cmsStore->cmsData.clear();
    world.StartModule();
    EXPECT_EQ(world.At<Slider>("ProgressBar")->maxValue, 3);
    EXPECT_EQ(world.TextOf("Introduction"), "Content not available");
}

// A trainee learns from the room which module's texts to use, and that news may come before the
// panel exists or after it. Both orders have to end with the same texts.
TEST(StepPanel, ATraineeFillsItWhenTheRoomsIndexComesBeforeOrAfterTheModule) {
    for (const bool indexFirst : {true, false}) {
        SCOPED_TRACE(indexFirst ? "index first" : "module first");
        MenuBeside world{true, e_UserRole::trainee};
        FakeMenu menu;
        world.Texts()[0] = {.content0 = "Welcome to the bay."};
        world.Texts()[1] = {.content1 = "Check the guard."};
        RoomCommonData& room = *world.At<RoomCommonData>("RoomData");
        if (indexFirst) room.ShareModuleIndex();
        world.StartModule();
        if (indexFirst) {
            EXPECT_EQ(world.TextOf("Introduction"), "Welcome to the bay.");
        } else {
            EXPECT_EQ(world.TextOf("Introduction"), "") << "nothing before the room says which module";
        }
        const Recording finished{world.Find<SimScript>()->OnSimStepComplete};
        ASSERT_TRUE(world.RunUntil([&] { return finished.size() == 2; }, 10s));

        // The index comes, or comes again, in mid-module: the step stays where the module is.
        room.ShareModuleIndex();
        // Two steps have finished, so the panel belongs at step 1. If the arriving index filled
        // the panel from the beginning again, the caption would fall back to "Step 0" and the bar
        // to 0.
        EXPECT_EQ(world.TextOf("ProgressCaption"), "Step 1");
        EXPECT_EQ(world.TextOf("Introduction"), "Check the guard.");
        EXPECT_EQ(world.At<Slider>("ProgressBar")->value, 1);
    }
}

TEST(VRTutorialPanelManager, ShowsTheControllersFirstInTheSamePlaceAndSwitchesPages) {
    MenuBeside world;
    world.StartModule();
    EXPECT_EQ(world.At("ControllerPage")->LocalPosition(), world.At("CastingPage")->LocalPosition());
    world.Menu().OpenVRTutorialPanel();
    EXPECT_TRUE(world.Shown("ControllerPage"));
    EXPECT_FALSE(world.Shown("CastingPage"));
    VRTutorialPanelManager& pages = *world.At<VRTutorialPanelManager>("Menu");
    pages.SwitchPanel();
    EXPECT_FALSE(world.Shown("ControllerPage"));
    EXPECT_TRUE(world.Shown("CastingPage"));
    // One poke may press the page button with more than one part of the hand.
    world.Run(100ms);
    // This press comes 100 ms after the first and is ignored; without that pause it would turn the
    // page straight back. The click further down comes 600 ms after the first press and counts
    // again.
    pages.SwitchPanel();
    EXPECT_TRUE(world.Shown("CastingPage")) << "a second press of the same poke";
    world.Run(500ms);
    world.At<Button>("TutorialPage")->Click();
    EXPECT_TRUE(world.Shown("ControllerPage")) << "the page button turns the page";
}

// The group finds the buttons among its children and reports a click by the button's index, so
// First is 0 and Second is 1. The pause after a click holds for the group as a whole, not for one
// button.
TEST(InGameUI, ClicksOnceAndThenNotForASecond) {
    TestWorld world{R"(
- id: Group
  InGameUI: {}
  children:
    - {id: First, BoxCollider: {size: [0.05, 0.05, 0.05]}, MyVRButton: {MultiColliderPress: false}}
    - {id: Second, BoxCollider: {size: [0.05, 0.05, 0.05]}, MyVRButton: {MultiColliderPress: false}}
)"};
    InGameUI& group = *world.At<InGameUI>("Group");
    ASSERT_EQ(group.buttons.size(), 2u);
    const Recording clicks{group.OnButtonClick};
    const auto release = [&](std::string_view id) {
        MyVRButton& button = *world.At<MyVRButton>(id);
        button.ButtonClickBehaviour();
        button.ButtonReleaseBehaviour();
    };
    // The click at 0 ms counts. Those at 500 ms and 980 ms fall within the second and are dropped,
    // and the one at 1020 ms counts. It could not if a dropped click started the wait anew, since
    // only 40 ms would have passed since the last one.
    release("First");
    world.Run(500ms);
    release("Second");
    release("First");
    world.Run(480ms);
    release("Second");
    EXPECT_THAT(clicks, ElementsAre(0)) << "within the second after a click";
    world.Run(40ms);
    release("Second");
    EXPECT_THAT(clicks, ElementsAre(0, 1));
}

// The rows cover a plain afternoon, an hour and a minute that need a leading zero, and midnight as
// "00:00". In std::tm the weekday counts from Sunday as 0, so 3 is Wednesday.
TEST(GetTimeAndDay, ShowsTheLocalDayAndTime) {
    for (const auto& [hour, minute, weekday, time, day] : {std::tuple{14, 5, 3, "14:05", "Wednesday"},
                                                           {9, 7, 0, "09:07", "Sunday"},
                                                           {0, 0, 1, "00:00", "Monday"}}) {
        TestWorld world;
        // The clock is replaced before the scene opens, so that the widget never shows the
        // machine's own time. The lambda copies the row's values and so does not depend on the
        // loop's variables.
        GetTimeAndDay::Clock() = [hour, minute, weekday] {
            std::tm now{};
            now.tm_hour = hour;
            now.tm_min = minute;
            now.tm_wday = weekday;
            return now;
        };
        world.Open(R"(
- {id: Clock, GetTimeAndDay: {TimeText: Time, DayText: Day}, children: [{id: Time, Text: ~}, {id: Day, Text: ~}]}
)");
        world.Run(TestWorld::kFrame);
        EXPECT_EQ(world.At<Text>("Time")->text, time);
        EXPECT_EQ(world.At<Text>("Day")->text, day);
    }
}

TEST(CloseErrorPanel, HidesItsOwnObject) {
    TestWorld world{"- {id: Panel, children: [{id: Close, CloseErrorPanel: ~}]}"};
    world.At<CloseErrorPanel>("Close")->Run();
    // IsActiveSelf asks about each object's own switch, which tells hiding the button's object
    // apart from hiding its parent.
    EXPECT_FALSE(world.At("Close")->IsActiveSelf());
    EXPECT_TRUE(world.At("Panel")->IsActiveSelf());
}

}  // namespace
}  // namespace tavik
