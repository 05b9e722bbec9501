#pragma once

#include "Engine/UI/Selectable.h"
#include "Framework/Platform/Widgets/NetworkedVRButton.h"

namespace tavik {

/// One entry of the menu's list of trainings: its press names the training by its place in the list. In a
/// shared room only the trainer's presses count.
///
/// A flat entry counts the click of its button. A push-button entry (`isMyVrButton`) counts the release of
/// a fingertip's press, and the click of a ray on its button too, where it has one.
class LevelLoaderRedirect : public Component {
public:
    FIELD(bool, isMyVrButton, false);
    FIELD(int, index, -1);
    OPTIONAL_FIELD(Ref<Button>, thisButton);
    OPTIONAL_FIELD(Ref<MyVRButton>, thisVRButton);
    EVENT(OnClick, int);

    void OnCreate() override;
    void onButtonClicked();
    OPERATION(onButtonClicked);

private:
    // A contact that came from behind and went again lets the button go without having pressed it: that
    // starts nothing.
    bool pressed_ = false;
};

}  // namespace tavik
