/*
 * Turns button presses into a normalized scroll position, where 1 is the top and 0 the bottom.
 * `OnStart` finds the view and subscribes the four handlers, which all end in `ScrollTo`; the
 * developer keys bypass it and shift `Content` itself.
 */
#include "Framework/Platform/Widgets/VRScrollView.h"

#include "Engine/Interaction/DeveloperKeys.h"

namespace tavik {

void VRScrollView::OnStart() {
    scrollRect = GetObject().GetInChildren<ScrollView>();
    if (!scrollRect) Log::Warning("{} has no scroll view to scroll", GetObject().Path());
    minScrollButton->ButtonPressed.Add(this, &VRScrollView::OnMinScrollButton);
    maxScrollButton->ButtonPressed.Add(this, &VRScrollView::OnMaxScrollButton);
    scrollUpButton->ButtonPressed.Add(this, &VRScrollView::OnScrollUpButton);
    scrollDownButton->ButtonPressed.Add(this, &VRScrollView::OnScrollDownButton);
}

void VRScrollView::OnFrame() {
    const DeveloperKeys& keys = DeveloperKeys::Get();
    const bool left = keys.IsHeld("Mouse0"), right = keys.IsHeld("Mouse1");
    // Held in the last frame but not in this one means just released, so a long hold moves the
    // content once.
    if (leftHeld_ && !left) Content->SetLocalPosition(Content->LocalPosition() + Vec3{0, 140, 0});
    if (rightHeld_ && !right) Content->SetLocalPosition(Content->LocalPosition() - Vec3{0, 140, 0});
    leftHeld_ = left;
    rightHeld_ = right;
}

void VRScrollView::OnMinScrollButton() {
    ScrollTo(1);
}

void VRScrollView::OnMaxScrollButton() {
    ScrollTo(0);
}

void VRScrollView::OnScrollUpButton() {
    // `Step` reads through `scrollRect`, so the view is checked first. From 0.9, a step of 0.2
    // stops at 1.
    if (scrollRect) ScrollTo(std::min(scrollRect->verticalNormalizedPosition + Step(), 1.0f));
}

void VRScrollView::OnScrollDownButton() {
    if (scrollRect) ScrollTo(std::max(scrollRect->verticalNormalizedPosition - Step(), 0.0f));
}

float VRScrollView::Step() const {
    // Content without items jumps all the way, as a step of one over nothing does.
    const size_t items = scrollRect->content ? scrollRect->content->Children().size() : 0;
    // A sensitivity of 1 over 5 items gives 0.2; the callers cut the infinite step to 1 or 0.
    return items == 0 ? std::numeric_limits<float>::infinity()
                      : scrollSensitivity / static_cast<float>(items);
}

void VRScrollView::ScrollTo(float position) {
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(position);
}

}  // namespace tavik
