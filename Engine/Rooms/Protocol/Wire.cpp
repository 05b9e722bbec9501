/*
 * Writes and reads the basic values of the protocol: numbers with the low byte first, lengths in
 * groups of seven bits, and arguments behind a type byte. WireWriter appends without checking,
 * while WireReader moves a position through its bytes and has Take guard the reads. A failure is
 * final for a reader: Take then refuses, reads return zero or empty values and the position stays
 * put, so a caller can read a run of fields and ask for the failure once at the end.
 */
#include "Engine/Rooms/Protocol/Wire.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace tavik {

// The index is that of the Argument variant, which is also the type byte on the wire. The
// assertion compares only the number of names, so their order has to be kept in step by hand.
const char* ArgumentTypeName(size_t index) {
    static constexpr const char* kNames[] = {"bool", "int", "float", "text", "vector", "rotation", "bytes"};
    static_assert(std::size(kNames) == std::variant_size_v<Argument>);
    return index < std::size(kNames) ? kNames[index] : "unknown";
}

// The empty check must come before `front()`. "_door2" passes and "2door" does not; the
// comparisons are plain ASCII, so no locale changes the answer.
bool IsIdentifier(std::string_view name) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (name.empty() || name.size() > bounds::kName || !letter(name.front())) return false;
    for (const char c : name) {
        if (!letter(c) && !(c >= '0' && c <= '9')) return false;
    }
    return true;
}

// Returns null when all is well, otherwise the reason for the first argument that fails. The
// limits match those in WireReader::Arg, so a change to one belongs in the other.
const char* CheckArguments(std::span<const Argument> arguments) {
    if (arguments.size() > bounds::kArguments) return "there are too many arguments";
    for (const Argument& argument : arguments) {
        const auto finite = [](auto... numbers) { return (std::isfinite(numbers) && ...); };
        if (const auto* text = std::get_if<std::string>(&argument); text && text->size() > bounds::kText) {
            return "a text is too long";
        }
        if (const auto* blob = std::get_if<Bytes>(&argument); blob && blob->size() > bounds::kBlob) {
            return "a blob is too large";
        }
        if (const auto* number = std::get_if<float>(&argument); number && !finite(*number)) {
            return "a number is not finite";
        }
        if (const auto* v = std::get_if<glm::vec3>(&argument); v && !finite(v->x, v->y, v->z)) {
            return "a vector is not finite";
        }
        if (const auto* q = std::get_if<glm::quat>(&argument); q && !finite(q->w, q->x, q->y, q->z)) {
            return "a rotation is not finite";
        }
    }
    return nullptr;
}

void WireWriter::U16(uint16_t value) {
    U8(value & 0xff);
    U8(value >> 8);
}

void WireWriter::U32(uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) U8(value >> shift & 0xff);
}

void WireWriter::F32(float value) {
    // Sends the bit pattern, so the value comes back exactly: 1.0 is 3F800000 and goes out as 00
    // 00 80 3F.
    U32(std::bit_cast<uint32_t>(value));
}

void WireWriter::Count(size_t value) {
    // Each byte carries seven bits, lowest first, with the top bit set while more follow: 300
    // becomes AC 02, and 127 is the largest value that fits in one byte.
    for (; value >= 0x80; value >>= 7) U8(static_cast<uint8_t>(value | 0x80));
    U8(static_cast<uint8_t>(value));
}

void WireWriter::String(std::string_view text) {
    Count(text.size());
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void WireWriter::Blob(std::span<const uint8_t> blob) {
    Count(blob.size());
    bytes_.insert(bytes_.end(), blob.begin(), blob.end());
}

void WireWriter::Arg(const Argument& argument) {
    // The index is the type byte that WireReader::Arg switches on, so reordering the variant's
    // types changes the wire format.
    U8(static_cast<uint8_t>(argument.index()));
    std::visit(
        [this](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::same_as<T, bool>) {
                U8(value ? 1 : 0);
            } else if constexpr (std::same_as<T, int32_t>) {
                I32(value);
            } else if constexpr (std::same_as<T, float>) {
                F32(value);
            } else if constexpr (std::same_as<T, std::string>) {
                String(value);
            } else if constexpr (std::same_as<T, glm::vec3>) {
                for (int i = 0; i < 3; ++i) F32(value[i]);
            } else if constexpr (std::same_as<T, glm::quat>) {
                F32(value.w), F32(value.x), F32(value.y), F32(value.z);
            } else {
                Blob(value);
            }
        },
        argument);
}

// Only checks; the caller moves the position itself. Comparing with what is left, rather than
// adding `count` to the position, cannot overflow: at position 8 of 10, a request for 4 fails
// because 2 remain.
bool WireReader::Take(size_t count) {
    if (failure_) return false;
    if (count > bytes_.size() - position_) {
        Fail("the message ends too soon");
        return false;
    }
    return true;
}

uint8_t WireReader::U8() {
    if (!Take(1)) return 0;
    return bytes_[position_++];
}

uint16_t WireReader::U16() {
    if (!Take(2)) return 0;
    const uint16_t value = bytes_[position_] | bytes_[position_ + 1] << 8;
    position_ += 2;
    return value;
}

uint32_t WireReader::U32() {
    if (!Take(4)) return 0;
    uint32_t value = 0;
    // Each byte is widened to uint32_t before the shift, since a plain byte would become a signed
    // int and the shift by 24 could reach its sign bit.
    for (int i = 0; i < 4; ++i) value |= uint32_t{bytes_[position_ + i]} << (8 * i);
    position_ += 4;
    return value;
}

float WireReader::F32() {
    const float value = std::bit_cast<float>(U32());
    // After a failed read U32 gives 0, which is finite, so running out of bytes is not reported
    // here as a bad number.
    if (!std::isfinite(value)) {
        Fail("a number is not finite");
        return 0;
    }
    return value;
}

// Reads AC 02 as 44 + (2 << 7) = 300. The result never exceeds `most`, so callers can use it as a
// size; on failure it is 0.
size_t WireReader::Count(size_t most) {
    size_t value = 0;
    // Shifts 0 to 28 allow five bytes. A fifth that still has its top bit set ends the loop and
    // fails, so a run of such bytes cannot go on.
    for (int shift = 0; shift < 35; shift += 7) {
        const uint8_t byte = U8();
        if (failure_) return 0;
        value |= size_t{byte & 0x7fu} << shift;
        if (!(byte & 0x80)) {
            if (value > most) break;
            return value;
        }
    }
    Fail("a length or count is too large");
    return 0;
}

std::string WireReader::String(size_t most) {
    const size_t size = Count(most);
    // Tells a failed count from a true length of 0: both give size 0, but Take refuses after a
    // failure, while a true 0 passes and gives an empty string.
    if (!Take(size)) return {};
    std::string text(reinterpret_cast<const char*>(bytes_.data() + position_), size);
    position_ += size;
    return text;
}

std::string WireReader::Name() {
    std::string name = String(bounds::kName);
    // An empty name fails as well, since IsIdentifier wants at least one character.
    if (!failure_ && !IsIdentifier(name)) {
        Fail("a name is not an identifier");
        return {};
    }
    return name;
}

Bytes WireReader::Blob(size_t most) {
    const size_t size = Count(most);
    if (!Take(size)) return {};
    Bytes blob(bytes_.begin() + position_, bytes_.begin() + position_ + size);
    position_ += size;
    return blob;
}

Argument WireReader::Arg() {
    // The case numbers are the variant's indices as WireWriter::Arg writes them. If the type byte
    // itself is missing, U8 gives 0 and the result is false, but the failure stays in the reader.
    switch (U8()) {
    case 0: {
        const uint8_t flag = U8();
        if (flag > 1) Fail("a truth value is neither 0 nor 1");
        return flag == 1;
    }
    case 1: return I32();
    case 2: return F32();
    case 3: return String(bounds::kText);
    case 4: {
        glm::vec3 v;
        for (int i = 0; i < 3; ++i) v[i] = F32();
        return v;
    }
    case 5: {
        glm::quat q;
        q.w = F32(), q.x = F32(), q.y = F32(), q.z = F32();
        return q;
    }
    case 6: return Blob(bounds::kBlob);
    // The false only fills the return value; the caller has to ask the reader whether it failed.
    default: Fail("an argument has an unknown type"); return false;
    }
}

}  // namespace tavik
