/*
 * Keeps a hovered and a pressed flag from pointer notifications and multiplies the graphic's
 * colour by the tint that fits them. Nothing is tinted before OnStart has read the graphic's
 * colour into base_; flags set earlier are shown then.
 */
#include "Engine/UI/Selectable.h"

namespace tavik {
namespace {

Color Tinted(Color base, Color tint) {
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}

}  // namespace

void Selectable::OnStart() {
    if (!targetGraphic) targetGraphic = Get<Graphic>();
    if (targetGraphic) base_ = targetGraphic->color;
    started_ = true;
    ShowState();
}

void Selectable::OnEnable() {
    if (started_) ShowState();
}

void Selectable::OnDisable() {
    // The tint stays as it is until OnEnable shows the cleared state.
    hovered_ = pressed_ = false;
}

void Selectable::SetInteractable(bool on) {
    interactable = on;
    if (!on) hovered_ = pressed_ = false;
    ShowState();
}

void Selectable::PointerEnter() {
    if (!IsInteractable()) return;
    hovered_ = true;
    ShowState();
}

void Selectable::PointerExit() {
    hovered_ = false;
    ShowState();
}

void Selectable::PointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ShowState();
}

void Selectable::PointerUp(const PointerEvent&) {
    pressed_ = false;
    ShowState();
}

void Selectable::ShowState() {
    if (!targetGraphic || !started_) return;
    const Color tint = !interactable ? disabledColor
                       : pressed_    ? pressedColor
                       : hovered_    ? highlightedColor
                                     : normalColor;
    // The graphic's own colour, as code may have set it since, under the tint.
    if (targetGraphic->color != Tinted(base_, tint_)) base_ = targetGraphic->color;
    // Kept for the next call, which tells by it whether the colour is still the one set here or a
    // new base.
    tint_ = tint;
    targetGraphic->color = Tinted(base_, tint);
}

void Button::Click() {
    if (IsInteractable()) onClick();
}

}  // namespace tavik
