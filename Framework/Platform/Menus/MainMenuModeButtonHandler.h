#pragma once

#include "Engine/UI/Graphic.h"
#include "Framework/Platform/Menus/UIFunctions.h"

namespace tavik {

/// The menu's tab bar: Solo, Multiplayer and Profile. The chosen tab shows its bright picture.
class MainMenuModeButtonHandler : public Component {
public:
    OPTIONAL_FIELD(Ref<Image>, Solo);
    OPTIONAL_FIELD(Ref<Image>, Multi);
    OPTIONAL_FIELD(Ref<Image>, Profile);
    OPTIONAL_FIELD(Asset<Texture>, activeSolo);
    OPTIONAL_FIELD(Asset<Texture>, activeMulti);
    OPTIONAL_FIELD(Asset<Texture>, activeProfile);
    /// Without pictures the chosen tab takes this colour, the others their own.
    FIELD(Color, activeColor, Color{0.16f, 0.55f, 0.83f});

    Asset<Texture> passiveSolo, passiveMulti, passiveProfile;
    Color passiveColor{1, 1, 1};
    Ref<UIFunctions> uiFunctions;

    void OnStart() override;
    /// 0 Solo, 1 Multiplayer, 2 Profile.
    void OnUIButtonClicked(int index);
    OPERATION(OnUIButtonClicked);
};

}  // namespace tavik
