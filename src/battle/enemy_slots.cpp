/*
 * Manages the slot records held by the battle instance. Reads and writes of a record's fields go
 * through Living, which checks both the range and that the enemy still exists, so callers may pass
 * any slot number. Assigning an enemy clears the slot, binds enemy and record to each other, and
 * only then calls OnSlotAssign. The conversions at the end translate between slots, which can have
 * gaps, and list positions, which cannot.
 */
#include "battle/enemy_slots.h"

#include "battle/battle.h"
#include "battle/battle_turn.h"
#include "core/utilities.h"
#include "runtime/objects/instances.h"

namespace mossgloom {
namespace {

constexpr double kSlotSpacing = 160;
constexpr double kStandingY = 240, kCentreY = 160;

/// Null unless the slot is living.
EnemySlot* Living(int slot) {
  if (!Battle_IsEnemySlotValid(slot)) return nullptr;
  EnemySlot& record = The<battle>()._enemy[slot];
  return record.enemy ? &record : nullptr;
}

// A slot that is not living gives a value-initialised T, such as false, 0, an empty string or a
// null handle.
template <class T>
T Read(int slot, T EnemySlot::*field) {
  const EnemySlot* record = Living(slot);
  return record ? record->*field : T{};
}

template <class T>
bool Write(int slot, T EnemySlot::*field, T value) {
  EnemySlot* record = Living(slot);
  if (record) record->*field = std::move(value);
  return record != nullptr;
}

bool IsActionIndex(int index) { return index >= 0 && index < kMaxActions; }

// Serves as the list position of a living slot and, when given kEnemySlots, as the total.
int CountLivingBelow(int slot) {
  int count = 0;
  for (int below = 0; below < slot; ++below) count += Living(below) ? 1 : 0;
  return count;
}

}  // namespace

bool Battle_IsEnemySlotValid(int slot) { return slot >= 0 && slot < kEnemySlots; }

bool Battle_IsEnemyValid(const ObjectRef& object) {
  return GetObjectBase(object.GetType()) == &battle_enemy::Type();
}

bool Battle_IsTurnValid(const ObjectRef& object) {
  return GetObjectBase(object.GetType()) == &battle_turn::Type();
}

bool Battle_SetEnemy(const ObjectRef& enemy, int slot) {
  if (!Battle_IsEnemySlotValid(slot) || !Battle_IsEnemyValid(enemy)) return false;
  // This resets the whole record, so no name, action or defence of a former occupant carries over.
  // It also holds when the enemy is put into the slot it already has: its _enemy_slot becomes -1,
  // and the removal below then does nothing.
  Battle_RemoveEnemy(slot);

  EnemySlot& record = The<battle>()._enemy[slot];
  if (battle_enemy* existing = As<battle_enemy>(enemy.instance.Get())) {
    // An enemy that moves must leave its old slot first, or two records would point to it. What
    // the old record held is not moved along.
    Battle_RemoveEnemy(existing->_enemy_slot);
    record.enemy = existing;
  } else {
    // Slots 0, 1 and 2 stand at x 160, 320 and 480.
    const double x = kSlotSpacing * (slot + 1);
    record.enemy = As<battle_enemy>(&Instance_Create(*enemy.type, x, kStandingY, -200));
    record.center_pos = {x, kCentreY};
  }
  // Set before the event, so that OnSlotAssign can already use the slot number to reach its
  // record.
  if (record.enemy) record.enemy->_enemy_slot = slot;
  return Battle_CallEnemyEvent(&battle_enemy::OnSlotAssign, slot);
}

bool Battle_RemoveEnemy(int slot) {
  if (!Battle_IsEnemySlotValid(slot)) return false;
  // The enemy has to be told before the record is cleared, since it is found through that record.
  if (battle_enemy* enemy = Battle_GetEnemy(slot)) enemy->_enemy_slot = -1;
  The<battle>()._enemy[slot] = {};
  return true;
}

battle_enemy* Battle_GetEnemy(int slot) { return Read(slot, &EnemySlot::enemy).Get(); }

int Battle_GetEnemyNumber() { return CountLivingBelow(kEnemySlots); }

bool Battle_CallEnemyEvent(EnemyHook hook, int slot) {
  if (slot == kAllSlots) {
    for (int each = 0; each < kEnemySlots; ++each) Battle_CallEnemyEvent(hook, each);
    return true;
  }
  if (battle_enemy* enemy = Battle_GetEnemy(slot)) (enemy->*hook)();
  // True for a valid slot even if it is empty and no hook ran.
  return Battle_IsEnemySlotValid(slot);
}

std::string Battle_GetEnemyName(int slot) { return Read(slot, &EnemySlot::name); }

bool Battle_SetEnemyName(int slot, std::string name) {
  return Write(slot, &EnemySlot::name, std::move(name));
}

bool Battle_IsEnemySpareable(int slot) { return Read(slot, &EnemySlot::spareable); }

bool Battle_SetEnemySpareable(int slot, bool spareable) {
  return Write(slot, &EnemySlot::spareable, spareable);
}

int Battle_GetEnemyActionNumber(int slot) { return Read(slot, &EnemySlot::action_number); }

bool Battle_SetEnemyActionNumber(int slot, int count) {
  // A count may equal kMaxActions, while an index must stay below it.
  return count >= 0 && count <= kMaxActions && Write(slot, &EnemySlot::action_number, count);
}

std::string Battle_GetEnemyActionName(int slot, int index) {
  const EnemySlot* record = Living(slot);
  return record && IsActionIndex(index) ? record->action_name[index] : "";
}

bool Battle_SetEnemyActionName(int slot, int index, std::string text) {
  EnemySlot* record = Living(slot);
  if (!record || !IsActionIndex(index)) return false;
  record->action_name[index] = std::move(text);
  return true;
}

double Battle_GetEnemyCenterPosX(int slot) { return Read(slot, &EnemySlot::center_pos).x; }

double Battle_GetEnemyCenterPosY(int slot) { return Read(slot, &EnemySlot::center_pos).y; }

bool Battle_SetEnemyCenterPos(int slot, double x, double y) {
  return Write(slot, &EnemySlot::center_pos, {x, y});
}

double Battle_GetEnemyDEF(int slot) { return Read(slot, &EnemySlot::def); }

bool Battle_SetEnemyDEF(int slot, double defence) { return Write(slot, &EnemySlot::def, defence); }

int Battle_ConvertEnemySlotToMenuChoiceEnemy(int slot) {
  // With slots 0 and 2 living, slot 2 gives 1 and slot 1 gives -1.
  return Living(slot) ? CountLivingBelow(slot) : -1;
}

int Battle_ConvertMenuChoiceEnemyToEnemySlot(int index) {
  for (int slot = 0; slot < kEnemySlots; ++slot) {
    // The test for Living matters: with slots 0 and 2 living, both slot 1 and slot 2 have one
    // living slot below them, and only slot 2 is the entry at index 1.
    if (Living(slot) && CountLivingBelow(slot) == index) return slot;
  }
  return -1;
}

}  // namespace mossgloom
