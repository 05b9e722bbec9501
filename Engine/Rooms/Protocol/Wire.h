#pragma once

#include <span>
#include <string_view>

#include "Engine/Rooms/Protocol/Argument.h"

namespace tavik {

/// How large a message may be and what it may hold. A message outside these is malformed.
namespace bounds {
inline constexpr size_t kMessage = 16 * 1024;
inline constexpr size_t kName = 64;  // Methods, templates, scenes: identifiers.
inline constexpr size_t kText = 512;
inline constexpr size_t kBlob = 4 * 1024;
inline constexpr size_t kArguments = 16;
inline constexpr size_t kMembers = 64;
inline constexpr size_t kStreamEntries = 64;
inline constexpr size_t kViewsPerObject = 64;
/// The largest frame that the voice codec makes.
inline constexpr size_t kVoiceFrame = 1275;
}  // namespace bounds

/// Whether a name is an identifier: a letter or '_', then letters, digits and '_', at most `bounds::kName`.
bool IsIdentifier(std::string_view name);

/// Why these arguments cannot be sent, or nothing if they can: too many, too long, or not finite.
const char* CheckArguments(std::span<const Argument> arguments);

/// Writes the compact little-endian form that `WireReader` reads.
class WireWriter {
public:
    void U8(uint8_t value) { bytes_.push_back(value); }
    void U16(uint16_t value);
    void U32(uint32_t value);
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    void F32(float value);
    /// Seven bits a byte, for lengths and counts.
    void Count(size_t value);
    void String(std::string_view text);
    void Blob(std::span<const uint8_t> blob);
    void Arg(const Argument& argument);

    const Bytes& Written() const { return bytes_; }
    Bytes Take() { return std::move(bytes_); }

private:
    Bytes bytes_;
};

/// Reads from a buffer and never past its end. Once something does not fit, every read fails and gives a
/// default value, and `Failed` says why.
class WireReader {
public:
    explicit WireReader(std::span<const uint8_t> bytes) : bytes_{bytes} {}

    uint8_t U8();
    uint16_t U16();
    uint32_t U32();
    int32_t I32() { return static_cast<int32_t>(U32()); }
    /// A finite number only.
    float F32();
    size_t Count(size_t most);
    std::string String(size_t most);
    /// An identifier only.
    std::string Name();
    Bytes Blob(size_t most);
    Argument Arg();

    bool AtEnd() const { return position_ == bytes_.size(); }
    /// Why reading failed, or nothing.
    const char* Failed() const { return failure_; }
    void Fail(const char* why) {
        if (!failure_) failure_ = why;
    }

private:
    bool Take(size_t count);

    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
    const char* failure_ = nullptr;
};

}  // namespace tavik
