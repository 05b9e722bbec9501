/*
 * Checks on what height GroundShadows lays the patch under a caster, or that it lays none. Can
 * builds a mesh, a Footprint made from that mesh knows its top at each place seen from above, and
 * a Solid joins world bounds with an optional footprint and the model matrix that places it. The
 * last test asks the Footprint directly, in the mesh's own coordinates.
 */
#include "Engine/Devices/GroundShadows.h"

#include <glm/ext/matrix_transform.hpp>
#include <numbers>

#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

// A can of radius 0.5 m and 0.6 m high standing on the origin: a wall of `sides` quads, a rim 5 cm wide on
// top and, if `lid`, a lid over it all.
Mesh Can(bool lid, int sides = 24) {
    Mesh mesh;
    const auto at = [](float radius, float angle, float y) {
        return Vec3{radius * std::cos(angle), y, radius * std::sin(angle)};
    };
    const auto quad = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        // Taken before the corners go in, so that the indices point at this quad's own. With four
        // corners already there, first is 4 and the triangles are 4, 5, 6 and 4, 6, 7.
        const auto first = static_cast<uint32_t>(mesh.positions.size());
        mesh.positions.insert(mesh.positions.end(), {a, b, c, d});
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    };
    for (int side = 0; side < sides; ++side) {
        const float from = 2 * std::numbers::pi_v<float> * side / sides;
        const float to = 2 * std::numbers::pi_v<float> * (side + 1) / sides;
        quad(at(0.5f, from, 0), at(0.5f, from, 0.6f), at(0.5f, to, 0.6f), at(0.5f, to, 0));
        quad(at(0.45f, from, 0.6f), at(0.5f, from, 0.6f), at(0.5f, to, 0.6f), at(0.45f, to, 0.6f));
        // The last corner repeats the first, so the second triangle has no area and the lid is a
        // fan of single triangles around the middle.
        if (lid) quad(Vec3{0, 0.6f, 0}, at(0.45f, from, 0.6f), at(0.45f, to, 0.6f), Vec3{0, 0.6f, 0});
    }
    mesh.Changed();
    return mesh;
}

Solid Box(Vec3 min, Vec3 max) {
    return {.bounds = {min, max}};
}

TEST(GroundShadows, APatchLiesOnlyWhereSomethingIsThereBelowTheCaster) {
    struct Case {
        const char* what;
        bool lid;
        Vec3 hand;  // the middle of a hand 6 cm across, over a can that stands at (2, 0.1, 0) on a floor
        // The height of the patch, or none. The can's top is at 0.1 + 0.6 = 0.7, and the floor's
        // at 0.1.
        std::optional<float> patch;
    };
    // From the can's middle at x = 2 the hands are 0, 0.475, 0 and 0.8 m away: over the hole, over
    // the rim between 0.45 and 0.5, over the lid, and past the wall.
    for (const Case& test : std::vector<Case>{
             {"over the open can's hole: none down it", false, {2, 0.9f, 0}, std::nullopt},
             {"over the open can's rim", false, {2.475f, 0.9f, 0}, 0.7f},
             {"over the lid of a closed one", true, {2, 0.9f, 0}, 0.7f},
             {"beside the can", false, {2.8f, 0.9f, 0}, 0.1f},
         }) {
        SCOPED_TRACE(test.what);
        const Mat4 model = glm::translate(Mat4{1}, Vec3{2, 0.1f, 0});
        const auto can = std::make_shared<const Footprint>(Can(test.lid));
        const Solid hand = Box(test.hand - 0.03f, test.hand + 0.03f);
        const std::vector<Solid> solids{Box({-5, 0, -5}, {5, 0.1f, 5}),
                                        {Bounds{{1.5f, 0.1f, -0.5f}, {2.5f, 0.7f, 0.5f}}, false, can, model},
                                        hand};
        const std::vector<ShadowDisc> discs = GroundShadows(solids);
        if (!test.patch) {
            EXPECT_THAT(discs, IsEmpty());
            continue;
        }
        ASSERT_EQ(discs.size(), 1u) << "only the hand throws one";
        EXPECT_NEAR(discs[0].center.y, *test.patch, 1e-4f);
        EXPECT_FLOAT_EQ(discs[0].center.x, test.hand.x);
    }
}

// The hand is over the middle of an open can, where an upright footprint has a hole and would give
// no patch. A patch at 0.6, the top of the bounds, shows that the tilted can's footprint is not
// consulted.
TEST(GroundShadows, AThingWithoutAFootprintOrTiltedTakesThePatchOnItsBoundsTop) {
    const auto can = std::make_shared<const Footprint>(Can(false));
    const Solid hand = Box(Vec3{0, 0.9f, 0} - 0.03f, Vec3{0, 0.9f, 0} + 0.03f);
    const Mat4 onItsSide = glm::rotate(Mat4{1}, glm::radians(90.0f), Vec3{1, 0, 0});
    for (const Solid& receiver :
         {Solid{Bounds{{-0.5f, 0, -0.5f}, {0.5f, 0.6f, 0.5f}}, false},
          Solid{Bounds{{-0.5f, 0, -0.5f}, {0.5f, 0.6f, 0.5f}}, false, can, onItsSide}}) {
        const std::vector<ShadowDisc> discs = GroundShadows({receiver, hand});
        ASSERT_EQ(discs.size(), 1u);
        EXPECT_FLOAT_EQ(discs[0].center.y, 0.6f);
    }
}

// The hole is as wide as the open can's, but only 2 cm deep instead of 60, and here the patch does
// reach the floor.
TEST(GroundShadows, OverAFlatRingThePatchLiesOnTheFloorInsideIt) {
    Mesh gasket = Can(false);
    // Scales the height from 0.6 to 0.02 m, which puts the ring's top at 0.12 in the world, as in
    // the bounds below. The footprint has to be made after this, from the flattened mesh.
    for (Vec3& position : gasket.positions) position.y *= 0.02f / 0.6f;
    gasket.Changed();
    const std::vector<Solid> solids{
        Box({-5, 0, -5}, {5, 0.1f, 5}),
        {Bounds{{-0.5f, 0.1f, -0.5f}, {0.5f, 0.12f, 0.5f}}, false, std::make_shared<const Footprint>(gasket),
         glm::translate(Mat4{1}, Vec3{0, 0.1f, 0})},
        Box(Vec3{0, 0.3f, 0} - 0.03f, Vec3{0, 0.3f, 0} + 0.03f)};
    const std::vector<ShadowDisc> discs = GroundShadows(solids);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_FLOAT_EQ(discs[0].center.y, 0.1f);
}

TEST(GroundShadows, AnOpenCanThrowsNoPatchAndAClosedOneDoes) {
    for (const bool lid : {false, true}) {
        SCOPED_TRACE(lid ? "closed" : "open");
        const Mat4 model = glm::translate(Mat4{1}, Vec3{0, 0.2f, 0});
        // The can is the caster here and hovers, its bottom at 0.2 and the floor's top at 0.1.
        // Only the lid differs between the two rounds.
        const std::vector<Solid> solids{Box({-5, 0, -5}, {5, 0.1f, 5}),
                                        {Bounds{{-0.5f, 0.2f, -0.5f}, {0.5f, 0.8f, 0.5f}}, true,
                                         std::make_shared<const Footprint>(Can(lid)), model}};
        EXPECT_EQ(GroundShadows(solids).size(), lid ? 1u : 0u);
    }
}

TEST(Footprint, HasTheTopOfEachCellAndNothingOutsideOrThroughAHole) {
    // With 64 sides the wall keeps within a millimetre of a true circle, so distance from the
    // middle decides: (0.3, 0.1) is about 0.32 out and in the hole, while 0.48 and 0.475 are on
    // the rim.
    const Footprint open{Can(false, 64)};
    EXPECT_FALSE(open.TopAt(0, 0)) << "the middle of the hole";
    EXPECT_FALSE(open.TopAt(0.3f, 0.1f));
    EXPECT_FALSE(open.TopAt(0.6f, 0)) << "outside it";
    ASSERT_TRUE(open.TopAt(0.48f, 0));
    EXPECT_FLOAT_EQ(*open.TopAt(0.48f, 0), 0.6f);
    ASSERT_TRUE(open.TopAt(0, -0.475f)) << "the rim all round";
    const Footprint closed{Can(true, 64)};
    ASSERT_TRUE(closed.TopAt(0.1f, 0.2f));
    EXPECT_FLOAT_EQ(*closed.TopAt(0.1f, 0.2f), 0.6f);
}

}  // namespace
}  // namespace tavik
