/*
 * Adds the components of the menu inside a module to the registry in one call, from the menu
 * itself and its step panel to the module list, the completion buttons and the smaller parts.
 */
#include "Framework/Platform/InModule/Classes.h"

#include "Engine/Core/Registry.h"
#include "Framework/Platform/InModule/CompletionPanelHandler.h"
#include "Framework/Platform/InModule/InGameUI.h"
#include "Framework/Platform/InModule/ModulePanelHandler.h"
#include "Framework/Platform/InModule/PersistentMenuHandler.h"
#include "Framework/Platform/InModule/SmallMenuParts.h"

namespace tavik {

void RegisterPlatformInModule(Registry& registry) {
    registry.Add<PersistentMenuHandler, ModulePanelHandler, DynamicStepProgressBar, VRTutorialPanelManager,
                 InGameSimList, CompletionPanelHandler, InGameUI, ExitMenu, CloseErrorPanel, GetTimeAndDay>();
}

}  // namespace tavik
