#!/usr/bin/env bash
# Starts a real program window under Xvfb, finds it by its caption, types a key into it, saves a
# screenshot, checks that it is not blank, and closes the window.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $prog $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=:$(( 90 + RANDOM % 400 ))
Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
"$build/orvane" >"$work/prog.log" 2>&1 &
prog=$!
win=""
for _ in $(seq 100); do
  win=$(xdotool search --name '^Orvane$' 2>/dev/null | head -n1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "no window captioned Orvane"; cat "$work/prog.log"; exit 1; }
sleep 0.5
xdotool key --window "$win" 1
sleep 0.5
import -window root "$work/shot.png"
colours=$(convert "$work/shot.png" -format '%k' info:)
echo "screenshot colours: $colours"
[ "$colours" -gt 2 ] || { echo "the window's screenshot is blank"; exit 1; }
xdotool windowclose "$win" 2>/dev/null || xdotool key --window "$win" alt+F4 || true
for _ in $(seq 50); do kill -0 $prog 2>/dev/null || break; sleep 0.1; done
if kill -0 $prog 2>/dev/null; then echo "the program did not end when its window was closed"; exit 1; fi
echo "window test passed"
