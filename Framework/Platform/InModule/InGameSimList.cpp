/*
 * Builds a grid of buttons, one for each training of the main menu's list, and passes a press on
 * to that menu as a module switch. It also takes the room back to the main menu, telling the other
 * members before this player leaves. Switching and leaving share one flag, so the first request
 * accepted blocks both kinds from then on.
 */
#include "Framework/Platform/InModule/InGameSimList.h"

#include "Engine/Core/World.h"
#include "Framework/Platform/Menus/LevelLoaderRedirect.h"
#include "Framework/Platform/Menus/MainMenuManager.h"
#include "Framework/Platform/SignIn/Platform.h"

namespace tavik {
namespace {

constexpr size_t kPerRow = 3;

/// The button's frame is its first picture, the training's own its second, which keeps its width and
/// takes the picture's height.
void SetPicture(Object& button, const Asset<Texture>& picture) {
    std::vector<Ref<Image>> images;
    if (const auto own = button.Get<Image>()) images.push_back(own);
    for (const Ref<Image>& image : button.GetAllInChildren<Image>(Search::All)) {
        // Whether or not the search returns the button's own image again, it is listed once, so
        // that index 1 is the picture and not the frame.
        if (images.empty() || image.Get() != images.front().Get()) images.push_back(image);
    }
    if (images.size() < 2)
        return Log::Warning("The module button {} has no place for a picture", button.Path());
    Image& place = *images[1];
    place.sprite = picture;
    // A picture with no width or height has no usable aspect, and the box then keeps its size.
    if (picture->Width() > 0 && picture->Height() > 0) {
        const float aspect = static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
        const Vec2 box = place.size;
        // Fits the picture inside the box without stretching it. A 200 by 100 picture has an
        // aspect of 2: a 300 by 100 box is wider than that and becomes 200 by 100, while a 100 by
        // 100 box becomes 100 by 50.
        place.size = box.x / box.y > aspect ? Vec2{box.y * aspect, box.y} : Vec2{box.x, box.x / aspect};
    }
}

}  // namespace

void InGameSimList::OnStart() {
    menuManager = MainMenuManager::Instance();
    // Set before the early returns, so that the note also appears when there is no menu at all.
    if (emptyNote) emptyNote->SetActive(!menuManager || menuManager->prefabList.empty());
    if (!menuManager) return Log::Warning("There is no menu whose trainings to list");
    if (!target || !horizontalGroup || !moduleButton)
        return Log::Warning("The module list has nowhere to go");
    const size_t count = menuManager->prefabList.size();
    for (size_t i = 0; i < count; i += kPerRow) {
        const Ref<Object> row = GetWorld().Instantiate(horizontalGroup, {.parent = target});
        if (!row) return;
        // With 7 trainings the rows hold 0 to 2, 3 to 5 and 6 alone; `std::min` ends the last row
        // early.
        for (size_t k = i; k < std::min(i + kPerRow, count); ++k) AddButton(static_cast<int>(k), *row);
    }
}

void InGameSimList::AddButton(int index, Object& row) {
    const Ref<Object> button = GetWorld().Instantiate(moduleButton, {.parent = &row});
    if (!button) return;
    if (const Ref<Object> title = button->Child("Title")) {
        if (const auto label = title->Get<Text>()) label->text = menuManager->prefabList[index].simName;
    }
    if (const auto redirect = button->Get<LevelLoaderRedirect>()) {
        // The index is the training's place in `prefabList`, the same numbering that
        // `OnRequestSimSwitch` checks against.
        redirect->index = index;
        redirect->OnClick.Add(this, &InGameSimList::OnRequestSimSwitch);
    }
    const auto& pictures = menuManager->simImage;
    // There may be fewer pictures than trainings, or gaps among them; such a button keeps what its
    // template shows.
    if (static_cast<size_t>(index) < pictures.size() && pictures[index])
        SetPicture(*button, *pictures[index]);
}

void InGameSimList::OnRequestSimSwitch(int index) {
    if (exitRequested) return;
    // Other components call this too, perhaps before `OnStart` has stored the menu, so it is
    // looked up again when it is not set.
    const Ref<MainMenuManager> menu = menuManager ? menuManager : MainMenuManager::Instance();
    if (!menu) return Log::Warning("There is no menu to switch the module");
    // No such training: nothing to switch to, and nothing for the room to hear of; the buttons stay live.
    if (index < 0 || static_cast<size_t>(index) >= menu->prefabList.size()) {
        return Log::Warning("There is no module {} to switch to", index);
    }
    exitRequested = true;
    Log::Error("Change sim called from OnRequestSimSwitch");
    menu->selectedModule = index;
    menu->ChangeSim(index);
}

void InGameSimList::OnExitToMainMenu() {
    const Ref<Platform> platform = Platform::Instance();
    if (!platform || exitRequested) return;
    exitRequested = true;
    if (const Ref<NetworkView> view = GetObject().GetInParents<NetworkView>()) {
        view->CallBuffered("OnExitToMainMenuRPC", NetworkView::Others);
    }
    platform->BackToMainMenu();
}

// Runs on the members who were told to leave. It sends nothing on, and it does not look at
// `exitRequested`, so a local request made earlier does not hold it up.
void InGameSimList::OnExitToMainMenuRPC() {
    if (const Ref<Platform> platform = Platform::Instance()) platform->BackToMainMenu();
}

}  // namespace tavik
