#pragma once

#include "Engine/UI/Graphic.h"

namespace tavik {

/// An introduction paged with Next and Previous buttons over the scene's list of texts. Next past the last
/// text raises `UI_Complete` (again at each press); Previous on the first changes nothing, and Previous after
/// paging past the end shows the last text. Previous is hidden on the first text.
template <class Self>
class ButtonPager : public Component {
public:
    CLASS_EVENT(UI_Next, int);
    CLASS_EVENT(UI_Previous, int);
    CLASS_EVENT(UI_Complete, int);

    FIELD(Ref<Object>, PreviousButton);
    FIELD(std::vector<std::string>, instructions);
    FIELD(Ref<Text>, instText);

    int currentInstIdx = 0;

    void OnNextButtonClicked() {
        PreviousButton->Show();
        ++currentInstIdx;
        if (currentInstIdx < Count()) {
            Log::Info("UINext Fired");
            instText->text = instructions[currentInstIdx];
            UI_Next()(currentInstIdx);
        } else {
            Log::Info("UIComplete Fired");
            UI_Complete()(currentInstIdx);
        }
    }
    void OnPreviousButtonClicked() {
        if (currentInstIdx - 1 < 0) return;
        currentInstIdx = std::min(currentInstIdx - 1, Count() - 1);
        if (currentInstIdx == 0) PreviousButton->Hide();
        Log::Info("UIPrevious Fired");
        instText->text = instructions[currentInstIdx];
        UI_Previous()(currentInstIdx);
    }
    OPERATION(OnNextButtonClicked);
    OPERATION(OnPreviousButtonClicked);

    void OnCreate() override {
        PreviousButton->Hide();
        currentInstIdx = 0;
        if (instructions.empty()) return Log::Error("{} has no texts to page", GetObject().Path());
        instText->text = instructions.front();
    }

private:
    int Count() const { return static_cast<int>(instructions.size()); }
};

class UI_Handler_Common : public ButtonPager<UI_Handler_Common> {};
class UI_Handler_Module3 : public ButtonPager<UI_Handler_Module3> {};

}  // namespace tavik
