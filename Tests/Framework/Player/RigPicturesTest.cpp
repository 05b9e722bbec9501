#include "App/DesktopHeadset.h"
#include "Engine/Devices/PictureTaker.h"
#include "Engine/Visuals/Camera.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

constexpr Size kSize{1280, 720};

/// The practice bench seen from the rig's eye, worked with the desktop's mouse.
struct Bench : TestWorld {
    PictureTaker pictures{kSize};
    DesktopHeadset desktop;

    Bench() : TestWorld{"Desk"} {}

    Eye Eyes() const { return Eye::Through(*Find<Camera>(), kSize.Aspect()); }
    Vec2 OnScreen(Vec3 point) const {
        const Vec4 clip = Eyes().ViewProjection() * Vec4{point, 1};
        const Vec2 ndc = Vec2{clip} / clip.w;
        return {ndc.x * 0.5f + 0.5f, 0.5f - ndc.y * 0.5f};
    }
    void Point(Vec2 cursor, Seconds over = 0.6s) {
        for (Seconds t{0}; t < over; t += kFrame) {
            desktop.Update(*this, {.cursor = cursor}, kFrame, kSize.Aspect());
            Run(kFrame);
        }
    }
    /// With TAVIK_TEST_PICTURES set to a folder, each picture is also written there, to be looked at.
    Picture Look(const std::string& name) {
        Picture picture = pictures.Take(*this);
        if (const char* folder = std::getenv("TAVIK_TEST_PICTURES"))
            picture.WritePng(Format("{}/{}.png", folder, name));
        return picture;
    }
    /// Whether a pixel near where `point` is drawn passes `test`.
    static bool Near(const Picture& picture, Vec2 at, int radius, const auto& test) {
        const int x0 = static_cast<int>(at.x * kSize.width), y0 = static_cast<int>(at.y * kSize.height);
        for (int y = y0 - radius; y <= y0 + radius; ++y) {
            for (int x = x0 - radius; x <= x0 + radius; ++x) {
                if (x >= 0 && y >= 0 && x < kSize.width && y < kSize.height && test(picture.At(x, y)))
                    return true;
            }
        }
        return false;
    }
};

bool Olive(const std::array<uint8_t, 4>& pixel) {  // the glove
    return pixel[1] + 15 >= pixel[0] && pixel[1] > pixel[2] + 40;
}
bool Cyan(const std::array<uint8_t, 4>& pixel) {  // a ray that rests on something
    return pixel[2] > pixel[0] + 80 && pixel[1] > pixel[0] + 60;
}

TEST(RigPictures, AHandReachingForTheBoxARayOnThePanelAndTheHint) {
    Bench bench;
    const Vec3 box = bench.At("Box")->Position();
    bench.Point(bench.OnScreen(box));
    const auto rig = bench.Find<PlayerRig>();
    const Vec3 hand = rig->GetInteractor(HandType::RightHand)->GetObject().Position();
    const Picture reaching = bench.Look("rig-reaching");
    EXPECT_TRUE(Bench::Near(reaching, bench.OnScreen(hand + Vec3{0, 0.01f, -0.02f}), 6, Olive))
        << "the gloved hand in front of the box";

    // Seen from beside, the same hand is a glove with four fingers and a thumb, closed a little by the grip.
    XrInput::Get()[Hand::Right].grip = 0.5f;
    bench.Run(0.2s);
    const Eye beside = Eye::At({hand + Vec3{0.25f, 0.12f, -0.05f}, LookRotation(Vec3{-0.25f, -0.12f, 0.05f})},
                               kSize.Aspect(), 40);
    Picture close = bench.pictures.Take(bench, beside);
    if (const char* folder = std::getenv("TAVIK_TEST_PICTURES"))
        close.WritePng(Format("{}/rig-glove.png", folder));
    EXPECT_TRUE(Bench::Near(close, {0.5f, 0.5f}, 20, Olive));
    XrInput::Get()[Hand::Right].grip = 0;

    const Vec3 done = bench.At("Done")->Position();
    bench.Point(bench.OnScreen(done));
    const Picture onPanel = bench.Look("rig-ray-on-panel");
    // Both gloves cost a few calls, whatever their many bones: they share one mesh and one material.
    EXPECT_LE(bench.pictures.Stats().drawCalls, 30) << bench.pictures.Stats().triangles << " triangles";
    const Vec3 from = rig->rightStraightPointer()->GetObject().Position();
    EXPECT_TRUE(Bench::Near(onPanel, bench.OnScreen(Lerp(from, done, 0.6f)), 4, Cyan))
        << "the ray, lit by its hit";
    // Just inside the left edge of the hint's panel, 0.44 m wide, in its margin, left of the text, and just
    // outside it.
    const Ref<Object> hint = rig->GetObject().Part("DesktopHint");
    const auto brightness = [&](float across) {
        const Vec2 at = bench.OnScreen(hint->Position() + hint->Rotation() * Vec3{across, 0, 0});
        return onPanel.Brightness(static_cast<int>(at.x * kSize.width),
                                  static_cast<int>(at.y * kSize.height));
    };
    EXPECT_LT(brightness(-0.216f), 70) << "the hint's dark panel";
    EXPECT_LT(brightness(-0.216f) * 2, brightness(-0.24f))
        << "the hint's dark panel, against what is behind it";
}

}  // namespace
}  // namespace tavik
