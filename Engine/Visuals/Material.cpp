/*
 * Keeps a material's look as properties by name, each holding one number, colour, vector or
 * texture. Setters replace the value and raise the version; getters give a default when the name
 * is absent or holds another kind. Read and Make also store the values in read_, which Revert
 * brings back.
 */
#include "Engine/Visuals/Material.h"

#include <array>

#include "Engine/Core/Content/Value.h"

namespace tavik {

namespace {

// A texture's offset and scale are kept beside it, under these suffixes.
constexpr std::string_view kOffset = "#offset";
constexpr std::string_view kScale = "#scale";

// Names that content made for other renderers gives a property that these know by another name.
std::string_view Drawn(std::string_view name) {
    return name == "_Albedo" ? "_MainTex" : name;
}

// The name is translated before the suffix is added, so an offset set for `_Albedo` is found under
// `_MainTex#offset` by either name.
std::string Key(std::string_view name, std::string_view suffix) {
    return std::string{Drawn(name)} + std::string{suffix};
}

// The form of the value chooses its kind: a list or "#8a8f94" is a colour, "0.9" a number, and
// other text or a map a texture. Number() is tried before the texture, so text that reads as a
// number never names one.
Material::Property ReadProperty(const Value& value) {
    if (value.IsList()) return value.As<Color>();
    if (value.IsText()) {
        const std::string text = value.Text();
        if (text.starts_with('#')) return value.As<Color>();
        try {
            return static_cast<float>(value.Number());
        } catch (const ContentError&) {
            return Texture::Load(value);
        }
    }
    if (value.IsMap()) return Texture::Load(value);
    value.Fail("a material property is a number, a colour or a texture");
}

}  // namespace

Asset<Material> Material::Make(Shading kind, Color color) {
    auto material = std::make_shared<Material>();
    material->shading = kind;
    material->SetColor("_Color", color);
    // Makes the starting colour the one that Revert returns to.
    material->read_ = material->properties_;
    return material;
}

// A name holds one value of one kind, so this also replaces a number or texture stored under it.
void Material::SetColor(std::string_view name, Color value) {
    properties_.insert_or_assign(std::string{Drawn(name)}, value);
    ++version_;
}

Color Material::GetColor(std::string_view name) const {
    const auto found = properties_.find(Drawn(name));
    if (found != properties_.end()) {
        if (const auto* color = std::get_if<Color>(&found->second)) return *color;
        // A Vec4 serves as a colour, component by component.
        if (const auto* vector = std::get_if<Vec4>(&found->second))
            return {vector->x, vector->y, vector->z, vector->w};
    }
    // An unset `_EmissionColor` must be black, or each plain surface would seem to glow.
    return name.find("Emission") != std::string_view::npos ? Color{0, 0, 0, 1} : Color{};
}

void Material::SetFloat(std::string_view name, float value) {
    properties_.insert_or_assign(std::string{Drawn(name)}, value);
    ++version_;
}

float Material::GetFloat(std::string_view name) const {
    const auto found = properties_.find(Drawn(name));
    if (found != properties_.end()) {
        if (const auto* number = std::get_if<float>(&found->second)) return *number;
    }
    if (name == "_Smoothness") return 0.3f;
    if (name == "_Metallic") return 0;
    // For a multiplier such as `_Brightness`, 1 changes nothing.
    return 1;
}

void Material::SetTexture(std::string_view name, Asset<Texture> texture) {
    properties_.insert_or_assign(std::string{Drawn(name)}, std::move(texture));
    ++version_;
}

Asset<Texture> Material::GetTexture(std::string_view name) const {
    const auto found = properties_.find(Drawn(name));
    if (found == properties_.end()) return nullptr;
    // Gives null when the name holds another kind, and so does the method.
    const auto* texture = std::get_if<Asset<Texture>>(&found->second);
    return texture ? *texture : nullptr;
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    // Property has no two-part kind, so the offset takes the first two places of a Vec4.
    properties_.insert_or_assign(Key(name, kOffset), Vec4{offset, 0, 0});
    ++version_;
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
    const auto found = properties_.find(Key(name, kOffset));
    return found == properties_.end() ? Vec2{0} : Vec2{std::get<Vec4>(found->second)};
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
    properties_.insert_or_assign(Key(name, kScale), Vec4{scale, 0, 0});
    ++version_;
}

Vec2 Material::GetTextureScale(std::string_view name) const {
    const auto found = properties_.find(Key(name, kScale));
    return found == properties_.end() ? Vec2{1} : Vec2{std::get<Vec4>(found->second)};
}

bool Material::HasProperty(std::string_view name) const {
    return properties_.contains(Drawn(name));
}

void Material::EnableKeyword(std::string_view name) {
    keywords_.emplace(name);
}

void Material::DisableKeyword(std::string_view name) {
    // The set's transparent comparison finds a string_view without making a string; an absent name
    // is left alone.
    if (const auto found = keywords_.find(name); found != keywords_.end()) keywords_.erase(found);
}

bool Material::IsKeywordEnabled(std::string_view name) const {
    return keywords_.contains(name);
}

Asset<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>();
    copy->shading = shading;
    copy->twoSided = twoSided;
    copy->renderQueue = renderQueue;
    copy->properties_ = properties_;
    // The copy reverts to the values the original was read with, not to those it had when cloned.
    // Its textures stay shared, and its version counts from 0.
    copy->read_ = read_;
    copy->keywords_ = keywords_;
    return copy;
}

void Material::Read(std::span<const Value> layers) {
    static constexpr std::array<std::string_view, 4> kNotFields{"class", "params", "use", "with"};
    ReadFields(layers, [](std::string_view key) {
        return key.starts_with('_') || std::ranges::count(kNotFields, key);
    });
    // Later layers win: `_Metallic` 0.9 in the first and 0.2 in the second leaves 0.2. `_Albedo`
    // and `_MainTex` count as the same name here too.
    for (const Value& layer : layers) {
        for (const auto& [key, value] : layer.Entries()) {
            if (key.Text().starts_with('_'))
                properties_.insert_or_assign(std::string{Drawn(key.Text())}, ReadProperty(value));
        }
    }
    read_ = properties_;
    ++version_;
}

void Material::Revert() {
    properties_ = read_;
    keywords_.clear();
    // The version goes up, not back, so whoever compares it sees the revert as one more change.
    ++version_;
}

}  // namespace tavik
