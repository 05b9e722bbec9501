#pragma once

#include <string_view>

namespace tavik {

/// The poses a hand takes round what it holds. Each name is also a float parameter of the hand's animator.
enum class GrabHandAnim {
    GrabGeneric = 0,
    GrabPencil = 1,
    GrabPipe = 2,
    GrabJournal = 3,
    GrabSmall = 4,
    GrabCalculator = 5,
    GrabPinch = 6,
    GrabPipeSmall = 7,
    GrabPipeWide = 8,
    GrabRect = 9,
    GrabMicrometer = 10,
    GrabFine = 11,
    GrabPotato = 12,
    GrabPoint = 13,
    GrabSprayCan = 14,
};

/// The animator parameter of a pose.
std::string_view NameOf(GrabHandAnim pose);

}  // namespace tavik
