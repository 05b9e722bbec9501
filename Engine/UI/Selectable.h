#pragma once

#include "Engine/UI/Canvas.h"

namespace tavik {

/// Where a pointer is, as a widget hears of it.
struct PointerEvent {
    Ref<Canvas> canvas;
    /// In canvas units.
    Vec2 point{0};
};

/// What widgets share: they take pointer notifications from whatever drives them (a ray pointer, a
/// fingertip, a test), and tint their target graphic by their state. A widget that is not interactable, or
/// not live, ignores them.
class Selectable : public Component {
public:
    FIELD(bool, interactable, true);
    /// Tinted by the state; by default the graphic on the same object.
    OPTIONAL_FIELD(Ref<Graphic>, targetGraphic);
    FIELD(Color, normalColor);
    FIELD(Color, highlightedColor, Color{0.96f, 0.96f, 0.96f});
    FIELD(Color, pressedColor, Color{0.78f, 0.78f, 0.78f});
    FIELD(Color, disabledColor, Color{0.78f, 0.78f, 0.78f, 0.5f});

    bool IsInteractable() const { return interactable && IsLive(); }
    void SetInteractable(bool on);
    OPERATION(SetInteractable);
    bool IsHovered() const { return hovered_; }
    bool IsPressed() const { return pressed_; }

    virtual void PointerEnter();
    virtual void PointerExit();
    virtual void PointerDown(const PointerEvent& event);
    virtual void PointerUp(const PointerEvent& event);
    /// A press and release on the same widget.
    virtual void Click() {}
    /// The pointer moves while it presses this widget.
    virtual void Drag(const PointerEvent& /*event*/) {}

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void ShowState();

private:
    Color tint_;
    Color base_;
    bool hovered_ = false;
    bool pressed_ = false;
    bool started_ = false;
};

/// Raises `onClick` for each click.
class Button : public Selectable {
public:
    EVENT(onClick);

    void Click() override;
    OPERATION(Click);
};

}  // namespace tavik
