/*
 * Gives other code its way to the M8 step classes, which sit in an unnamed namespace.
 */
#pragma once

#include "Implementations/kalmor-simulation/M8/Sim_Pyro_Snowman_Cleaning_Safety.h"

namespace tavik {

class Registry;

namespace m8 {
void RegisterSteps(Registry& registry);
}  // namespace m8

}  // namespace tavik
