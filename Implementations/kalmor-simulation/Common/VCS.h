#pragma once

#include "Engine/Visuals/MeshRenderer.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"

/// What the belt's stop station and its VCS box show as a conveyor is isolated, the same in every module
/// that isolates one.
namespace tavik::plant {

/// The off button was pressed: it stops pulsing and can no longer be pressed, and the station's lamps show
/// the belt stopped, red lit and green out.
void ShowBeltStopped(const Ref<ObjectHighlighter>& offButton, const Ref<MeshRenderer>& lamps,
                     const Asset<Material>& redOn, const Asset<Material>& greenOff);

/// The lever is turned a quarter about its own forward axis, from wherever it stands, and can no longer be
/// touched; the box's face, its third material, shows the isolated position.
void TurnLever(const Ref<Object>& lever, const Ref<MeshRenderer>& box, const Asset<Texture>& isolated);

}  // namespace tavik::plant
