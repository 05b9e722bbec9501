/*
 * Holds one GL texture for each texture asked for, found by its address, and makes it anew when
 * the texture's pixels or the target's size no longer match. For and Target share the same entries
 * and mark them as used; Sweep drops those not asked for since the Sweep before. An id may be
 * deleted by a later call, so it should be asked for again rather than kept. All of it needs a
 * current GL context.
 */
#include "Engine/Devices/Gl/Textures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Core/Log.h"

namespace tavik::gl {
namespace {

// Null pixels only reserve the storage. The new texture stays bound to the active unit.
GLuint Make(int width, int height, const uint8_t* rgba, bool srgb, bool repeat, bool mipmaps) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, width, height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, rgba);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Without mipmaps the filter must be set to a plain one, as GL's default expects them and the
    // texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return id;
}

GLuint Plain(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const uint8_t pixel[] = {r, g, b, a};
    return Make(1, 1, pixel, false, true, false);
}

}  // namespace

struct Textures::Entry {
    std::weak_ptr<Texture> texture;
    GLuint id = 0;
    unsigned version = 0;
    bool target = false;
    Size size;
    // Starts as true, so that a new entry outlives the next Sweep.
    bool used = true;

    Entry() = default;
    // A copy would delete the same GL texture twice.
    Entry(const Entry&) = delete;
    ~Entry() { glDeleteTextures(1, &id); }
};

Textures::Textures() {
    white_ = Plain(255, 255, 255, 255);
    black_ = Plain(0, 0, 0, 255);
    constexpr int kDisc = 64;
    std::vector<uint8_t> disc(kDisc * kDisc * 4, 255);
    for (int y = 0; y < kDisc; ++y) {
        for (int x = 0; x < kDisc; ++x) {
            // Measured from pixel centres, 0 in the middle and 1 at the rim. Halfway out the alpha
            // is 255 * 0.5 * 0.5, so 63; the corners are clamped to 0. The colour stays white
            // throughout.
            const float r = std::hypot(x + 0.5f - kDisc / 2.0f, y + 0.5f - kDisc / 2.0f) / (kDisc / 2.0f);
            const float fall = std::clamp(1 - r, 0.0f, 1.0f);
            disc[(y * kDisc + x) * 4 + 3] = static_cast<uint8_t>(255 * fall * fall);
        }
    }
    softDisc_ = Make(kDisc, kDisc, disc.data(), false, false, true);
}

Textures::~Textures() {
    textures_.clear();
    const GLuint own[] = {white_, black_, softDisc_};
    glDeleteTextures(3, own);
}

GLuint Textures::For(const Asset<Texture>& texture) {
    if (!texture) return white_;
    // GL leaves it undefined what comes of sampling a texture while drawing into it.
    if (texture.Get() == drawing_) return black_;
    auto& entry = textures_[texture.Get()];
    // A target is not compared by version, since its picture is drawn on the card and not taken
    // from the texture's pixels.
    if (entry && entry->texture.lock() == texture.Shared() &&
        (entry->target || entry->version == texture->Version())) {
        entry->used = true;
        return entry->id;
    }
    entry = std::make_unique<Entry>();
    entry->texture = texture.Shared();
    entry->version = texture->Version();
    const int width = texture->Width(), height = texture->Height();
    if (width <= 0 || height <= 0 || texture->Pixels().size() != static_cast<size_t>(width) * height * 4) {
        Log::Warning("The texture '{}' is not drawn: it has no pixels", texture->name);
        // A white texture of its own rather than `white_`, because the entry deletes its id. It is
        // kept until the version changes, so the warning does not come with every call.
        entry->id = Plain(255, 255, 255, 255);
        return entry->id;
    }
    entry->id =
        Make(width, height, texture->Pixels().data(), texture->srgb, texture->repeat, texture->mipmaps);
    return entry->id;
}

GLuint Textures::Target(const Asset<Texture>& texture, Size& size) {
    size = {texture->Width() > 0 ? texture->Width() : 256, texture->Height() > 0 ? texture->Height() : 256};
    auto& entry = textures_[texture.Get()];
    // An entry that For made from pixels is replaced here; from then on For gives out the target.
    if (entry && entry->texture.lock() == texture.Shared() && entry->target && entry->size == size) {
        entry->used = true;
        return entry->id;
    }
    entry = std::make_unique<Entry>();
    entry->texture = texture.Shared();
    entry->target = true;
    entry->size = size;
    entry->id = Make(size.width, size.height, nullptr, true, texture->repeat, false);
    return entry->id;
}

void Textures::Sweep() {
    // Reads the mark and clears it in one step, ready for the next round.
    std::erase_if(textures_, [](auto& entry) { return !std::exchange(entry.second->used, false); });
}

}  // namespace tavik::gl
