#include "Engine/Visuals/Classes.h"

#include "Engine/Core/Registry.h"
#include "Engine/Visuals/Camera.h"
#include "Engine/Visuals/Light.h"
#include "Engine/Visuals/MeshRenderer.h"

namespace tavik {

void RegisterVisuals(Registry& registry) {
    registry.Add<MeshRenderer, Light, Environment, Camera>();
}

}  // namespace tavik
