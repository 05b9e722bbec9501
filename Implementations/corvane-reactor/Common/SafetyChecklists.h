#pragma once

namespace tavik {

/// What is checked before work begins inside the vessel on the bottom basket and on the trays.
inline constexpr const char* kTraySafetyChecklist =
    "<line-height=150%>1.<indent=5%>Orientation is marked on the wall.</indent><line-height=150%>\n"
    "2.<indent=5%>All support rings are level and clean.</indent><line-height=150%>\n"
    "3.<indent=5%>Reactor internal diameter has been verified.</indent><line-height=150%>\n"
    "4.<indent=5%>Ladder and cables are not tangled and cannot interfere when hoisting.</indent>"
    "<line-height=150%>\n"
    "5.<indent=5%>Scaffold is closed, safe for free movement and clear from any parts or debris.</indent>"
    "<line-height=150%>";

/// The same, with its lines set wider apart.
inline constexpr const char* kTraySafetyChecklistWide =
    "<line-height=200%>1.<indent=5%>Orientation is marked on the wall.</indent><line-height=200%>\n"
    "2.<indent=5%>All support rings are level and clean.</indent><line-height=200%>\n"
    "3.<indent=5%>Reactor internal diameter has been verified.</indent><line-height=200%>\n"
    "4.<indent=5%>Ladder and cables are not tangled and cannot interfere when hoisting.</indent>"
    "<line-height=200%>\n"
    "5.<indent=5%>Scaffold is closed, safe for free movement and clear from any parts or debris.</indent>"
    "<line-height=200%>";

/// What is checked before the quench ring and insert go in.
inline constexpr const char* kQuenchChecklist =
    "<line-height=150%>1.<indent=5%>Orientation is marked on the wall.</indent><line-height=150%>\n"
    "2.<indent=5%>Support legs of Quench Ring is clean</indent><line-height=150%>\n"
    "3.<indent=5%>Support ring of Quench Insert is clean</indent><line-height=150%>\n"
    "4.<indent=5%>Ladder and cables are not tangled and cannot interfere when hoisting</indent>"
    "<line-height=150%>";

}  // namespace tavik
