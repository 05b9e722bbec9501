/*
 * Registers the visual components, and sets checks on picture and model files by their endings.
 */
#include "Engine/Visuals/Classes.h"

#include "Engine/Core/Registry.h"
#include "Engine/Visuals/Camera.h"
#include "Engine/Visuals/Enclosure.h"
#include "Engine/Visuals/Light.h"
#include "Engine/Visuals/MeshRenderer.h"
#include "Engine/Visuals/ParticleSystem.h"

namespace tavik {

void RegisterVisuals(Registry& registry) {
    registry.Add<MeshRenderer, Light, Environment, Camera, ParticleSystem, Enclosure>();
    // Pictures and models that no scene uses yet are still checked.
    for (const char* ending : {".png", ".jpg", ".jpeg"})
        registry.AddFileCheck(ending, [](const Value& file) { Texture::Load(file); });
    // As with pictures, the model is loaded and the result dropped: loading it is the whole check.
    for (const char* ending : {".gltf", ".glb"})
        registry.AddFileCheck(ending, [](const Value& file) { Model::Load(file); });
}

}  // namespace tavik
