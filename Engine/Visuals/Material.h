#pragma once

#include <set>
#include <variant>

#include "Engine/Visuals/Texture.h"

namespace tavik {

/// How a surface is drawn. Renderers know each of these.
enum class Shading {
    Lit,          // light and shade, and the grounding shadow of its object
    Unlit,        // its colour as it is: signs, screens, the sky
    Transparent,  // lit, blended by its alpha: glass, a target's ghost, fading dirt
    Additive,     // adds light: flames, sparks, glows
    Text,         // a distance-field font atlas in `_MainTex`
    Overlay,      // over everything, unlit, blended: the screen fade
};

/// The look of a surface: a shading model and named properties.
///
/// A material is shared by every renderer that uses it until one asks for its own copy. Code and content set
/// properties by name; these are the ones that renderers show:
///
/// | name | kind | effect |
/// |---|---|---|
/// | `_Color` | colour | base colour; its alpha is the opacity where shading blends |
/// | `_MainTex` | texture | multiplied with `_Color`; `_Albedo` is another name for it |
/// | `_EmissionColor` | colour | light given off, multiplied by `_EmissionIntensity` (1) |
/// | `_LightGlow` | number | a lamp's glow, in place of `_EmissionIntensity`: its emission colour, or else
/// its own colour at full brightness, given off at this strength up to 1; 0 is dark | | `_Emission` | colour
/// | the same as `_EmissionColor` | | `_Brightness` | number | multiplies the lit colour (1) | | `_Metallic`,
/// `_Smoothness` | number | how the surface reflects (0, 0.3) | | `_Fade` | number | 1 shows the surface, 0
/// hides it, in between it is see-through: dirt that is wiped | | `_DetailAlbedoMap` | texture | a second
/// texture multiplied in, with its own offset |
///
/// A texture's offset and scale are set by its name: `SetTextureOffset("_MainTex", {0.5, 0})`.
/// Any other name is kept but has no effect, and renderers warn of it once.
class Material : public DataAsset {
public:
    using Property = std::variant<float, Color, Vec4, Asset<Texture>>;

    FIELD(Shading, shading, Shading::Lit);
    /// Drawn on both sides.
    FIELD(bool, twoSided, false);
    /// Drawn after the others of its kind: higher numbers later.
    FIELD(int, renderQueue, 0);

    static Asset<Material> Make(Shading shading, Color color);

    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTexture(std::string_view name, Asset<Texture> texture);
    Asset<Texture> GetTexture(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vec2 offset);
    Vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vec2 scale);
    Vec2 GetTextureScale(std::string_view name) const;
    bool HasProperty(std::string_view name) const;
    /// Kept for content that switches a feature by name; the renderers need no switches.
    void EnableKeyword(std::string_view name);
    void DisableKeyword(std::string_view name);
    bool IsKeywordEnabled(std::string_view name) const;

    const Named<Property>& Properties() const { return properties_; }
    /// Changes with every property that is set.
    unsigned Version() const { return version_; }
    /// A copy with all its properties, for one renderer alone.
    Asset<Material> Clone() const;

    /// Scene files give the fields above, and then properties by name: `{_Color: "#8a8f94", _Metallic: 0.9}`.
    void Read(std::span<const Value> layers) override;
    /// Back to the values that were read: a module that begins anew sees its materials as they were.
    void Revert() override;

private:
    Named<Property> properties_;
    Named<Property> read_;
    std::set<std::string, std::less<>> keywords_;
    unsigned version_ = 0;
};

}  // namespace tavik
