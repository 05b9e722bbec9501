/*
 * Turns a message into bytes and back from a single list of fields per kind. Encode writes the
 * variant index as the kind byte and runs the message's Fields over an Out; Decode reads that
 * byte, has Make build a default message of that kind, and runs the same Fields over an In. Out
 * and In must therefore offer the same method names and agree on the layout behind each. Out
 * checks nothing, while In tests what it reads and leaves any complaint in the reader, which
 * Decode asks before it hands a message back.
 */
#include "Engine/Rooms/Protocol/Message.h"

namespace tavik {
namespace {

constexpr size_t kCode = 16;

// An empty code fails, as does one with a character outside ASCII letters and digits: "Ab12"
// passes, "AB-12" does not.
bool IsCode(std::string_view code) {
    if (code.empty() || code.size() > kCode) return false;
    for (const char c : code) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

/// Writes the fields that a message lists.
struct Out {
    WireWriter& w;
    void U16(uint16_t v) { w.U16(v); }
    void U32(uint32_t v) { w.U32(v); }
    void Bool(bool v) { w.U8(v ? 1 : 0); }
    void Text(const std::string& v) { w.String(v); }
    void Name(const std::string& v) { w.String(v); }
    void Scene(const std::string& v) { w.String(v); }
    void Code(const std::string& v) { w.String(v); }
    void View(uint32_t v) { w.U32(v); }
    void ViewCount(uint32_t v) { w.Count(v); }
    // Goes out as a variable-length count: one byte up to 127, two for 128 to 4095, the highest
    // actor number. A negative number would turn into a huge count that In::Actor refuses.
    void Actor(int32_t v) { w.Count(static_cast<size_t>(v)); }
    void Owner(int32_t v) { w.Count(static_cast<size_t>(v)); }
    void Target(msg::To v) { w.U8(static_cast<uint8_t>(v)); }
    void Frame(const Bytes& v) { w.Blob(v); }
    void Vec(const glm::vec3& v) {
        for (int i = 0; i < 3; ++i) w.F32(v[i]);
    }
    void Rot(const glm::quat& v) { w.F32(v.w), w.F32(v.x), w.F32(v.y), w.F32(v.z); }
    void Args(const std::vector<Argument>& v) {
        w.Count(v.size());
        for (const Argument& argument : v) w.Arg(argument);
    }
    void Members(const std::vector<msg::Member>& v) {
        w.Count(v.size());
        for (const auto& member : v) Actor(member.actor), Text(member.name);
    }
    void Entries(const std::vector<msg::StreamEntry>& v) {
        w.Count(v.size());
        for (const auto& entry : v) View(entry.view), U32(entry.ownership), Args(entry.values);
    }
};

/// Reads them, and checks each against its bounds.
struct In {
    WireReader& r;
    void U16(uint16_t& v) { v = r.U16(); }
    void U32(uint32_t& v) { v = r.U32(); }
    void Bool(bool& v) {
        const uint8_t flag = r.U8();
        if (flag > 1) r.Fail("a truth value is neither 0 nor 1");
        v = flag == 1;
    }
    void Text(std::string& v) { v = r.String(bounds::kText); }
    void Name(std::string& v) { v = r.Name(); }
    void Scene(std::string& v) {
        v = r.String(bounds::kName);
        // Empty passes because RoomJoined may carry no scene; LoadScene and SceneChanged use Name,
        // which refuses an empty one.
        if (!v.empty() && !IsIdentifier(v)) r.Fail("a scene name is not an identifier");
    }
    void Code(std::string& v) {
        v = r.String(kCode);
        // Failed is asked first because a failed read returns an empty string, which would
        // otherwise count as a bad code as well.
        if (!r.Failed() && !IsCode(v)) r.Fail("a room code is not letters and digits");
    }
    void View(uint32_t& v) {
        v = r.U32();
        // Only the low 20 bits are tested: 3145728 is actor 3 with number 0 and fails, while
        // 3145729 is actor 3 with number 1 and passes.
        if (!r.Failed() && v % msg::kViewNumbers == 0) r.Fail("a view id is zero");
    }
    void ViewCount(uint32_t& v) {
        v = static_cast<uint32_t>(r.Count(bounds::kViewsPerObject));
        if (!r.Failed() && v == 0) r.Fail("a network object has no view");
    }
    void Actor(int32_t& v) {
        v = static_cast<int32_t>(r.Count(msg::kMostActors));
        if (!r.Failed() && v == 0) r.Fail("an actor number is zero");
    }
    // Zero passes here, unlike in Actor, because OwnerChanged uses it for the default owner.
    void Owner(int32_t& v) { v = static_cast<int32_t>(r.Count(msg::kMostActors)); }
    void Target(msg::To& v) {
        const uint8_t to = r.U8();
        // Fail does not stop the cast below, so the field can hold a value outside the enum until
        // Decode drops the whole message.
        if (to > static_cast<uint8_t>(msg::To::Master)) r.Fail("a call is for nobody known");
        v = static_cast<msg::To>(to);
    }
    void Frame(Bytes& v) {
        v = r.Blob(bounds::kVoiceFrame);
        if (!r.Failed() && v.empty()) r.Fail("a voice frame is empty");
    }
    void Vec(glm::vec3& v) {
        for (int i = 0; i < 3; ++i) v[i] = r.F32();
    }
    // The comma operators fix the order of the reads as w, x, y, z, the order in which Out::Rot
    // writes them.
    void Rot(glm::quat& v) { v.w = r.F32(), v.x = r.F32(), v.y = r.F32(), v.z = r.F32(); }
    void Args(std::vector<Argument>& v) {
        const size_t count = r.Count(bounds::kArguments);
        // Stopping at the first failure keeps a large count in a short message from adding an
        // entry for every item it promises.
        for (size_t i = 0; i < count && !r.Failed(); ++i) v.push_back(r.Arg());
    }
    void Members(std::vector<msg::Member>& v) {
        const size_t count = r.Count(bounds::kMembers);
        for (size_t i = 0; i < count && !r.Failed(); ++i) {
            auto& member = v.emplace_back();
            Actor(member.actor), Text(member.name);
        }
    }
    void Entries(std::vector<msg::StreamEntry>& v) {
        const size_t count = r.Count(bounds::kStreamEntries);
        for (size_t i = 0; i < count && !r.Failed(); ++i) {
            auto& entry = v.emplace_back();
            View(entry.view), U32(entry.ownership), Args(entry.values);
        }
    }
};

// The fold compares `kind` with each index and emplaces the one alternative that matches, so a
// run-time byte picks a compile-time type. Kind 12 makes a Ping; 30 and above match nothing and
// leave the optional empty.
template <size_t... I>
std::optional<Message> Make(size_t kind, std::index_sequence<I...>) {
    std::optional<Message> made;
    ((kind == I ? (void)made.emplace(std::in_place_index<I>) : void()), ...);
    return made;
}

}  // namespace

// Kinds 0 to 12 come from members, and so does Voice at 28, which stands among the relay's kinds.
// Another member kind added at the end has to be named here too, or it counts as the relay's.
bool IsFromMember(const Message& message) {
    // Kinds only ever join at the end, so that those already in use keep their bytes.
    return message.index() <= Message{msg::Ping{}}.index() || std::holds_alternative<msg::Voice>(message);
}

// A Ping with stamp 1 becomes the bytes 0C 01 00 00 00: index 12, then the stamp, low byte first.
// A message that breaks the bounds still encodes, but Decode refuses it.
Bytes Encode(const Message& message) {
    WireWriter writer;
    writer.U8(static_cast<uint8_t>(message.index()));
    Out out{writer};
    // The fields are read through references, and writing changes none of them.
    std::visit([&](auto& fields) { fields.Fields(out); }, const_cast<Message&>(message));
    return writer.Take();
}

std::optional<Message> Decode(std::span<const uint8_t> bytes, std::string* why) {
    const auto fail = [&](const char* reason) -> std::optional<Message> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (bytes.size() > bounds::kMessage) return fail("the message is too large");
    WireReader reader{bytes};
    std::optional<Message> message =
        Make(reader.U8(), std::make_index_sequence<std::variant_size_v<Message>>{});
    // Catches empty input, for which U8 returned 0 and Make has already built a Hello.
    if (reader.Failed()) return fail(reader.Failed());
    if (!message) return fail("the message is of an unknown kind");
    In in{reader};
    std::visit([&](auto& fields) { fields.Fields(in); }, *message);
    if (reader.Failed()) return fail(reader.Failed());
    if (!reader.AtEnd()) return fail("the message goes on past its last field");
    return message;
}

}  // namespace tavik
