/*
 * Checks three ways of paging through text: a button pager with previous and next, a panel that
 * shows its pages in batches, and a list of checks turned by pointing at a target. The first two
 * share the Pagers scene, where pressing a button clicks it and runs a frame; the third has a
 * small scene of its own and raises the pointer's event directly. Recordings of the pagers' events
 * show which page numbers were announced and when a batch was finished.
 */
#include "Framework/Platform/Panels/ButtonPager.h"
#include "Framework/Platform/Panels/PanelScript.h"
#include "Framework/Platform/Panels/PointerPager.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

constexpr auto kPagers = R"(
- {id: Eye, at: [0, 1.6, 0], Camera: {}}
- id: Intro
  Canvas: {}
  UI_Handler_Common: {instructions: [One, Two, Three]}
  children:
    - {id: instText, Text: {}}
    - {id: PreviousButton, Image: {}, Button: {onClick: [Intro.OnPreviousButtonClicked]}}
    - {id: NextButton, Image: {}, Button: {onClick: [Intro.OnNextButtonClicked]}}
- id: Pages
  Canvas: {}
  PanelScript: {TextArr: [P0, P1, P2, P3, P4, P5], NextButton: Next}
  children:
    - {id: panel}
    - {id: PanelText, Text: {}}
    - {id: TitleText, Text: {}}
    - {id: Next, Image: {}, Button: {}, BoxCollider: {}, OptionButton: {}}
)";

struct Pagers : TestWorld {
    Pagers() {
        Open(kPagers);
        Run(kFrame);
    }
    std::string Intro() const { return At<Text>("instText")->text; }
    // The frame after the click lets the pager's changes settle before a test reads the text.
    void Press(const std::string& button) {
        At<Button>(button)->Click();
        Run(kFrame);
    }
    Ref<PanelScript> Pages() const { return At<PanelScript>("Pages"); }
    std::string Page() const { return At<Text>("PanelText")->text; }
};

TEST(ButtonPager, PagesForwardCompletesAtTheEndAndPreviousFromBeyondShowsTheLastPage) {
    Pagers world;
    Recording next{UI_Handler_Common::UI_Next()}, previous{UI_Handler_Common::UI_Previous()},
        complete{UI_Handler_Common::UI_Complete()};
    EXPECT_EQ(world.Intro(), "One");
    EXPECT_FALSE(world.At("PreviousButton")->IsActiveSelf());
    // Previous on the first page does nothing.
    world.At<UI_Handler_Common>("Intro")->OnPreviousButtonClicked();
    EXPECT_THAT(previous, IsEmpty());
    // Three pages, starting at 0: the first two presses announce 1 and 2, and the next two run
    // past the end and announce completion with 3 and 4. The text stays on the last page.
    for (int i = 0; i < 4; ++i) world.Press("NextButton");
    EXPECT_THAT(next, ElementsAre(1, 2));
    EXPECT_THAT(complete, ElementsAre(3, 4));
    EXPECT_EQ(world.Intro(), "Three");
    // The position stands at 4, beyond the last page. Previous goes straight to page 2 and not to
    // 3, so the text is still "Three"; two more presses reach page 0.
    world.Press("PreviousButton");
    EXPECT_EQ(world.Intro(), "Three");
    world.Press("PreviousButton");
    world.Press("PreviousButton");
    EXPECT_THAT(previous, ElementsAre(2, 1, 0));
    EXPECT_EQ(world.Intro(), "One");
    EXPECT_FALSE(world.At("PreviousButton")->IsActiveSelf());
    // The other pager's events are its own.
    EXPECT_THAT(Recording{UI_Handler_Module3::UI_Next()}, IsEmpty());
}

TEST(PanelScript, ShowsEachBatchAndFinishesOnThePressAfterItsLastPage) {
    Pagers world;
    Recording finished{PanelScript::OnPanelsFinished()};
    // A batch of two takes the next two texts, P0 and P1. The press on P1, its last page, finishes
    // the batch and turns no page.
    world.Pages()->Init(2, "Before you start");
    EXPECT_EQ(world.Page(), "P0");
    EXPECT_EQ(world.At<Text>("TitleText")->text, "Before you start");
    world.Press("Next");
    EXPECT_EQ(world.Page(), "P1");
    EXPECT_THAT(finished, IsEmpty());
    world.Press("Next");
    EXPECT_THAT(finished, ElementsAre(true));
    // Unhooked now: another press turns nothing.
    world.Press("Next");
    EXPECT_THAT(finished, ElementsAre(true));
    // A new batch goes on where the last one ended, so its single page is P2 and one press
    // finishes it.
    world.Pages()->Init(1, "Next");
    EXPECT_EQ(world.Page(), "P2");
    world.Press("Next");
    EXPECT_THAT(finished, ElementsAre(true, true));
    // 0.9 m before the eye, level.
    EXPECT_THAT(world.At("Pages")->Position(), IsAt(0, 1.6f, 0.9f));
}

TEST(PanelScript, ASecondInitBeforeTheBatchEndsStillTurnsOnePagePerPress) {
    Pagers world;
    world.Pages()->Init(3, "One");
    // Starting again in the middle of a batch moves on from P0 to P1. If the button were hooked a
    // second time, one press would turn two pages and show P3 where P2 is expected.
    world.Pages()->Init(3, "Two");
    EXPECT_EQ(world.Page(), "P1");
    world.Press("Next");
    EXPECT_EQ(world.Page(), "P2");
    world.Press("Next");
    EXPECT_EQ(world.Page(), "P3");
}

TEST(UI_Handler, TurnsToTheNextCheckForEachSelectionOfNextAndKeepsTheLast) {
    TestWorld world{R"(
- {id: Ray, ObjectPointer: {}}
- {id: Checks, Canvas: {}, UI_Handler: {instruct: Text, straightPointer: Ray}, children: [{id: Text, Text: {}}]}
- {id: NextTarget, tag: Next}
- {id: Elsewhere}
)"};
    Recording next{UI_Handler::UI_Next()};
    const Ref<ObjectPointer> ray = world.At<ObjectPointer>("Ray");
    EXPECT_EQ(world.At<Text>("Text")->text, "Orientation should be marked on the wall");
    // Neither an object without the Next tag nor a selection that hit nothing turns the page, so
    // the count below starts at 1.
    ray->Selected({ray, PointerHit{.object = world.At("Elsewhere")}});
    ray->Selected({ray, std::nullopt});
    // The number announced goes up with each selection, while the text stops at the last check.
    for (int i = 0; i < 5; ++i) ray->Selected({ray, PointerHit{.object = world.At("NextTarget")}});
    EXPECT_THAT(next, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(world.At<Text>("Text")->text,
              "Ladder/Cables should not be tangled. Scaffold should be closed for free movement");
}

}  // namespace
}  // namespace tavik
