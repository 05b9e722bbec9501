/*
 * Hands the canvas, its graphics, the widgets and the row layout to the given registry in one
 * call, and keeps nothing itself.
 */
#include "Engine/UI/Classes.h"

#include "Engine/Core/Registry.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RowLayout.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"

namespace tavik {

void RegisterUI(Registry& registry) {
    registry.Add<Canvas, Image, Text, Button, Toggle, ToggleGroup, Slider, InputField, Dropdown, ScrollView,
                 RowLayout>();
}

}  // namespace tavik
