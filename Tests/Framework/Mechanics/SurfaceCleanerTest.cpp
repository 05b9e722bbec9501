#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"
#include "Framework/Runtime/Sync/Mirror.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

using ::testing::SizeIs;

// A dirty surface with its progress circle, the cloth well away from it, and a rag that is no cloth.
constexpr auto kSurface = R"(
- id: Surface
  at: [3, 0, 0]
  BoxCollider: {isTrigger: true, size: [1, 0.2, 1]}
  SurfaceCleaner: {progCircle: Circle}
  NetworkView: ~
- {id: Circle, ProgressCircle: {_progressImage: Fill, _completionText: Percent}}
- {id: Fill, Image: ~}
- {id: Percent, Text: ~}
- {id: Cloth, name: S_Cloth, at: [0, 3, 0], BoxCollider: {size: [0.1, 0.02, 0.1]}, Rigidbody: {isKinematic: true}}
- {id: Rag, name: "S_cloth", at: [0, -3, 0], BoxCollider: {size: [0.1, 0.02, 0.1]}, Rigidbody: {isKinematic: true}}
)";

struct Surface : TestWorld {
    explicit Surface(e_UserRole role) : platform{role} { SurfaceCleaner::dirtMat() = {dirt}; }

    FakePlatform platform;
    Asset<Material> dirt = Material::Make(Shading::Lit, {0.4f, 0.3f, 0.2f, 1});
    Recording<MirroredCall> sent{Mirror::Outgoing()};
    bool opened = (Open(kSurface), true);
    Ref<SurfaceCleaner> surface = At<SurfaceCleaner>("Surface");
    Recording<bool> cleaned{SurfaceCleaner::CleaningDone()};

    /// Moves an object to `x` along the surface, one physics step at a time.
    void Slide(std::string_view id, float from, float to, float stepLength) {
        const float direction = to > from ? 1.0f : -1.0f;
        for (float x = from; direction * (to - x) > 0; x += direction * stepLength) {
            At(id)->SetPosition({x, 0, 0});
            Run(kPhysicsStep);
        }
    }
};

TEST(SurfaceCleaner, OnlyWipesOfTheClothCountAndTheSurfaceComesCleanAndSaysSoAgainAtEveryFurtherWipe) {
    Surface world{e_UserRole::trainer};
    // A rag whose name only looks like the cloth's, and the cloth resting still, clean nothing.
    world.Slide("Rag", 2.6f, 3.4f, 0.2f);
    world.At("Rag")->SetPosition({0, -3, 0});
    world.At("Cloth")->SetPosition({3, 0, 0});
    world.Run(1s);
    const float afterEntry = world.surface->timeUnderCleaning;
    world.Run(2s);
    EXPECT_EQ(world.surface->timeUnderCleaning, afterEntry);

    // Movements under the dead zone add nothing until they sum past it from the last counted wipe.
    world.Slide("Cloth", 3.0f, 3.09f, 0.03f);
    EXPECT_EQ(world.surface->timeUnderCleaning, afterEntry);
    world.Slide("Cloth", 3.09f, 3.13f, 0.03f);
    EXPECT_NEAR(world.surface->timeUnderCleaning, afterEntry + 0.06f, 1e-5f);

    // Long strokes back and forth: each counted step adds the same, until clean.
    int wipes = 0;
    for (float x = 3.13f; world.cleaned.empty() && wipes < 40; ++wipes) {
        x += wipes % 2 == 0 ? 0.15f : -0.15f;
        world.At("Cloth")->SetPosition({x, 0, 0});
        world.Run(kPhysicsStep);
    }
    // From 0.32 by 0.06 a wipe to 1.25.
    EXPECT_EQ(wipes, 16);
    ASSERT_THAT(world.cleaned, SizeIs(1));
    EXPECT_GE(world.dirt->GetFloat("_Transtion1"), 1.0f);
    EXPECT_EQ(world.At<ProgressCircle>("Circle")->TargetProgress(), 1);
    ASSERT_THAT(world.sent, SizeIs(1));
    EXPECT_EQ(world.sent[0].name, "CleaningDoneRPC");

    // Two more wipes, two more reports.
    world.Slide("Cloth", 2.6f, 2.9f, 0.15f);
    EXPECT_THAT(world.cleaned, SizeIs(3));
}

TEST(SurfaceCleaner, AnotherMembersCleanSurfaceShowsCleanHereAndIsNotSentOn) {
    Surface world{e_UserRole::trainee};
    world.surface->CleaningDoneRPC();
    EXPECT_THAT(world.cleaned, SizeIs(1));
    EXPECT_EQ(world.dirt->GetFloat("_Transtion1"), 1.0f);
    EXPECT_EQ(world.At<ProgressCircle>("Circle")->TargetProgress(), 1);
    EXPECT_THAT(world.sent, IsEmpty());
}

}  // namespace
}  // namespace tavik
