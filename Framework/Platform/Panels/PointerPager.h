#pragma once

#include "Engine/Interaction/ObjectPointer.h"
#include "Engine/UI/Graphic.h"

namespace tavik {

/// A check list paged with the ray: selecting anything tagged "Next" shows the following check, and the
/// last one stays. Each such selection raises `UI_Next` with the number of selections so far.
template <class Self>
class PointerPager : public Component {
public:
    CLASS_EVENT(UI_Next, int);

    FIELD(Ref<Text>, instruct);
    FIELD(Ref<ObjectPointer>, straightPointer);

    std::vector<std::string> Instructions;
    int count = 0;

    void ShowNext_Text(PointerEventData s) {
        if (!s.hit || !s.hit->object || s.hit->object->tag != "Next") return;
        ++count;
        if (count < static_cast<int>(Instructions.size())) instruct->text = Instructions[count];
        UI_Next()(count);
    }

    void OnCreate() override {
        count = 0;
        Instructions = Self::Texts();
        instruct->text = Instructions.front();
        straightPointer->Selected.Add(this, &PointerPager::ShowNext_Text);
    }
};

/// The checks before the bottom basket goes in.
class UI_Handler : public PointerPager<UI_Handler> {
public:
    static std::vector<std::string> Texts() {
        return {"Orientation should be marked on the wall",
                "Support ring should be levelled and clean from any unwanted debris",
                "Reactor Internal diameters should be verified",
                "Ladder/Cables should not be tangled. Scaffold should be closed for free movement"};
    }
};

/// The checks of the tray's main beams.
class Module3_UI_Handler : public PointerPager<Module3_UI_Handler> {
public:
    static std::vector<std::string> Texts() {
        return {"Check the orientation of the installed VQ tray main beams",
                "Check the spacing of the installed VQ tray main beams"};
    }
};

}  // namespace tavik
