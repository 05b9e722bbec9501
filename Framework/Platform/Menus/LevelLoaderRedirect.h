#pragma once

#include "Engine/UI/Selectable.h"

namespace tavik {

/// One entry of the menu's list of trainings: its press names the training by its place in the list. In a
/// shared room only the trainer's presses count.
class LevelLoaderRedirect : public Component {
public:
    FIELD(int, index, -1);
    OPTIONAL_FIELD(Ref<Button>, thisButton);
    EVENT(OnClick, int);

    void OnCreate() override;
    void onButtonClicked();
    OPERATION(onButtonClicked);
};

}  // namespace tavik
