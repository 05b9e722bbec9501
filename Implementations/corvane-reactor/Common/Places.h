#pragma once

#include "Engine/Core/Object.h"

namespace tavik {

/// This member's place in the room's list of members, in the order they joined: the trainer, who made the
/// room, is 0. Alone it is 0.
int PlaceInRoom();

/// Where this member stands: a trainee of a shared room at entry (place - 1) mod 3 of `trainees`, anyone
/// else at `trainer`. A trainee with no entry of its own (place 0, or too short a list) takes the
/// trainer's.
Ref<Object> PlaceByRole(Ref<Object> trainer, const std::vector<Ref<Object>>& trainees);

}  // namespace tavik
