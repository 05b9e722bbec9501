/*
 * Opens small scenes written as text and checks the components that move, turn, name or draw
 * things for the viewer. Where a component works per frame, the test changes the scene first, then
 * runs the world and reads the result; the naming and zoom tests read it straight after opening.
 * Each test has a world of its own, so no scene state passes between them.
 */
#include "Engine/Interaction/DeveloperKeys.h"
#include "Framework/Runtime/Player/AvatarPart.h"
#include "Framework/Runtime/Player/Camera_Shake.h"
#include "Framework/Runtime/Player/ChangeName.h"
#include "Framework/Runtime/Player/FaceViewer.h"
#include "Framework/Runtime/Player/ZoomView.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

TEST(FollowTransforms, CopiesOnlyWhatItIsToldEachFrame) {
    TestWorld world{R"(
- {id: Leader, at: [1, 2, 3], rotate: [0, 90, 0]}
- {id: Both, FollowTransforms: {FollowThis: Leader}}
- {id: Place, at: [0, 5, 0], FollowTransforms: {FollowThis: Leader, followRotation: false}}
- {id: Turn, at: [0, 5, 0], FollowTransforms: {FollowThis: Leader, followPosition: false}}
)"};
    // Leader leaves its opening pose, so a pose copied just once at opening would fail the checks
    // below.
    world.At("Leader")->SetPose({{4, 0, -1}, AngleAxis(30, kUp)});
    world.Run(TestWorld::kFrame);
    EXPECT_THAT(world.At("Both")->Position(), IsAt(4, 0, -1));
    // Two equal unit quaternions have a dot product of 1.
    EXPECT_NEAR(glm::dot(world.At("Both")->Rotation(), AngleAxis(30, kUp)), 1, 1e-5);
    EXPECT_THAT(world.At("Place")->Position(), IsAt(4, 0, -1));
    EXPECT_NEAR(glm::dot(world.At("Place")->Rotation(), kNoRotation), 1, 1e-5);
    EXPECT_THAT(world.At("Turn")->Position(), IsAt(0, 5, 0));
    EXPECT_NEAR(glm::dot(world.At("Turn")->Rotation(), AngleAxis(30, kUp)), 1, 1e-5);
}

TEST(AvatarPart, AnUprightPartTurnsOnlyWithTheHeading) {
    TestWorld world{R"(
- {id: Head, at: [0, 1.7, 0]}
- {id: Face, AvatarPart: {target: Head, offset: [0, 0, 0.1]}}
- {id: Torso, AvatarPart: {target: Head, upright: true, offset: [0, -0.5, 0]}}
)"};
    // Turned 90 degrees to the right and nodding 40 degrees down.
    world.At("Head")->SetRotation(AngleAxis(90, kUp) * AngleAxis(40, kRight));
    world.Run(TestWorld::kFrame);
    // The height is 1.7 - 0.5 = 1.2. Had the offset nodded with the head, the torso would hang
    // near 1.32 and about 0.32 out to the side.
    EXPECT_THAT(world.At("Torso")->Position(), IsAt(0, 1.2f, 0));
    EXPECT_THAT(world.At("Torso")->Forward(), IsAt(1, 0, 0));
    EXPECT_THAT(world.At("Face")->Position(), IsNear(world.At("Head")->ToWorld({0, 0, 0.1f}), 1e-4f));
}

TEST(FaceViewer, TurnsTheCanvasAboutTheVerticalToTheEye) {
    TestWorld world{R"(
- {id: Eye, at: [3, 1.6, 0], Camera: {}}
- {id: Mirror, at: [-3, 1.6, 0], Camera: {priority: 5}}
- {id: Label, at: [0, 2, 0], FaceViewer: {}}
)"};
    // Mirror stands on the far side of Label from Eye, so a label that chose it would point the
    // opposite way, to (1, 0, 0).
    world.At<Camera>("Mirror")->target = std::make_shared<Texture>(4, 4);
    world.Run(TestWorld::kFrame);
    // Read from behind its forward direction: it points away from the eye, and the mirror's camera, which
    // draws into a texture, is no eye.
    EXPECT_THAT(world.At("Label")->Forward(), IsAt(-1, 0, 0));
}

TEST(ChangeName, NamesTheObjectAfterItsOwner) {
    // No frame is run: the name is already set once the scene is open.
    TestWorld world{"- {id: Board, NetworkView: {}, ChangeName: {}}"};
    EXPECT_EQ(world.At("Board")->name, "ActorNumber 1");
}

TEST(ZoomView, DrawsItsCameraIntoASquareTextureOnItsOwnMaterial) {
    // Glass and Window name the same material, so a texture written into the shared one would show
    // on both.
    TestWorld world{R"(
- {id: Lens, Camera: {}}
- id: Glass
  MeshRenderer: {model: {shapes: [{box: [0.1, 0.1, 0.01], material: shared/materials/glass}]}}
- {id: Zoom, ZoomView: {zoomCamera: Lens, renderImage: Glass, textureSize: 256, CameraFOV: 12}}
- id: Window
  MeshRenderer: {model: {shapes: [{box: [1, 1, 0.01], material: shared/materials/glass}]}}
)"};
    const Ref<Camera> lens = world.At<Camera>("Lens");
    ASSERT_TRUE(lens->target);
    EXPECT_EQ(lens->target->Width(), 256);
    EXPECT_EQ(lens->target->Height(), 256);
    EXPECT_FLOAT_EQ(lens->fieldOfView, 12);
    EXPECT_EQ(world.At<MeshRenderer>("Glass")->SharedMaterial()->GetTexture("_MainTex"), lens->target);
    EXPECT_FALSE(world.At<MeshRenderer>("Window")->SharedMaterial()->GetTexture("_MainTex"))
        << "the glass elsewhere stays as it was";
}

TEST(Camera_Shake, ShakesOnFire1Only) {
    TestWorld world{R"(
- id: View
  AnimationPlayer: {clips: {Shake: {tracks: {self: {at: {0: [0, 0, 0], 0.5: [0, 0.02, 0], 1: [0, 0, 0]}}}}}}
  Camera_Shake: {CameraShake: self}
)"};
    const Ref<AnimationPlayer> shake = world.At<AnimationPlayer>("View");
    // Without the key, the clip must not start by itself.
    world.Run(0.5s);
    EXPECT_FALSE(shake->IsPlaying());
    DeveloperKeys::Get().Press("Fire1");
    world.Run(TestWorld::kFrame);
    EXPECT_TRUE(shake->IsPlaying());
}

}  // namespace
}  // namespace tavik
