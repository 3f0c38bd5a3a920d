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
  local window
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

HeldEscapeEndsItCleanly() {
  start_display
  start_game
  until focus_window; do
    game_runs || fail "It ended by itself"
    sleep 0.1
  done
  xdotool keydown Escape
  expect_exit_code 0
  [[ -z $(complaints) ]] || fail "It complained"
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
    "$assets/fonts/font_dialog.json" "$assets/shaders/shd_KawaseUp.glsl"; do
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
export XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch ALSOFT_DRIVERS=null
"$2"
