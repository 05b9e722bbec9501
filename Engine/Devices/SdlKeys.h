#pragma once

// Only the SDL backends include this.

#include <SDL.h>

#include <string>

namespace tavik {

/// A key as scenes and the desktop controls name it: SDL's name without spaces, the arrows as
/// "UpArrow" and so on, "LeftShift".
inline std::string KeyName(SDL_Keycode key) {
    std::string name;
    for (const char c : std::string_view{SDL_GetKeyName(key)}) {
        if (c != ' ') name += c;
    }
    if (name == "Up" || name == "Down" || name == "Left" || name == "Right") name += "Arrow";
    return name;
}

}  // namespace tavik
