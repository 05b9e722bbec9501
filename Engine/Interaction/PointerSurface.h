#pragma once

#include <optional>

#include "Engine/Physics/Physics.h"

namespace tavik {

class ObjectPointer;

/// Where a pointer's ray ends.
struct PointerHit {
    Ref<Collider> collider;
    Ref<Object> object;
    Vec3 point{0};
    Vec3 normal{0};
    /// Along the ray's path from the hand.
    float distance = 0;
};

/// A flat surface that pointers meet besides colliders: the hook through which a UI canvas takes a pointer's
/// ray. A canvas registers one with `PointerSurfaces`; a pointer asks each before the physics, and the
/// nearest hit wins. While a pointer rests on it, the surface hears where and whether select is held.
class PointerSurface {
public:
    virtual ~PointerSurface() = default;
    /// Where `ray` meets it within `maxDistance`, if it does. The hit names the surface's own object.
    virtual std::optional<PointerHit> Raycast(const Ray& ray, float maxDistance) = 0;
    virtual void OnPointerOver(const ObjectPointer& /*pointer*/, const PointerHit& /*hit*/,
                               bool /*pressed*/) {}
    virtual void OnPointerLeft(const ObjectPointer& /*pointer*/) {}
};

/// The current world's surfaces.
class PointerSurfaces {
public:
    static void Add(PointerSurface& surface) { All().push_back(&surface); }
    static void Remove(PointerSurface& surface) { std::erase(All(), &surface); }
    CLASS_WIDE(std::vector<PointerSurface*>, All);
};

}  // namespace tavik
