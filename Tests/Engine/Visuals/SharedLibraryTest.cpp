/*
 * Instantiates shared prefabs with parameters and measures what they show, so that a change to
 * their geometry or clips turns up as a wrong size or pose. The sizes come from Shown, which
 * merges the world boxes of the renderers found below an object. The clip test uses it on an upper
 * leg to follow the foot, and steps frame by frame because a swing shows only over time.
 */
#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Visuals/MeshRenderer.h"
#include "Tests/Engine/Visuals/MeshChecks.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// The box around everything that an object and its parts show, in the world.
Bounds Shown(const Object& object) {
    Bounds bounds = Bounds::Empty();
    for (const auto& renderer : object.GetAllInChildren<MeshRenderer>(Search::All))
        bounds.Include(renderer->WorldBounds());
    return bounds;
}

TEST(SharedLibrary, PrefabsHaveTheirTrueSize) {
    TestWorld world{R"(
- {id: Bolt, use: shared/hex-bolt, with: {size: 0.02, length: 0.08}}
- {id: Beam, use: shared/i-beam, at: [5, 0, 0], with: {length: 3, height: 0.3, width: 0.15}}
- {id: Ladder, use: shared/ladder, at: [10, 0, 0], with: {height: 4, cage: true}}
- {id: Railing, use: shared/railing, at: [15, 0, 0], with: {length: 2.5}}
- {id: Table, use: shared/table, at: [20, 0, 0]}
- {id: Worker, use: shared/worker, at: [25, 0, 0]}
- {id: Sign, use: shared/sign, at: [30, 0, 0], with: {text: Exit}}
)"};
    // A bolt's hexagonal head is one and a half diameters across the flats, on a shank of its length.
    const Mesh& bolt = world.At<MeshRenderer>("Bolt")->GetMesh();
    // The head adds 0.625 diameters to the shank: 0.08 + 0.625 * 0.02 = 0.0925.
    EXPECT_NEAR(Shown(*world.At("Bolt")).Size().y, 0.08f + 0.625f * 0.02f, 1e-4f);
    std::vector<Vec3> flats;
    for (size_t i = 0; i < bolt.normals.size(); ++i) {
        const Vec3 normal = bolt.normals[i];
        // Keeps the side faces above y = 0, where the head is, and drops a normal within 1 degree
        // of one already kept. Several vertices can share the normal of one flat, so without that
        // the count would be of vertices and not of sides.
        if (bolt.positions[i].y > 0 && std::abs(normal.y) < 0.1f &&
            std::ranges::none_of(flats, [&](Vec3 flat) { return Angle(flat, normal) < 1; }))
            flats.push_back(normal);
    }
    EXPECT_EQ(flats.size(), 6) << "the head has six flat sides";
    EXPECT_EQ(bolt.SubmeshCount(), 2) << "a head of steel and a shank the colour of thread";

    EXPECT_THAT(Shown(*world.At("Beam")).Size(), IsAt(0.15f, 0.3f, 3));
    // Along z the railing measures 2.5 + 0.048 = 2.548, longer than asked by as much as it is
    // thick in x.
    EXPECT_THAT(Shown(*world.At("Railing")).Size(), IsNear(Vec3{0.048f, 1.124f, 2.548f}, 2e-3f));
    EXPECT_NEAR(Shown(*world.At("Table")).max.y, 0.75f, 1e-4f);
    EXPECT_NEAR(Shown(*world.At("Ladder")).Size().y, 4, 1e-4f);
    EXPECT_GT(Shown(*world.At("Ladder")).Size().z, 0.6f) << "the cage stands out behind the rungs";
    EXPECT_NEAR(Shown(*world.At("Worker")).min.y, 0, 0.01f) << "standing on the floor";
    EXPECT_NEAR(Shown(*world.At("Worker")).Size().y, 1.85f, 0.03f);
    EXPECT_EQ(world.At("Sign/Label")->name, "Exit");
}

TEST(SharedLibrary, WorkerClipsMoveItsJoints) {
    TestWorld world{"- {id: Worker, use: shared/worker, with: {clip: walk}}"};
    const auto player = world.At<AnimationPlayer>("Worker");
    for (const std::string clip : {"idle", "walk", "wave", "point", "climb"})
        EXPECT_GT(player->Length(clip).count(), 0);

    // Walking, the legs swing to and fro in turn, and the feet stay near the floor.
    const auto leftLeg = world.At("Worker/UpperLegL");
    const auto rightLeg = world.At("Worker/UpperLegR");
    // One starts above and the other below the limits tested after the loop, so neither check can
    // pass without a frame that moves it.
    float lowest = 1, highest = 0;
    bool swungBoth = false;
    for (int frame = 0; frame < 60; ++frame) {
        world.Run(20ms);
        const float left = leftLeg->Rotation().x, right = rightLeg->Rotation().x;
        // A negative product means that the legs lean opposite ways; the margin keeps a pass close
        // to upright from counting.
        swungBoth |= left * right < -0.01f;
        lowest = std::min(lowest, Shown(*world.At("Worker/UpperLegL")).min.y);
        highest = std::max(highest, Shown(*world.At("Worker/UpperLegL")).min.y);
    }
    EXPECT_TRUE(swungBoth) << "one leg forwards while the other is back";
    EXPECT_LT(lowest, 0.02f);
    EXPECT_GT(highest, 0.05f) << "a foot lifts off the floor";

    // Waving, the right hand is above the head.
    player->Play("wave");
    world.Run(400ms);
    EXPECT_GT(world.At("Worker/HandR")->Position().y, world.At("Worker/Head")->Position().y + 0.2f);
}

}  // namespace
}  // namespace tavik
