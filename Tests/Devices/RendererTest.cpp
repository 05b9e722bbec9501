#include "Engine/Devices/PictureTaker.h"
#include "Engine/Visuals/Camera.h"
#include "Engine/Visuals/Light.h"
#include "Tests/Support/Shapes.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

constexpr Size kSize{160, 90};

/// A small world seen from a fixed eye, drawn offscreen.
struct Stage : TestWorld {
    PictureTaker pictures{kSize};
    Eye eye = Eye::At({{0, 1, -4}, LookRotation({0, -1, 4})}, kSize.Aspect());

    Ref<Object> Add(const std::string& name, Vec3 position, Asset<Mesh> mesh, Asset<Material> material) {
        const Ref<Object> object = CreateObject(name);
        object->SetPosition(position);
        Show(*object, std::move(mesh), std::move(material));
        return object;
    }

    Ref<Light> Sun(Vec3 shinesTowards) {
        const Ref<Object> object = CreateObject("Sun");
        object->SetRotation(LookRotation(shinesTowards));
        return object->Add<Light>();
    }

    /// With TAVIK_TEST_PICTURES set to a folder, each picture is also written there, to be looked at.
    Picture Look() {
        Picture picture = pictures.Take(*this, eye);
        if (const char* folder = std::getenv("TAVIK_TEST_PICTURES")) {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            picture.WritePng(Format("{}/{}-{}.png", folder, test->name(), ++looks_));
        }
        return picture;
    }

    /// Where a point of the world is in the picture.
    std::pair<int, int> PixelOf(Vec3 point) const {
        const Vec4 clip = eye.ViewProjection() * Vec4{point, 1};
        const Vec2 ndc = Vec2{clip} / clip.w;
        return {static_cast<int>((ndc.x * 0.5f + 0.5f) * kSize.width),
                static_cast<int>((0.5f - ndc.y * 0.5f) * kSize.height)};
    }
    std::array<uint8_t, 4> At(const Picture& picture, Vec3 point) const {
        const auto [x, y] = PixelOf(point);
        return picture.At(x, y);
    }

private:
    int looks_ = 0;
};

Asset<Material> Grey(Shading shading = Shading::Lit) {
    return Material::Make(shading, {0.6f, 0.6f, 0.6f, 1});
}

bool IsBlack(const Picture& picture) {
    return std::ranges::all_of(picture.rgba,
                               [i = 0](uint8_t byte) mutable { return i++ % 4 == 3 || byte == 0; });
}

TEST(Renderer, LightsTheSideOfABoxThatFacesTheLight) {
    Stage stage;
    stage.eye = Eye::At({{-2.5f, 1.5f, -2.5f}, LookRotation({2.5f, -1.5f, 2.5f})}, kSize.Aspect());
    stage.Add("Box", {0, 0, 0}, BoxMesh(), Grey());
    stage.Sun({1, -0.2f, 0});
    const Picture picture = stage.Look();
    const auto lit = stage.At(picture, {-0.5f, 0, 0});
    const auto away = stage.At(picture, {0, 0, -0.5f});
    EXPECT_GT(lit[0], away[0] + 60);
}

TEST(Renderer, AnOverlayDarkensEverythingAtFullAlphaAndNothingAtNone) {
    Stage stage;
    stage.Add("Box", {0, 0, 0}, BoxMesh(), Grey());
    stage.Sun({0, -1, 1});
    const Picture before = stage.Look();
    ASSERT_FALSE(IsBlack(before));

    // The screen of a fade sits just in front of the eye, nearer than its near plane.
    const auto screen = Material::Make(Shading::Overlay, {0, 0, 0, 0});
    const Ref<Object> fade = stage.Add("Fade", {0, 0, 0}, QuadMesh({2, 2}), screen);
    fade->SetPose({stage.eye.position + Vec3{0, -0.01f, 0.04f} * 0.5f, LookRotation({0, -1, 4})});
    EXPECT_EQ(stage.Look().rgba, before.rgba);
    for (const float alpha : {1.0f, 255.0f}) {
        screen->SetColor("_Color", {0, 0, 0, alpha});
        EXPECT_TRUE(IsBlack(stage.Look())) << alpha;
    }
    screen->SetColor("_Color", {0, 0, 0, 0.5f});
    const Picture half = stage.Look();
    EXPECT_FALSE(IsBlack(half));
    EXPECT_LT(stage.At(half, {0, 0, -0.5f})[0], stage.At(before, {0, 0, -0.5f})[0]);
}

}  // namespace
}  // namespace tavik
