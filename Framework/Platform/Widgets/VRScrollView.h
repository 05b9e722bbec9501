#pragma once

#include "Engine/UI/ScrollView.h"
#include "Framework/Platform/Widgets/LocalVRButtons.h"

namespace tavik {

/// Scrolls a scroll view with four push buttons: to the top, to the bottom, one step up and one down. A step
/// is `scrollSensitivity` divided by the number of items in the content.
///
/// Under the developer keys, releasing the left mouse button moves `Content` up by 140 units, and the
/// right one down by 140.
class VRScrollView : public Component {
public:
    FIELD(Ref<Object>, Content);
    /// Among its children, found at start.
    Ref<ScrollView> scrollRect;
    FIELD(float, scrollSensitivity, 1.0f);
    FIELD(Ref<VRButton>, minScrollButton);
    FIELD(Ref<VRButton>, maxScrollButton);
    FIELD(Ref<VRButton>, scrollUpButton);
    FIELD(Ref<VRButton>, scrollDownButton);

    void OnMinScrollButton();
    OPERATION(OnMinScrollButton);
    void OnMaxScrollButton();
    OPERATION(OnMaxScrollButton);
    void OnScrollUpButton();
    OPERATION(OnScrollUpButton);
    void OnScrollDownButton();
    OPERATION(OnScrollDownButton);

    void OnStart() override;
    void OnFrame() override;

private:
    float Step() const;
    void ScrollTo(float position);

    bool leftHeld_ = false;
    bool rightHeld_ = false;
};

}  // namespace tavik
