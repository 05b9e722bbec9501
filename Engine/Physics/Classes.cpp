/*
 * Adds the physics components to a registry in one call; `Collider` is abstract, so it is not
 * among them.
 */
#include "Engine/Physics/Classes.h"

#include "Engine/Core/Registry.h"
#include "Engine/Physics/ConfigurableJoint.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"

namespace tavik {

void RegisterPhysics(Registry& registry) {
    registry.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Rigidbody, ConfigurableJoint>();
}

}  // namespace tavik
