#!/usr/bin/env bash
# Installs the game under a temporary prefix and runs it there as a player would.
# Usage: installed_game_test.sh <build folder> <case>. CTest's time limit ends any wait in vain.
set -euo pipefail

scratch=$(mktemp -d)
assets=$scratch/prefix/share/mossgloom
errors=$scratch/stderr

clean_up() {
  local running
  running=$(jobs -pr)
  [[ -z $running ]] || kill $running
  wait
  rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
  echo "$1. The game wrote:"
  cat "$errors"
  exit 1
}

start_display() {
  mkfifo "$scratch/display"
  Xvfb -displayfd 3 -screen 0 1280x720x24 -noreset 3>"$scratch/display" 2>/dev/null &
  read -r number <"$scratch/display"
  export DISPLAY=:$number
}

start_game() {
  "$scratch/prefix/bin/mossgloom" 2>"$errors" &
  game=$!
}

game_runs() { kill -0 "$game" 2>/dev/null; }

# There is no window manager to do it. xdotool's own search cannot read a message box's title.
focus_window() {
  window=$(xwininfo -root -children 2>/dev/null | awk '/"Mossgloom"/ { id = $1 } END { print id }')
  [[ -n $window ]] && xdotool windowfocus "$window" 2>/dev/null
}

expect_exit_code() {
  local code=0
  wait "$game" || code=$?
  ((code == $1)) || fail "The exit code is $code, not $1"
}

# What the game wrote to stderr, but for the one line that a machine without sound gets.
complaints() { grep -v '^No sound device' "$errors" || true; }

expect_fatal_error() {
  expect_exit_code 1
  [[ $(complaints | wc -l) == 1 && $(complaints) == *"$1"* ]] || fail "Expected one line with '$1'"
}

expect_message_box() {
  start_game
  while game_runs && [[ -z $(complaints) ]]; do sleep 0.1; done
  local shown=false
  while game_runs; do
    if focus_window; then shown=true && xdotool key Return; fi
    sleep 0.1
  done
  expect_fatal_error "$1"
  $shown || fail "No message box was shown"
}

# Repeats a command until it succeeds. The limit is far beyond the needs of the busiest machine.
await() {
  local limit=$((SECONDS + 300))
  until "$@"; do
    game_runs || fail "It ended by itself before: $*"
    ((SECONDS < limit)) || fail "Waited in vain for: $*"
    sleep 0.1
  done
}

# Prints 1 when a colour is in an area of the window, given as WIDTHxHEIGHT+LEFT+TOP, and else 0.
look_for() {
  import -silent -window "$window" -crop "$2" -depth 8 ppm:- |
    convert - -fuzz 15% -fill black +opaque "$1" -threshold 0 -format '%[fx:maxima]' info:
}

shows() { [[ $(look_for "$@") == 1 ]]; }
lacks() { [[ $(look_for "$@") == 0 ]]; }

# Presses a key once and waits for its effect: two presses within a frame would count as one.
press_and_see() {
  xdotool key "$1"
  await shows "$2" "$3"
}

# For await, where one press too many does no harm: tries a command, and confirms if it fails.
confirming() {
  "$@" && return
  xdotool key z
  return 1
}

open_title() {
  start_game
  await focus_window
  await shows gray50 200x16+220+360 # the splash's hint
  focus_window
  xdotool key z
}

quit_game() {
  xdotool keydown Escape
  expect_exit_code 0
  xdotool keyup Escape
}

# From a title without a save. The save point stands straight above the doors on the way.
walk_to_save_point() {
  await shows yellow 32x32+170+344        # Begin Game
  press_and_see Down yellow 32x32+170+384 # Settings
  xdotool key z
  await lacks yellow 32x32+170+384
  xdotool keydown Up
  await stands_at_save_point
}

# The view follows the player, so the glow-cap is then just above the middle.
stands_at_save_point() { shows '#45c4ab' 40x16+300+174; }

HeldEscapeEndsItCleanly() {
  start_display
  start_game
  await focus_window
  quit_game
  [[ -z $(complaints) ]] || fail "It complained"
}

AHeldArrowKeyMovesTheHeart() {
  start_display
  open_title
  await shows yellow 32x32+170+344         # Begin Game
  press_and_see z yellow 16x32+120+152     # A
  press_and_see z white 16x32+280+110      # the name
  press_and_see Up yellow 32x32+120+400    # Quit
  press_and_see Right yellow 32x32+240+400 # Backspace
  press_and_see Right yellow 32x32+440+400 # Done
  press_and_see z yellow 32x32+146+400     # No
  press_and_see Right yellow 32x32+460+400 # Yes
  local middle=16x16+312+312 top=16x16+312+255
  press_and_see z red $middle
  lacks red $top || fail "The heart is at the top already"

  xdotool keydown Up
  await confirming shows red $top # it is free to move once Kestro has spoken
  lacks red $middle || fail "The heart is still in the middle"
  quit_game
}

ASaveIsThereAfterTheNextStart() {
  start_display
  open_title
  walk_to_save_point
  await confirming test -f "$XDG_DATA_HOME/mossgloom/MOSSGLOOM_KVO_001/file0/info.json"
  xdotool keyup Up
  quit_game

  open_title
  await shows yellow 32x32+170+210 # Continue
  ! stands_at_save_point || fail "The title passes for the grotto"
  xdotool key z
  await lacks yellow 32x32+170+210
  xdotool keydown Up # a game continues a few steps below the save point
  await stands_at_save_point
  quit_game
}

PlaysOnWithoutAFolderForSaves() {
  touch "$XDG_DATA_HOME" # unlike a read-only folder, a file in the way stops root too
  start_display
  open_title
  walk_to_save_point
  await confirming shows '#ff3c3c' 64x32+270+240 # the end of "Save failed."
  quit_game
}

SaysWhenThereIsNoDisplay() {
  start_game
  expect_fatal_error "no display"
}

SaysWhenOpenGlIsTooOld() {
  start_display
  MESA_GL_VERSION_OVERRIDE=2.1 expect_message_box "OpenGL 3.3"
}

NamesAMissingOrDamagedAsset() {
  start_display
  for file in "$(find "$assets/sprites" -name '*.png' -print -quit)" "$assets/sounds/mus_1.ogg" \
    "$assets/sounds/snd_ding.wav" "$assets/fonts/font_dialog.json" \
    "$assets/shaders/shd_KawaseUp.glsl"; do
    name=$(basename "${file%.*}")
    mv "$file" "$scratch/intact"
    expect_message_box "$name"
    head -c $(($(stat -c %s "$scratch/intact") / 2)) "$scratch/intact" >"$file"
    expect_message_box "$name"
    mv "$scratch/intact" "$file"
  done
}

cmake --install "$1" --prefix "$scratch/prefix" >/dev/null
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch ALSOFT_DRIVERS=null MAGICK_THREAD_LIMIT=1
"$2"
