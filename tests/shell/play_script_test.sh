#!/usr/bin/env bash
# ./play as a player meets it, in a copy of the script with stand-ins for the package check, the
# build and the game, so nothing is installed, built or played:
#  - with no display it says so before building anything, and the run it suggests uses a fresh
#    data folder and a script that exists;
#  - a run without a window builds, runs the game with the arguments given and says what it did.
# Usage: play_script_test.sh SOURCE_DIR
set -u
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

repo="$work/repo"
mkdir -p "$repo/.ci" "$repo/build/release" "$work/bin"
cp "$source_dir/play" "$repo/play"
note_call() { printf '#!/bin/sh\necho "%s $*" >> "%s/calls"\n%s\n' "$1" "$work" "${2:-exit 0}"; }
note_call deps > "$repo/.ci/deps"
note_call cmake > "$work/bin/cmake"
note_call brivex 'exit 3' > "$repo/build/release/brivex"
chmod +x "$repo/play" "$repo/.ci/deps" "$work/bin/cmake" "$repo/build/release/brivex"

play() {
  rm -f "$work/calls"
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER PATH="$work/bin:$PATH" HOME="$work/home" \
    XDG_DATA_HOME= "$repo/play" "$@" > "$work/out" 2> "$work/err"
  status=$?
  calls="$(cat "$work/calls" 2>/dev/null)"
}

# No display, a window asked for.
play --window 1600x900
[ "$status" -eq 1 ] || fail "no display: exit status $status, expected 1"
grep -q "no display" "$work/err" || fail "no display: the message does not say so: $(cat "$work/err")"
[ -z "$calls" ] || fail "no display: it went on to: $calls"
suggested="$(grep -o '\./play --headless.*' "$work/err")"
[ -n "$suggested" ] || fail "no display: no run without a window is suggested"
case "$suggested" in
  *'--data-dir "$(mktemp -d)"'*) ;;
  *) fail "the suggested run does not use a fresh data folder: $suggested" ;;
esac
script="$(sed -n 's/.*--script \([^ ]*\).*/\1/p' <<< "$suggested")"
[ -f "$source_dir/$script" ] || fail "the suggested script \"$script\" does not exist"

# No display, no window asked for: it builds and runs, then says what it did.
play --headless --data-dir "$work/data" --frames 10
[ "$status" -eq 3 ] || fail "headless: the game's exit status $status was not passed on (3)"
grep -q "^cmake " <<< "$calls" || fail "headless: nothing was built: $calls"
grep -qx "brivex --headless --data-dir $work/data --frames 10" <<< "$calls" ||
  fail "headless: the game did not get the arguments: $calls"
grep -q "without a window" "$work/out" || fail "headless: it does not say how it ran the game: $(cat "$work/out")"
grep -q "exit status 3" "$work/out" || fail "headless: it does not say how the game ended: $(cat "$work/out")"
grep -q "$work/data" "$work/out" || fail "headless: it does not name the data folder: $(cat "$work/out")"

[ "$failures" -eq 0 ] && echo "play script: all checks passed"
exit $((failures > 0))
