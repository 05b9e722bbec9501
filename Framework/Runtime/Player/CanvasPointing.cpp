/*
 * `Raycast` finds the canvas under a ray and keeps both in `last_`; `OnPointerOver` then feeds
 * them to the `UIPointer` kept for that pointer. An entry is made at a pointer's first notice and
 * removed when it leaves or the component is disabled, followed by a last update without a hit.
 */
#include "Framework/Runtime/Player/CanvasPointing.h"

namespace tavik {

std::optional<PointerHit> CanvasPointing::Raycast(const Ray& ray, float maxDistance) {
    const Vec3 direction = Normalized(ray.direction);
    auto hit = Canvas::RaycastAll(ray.origin, direction);
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    last_ = Found{{ray.origin, direction}, *hit};
    Object& panel = hit->canvas->GetObject();
    return PointerHit{
        .object = panel, .point = hit->worldPoint, .normal = -panel.Forward(), .distance = hit->distance};
}

void CanvasPointing::OnPointerOver(const ObjectPointer& pointer, const PointerHit& hit, bool pressed) {
    std::shared_ptr<UIPointer>& entry = pointers_[&pointer];
    if (!entry) entry = std::make_shared<UIPointer>();
    const std::shared_ptr<UIPointer> ui = entry;
    // `last_` is shared by the pointers, so another one's cast may have replaced it: it counts
    // only when its point is the one in this notice.
    if (last_ && glm::distance(last_->hit.worldPoint, hit.point) < 1e-5f) {
        ui->Update(last_->hit, last_->ray.origin, last_->ray.direction, pressed);
        return;
    }
    // Told again between casts, as when select changes: the same point, seen square on.
    const Vec3 facing = hit.object ? hit.object->Forward() : -hit.normal;
    // Starts 0.05 off the panel, on the side it is read from, so that the cast meets it again.
    const Vec3 origin = hit.point - facing * 0.05f;
    ui->Update(Canvas::RaycastAll(origin, facing), origin, facing, pressed);
}

void CanvasPointing::OnPointerLeft(const ObjectPointer& pointer) {
    const auto found = pointers_.find(&pointer);
    if (found == pointers_.end()) return;
    const std::shared_ptr<UIPointer> ui = found->second;
    pointers_.erase(found);
    ui->Update(std::nullopt, Vec3{0}, kForward, false);
}

const UIPointer* CanvasPointing::PointerOf(const ObjectPointer& pointer) const {
    const auto found = pointers_.find(&pointer);
    return found == pointers_.end() ? nullptr : found->second.get();
}

void CanvasPointing::OnDisable() {
    PointerSurfaces::Remove(*this);
    // The map is emptied before the updates, so that an `OnPointerLeft` they set off finds no
    // entry and cannot disturb the loop.
    const auto left = std::exchange(pointers_, {});
    for (const auto& [pointer, ui] : left) ui->Update(std::nullopt, Vec3{0}, kForward, false);
    last_.reset();
}

}  // namespace tavik
