#pragma once

#include "Framework/Runtime/Feedback/FadeController.h"

namespace tavik {

/// Puts back what a module lends out, however it ends. A teleport darkens the screen of a rig that may
/// outlive the module, and the routine that would clear it ends with the module; the surface cleaner's list
/// of dirt is class-wide, and would go on fading the materials of a scene that is gone.
class ModuleExit : public Component {
public:
    /// The guard of the module on `sim`'s object.
    static Ref<ModuleExit> Of(Component& sim);

    /// A fade to black has begun on `fade`; until `Cleared`, leaving clears it.
    void Darkened(Ref<FadeController> fade) { dark_ = fade; }
    void Cleared() { dark_ = {}; }

    void OnDestroy() override;

private:
    Ref<FadeController> dark_;
};

}  // namespace tavik
