#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"

namespace tavik {

/// One option of a row of choices: its button, and its picture that shows whether it is chosen.
class SelectAvatar : public Component {
public:
    Ref<Image> image;
    int index = 0;
    EVENT(OnSelected, int);

    static constexpr Color kChosen{0.3f, 1.0f, 0.1f, 1.0f};

    void OnCreate() override;
    void OnSelectThis() { OnSelected(index); }
    void SelectThis();
    void DeselectThis();
    OPERATION(OnSelectThis);
};

/// A row of options on a menu panel: the avatar the user is shown as, or with `isRegionSelection` the
/// region whose room server the next connection uses.
class AvatarOptionsScript : public Component {
public:
    FIELD(bool, isRegionSelection, false);
    std::vector<Ref<SelectAvatar>> avatars;

    /// Option 1 is "eu", 2 "asia", any other "in".
    static std::string RegionOf(int index);

    void OnCreate() override;
    void OnStart() override;
    void ChoseAvatar(int index);
    void OnAvatarSelect(int index) { ChoseAvatar(index); }
    OPERATION(OnAvatarSelect);
};

}  // namespace tavik
