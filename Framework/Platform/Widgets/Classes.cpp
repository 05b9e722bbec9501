/*
 * Registers the component types of the panel widgets with the registry in one call.
 */
#include "Framework/Platform/Widgets/Classes.h"

#include "Engine/Core/Registry.h"
#include "Framework/Platform/Widgets/CustomButton.h"
#include "Framework/Platform/Widgets/Keyboard.h"
#include "Framework/Platform/Widgets/NetworkedVRButton.h"
#include "Framework/Platform/Widgets/PanelButton.h"
#include "Framework/Platform/Widgets/PushButtonFeel.h"
#include "Framework/Platform/Widgets/SmallWidgets.h"
#include "Framework/Platform/Widgets/VRScrollView.h"

namespace tavik {

void RegisterPlatformWidgets(Registry& registry) {
    // Keyboard, KeyboardKey and PanelButton work together: a key looks for its keyboard among its
    // parents and takes presses from the PanelButton on its own object.
    registry.Add<VRButton, MyVRButton, VRButtonNet, MyVRButtonKL, Evaluation, PanelButton, PushButtonFeel,
                 CustomButton, Keyboard, KeyboardKey, VRScrollView, ClearBtnScript, DisplayScript,
                 DropDownHindi>();
}

}  // namespace tavik
