/*
 * Turns a pose into its parameter name with the enum's value as the index, so the table must keep
 * the enum's order.
 */
#include "Framework/Runtime/Player/GrabHandAnim.h"

#include <array>

namespace tavik {

std::string_view NameOf(GrabHandAnim pose) {
    static constexpr std::array<std::string_view, 15> kNames{
        "GrabGeneric",    "GrabPencil", "GrabPipe",      "GrabJournal",  "GrabSmall",
        "GrabCalculator", "GrabPinch",  "GrabPipeSmall", "GrabPipeWide", "GrabRect",
        "GrabMicrometer", "GrabFine",   "GrabPotato",    "GrabPoint",    "GrabSprayCan"};
    const auto index = static_cast<size_t>(pose);
    // A negative value becomes a huge index in the cast, so it too falls back to `GrabGeneric`.
    return index < kNames.size() ? kNames[index] : kNames[0];
}

}  // namespace tavik
