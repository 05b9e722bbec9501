/*
 * Checks how the manager dresses the reactor for a chosen module: the internals left by the
 * modules before, the module's own surfaces and its ladder pose. The tests build the scene as text
 * with Reactor, set the index in a FakeMenu, open the scene and compare what Shown finds. The
 * index has to be in the menu before the scene opens, because the manager reads it while opening;
 * a later change takes SetModuleIndex or ShareModuleIndex to be noticed. The last test carries an
 * index from one user to another over a simulated relay.
 */
#include "Framework/Platform/Environment/ModuleEnvironmentManager.h"
#include "Framework/Platform/Rooms/RoomCommonData.h"
#include "Services/Relay/SimulatedRelay.h"
#include "Tests/Platform/FakeMenu.h"
#include "Tests/Rooms/Users.h"

namespace tavik {
namespace {

// Reactor writes this many poses and surface groups whatever its `modules` argument says; only the
// internals follow that argument. The thirteen-module case relies on this: it lacks one module's
// internals and nothing else.
constexpr int kModules = 14;

/// A reactor with every piece shown, as a scene would be built: the platform, the manager with a ladder pose
/// for each module (pose i at height 2i + 1, stretched by i tenths), the ladder, the internals of each
/// module, and three surfaces for each. With `room`, the room's data too.
std::string Reactor(bool platform = true, bool room = true, int modules = kModules, bool enabled = true) {
    std::string poses, internals, surfaces;
    for (int i = 0; i < kModules; ++i) {
        // Height and stretch differ from pose to pose, so a ladder put in a neighbour's pose fails
        // the check: pose 3 stands at height 7 with stretch 1.3, pose 4 at height 9 with 1.4.
        poses += Format("        - {id: Pose{}, at: [0, {}, 0.5], scale: [1, {}, 1]}\n", i, 2 * i + 1,
                        1 + i / 10.0);
        surfaces +=
            Format("        - {id: Group{}, children: [{id: G{}A}, {id: G{}B}, {id: G{}C}]}\n", i, i, i, i);
    }
    for (int i = 0; i < modules; ++i) internals += Format("        - {id: Internals{}}\n", i);
    // The arguments fill the empty braces in order: platform, room data, switch, poses, internals,
    // surfaces. The platform and room entries are whole lines with their line ends, so leaving one
    // out does not disturb the indentation. The ladder starts at (3, 30, 3), where no pose stands,
    // so an unmoved ladder can be told from a moved one.
    return Format(R"(
{}{}- id: Environment
  ModuleEnvironmentManager: {automaticModuleEnabler: {}}
  children:
    - id: LadderPoses
      children:
{}    - {id: LadderGameObject, at: [3, 30, 3]}
    - id: Modules
      children:
{}    - id: SurfaceColliders
      children:
{})",
                  platform ? "- {id: Platform, Platform: ~}\n" : "",
                  room ? "- {id: RoomData, NetworkView: ~, RoomCommonData: ~}\n" : "",
                  enabled ? "true" : "false", poses, internals, surfaces);
}

// Reads the objects' own switch, not whether their parents are shown. Indices come out in rising
// order, so a result compares directly with a written list. `count` must not exceed the objects in
// the scene, which is why the thirteen-module case passes 13.
std::vector<int> Shown(const TestWorld& world, const std::string& prefix, int count) {
    std::vector<int> shown;
    for (int i = 0; i < count; ++i) {
        if (world.At(prefix + std::to_string(i))->IsActiveSelf()) shown.push_back(i);
    }
    return shown;
}

TEST(ModuleEnvironmentManager, ShowsWhatTheModulesBeforeLeftAndTheModulesOwnSurfacesAndLadder) {
    struct Case {
        int module;
        std::vector<int> internals;
    };
    // Up to module 11 the internals of the last three modules show, fewer at the start: module 2
    // has 0 and 1, module 5 has 2, 3 and 4. From module 12 the row starts afresh at 11: module 12
    // shows 11 alone, module 13 shows 11 and 12.
    const std::vector<Case> cases{{0, {}},          {1, {0}},       {2, {0, 1}},
                                  {3, {0, 1, 2}},   {4, {1, 2, 3}}, {5, {2, 3, 4}},
                                  {11, {8, 9, 10}}, {12, {11}},     {13, {11, 12}}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::Message() << "module " << expected.module);
        TestWorld world;
        FakeMenu menu;
        menu.selected = expected.module;
        world.Open(Reactor());
        EXPECT_EQ(Shown(world, "Internals", kModules), expected.internals);
        EXPECT_EQ(Shown(world, "Group", kModules), std::vector<int>{expected.module});
        // Its ladder pose is the container's descendant number m + 1: the first pose for module 0.
        const Object& ladder = *world.At("LadderGameObject");
        const int pose = expected.module;
        EXPECT_THAT(ladder.LocalPosition(), IsAt(0, 2.0f * pose + 1, 0.5f));
        EXPECT_THAT(ladder.LocalScale(), IsAt(1, 1 + pose / 10.0f, 1));
        // Fourteen poses give fifteen entries, so the list has one entry that is no pose, and pose
        // m is found at m + 1.
        EXPECT_EQ(world.Find<ModuleEnvironmentManager>()->LadderTransforms.size(), kModules + 1u);
        EXPECT_EQ(ModuleEnvironmentManager::instance().Get(), world.Find<ModuleEnvironmentManager>().Get());
    }
}

TEST(ModuleEnvironmentManager,
     AnIndexWithoutAModuleHidesEverythingAndLeavesTheLadderWithAWarningAndNoneYetLeavesItAsBuilt) {
    // 14 is the first index past the last module, 40 lies well past it and -3 is negative. The
    // warning counts modules from 1, so index 14 is reported as Module 15 and -3 as Module -2.
    for (const int module : {14, 40, -3}) {
        SCOPED_TRACE(testing::Message() << "module " << module);
        TestWorld world;
        FakeMenu menu;
        menu.selected = module;
        world.Open(Reactor());
        EXPECT_THAT(Shown(world, "Internals", kModules), IsEmpty());
        EXPECT_THAT(Shown(world, "Group", kModules), IsEmpty());
        EXPECT_THAT(world.At("LadderGameObject")->LocalPosition(), IsAt(3, 30, 3));
        EXPECT_THAT(world.log, Contains(Format("The ladder transform is not set for Module {}", module + 1)));
    }
    // No module chosen yet, as for a trainee whose scene is up before the room's index has come: the reactor
    // stays as the scene built it, with its surfaces to stand on, until the index comes.
    TestWorld world;
    // `selected` keeps its initial value, which the manager takes as no choice at all, unlike the
    // -3 above, which hides everything.
    FakeMenu menu;
    world.Open(Reactor());
    EXPECT_EQ(Shown(world, "Internals", kModules).size(), static_cast<size_t>(kModules));
    EXPECT_EQ(Shown(world, "Group", kModules).size(), static_cast<size_t>(kModules));
    EXPECT_THAT(world.At("LadderGameObject")->LocalPosition(), IsAt(3, 30, 3));
    menu.selected = 1;
    // Writing to the menu's field tells the manager nothing by itself; this call makes it read the
    // index again.
    world.Find<ModuleEnvironmentManager>()->SetModuleIndex();
    EXPECT_EQ(Shown(world, "Internals", kModules), std::vector<int>{0});
    EXPECT_EQ(Shown(world, "Group", kModules), std::vector<int>{1});
}

TEST(ModuleEnvironmentManager, LeavesTheSceneAsBuiltWithoutPlatformOrSwitchOrEnoughModules) {
    struct Case {
        const char* why;
        std::string scene;
        int internals;
    };
    for (const Case& setup : {Case{"no platform", Reactor(false), kModules},
                              Case{"switched off", Reactor(true, true, kModules, false), kModules},
                              Case{"thirteen modules", Reactor(true, true, 13), 13}}) {
        SCOPED_TRACE(setup.why);
        TestWorld world;
        FakeMenu menu;
        // A valid index, so a scene that stays as built owes that to the setup and not to the
        // choice of module.
        menu.selected = 5;
        world.Open(setup.scene);
        EXPECT_EQ(Shown(world, "Internals", setup.internals).size(), static_cast<size_t>(setup.internals));
        EXPECT_EQ(Shown(world, "Group", kModules).size(), static_cast<size_t>(kModules));
        EXPECT_THAT(world.At("LadderGameObject")->LocalPosition(), IsAt(3, 30, 3));
    }
}

TEST(ModuleEnvironmentManager, ChoosesOneSurfaceOfAModulesGroup) {
    TestWorld world;
    FakeMenu menu;
    menu.selected = 3;
    world.Open(Reactor());
    ModuleEnvironmentManager& manager = *world.Find<ModuleEnvironmentManager>();
    // The second argument counts surfaces within the group from 0, so 1 keeps B and hides A and C.
    manager.SetSurfaceCollider(3, 1);
    EXPECT_FALSE(world.At("G3A")->IsActiveSelf());
    EXPECT_TRUE(world.At("G3B")->IsActiveSelf());
    EXPECT_FALSE(world.At("G3C")->IsActiveSelf());
    // Group4 itself is hidden while module 3 is chosen, so only the surface's own switch can show
    // that it was left alone.
    EXPECT_TRUE(world.At("G4A")->IsActiveSelf()) << "other groups keep their surfaces";

    // One past the last of the three surfaces: nothing matches, so the whole group goes dark and
    // no surface is kept.
    manager.SetSurfaceCollider(3, 3);
    for (const char* surface : {"G3A", "G3B", "G3C"})
        EXPECT_FALSE(world.At(surface)->IsActiveSelf()) << surface;

    // A group that is not there changes nothing.
    manager.SetSurfaceCollider(14, 0);
    manager.SetSurfaceCollider(-1, 0);
    EXPECT_THAT(world.log, Contains("There are no surface colliders for module 14"));

    manager.HideAllCollider();
    EXPECT_THAT(Shown(world, "Group", kModules), IsEmpty());
    manager.HideAllModules();
    EXPECT_THAT(Shown(world, "Internals", kModules), IsEmpty());
}

TEST(ModuleEnvironmentManager, BringsBackTheSurfacesOfTheModuleInTrainingAfterAllWereSwitchedOff) {
    TestWorld world;
    FakeMenu menu;
    menu.selected = 3;
    world.Open(Reactor());
    ModuleEnvironmentManager& manager = *world.Find<ModuleEnvironmentManager>();
    manager.HideAllCollider();
    ASSERT_FALSE(world.At("Group3")->IsActiveSelf());
    // Only the surface is passed; the group comes from the module in training, here 3. The call
    // must switch on both the group, which HideAllCollider had hidden, and the one surface.
    manager.RestoreSurfaceCollider(1);
    EXPECT_TRUE(world.At("Group3")->IsActiveSelf());
    EXPECT_FALSE(world.At("G3A")->IsActiveSelf());
    EXPECT_TRUE(world.At("G3B")->IsActiveSelf());
    EXPECT_FALSE(world.At("Group4")->IsActiveSelf()) << "only the module in training stands again";
}

TEST(ModuleEnvironmentManager, FollowsTheModuleIndexThatThisMemberPublishes) {
    TestWorld world;
    FakeMenu menu;
    menu.selected = 1;
    world.Open(Reactor());
    ASSERT_EQ(Shown(world, "Internals", kModules), std::vector<int>{0});
    menu.selected = 7;
    // Publishing reaches the member's own reactor within the call: no frame is run before the
    // checks, and no room has been joined.
    world.Find<RoomCommonData>()->ShareModuleIndex();
    EXPECT_EQ(Shown(world, "Internals", kModules), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(Shown(world, "Group", kModules), std::vector<int>{7});
    EXPECT_THAT(world.At("LadderGameObject")->LocalPosition(), IsAt(0, 15, 0.5f));
}

TEST(ModuleEnvironmentManager, ATraineesReactorFollowsTheTrainersModuleWhenItArrives) {
    Users room;
    // The fixed seed makes the lost messages the same on each run, so a failure can be repeated.
    SimulatedRelay relay{{.lag = 40ms, .loss = 0.02, .seed = 5}};
    // The relay's clock moves with the users' steps; without this no message would arrive and the
    // waits below would not end well.
    room.advanceNetwork = [&](Seconds step) { relay.Advance(step); };
    // Held by pointer, so the reference taken in `enter` stays good when the vector grows. The
    // order is that of entry: 0 is the trainer, 1 the trainee.
    std::vector<std::unique_ptr<FakeMenu>> menus;
    // Brings a user in as the program does: menu scene first, then connection, room, and last the
    // reactor. The trainer must enter first, since the trainee joins the room that the trainer
    // creates.
    const auto enter = [&](std::string name, bool create) -> User& {
        User& user = room.Add(std::move(name));
        const World::Scope scope{user};
        FakeMenu& menu = *menus.emplace_back(std::make_unique<FakeMenu>());
        menu.selected = 2;
        // The room's data comes with the menu and stays; the reactor is the module's scene.
        user.Open("RoomMenu");
        user.Room().Connect({.userName = user.user, .connect = relay.Connector()});
        EXPECT_TRUE(room.RunUntil([&] { return user.Room().IsConnected(); }));
        create ? user.Room().CreateRoom("RE4C7R") : user.Room().JoinRoom("RE4C7R");
        EXPECT_TRUE(room.RunUntil([&] { return user.Room().InRoom(); }));
        user.Open(Reactor(true, false));
        return user;
    };
    User& trainer = enter("Trainer", true);
    User& trainee = enter("Asha", false);
    {
        // Instance() answers for the world in scope, so the trainer's has to be entered before the
        // index is shared.
        const World::Scope scope{trainer};
        menus[0]->selected = 9;
        RoomCommonData::Instance()->ShareModuleIndex();
    }
    EXPECT_EQ(Shown(trainer, "Internals", kModules), (std::vector<int>{6, 7, 8}));
    // The index lands in the trainee's own menu, and the reactor has followed by the time it is
    // seen there. Module 9 then gives internals 6 to 8 and ladder height 2 * 9 + 1 = 19.
    ASSERT_TRUE(room.RunUntil([&] { return menus[1]->selected == 9; }));
    EXPECT_EQ(Shown(trainee, "Internals", kModules), (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(Shown(trainee, "Group", kModules), std::vector<int>{9});
    EXPECT_THAT(trainee.At("LadderGameObject")->LocalPosition(), IsAt(0, 19, 0.5f));
    // The menus were made inside the users' worlds, so they go before the worlds do.
    menus.clear();
    while (!room.all.empty()) room.all.pop_back();
}

}  // namespace
}  // namespace tavik
