/*
 * Pushes the menu's button and a training's tile with a fingertip and by a click, and checks what
 * each sets off and when. The finger starts 10 cm in front, stops 5 mm short of the target and
 * draws back. The button acts as soon as the finger is in, but a ray's click counts at the
 * release; the tile waits for the finger to let go. Frames have to run after each move, because
 * the key travels over time.
 */
#include "Engine/UI/UIPointer.h"
#include "Framework/Platform/Menus/LevelLoaderRedirect.h"
#include "Framework/Platform/Widgets/PushButtonFeel.h"
#include "Tests/Platform/Fingertip.h"

namespace tavik {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A button and a training's tile of the menu on a panel of the menu's units, facing the rig.
constexpr auto kMenuPanel = R"(
- {id: Lamp}
- id: Panel
  at: [0, 1.2, 0.5]
  scale: 0.0012
  Canvas: {}
  Image: {size: [1000, 400], color: "#f7f9fb"}
  children:
    - {id: Off, at: [-250, 0, 0], use: menu/button, with: {text: Lamp off, onClick: [Lamp.SetActive: false]}}
    - {id: Tile, at: [230, 0, 0], use: menu/sim-entry}
)";

// The panel's 1000 by 400 units at a scale of 0.0012 come to 1.2 by 0.48 metres. TestWorld is
// listed first because bases are built in that order and Trainee takes a reference to it; the
// scene opens once both exist.
struct MenuPanel : TestWorld, Trainee {
    MenuPanel() : Trainee{static_cast<TestWorld&>(*this)} { Open(std::string{kFingerRig} + kMenuPanel); }
};

TEST(MenuButton, AFingertipPushesItInFromTheFrontAndTheKeySinks) {
    MenuPanel panel;
    const Object& button = *panel.At("Off");
    const Ref<PushButtonFeel> feel = panel.At<PushButtonFeel>("Off");
    // Taken before any touch. The push is later measured from here along Forward(), so a sideways
    // shift would not count as travel.
    const Vec3 rest = feel->cap->Position();
    // Tried while the lamp is still on, since a push wrongly accepted from behind would switch it
    // off.
    Poke(panel, button, 0.01f, /*fromBehind=*/true);
    EXPECT_TRUE(panel.At("Lamp")->IsActiveSelf()) << "from behind";

    // Forward() points into the panel, away from the user, so subtracting it gives a point in
    // front.
    panel.Put(Hand::Right, button.Position() - button.Forward() * 0.1f);
    panel.Move(Hand::Right, button.Position() - button.Forward() * 0.005f, 0.3s);
    panel.Run(0.2s);
    EXPECT_FALSE(panel.At("Lamp")->IsActiveSelf());
    // In metres, although the key lies on a canvas of its own units.
    EXPECT_NEAR(glm::dot(feel->cap->Position() - rest, button.Forward()), feel->travel, 1e-4f);
    panel.Move(Hand::Right, button.Position() - button.Forward() * 0.1f, 0.3s);
    panel.Run(0.2s);
    EXPECT_NEAR(glm::distance(feel->cap->Position(), rest), 0, 1e-5f);
}

TEST(MenuButton, ARaysClickDoesTheSameAndTheKeySinksWhileTheRayHoldsIt) {
    MenuPanel panel;
    const Object& button = *panel.At("Off");
    const Ref<PushButtonFeel> feel = panel.At<PushButtonFeel>("Off");
    const Vec3 rest = feel->cap->Position();
    UIPointer ray;
    const Vec3 from = button.Position() - button.Forward() * 0.5f;
    const auto aim = [&](bool pressed) {
        ray.Update(from, button.Forward(), pressed);
        panel.Run(0.2s);
    };
    // The ray first rests on the button unpressed, so the next update is a fresh press on it.
    aim(false);
    aim(true);
    EXPECT_NEAR(glm::dot(feel->cap->Position() - rest, button.Forward()), feel->travel, 1e-4f);
    EXPECT_TRUE(panel.At("Lamp")->IsActiveSelf()) << "a click is a press and a release";
    aim(false);
    EXPECT_FALSE(panel.At("Lamp")->IsActiveSelf());
}

TEST(MenuButton, ATrainingsTileStartsWhenTheFingerLetsGoOrTheRayClicksButNotFromBehind) {
    MenuPanel panel;
    const Object& tile = *panel.At("Tile");
    const Ref<LevelLoaderRedirect> entry = panel.At<LevelLoaderRedirect>("Tile");
    // Set by hand, as this tile stands outside the list; OnClick reports this number.
    entry->index = 3;
    Recording chosen{entry->OnClick};
    Poke(panel, tile, 0.01f, /*fromBehind=*/true);
    EXPECT_THAT(chosen, IsEmpty()) << "a touch from behind lets go of what it never pressed";

    panel.Put(Hand::Right, tile.Position() - tile.Forward() * 0.1f);
    panel.Move(Hand::Right, tile.Position() - tile.Forward() * 0.005f, 0.3s);
    EXPECT_THAT(chosen, IsEmpty()) << "not while it is held down";
    panel.Move(Hand::Right, tile.Position() - tile.Forward() * 0.1f, 0.3s);
    EXPECT_THAT(chosen, ElementsAre(3));

    // The button's own Click() stands in for the ray; a second 3 shows that both roads end in the
    // same event.
    panel.At<Button>("Tile")->Click();
    EXPECT_THAT(chosen, ElementsAre(3, 3));
}

}  // namespace
}  // namespace tavik
