/*
 * Changes HP within 0 and the maximum, and works out a hit's damage from HP and defence.
 */
#include <algorithm>

#include "core/globals.h"
#include "core/links.h"
#include "core/player/player.h"

namespace mossgloom {

bool Player_Heal(double amount) {
  if (amount < 0) return Player_Hurt(-amount);
  if (amount > 0) Player_SetHp(std::min(Player_GetHpMax(), Player_GetHp() + amount));
  return true;
}

bool Player_Hurt(double amount) {
  if (amount < 0) return Player_Heal(-amount);
  if (amount > 0) {
    const double multiplier = Service<CoreLinks>().take_hurt_multiplier();
    // The battle's multiplier scales harm only; healing is added as it is.
    Player_SetHp(std::max(0.0, Player_GetHp() - amount * multiplier));
  }
  return true;
}

void Player_HurtKr() {
  if (Global().kr != 0) Service<CoreLinks>().request_karma_tick();
}

double Player_CalculateDamage(double damage, double minimum, double maximum) {
  const double hp = Player_GetHp();
  // At 45 HP this adds 3; a total defence of 10 then takes off 2.
  if (hp >= 20) damage += std::ceil((hp - 20) / 10);
  damage -= Player_GetDefTotal() / 5;
  // The maximum is applied last, so it wins over a larger minimum.
  return std::min(std::max(RoundHalfEven(damage), minimum), maximum);
}

}  // namespace mossgloom
