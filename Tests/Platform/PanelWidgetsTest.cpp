#include "Engine/UI/ScrollView.h"
#include "Framework/Platform/Widgets/PanelButton.h"
#include "Framework/Platform/Widgets/SmallWidgets.h"
#include "Framework/Platform/Widgets/VRScrollView.h"
#include "Tests/Platform/Fingertip.h"

namespace tavik {
namespace {

using ::testing::SizeIs;

// A list of four lines in a scroll view, with its four push buttons, and a panel of buttons to clear.
constexpr auto kPanel = R"(
- id: Scroller
  at: [0, 1.3, 0.5]
  scale: 0.001
  Canvas: {}
  VRScrollView: {Content: Lines, minScrollButton: Top/Face, maxScrollButton: Bottom/Face,
                 scrollUpButton: Up/Face, scrollDownButton: Down/Face}
  children:
    - id: View
      Image: {size: [300, 100]}
      ScrollView: {content: Lines}
      children:
        - id: Lines
          Image: {size: [300, 400]}
          children: [{id: L0}, {id: L1}, {id: L2}, {id: L3}]
    - {id: Top, at: [260, 195, 0], scale: 1000, use: widgets/push-button, with: {label: Top}}
    - {id: Up, at: [260, 65, 0], scale: 1000, use: widgets/push-button, with: {label: Up}}
    - {id: Down, at: [260, -65, 0], scale: 1000, use: widgets/push-button, with: {label: Down}}
    - {id: Bottom, at: [260, -195, 0], scale: 1000, use: widgets/push-button, with: {label: Bottom}}
- id: Options
  at: [-0.5, 1.3, 0.5]
  ClearBtnScript: ~
  children:
    - {id: Yes, BoxCollider: {isTrigger: true, size: [0.05, 0.05, 0.02]}}
    - {id: Note}
    - {id: No, at: [0.1, 0, 0], BoxCollider: {isTrigger: true, size: [0.05, 0.05, 0.02]}}
- {id: Reading, Text: {text: ""}, DisplayScript: {description: Reading}}
- id: Form
  at: [0.5, 1.3, 0.5]
  scale: 0.001
  Canvas: {}
  children: [{id: Ok, use: widgets/panel-button, with: {label: OK}}]
)";

struct Panel : TestWorld, Trainee {
    // The rig's text and the panels go into one string, so a single Open makes one scene of both.
    // TestWorld stands before Trainee in the base list, so the world exists by the time Trainee
    // takes its reference.
    Panel() : Trainee{static_cast<TestWorld&>(*this)} { Open(std::string{kFingerRig} + kPanel); }
    // 1 is the top of the list and 0 the bottom, as the Top and Bottom presses below show.
    float Position() const { return At<ScrollView>("View")->verticalNormalizedPosition; }
};

TEST(VRScrollView, ItsPushButtonsScrollByAStepForEachLineAndStopAtTheEnds) {
    Panel panel;
    // Four lines make a step of 1/4: from the top, Down gives 1 - 0.25 = 0.75, then 0.5. The
    // presses share one panel, so each expected value builds on the one before, and Down at 0 or
    // Up at 1 changes nothing.
    const std::vector<std::pair<std::string, float>> presses{
        {"Down", 0.75f}, {"Down", 0.5f}, {"Up", 0.75f}, {"Bottom", 0}, {"Down", 0}, {"Top", 1}, {"Up", 1}};
    for (const auto& [button, after] : presses) {
        Poke(panel, *panel.At(button + "/Face"), 0.004f);
        EXPECT_NEAR(panel.Position(), after, 1e-5f) << button;
    }
}

TEST(VRScrollView, ContentWithoutLinesJumpsToTheEnds) {
    Panel panel;
    // The braces copy the child list, so the loop walks a vector of its own while the lines are
    // destroyed.
    for (Object* line : std::vector{panel.At("Lines")->Children()}) line->Destroy();
    panel.Run(TestWorld::kFrame);
    const Ref<VRScrollView> scroller = panel.At<VRScrollView>("Scroller");
    // One call goes the whole way to 0 and the next all the way back to 1, with no step in
    // between.
    scroller->OnScrollDownButton();
    EXPECT_EQ(panel.Position(), 0);
    scroller->OnScrollUpButton();
    EXPECT_EQ(panel.Position(), 1);
}

TEST(PanelButton, AFingertipAndARaysClickEachPressItOnce) {
    Panel panel;
    Recording pressed{panel.At<PanelButton>("Ok")->Pressed};
    Poke(panel, *panel.At("Ok"), 0.004f);
    EXPECT_THAT(pressed, SizeIs(1));
    panel.At<Button>("Ok")->Click();  // As the ray's pointer does on release.
    // The recording keeps counting: one press from the fingertip and one from the click.
    EXPECT_THAT(pressed, SizeIs(2));
}

TEST(ClearBtnScript, SwitchesOffTheBoxOfEachChildThatHasOne) {
    Panel panel;
    const Ref<ClearBtnScript> clear = panel.At<ClearBtnScript>("Options");
    // Options has three children, but Note has no BoxCollider, so two are listed.
    ASSERT_EQ(clear->_buttons.size(), 2u);
    clear->OnClearBtnClicked();
    EXPECT_FALSE(panel.At<BoxCollider>("Yes")->IsEnabled());
    EXPECT_FALSE(panel.At<BoxCollider>("No")->IsEnabled());
}

TEST(DisplayScript, ShowsOneDecimalAndTwoValuesJoinedByAComma) {
    Panel panel;
    const Ref<DisplayScript> display = panel.At<DisplayScript>("Reading");
    const Ref<Text> reading = panel.At<Text>("Reading");
    // 2.25 is exact in binary, so it is a true tie and goes up to 2.3, where rounding to even
    // would give 2.2. 12.96 carries into the whole part.
    for (const auto& [value, shown] : std::vector<std::pair<float, std::string>>{
             {0, "0.0"}, {2.25f, "2.3"}, {-1.04f, "-1.0"}, {12.96f, "13.0"}}) {
        display->OnValueChanged(value);
        EXPECT_EQ(reading->text, shown);
    }
    // Each of the two values gets its own decimal, the whole number 3 too, and no space follows
    // the comma.
    display->OnValueChanged(0.5f, 3);
    EXPECT_EQ(reading->text, "0.5,3.0");
}

}  // namespace
}  // namespace tavik
