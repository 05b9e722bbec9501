/*
 * Looks for the animator among the children when none is assigned.
 */
#include "Framework/Runtime/Player/HandAnimation.h"

namespace tavik {

void HandAnimation::OnStart() {
    if (!animator) animator = GetObject().GetInChildren<Animator>(Search::All);
}

}  // namespace tavik
