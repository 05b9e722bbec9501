#include "Framework/Platform/Panels/PanelScript.h"

#include "Framework/Platform/Panels/InFrontOfViewer.h"

namespace tavik {

void PanelScript::Init(int N, std::string title) {
    panel->Show();
    PlaceInFrontOfViewer(GetObject(), _panelOffset);
    GetObject().Show();
    // A second batch opened before the first has ended must not hook Next twice, or each press would turn
    // two pages.
    NextButton->ButtonReleased.Remove(this, &PanelScript::NextReleased);
    NextButton->ButtonReleased.Add(this, &PanelScript::NextReleased);
    n = N + iterator;
    ShowPage();
    TitleText->text = std::move(title);
}

void PanelScript::Next() {
    if (iterator < n) return ShowPage();
    NextButton->ButtonReleased.Remove(this, &PanelScript::NextReleased);
    OnPanelsFinished()();
}

void PanelScript::ShowPage() {
    if (iterator < static_cast<int>(TextArr.size())) {
        PanelText->text = TextArr[iterator];
    } else {
        Log::Warning("{} has no page {}", GetObject().Path(), iterator);
    }
    ++iterator;
}

}  // namespace tavik
