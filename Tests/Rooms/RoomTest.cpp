/*
 * Drives several users through a relay on a simulated network and checks what each of them sees of
 * the others. A test acts on one user, then waits with RunUntil for the effect on another, since
 * what passes between them takes time and may be lost on the way. Where something must not happen
 * there is nothing to wait for, so the tests run a fixed time and look afterwards. The last test
 * puts a member that writes its own messages next to ordinary ones.
 */
#include "Services/Relay/SimulatedRelay.h"
#include "Tests/Rooms/Users.h"

namespace tavik {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// A relay over a network with lag and loss, and its users.
struct Room : Users {
    SimulatedRelay relay;

    explicit Room(SimulatedNetwork::Settings network = {.lag = 40ms, .loss = 0.05, .seed = 7})
        : relay{network} {
        // The function holds this, so a Room must stay where it was built; a copy would step the
        // relay of the old one.
        advanceNetwork = [this](Seconds step) { relay.Advance(step); };
    }
    // Members of a derived struct are destroyed before those of its base, so relay would go before
    // the users held in Users. Emptying all here ends the users while the relay they are connected
    // to still exists.
    ~Room() {
        while (!all.empty()) all.pop_back();
    }

    /// A user in the scene RoomBoard, connected to the relay.
    User& Connect(std::string name) {
        User& user = Add(std::move(name));
        user.Open("RoomBoard");
        // The name was moved from above, so it is read back from the user.
        user.Room().Connect({.userName = user.user, .connect = relay.Connector()});
        // EXPECT, as ASSERT returns without a value and cannot stand in a function that returns a
        // reference. A failed wait is reported and the test goes on.
        EXPECT_TRUE(RunUntil([&] { return user.Room().IsConnected(); }));
        return user;
    }
    // The creator is the first in the room, so it gets actor number 1 and is the master until it
    // leaves.
    User& Create(std::string name, const std::string& code = "AB12CD") {
        User& user = Connect(std::move(name));
        user.Room().CreateRoom(code);
        EXPECT_TRUE(RunUntil([&] { return user.Room().InRoom(); }));
        return user;
    }
    // Waits for the join before it returns, so members added one after another get their numbers
    // in that order: after Create, the first Join gives 2 and the second 3.
    User& Join(std::string name, const std::string& code = "AB12CD") {
        User& user = Connect(std::move(name));
        user.Room().JoinRoom(code);
        EXPECT_TRUE(RunUntil([&] { return user.Room().InRoom(); }));
        return user;
    }
};

TEST(Room, GivesActorNumbersInJoinOrderAndTellsEveryone) {
    Room room;
    User& trainer = room.Connect("Trainer");
    const Recording lobby{trainer.Room().LobbyJoined};
    trainer.Room().JoinLobby();
    ASSERT_TRUE(room.RunUntil([&] { return !lobby.empty(); }));
    trainer.Room().CreateRoom("AB12CD");
    const Recording entered{trainer.Room().MemberEntered};
    User& asha = room.Join("Asha");
    User& ravi = room.Join("Ravi");
    ASSERT_TRUE(room.RunUntil([&] { return entered.size() == 2; }));

    for (User* user : {&trainer, &asha, &ravi}) {
        EXPECT_THAT(user->Room().Members(),
                    ElementsAre(RoomMember{1, "Trainer"}, RoomMember{2, "Asha"}, RoomMember{3, "Ravi"}));
        EXPECT_EQ(user->Room().Master(), 1);
        EXPECT_EQ(user->Room().RoomCode(), "AB12CD");
    }
    EXPECT_EQ(asha.Room().LocalActor(), 2);
    EXPECT_TRUE(trainer.Room().IsMaster());
    EXPECT_FALSE(ravi.Room().IsMaster());
    EXPECT_THAT(entered, ElementsAre(RoomMember{2, "Asha"}, RoomMember{3, "Ravi"}));
    // The round trip is twice the lag and a little jitter.
    EXPECT_GE(ravi.Room().RoundTripMs(), 80);
    EXPECT_LE(ravi.Room().RoundTripMs(), 120);
}

TEST(Room, SaysWhyAJoinFails) {
    Room room;
    room.Create("Trainer");
    User& asha = room.Connect("Asha");
    const Recording failed{asha.Room().JoinFailed};
    // Waits for one more failure than there was before the attempt, so the attempts do not overlap
    // and the reasons line up with them in the list below.
    const auto fails = [&](auto attempt) {
        const size_t before = failed.size();
        attempt();
        return room.RunUntil([&] { return failed.size() > before; });
    };
    EXPECT_TRUE(fails([&] { asha.Room().JoinRoom("ZZ99ZZ"); }));
    EXPECT_TRUE(fails([&] { asha.Room().JoinRoom("not a code!"); }));
    EXPECT_TRUE(fails([&] { asha.Room().CreateRoom("AB12CD"); }));
    EXPECT_TRUE(fails([&] { asha.Room().CreateRoom("abc"); }));
    EXPECT_THAT(failed,
                ElementsAre("no room has the code ZZ99ZZ", HasSubstr("no room has the code not a code"),
                            HasSubstr("is open already"), HasSubstr("six letters and digits")));
    EXPECT_FALSE(asha.Room().InRoom());
    // Still connected: a failed join costs nothing.
    asha.Room().JoinRoom("AB12CD");
    EXPECT_TRUE(room.RunUntil([&] { return asha.Room().InRoom(); }));
}

TEST(Room, CallsReachOthersOrAllInOrderWithTheirSender) {
    Room room;
    User& trainer = room.Create("Trainer");
    User& asha = room.Join("Asha");
    User& ravi = room.Join("Ravi");
    const Ref<NetworkView> board = trainer.View("Board");
    // The id is what tells one view from another across the room, so the same view of a scene must
    // have the same id at each user, and two views must differ.
    EXPECT_EQ(board->ViewId(), asha.View("Board")->ViewId());
    EXPECT_NE(board->ViewId(), trainer.View("Slot")->ViewId());

    for (int i = 0; i < 20; ++i)
        board->Call("Say", i % 2 ? NetworkView::All : NetworkView::Others, std::to_string(i));
    // The trainer hears 11: its ten odd calls, sent to All, and this one. Ravi hears the 20 above
    // and not this.
    asha.View("Board")->Call("Say", NetworkView::Master, std::string{"to the master"});
    ASSERT_TRUE(room.RunUntil([&] {
        return ravi.Heard("Board")->heard.size() == 20 && trainer.Heard("Board")->heard.size() == 11;
    }));

    std::vector<std::string> all, odd;
    for (int i = 0; i < 20; ++i) {
        all.push_back(std::to_string(i) + " from 1");
        if (i % 2) odd.push_back(all.back());
    }
    odd.push_back("to the master from 2");
    EXPECT_EQ(asha.Heard("Board")->heard, all);
    EXPECT_EQ(ravi.Heard("Board")->heard, all);
    EXPECT_EQ(trainer.Heard("Board")->heard, odd);

    // What no component lists, or with arguments that do not fit, is never sent.
    board->Call("Destroy", NetworkView::All);
    board->Call("Say", NetworkView::All, 5);
    // Many times the lag, so a call sent by mistake would have arrived by the count below.
    room.Run(500ms);
    EXPECT_EQ(ravi.Heard("Board")->heard.size(), 20u);
    EXPECT_THAT(trainer.log, Contains(HasSubstr("lets the room call Destroy")));

    // Told as its object goes inactive, as a piece's end of touch as it is hidden: the others hear it.
    board->GetObject().Hide();
    board->Call("Say", NetworkView::Others, std::string{"hidden"});
    ASSERT_TRUE(room.RunUntil([&] { return ravi.Heard("Board")->heard.size() == 21; }));
    EXPECT_EQ(ravi.Heard("Board")->heard.back(), "hidden from 1");
}

TEST(Room, ALateJoinerHearsTheBufferedCallsInOrder) {
    Room room;
    User& trainer = room.Create("Trainer");
    const Ref<NetworkView> board = trainer.View("Board");
    board->CallBuffered("Say", NetworkView::All, std::string{"first"});
    board->Call("Say", NetworkView::All, std::string{"not kept"});
    trainer.View("Slot")->CallBuffered("Place", NetworkView::All, Vec3{1, 2, 3}, 4);
    board->CallBuffered("Say", NetworkView::Others, std::string{"second"});
    // The calls must have reached the relay before Asha joins; otherwise she could hear the unkept
    // one live.
    room.Run(500ms);

    User& asha = room.Join("Asha");
    ASSERT_TRUE(room.RunUntil([&] { return asha.Heard("Board")->heard.size() == 2; }));
    // The wait above ends at two calls. Running on gives a third the time to show up and fail the
    // exact list below.
    room.Run(500ms);
    EXPECT_THAT(asha.Heard("Board")->heard, ElementsAre("first from 1", "second from 1"));
    EXPECT_THAT(asha.Heard("Slot")->place, IsAt(1, 2, 3));
    EXPECT_EQ(asha.Heard("Slot")->number, 4);
}

TEST(Room, MakesNetworkObjectsEverywhereAndDropsTheirCallsWithThem) {
    Room room;
    User& trainer = room.Create("Trainer");
    User& asha = room.Join("Asha");
    const Ref<Object> token = trainer.Room().Spawn({"RoomToken"}, {{1, 0, 2}, kNoRotation});
    ASSERT_TRUE(token);
    ASSERT_TRUE(token->Part("Lid"));
    const Ref<NetworkView> lid = token->Part("Lid")->Get<NetworkView>();
    ASSERT_TRUE(lid);
    // Taken as a number, since each user has its own copy of the view and finds it by id, and the
    // id is still needed when the token is gone.
    const uint32_t lidView = lid->ViewId();
    // The actor's number sits above kActorShift and its views count up from 1: the token itself
    // gets 1 and its part Lid 2, so actors can number views without meeting each other's.
    EXPECT_EQ(token->Get<NetworkView>()->ViewId(), (1u << msg::kActorShift) + 1);
    EXPECT_EQ(lidView, (1u << msg::kActorShift) + 2);
    // Called right after Spawn, before the others have the object: the two must take effect in
    // this order, or the call finds no view.
    lid->CallBuffered("Say", NetworkView::Others, std::string{"open"});

    ASSERT_TRUE(room.RunUntil([&] { return static_cast<bool>(asha.Room().FindView(lidView)); }));
    const Ref<NetworkView> copy = asha.Room().FindView(lidView);
    EXPECT_THAT(copy->GetObject().Parent()->Position(), IsAt(1, 0, 2));
    EXPECT_FALSE(copy->IsMine());
    EXPECT_EQ(copy->OwnerActor(), 1);
    ASSERT_TRUE(room.RunUntil([&] { return !copy->Get<Receiver>()->heard.empty(); }));

    User& ravi = room.Join("Ravi");
    ASSERT_TRUE(room.RunUntil([&] { return static_cast<bool>(ravi.Room().FindView(lidView)); }));
    EXPECT_TRUE(
        room.RunUntil([&] { return !ravi.Room().FindView(lidView)->Get<Receiver>()->heard.empty(); }));

    trainer.Room().Despawn(token);
    EXPECT_TRUE(
        room.RunUntil([&] { return !asha.Room().FindView(lidView) && !ravi.Room().FindView(lidView); }));
    User& late = room.Join("Late");
    room.Run(1s);
    EXPECT_FALSE(late.Room().FindView(lidView));
    EXPECT_THAT(late.FindAll<Receiver>(), ::testing::SizeIs(2));  // Board and Slot only.
}

TEST(Room, StreamsTheOwnersValuesAndMovesOwnership) {
    Room room;
    User& trainer = room.Create("Trainer");
    User& asha = room.Join("Asha");
    User& ravi = room.Join("Ravi");
    // The trainer owns Board from the start, so writing the field is enough; no call is made and
    // the value goes out in the stream.
    trainer.Heard("Board")->number = 5;
    ASSERT_TRUE(
        room.RunUntil([&] { return asha.Heard("Board")->number == 5 && ravi.Heard("Board")->number == 5; }));

    // A member that does not own the view writes in vain: the owner's values win.
    asha.Heard("Board")->number = 9;
    // Asha's copy returns to 5 although the trainer's value has not changed, so the time must be
    // enough for the owner's values to come again.
    room.Run(1200ms);
    EXPECT_EQ(ravi.Heard("Board")->number, 5);
    EXPECT_EQ(asha.Heard("Board")->number, 5);

    const Recording changed{ravi.Room().OwnershipChanged};
    asha.View("Board")->RequestOwnership();
    // Mine at once, without a wait: the claim counts here before the relay can have answered.
    EXPECT_TRUE(asha.View("Board")->IsMine());
    asha.Heard("Board")->number = 9;
    ASSERT_TRUE(room.RunUntil(
        [&] { return trainer.Heard("Board")->number == 9 && ravi.Heard("Board")->number == 9; }));
    EXPECT_EQ(trainer.View("Board")->OwnerActor(), 2);
    EXPECT_FALSE(trainer.View("Board")->IsMine());
    EXPECT_THAT(changed, ElementsAre(std::tuple{trainer.View("Board")->ViewId(), 2}));

    // A copy hidden here still follows the owner's.
    trainer.Heard("Board")->GetObject().Hide();
    asha.Heard("Board")->number = 11;
    ASSERT_TRUE(room.RunUntil([&] { return trainer.Heard("Board")->number == 11; }));
    trainer.Heard("Board")->GetObject().Show();
    // And the owner's hidden copy still tells the others.
    asha.Heard("Board")->GetObject().Hide();
    asha.Heard("Board")->number = 12;
    ASSERT_TRUE(room.RunUntil([&] { return trainer.Heard("Board")->number == 12; }));
    asha.Heard("Board")->GetObject().Show();

    asha.View("Board")->TransferOwnership(3);
    // Ravi cannot know yet that it owns the view. The value reaches the trainer only once the
    // transfer has arrived and Ravi streams.
    ravi.Heard("Board")->place = {0, 1, 0};
    ASSERT_TRUE(room.RunUntil([&] { return trainer.Heard("Board")->place == Vec3{0, 1, 0}; }));
    EXPECT_TRUE(ravi.View("Board")->IsMine());
    // Nobody was sent away for an update that crossed a change of owner.
    for (User* user : {&trainer, &asha, &ravi}) EXPECT_TRUE(user->Room().InRoom());
}

/// A member takes a view over while its owner still sends: what the owner sent before it heard of the
/// change reaches the new owner after that member's own change, and must not undo it.
TEST(Room, AMemberTakingAViewOverKeepsItsValuesAgainstTheOwnersLastUpdates) {
    // A long lag widens the time in which messages cross, and without loss the owner's last update
    // is not dropped on the way.
    Room room{{.lag = 150ms, .loss = 0, .seed = 3}};
    User& trainer = room.Create("Trainer");
    User& asha = room.Join("Asha");
    User& ravi = room.Join("Ravi");
    trainer.Heard("Board")->number = 5;
    ASSERT_TRUE(
        room.RunUntil([&] { return asha.Heard("Board")->number == 5 && ravi.Heard("Board")->number == 5; }));

    // The owner's last change is on its way when the claim is made.
    trainer.Heard("Board")->number = 7;
    // Time for the 7 to set out but not to arrive: the way to the relay alone takes 150 ms. The
    // trainer hears of the claim only about 300 ms after it is made, and acts as the owner till
    // then.
    room.Run(60ms);
    const int before = asha.Heard("Board")->updates;
    asha.View("Board")->RequestOwnership();
    asha.Heard("Board")->number = 9;
    ASSERT_TRUE(room.RunUntil(
        [&] { return asha.View("Board")->OwnerActor() == 2 && trainer.View("Board")->OwnerActor() == 2; }));
    EXPECT_EQ(asha.Heard("Board")->number, 9);
    // The value alone could hide an update that was taken and then written over; the count cannot.
    EXPECT_EQ(asha.Heard("Board")->updates, before) << "nothing from the former owner was taken";
    ASSERT_TRUE(room.RunUntil(
        [&] { return trainer.Heard("Board")->number == 9 && ravi.Heard("Board")->number == 9; }));
}

TEST(Room, WhenAMemberLeavesTheOthersHearItAndTheMasterMoves) {
    Room room;
    User& trainer = room.Create("Trainer");
    User& asha = room.Join("Asha");
    User& ravi = room.Join("Ravi");
    const Ref<Object> token = trainer.Room().Spawn({"RoomToken"});
    // Three views for three outcomes: the token made by the one who leaves, Slot owned by it, and
    // Board, which Asha takes over below.
    trainer.View("Slot")->RequestOwnership();
    const uint32_t tokenView = token->Get<NetworkView>()->ViewId();
    ASSERT_TRUE(room.RunUntil([&] { return static_cast<bool>(ravi.Room().FindView(tokenView)); }));
    asha.View("Board")->RequestOwnership();
    // The claim on Board must have arrived before the trainer leaves; otherwise Board would still
    // count as the trainer's.
    room.Run(500ms);

    const Recording left{ravi.Room().MemberLeft};
    const Recording master{ravi.Room().MasterChanged};
    trainer.Room().Disconnect();
    ASSERT_TRUE(room.RunUntil([&] { return !master.empty(); }));
    EXPECT_THAT(left, ElementsAre(RoomMember{1, "Trainer"}));
    EXPECT_THAT(master, ElementsAre(2));
    EXPECT_TRUE(asha.Room().IsMaster());
    EXPECT_THAT(ravi.Room().Members(), ElementsAre(RoomMember{2, "Asha"}, RoomMember{3, "Ravi"}));
    room.Run(200ms);
    // What it made is gone; what it owned falls to the master, and what others own stays theirs.
    EXPECT_FALSE(ravi.Room().FindView(tokenView));
    EXPECT_EQ(ravi.View("Slot")->OwnerActor(), 2);
    EXPECT_EQ(ravi.View("Board")->OwnerActor(), 2);
    asha.Room().Disconnect();
    ASSERT_TRUE(room.RunUntil([&] { return ravi.Room().Master() == 3; }));
}

TEST(Room, CallsThatArriveWhileASceneLoadsWaitForIt) {
    Room room;
    User& trainer = room.Create("Trainer");
    User& asha = room.Join("Asha");
    User& ravi = room.Join("Ravi");
    ravi.Room().LoadScene("RoomBoard");  // Only the master may: this stays here.
    trainer.Room().LoadScene("RoomYard");
    // Runs the trainer and not the room, so it is in RoomYard while the others have yet to load
    // it, and its call to Gate sets out early.
    trainer.Run(200ms);
    ASSERT_EQ(trainer.SceneName(), "RoomYard");
    trainer.View("Gate")->CallBuffered("Say", NetworkView::Others, std::string{"welcome"});

    ASSERT_TRUE(
        room.RunUntil([&] { return asha.SceneName() == "RoomYard" && ravi.SceneName() == "RoomYard"; }));
    EXPECT_TRUE(room.RunUntil([&] { return asha.Heard("Gate")->heard.size() == 1; }));
    EXPECT_THAT(ravi.Heard("Gate")->heard, ElementsAre("welcome from 1"));
    EXPECT_THAT(ravi.log, Contains(HasSubstr("only the master")));

    // Connect opens RoomBoard, so Late has to be told the room's scene and load it before the kept
    // call can find Gate.
    User& late = room.Join("Late");
    ASSERT_TRUE(room.RunUntil([&] { return late.SceneName() == "RoomYard"; }));
    EXPECT_TRUE(room.RunUntil([&] { return late.Heard("Gate")->heard.size() == 1; }));
    for (User* user : {&trainer, &asha, &ravi, &late}) EXPECT_TRUE(user->Room().InRoom());
}

TEST(Room, OfflineCallsToAllStayHereAndEveryViewIsMine) {
    Room room;
    User& solo = room.Add("Solo");
    solo.Open("RoomBoard");
    solo.Room().SetOffline(true);
    solo.View("Board")->Call("Say", NetworkView::All, std::string{"all"});
    solo.View("Board")->Call("Say", NetworkView::Others, std::string{"others"});
    solo.View("Board")->Call("Say", NetworkView::Master, std::string{"master"});
    // Checked without running anything, so offline calls must be carried out at once. The user
    // counts as actor 1 and as the master, and a call to Others has nobody to reach.
    EXPECT_THAT(solo.Heard("Board")->heard, ElementsAre("all from 1", "master from 1"));
    EXPECT_TRUE(solo.View("Board")->IsMine());
    const Ref<Object> token = solo.Room().Spawn({"RoomToken"});
    ASSERT_TRUE(token);
    EXPECT_TRUE(token->Get<NetworkView>()->IsMine());
    EXPECT_FALSE(solo.Room().IsConnected());
}

/// A member that speaks the protocol by hand.
struct RawMember {
    std::unique_ptr<ClientEndpoint> endpoint;
    std::vector<Message> heard;
    std::string disconnected;

    void Say(const Message& message, Channel channel = Channel::Reliable) {
        endpoint->Send(Encode(message), channel);
    }
    void Listen() {
        NetEvent event;
        while (endpoint->Poll(event)) {
            if (event.type == NetEvent::Type::Received) heard.push_back(*Decode(event.data));
            // The test below takes a text here as the sign that the connection is closed, so it
            // relies on a reason that is not empty.
            if (event.type == NetEvent::Type::Disconnected) disconnected = event.reason;
        }
    }
    // The newest message of one kind, or null. The pointer leads into heard, so it holds only
    // until Listen adds to it.
    template <class T>
    const T* Last() const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it) {
            if (const T* found = std::get_if<T>(&*it)) return found;
        }
        return nullptr;
    }
};

TEST(Room, TheRelayClosesOnlyTheConnectionOfABadSender) {
    // A user that never connects is enough to learn the id, as a view of the scene has the same
    // one at each user.
    const uint32_t boardView = [] {
        User probe{"Probe"};
        probe.Open("RoomBoard");
        return probe.View("Board")->ViewId();
    }();
    struct Case {
        std::string what;
        std::function<void(RawMember&)> misbehave;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"a wrong length",
         [](RawMember& m) {
             m.endpoint->Send(Bytes{5, 1, 0, 0}, Channel::Reliable);
         },
         "ends too soon"},
        {"an unknown kind", [](RawMember& m) { m.endpoint->Send(Bytes{99}, Channel::Reliable); },
         "unknown kind"},
        {"what only the relay says", [](RawMember& m) { m.Say(msg::MemberLeft{1}); }, "only the relay sends"},
        {"a stream of a view that is not its own",
         [&](RawMember& m) {
             m.Say(msg::Stream{1, {{boardView, 0, {int32_t{6}}}}}, Channel::Unreliable);
         },
         "does not own"},
        {"a stream that claims a later owner",
         [&](RawMember& m) {
             // Only the middle number differs from the case before, 4 for 0: a higher one must not
             // get a member past the check of ownership.
             m.Say(msg::Stream{1, {{boardView, 4, {int32_t{6}}}}}, Channel::Unreliable);
         },
         "does not own"},
        {"a scene load of a member that is not the master",
         [](RawMember& m) { m.Say(msg::LoadScene{"RoomYard"}); }, "only the master"},
        {"network objects with another's views",
         [](RawMember& m) {
             // Raw joins as actor 3, and this id belongs to actor 1.
             m.Say(msg::Spawn{"RoomToken", 1u << msg::kActorShift | 7, 2});
         },
         "another actor"},
        {"an oversized message",
         [&](RawMember& m) {
             m.Say(msg::Call{boardView, "Say", msg::To::All, false, {Bytes(4000), Bytes(4000), Bytes(4000)}});
         },
         "too large"},
        {"too many messages",
         [&](RawMember& m) {
             for (int i = 0; i < 500; ++i)
                 m.Say(msg::Call{boardView, "Say", msg::To::Others, false, {std::string{"spam"}}});
         },
         "sends too much"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        Room room{{.lag = 10ms}};
        User& trainer = room.Create("Trainer");
        User& asha = room.Join("Asha");
        RawMember raw{room.relay.Network().Connect()};
        // The raw member is not one of the room's users, so these waits have to poll its endpoint
        // themselves.
        const auto listen = [&] {
            raw.Listen();
            return false;
        };
        room.RunUntil(
            [&] {
                listen();
                return raw.Last<msg::Welcome>() || !raw.heard.empty();
            },
            1s);
        raw.Say(msg::Hello{.name = "Raw"});
        raw.Say(msg::JoinRoom{"AB12CD"});
        ASSERT_TRUE(room.RunUntil([&] {
            listen();
            return raw.Last<msg::RoomJoined>() != nullptr;
        }));
        const Recording left{trainer.Room().MemberLeft};

        bad.misbehave(raw);
        ASSERT_TRUE(room.RunUntil([&] {
            listen();
            return !raw.disconnected.empty();
        }));
        // Refused has to come before the close, since nothing more is heard after it.
        ASSERT_TRUE(raw.Last<msg::Refused>());
        EXPECT_THAT(raw.Last<msg::Refused>()->reason, HasSubstr(bad.reason));
        ASSERT_TRUE(room.RunUntil([&] { return !left.empty(); }));
        EXPECT_EQ(left.front().actor, 3);

        // The others go on as before, and what the bad member sent went nowhere.
        trainer.View("Board")->Call("Say", NetworkView::Others, std::string{"still here"});
        const auto& heard = asha.Heard("Board")->heard;
        // The last entry is checked and not the count, as in the flooding case some of the spam
        // comes first.
        ASSERT_TRUE(room.RunUntil([&] { return !heard.empty() && heard.back() == "still here from 1"; }));
        // Only what came within its allowance went on.
        EXPECT_LT(heard.size(), 450u);
        // The two stream cases carry a 6 and the scene case names RoomYard; had either gone
        // through, it would show here or in the next check.
        EXPECT_EQ(asha.Heard("Board")->number, 0);
        EXPECT_EQ(asha.SceneName(), "RoomBoard");
        EXPECT_TRUE(trainer.Room().InRoom() && asha.Room().InRoom());
    }
}

}  // namespace
}  // namespace tavik
