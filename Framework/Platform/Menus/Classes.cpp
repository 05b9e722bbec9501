/*
 * Registers the component types of the platform object and the main menu with the engine's
 * registry, in a single call.
 */
#include "Framework/Platform/Menus/Classes.h"

#include "Engine/Core/Registry.h"
#include "Framework/Platform/Menus/AvatarOptionsScript.h"
#include "Framework/Platform/Menus/CallAnswer.h"
#include "Framework/Platform/Menus/DeveloperLobby.h"
#include "Framework/Platform/Menus/EventPointHandler.h"
#include "Framework/Platform/Menus/LevelLoaderRedirect.h"
#include "Framework/Platform/Menus/MainMenuManager.h"
#include "Framework/Platform/Menus/MainMenuModeButtonHandler.h"
#include "Framework/Platform/Menus/MenuHider.h"
#include "Framework/Platform/Menus/PrologueVoiceOvers.h"
#include "Framework/Platform/Menus/SimListPages.h"
#include "Framework/Platform/SignIn/Platform.h"

namespace tavik {

void RegisterPlatformMenus(Registry& registry) {
    // A component type added to these menus needs its place in this list and its header above. The
    // list also holds parts that sit on other objects, such as SelectAvatar on a single option and
    // the developer lobby's UI.
    registry.Add<Platform, MainMenuManager, UIFunctions, MainMenuModeButtonHandler, PrologueVoiceOvers,
                 LevelLoaderRedirect, MenuHider, AvatarOptionsScript, SelectAvatar, EventPointHandler,
                 CallAnswer, UI, SimListPages>();
}

}  // namespace tavik
