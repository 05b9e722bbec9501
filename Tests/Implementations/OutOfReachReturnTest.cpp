#include "Engine/Physics/Rigidbody.h"
#include "Framework/Runtime/Mechanics/BaseInteractable.h"
#include "Tests/Support/Trainee.h"

namespace tavik {
namespace {

// A deck at 2 m inside a shell of 2.05 m, the keeper on its axis; a cloth on a stand as the reactor's pieces
// are, held still until a step lets it fall; a gauge that falls when let go; and a tag in the lobby, outside
// the shell.
constexpr auto kDeck = R"(
- {id: Ground, BoxCollider: {size: [20, 0.2, 20], center: [0, -0.1, 0]}}
- {id: Deck, at: [0, 2, 0], BoxCollider: {size: [6, 0.1, 6], center: [0, -0.05, 0]}}
- {id: Stand, at: [0.5, 2, 0], BoxCollider: {size: [0.4, 0.9, 0.4], center: [0, 0.45, 0]}}
- {id: Keeper, OutOfReachReturn: ~}
- {id: Cloth, at: [0.5, 2.92, 0], BoxCollider: {size: [0.2, 0.02, 0.15]}, Rigidbody: {isKinematic: true},
   Interactable: ~, BaseInteractable: ~}
- {id: Gauge, at: [0.4, 2.95, 0.1], BoxCollider: {size: [0.06, 0.06, 0.06]}, Rigidbody: ~, Interactable: ~,
   BaseInteractable: ~}
- {id: Tag, at: [0, 0.5, -6], BoxCollider: {size: [0.06, 0.06, 0.06]}, Rigidbody: {isKinematic: true},
   Interactable: ~, BaseInteractable: ~}
)";

struct Vessel : TestWorld, Trainee {
    Vessel() : Trainee{static_cast<TestWorld&>(*this)} {
        Open(std::string{kRig} + kDeck);
        Run(1s);
    }
    /// Takes `id` in the right hand, carries it to `to` and lets go there.
    void LeaveAt(std::string_view id, Vec3 to) {
        Move(Hand::Right, At(id)->Position());
        Grip(Hand::Right, 1);
        ASSERT_TRUE(At<Interactable>(id)->IsGrabbed()) << id;
        Move(Hand::Right, to);
        Grip(Hand::Right, 0);
        Move(Hand::Right, {0, 1.5f, -1});
    }
};

TEST(OutOfReachReturn, APieceLeftBeyondTheShellOrFallenFromItsStandGoesBack) {
    const struct {
        const char* what;
        const char* piece;
        Vec3 to;
    } cases[] = {
        {"left hanging in the manway, out through the shell", "Cloth", {0.3f, 2.9f, -2.3f}},
        {"dropped from the stand to the deck, behind the stand", "Gauge", {0.6f, 2.3f, 0.3f}},
    };
    for (const auto& test : cases) {
        Vessel world;
        const Vec3 start = world.At<BaseInteractable>(test.piece)->InitialWorldPosition();
        world.LeaveAt(test.piece, test.to);
        world.Run(0.5s);
        EXPECT_GT(glm::distance(world.At(test.piece)->Position(), start), 0.3f) << test.what;
        world.Run(3s);
        EXPECT_THAT(world.At(test.piece)->Position(), IsAt(start.x, start.y, start.z, 0.01f)) << test.what;
        EXPECT_TRUE(world.At<Interactable>(test.piece)->isGrabEnabled) << test.what;
    }
}

TEST(OutOfReachReturn, LeavesWhatIsHeldWhatTheStepsMoveAndWhatStartedOutside) {
    Vessel world;
    // Held out through the shell, it stays in the hand.
    world.Move(Hand::Right, world.At("Cloth")->Position());
    world.Grip(Hand::Right, 1);
    world.Move(Hand::Right, {0.3f, 2.9f, -2.3f});
    world.Run(3s);
    EXPECT_TRUE(world.At<Interactable>("Cloth")->IsGrabbed());
    EXPECT_THAT(world.At("Cloth")->Position(), IsAt(0.3f, 2.9f, -2.3f, 0.02f));
    // Let go of inside, then taken on by the steps out into the manway, where it belongs.
    world.Move(Hand::Right, {0.3f, 2.9f, -1.5f});
    world.Grip(Hand::Right, 0);
    world.Move(Hand::Right, {0, 1.5f, -1});
    world.Run(0.5s);
    world.At("Cloth")->SetPosition({0, 3.2f, -2.4f});

    // Set there by the steps without a hand.
    world.At("Gauge")->Get<Rigidbody>()->SetKinematic(true);
    world.At("Gauge")->SetPosition({0, 3.2f, -2.3f});
    // Left lying in the lobby, where it started.
    world.LeaveAt("Tag", {1, 0.5f, -6});
    world.Run(4s);
    EXPECT_THAT(world.At("Cloth")->Position(), IsAt(0, 3.2f, -2.4f, 0.01f));
    EXPECT_THAT(world.At("Gauge")->Position(), IsAt(0, 3.2f, -2.3f, 0.01f));
    EXPECT_THAT(world.At("Tag")->Position(), IsAt(1, 0.5f, -6, 0.02f));
}

}  // namespace
}  // namespace tavik
