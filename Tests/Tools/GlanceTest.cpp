#include "Engine/UI/Graphic.h"
#include "Engine/Visuals/MeshRenderer.h"
#include "Tests/Support/TestWorld.h"
#include "Tools/Playthrough/Glance.h"

namespace tavik {
namespace {

using Kind = Glimpse::Kind;

/// A crate two metres ahead of an eye at head height that looks straight at it, and what may stand between.
std::string Scene(const std::string& between) {
    return R"(
- {id: Crate, at: [0, 1.6, 2], MeshRenderer: {model: {shapes: [{box: [0.3, 0.3, 0.3]}]}}}
)" + between;
}

const Pose kEye{{0, 1.6f, 0}, Quat{1, 0, 0, 0}};

Glimpse GlanceAtCrate(TestWorld& world, const Pose& eye = kEye, const Object* ignoring = nullptr) {
    return Glance(world, Eyes{.pose = eye}, *world.At("Crate"), ignoring);
}

TEST(Glance, SeesWhatIsInFrameAndNotWhatIsOutOfIt) {
    TestWorld world{Scene("")};
    EXPECT_EQ(GlanceAtCrate(world).kind, Kind::Seen);
    // Turned away, looked up past the top of the frame (half of 70 degrees), or aside past its edge.
    for (const Quat turned : {AngleAxis(180, kUp), AngleAxis(-40, kRight), AngleAxis(70, kUp)}) {
        EXPECT_EQ(GlanceAtCrate(world, {kEye.position, turned}).kind, Kind::OutOfFrame);
    }
    // Up a little and aside a little, it is still in a corner of the frame.
    EXPECT_EQ(GlanceAtCrate(world, {kEye.position, AngleAxis(40, kUp)}).kind, Kind::Seen);
    EXPECT_EQ(GlanceAtCrate(world, {kEye.position, AngleAxis(-25, kRight)}).kind, Kind::Seen);
}

TEST(Glance, WhatIsSwitchedOffOrFadedOutIsNotShown) {
    TestWorld world{Scene("")};
    world.At("Crate")->Hide();
    EXPECT_EQ(GlanceAtCrate(world).kind, Kind::NotShown);
    world.At("Crate")->Show();
    world.At<MeshRenderer>("Crate")->OwnMaterial()->SetFloat("_Fade", 0);
    EXPECT_EQ(GlanceAtCrate(world).kind, Kind::NotShown);
}

TEST(Glance, AnOpaqueSurfaceBetweenHidesIt) {
    TestWorld world{Scene(R"(
- {id: Wall, at: [0, 1.6, 1], MeshRenderer: {model: {shapes: [{box: [1, 1, 0.05]}]}}}
)")};
    const Glimpse glimpse = GlanceAtCrate(world);
    EXPECT_EQ(glimpse.kind, Kind::Hidden);
    EXPECT_EQ(glimpse.by, world.At("Wall")->Path());
    EXPECT_EQ(glimpse.Describe("Crate"), "Crate is behind " + world.At("Wall")->Path());
    // A wall that covers only part of it leaves the rest in view.
    world.At("Wall")->SetPosition({0.6f, 1.6f, 1});
    EXPECT_EQ(GlanceAtCrate(world).kind, Kind::Seen);
    // From the side the wall does not stand in the way; nor when the wall is the viewer's own.
    world.At("Wall")->SetPosition({0, 1.6f, 1});
    const Vec3 aside{1.5f, 1.6f, 0.5f};
    EXPECT_EQ(GlanceAtCrate(world, {aside, LookRotation(Vec3{0, 1.6f, 2} - aside)}).kind, Kind::Seen);
    EXPECT_EQ(GlanceAtCrate(world, kEye, world.At("Wall").Get()).kind, Kind::Seen);
}

TEST(Glance, GhostsGlowsLettersAndBareCollidersHideNothing) {
    for (const std::string between : {
             "MeshRenderer: {model: {shapes: [{box: [1, 1, 0.05]}]}, materials: [{shading: Transparent, "
             "_Color: \"#60e0ff60\"}]}",
             "MeshRenderer: {model: {shapes: [{box: [1, 1, 0.05]}]}, materials: [{shading: Additive}]}",
             "MeshRenderer: {model: {shapes: [{box: [1, 1, 0.05]}]}, materials: [{shading: Text}]}",
             "BoxCollider: {size: [1, 1, 0.05]}",
         }) {
        TestWorld world{Scene("- {id: Between, at: [0, 1.6, 1], " + between + "}\n")};
        EXPECT_EQ(GlanceAtCrate(world).kind, Kind::Seen) << between;
    }
}

TEST(Glance, FromWithinAPieceTheEyeSeesOutOfItButNotItsOwnInsides) {
    // A closed box about the eye shows the eye only its backs, which are not drawn; a surface nearer than
    // the near plane is not drawn either.
    TestWorld world{Scene(R"(
- {id: Riser, at: [0, 1.6, 0], MeshRenderer: {model: {shapes: [{box: [0.6, 0.6, 0.6]}]}}}
- {id: Visor, at: [0, 1.6, 0.03], MeshRenderer: {model: {shapes: [{box: [0.2, 0.2, 0.01]}]}}}
)")};
    EXPECT_EQ(GlanceAtCrate(world).kind, Kind::Seen);
    const Pose inside{{0, 1.6f, 2}, Quat{1, 0, 0, 0}};
    EXPECT_EQ(GlanceAtCrate(world, inside).kind, Kind::FacingAway);
    EXPECT_EQ(GlanceAtCrate(world, inside).Describe("Crate"), "Crate shows only its back");
}

TEST(Glance, AWidgetOfAPanelIsSeenOnItsRectangleFromTheFront) {
    TestWorld world{R"(
- {id: Panel, at: [0, 1.6, 1], scale: 0.001, Canvas: {}, Image: {size: [600, 400], color: "#1b232b"}, children: [
    {id: Yes, at: [-150, -100, 0], Image: {size: [240, 80], color: "#2e7d4f"}},
    {id: Question, at: [0, 100, 0], Text: {text: "", size: [500, 100]}}]}
- {id: Cover, active: false, at: [-0.15, 1.5, 0.6], MeshRenderer: {model: {shapes: [{box: [0.3, 0.12, 0.02]}]}}}
)"};
    world.Run(TestWorld::kFrame);
    const auto look = [&](const std::string& id, const Pose& eye = kEye) {
        return Glance(world, Eyes{.pose = eye}, *world.At(id)).kind;
    };
    EXPECT_EQ(look("Yes"), Kind::Seen);
    // A question without its words is not shown yet; once it has them it is.
    EXPECT_EQ(look("Question"), Kind::NotShown);
    world.At<tavik::Text>("Question")->text = "Is the belt stopped?";
    EXPECT_EQ(look("Question"), Kind::Seen);
    // The panel's back shows nothing of its buttons.
    const Pose behind{{0, 1.6f, 2}, AngleAxis(180, kUp)};
    EXPECT_EQ(look("Yes", behind), Kind::FacingAway);
    world.At("Cover")->Show();
    EXPECT_EQ(look("Yes"), Kind::Hidden);
}

}  // namespace
}  // namespace tavik
