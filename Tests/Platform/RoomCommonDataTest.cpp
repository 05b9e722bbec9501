/*
 * Checks that a grab check empties the hands and reports once, and that the trainer's module index
 * streams to the trainees and never back. One test needs just a local rig and two pieces; the
 * others put two users, each with a world and a menu, in a room over a simulated relay. Work done
 * directly for one user runs inside that user's World::Scope. What crosses the relay arrives
 * later, so those tests run the room until a condition holds, then a little longer to catch
 * repeats.
 */
#include "Framework/Platform/Rooms/RoomCommonData.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Services/Relay/SimulatedRelay.h"
#include "Tests/Platform/FakeMenu.h"
#include "Tests/Rooms/Users.h"

namespace tavik {
namespace {

/// The menu's room data beside the local rig, and a piece within reach of each hand.
struct RigAndData : TestWorld {
    RigAndData()
        : TestWorld{R"(
- {id: Spawn, PlayerSpawner: {}}
- {id: RoomData, NetworkView: ~, RoomCommonData: ~}
- {id: Pipe, at: [0.2, 1.1, 0.5], Rigidbody: {isKinematic: true}, BoxCollider: {size: [0.05, 0.05, 0.3]},
   Interactable: {}}
- {id: Block, at: [-0.2, 1.1, 0.5], Rigidbody: {isKinematic: true}, BoxCollider: {size: [0.1, 0.1, 0.1]},
   Interactable: {}}
)"} {
        // The rig exists only once the base class has opened the scene, so the menu gets it here
        // in the body.
        menu.rig = Find<PlayerRig>()->GetObject();
    }
    Ref<Interactor> Hand(bool left) const {
        return left ? Find<PlayerRig>()->LeftInteractorFacade : Find<PlayerRig>()->RightInteractorFacade;
    }

    FakeMenu menu;
};

TEST(RoomCommonData, EmptiesBothHandsOneOrNoneAndSaysWhenItHasChecked) {
    struct Case {
        bool left, right;
        int grabCount;
    };
    for (const Case& held :
         {Case{true, true, 2}, Case{true, false, 1}, Case{false, true, 1}, Case{false, false, 0}}) {
        SCOPED_TRACE(testing::Message() << "left " << held.left << ", right " << held.right);
        RigAndData world;
        const Ref<Interactable> block = world.At<Interactable>("Block"),
                                pipe = world.At<Interactable>("Pipe");
        if (held.left) ASSERT_TRUE(world.Hand(true)->Grab(block));
        if (held.right) ASSERT_TRUE(world.Hand(false)->Grab(pipe));
        std::vector<std::string> released;
        struct Listener : Owner {
        } listener;
        // The left hand only ever grabs the block and the right hand the pipe, so the piece that
        // reports a release tells which hand let go, and the vector keeps the order.
        block->Ungrabbed.Add(&listener, [&](const Ref<Interactor>&) { released.push_back("left"); });
        pipe->Ungrabbed.Add(&listener, [&](const Ref<Interactor>&) { released.push_back("right"); });

        RoomCommonData& data = *world.At<RoomCommonData>("RoomData");
        const Recording checked{data.GrabChecked};
        data.CheckForGrabbedItems();
        // Time for a second, unwanted GrabChecked to show up before the count is compared.
        world.Run(100ms);
        EXPECT_EQ(checked.size(), 1u);
        EXPECT_EQ(data.GrabCount, held.grabCount);
        EXPECT_EQ(data.UnGrabEventCount, held.grabCount);
        std::vector<std::string> expected;
        if (held.left) expected.push_back("left");
        if (held.right) expected.push_back("right");
        EXPECT_EQ(released, expected) << "the left hand lets go first";
        EXPECT_FALSE(world.Hand(true)->GrabbedObject());
        EXPECT_FALSE(world.Hand(false)->GrabbedObject());

        // Done: a release after the check is no part of it.
        ASSERT_TRUE(world.Hand(false)->Grab(pipe));
        // This fires Ungrabbed on the pipe once more. In the case with both hands full, a check
        // still listening would raise UnGrabEventCount from 2 to 3.
        world.Hand(false)->Ungrab();
        EXPECT_EQ(checked.size(), 1u);
        EXPECT_EQ(data.UnGrabEventCount, held.grabCount);
    }
}

/// The trainer and a trainee, each with a menu, in a room over a simulated relay.
struct DataRoom : Users {
    // Messages arrive late and some are lost, but the fixed seed keeps the losses from being a
    // fresh draw in each run.
    SimulatedRelay relay{{.lag = 30ms, .loss = 0.02, .seed = 3}};
    std::vector<std::unique_ptr<FakeMenu>> menus;

    DataRoom() {
        advanceNetwork = [this](Seconds step) { relay.Advance(step); };
    }
    // Members of this struct are destroyed before those of its base, so without this body the
    // users in `all` would outlive the relay they are connected to. The menus go first because
    // they refer to rigs in the users' worlds, then the users, last joined first.
    ~DataRoom() {
        menus.clear();
        while (!all.empty()) all.pop_back();
    }
    // Takes a user through the whole entry: scene, menu and rig, connection, room. Each network
    // step is waited for before the next. The checks are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    std::pair<User*, FakeMenu*> Enter(std::string name, bool create) {
        User& user = Add(std::move(name));
        user.Open("RoomMenu");
        const World::Scope scope{user};
        FakeMenu& menu = *menus.emplace_back(std::make_unique<FakeMenu>());
        menu.rig = user.Instantiate(Template{"PlayerRig"});
        user.Room().Connect({.userName = user.user, .connect = relay.Connector()});
        EXPECT_TRUE(RunUntil([&] { return user.Room().IsConnected(); }));
        create ? user.Room().CreateRoom("AB12CD") : user.Room().JoinRoom("AB12CD");
        EXPECT_TRUE(RunUntil([&] { return user.Room().InRoom(); }));
        return {&user, &menu};
    }
};

TEST(RoomCommonData, StreamsTheTrainersModuleIndexToTheTrainees) {
    DataRoom room;
    auto [trainer, trainerMenu] = room.Enter("Trainer", true);
    auto [asha, ashaMenu] = room.Enter("Asha", false);
    RoomCommonData& sent = *trainer->At<RoomCommonData>("RoomData");
    RoomCommonData& received = *asha->At<RoomCommonData>("RoomData");
    const Recording trainerHeard{sent.OnModuleValueRceived};
    Recording ashaHeard{received.OnModuleValueRceived};
    // Until the trainer shares one, the room's module is the first.
    ASSERT_TRUE(room.RunUntil([&] { return !ashaMenu->published.empty(); }));
    EXPECT_THAT(ashaMenu->published, ElementsAre(0));
    // Forget the starting value, so that the counts below cover shared values alone.
    ashaHeard.clear();
    ashaMenu->published.clear();

    // The index travels by way of the menu: ShareModuleIndex takes no argument and shares what the
    // trainer's menu has selected.
    const auto share = [&](int index) {
        const World::Scope scope{*trainer};
        trainerMenu->selected = index;
        sent.ShareModuleIndex();
    };
    share(3);
    EXPECT_EQ(sent.activeModule, 3);
    EXPECT_EQ(trainerHeard.size(), 1u);
    ASSERT_TRUE(room.RunUntil([&] { return received.activeModule == 3; }));
    EXPECT_EQ(ashaMenu->selected, 3);
    // Long enough for the same value to be streamed again; only a changed one may reach the
    // listeners and the menu.
    room.Run(3s);
    EXPECT_EQ(ashaHeard.size(), 1u) << "the values streamed again are no news";
    EXPECT_THAT(ashaMenu->published, ElementsAre(3));

    share(5);
    ASSERT_TRUE(room.RunUntil([&] { return ashaMenu->selected == 5; }));
    EXPECT_THAT(ashaMenu->published, ElementsAre(3, 5));
    EXPECT_EQ(ashaHeard.size(), 2u);
    EXPECT_THAT(trainerMenu->published, IsEmpty()) << "the trainer's own values do not come back";

    // The trainee's own changes do not stream: the trainer's view is the room's.
    received.activeModule = 9;
    // Gives a wrongly streamed 9 time to reach the trainer, whose index must still be the 5 shared
    // last.
    room.Run(1.5s);
    EXPECT_EQ(sent.activeModule, 5);
}

TEST(RoomCommonData, ACheckEmptiesTheHandsOfEveryMemberOfTheRoom) {
    DataRoom room;
    auto [trainer, trainerMenu] = room.Enter("Trainer", true);
    auto [asha, ashaMenu] = room.Enter("Asha", false);
    // Finds the hand through the menu's rig, since each user has a rig of its own.
    const auto hand = [](const FakeMenu& menu, bool left) {
        const Ref<PlayerRig> rig = menu.rig->GetInChildren<PlayerRig>();
        return left ? rig->LeftInteractorFacade : rig->RightInteractorFacade;
    };
    ASSERT_TRUE(hand(*trainerMenu, false)->Grab(trainer->At<Interactable>("Piece")));
    ASSERT_TRUE(hand(*ashaMenu, true)->Grab(asha->At<Interactable>("Piece")));
    const Recording trainerChecked{trainer->At<RoomCommonData>("RoomData")->GrabChecked};
    const Recording ashaChecked{asha->At<RoomCommonData>("RoomData")->GrabChecked};

    {
        const World::Scope scope{*trainer};
        trainer->At<RoomCommonData>("RoomData")->CheckForGrabbedItems();
    }
    EXPECT_EQ(trainerChecked.size(), 1u) << "the sender checks at once";
    EXPECT_FALSE(hand(*trainerMenu, false)->GrabbedObject());
    ASSERT_TRUE(room.RunUntil([&] { return !ashaChecked.empty(); }));
    EXPECT_FALSE(hand(*ashaMenu, true)->GrabbedObject());
    // A check echoed back to the trainer, or delivered twice to Asha, would raise a count to 2 in
    // this time.
    room.Run(500ms);
    EXPECT_EQ(trainerChecked.size(), 1u);
    EXPECT_EQ(ashaChecked.size(), 1u);
}

}  // namespace
}  // namespace tavik
