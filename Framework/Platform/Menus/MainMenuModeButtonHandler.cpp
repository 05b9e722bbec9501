/*
 * Keeps the pictures and colours of the three tabs in step with the chosen one and passes the
 * choice on to the menu's UIFunctions. OnStart remembers how the tabs look at rest, so it has to
 * run before the first click: each click puts all three back to that look and then lights one.
 */
#include "Framework/Platform/Menus/MainMenuModeButtonHandler.h"

#include "Framework/Platform/Menus/MainMenuManager.h"

namespace tavik {
namespace {

void Picture(const Ref<Image>& tab, const Asset<Texture>& picture, Color color) {
    if (!tab) return;
    if (picture) tab->sprite = picture;
    tab->color = color;
}

}  // namespace

void MainMenuModeButtonHandler::OnStart() {
    if (Solo) {
        passiveSolo = Solo->sprite;
        passiveColor = Solo->color;
    }
    if (Multi) passiveMulti = Multi->sprite;
    if (Profile) passiveProfile = Profile->sprite;
    if (const auto menu = MainMenuManager::Instance()) uiFunctions = menu->GetObject().Get<UIFunctions>();
    Log::Info("The tabs reach the menu: {}", uiFunctions ? "yes" : "no");
}

void MainMenuModeButtonHandler::OnUIButtonClicked(int index) {
    Picture(Solo, passiveSolo, passiveColor);
    Picture(Multi, passiveMulti, passiveColor);
    Picture(Profile, passiveProfile, passiveColor);
    switch (index) {
    case 0:
        Picture(Solo, activeSolo, activeColor);
        if (uiFunctions) uiFunctions->SoloButtonClicked();
        return;
    case 1:
        Picture(Multi, activeMulti, activeColor);
        if (uiFunctions) uiFunctions->MultiplayerButtonClicked();
        return;
    case 2:
        Picture(Profile, activeProfile, activeColor);
        if (uiFunctions) uiFunctions->ProfileButtonClicked();
        return;
    // The tabs are already back at rest here, so an index such as 3 leaves none lit and opens
    // nothing.
    default: Log::Error("Invalid Mode Requested: {}", index);
    }
}

}  // namespace tavik
