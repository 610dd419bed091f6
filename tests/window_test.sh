#!/usr/bin/env bash
# Starts a real program window under Xvfb, finds it by its caption, types a key into it, saves a
# screenshot and checks that it shows the page, measures the processor time the program uses
# while it waits for a key, closes the window and checks that the program ended.
# WINDOW_TEST_SHOT=FILE keeps the screenshot.
set -euo pipefail
build=$1
work=$(mktemp -d)
prog=""
xvfb=""
cleanup() {
  [ -n "$prog" ] && kill "$prog" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "window test: $*"; [ -f "$work/prog.log" ] && sed 's/^/  program: /' "$work/prog.log"; exit 1; }

# Without any display the program says so and ends, rather than wait in a window nobody sees.
status=0
nodisplay=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$build/orvane" 2>&1) || status=$?
[ "$status" = 1 ] && echo "$nodisplay" | grep -q "cannot open a window" ||
  fail "without a display the program did not end with its message (status $status): $nodisplay"

# A free display number: Xvfb refuses one that is taken, so try a few.
for _ in $(seq 20); do
  n=$(( 100 + RANDOM % 800 ))
  [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 && break
  kill "$xvfb" 2>/dev/null || true
  xvfb=""
done
[ -n "$xvfb" ] || fail "could not start Xvfb"

# A freshly started virtual display, busy on a loaded machine, now and then refuses the first
# connection: the program then says it has no display and ends. Start it again, twice at most.
win=""
for _ in 1 2 3; do
  "$build/orvane" >"$work/prog.log" 2>&1 &
  prog=$!
  # Up to 30 s: with the whole suite running beside it, loading the fonts can take a while.
  for _ in $(seq 300); do
    win=$(xdotool search --name '^Orvane$' 2>/dev/null | head -n1 || true)
    [ -n "$win" ] && break
    kill -0 "$prog" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$win" ] && break
  kill -0 "$prog" 2>/dev/null && break
  grep -q "cannot open a window" "$work/prog.log" || fail "the program ended before its window showed"
  prog=""
  sleep 1
done
[ -n "$prog" ] || fail "the program ended before its window showed"
[ -n "$win" ] || fail "no window captioned Orvane"
sleep 0.5
xdotool key --window "$win" 1

# The page: mostly white, with dark text on it, inside the dark margins. A loaded machine may
# take a while to show it, so look again for a few seconds before failing.
shows_page() {
  import -window root "$work/shot.png" || return 1
  read -r white dark < <(convert "$work/shot.png" -colorspace gray -format '%[fx:mean>0.5?1:0] %[fx:minima<0.2?1:0]\n' info:)
  colours=$(convert "$work/shot.png" -format '%k' info:)
  [ "$colours" -gt 2 ] && [ "$white" = 1 ] && [ "$dark" = 1 ]
}
for _ in $(seq 20); do shows_page && break; sleep 0.5; done
[ -n "${WINDOW_TEST_SHOT:-}" ] && cp "$work/shot.png" "$WINDOW_TEST_SHOT"
echo "screenshot: $colours colours"
shows_page || fail "the window's screenshot shows no page"

# After a resize the whole page shows at the new size, its aspect kept: 800 x 300 holds a page
# 480 wide in the middle, with margins left and right.
xdotool windowsize "$win" 800 300
pixel() { convert "$work/small.png" -format "%[fx:int(255*p{$1,$2}.g)]" info:; }
fits() {
  import -window "$win" "$work/small.png" || return 1
  size=$(convert "$work/small.png" -format '%w %h' info:)
  [ "$size" = "800 300" ] || return 1
  margin=$(pixel 60 150); page=$(pixel 400 290)
  [ "$margin" -lt 128 ] && [ "$page" -gt 200 ]
}
for _ in $(seq 20); do fits && break; sleep 0.5; done
[ -n "${WINDOW_TEST_SHOT:-}" ] && cp "$work/small.png" "${WINDOW_TEST_SHOT%.png}-small.png"
[ "$size" = "800 300" ] || fail "the window is $size after resizing it to 800 x 300"
echo "after resize: margin $margin, page $page"
[ "$margin" -lt 128 ] && [ "$page" -gt 200 ] || fail "the page is not redrawn to fit the resized window"

# A program waiting for a key sleeps on the event queue instead of polling.
ticks() { awk '{print $14 + $15}' "/proc/$prog/stat"; }
hz=$(getconf CLK_TCK)
# Measured twice at most: on a loaded machine the first span may still hold the redraw after the
# resize; a program that spins fails both.
for _ in 1 2; do
  t0=$(ticks); sleep 4; t1=$(ticks)
  cpu=$(( (t1 - t0) * 100 * 100 / (4 * hz) ))  # hundredths of a percent
  echo "processor use while waiting: $(( cpu / 100 )).$(printf '%02d' $(( cpu % 100 )))%"
  [ "$cpu" -lt 300 ] && break
done
[ "$cpu" -lt 300 ] || fail "the waiting program uses too much processor time"

# Close it as a window manager does: ask the window to close (WM_DELETE_WINDOW).
python3 - "$win" <<'PY' || fail "could not ask the window to close"
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
d = x.XOpenDisplay(None)
if not d:
    sys.exit(1)
ev = XEvent()
ev.xclient.type = 33  # ClientMessage
ev.xclient.window = int(sys.argv[1])
ev.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
ev.xclient.format = 32
ev.xclient.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(d, int(sys.argv[1]), 0, 0, ctypes.byref(ev))
x.XFlush.argtypes = [ctypes.c_void_p]
x.XFlush(d)
PY
for _ in $(seq 100); do kill -0 "$prog" 2>/dev/null || break; sleep 0.1; done
kill -0 "$prog" 2>/dev/null && fail "the program did not end when its window was closed"
status=0
wait "$prog" || status=$?
prog=""
[ "$status" = 0 ] || fail "the program ended with status $status after its window was closed"
echo "window test passed"
