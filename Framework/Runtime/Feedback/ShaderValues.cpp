/*
 * Writes a float property to an object's own materials once, at the start; a field changed later
 * has no effect here.
 */
#include "Framework/Runtime/Feedback/ShaderValues.h"

namespace tavik {

void EmissionIntensityHandler::OnStart() {
    // This overwrites the field itself, so a configured intensity counts only with setDefaultValue
    // off.
    if (setDefaultValue) intensity = 0.25f;
    const Asset<Material> material = Get<MeshRenderer>()->OwnMaterial();
    material->EnableKeyword("_EmissionIntensity");
    material->SetFloat("_EmissionIntensity", intensity);
}

void NPCBrightener::OnStart() {
    if (brightness == 0) brightness = 1;
    skinnedRenderer = Get<MeshRenderer>();
    for (const Asset<Material>& material : skinnedRenderer->OwnMaterials()) {
        material->EnableKeyword("_Brightness");
        material->SetFloat("_Brightness", brightness);
    }
}

}  // namespace tavik
