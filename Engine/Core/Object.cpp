/*
 * Keeps the tree of objects with their placement and activity. Setters store values relative to
 * the parent and mark the object and all below it as moved; `Place` later works out the world
 * placement from the parent's. Activity spreads down the tree at once, and the affected components
 * are refreshed together afterwards.
 */
#include "Engine/Core/Object.h"

#include <algorithm>

#include "Engine/Core/World.h"

namespace tavik {

Object::Object(World& world) : world_{world} {}
Object::~Object() = default;

std::string Object::Path() const {
    const std::string above = parent_ ? parent_->Path() : "";
    // An object without a name adds neither text nor slash to the path.
    return above.empty() || name.empty() ? above + name : above + "/" + name;
}

void Object::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
}

void Object::RefreshActivity() {
    std::vector<Component*> affected;
    // The flags of the whole subtree are settled before any component is refreshed, so no
    // component meets a half-updated tree.
    SpreadActivity(affected);
    Component::Refresh(std::move(affected));
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && inWorld_ && (!parent_ || parent_->active_);
    // Objects below depend on this one only through `active_`, so the walk can stop where it stays
    // the same. `active_` is set before the children are visited, because they read it.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) {
        if (!active) component->StopTimedRoutines();
        affected.push_back(component.get());
    }
    for (Object* child : children_) child->SpreadActivity(affected);
}

void Object::Destroy() {
    // The flag lets repeated calls queue the object only once.
    if (!std::exchange(doomed_, true)) world_.doomedObjects_.emplace_back(this);
}

void Object::KeepAcrossScenes() {
    if (parent_) return parent_->KeepAcrossScenes();
    kept_ = true;
}

void Object::SetParent(Ref<Object> parent) {
    // `IsWithin` counts the object itself too. A loop in the tree would make walks such as `Path`
    // endless.
    if (parent && parent->IsWithin(*this)) {
        throw std::invalid_argument{Format("'{}' cannot be put below itself", name)};
    }
    // Both are read before `Link`, since afterwards they would follow from the new parent.
    const Pose pose = GetPose();
    const Vec3 scale = WorldScale();
    // What is let go of by a lasting object belongs to the scene again.
    if (parent) kept_ = false;
    Link(parent.Get());
    SetPose(pose);
    SetWorldScale(scale);
    RefreshActivity();
}

void Object::Link(Object* parent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    MarkMoved();
}

Ref<Object> Object::Child(std::string_view namePath) const {
    const size_t slash = namePath.find('/');
    // Takes the first child with that name; if the rest of the path fails below it, siblings of
    // the same name are not tried.
    const auto child = std::ranges::find(children_, namePath.substr(0, slash), &Object::name);
    if (child == children_.end()) return {};
    return slash == namePath.npos ? *child : (*child)->Child(namePath.substr(slash + 1));
}

Ref<Object> Object::Part(std::string_view idPath) const {
    const size_t slash = idPath.find('/');
    const auto part = parts_.find(idPath.substr(0, slash));
    // An entry whose reference is empty counts as no part.
    if (part == parts_.end() || !part->second) return {};
    return slash == idPath.npos ? part->second : part->second->Part(idPath.substr(slash + 1));
}

bool Object::IsWithin(const Object& other) const {
    return this == &other || (parent_ && parent_->IsWithin(other));
}

void Object::SetLocalPose(const Pose& pose) {
    if (pose.position == local_.position && pose.rotation == local_.rotation) return;
    local_ = pose;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    if (!parent_) return SetLocalPosition(position);
    // Along an axis that the parent has collapsed any position will do, so the present one stays.
    const Vec3 collapsed{glm::equal(parent_->WorldScale(), Vec3{0})};
    // A weight of 1 selects the present value. With a parent scaled (1, 0, 1), X and Z are
    // converted and Y stays as it is.
    SetLocalPosition(glm::mix(parent_->ToLocal(position), local_.position, collapsed));
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

void Object::SetPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

void Object::SetWorldScale(Vec3 scale) {
    // Under a parent scaled by 2, a wanted 6 is stored as 3. Where the parent's scale is zero, the
    // local scale stays.
    SetLocalScale(parent_ ? Divide(scale, parent_->WorldScale(), localScale_) : scale);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    // The outermost object is undone first, then each one down to this. Going step by step needs
    // no matrix inverse, which a zero scale would rule out.
    const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
    return Divide(local_.Inverse() * inParent, localScale_, Vec3{0});
}

void Object::Place() const {
    // The version goes up with each placing, so comparing versions shows whether the object was
    // placed again.
    Placement own{Compose(local_.position, local_.rotation, localScale_), local_.rotation, localScale_,
                  placement_.version + 1};
    if (parent_) {
        const Placement& above = parent_->Placed();
        // The scale is a plain product axis by axis, while the matrix also takes the rotations
        // between the scales into account.
        own = {above.matrix * own.matrix, above.rotation * own.rotation, above.scale * own.scale,
               own.version};
    }
    placement_ = own;
    moved_ = false;
}

void Object::MarkMoved() {
    // Placing an object places all above it first, so everything below a moved object is marked already.
    if (std::exchange(moved_, true)) return;
    for (Object* child : children_) child->MarkMoved();
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    // The component knows its object before it joins the list. Nothing is refreshed here.
    component->object_ = this;
    return *components_.emplace_back(std::move(component));
}

}  // namespace tavik
