#pragma once

#include "Engine/Interaction/InputAction.h"
#include "Framework/Runtime/Player/HandAnimation.h"

namespace tavik {

/// Lets the user pick one of several hand models, in turn, with the right controller's primary button.
class HandSelector : public Component {
public:
    FIELD(Ref<Object>, LeftHandGfxContainer);
    FIELD(Ref<Object>, RightHandGfxContainer);
    /// Whether the button cycles the models.
    FIELD(bool, ChangeHands, false);
    /// The model shown.
    FIELD(int, _selectedHandGFX, 0);

    std::vector<Ref<Object>> LeftHandModels;
    std::vector<Ref<Object>> RightHandModels;
    Ref<Object> activatedLeftModel;
    Ref<Object> activatedRightModel;

    /// Shows the models at `childIndex`, or the first ones when there is none there.
    void ChangeHandModels(int childIndex);
    OPERATION(ChangeHandModels);

    void OnStart() override;
    void OnFrame() override;

private:
    void CacheModels();
    void DeactivateAllHands();
    void OnMenuButton();
    static void Show(const Ref<Object>& model);

    std::optional<InputAction> menuButton_;
};

}  // namespace tavik
