/*
 * Tests fades by stepping frames and reading the alpha back from the material. FadeController has
 * two separate routes: the screen quad, whose colour it fades over time, and an Animator whose
 * Fade flag it sets. Fader recolours the renderer on its own object and notifies listeners on the
 * way. Rig supplies a world with one controller, and its Add can be called again for a controller
 * that starts up in a changed scene.
 */
#include "Engine/Core/Log.h"
#include "Framework/Runtime/Feedback/FadeController.h"
#include "Framework/Runtime/Feedback/Fader.h"
#include "Tests/Framework/Feedback/Panel.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// A rig with a screen quad, fading over 1 s.
struct Rig {
    TestWorld world;
    Ref<Object> root = world.CreateObject("Rig");
    Ref<MeshRenderer> screen =
        AddRenderer(*world.CreateObject("Screen", root), Material::Make(Shading::Overlay, {0, 0, 0, 0}));
    Ref<FadeController> fader = Add();

    // Attaches a further controller to the same root and screen. The first call comes from the
    // initialiser of fader, so root and screen have to stay declared above that member.
    Ref<FadeController> Add() {
        return root->Add<FadeController>([&](FadeController& controller) {
            controller.screen = screen;
            controller.fadeDuration = 1;
        });
    }
    float Alpha() const { return screen->SharedMaterial()->GetColor("_Color").a; }

    /// The alpha at the end of each frame, until `duration` has passed.
    std::vector<float> Alphas(Seconds duration) {
        std::vector<float> alphas;
        world.RunUntil(
            [&] {
                alphas.push_back(Alpha());
                return false;
            },
            duration);
        return alphas;
    }
};

TEST(FadeController, FadesToBlackAndBackEndingExactlyAtEachEnd) {
    Rig rig;
    rig.fader->FadeOutScreen();
    EXPECT_EQ(rig.Alpha(), 0);
    const auto out = rig.Alphas(1.1s);
    EXPECT_TRUE(std::ranges::is_sorted(out));
    // Entry 25 is the 26th frame, 26 * 0.02 = 0.52 s into a fade of 1 s.
    EXPECT_NEAR(out[25], 0.5f, 0.03f);
    EXPECT_EQ(rig.Alpha(), 1);

    rig.fader->FadeInScreen();
    EXPECT_EQ(rig.Alpha(), 1) << "the first step writes the start at once, in place of 255";
    const auto in = rig.Alphas(1.1s);
    EXPECT_TRUE(std::ranges::is_sorted(in, std::greater{}));
    EXPECT_EQ(rig.Alpha(), 0);
    EXPECT_EQ(rig.screen->SharedMaterial()->GetColor("_Color"), (Color{0, 0, 0, 0}));
}

TEST(FadeController, StaticBlackHoldsUntilTheNextFadeBegins) {
    Rig rig;
    rig.fader->StaticBlackScreen();
    // Static black writes 255 where a finished fade to black writes 1, so the next fade has to set
    // its own start and not carry on from the alpha it finds.
    EXPECT_EQ(rig.Alpha(), 255);
    rig.world.Run(2s);
    EXPECT_EQ(rig.Alpha(), 255);
    rig.fader->FadeInScreen();
    EXPECT_EQ(rig.Alpha(), 1);
    rig.world.Run(1.1s);
    EXPECT_EQ(rig.Alpha(), 0);
}

TEST(FadeController, TheNewestFadeDecides) {
    Rig rig;
    rig.fader->FadeOutScreen();
    rig.world.Run(500ms);
    rig.fader->FadeInScreen();
    // The first fade would still write until 1 s; had it run on, the screen would climb back to black.
    const auto after = rig.Alphas(1.1s);
    // The fade-in starts over from full black and not from the half reached so far. Alphas that
    // only fall show that the older fade no longer writes.
    EXPECT_TRUE(std::ranges::is_sorted(after, std::greater{}));
    EXPECT_EQ(rig.Alpha(), 0);

    rig.fader->FadeInScreen();
    rig.world.Run(300ms);
    rig.fader->StaticBlackScreen();
    rig.world.Run(1s);
    // Setting black in the middle of a fade ends that fade too, which would otherwise have brought
    // the alpha down to 0 by now.
    EXPECT_EQ(rig.Alpha(), 255);
}

TEST(FadeController, AFadeOfNoDurationIsACut) {
    Rig rig;
    rig.fader->fadeDuration = 0;
    rig.fader->FadeOutScreen();
    EXPECT_EQ(rig.Alpha(), 1);
    rig.world.Run(100ms);
    EXPECT_EQ(rig.Alpha(), 1);
}

TEST(FadeController, DrivesTheAnimatorOfItsFadeOutCanvasOrSaysThereIsNone) {
    Rig rig;
    EXPECT_THAT(rig.world.errors, ElementsAre("Animator for Fadeout not found, please check XR Rig"));
    rig.fader->FadeOut();
    EXPECT_FALSE(rig.fader->hasFaded);

    // The canvas sits two levels below the root and has to exist before rig.Add(), because a
    // controller looks for it as it starts. The Animator on Other is one that the search has to
    // pass over.
    const auto canvas = rig.world.CreateObject("FadeOutCanvas", rig.world.CreateObject("Camera", rig.root));
    const auto animator = canvas->Add<Animator>();
    rig.world.CreateObject("Other", rig.root)->Add<Animator>();
    const auto second = rig.Add();
    EXPECT_EQ(rig.world.errors.size(), 1u);
    second->FadeOut();
    EXPECT_TRUE(animator->GetBool("Fade"));
    EXPECT_TRUE(second->hasFaded);
    second->FadeIn();
    EXPECT_FALSE(animator->GetBool("Fade"));
    EXPECT_FALSE(second->hasFaded);
}

TEST(Fader, NotifiesEveryFrameAfterTheFirstUpToTheFinalStep) {
    TestWorld world;
    const auto object = world.CreateObject("Sign");
    const auto renderer = AddRenderer(*object, Material::Make(Shading::Transparent, {}));
    const auto fader = object->Add<Fader>([](Fader& f) { f.fadeColor = {1, 0, 0, 1}; });
    EXPECT_EQ(fader->fadeDuration, 2.0f);

    std::vector<float> seen;  // The alpha that each notification finds.
    fader->FadeingEffect.Add(object,
                             [&] { seen.push_back(renderer->SharedMaterial()->GetColor("_Color").a); });
    int frames = 0;
    fader->FadeOut();
    EXPECT_THAT(seen, IsEmpty());
    world.RunUntil([&] {
        ++frames;
        return renderer->SharedMaterial()->GetColor("_Color").a == 1;
    });
    // The count is one frame higher than the notifications expected. The further second shows that
    // none follow the end, and 2 s of 20 ms frames account for the lower bound of 100.
    const int framesToEnd = frames - 1;
    world.Run(1s);
    EXPECT_EQ(static_cast<int>(seen.size()), framesToEnd);
    EXPECT_GE(framesToEnd, 100);
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    EXPECT_EQ(renderer->SharedMaterial()->GetColor("_Color"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(object->Get<MeshRenderer>()->SharedMaterial(), renderer->OwnMaterial());
}

}  // namespace
}  // namespace tavik
