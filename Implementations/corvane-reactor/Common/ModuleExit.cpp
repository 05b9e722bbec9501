/*
 * Keeps one guard component per module object, and on its destruction undoes an unfinished fade
 * and empties the shared dirt list.
 */
#include "Implementations/corvane-reactor/Common/ModuleExit.h"

#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"

namespace tavik {

Ref<ModuleExit> ModuleExit::Of(Component& sim) {
    if (Ref<ModuleExit> exit = sim.Get<ModuleExit>()) return exit;
    return sim.GetObject().Add<ModuleExit>();
}

void ModuleExit::OnDestroy() {
    if (dark_) dark_->ClearScreen();
    SurfaceCleaner::dirtMat().clear();
}

}  // namespace tavik
