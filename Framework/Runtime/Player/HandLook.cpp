/*
 * Switches a hand's renderers between the materials they were made with and their bare
 * counterparts. The made materials are recorded once, and each change is worked out from them, so
 * repeated switching loses nothing.
 */
#include "Framework/Runtime/Player/HandLook.h"

#include <algorithm>

namespace tavik {

void HandLook::Wear(bool gloves) {
    // Stored before the event, so a hand created later starts from the same choice.
    Gloved() = gloves;
    OnWorn()(gloves);
}

void HandLook::OnCreate() {
    for (const Ref<MeshRenderer>& renderer : GetObject().GetAllInChildren<MeshRenderer>(Search::All))
        made_.emplace_back(renderer, renderer->SharedMaterials());
    OnWorn().Add(this, &HandLook::Show);
    Show(Gloved());
}

void HandLook::Show(bool gloves) {
    for (auto& [renderer, materials] : made_) {
        if (!renderer) continue;
        for (size_t group = 0; group < materials.size(); ++group) {
            Asset<Material> shown = materials[group];
            const auto found = std::ranges::find(gloved, shown);
            if (!gloves && found != gloved.end() && static_cast<size_t>(found - gloved.begin()) < bare.size())
                shown = bare[static_cast<size_t>(found - gloved.begin())];
            renderer->SetSharedMaterial(group, shown);
        }
    }
}

}  // namespace tavik
