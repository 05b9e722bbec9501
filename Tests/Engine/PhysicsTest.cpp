/*
 * Runs small scenes through the physics and checks what objects were told, where they came to rest
 * and what queries find. A test opens a scene text in a Room, moves objects by hand or lets them
 * fall, advances time with Run, and reads the log that a Witness on an object has kept.
 * Expectations on a log come after a Run, since a position that has only been set has not been
 * stepped yet. The ray and overlap queries at the end are asked without any Run.
 */
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// Notes every trigger and collision hook of its object as "enter Other", "exit Other" and so on.
struct Witness : Component {
    // In the order of the calls, so a test can check with ElementsAre that nothing came twice, too
    // early or besides what it names.
    std::vector<std::string> heard;
    // Counted apart from `heard`, because the number of stays depends on how many steps ran and
    // would make the exact logs depend on timing.
    int stays = 0;
    // When set, the other object is destroyed from within the trigger hook itself, while the
    // physics is still handing out its events.
    bool hideOtherOnEntry = false;

    void OnTriggerEnter(Collider& other) override {
        // The name is taken down before the object may be destroyed on the next line.
        heard.push_back("enter " + other.GetObject().name);
        if (hideOtherOnEntry) other.GetObject().Destroy();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.GetObject().name); }
    void OnCollisionEnter(const Collision& collision) override {
        heard.push_back("touch " + collision.collider->GetObject().name);
    }
};

struct Room : TestWorld {
    // The class has to be known before a scene is opened, or the text could not name Witness.
    Room() { classes->Add<Witness>(); }
};

// Along Z the zone covers -0.5 to 0.5 and the wall 2.5 to 3.5, and the hand waits clear of both at
// -3. Neither Zone nor Wall has a Rigidbody, so the hand's kinematic one is what makes the pairs
// report. Wall has no Witness: a touch shows in the hand's log only.
constexpr auto kZone = R"(
    - {id: Zone, at: [0, 1, 0], BoxCollider: {isTrigger: true, size: [1, 1, 1]}, Witness: ~}
    - {id: Hand, at: [0, 1, -3], SphereCollider: {radius: 0.05}, Rigidbody: {isKinematic: true}, Witness: ~}
    - {id: Wall, at: [0, 1, 3], BoxCollider: {size: [1, 1, 1]}})";

TEST(Physics, DropsABoxThatComesToRestOnTheFloor) {
    Room world;
    world.Open(R"(
        - {id: Floor, BoxCollider: {size: [10, 0.2, 10], center: [0, -0.1, 0]}}
        - {id: Crate, at: [0.2, 2, 0], rotate: [0, 30, 0], BoxCollider: {size: [0.4, 0.4, 0.4]}, Rigidbody: ~,
           Witness: ~})");
    const Ref<Object> crate = world.At("Crate");
    world.Run(300ms);
    // At 9.81 m/s² a fall of 0.3 s covers about 0.44 m and reaches about 2.9 m/s; the limits of
    // 0.3 and 1 leave room for the step length.
    EXPECT_LT(crate->Position().y, 2.0f - 0.3f);
    EXPECT_LT(world.At<Rigidbody>("Crate")->Velocity().y, -1.0f);

    world.Run(3s);
    // The floor's top is at -0.1 + 0.2 / 2 = 0, so the middle of a crate 0.4 high rests at 0.2. It
    // lands after roughly 0.6 s, which leaves more than two seconds to settle and fall asleep.
    EXPECT_THAT(crate->Position(), IsAt(0.2f, 0.2f, 0, 0.02f));
    // Exactly one touch: a crate that bounced clear and landed again would add a second entry.
    EXPECT_THAT(world.At<Witness>("Crate")->heard, ElementsAre("touch Floor"));
    EXPECT_TRUE(world.At<Rigidbody>("Crate")->IsSleeping());
}

TEST(Physics, TellsBothSidesWhenSomethingMovesIntoAndOutOfATrigger) {
    Room world;
    world.Open(kZone);
    const Ref<Object> hand = world.At("Hand");
    // With its radius of 0.05 the hand overlaps the zone from about z = -0.55 to 0.55, some eleven
    // steps of 20 ms, so more than five stays are certain to fit. It reaches the wall at 2.45 and
    // is pushed on into it, as a kinematic body set by position is not held back.
    for (float z = -3; z <= 3; z += 0.1f) {
        hand->SetPosition({0, 1, z});
        world.Run(20ms);
    }
    EXPECT_THAT(world.At<Witness>("Zone")->heard, ElementsAre("enter Hand", "exit Hand"));
    // The wall is solid, so it comes as a collision and not as a trigger entry, even between a
    // kinematic body and a collider without one.
    EXPECT_THAT(world.At<Witness>("Hand")->heard, ElementsAre("enter Zone", "exit Zone", "touch Wall"));
    EXPECT_GT(world.At<Witness>("Zone")->stays, 5);
}

TEST(Physics, NoticesWhatAppearsInsideATriggerButNotWhatIsHidden) {
    Room world;
    world.Open(kZone);
    const Ref<Object> zone = world.At("Zone");
    const Ref<Object> hand = world.At("Hand");
    // Hidden before the hand is moved in, so the entry can come only from Show and not from the
    // movement.
    zone->Hide();
    hand->SetPosition({0, 1, 0});
    world.Run(100ms);
    // A trigger that is switched on around a resting hand notices it.
    zone->Show();
    world.Run(40ms);
    EXPECT_THAT(world.At<Witness>("Zone")->heard, ElementsAre("enter Hand"));

    // Hiding silences at once: no exit, and a new entry when it is back.
    hand->Hide();
    // Long enough for a late exit to turn up in the log, where it would stand between the two
    // entries expected below.
    world.Run(100ms);
    hand->Show();
    world.Run(40ms);
    EXPECT_THAT(world.At<Witness>("Zone")->heard, ElementsAre("enter Hand", "enter Hand"));
}

TEST(Physics, ABodyThatTurnsKinematicInsideATriggerDoesNotComeInAgain) {
    Room world;
    world.Open(kZone);
    world.At("Hand")->SetPosition({0, 1, 0});
    world.Run(60ms);
    // Both switches happen without a Run between them, so the hand gets no step in which it could
    // fall. The log must show neither an exit nor a second entry.
    world.At<Rigidbody>("Hand")->SetKinematic(false);
    world.At<Rigidbody>("Hand")->SetKinematic(true);
    world.Run(60ms);
    EXPECT_THAT(world.At<Witness>("Zone")->heard, ElementsAre("enter Hand"));
}

TEST(Physics, SmallHeldShapesLeaveATriggerTheyWereCarriedInto) {
    // Pieces smaller than the physics' usual margins, carried at a hand's pace into a small zone and out.
    const std::vector<std::pair<std::string, std::string>> pieces{
        {"a 4 cm box", "BoxCollider: {size: [0.04, 0.04, 0.04]}"},
        {"a nail", "BoxCollider: {size: [0.012, 0.08, 0.012]}"},
        {"a 1 cm ball", "SphereCollider: {radius: 0.005}"},
        {"a thin rod", "CapsuleCollider: {radius: 0.004, height: 0.1}"},
    };
    for (const auto& [what, shape] : pieces) {
        SCOPED_TRACE(what);
        Room world;
        world.Open(R"(
            - {id: Zone, at: [0, 1, 0], BoxCollider: {isTrigger: true, size: [0.2, 0.2, 0.2]}, Witness: ~}
            - {id: Piece, at: [0, 1, -0.5], Rigidbody: {isKinematic: true}, Witness: ~, )" +
                   shape + "}");
        const Ref<Object> piece = world.At("Piece");
        const auto carry = [&](float from, float to) {
            // Walks either way, 2 cm per 14 ms, or about 1.4 m/s. The last step is the last one
            // that does not pass `to`: from 0 to -0.15 the piece stops at about -0.14, where the 4
            // cm box ends at -0.12, 2 cm outside the zone's side at -0.1.
            for (float z = from; from < to ? z <= to : z >= to; z += from < to ? 0.02f : -0.02f) {
                piece->SetPosition({0, 1, z});
                world.Run(14ms);
            }
        };
        carry(-0.5f, 0);
        EXPECT_THAT(world.At<Witness>("Zone")->heard, ElementsAre("enter Piece"));
        // A piece resting inside must not drop out and come in again; the next check would show
        // the extra entries.
        world.Run(500ms);
        // Out by a few centimetres past the zone's side, and out of the other side after it came back.
        carry(0, -0.15f);
        EXPECT_THAT(world.At<Witness>("Zone")->heard, ElementsAre("enter Piece", "exit Piece"));
        carry(-0.15f, 0.2f);
        EXPECT_THAT(world.At<Witness>("Zone")->heard,
                    ElementsAre("enter Piece", "exit Piece", "enter Piece", "exit Piece"));
        EXPECT_THAT(world.At<Witness>("Piece")->heard,
                    ElementsAre("enter Zone", "exit Zone", "enter Zone", "exit Zone"));
    }
}

TEST(Physics, SmallShapesMeetWhereTheirSurfacesMeet) {
    // A piece comes at a 4 cm trigger box along Z a millimetre at a time; its surface is `reach` from its
    // middle towards the box.
    struct Case {
        std::string what, shape;
        // For the rod end on it is half the height, 0.1 / 2 = 0.05, because a capsule's height
        // includes its round ends. Lying across, the rod reaches no further than its radius.
        float reach;
    };
    const std::vector<Case> cases{
        {"a 4 cm box", "BoxCollider: {size: [0.04, 0.04, 0.04]}", 0.02f},
        {"a 1 cm ball", "SphereCollider: {radius: 0.005}", 0.005f},
        {"a thin rod end on", "CapsuleCollider: {radius: 0.004, height: 0.1, direction: Z}", 0.05f},
        {"a thin rod across", "CapsuleCollider: {radius: 0.004, height: 0.1}", 0.004f},
        {"a small convex mesh",
         "MeshCollider: {convex: true}, MeshRenderer: {model: {shapes: [{box: [0.04, 0.04, 0.04]}]}}", 0.02f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Room world;
        world.Open(R"(
            - {id: Zone, at: [0, 1, 0], BoxCollider: {isTrigger: true, size: [0.04, 0.04, 0.04]}, Witness: ~}
            - {id: Piece, at: [0, 1, -0.2], Rigidbody: {isKinematic: true}, )" +
                   test.shape + "}");
        std::optional<float> met;
        // Even the longest reach, 0.05, begins 13 cm short of the box. The loop ends at the first
        // entry, so `met` is the first position that counted as touching.
        for (float z = -0.2f; z < 0 && !met; z += 0.001f) {
            world.At("Piece")->SetPosition({0, 1, z});
            world.Run(14ms);
            if (!world.At<Witness>("Zone")->heard.empty()) met = z;
        }
        ASSERT_TRUE(met);
        // The box's side is at -0.02, so the 1 cm ball should meet it at -0.025 and the rod end on
        // at -0.07. The tolerance is two steps of the loop: a margin around the shapes wider than
        // that would fail here.
        EXPECT_NEAR(*met, -0.02f - test.reach, 0.002f);
    }
}

TEST(Physics, FixedCollidersAndIgnoredLayersDoNotMeet) {
    Room world;
    // Zone and Ghost overlap from the start and differ in layer, so only this rule keeps them
    // apart. Post runs through the zone too, but neither of those two has a Rigidbody.
    physics::IgnoreLayerCollision(0, 5);
    world.Open(R"(
        - {id: Zone, BoxCollider: {isTrigger: true, size: [2, 2, 2]}, Witness: ~}
        - {id: Post, BoxCollider: {size: [0.1, 3, 0.1]}}
        - {id: Ghost, BoxCollider: {size: [0.1, 0.1, 0.1], layer: 5}, Rigidbody: {isKinematic: true}})");
    world.Run(100ms);
    EXPECT_THAT(world.At<Witness>("Zone")->heard, IsEmpty());

    // Lifting the rule is enough for an entry, without the ghost moving. Post still stays out of
    // the log.
    physics::IgnoreLayerCollision(0, 5, false);
    world.Run(40ms);
    EXPECT_THAT(world.At<Witness>("Zone")->heard, ElementsAre("enter Ghost"));
}

TEST(Physics, SurvivesAHookThatDestroysWhatEnteredAndACollapsedShape) {
    Room world;
    world.Open(kZone);
    world.At<Witness>("Zone")->hideOtherOnEntry = true;
    const Ref<Object> hand = world.At("Hand");
    hand->SetPosition({0, 1, 0});
    // Several more steps run after the hook has destroyed the hand, so a pair left behind in the
    // physics would be met here.
    world.Run(100ms);
    EXPECT_FALSE(hand);
    EXPECT_THAT(world.At<Witness>("Zone")->heard, ElementsAre("enter Hand"));

    const Ref<Object> zone = world.At("Zone");
    // A scale of zero shrinks the box to a point. The bounds may keep a little thickness, hence
    // the 0.1, but must not turn into NaN.
    zone->SetLocalScale(Vec3{0});
    world.Run(100ms);
    const Bounds bounds = world.At<Collider>("Zone")->WorldBounds();
    EXPECT_FALSE(std::isnan(bounds.min.x) || std::isnan(bounds.max.y));
    EXPECT_LT(glm::length(bounds.Size()), 0.1f);
}

TEST(Physics, AnswersRaysAndOverlaps) {
    Room world;
    world.Open(R"(
        - {id: Near, at: [0, 0, 2], BoxCollider: {size: [1, 1, 1]}}
        - {id: Far, at: [0, 0, 5], SphereCollider: {radius: 0.5}}
        - {id: Mist, at: [0, 0, 1], BoxCollider: {isTrigger: true, size: [1, 1, 0.2]}}
        - {id: Aside, at: [3, 0, 2], BoxCollider: {size: [1, 1, 1], layer: 3}})");
    const Ray forward{{0, 0, 0}, {0, 0, 1}};

    // Near's front face is at 2 - 0.5 = 1.5. Mist begins at 0.9 and is passed over, as a ray
    // ignores triggers unless asked.
    const auto hit = physics::Raycast(forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetObject().name, "Near");
    EXPECT_THAT(hit->point, IsAt(0, 0, 1.5f));
    EXPECT_THAT(hit->normal, IsAt(0, 0, -1));
    EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);

    EXPECT_EQ(physics::Raycast(forward, {.hitTriggers = true})->collider->GetObject().name, "Mist");
    // Near and Far. Mist is a trigger, and Aside, from x = 2.5 on, is beside the ray.
    EXPECT_EQ(physics::RaycastAll(forward).size(), 2u);
    EXPECT_FALSE(physics::Raycast(forward, {.maxDistance = 1}));
    // This ray would meet Aside at 1.5 if its layer were not left out.
    EXPECT_FALSE(physics::Raycast({{3, 0, 0}, {0, 0, 1}}, {.layers = LayerMask{}.Without(3)}));

    // Code moves a fixed collider, and the next query sees it there.
    world.At("Near")->SetPosition({0, 10, 2});
    EXPECT_EQ(physics::Raycast(forward)->collider->GetObject().name, "Far");

    // The sphere lies wholly within Far, 0.3 + 0.1 < 0.5 from its middle, and cuts no surface; it
    // must still count as an overlap.
    const auto inside = physics::OverlapSphere({0, 0, 5.3f}, 0.1f);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0]->GetObject().name, "Far");
    EXPECT_THAT(world.At<Collider>("Far")->ClosestPoint({0, 0, 9}), IsAt(0, 0, 5.5f));
    // A point inside the collider is its own closest point and is not pushed out to the surface.
    EXPECT_THAT(world.At<Collider>("Aside")->ClosestPoint({3, 0, 2.2f}), IsAt(3, 0, 2.2f));
}

}  // namespace
}  // namespace tavik
