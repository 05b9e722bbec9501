#include "Framework/Runtime/Feedback/BlendShapes.h"
#include "Framework/Runtime/Mechanics/CleaningFunctionality.h"
#include "Framework/Runtime/Steps/SimScript.h"
#include "Framework/Runtime/Sync/AngularDriveFacadeSync.h"
#include "Framework/Runtime/Sync/InteractableEventSync.h"
#include "Framework/Runtime/Sync/InteractableOwnerTag.h"
#include "Framework/Runtime/Sync/NetOwnershipTransfer.h"
#include "Framework/Runtime/Sync/NetPoseView.h"
#include "Framework/Runtime/Sync/NetRigidbodyView.h"
#include "Framework/Runtime/Sync/PointerEventSync.h"
#include "Framework/Runtime/Sync/SnapZoneSync.h"
#include "Services/Relay/SimulatedRelay.h"
#include "Tests/Framework/Feedback/Panel.h"
#include "Tests/Framework/SyncBench.h"
#include "Tests/Rooms/Users.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/Trainee.h"

namespace tavik {
namespace {

using ::testing::SizeIs;

struct Bench : TestWorld, Trainee {
    Bench() : Trainee{static_cast<TestWorld&>(*this)} { Open(kSyncBench); }

    /// The view id of an object's own network view.
    int ViewOf(const std::string& id) const { return static_cast<int>(At<NetworkView>(id)->ViewId()); }
    Ref<Interactor> RightHand() const { return At<Interactor>("RightHand"); }

    Recording<MirroredCall> sent{Mirror::Outgoing()};
};

/// The names of the calls, leaving out those of the ownership locks, which go out also when alone; only
/// those through `view` if one is given.
std::vector<std::string> Mirrored(const std::vector<MirroredCall>& calls, Ref<NetworkView> view = {}) {
    std::vector<std::string> names;
    for (const MirroredCall& call : calls) {
        if (call.name.ends_with("RPC") && (!view || call.view == view)) names.push_back(call.name);
    }
    return names;
}

/// Members of one room, each in a world of its own with the bench, on a network that lags and loses.
/// The first is the trainer, who makes the room.
struct BenchRoom : Users {
    SimulatedRelay relay;
    std::vector<std::unique_ptr<FakePlatform>> platforms;

    explicit BenchRoom(std::initializer_list<const char*> names = {}, bool shared = true,
                       SimulatedNetwork::Settings network = {.lag = 40ms, .loss = 0.05, .seed = 3})
        : relay{network} {
        advanceNetwork = [this](Seconds step) { relay.Advance(step); };
        for (const char* name : names) Enter(Arrive(name, kSyncBench, shared));
    }
    ~BenchRoom() {
        while (!all.empty()) {
            platforms.pop_back();
            all.pop_back();
        }
    }
    /// A member with the scene open, not yet in the room.
    User& Arrive(const std::string& name, const std::string& scene, bool shared = true) {
        User& user = Add(name);
        const World::Scope scope{user};
        platforms.push_back(std::make_unique<FakePlatform>(
            all.size() == 1 ? e_UserRole::trainer : e_UserRole::trainee, shared));
        user.Open(scene);
        return user;
    }
    void Enter(User& user) {
        user.Room().Connect({.userName = user.user, .connect = relay.Connector()});
        ASSERT_TRUE(RunUntil([&] { return user.Room().IsConnected(); }));
        if (&user == all.front().get()) {
            user.Room().CreateRoom("AB12CD");
        } else {
            user.Room().JoinRoom("AB12CD");
        }
        ASSERT_TRUE(RunUntil([&] { return user.Room().InRoom(); }));
    }
    User& operator[](size_t i) { return *all[i]; }
    /// Moves that member's hands, in that member's world only.
    void Hands(User& user, const std::function<void(Trainee&)>& act) {
        const World::Scope scope{user};
        Trainee hands{user};
        act(hands);
    }
};

/// What the owner's `NetPoseView` streams, heard by that member's copy of the piece as if it came now:
/// from a hand that holds it, or where it was let go.
void HearPose(User& user, bool held, Vec3 at) {
    const World::Scope scope{user};
    StreamWriter stream;
    stream.Write(held);
    if (!held) stream.Write(true);
    stream.Write(static_cast<float>(user.Now().count()));
    stream.Write(at);
    stream.Write(kNoRotation);
    StreamReader reader{stream.Values()};
    user.At<NetPoseView>("Piece")->ReadStream(reader);
}

TEST(InteractableEventSync, RaisesTouchAndGrabWithTheHandAndMirrorsThemOnlyInASharedRoom) {
    for (const bool shared : {false, true}) {
        Bench world;
        FakePlatform platform{e_UserRole::trainee, shared};
        const Ref<InteractableEventSync> sync = world.At<InteractableEventSync>("Piece");
        Recording touched{sync->Touched}, grabbed{sync->Grabbed}, ungrabbed{sync->Ungrabbed},
            untouched{sync->Untouched};
        // Listeners here hear of it before it goes out.
        std::vector<std::string> order;
        Owner listener;
        sync->Grabbed.Add(&listener, [&] { order.push_back("raised"); });
        Mirror::Outgoing().Add(&listener, [&](const MirroredCall& call) {
            if (call.name == "OnGrabRPC") order.push_back("sent");
        });

        world.Move(Hand::Right, world.At("Piece")->Position());
        world.Grip(Hand::Right, 1);
        world.Grip(Hand::Right, 0);
        world.Move(Hand::Right, {0.4f, 1.4f, 0.5f});

        const Ref<Interactor> hand = world.RightHand();
        EXPECT_THAT(touched, ElementsAre(hand));
        EXPECT_THAT(grabbed, ElementsAre(hand));
        EXPECT_THAT(ungrabbed, ElementsAre(hand));
        EXPECT_THAT(untouched, ElementsAre(hand));
        if (!shared) {
            EXPECT_THAT(Mirrored(world.sent), IsEmpty());
            EXPECT_THAT(order, ElementsAre("raised"));
            continue;
        }
        EXPECT_THAT(Mirrored(world.sent),
                    ElementsAre("OnTouchedRPC", "OnGrabRPC", "OnUngrabRPC", "OnUntouchedRPC"));
        for (const MirroredCall& call : world.sent) {
            if (!call.name.ends_with("RPC")) continue;
            EXPECT_EQ(call.view, world.At<NetworkView>("Piece"));
            EXPECT_THAT(call.arguments, ElementsAre(Argument{world.ViewOf("RightHand")})) << call.name;
        }
        EXPECT_THAT(order, ElementsAre("raised", "sent"));
    }
}

TEST(InteractableEventSync, AReceivedCallRaisesTheEventWithThisMembersHandAndSendsNothing) {
    Bench world;
    FakePlatform platform{e_UserRole::trainer};
    const Ref<InteractableEventSync> sync = world.At<InteractableEventSync>("Piece");
    Recording grabbed{sync->Grabbed}, untouched{sync->Untouched};

    sync->OnGrabRPC(world.ViewOf("LeftHand"));
    sync->OnUntouchedRPC(world.ViewOf("RightHand"));
    EXPECT_THAT(grabbed, ElementsAre(world.At<Interactor>("LeftHand")));
    EXPECT_THAT(untouched, ElementsAre(world.RightHand()));
    EXPECT_THAT(world.sent, IsEmpty());
    // Nothing here answers to that view, or the view has no hand.
    sync->OnGrabRPC(12345);
    sync->OnGrabRPC(world.ViewOf("Target"));
    EXPECT_THAT(grabbed, SizeIs(1));
    EXPECT_THAT(world.errors, IsEmpty());
}

TEST(InteractableEventSync, ADestroyedMirrorRaisesAndSendsNothing) {
    Bench world;
    FakePlatform platform{e_UserRole::trainer};
    Recording grabbed{world.At<InteractableEventSync>("Piece")->Grabbed};
    world.At<InteractableEventSync>("Piece")->Destroy();
    world.Run(TestWorld::kFrame);
    world.Move(Hand::Right, world.At("Piece")->Position());
    world.Grip(Hand::Right, 1);
    EXPECT_EQ(world.RightHand()->GrabbedObject(), world.At<Interactable>("Piece"));
    EXPECT_THAT(grabbed, IsEmpty());
    EXPECT_THAT(Mirrored(world.sent), IsEmpty());
}

TEST(InteractableEventSync, AutoResetTimerPutsThePieceBackAfterItsTime) {
    Bench world;
    const Ref<InteractableEventSync> sync = world.At<InteractableEventSync>("Piece");
    world.At("Piece")->SetPosition({1, 1.2f, 1});
    sync->AutoResetTimer(1);
    EXPECT_TRUE(sync->_autoResetCoroutineRunning);
    world.Run(0.9s);
    EXPECT_FALSE(sync->_baseInteractableRef->IsResetting());
    world.Run(0.2s);
    EXPECT_FALSE(sync->_autoResetCoroutineRunning);
    EXPECT_TRUE(sync->_baseInteractableRef->IsResetting());
    world.Run(3s);
    EXPECT_THAT(world.At("Piece")->Position(), IsAt(0.4f, 1, 0.5f));
}

TEST(InteractableEventSync, SwitchesGrabAndTouchHereAndKeepsTheOwnershipFlag) {
    Bench world;
    const Ref<InteractableEventSync> sync = world.At<InteractableEventSync>("Piece");
    const Ref<NetOwnershipTransfer> ownership = world.At<NetOwnershipTransfer>("Piece");
    sync->DisableGrab();
    EXPECT_FALSE(sync->interactable->isGrabEnabled);
    EXPECT_FALSE(sync->interactable->isTouchEnabled);
    EXPECT_FALSE(ownership->isGrabEnabled);
    world.Move(Hand::Right, world.At("Piece")->Position());
    world.Grip(Hand::Right, 1);
    EXPECT_FALSE(world.RightHand()->GrabbedObject());

    sync->EnableGrab();
    EXPECT_TRUE(sync->interactable->isGrabEnabled);
    EXPECT_TRUE(sync->interactable->isTouchEnabled);
    EXPECT_TRUE(ownership->isGrabEnabled);
    EXPECT_THAT(world.sent, IsEmpty());
}

TEST(SnapZoneSync, ReleasesAPieceThatAnotherMemberGrabsAndTellsEveryone) {
    Bench world;
    FakePlatform platform{e_UserRole::trainee};
    const Ref<SnapZoneSync> zone = world.At<SnapZoneSync>("Zone");
    const Ref<NetOwnershipTransfer> ownership = world.At<NetOwnershipTransfer>("Piece");
    Recording snapped{zone->Snapped}, unsnapped{zone->Unsnapped}, entered{zone->Entered};

    world.Move(Hand::Right, world.At("Piece")->Position());
    world.Grip(Hand::Right, 1);
    world.Move(Hand::Right, world.At("Zone")->Position());
    world.Grip(Hand::Right, 0);
    world.Move(Hand::Right, {0, 1.5f, 0.2f});
    const Ref<Object> piece = world.At("Piece");
    ASSERT_EQ(zone->snapZone->SnappedObject(), piece);
    EXPECT_THAT(snapped, ElementsAre(piece));
    EXPECT_THAT(entered, ElementsAre(piece));
    EXPECT_TRUE(ownership->Grabbed.HasHandlers());

    // Someone else takes it.
    ownership->GrabRpc();
    EXPECT_FALSE(zone->snapZone->SnappedObject());
    EXPECT_THAT(unsnapped, ElementsAre(piece));
    EXPECT_FALSE(ownership->Grabbed.HasHandlers());
    EXPECT_THAT(Mirrored(world.sent, world.At<NetworkView>("Zone")),
                ElementsAre("OnEnterRPC", "OnSnapRPC", "OnUnsnapRPC"));
    EXPECT_THAT(world.sent.back().arguments, ElementsAre(Argument{world.ViewOf("Piece")}));

    // In again, out again: one release at a time.
    zone->snapZone->Snap(world.At<Interactable>("Piece"));
    zone->OnSnapped(piece);
    ownership->GrabRpc();
    EXPECT_THAT(unsnapped, SizeIs(2));
    EXPECT_FALSE(ownership->Grabbed.HasHandlers());
}

TEST(SnapZoneSync, AReceivedSnapSeatsThePieceHereQuietlyAndRaisesTheEventOnce) {
    Bench world;
    FakePlatform platform{e_UserRole::trainee};
    const Ref<SnapZoneSync> zone = world.At<SnapZoneSync>("Zone");
    const Ref<Object> piece = world.At("Piece");
    Recording snapped{zone->Snapped}, unsnapped{zone->Unsnapped}, exited{zone->Exited};
    zone->OnSnapRPC(world.ViewOf("Piece"));
    zone->OnExitRPC(world.ViewOf("Piece"));
    zone->OnSnapRPC(999);
    EXPECT_THAT(snapped, ElementsAre(piece));
    EXPECT_THAT(exited, ElementsAre(piece));
    EXPECT_EQ(zone->snapZone->SnappedObject(), piece);
    EXPECT_THAT(piece->Position(), IsAt(0, 1, 0.5f));

    // Another member takes it: this zone lets go without a word, and the snapper's zone tells everyone.
    world.At<NetOwnershipTransfer>("Piece")->GrabRpc();
    EXPECT_FALSE(zone->snapZone->SnappedObject());
    EXPECT_THAT(unsnapped, IsEmpty());
    zone->OnUnsnapRPC(world.ViewOf("Piece"));
    EXPECT_THAT(unsnapped, ElementsAre(piece));
    EXPECT_FALSE(world.At<NetOwnershipTransfer>("Piece")->Grabbed.HasHandlers());
    EXPECT_THAT(world.sent, IsEmpty());
}

TEST(SnapZoneSync, ACopyThatAnotherMemberCarriesInIsLeftToTheCarriersZoneUntilItIsLetGo) {
    Bench world;
    FakePlatform platform{e_UserRole::trainee};
    const Ref<SnapZoneSync> zone = world.At<SnapZoneSync>("Zone");
    const Ref<InteractableEventSync> piece = world.At<InteractableEventSync>("Piece");
    Recording snapped{zone->Snapped};
    const auto carryIn = [&] {
        // As the carrier's poses move this copy: out of the zone and in again.
        piece->GetObject().SetPosition({0.4f, 1, 0.5f});
        world.Run(3 * TestWorld::kFrame);
        piece->GetObject().SetPosition(world.At("Zone")->Position());
        world.Run(3 * TestWorld::kFrame);
    };

    piece->OnGrabRPC(world.ViewOf("LeftHand"));
    carryIn();
    EXPECT_FALSE(zone->snapZone->SnappedObject());
    EXPECT_THAT(snapped, IsEmpty());
    EXPECT_THAT(Mirrored(world.sent), Not(Contains("OnSnapRPC")));
    // The carrier's zone took it; that reaches here and seats it.
    zone->OnSnapRPC(world.ViewOf("Piece"));
    EXPECT_EQ(zone->snapZone->SnappedObject(), world.At("Piece"));
    zone->OnUnsnapRPC(world.ViewOf("Piece"));

    // Let go there, it is nobody's: coming in on its own, this zone takes it, and tells the room.
    piece->OnUngrabRPC(world.ViewOf("LeftHand"));
    carryIn();
    EXPECT_EQ(zone->snapZone->SnappedObject(), world.At("Piece"));
    EXPECT_THAT(Mirrored(world.sent, world.At<NetworkView>("Zone")), Contains("OnSnapRPC"));

    // Taken by a hand here, it is this member's again.
    zone->snapZone->Unsnap();
    piece->OnGrabRPC(world.ViewOf("LeftHand"));
    world.Move(Hand::Right, piece->GetObject().Position());
    world.Grip(Hand::Right, 1);
    EXPECT_FALSE(piece->interactable->IsCarriedElsewhere());
}

TEST(NetOwnershipTransfer, TouchingTagsThePieceOnceAndLocksItForTheOthersUntilTheTouchEnds) {
    Bench world;
    const Ref<NetOwnershipTransfer> ownership = world.At<NetOwnershipTransfer>("Piece");
    const auto tags = [&] { return world.At("Piece")->GetAllInChildren<InteractableOwnerTag>().size(); };

    world.Move(Hand::Right, world.At("Piece")->Position());
    EXPECT_EQ(tags(), 1u);
    ownership->OnTouch();
    EXPECT_EQ(tags(), 1u);
    world.Grip(Hand::Right, 1);
    world.Grip(Hand::Right, 0);
    world.Move(Hand::Right, {0.4f, 1.4f, 0.5f});
    EXPECT_EQ(tags(), 0u);
    // Let go by one hand and taken by the other within a frame: still tagged after it.
    ownership->OnTouch();
    ownership->OnUntouch();
    ownership->OnTouch();
    world.Run(TestWorld::kFrame);
    EXPECT_EQ(tags(), 1u);
    ownership->OnUntouch();
    world.Run(TestWorld::kFrame);
    EXPECT_EQ(tags(), 0u);

    // Alone as in a room: nobody may be there to hear it.
    std::vector<std::string> names;
    for (const MirroredCall& call : world.sent) names.push_back(call.name);
    EXPECT_THAT(names, ElementsAre("DisableGrab", "DisableGrab", "GrabRpc", "EnableGrab", "DisableGrab",
                                   "EnableGrab", "DisableGrab", "EnableGrab"));
    EXPECT_THAT(world.sent.front().arguments, ElementsAre(Argument{RoomClient::Current().LocalActor()}));
}

TEST(NetOwnershipTransfer, AnotherMembersTouchSwitchesThePieceOffHereUntilItEnds) {
    Bench world;
    const Ref<NetOwnershipTransfer> ownership = world.At<NetOwnershipTransfer>("Piece");
    ownership->DisableGrab(2);
    EXPECT_FALSE(ownership->interactable->IsEnabled());
    // The steps' switches are theirs alone.
    EXPECT_TRUE(ownership->interactable->isGrabEnabled);
    EXPECT_TRUE(ownership->interactable->isTouchEnabled);
    world.Move(Hand::Right, world.At("Piece")->Position());
    world.Grip(Hand::Right, 1);
    EXPECT_FALSE(world.RightHand()->GrabbedObject());

    ownership->EnableGrab(2);
    EXPECT_TRUE(ownership->interactable->IsEnabled());
    world.Grip(Hand::Right, 0);
    world.Grip(Hand::Right, 1);
    EXPECT_EQ(world.RightHand()->GrabbedObject(), ownership->interactable);
}

// Two members reach for one piece: the one who holds it keeps it, and the other's copy, which follows that
// hand, claims nothing as it comes into the other's hand.
TEST(NetOwnershipTransfer, AnotherMembersTouchLeavesThePieceInTheHandThatHoldsItAndLocksItAsItIsLetGo) {
    Bench world;
    const Ref<NetOwnershipTransfer> ownership = world.At<NetOwnershipTransfer>("Piece");
    world.Move(Hand::Right, world.At("Piece")->Position());
    world.Grip(Hand::Right, 1);
    ASSERT_EQ(world.RightHand()->GrabbedObject(), ownership->interactable);
    ownership->DisableGrab(2);
    world.Move(Hand::Right, {0.3f, 1.2f, 0.5f});
    EXPECT_EQ(world.RightHand()->GrabbedObject(), ownership->interactable);
    world.Grip(Hand::Right, 0);
    EXPECT_FALSE(ownership->interactable->IsEnabled());
    ownership->EnableGrab(2);
    EXPECT_TRUE(ownership->interactable->IsEnabled());

    // Carried by another member into this member's resting hand.
    world.Move(Hand::Right, {0.4f, 1.4f, 0.5f});
    world.sent.clear();
    world.At<InteractableEventSync>("Piece")->OnGrabRPC(world.ViewOf("LeftHand"));
    world.At("Piece")->SetPosition(world.RightHand()->GetObject().Position());
    world.Run(3 * TestWorld::kFrame);
    for (const MirroredCall& call : world.sent) EXPECT_NE(call.name, "DisableGrab");
}
/// The steps put a piece away while another member touches it: the end of that touch comes while the copy
/// here is hidden, and cannot be heard, so hiding ends the lock.
TEST(NetOwnershipTransfer, APieceHiddenHereIsFreeWhenItIsShownAgain) {
    Bench world;
    const Ref<NetOwnershipTransfer> ownership = world.At<NetOwnershipTransfer>("Piece");
    ownership->DisableGrab(2);
    world.At("Piece")->Hide();
    world.Run(1s);
    world.At("Piece")->Show();
    EXPECT_FALSE(ownership->IsLockedByOthers());
    world.Move(Hand::Right, world.At("Piece")->Position());
    world.Grip(Hand::Right, 1);
    EXPECT_EQ(world.RightHand()->GrabbedObject(), ownership->interactable);
}

TEST(NetOwnershipTransfer, ALockThatNamesAnotherMemberThanItsSenderIsIgnored) {
    BenchRoom room{{"Trainer", "Asha", "Ravi"}, false, {.seed = 3}};
    User& trainer = *room.all[0];
    User& asha = *room.all[1];
    const Ref<Interactable> piece = trainer.At<Interactable>("Piece");

    // Asha claims to lock it for Ravi.
    {
        const World::Scope scope{asha};
        asha.View("Piece")->Call("DisableGrab", NetworkView::Others, 3);
    }
    room.Run(0.5s);
    EXPECT_TRUE(piece->IsEnabled());
    EXPECT_THAT(trainer.log, Contains(HasSubstr("DisableGrab for member 3 came from member 2")));

    // And for herself.
    {
        const World::Scope scope{asha};
        asha.View("Piece")->Call("DisableGrab", NetworkView::Others, 2);
    }
    room.Run(0.5s);
    EXPECT_FALSE(piece->IsEnabled());
}

TEST(NetRigidbodyView, StreamsTheKinematicFlagAlone) {
    Bench world;
    const Ref<NetRigidbodyView> view = world.At<NetRigidbodyView>("Piece");
    for (const bool kinematic : {true, false}) {
        view->rb->SetKinematic(kinematic);
        StreamWriter writer;
        view->WriteStream(writer);
        ASSERT_THAT(writer.Values(), ElementsAre(Argument{kinematic}));

        view->rb->SetKinematic(!kinematic);
        StreamReader reader{writer.Values()};
        view->ReadStream(reader);
        EXPECT_EQ(view->rb->isKinematic, kinematic);
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(AngularDriveFacadeSync, MirrorsWhatItsSwitchesAllowAndRaisesWhateverArrives) {
    Bench world;
    FakePlatform platform{e_UserRole::trainer};
    const Ref<AngularDriveFacadeSync> sync = world.At<AngularDriveFacadeSync>("Wheel");
    Recording value{sync->ValueChanged}, normalized{sync->NormalizedValueChanged},
        step{sync->StepValueChanged};

    sync->angularDriveFacade->SetValue(180);
    world.Run(TestWorld::kFrame);
    EXPECT_THAT(value, IsEmpty());
    ASSERT_THAT(normalized, Not(IsEmpty()));
    EXPECT_NEAR(normalized.back(), 0.5f, 1e-3f);
    EXPECT_THAT(step, Not(IsEmpty()));
    const auto names = Mirrored(world.sent);
    EXPECT_THAT(names, Not(Contains("OnValueChangedRPC")));
    EXPECT_THAT(names, Contains("OnNormalizedValueChangedRPC"));
    EXPECT_THAT(names, Contains("OnStepValueChangedRPC"));

    // From a member whose switch is on.
    world.sent.clear();
    sync->OnValueChangedRPC(42);
    sync->OnTargetValueReachedRPC(270);
    EXPECT_THAT(value, ElementsAre(42));
    EXPECT_THAT(world.sent, IsEmpty());
}

TEST(PointerEventSync, SendsWhatTheRayHitSoThatTheOthersRebuildItAroundTheirOwnCopy) {
    Bench world;
    FakePlatform platform{e_UserRole::trainer};
    const Ref<PointerEventSync> sync = world.At<PointerEventSync>("Pointer");
    Recording selected{sync->Selected};
    world.Run(TestWorld::kFrame);
    sync->pointer->Select();
    ASSERT_THAT(selected, SizeIs(1));
    ASSERT_TRUE(selected[0].hit);
    EXPECT_EQ(selected[0].hit->object, world.At("Face"));

    const auto call = std::ranges::find(world.sent, "OnSelectedRPC", &MirroredCall::name);
    ASSERT_NE(call, world.sent.end());
    EXPECT_EQ(call->arguments[0], Argument{world.ViewOf("Target")});
    EXPECT_EQ(call->arguments[1], Argument{std::string{"Face"}});

    // Played back as the room will: the same event, with the hit on this member's Face.
    const std::vector<Argument> arguments = call->arguments;
    world.sent.clear();
    const RemoteMethod* receiver = sync->FindRemoteMethod("OnSelectedRPC");
    ASSERT_TRUE(receiver && receiver->fits(arguments));
    receiver->invoke(*sync, arguments);
    ASSERT_THAT(selected, SizeIs(2));
    ASSERT_TRUE(selected[1].hit);
    EXPECT_EQ(selected[1].hit->object, world.At("Face"));
    EXPECT_NEAR(selected[1].hit->distance, selected[0].hit->distance, 1e-4f);
    EXPECT_EQ(selected[1].pointer, sync->pointer);
    EXPECT_THAT(world.sent, IsEmpty());
}

TEST(SyncComponents, ListEveryReceiverByTheNameThatTheOthersCall) {
    Bench world;
    Object& more = *world.CreateObject("More");
    const std::vector<std::pair<const RemoteCallable*, std::vector<std::string_view>>> receivers = {
        {&*world.At<InteractableEventSync>("Piece"),
         {"OnGrabRPC", "OnUngrabRPC", "OnTouchedRPC", "OnUntouchedRPC"}},
        {&*world.At<SnapZoneSync>("Zone"), {"OnSnapRPC", "OnUnsnapRPC", "OnEnterRPC", "OnExitRPC"}},
        {&*world.At<AngularDriveFacadeSync>("Wheel"),
         {"OnValueChangedRPC", "OnStepValueChangedRPC", "OnNormalizedValueChangedRPC",
          "OnInitialTargetReachedRPC", "OnTargetValueReachedRPC", "OnStartedMovingRPC",
          "OnStoppedMovingRPC"}},
        {&*world.At<PointerEventSync>("Pointer"),
         {"OnActivatedRPC", "OnDeactivatedRPC", "OnEnteredRPC", "OnExitedRPC", "OnSelectedRPC"}},
        {&*world.At<NetOwnershipTransfer>("Piece"), {"GrabRpc", "DisableGrab", "EnableGrab"}},
        {&*more.Add<SimScript>(), {"StartSimRPC"}},
        {&*more.Add<BlendShapes>(), {"blendAnimRPC"}},
        {&*more.Add<CleaningFunctionality>(), {"OnCleaningStartedRPC", "OnCleaningFinishRPC"}},
    };
    for (const auto& [component, names] : receivers) {
        for (const std::string_view name : names) EXPECT_TRUE(component->FindRemoteMethod(name)) << name;
    }
}

TEST(MirrorInRoom, AGrabRaisesTheGrabOnEveryOtherMemberWithItsCopyOfTheHandAndLocksThePieceThere) {
    BenchRoom room{{"Trainer", "Asha", "Ravi"}};
    std::vector<std::unique_ptr<Recording<Ref<Interactor>>>> grabbed;
    for (size_t i = 0; i < 3; ++i) {
        const World::Scope scope{room[i]};
        grabbed.push_back(std::make_unique<Recording<Ref<Interactor>>>(
            room[i].At<InteractableEventSync>("Piece")->Grabbed));
    }
    const Vec3 at = room[0].At("Piece")->Position();
    room.Hands(room[0], [&](Trainee& hands) {
        hands.Move(Hand::Right, at);
        hands.Grip(Hand::Right, 1);
    });
    ASSERT_TRUE(room.RunUntil([&] { return grabbed[1]->size() == 1 && grabbed[2]->size() == 1; }));
    EXPECT_EQ(grabbed[1]->front(), room[1].At<Interactor>("RightHand"));
    EXPECT_EQ(grabbed[2]->front(), room[2].At<Interactor>("RightHand"));
    for (const size_t other : {1u, 2u}) EXPECT_FALSE(room[other].At<Interactable>("Piece")->IsEnabled());
    // Heard once by each, and nothing comes back to the trainer.
    room.Run(1s);
    EXPECT_THAT(*grabbed[0], SizeIs(1));
    EXPECT_THAT(*grabbed[1], SizeIs(1));

    room.Hands(room[0], [&](Trainee& hands) {
        hands.Grip(Hand::Right, 0);
        hands.Move(Hand::Right, {0.4f, 1.6f, 0.2f});
    });
    EXPECT_TRUE(room.RunUntil([&] {
        return room[1].At<Interactable>("Piece")->IsEnabled() &&
               room[2].At<Interactable>("Piece")->IsEnabled();
    }));
}

/// The trainer takes the bench's piece and carries it over to `zone`, with the room's clock running; the hand
/// still holds it.
void CarryToTheZone(BenchRoom& room, Vec3 zone) {
    room.Hands(room[0], [&](Trainee& hands) {
        hands.Move(Hand::Right, room[0].At("Piece")->Position());
        hands.Grip(Hand::Right, 1);
    });
    for (int frame = 1; frame <= 25; ++frame) {
        room.Hands(room[0], [&](Trainee& hands) {
            hands.Put(Hand::Right, Lerp(Vec3{0.4f, 1, 0.5f}, zone, frame / 25.0f));
        });
        room.Step();
    }
}

TEST(MirrorInRoom, ASnapSeatsThePieceOnEveryMemberAndALateStreamDoesNotPullItOut) {
    BenchRoom room{{"Trainer", "Asha", "Ravi"}};
    const Vec3 zone = room[0].At("Zone")->Position();
    CarryToTheZone(room, zone);
    room.Hands(room[0], [&](Trainee& hands) {
        hands.Grip(Hand::Right, 0);
        hands.Move(Hand::Right, {0, 1.6f, 0.2f});
    });
    const auto seatedEverywhere = [&] {
        return std::ranges::all_of(room.all, [](const auto& user) {
            return user->template At<SnapZone>("Zone")->SnappedObject() == user->At("Piece");
        });
    };
    ASSERT_TRUE(room.RunUntil(seatedEverywhere));

    // A pose from before the snap that comes late.
    User& asha = room[1];
    {
        const World::Scope scope{asha};
        StreamWriter late;
        late.Write(true);
        late.Write(static_cast<float>(asha.Now().count()));
        late.Write(Vec3{0.4f, 1, 0.5f});
        late.Write(kNoRotation);
        StreamReader reader{late.Values()};
        asha.At<NetPoseView>("Piece")->ReadStream(reader);
    }
    room.Run(1s);
    EXPECT_TRUE(seatedEverywhere());
    for (const auto& user : room.all) EXPECT_THAT(user->At("Piece")->Position(), IsAt(0, 1, 0.5f));
}

TEST(MirrorInRoom, ASnapMadeBeforeTheZoneShowsHereIsHeardAndThePieceLiesWhereItWasPlaced) {
    BenchRoom room{{"Trainer", "Asha"}};
    User& asha = room[1];
    // Asha's step has not shown the zone yet: its narration goes on there.
    asha.At("Zone")->Hide();
    const World::Scope scope{asha};
    Recording snapped{asha.At<SnapZoneSync>("Zone")->Snapped};
    const Vec3 zone = room[0].At("Zone")->Position();
    CarryToTheZone(room, zone);
    room.Hands(room[0], [&](Trainee& hands) { hands.Grip(Hand::Right, 0); });
    ASSERT_TRUE(room.RunUntil([&] { return !snapped.empty(); }));
    EXPECT_EQ(snapped, std::vector<Ref<Object>>{asha.At("Piece")});
    // Not seated in a zone that is not there: the piece lies where the trainer's zone holds it.
    EXPECT_FALSE(asha.At<SnapZone>("Zone")->SnappedObject());
    asha.At("Zone")->Show();
    room.Run(1s);
    EXPECT_THAT(asha.At("Piece")->Position(), IsAt(0, 1, 0.5f));
    EXPECT_THAT(snapped, SizeIs(1));
}

TEST(MirrorInRoom, APieceHiddenWhileItFollowsIsNotPulledBackWhenShownElsewhere) {
    BenchRoom room{{"Trainer", "Asha"}};
    User& asha = room[1];
    // The trainer carries it along and lets go; Asha hides her copy before it has been played back.
    HearPose(asha, true, {0.4f, 1, 0.5f});
    room.Step();
    HearPose(asha, false, {0.6f, 1, 0.5f});
    asha.At("Piece")->SetActive(false);
    EXPECT_THAT(asha.At("Piece")->Position(), IsAt(0.6f, 1, 0.5f));

    // Her step puts it somewhere else and shows it again.
    asha.At("Piece")->SetPosition({-0.3f, 1.2f, 0.1f});
    asha.At("Piece")->SetActive(true);
    room.Run(1s);
    EXPECT_THAT(asha.At("Piece")->Position(), IsAt(-0.3f, 1.2f, 0.1f));
    EXPECT_FALSE(asha.At<NetPoseView>("Piece")->IsFollowing());
}

TEST(MirrorInRoom, WhereAPieceComesToRestAfterItIsLetGoReachesEveryone) {
    BenchRoom room{{"Trainer", "Asha"}, true, {.lag = 60ms, .loss = 0.05, .seed = 3}};
    User& asha = room[1];
    room.Hands(room[0], [&](Trainee& hands) {
        hands.Move(Hand::Right, {0.4f, 1, 0.5f});
        hands.Grip(Hand::Right, 1);
    });
    ASSERT_TRUE(room.RunUntil([&] { return !asha.At<Interactable>("Piece")->IsEnabled(); }));
    room.Hands(room[0], [&](Trainee& hands) {
        hands.Grip(Hand::Right, 0);
        hands.Move(Hand::Right, {0, 1.6f, 0.2f});
    });
    room.Run(1s);
    // After the let-go, it is moved on where the trainer is, as a fall or a push would.
    {
        const World::Scope scope{room[0]};
        room[0].At("Piece")->SetPosition({-0.5f, 0.8f, 0.3f});
    }
    room.Run(1s);
    EXPECT_THAT(asha.At("Piece")->Position(), IsAt(-0.5f, 0.8f, 0.3f));
}

TEST(MirrorInRoom, APieceLetGoAndHiddenAtOnceEndsWhereItWasLetGoForEveryoneThoughEveryStreamIsLost) {
    BenchRoom room{{"Trainer", "Asha", "Ravi"}, true, {.lag = 60ms, .loss = 0.05, .seed = 3}};
    User& trainer = room[0];
    User& asha = room[1];
    User& ravi = room[2];
    room.Hands(trainer, [&](Trainee& hands) {
        hands.Move(Hand::Right, {0.4f, 1, 0.5f});
        hands.Grip(Hand::Right, 1);
    });
    ASSERT_TRUE(room.RunUntil([&] { return !asha.At<Interactable>("Piece")->IsEnabled(); }));
    room.Hands(trainer, [&](Trainee& hands) { hands.Move(Hand::Right, {0.1f, 1.2f, 0.3f}); });
    room.Run(0.5s);
    // From here on no stream arrives: the carrying on, the let-go and every refresh after it are lost.
    room.relay.Network().ChangeLoss(0.05, 1.0);
    room.Hands(trainer, [&](Trainee& hands) { hands.Move(Hand::Right, {-0.2f, 1.3f, 0.2f}); });
    room.Run(0.3s);
    room.Hands(trainer, [&](Trainee& hands) { hands.Grip(Hand::Right, 0); });
    room.Step();
    // Each member's step puts the piece away as it is let go.
    Vec3 letGo;
    for (User* user : {&trainer, &asha}) {
        const World::Scope scope{*user};
        user->At("Piece")->SetActive(false);
        if (user == &trainer) letGo = trainer.At("Piece")->Position();
    }
    ASSERT_GT(glm::distance(letGo, Vec3{0.1f, 1.2f, 0.3f}), 0.2f);
    room.Run(2s);
    EXPECT_THAT(asha.At("Piece")->Position(), IsAt(letGo.x, letGo.y, letGo.z));

    // Only the owner says where it lies.
    {
        const World::Scope scope{ravi};
        ravi.At<NetworkView>("Piece")->Call("OnRestingRPC", NetworkView::Others, 1e6f, Vec3{2, 2, 2},
                                            kNoRotation);
    }
    room.Run(1s);
    EXPECT_THAT(asha.At("Piece")->Position(), IsAt(letGo.x, letGo.y, letGo.z));
}

TEST(MirrorInRoom, AHandThatRestsWhereAPieceIsLetGoTakesItOverAndEveryCopyEndsAlike) {
    BenchRoom room{{"Trainer", "Asha"}, true, {.lag = 60ms, .loss = 0.05, .seed = 3}};
    User& trainer = room[0];
    User& asha = room[1];
    const Vec3 from = trainer.At("Piece")->Position(), letGo{0.1f, 1, 0.5f};
    room.Hands(trainer, [&](Trainee& hands) {
        hands.Move(Hand::Right, from);
        hands.Grip(Hand::Right, 1);
    });
    ASSERT_TRUE(room.RunUntil([&] { return !asha.At<Interactable>("Piece")->IsEnabled(); }));
    // Her hand rests where the trainer will let go; her copy is locked while it passes.
    room.Hands(asha, [&](Trainee& hands) { hands.Put(Hand::Right, letGo); });
    // Carried steadily over, let go on the way and put away at once, as a wipe's cloth is.
    constexpr int kFrames = 75;
    for (int frame = 1; frame <= kFrames; ++frame) {
        room.Hands(trainer, [&](Trainee& hands) {
            hands.Put(Hand::Right, Lerp(from, letGo, static_cast<float>(frame) / kFrames));
        });
        room.Step();
    }
    room.Hands(trainer, [&](Trainee& hands) { hands.Grip(Hand::Right, 0); });
    {
        const World::Scope scope{trainer};
        trainer.At("Piece")->SetActive(false);
    }
    room.Step();
    // While the trainer carried it, her copy only followed, and her resting hand claimed nothing. The
    // let-go reaches her while her copy still plays the carrying back, a few centimetres behind; her
    // hand, still there, touches it anew, and with the trainer's end of touch the piece is hers.
    ASSERT_TRUE(room.RunUntil([&] { return !asha.At<Interactable>("Piece")->IsCarriedElsewhere(); }));
    room.Hands(asha, [&](Trainee& hands) { hands.Put(Hand::Right, letGo + Vec3{0, 0.3f, 0}); });
    room.Step();
    room.Hands(asha, [&](Trainee& hands) { hands.Put(Hand::Right, letGo); });
    room.Step();
    {
        const World::Scope scope{asha};
        asha.At<NetOwnershipTransfer>("Piece")->EnableGrab(trainer.Room().LocalActor());
    }
    ASSERT_TRUE(room.RunUntil([&] { return asha.At<NetworkView>("Piece")->IsMine(); }));
    room.Run(2s);
    EXPECT_LT(glm::distance(trainer.At("Piece")->Position(), asha.At("Piece")->Position()), 0.005f);
}

// A third member plays the carrying back later than Asha, whose resting hand takes the piece over once her
// own playback is over: his copy, still on the way, ends where hers and the trainer's are.
TEST(MirrorInRoom, ACopyStillPlayingBackWhenAnotherTakesThePieceOverEndsWhereTheOthersAre) {
    BenchRoom room{{"Trainer", "Asha", "Ravi"}, true, {.lag = 60ms, .loss = 0, .seed = 3}};
    User& trainer = room[0];
    User& asha = room[1];
    User& ravi = room[2];
    ravi.At<NetPoseView>("Piece")->delay = Seconds{0.6};
    const Vec3 from = trainer.At("Piece")->Position(), letGo{0.1f, 1, 0.5f};
    room.Hands(trainer, [&](Trainee& hands) {
        hands.Move(Hand::Right, from);
        hands.Grip(Hand::Right, 1);
    });
    ASSERT_TRUE(room.RunUntil([&] { return !ravi.At<Interactable>("Piece")->IsEnabled(); }));
    constexpr int kFrames = 40;
    for (int frame = 1; frame <= kFrames; ++frame) {
        room.Hands(trainer, [&](Trainee& hands) {
            hands.Put(Hand::Right, Lerp(from, letGo, static_cast<float>(frame) / kFrames));
        });
        room.Step();
    }
    room.Hands(trainer, [&](Trainee& hands) {
        hands.Grip(Hand::Right, 0);
        hands.Move(Hand::Right, {0, 1.6f, 0.2f});
    });
    ASSERT_TRUE(room.RunUntil([&] { return !asha.At<NetPoseView>("Piece")->IsFollowing(); }));
    ASSERT_TRUE(ravi.At<NetPoseView>("Piece")->IsFollowing());
    room.Hands(asha, [&](Trainee& hands) { hands.Move(Hand::Right, letGo); });
    ASSERT_TRUE(room.RunUntil([&] { return asha.At<NetworkView>("Piece")->IsMine(); }));
    room.Run(2s);
    EXPECT_THAT(asha.At("Piece")->Position(), IsNear(trainer.At("Piece")->Position(), 0.005f));
    EXPECT_THAT(ravi.At("Piece")->Position(), IsNear(trainer.At("Piece")->Position(), 0.005f));
}

TEST(MirrorInRoom, AnotherMembersTouchAndUntouchLeaveTheStepsLockAsItWas) {
    BenchRoom room{{"Trainer", "Asha"}};
    User& asha = room[1];
    const Ref<NetOwnershipTransfer> ashas = asha.At<NetOwnershipTransfer>("Piece");
    {
        const World::Scope scope{asha};
        asha.At<InteractableEventSync>("Piece")->DisableGrab();
    }
    room.Hands(room[0], [&](Trainee& hands) { hands.Move(Hand::Right, room[0].At("Piece")->Position()); });
    ASSERT_TRUE(room.RunUntil([&] { return ashas->IsLockedByOthers(); }));
    room.Hands(room[0], [&](Trainee& hands) { hands.Move(Hand::Right, {0.4f, 1.6f, 0.2f}); });
    ASSERT_TRUE(room.RunUntil([&] { return !ashas->IsLockedByOthers(); }));

    // Her step's lock holds: her hand cannot take it until the step opens it.
    EXPECT_FALSE(ashas->interactable->isGrabEnabled);
    EXPECT_FALSE(ashas->isGrabEnabled);
    const Vec3 at = asha.At("Piece")->Position();
    room.Hands(asha, [&](Trainee& hands) {
        hands.Move(Hand::Right, at);
        hands.Grip(Hand::Right, 1);
    });
    EXPECT_FALSE(asha.At<Interactor>("RightHand")->GrabbedObject());
    room.Hands(asha, [&](Trainee& hands) {
        asha.At<InteractableEventSync>("Piece")->EnableGrab();
        hands.Grip(Hand::Right, 0);
        hands.Grip(Hand::Right, 1);
    });
    EXPECT_EQ(asha.At<Interactor>("RightHand")->GrabbedObject(), ashas->interactable);
}

TEST(MirrorInRoom, AMemberWhoLeavesWhileTouchingFreesThePiece) {
    BenchRoom room{{"Trainer", "Asha", "Ravi"}};
    const Ref<NetOwnershipTransfer> trainers = room[0].At<NetOwnershipTransfer>("Piece");
    room.Hands(room[1], [&](Trainee& hands) { hands.Move(Hand::Right, room[1].At("Piece")->Position()); });
    ASSERT_TRUE(room.RunUntil([&] { return trainers->IsLockedByOthers(); }));
    // Ravi touches too, and lets go: Asha's touch still holds it.
    room.Hands(room[2], [&](Trainee& hands) { hands.Move(Hand::Right, room[2].At("Piece")->Position()); });
    room.Run(0.5s);
    room.Hands(room[2], [&](Trainee& hands) { hands.Move(Hand::Right, {0.4f, 1.6f, 0.2f}); });
    room.Run(0.5s);
    EXPECT_TRUE(trainers->IsLockedByOthers());

    // Gone without a word, her hand still on it.
    room[1].Room().Disconnect();
    ASSERT_TRUE(room.RunUntil([&] { return !trainers->IsLockedByOthers(); }));
    EXPECT_TRUE(trainers->interactable->IsEnabled());
    room.Hands(room[0], [&](Trainee& hands) {
        hands.Move(Hand::Right, room[0].At("Piece")->Position());
        hands.Grip(Hand::Right, 1);
    });
    EXPECT_EQ(room[0].At<Interactor>("RightHand")->GrabbedObject(), trainers->interactable);
}

TEST(MirrorInRoom, TheTrainersStartReachesTheOthersAndThoseWhoJoinLater) {
    constexpr auto kModule = R"(
- {id: Module, DemoSim: ~, NetworkView: ~}
- {id: Start, StartSim: {_sim: Module}}
)";
    BenchRoom room;
    std::vector<std::unique_ptr<Recording<bool>>> started;
    const auto arrive = [&](const char* name) {
        User& user = room.Arrive(name, kModule);
        const World::Scope scope{user};
        started.push_back(std::make_unique<Recording<bool>>(user.At<SimScript>("Module")->SimStarted));
        return std::ref(user);
    };
    room.Enter(arrive("Trainer"));
    room.Enter(arrive("Asha"));
    // A trainee's start control does nothing in a room.
    {
        const World::Scope scope{room[1]};
        room[1].At<StartSim>("Start")->OnSimStart();
    }
    room.Run(0.5s);
    EXPECT_THAT(*started[0], IsEmpty());
    {
        const World::Scope scope{room[0]};
        room[0].At<StartSim>("Start")->OnSimStart();
    }
    EXPECT_THAT(*started[0], SizeIs(1));
    EXPECT_TRUE(room.RunUntil([&] { return started[1]->size() == 1; }));

    room.Enter(arrive("Ravi"));
    EXPECT_TRUE(room.RunUntil([&] { return started[2]->size() == 1; }));
    room.Run(1s);
    EXPECT_THAT(*started[0], SizeIs(1));
    EXPECT_THAT(*started[1], SizeIs(1));
    EXPECT_THAT(*started[2], SizeIs(1));
}

TEST(MirrorInRoom, EveryMemberHearsOfEachBuildUpInTheRoom) {
    BenchRoom room;
    for (const char* name : {"Trainer", "Asha", "Ravi"})
        room.Enter(room.Arrive(name, "- {id: Panel, NetworkView: ~}"));
    std::vector<std::unique_ptr<Recording<bool>>> done;
    for (size_t i = 0; i < 3; ++i) {
        const World::Scope scope{room[i]};
        Object& part = *room[i].At("Panel");
        const Ref<MeshRenderer> renderer = AddRenderer(part, Material::Make(Shading::Lit, {}));
        const Ref<BlendShapes> shapes = part.Add<BlendShapes>();
        done.push_back(std::make_unique<Recording<bool>>(shapes->blendAnim));
        shapes->CallCoroutine(renderer, 0);
    }
    // Its own, and one for each of the others.
    const auto heard = [&](size_t times) {
        return std::ranges::all_of(done, [&](const auto& each) { return each->size() == times; });
    };
    EXPECT_TRUE(room.RunUntil([&] { return heard(3); }));
    room.Run(1s);
    EXPECT_TRUE(heard(3));
}

// The carrier's touch lock and grab are calls, tried again when lost, and may come after the first poses of
// its hand: a copy that those poses carry through this member's resting hand and into its zone claims
// nothing and is not taken, as when the grab has been heard.
TEST(MirrorInRoom, ACopyThatTheCarriersPosesMoveIsCarriedElsewhereBeforeTheGrabIsHeard) {
    BenchRoom room{{"Trainer", "Asha"}, true, {.lag = 60ms, .loss = 0, .seed = 3}};
    User& trainer = room[0];
    User& asha = room[1];
    const Vec3 from = asha.At("Piece")->Position(), resting{0.4f, 1.3f, 0.5f};
    const Vec3 zone = asha.At("Zone")->Position();
    room.Hands(asha, [&](Trainee& hands) { hands.Put(Hand::Right, resting); });
    room.Run(0.5s);
    // Up through her hand and across into her zone, half a metre a second, as the trainer's hand streams it.
    constexpr int kFrames = 100;
    for (int frame = 1; frame <= kFrames; ++frame) {
        const float t = static_cast<float>(frame) / kFrames;
        const Vec3 at = t < 0.5f ? Lerp(from, resting + Vec3{0, 0.1f, 0}, 2 * t)
                                 : Lerp(resting + Vec3{0, 0.1f, 0}, zone, 2 * t - 1);
        HearPose(asha, true, at);
        room.Step();
    }
    room.Run(0.5s);
    EXPECT_THAT(asha.At("Piece")->Position(), IsNear(zone, 0.005f));
    EXPECT_FALSE(asha.At<NetworkView>("Piece")->IsMine());
    EXPECT_FALSE(trainer.At<NetOwnershipTransfer>("Piece")->IsLockedByOthers());
    EXPECT_FALSE(asha.At<SnapZone>("Zone")->SnappedObject());
}

TEST(MirrorInRoom, AHeldPieceArrivesSmoothlyAfterTheHandThatCarriesIt) {
    BenchRoom room{{"Trainer", "Asha"}, true, {.lag = 60ms, .loss = 0.05, .seed = 5}};
    User& asha = room[1];
    const Vec3 from{0.4f, 1, 0.5f};
    room.Hands(room[0], [&](Trainee& hands) {
        hands.Move(Hand::Right, from);
        hands.Grip(Hand::Right, 1);
    });
    ASSERT_TRUE(room.RunUntil([&] { return !asha.At<Interactable>("Piece")->IsEnabled(); }));

    // Half a metre a second along X, a centimetre a frame.
    const Vec3 way{1, 0, 0};
    const float perFrame = 0.5f * static_cast<float>(TestWorld::kFrame.count());
    std::vector<Vec3> seen;
    bool followed = false;
    for (int frame = 1; frame <= 60; ++frame) {
        room.Hands(room[0], [&](Trainee& hands) { hands.Put(Hand::Right, from + way * (perFrame * frame)); });
        room.Step();
        seen.push_back(asha.At("Piece")->Position());
        followed = followed || asha.At<NetPoseView>("Piece")->IsFollowing();
    }
    room.Hands(room[0], [&](Trainee& hands) { hands.Grip(Hand::Right, 0); });
    room.Run(1s);
    EXPECT_TRUE(followed);
    EXPECT_FALSE(asha.At<NetPoseView>("Piece")->IsFollowing());

    float largest = 0;
    for (size_t i = 1; i < seen.size(); ++i) {
        const Vec3 step = seen[i] - seen[i - 1];
        EXPECT_GE(glm::dot(step, way), -1e-4f) << "went back at frame " << i;
        largest = std::max(largest, glm::length(step));
    }
    EXPECT_LE(largest, 2 * perFrame) << "jumped";
    EXPECT_GT(glm::distance(seen.back(), from), 0.4f);
    // Where the trainer let go of it.
    EXPECT_THAT(asha.At("Piece")->Position(), IsNear(room[0].At("Piece")->Position(), 0.005f));
}

}  // namespace
}  // namespace tavik
