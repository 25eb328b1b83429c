#!/usr/bin/env bash
# Runs the real program headless for 300 frames on a fresh data folder: it must exit 0 and
# reach the "Menu" scene, and a second start must read what the first one stored.
set -u
game="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
"$game" --frames 300 --data-dir "$dir/files" >"$dir/log1" 2>&1
rc=$?
cat "$dir/log1"
[ $rc -eq 0 ] || { echo "smoke: exit code $rc"; exit 1; }
grep -q 'Scene "Menu" loaded' "$dir/log1" || { echo "smoke: the menu was not reached"; exit 1; }
[ -s "$dir/files/prefs.json" ] || { echo "smoke: no preferences were stored"; exit 1; }
"$game" --frames 200 --data-dir "$dir/files" --screenshot "$dir/menu.png" >"$dir/log2" 2>&1 || { cat "$dir/log2"; echo "smoke: second start failed"; exit 1; }
[ -s "$dir/menu.png" ] || { echo "smoke: no screenshot"; exit 1; }
if grep -E '\[(error|critical)\]' "$dir/log1" "$dir/log2"; then echo "smoke: errors in the log"; exit 1; fi
echo "smoke: ok"
