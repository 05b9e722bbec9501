#include "Engine/Interaction/XrInput.h"
#include "Engine/UI/Graphic.h"
#include "Framework/Runtime/Player/AvatarFingers.h"
#include "Framework/Runtime/Player/AvatarRenderPolicy.h"
#include "Tests/Framework/Player/RigsInARoom.h"

namespace tavik {
namespace {

const std::vector<std::string> kModels{"Male1", "Male2", "Male3", "Female1", "Female2", "Female3"};

/// What `viewer` sees of the avatar of the user with this actor number.
struct Seen {
    std::string name;
    bool star = false;
    bool body = false;
    std::vector<std::string> models;
};

Seen Look(RigsInARoom& room, User& viewer, int actor) {
    const Ref<Object> rig = room.RigOf(viewer, actor);
    Seen seen;
    if (!rig) return seen;
    seen.name = rig->Part("NameTag/UserName")->Get<Text>()->text;
    seen.star = rig->Part("NameTag/Star")->IsActiveSelf();
    seen.body = rig->Part("AvatarBody")->IsActiveSelf();
    for (const std::string& model : kModels) {
        if (rig->Part(model)->IsActiveSelf()) seen.models.push_back(model);
    }
    return seen;
}

TEST(AvatarRenderPolicy, ALateJoinerSeesTheTrainersNameStarAndChosenModel) {
    RigsInARoom room;
    User& trainer =
        room.Enter("Callum", e_UserRole::trainer, [](FakePlatform& p) { p.avatar = e_Avatars::male3; });
    room.OpenScene();
    ASSERT_TRUE(room.RunUntil([&] { return room.Rigs(trainer).size() == 1; }));
    room.Run(1s);
    User& asha =
        room.Enter("Asha", e_UserRole::trainee, [](FakePlatform& p) { p.avatar = e_Avatars::female2; });
    ASSERT_TRUE(
        room.RunUntil([&] { return room.AllRigsEverywhere() && Look(room, asha, 1).name == "Callum"; }));
    room.Run(500ms);

    const Seen callum = Look(room, asha, 1);
    EXPECT_TRUE(callum.star);
    EXPECT_TRUE(callum.body);
    EXPECT_THAT(callum.models, ElementsAre("Male3"));
    const Seen ashaThere = Look(room, trainer, 2);
    EXPECT_EQ(ashaThere.name, "Asha");
    EXPECT_FALSE(ashaThere.star);
    EXPECT_THAT(ashaThere.models, ElementsAre("Female2"));

    // Nobody sees their own body: no model, and the body hidden.
    for (auto [user, actor] : {std::pair{&trainer, 1}, std::pair{&asha, 2}}) {
        const Seen own = Look(room, *user, actor);
        EXPECT_FALSE(own.body);
        EXPECT_THAT(own.models, IsEmpty());
    }
}

TEST(AvatarRenderPolicy, ShowsTheFirstModelForMale4AndForAnIndexOutOfRange) {
    RigsInARoom room;
    User& ravi =
        room.Enter("Ravi", e_UserRole::trainee, [](FakePlatform& p) { p.avatar = e_Avatars::male4; });
    User& asha = room.Enter("Asha", e_UserRole::trainee);
    room.OpenScene();
    ASSERT_TRUE(room.RunUntil([&] { return Look(room, asha, 1).name == "Ravi"; }));
    EXPECT_THAT(Look(room, asha, 1).models, ElementsAre("Male1"));

    // A faulty or hostile client that sends any index, and a name that would fill the room.
    const Ref<NetworkView> view = room.RigOf(ravi, 1)->Get<NetworkView>();
    const std::string longName(200, 'x');
    for (const int option : {2, 6, 7, -1, 1 << 30}) {
        {
            const World::Scope scope{ravi};
            view->CallBuffered("UpdateUserNameRPC", NetworkView::All, longName, false, option);
        }
        ASSERT_TRUE(room.RunUntil([&] { return Look(room, asha, 1).name != "Ravi"; }));
        const Seen seen = Look(room, asha, 1);
        EXPECT_THAT(seen.models, ElementsAre(option == 2 ? "Male3" : "Male1")) << option;
        EXPECT_EQ(seen.name, std::string(AvatarRenderPolicy::kMaxNameLength, 'x'));
        {
            const World::Scope scope{ravi};
            view->CallBuffered("UpdateUserNameRPC", NetworkView::All, std::string{"Ravi"}, false, 0);
        }
        ASSERT_TRUE(room.RunUntil([&] { return Look(room, asha, 1).name == "Ravi"; }));
    }
    EXPECT_THAT(asha.log, Contains(HasSubstr("avatar 6 is not one of the 6 models")));
    EXPECT_THAT(asha.log, Contains(HasSubstr("avatar -1 is not one of the 6 models")));

    // Only the user whose avatar it is names it: Asha cannot make herself Ravi's trainer.
    {
        const World::Scope scope{asha};
        room.RigOf(asha, 1)->Get<NetworkView>()->Call("UpdateUserNameRPC", NetworkView::All,
                                                      std::string{"Boss"}, true, 3);
    }
    room.Run(500ms);
    EXPECT_EQ(Look(room, ravi, 1).name, "Ravi");
    EXPECT_FALSE(Look(room, ravi, 1).star);
    EXPECT_THAT(ravi.log, Contains(HasSubstr("member 2 may not name the avatar of member 1")));
}

TEST(AvatarRenderPolicy, WarnsTheOwnerWhileTheRoundTripReachesTheLimit) {
    struct Case {
        std::chrono::microseconds lag;
        int roundTrip;
        bool warned;
    };
    for (const Case& c : {Case{14500us, 30, true}, Case{14000us, 29, false}}) {
        RigsInARoom room{{.lag = c.lag, .jitter = 0ms}};
        room.frame = 1ms;
        User& asha = room.Enter("Asha", e_UserRole::trainee);
        User& ravi = room.Enter("Ravi", e_UserRole::trainee);
        room.OpenScene();
        ASSERT_TRUE(room.RunUntil([&] { return room.AllRigsEverywhere(); }));
        room.Run(3s);
        ASSERT_EQ(asha.Room().RoundTripMs(), c.roundTrip);

        const Ref<Object> own = room.RigOf(asha, 1);
        const Ref<Object> panel = own->Part("HighPingPanel");
        EXPECT_EQ(panel->IsActiveSelf(), c.warned) << c.roundTrip;
        // Never on the copy that another user sees.
        EXPECT_FALSE(room.RigOf(ravi, 1)->Part("HighPingPanel")->IsActiveSelf());
        if (!c.warned) continue;
        EXPECT_EQ(own->Part("HighPingPanel/HighPingText")->Get<Text>()->text, "30");
        // Once the round trip is under the limit again, the warning goes.
        own->Get<AvatarRenderPolicy>()->maxPingAcceptable = 31;
        room.Run(20ms);
        EXPECT_FALSE(panel->IsActiveSelf());
    }
}

/// Moves the trainer's headset along X at a steady pace, and notes where the other user sees the head.
struct HeadWalk {
    std::vector<float> seen, worn;
};

HeadWalk WalkTheHead(RigsInARoom& room, User& wearer, User& viewer, Seconds walk, float speed) {
    HeadWalk walked;
    const Ref<Object> copy = room.RigOf(viewer, wearer.Room().LocalActor())->Part("AvatarHead");
    for (Seconds t{0}; t < walk + 1s; t += room.frame) {
        if (t < walk) {
            const World::Scope scope{wearer};
            XrInput::Get().head.pose.position.x += speed * room.frame.count();
        }
        room.Step();
        walked.worn.push_back(room.RigOf(wearer, wearer.Room().LocalActor())->Part("Head")->Position().x);
        walked.seen.push_back(copy->Position().x);
    }
    return walked;
}

TEST(StreamedTransform, AnotherUserSeesTheHeadMoveSmoothlyOverALossyNetwork) {
    RigsInARoom room{{.lag = 40ms, .loss = 0.05, .jitter = 15ms, .seed = 3}};
    User& trainer = room.Enter("Trainer", e_UserRole::trainer);
    User& asha = room.Enter("Asha", e_UserRole::trainee);
    room.OpenScene();
    ASSERT_TRUE(room.RunUntil([&] { return room.AllRigsEverywhere(); }));
    room.Run(1s);

    constexpr float kSpeed = 0.5f;  // Metres a second.
    const HeadWalk walked = WalkTheHead(room, trainer, asha, 2s, kSpeed);
    const float frameStep = kSpeed * room.frame.count();
    float largest = 0;
    for (size_t i = 1; i < walked.seen.size(); ++i) {
        const float step = walked.seen[i] - walked.seen[i - 1];
        // Where an update is lost as the head stops, the head runs on for a moment and comes back a little.
        EXPECT_GE(step, -frameStep * 0.5f) << "frame " << i;
        largest = std::max(largest, step);
    }
    // Updates come about 20 times a second, one in twenty is lost, and yet no frame jumps: a snap to each
    // update would move 2.5 frames' worth at once, and more after a loss.
    EXPECT_LT(largest, frameStep * 1.6f);
    // It follows a little behind, and ends where the head stopped.
    const size_t halfway = walked.seen.size() / 3;
    EXPECT_LT(walked.worn[halfway] - walked.seen[halfway], kSpeed * 0.35f);
    EXPECT_NEAR(walked.seen.back(), walked.worn.back(), 1e-4f);
    EXPECT_NEAR(walked.worn.back(), 1.0f, 0.02f);
}

TEST(AvatarFingers, TheOthersSeeAHandCloseAsItsWearerGrips) {
    RigsInARoom room{{.lag = 40ms, .loss = 0.05, .seed = 5}};
    User& trainer = room.Enter("Trainer", e_UserRole::trainer);
    User& asha = room.Enter("Asha", e_UserRole::trainee);
    room.OpenScene();
    ASSERT_TRUE(room.RunUntil([&] { return room.AllRigsEverywhere(); }));
    const Ref<Object> right = room.RigOf(asha, 1)->Part("AvatarRightFingers");
    const Ref<Object> left = room.RigOf(asha, 1)->Part("AvatarLeftFingers");
    const auto bend = [](const Ref<Object>& fingers) {
        return glm::degrees(2 * std::acos(std::clamp(fingers->LocalRotation().w, -1.0f, 1.0f)));
    };
    {
        const World::Scope scope{trainer};
        XrInput::Get()[Hand::Right].grip = 1;
        XrInput::Get()[Hand::Left].grip = 0.5f;
    }
    float before = bend(right), largest = 0;
    ASSERT_TRUE(room.RunUntil(
        [&] {
            largest = std::max(largest, bend(right) - before);
            before = bend(right);
            return bend(right) > 74.9f;
        },
        1s));
    EXPECT_LT(largest, 12) << "degrees in one frame: it closes over several";
    room.Run(300ms);
    EXPECT_NEAR(bend(left), 37.5f, 0.5f);
    // On the wearer's own copy nothing is to be seen, and the hand in the rig bends by itself.
    EXPECT_FALSE(room.RigOf(trainer, 1)->Part("AvatarBody")->IsActiveSelf());
}

}  // namespace
}  // namespace tavik
