#pragma once

#include <set>
#include <string>

#include "Engine/Core/ClassWide.h"

namespace tavik {

/// The keyboard and mouse as scenes' developer shortcuts see them: keys by name ("A", "M", "Space"), and the
/// buttons "Fire1" (the left mouse button or left Ctrl), "Mouse0" and "Mouse1".
///
/// The window feeds it only when tavik runs with `--dev-keys`; otherwise no key ever reads as pressed, so
/// that walking with the keyboard never fires a shortcut.
class DeveloperKeys {
public:
    static DeveloperKeys& Get() { return PerWorld<DeveloperKeys>(); }

    /// Pressed since the last frame.
    bool WasPressed(std::string_view key) const { return pressed_.contains(key); }
    bool IsHeld(std::string_view key) const { return held_.contains(key); }

    /// For whatever feeds it: the window, or a test.
    void Press(const std::string& key) {
        pressed_.insert(key);
        held_.insert(key);
    }
    void Release(const std::string& key) {
        if (const auto found = held_.find(key); found != held_.end()) held_.erase(found);
    }
    /// Between frames, once the frame has seen what was pressed.
    void EndFrame() { pressed_.clear(); }

private:
    std::set<std::string, std::less<>> pressed_;
    std::set<std::string, std::less<>> held_;
};

}  // namespace tavik
