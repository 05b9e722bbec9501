/*
 * Collects the children of two containers as hand models at start, then shows one from each side,
 * both at the same index. The range is checked against the left list; the right side shows nothing
 * when it has no model there.
 */
#include "Framework/Runtime/Player/HandSelector.h"

#include "Engine/Animation/Animator.h"

namespace tavik {

void HandSelector::OnStart() {
    CacheModels();
    // All go off first, because `ChangeHandModels` hides only the pair it showed before.
    DeactivateAllHands();
    ChangeHandModels(_selectedHandGFX);
    menuButton_.emplace("RightHand/PrimaryButton");
}

void HandSelector::CacheModels() {
    for (Object* model : LeftHandGfxContainer->Children()) LeftHandModels.emplace_back(model);
    for (Object* model : RightHandGfxContainer->Children()) RightHandModels.emplace_back(model);
}

void HandSelector::DeactivateAllHands() {
    for (const auto* models : {&LeftHandModels, &RightHandModels}) {
        for (const Ref<Object>& model : *models) {
            if (model) model->SetActive(false);
        }
    }
}

void HandSelector::ChangeHandModels(int childIndex) {
    if (activatedLeftModel) activatedLeftModel->SetActive(false);
    if (activatedRightModel) activatedRightModel->SetActive(false);
    // A number past the last model, or before the first, starts again at the first.
    if (childIndex > static_cast<int>(LeftHandModels.size()) - 1 || childIndex < 0) childIndex = 0;
    // With three left models the button gives 0, 1, 2 and then 0 again, since 3 is out of range.
    _selectedHandGFX = childIndex;
    const auto at = static_cast<size_t>(childIndex);
    activatedLeftModel = at < LeftHandModels.size() ? LeftHandModels[at] : Ref<Object>{};
    activatedRightModel = at < RightHandModels.size() ? RightHandModels[at] : Ref<Object>{};
    Show(activatedLeftModel);
    Show(activatedRightModel);
}

void HandSelector::Show(const Ref<Object>& model) {
    if (!model) return;
    model->SetActive(true);
    // The `HandAnimation` above gets the shown model's animator, so it does not go on driving the
    // one just hidden.
    if (const Ref<HandAnimation> hand = model->GetInParents<HandAnimation>())
        hand->animator = model->GetInChildren<Animator>(Search::All);
}

void HandSelector::OnFrame() {
    if (menuButton_ && menuButton_->WasPressedThisFrame()) OnMenuButton();
}

void HandSelector::OnMenuButton() {
    if (ChangeHands) ChangeHandModels(_selectedHandGFX + 1);
}

}  // namespace tavik
