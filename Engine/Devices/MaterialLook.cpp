#include "Engine/Devices/MaterialLook.h"

#include <array>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Devices/Gl/Shaders.h"

namespace tavik {
namespace {

constexpr std::array<std::string_view, 16> kKnown{
    "_Color",      "_MainTex",    "_EmissionColor", "_Emission",        "_EmissionIntensity", "_Brightness",
    "_Metallic",   "_Smoothness", "_Fade",          "_DetailAlbedoMap", "_Transtion1",        "_Opacity",
    "_Transition", "_Grime",      "_GrimeReach",    "_LightGlow"};

bool IsKnown(std::string_view name) {
    // Offsets and scales of textures are kept under the texture's name with a suffix.
    if (const auto suffix = name.find('#'); suffix != std::string_view::npos) name = name.substr(0, suffix);
    return std::ranges::find(kKnown, name) != kKnown.end();
}

float Decode(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

Vec4 ScaleOffset(const Material& material, std::string_view name) {
    return {material.GetTextureScale(name), material.GetTextureOffset(name)};
}

}  // namespace

Vec3 LinearColor(Color color) {
    return {Decode(color.r), Decode(color.g), Decode(color.b)};
}

MaterialLook MaterialLook::Of(const Material& material, std::set<std::string, std::less<>>& warned) {
    for (const auto& [name, value] : material.Properties()) {
        if (!IsKnown(name) && warned.emplace(name).second) {
            Log::Warning("The material property '{}' has no effect on how anything is drawn", name);
        }
    }
    MaterialLook look;
    const Color color = material.GetColor("_Color");
    look.color = {LinearColor(color), color.a};
    look.mainTexture = material.GetTexture("_MainTex");
    look.mainScaleOffset = ScaleOffset(material, "_MainTex");
    look.detailTexture = material.GetTexture("_DetailAlbedoMap");
    look.detailScaleOffset = ScaleOffset(material, "_DetailAlbedoMap");
    const bool emits = material.HasProperty("_EmissionColor") || material.HasProperty("_Emission");
    const Color emission =
        material.GetColor(material.HasProperty("_EmissionColor") ? "_EmissionColor" : "_Emission");
    look.emission = LinearColor(emission) * material.GetFloat("_EmissionIntensity");
    // An indicator lamp, dark at 0. Its content counts up to 20 for a lamp that is on, which would wash
    // the colour out to white, so it is taken up to 1. Without a colour of light of its own, it gives off
    // its own colour at full brightness: a dull red lamp glows a clear red.
    if (material.HasProperty("_LightGlow")) {
        Vec3 glow = LinearColor(emission);
        if (!emits) {
            glow = LinearColor(color);
            glow /= std::max({glow.x, glow.y, glow.z, 1e-3f});
        }
        look.emission = glow * std::clamp(material.GetFloat("_LightGlow"), 0.0f, 1.0f);
    }
    look.brightness = material.GetFloat("_Brightness");
    look.metallic = std::clamp(material.GetFloat("_Metallic"), 0.0f, 1.0f);
    look.smoothness = std::clamp(material.GetFloat("_Smoothness"), 0.0f, 1.0f);
    look.fade = std::clamp(material.GetFloat("_Fade"), 0.0f, 1.0f);
    // Dirt on its way to clean: gone at a transition of 1.
    if (material.HasProperty("_Transtion1")) {
        look.fade = std::min(look.fade, std::clamp(1 - material.GetFloat("_Transtion1"), 0.0f, 1.0f));
    }
    if (material.HasProperty("_Transition")) {
        look.fade = std::min(look.fade, std::clamp(1 - material.GetFloat("_Transition"), 0.0f, 1.0f));
    }
    // The clean look of a surface that is being cleaned, growing in as it comes clean.
    if (material.HasProperty("_Opacity"))
        look.fade = std::min(look.fade, std::clamp(material.GetFloat("_Opacity"), 0.0f, 1.0f));
    if (material.HasProperty("_Grime")) {
        look.grime = std::max(material.GetFloat("_Grime"), 0.0f);
        look.grimeReach = std::max(material.GetFloat("_GrimeReach"), 1e-3f);
    }
    look.twoSided = material.twoSided;
    look.queue = material.renderQueue;

    switch (material.shading) {
    case Shading::Lit: look.mode = gl::kLit; break;
    case Shading::Unlit: look.mode = gl::kUnlit; break;
    case Shading::Transparent:
        look.mode = gl::kLit;
        look.pass = Pass::Blended;
        break;
    case Shading::Additive:
        look.mode = gl::kUnlit;
        look.pass = Pass::Blended;
        look.additive = true;
        break;
    case Shading::Text:
        look.mode = gl::kText;
        look.pass = Pass::Blended;
        break;
    case Shading::Overlay:
        look.mode = gl::kOverlay;
        look.pass = Pass::Overlay;
        break;
    }
    // Dirt that is wiped away fades through see-through to nothing.
    // Grime is see-through between its smudges.
    if ((look.fade < 1 || look.grime > 0) && look.pass == Pass::Opaque) look.pass = Pass::Blended;
    const bool blends = look.pass != Pass::Opaque;
    if (look.fade <= 0 || (blends && color.a <= 0)) look.pass = Pass::Hidden;
    return look;
}

}  // namespace tavik
