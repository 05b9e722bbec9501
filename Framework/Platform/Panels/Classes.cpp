/*
 * Hands the panel component classes to the registry in one call.
 */
#include "Framework/Platform/Panels/Classes.h"

#include "Engine/Core/Registry.h"
#include "Framework/Platform/Panels/ButtonPager.h"
#include "Framework/Platform/Panels/OptionButton.h"
#include "Framework/Platform/Panels/PanelScript.h"
#include "Framework/Platform/Panels/PointerPager.h"
#include "Framework/Platform/Panels/UIPanel.h"

namespace tavik {

void RegisterPlatformPanels(Registry& registry) {
    // The pager templates are not listed themselves, only the concrete classes that pass
    // themselves as Self, each with its own class-wide events.
    registry.Add<OptionButton, UIPanel, UIPanelWithIcon, UI_Handler, Module3_UI_Handler, UI_Handler_Common,
                 UI_Handler_Module3, PanelScript>();
}

}  // namespace tavik
