/*
 * Runs a row of choices in which one option at a time is highlighted. An option's click raises
 * OnSelected with its index, and the row answers by moving the highlight and passing the choice
 * on, to the network manager for a region or to the platform for an avatar.
 */
#include "Framework/Platform/Menus/AvatarOptionsScript.h"

#include "Framework/Platform/SignIn/Platform.h"

namespace tavik {

void SelectAvatar::OnCreate() {
    image = Get<Image>();
    if (const auto button = Get<Button>()) button->onClick.Add(this, &SelectAvatar::OnSelectThis);
}

void SelectAvatar::SelectThis() {
    if (image) image->color = kChosen;
}

void SelectAvatar::DeselectThis() {
    if (image) image->color = Color{1, 1, 1, 1};
}

std::string AvatarOptionsScript::RegionOf(int index) {
    switch (index) {
    case 1: return "eu";
    case 2: return "asia";
    default: return "in";
    }
}

void AvatarOptionsScript::OnCreate() {
    avatars = GetObject().GetAllInChildren<SelectAvatar>();
    for (size_t i = 0; i < avatars.size(); ++i) {
        // An option's index is its place among the children, so reordering them in the scene
        // changes what each one chooses.
        avatars[i]->index = static_cast<int>(i);
        avatars[i]->OnSelected.Add(this, &AvatarOptionsScript::ChoseAvatar);
    }
}

void AvatarOptionsScript::OnStart() {
    // Highlights the first option without reporting a choice to the platform or the network.
    if (!avatars.empty()) avatars.front()->SelectThis();
}

void AvatarOptionsScript::ChoseAvatar(int index) {
    Log::Info("Chosing: {}", index);
    for (const Ref<SelectAvatar>& option : avatars) {
        if (option) option->DeselectThis();
    }
    // An index outside the row highlights nothing, yet still selects a default below: "in" or
    // male1.
    if (index >= 0 && static_cast<size_t>(index) < avatars.size()) avatars[index]->SelectThis();
    if (isRegionSelection) {
        if (const auto network = NetworkManager::Instance()) network->ChangeDevRegion(RegionOf(index));
        return;
    }
    // Options 1 to 5 are the avatars of the same number; male4 is not offered.
    const e_Avatars avatar = index >= 1 && index <= 5 ? static_cast<e_Avatars>(index) : e_Avatars::male1;
    if (const auto platform = Platform::Instance()) platform->SelectAvatar(avatar);
}

}  // namespace tavik
