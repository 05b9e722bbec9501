#include "Engine/Devices/PictureTaker.h"
#include "Engine/Interaction/XrInput.h"
#include "Engine/Visuals/Camera.h"
#include "Tests/Framework/Player/RigsInARoom.h"

namespace tavik {
namespace {

constexpr Size kSize{1280, 720};

/// Where `point` is drawn in the picture seen through `eye`, in pixels.
std::array<int, 2> OnScreen(const Eye& eye, Vec3 point) {
    const Vec4 clip = eye.ViewProjection() * Vec4{point, 1};
    const Vec2 ndc = Vec2{clip} / clip.w;
    return {static_cast<int>((ndc.x * 0.5f + 0.5f) * kSize.width),
            static_cast<int>((0.5f - ndc.y * 0.5f) * kSize.height)};
}

/// How many pixels within `radius` of `at` pass `test`.
int CountNear(const Picture& picture, std::array<int, 2> at, int radius, const auto& test) {
    int count = 0;
    for (int y = at[1] - radius; y <= at[1] + radius; ++y) {
        for (int x = at[0] - radius; x <= at[0] + radius; ++x) {
            if (x >= 0 && y >= 0 && x < kSize.width && y < kSize.height && test(picture.At(x, y))) ++count;
        }
    }
    return count;
}

bool Gold(const std::array<uint8_t, 4>& p) {  // the star
    return p[0] > 180 && p[1] > 120 && p[2] < 90;
}
bool White(const std::array<uint8_t, 4>& p) {  // the name's letters
    return p[0] > 200 && p[1] > 200 && p[2] > 200;
}
bool Orange(const std::array<uint8_t, 4>& p) {  // the third model's jacket
    return p[0] > 170 && p[1] > 60 && p[1] < 150 && p[2] < 70;
}

TEST(AvatarPictures, ATraineeSeesTheTrainersAvatarWithNameAndStarFacingThem) {
    RigsInARoom room;
    User& trainer =
        room.Enter("Callum", e_UserRole::trainer, [](FakePlatform& p) { p.avatar = e_Avatars::male3; });
    User& asha = room.Enter("Asha", e_UserRole::trainee);
    room.OpenScene();
    ASSERT_TRUE(room.RunUntil([&] { return room.AllRigsEverywhere(); }));
    // The trainer steps two metres ahead of Asha and turns round to face her, hands held out.
    {
        const World::Scope scope{trainer};
        XrState& state = XrInput::Get();
        const Quat back = AngleAxis(180, kUp);
        state.head.pose = {{0.1f, 1.75f, 2}, back};
        state.hands[0].pose = {{0.3f, 1.15f, 1.7f}, back};
        state.hands[1].pose = {{-0.1f, 1.15f, 1.7f}, back};
    }
    room.Run(1s);

    const Ref<Object> seen = room.RigOf(asha, 1);
    const World::Scope scope{asha};
    PictureTaker pictures{kSize};
    const Ref<Camera> eyeCamera = room.RigOf(asha, 2)->GetInChildren<Camera>();
    ASSERT_TRUE(eyeCamera);
    const Eye eye = Eye::Through(*eyeCamera, kSize.Aspect());
    const Picture picture = pictures.Take(asha, eye);
    if (const char* folder = std::getenv("TAVIK_TEST_PICTURES"))
        picture.WritePng(Format("{}/avatar-trainer.png", folder));

    EXPECT_GT(CountNear(picture, OnScreen(eye, seen->Part("NameTag/Star")->Position()), 8, Gold), 20);
    EXPECT_GT(CountNear(picture, OnScreen(eye, seen->Part("NameTag/Plate")->Position()), 30, White), 20)
        << "the name, read from the front";
    EXPECT_GT(CountNear(picture, OnScreen(eye, Vec3{0.1f, 1.3f, 2.1f}), 30, Orange), 200) << "the jacket";
    // What one avatar costs, of a scene's budget of 100 calls and 300,000 triangles an eye with up to four
    // avatars in view; four of the calls are the hands, which every avatar in view shares.
    const DrawStats with = pictures.Stats();
    seen->Part("AvatarBody")->SetActive(false);
    pictures.Take(asha, eye);
    const DrawStats without = pictures.Stats();
    EXPECT_LE(with.drawCalls - without.drawCalls, 15);
    EXPECT_LE(with.triangles - without.triangles, 3000);
    std::cout << "one avatar: " << with.drawCalls - without.drawCalls << " draw calls, "
              << with.triangles - without.triangles << " triangles\n";
}

}  // namespace
}  // namespace tavik
