/*
 * Adds the animation player and the animator to the registry it is given.
 */
#include "Engine/Animation/Classes.h"

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Registry.h"

namespace tavik {

void RegisterAnimation(Registry& registry) {
    registry.Add<AnimationPlayer, Animator>();
}

}  // namespace tavik
