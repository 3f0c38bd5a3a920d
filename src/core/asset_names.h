// The names of the game's assets. Each stands for the files of that name under assets/.
#pragma once

#include "runtime/asset_ids.h"

// clang-format off
#define MOSSGLOOM_SPRITES(X) \
  X(spr_default) \
  X(spr_block) \
  X(spr_fader) \
  X(spr_border_simple) \
  X(spr_logo) \
  X(spr_bg_splash) \
  X(spr_bg_title) \
  X(spr_bg_gameover) \
  X(gamemobilekey) \
  X(spr_demo_playing) \
  X(spr_demo_recording) \
  X(spr_closed_captions_corner) \
  X(spr_font_dialog) \
  X(spr_font_battle) \
  X(spr_font_small) \
  X(spr_font_status) \
  X(spr_battle_soul) \
  X(spr_battle_soul_break) \
  X(spr_battle_soul_shard) \
  X(spr_battle_soul_flee) \
  X(spr_battle_soul_shield) \
  X(spr_battle_soul_shot) \
  X(spr_battle_soul_target) \
  X(spr_exclamation) \
  X(spr_gameover) \
  X(spr_bone) \
  X(spr_bone_1) \
  X(spr_bone_2) \
  X(spr_battle_vorn) \
  X(spr_battle_vorn_beam) \
  X(spr_battle_arrow) \
  X(spr_battle_platform_green) \
  X(spr_battle_platform_purple) \
  X(spr_battle_button_fight) \
  X(spr_battle_button_act) \
  X(spr_battle_button_item) \
  X(spr_battle_button_item_empty) \
  X(spr_battle_button_mercy) \
  X(spr_battle_menu_fight_bg) \
  X(spr_battle_menu_fight_aim) \
  X(spr_battle_slice) \
  X(spr_battle_menu_item_scrollbar_dot) \
  X(spr_battle_menu_item_scrollbar_arrow) \
  X(spr_battle_damage) \
  X(spr_battle_damage_miss) \
  X(spr_battle_ui_hp) \
  X(spr_battle_ui_kr) \
  X(spr_battle_band) \
  X(spr_battle_dialog_enemy_corner) \
  X(spr_battle_dialog_enemy_spike) \
  X(spr_battle_dialog_enemy_spike_wide) \
  X(spr_beij) \
  X(zem_kestro_1) \
  X(zem_kestro_2) \
  X(zem_kestro_3) \
  X(zem_kestro_4) \
  X(zem_kestro_5) \
  X(zem_kestro_6) \
  X(zem_kestro_7) \
  X(zem_kestro_8) \
  X(zem_kestro_9) \
  X(zem_kestro_10) \
  X(zem_kestro_11) \
  X(zem_kestro_12) \
  X(zem_kestro_13) \
  X(zem_kestro_14) \
  X(spr_char_dovra_up) \
  X(spr_char_dovra_down) \
  X(spr_char_dovra_right) \
  X(spr_char_tolv_up) \
  X(spr_char_tolv_down) \
  X(spr_char_tolv_right) \
  X(spr_char_sign) \
  X(spr_char_box) \
  X(spr_char_save) \
  X(spr_face_tolv) \
  X(spr_bg_hall) \
  X(spr_bg_area_0) \
  X(spr_bg_area_1) \
  X(spr_shop_bg) \
  X(spr_shopkeeper)

// The place in this list is both the value of the SoundId and the index of the name: snp_1 is 0,
// mus_1 is 1, snp_2 is 2. Inserting or moving an entry renumbers those after it. Every entry but
// the last needs its backslash, and a // comment behind an entry would swallow the entries below,
// since lines are joined before comments are removed.
#define MOSSGLOOM_SOUNDS(X) \
  X(snp_1) \
  X(mus_1) \
  X(snp_2) \
  X(snd_gameover) \
  X(bing) \
  X(snd_2) \
  X(snd_bone_out) \
  X(snd_break_0) \
  X(snd_break_1) \
  X(snd_buyitem) \
  X(snd_ding) \
  X(snd_dong) \
  X(snd_encounter_soul_move) \
  X(snd_exclamation) \
  X(snd_flee) \
  X(snd_hurt) \
  X(snd_item_equip) \
  X(snd_item_heal) \
  X(snd_level_up) \
  X(snd_logo) \
  X(snd_menu_confirm) \
  X(snd_menu_switch) \
  X(snd_noise) \
  X(snd_phone_call) \
  X(snd_save) \
  X(snd_shoot) \
  X(snd_slice) \
  X(snd_text_voice_belmar) \
  X(snd_text_voice_default) \
  X(snd_text_voice_tolv) \
  X(snd_text_voice_typer) \
  X(snd_vorn_charge) \
  X(snd_vorn_release)

// Numbered from font_dialog at 0 to font_small at 7. A new font at the end leaves these numbers as
// they are.
#define MOSSGLOOM_FONTS(X) \
  X(font_dialog) \
  X(font_dialog_wide) \
  X(font_battle) \
  X(font_status) \
  X(font_name) \
  X(font_menu) \
  X(font_demo) \
  X(font_small)

// In room order: the game starts in the first, and "the next room" is the next one here.
#define MOSSGLOOM_ROOMS(X) \
  X(room_start) \
  X(room_logo) \
  X(room_menu) \
  X(room_battle) \
  X(room_gameover) \
  X(room_shop) \
  X(room_settings) \
  X(room_area_0)

// An entry becomes both an enumerator and a string, so it must be a valid identifier, and its
// upper and lower case carry over into the asset's name.
#define MOSSGLOOM_SHADERS(X) \
  X(shd_KawaseDown) \
  X(shd_KawaseUp)

// The first entry has the value 0, which is also what an untouched CurveChannel holds as its
// curve. Putting another one before it would change that default.
#define MOSSGLOOM_CURVES(X) \
  X(curve_settle)
// clang-format on

namespace mossgloom {

// Handed to the lists as X, it turns each entry into an enumerator; the comma after the last one
// is allowed in an enum.
#define MOSSGLOOM_ENUMERATOR(name) name,
// These enums are unscoped, so all their names share the namespace: the same name cannot stand in
// two lists, for instance as a sprite and a sound.
enum SpriteId : int { MOSSGLOOM_SPRITES(MOSSGLOOM_ENUMERATOR) };
enum SoundId : int { MOSSGLOOM_SOUNDS(MOSSGLOOM_ENUMERATOR) };
enum FontId : int { MOSSGLOOM_FONTS(MOSSGLOOM_ENUMERATOR) };
enum RoomId : int { MOSSGLOOM_ROOMS(MOSSGLOOM_ENUMERATOR) };
enum ShaderId : int { MOSSGLOOM_SHADERS(MOSSGLOOM_ENUMERATOR) };
enum CurveId : int { MOSSGLOOM_CURVES(MOSSGLOOM_ENUMERATOR) };
#undef MOSSGLOOM_ENUMERATOR

/// The lists above as text, in the order of their ids.
AssetNames GameAssetNames();

}  // namespace mossgloom
