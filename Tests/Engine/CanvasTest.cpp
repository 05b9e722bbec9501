#include <numeric>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/GlyphAtlas.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UIPointer.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

// A panel of 600 x 400 units, a millimetre each, a metre in front of the origin at head height; it faces
// a viewer standing at the origin.
constexpr auto kPanel = R"(
- id: Panel
  at: [0, 1.5, 1]
  scale: 0.001
  Canvas: {}
  Image: {size: [600, 400], color: "#202830", raycastTarget: false}
  children:
    - id: Title
      at: [0, 150, 0]
      Text: {text: Checklist, size: [500, 60], fontSize: 40}
    - id: Ok
      at: [-150, -120, 0]
      Image: {size: [200, 80]}
      Button: {}
      children: [{id: OkLabel, Text: {text: OK, size: [200, 80], alignment: Center, raycastTarget: false}}]
    - id: Dial
      at: [150, -120, 0]
      Image: {size: [80, 80], color: "#ffffffee", fill: Radial, fillAmount: 1}
)";

/// A person's pointer, aimed at a point of the panel in canvas units.
struct Pointing {
    TestWorld& world;
    UIPointer pointer;

    void At(Vec2 point, bool pressed) {
        const Vec3 target = Vec3{0, 1.5f, 1} + Vec3{point * 0.001f, 0};
        pointer.Update(Vec3{0, 1.5f, 0}, target - Vec3{0, 1.5f, 0}, pressed);
        world.Run(TestWorld::kFrame);
    }
    void Click(Vec2 point) {
        At(point, false);
        At(point, true);
        At(point, false);
    }
    void Drag(Vec2 from, Vec2 to) {
        At(from, false);
        At(from, true);
        for (int step = 1; step <= 5; ++step) At(Lerp(from, to, step / 5.0f), true);
        At(to, false);
    }
};

float Area(const Mesh& mesh, size_t group) {
    const Mesh::Submesh submesh = mesh.GetSubmesh(group);
    float area = 0;
    for (uint32_t i = submesh.firstIndex; i < submesh.firstIndex + submesh.indexCount; i += 3) {
        const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                   c = mesh.positions[mesh.indices[i + 2]];
        // Clockwise seen from the front (-Z) is a positive area here.
        area += -((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

std::vector<Shading> Groups(const Canvas& canvas) {
    std::vector<Shading> shadings;
    for (const auto& material : canvas.Renderer()->SharedMaterials()) shadings.push_back(material->shading);
    return shadings;
}

TEST(Canvas, DrawsItsOpaqueImagesInOneGroupAndThenWhatBlendsInOrder) {
    TestWorld world{kPanel};
    const auto canvas = world.Find<Canvas>();
    // The panel and the button; then the title and the label, which no opaque image now parts; then the
    // translucent dial.
    EXPECT_THAT(Groups(*canvas), ElementsAre(Shading::Unlit, Shading::Text, Shading::Transparent));
    EXPECT_EQ(canvas->Renderer()->SharedMaterials()[1]->GetTexture("_MainTex"),
              GlyphAtlas::Get().GetTexture());
    // Later graphics lie in front of earlier ones, and the panel is a millimetre a unit.
    const Mesh& mesh = canvas->GetMesh();
    EXPECT_LT(mesh.positions.back().z, mesh.positions.front().z);
    // Drawn out of order, each keeps the depth of its place: the button lies in front of the title and
    // behind its own label.
    const auto depths = [&](size_t group) {
        const Mesh::Submesh submesh = mesh.GetSubmesh(group);
        float nearest = 1e9f, farthest = -1e9f;
        for (uint32_t i = submesh.firstIndex; i < submesh.firstIndex + submesh.indexCount; ++i) {
            nearest = std::min(nearest, mesh.positions[mesh.indices[i]].z);
            farthest = std::max(farthest, mesh.positions[mesh.indices[i]].z);
        }
        return std::pair{nearest, farthest};
    };
    EXPECT_LT(depths(0).first, depths(1).second) << "the button is in front of the title";
    EXPECT_GT(depths(0).first, depths(1).first) << "and behind its label";
    const Bounds bounds = canvas->Renderer()->WorldBounds();
    EXPECT_NEAR(bounds.Size().x, 0.6f, 1e-4f);
    EXPECT_NEAR(bounds.Size().y, 0.4f, 1e-4f);

    // A hidden object and a disabled graphic are left out.
    world.At("Ok")->Hide();
    world.At<Text>("Title")->SetEnabled(false);
    world.At("Dial")->Hide();
    world.Run(TestWorld::kFrame);
    EXPECT_THAT(Groups(*canvas), ElementsAre(Shading::Unlit));
}

TEST(Canvas, RebuildsOnlyInAFrameInWhichSomethingChanged) {
    TestWorld world{kPanel};
    const auto canvas = world.Find<Canvas>();
    const auto version = [&] { return canvas->GetMesh().Version(); };
    const unsigned first = version();
    world.Run(1s);
    EXPECT_EQ(version(), first);
    // Moving the whole panel changes nothing that it draws.
    world.At("Panel")->SetPosition({2, 1, 3});
    world.Run(TestWorld::kFrame);
    EXPECT_EQ(version(), first);

    for (const auto& change : std::vector<std::function<void()>>{
             [&] { world.At<Text>("Title")->text = "Checklist done"; },
             [&] { world.At<Image>("Dial")->fillAmount = 0.5f; },
             [&] {
                 world.At("Ok")->SetLocalPosition({-140, -120, 0});
             },
             [&] {
                 world.At<Image>("Ok")->color = Color{1, 0, 0};
             },
             // What an object holds is kept between frames: a graphic added or taken away is seen.
             [&] { world.At("Dial")->Add<Text>([](Text& text) { text.text = "50%"; }); },
             [&] { world.At<Image>("Dial")->Destroy(); },
         }) {
        const unsigned before = version();
        change();
        // A component that is destroyed goes at the end of the frame, and is missed in the next.
        world.Run(TestWorld::kFrame * 2);
        EXPECT_EQ(version(), before + 1);
        world.Run(500ms);
        EXPECT_EQ(version(), before + 1);
    }
}

TEST(Canvas, ARadialFillCoversItsShareFromTheTop) {
    TestWorld world{kPanel};
    const auto canvas = world.Find<Canvas>();
    const auto dial = world.At<Image>("Dial");
    const size_t group = 2;
    EXPECT_NEAR(Area(canvas->GetMesh(), group), 80 * 80, 1e-2f);
    for (const bool clockwise : {true, false}) {
        dial->clockwise = clockwise;
        dial->fillAmount = 0.25f;
        world.Run(TestWorld::kFrame);
        const Mesh& mesh = canvas->GetMesh();
        EXPECT_NEAR(Area(mesh, group), 80 * 80 / 4.0f, 1e-2f) << clockwise;
        // The upper right quarter clockwise, the upper left one the other way.
        const Mesh::Submesh submesh = mesh.GetSubmesh(group);
        for (uint32_t i = submesh.firstIndex; i < submesh.firstIndex + submesh.indexCount; ++i) {
            const Vec3 at = mesh.positions[mesh.indices[i]];
            EXPECT_GE(at.y, -120 - 1e-3f);
            EXPECT_TRUE(clockwise ? at.x >= 150 - 1e-3f : at.x <= 150 + 1e-3f) << at.x;
        }
    }
    // Half is the right half; an eighth reaches the corner.
    dial->clockwise = true;
    for (const float share : {0.5f, 0.125f}) {
        dial->fillAmount = share;
        world.Run(TestWorld::kFrame);
        EXPECT_NEAR(Area(canvas->GetMesh(), group), 80 * 80 * share, 1e-2f) << share;
    }
}

TEST(Canvas, FindsTheTopmostTargetAlongARayFromTheFrontOnly) {
    TestWorld world{kPanel};
    const auto canvas = world.Find<Canvas>();
    const auto hit = canvas->Raycast(Vec3{-0.15f, 1.38f, 0}, Vec3{0, 0, 1});
    ASSERT_TRUE(hit);
    // The label does not stop pointers; the button's image does, and the button takes it.
    EXPECT_EQ(hit->graphic.Get(), world.At<Image>("Ok").Get());
    EXPECT_EQ(hit->widget.Get(), world.At<Button>("Ok").Get());
    EXPECT_NEAR(hit->distance, 1, 1e-4f);
    EXPECT_NEAR(hit->point.x, -150, 1e-2f);
    // The panel behind takes no pointers; from behind the canvas is not met.
    EXPECT_FALSE(canvas->Raycast(Vec3{0.2f, 1.6f, 0}, Vec3{0, 0, 1}));
    EXPECT_FALSE(canvas->Raycast(Vec3{-0.15f, 1.38f, 2}, Vec3{0, 0, -1}));
}

TEST(Button, RaisesOnClickOncePerClickAndNotWhenItCannot) {
    TestWorld world{kPanel};
    const auto button = world.At<Button>("Ok");
    Recording clicks{button->onClick};
    Pointing pointing{world};
    pointing.Click({-150, -120});
    EXPECT_EQ(clicks.size(), 1u);
    // Pressing on the button and letting go beside it is no click; nor is pressing beside it.
    pointing.At({-150, -120}, false);
    pointing.At({-150, -120}, true);
    pointing.At({100, 100}, false);
    pointing.Click({0, 0});
    EXPECT_EQ(clicks.size(), 1u);

    for (const auto& prevent : std::vector<std::function<void()>>{
             [&] { button->SetInteractable(false); },
             [&] { button->SetEnabled(false); },
             [&] { world.At("Ok")->Hide(); },
         }) {
        prevent();
        pointing.Click({-150, -120});
        button->SetInteractable(true);
        button->SetEnabled(true);
        world.At("Ok")->Show();
    }
    EXPECT_EQ(clicks.size(), 1u);
    pointing.Click({-150, -120});
    EXPECT_EQ(clicks.size(), 2u);
}

TEST(Button, TintsItsGraphicAsThePointerComesPressesAndLeaves) {
    TestWorld world{kPanel};
    const auto image = world.At<Image>("Ok");
    const auto button = world.At<Button>("Ok");
    button->highlightedColor = Color{0.5f, 0.5f, 0.5f};
    Pointing pointing{world};
    pointing.At({-150, -120}, false);
    EXPECT_EQ(image->color, (Color{0.5f, 0.5f, 0.5f}));
    pointing.At({-150, -120}, true);
    EXPECT_EQ(image->color, button->pressedColor);
    pointing.At({0, 0}, false);
    EXPECT_EQ(image->color, Color{});
}

constexpr auto kControls = R"(
- id: Panel
  at: [0, 1.5, 1]
  scale: 0.001
  Canvas: {}
  children:
    - id: Group
      ToggleGroup: {}
    - id: Helmet
      at: [-200, 150, 0]
      Image: {size: [60, 60]}
      Toggle: {group: Group, checkmark: HelmetTick}
      children: [{id: HelmetTick, Image: {size: [40, 40], raycastTarget: false}}]
    - id: Gloves
      at: [-100, 150, 0]
      Image: {size: [60, 60]}
      Toggle: {group: Group, isOn: true, checkmark: GlovesTick}
      children: [{id: GlovesTick, Image: {size: [40, 40], raycastTarget: false}}]
    - id: Volume
      at: [0, 50, 0]
      Image: {size: [400, 40]}
      Slider: {minValue: 0, maxValue: 10, wholeNumbers: true, value: 2, fill: VolumeFill, handle: VolumeHandle}
      children:
        - {id: VolumeFill, Image: {size: [400, 40], fill: Horizontal, raycastTarget: false}}
        - {id: VolumeHandle, Image: {size: [20, 60], raycastTarget: false}}
    - id: Pin
      at: [0, -50, 0]
      Image: {size: [300, 60]}
      InputField: {contentType: Pin, characterLimit: 4, textComponent: PinText, placeholder: PinHint}
      children:
        - {id: PinText, Text: {size: [280, 60], raycastTarget: false}}
        - {id: PinHint, Text: {text: Enter PIN, size: [280, 60], raycastTarget: false}}
    - id: Region
      at: [0, -150, 0]
      Image: {size: [300, 50]}
      Dropdown: {options: [India, Europe, Asia], captionText: RegionText}
      children: [{id: RegionText, Text: {size: [280, 50], raycastTarget: false}}]
)";

TEST(Toggle, SwitchesOnClickAndKeepsOneOnInItsGroup) {
    TestWorld world{kControls};
    const auto helmet = world.At<Toggle>("Helmet");
    const auto gloves = world.At<Toggle>("Gloves");
    Recording helmetChanges{helmet->onValueChanged};
    Recording glovesChanges{gloves->onValueChanged};
    EXPECT_FALSE(world.At("HelmetTick")->IsActiveSelf());
    Pointing pointing{world};
    pointing.Click({-200, 150});
    EXPECT_TRUE(helmet->isOn);
    EXPECT_FALSE(gloves->isOn);
    EXPECT_TRUE(world.At("HelmetTick")->IsActiveSelf());
    EXPECT_FALSE(world.At("GlovesTick")->IsActiveSelf());
    // The one that is on stays on: a group without switching off always has one.
    pointing.Click({-200, 150});
    EXPECT_TRUE(helmet->isOn);
    EXPECT_THAT(helmetChanges, ElementsAre(true));
    EXPECT_THAT(glovesChanges, ElementsAre(false));
}

TEST(Slider, FollowsThePointerInWholeNumbersAndTellsEachChangeOnce) {
    TestWorld world{kControls};
    const auto slider = world.At<Slider>("Volume");
    Recording changes{slider->onValueChanged};
    EXPECT_NEAR(world.At<Image>("VolumeFill")->fillAmount, 0.2f, 1e-5f);
    Pointing pointing{world};
    pointing.Drag({-100, 50}, {120, 50});
    EXPECT_EQ(slider->value, 8);
    EXPECT_THAT(changes, ElementsAre(3, 4, 5, 6, 7, 8));
    EXPECT_NEAR(world.At<Image>("VolumeFill")->fillAmount, 0.8f, 1e-5f);
    EXPECT_NEAR(world.At("VolumeHandle")->LocalPosition().x, 120, 1e-3f);
    // Dragging beyond the end stops at the end.
    pointing.Drag({120, 50}, {400, 60});
    EXPECT_EQ(slider->value, 10);
}

TEST(InputField, ShowsDotsForAPinButKeepsItsDigitsWithinTheLimit) {
    TestWorld world{kControls};
    const auto field = world.At<InputField>("Pin");
    Recording changes{field->onValueChanged};
    Recording ended{field->onEndEdit};
    EXPECT_TRUE(world.At("PinHint")->IsActiveSelf());
    Pointing pointing{world};
    pointing.Click({0, -50});
    ASSERT_TRUE(field->IsFocused());
    InputField::Focused()->Type("12a34<b>5");
    EXPECT_EQ(field->text, "1234");
    EXPECT_EQ(world.At<Text>("PinText")->text, "\u2022\u2022\u2022\u2022");
    EXPECT_FALSE(world.At("PinHint")->IsActiveSelf());
    InputField::Focused()->Backspace();
    EXPECT_EQ(field->text, "123");
    EXPECT_THAT(changes, ElementsAre("1234", "123"));
    InputField::Focused()->Submit();
    EXPECT_FALSE(InputField::Focused());
    EXPECT_THAT(ended, ElementsAre("123"));

    // A password takes any characters, tags too, and shows them as dots, never as tags.
    field->contentType = InputField::ContentType::Password;
    field->characterLimit = 0;
    field->Focus();
    field->Type("<b>é");
    EXPECT_EQ(field->text, "123<b>é");
    EXPECT_EQ(world.At<Text>("PinText")->text, "•••••••");
    EXPECT_FALSE(world.At<Text>("PinText")->richText);
}

TEST(Dropdown, ChoosesAnOptionFromItsListOverTheCanvas) {
    TestWorld world{kControls};
    const auto dropdown = world.At<Dropdown>("Region");
    Recording changes{dropdown->onValueChanged};
    world.Run(TestWorld::kFrame);
    EXPECT_EQ(world.At<Text>("RegionText")->text, "India");
    Pointing pointing{world};
    pointing.Click({0, -150});
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_EQ(dropdown->Rows().size(), 3u);
    // The list opens below the dropdown, over the toggles' panel: its third row.
    pointing.Click({0, -175 - 50 * 2.5f});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value, 2);
    EXPECT_THAT(changes, ElementsAre(2));
    world.Run(TestWorld::kFrame);
    EXPECT_EQ(world.At<Text>("RegionText")->text, "Asia");
}

TEST(ScrollView, LeavesOutWhatLiesOutsideItsViewportAndScrollsByDragging) {
    TestWorld world{R"(
- id: Panel
  at: [0, 1.5, 1]
  scale: 0.001
  Canvas: {}
  children:
    - id: View
      Image: {size: [300, 200]}
      ScrollView: {content: List}
      children:
        - id: List
          RowLayout: {vertical: true, spacing: 10, fitToContent: true, size: [300, 0], pivot: [0.5, 1]}
          children:
            - {id: Row0, Image: {size: [300, 40], color: "#ff0000"}}
            - {id: Row1, Image: {size: [300, 40], color: "#ff0000"}}
            - {id: Row2, Image: {size: [300, 40], color: "#ff0000"}}
            - {id: Row3, Image: {size: [300, 40], color: "#ff0000"}}
            - {id: Row4, Image: {size: [300, 40], color: "#ff0000"}}
            - {id: Row5, Image: {size: [300, 40], color: "#ff0000"}}
            - {id: Row6, Image: {size: [300, 40], color: "#ff0000"}}
            - {id: Row7, Image: {size: [300, 40], color: "#ff0000"}}
)"};
    const auto canvas = world.Find<Canvas>();
    const auto view = world.At<ScrollView>("View");
    // Eight rows of 40 with 10 between them: 390 units, of which 200 show.
    EXPECT_NEAR(view->Range(), 190, 1e-3f);
    const auto inside = [&] {
        const Mesh& mesh = canvas->GetMesh();
        float top = -1e9f, bottom = 1e9f;
        for (const Vec3& at : mesh.positions) {
            top = std::max(top, at.y);
            bottom = std::min(bottom, at.y);
        }
        return std::pair{top, bottom};
    };
    EXPECT_NEAR(inside().first, 100, 1e-3f);
    EXPECT_NEAR(inside().second, -100, 1e-3f);
    // At the top, the first row shows and the last one does not.
    EXPECT_TRUE(canvas->Raycast(Vec2{0, 80}));
    EXPECT_EQ(canvas->Raycast(Vec2{0, 80})->graphic->GetObject().name, "Row0");
    EXPECT_FALSE(canvas->Raycast(Vec2{0, -150}));

    Pointing pointing{world};
    pointing.Drag({0, -50}, {0, 140});
    EXPECT_NEAR(view->verticalNormalizedPosition, 0, 1e-4f);
    EXPECT_EQ(canvas->Raycast(Vec2{0, -80})->graphic->GetObject().name, "Row7");
    EXPECT_NEAR(inside().second, -100, 1e-3f);
}

TEST(Canvas, ASceneDrawsItsGlyphsAFewAFrameWhileItLoadsAndNoneOnceOpen) {
    TestWorld world{"- {id: Before}"};
    // Letters that nothing else draws in bold, so that every one is new to the atlas.
    world.folder.Write("sign.yaml", R"(
- id: Sign
  scale: 0.001
  Canvas: {}
  children:
    - {id: Line, Text: {text: "ĀāĂăĄąĆćĈĉĊċČčĎďĐđĒēĔĕĖėĘęĚěĜĝĞğĠġĢģĤĥĦħĨĩĪīĬĭĮįİıĲĳĴĵĶķĸĹĺĻļĽľĿŀŁł", bold: true,
       size: [4000, 100]}}
)");
    GlyphAtlas& atlas = GlyphAtlas::Get();
    const auto load = world.LoadScene("sign");
    std::vector<size_t> drawn;
    while (!load->done) {
        const size_t before = atlas.Count();
        world.Run(TestWorld::kFrame);
        drawn.push_back(atlas.Count() - before);
    }
    ASSERT_TRUE(world.FindId("Line"));
    EXPECT_GE(std::accumulate(drawn.begin(), drawn.end(), size_t{0}), 64u);
    // A frame's ration is the work of reading 100 components, and a glyph costs three.
    EXPECT_LE(std::ranges::max(drawn), 33u);
    EXPECT_GE(std::ranges::count_if(drawn, [](size_t glyphs) { return glyphs > 0; }), 2);
    const size_t opened = atlas.Count();
    world.Run(TestWorld::kFrame * 3);
    EXPECT_EQ(atlas.Count(), opened);
    EXPECT_EQ(drawn.back(), 0u) << "the frame that opens the scene draws no glyph";
}

}  // namespace
}  // namespace tavik
