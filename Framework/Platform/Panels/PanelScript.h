#pragma once

#include "Framework/Platform/Panels/OptionButton.h"

namespace tavik {

/// The page panel of the plant modules: `Init` opens a batch of pages from `TextArr` before the viewer,
/// each press of Next shows the following page, and the press after the batch's last page raises the
/// class-wide `OnPanelsFinished`. Batches walk on through the pages; the steps hide `panel` when done.
class PanelScript : public Component {
public:
    CLASS_EVENT(OnPanelsFinished);

    FIELD(Ref<Object>, panel);
    FIELD(std::vector<std::string>, TextArr);
    FIELD(Ref<Text>, PanelText);
    FIELD(Ref<Text>, TitleText);
    FIELD(Ref<OptionButton>, NextButton);
    /// Metres in front of the eye.
    FIELD(float, _panelOffset, 0.9f);

    /// The next page to show.
    int iterator = 0;
    /// Where the open batch ends.
    int n = 0;

    /// Opens a batch of `N` pages under `title`.
    void Init(int N, std::string title);
    /// The following page, or the end of the batch.
    void Next();
    void NextReleased(bool /*isTrue*/) { Next(); }
    OPERATION(Init);
    OPERATION(Next);
    /// Text on this engine's panels lays itself out, in any script, whenever it changes, so there is
    /// nothing left to shape here; kept for the steps that ask.
    void UpdateHindiPanel(Ref<Text> /*text*/) {}

private:
    void ShowPage();
};

}  // namespace tavik
