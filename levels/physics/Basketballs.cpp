/*
 * Picks one of the numbered bounce clips at random for each call.
 */
#include "levels/physics/Basketballs.h"

#include "engine/core/Random.h"
#include "framework/Framework.h"

namespace game {

void Basketballs::Bounce()
{
    IController::Audio().CheckEff("lanqiu" + std::to_string(Random::Int(1, 4)));
}

} // namespace game
