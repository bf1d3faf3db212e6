#!/usr/bin/env bash
# Drives the real orvela binary under Xvfb the way a person would: the window appears,
# "Vykreslit" turns the drawing area white, a maze file is opened through the real open dialog,
# the path is found and stepped along, and the maze is saved under a new name through the real
# save dialog; the bytes written must equal the file that was opened.
#
# Usage: orvela_e2e.sh ORVELA_BINARY MAZE_FILE
set -euo pipefail

binary=$1
maze=$2
work=$(mktemp -d)
app_pid=""
xvfb_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/last.png" ] && cp "$work/last.png" "${E2E_KEEP_SHOT:-/tmp/orvela_e2e_failure.png}" || true
  exit 1
}

# A display of our own: the first free number from 90 on.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"

# Qt's own dialogs, whatever desktop theme the machine has.
export QT_QPA_PLATFORM=xcb
export QT_QPA_PLATFORMTHEME=""
unset XDG_CURRENT_DESKTOP || true

"$binary" >"$work/app.log" 2>&1 &
app_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Orvela$' | head -n 1) ||
  fail "the window Orvela did not appear"
[ -n "$window" ] || fail "the window Orvela did not appear"
sleep 0.5

# The window has no frame under a bare X server: its height is the menu bar's plus the
# 887-pixel client area, and the client area starts right below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$window")"
win_x=$X
win_y=$Y
menu_h=$((HEIGHT - 887))
[ "$menu_h" -gt 0 ] && [ "$menu_h" -lt 80 ] || fail "unexpected window height $HEIGHT"

shot() { import -window root "$work/last.png"; }
# pixel X Y: the colour of a pixel of the client area, as "R,G,B".
pixel() {
  convert "$work/last.png" -format "%[fx:int(255*p{$((win_x + $1)),$((win_y + menu_h + $2))}.r)],%[fx:int(255*p{$((win_x + $1)),$((win_y + menu_h + $2))}.g)],%[fx:int(255*p{$((win_x + $1)),$((win_y + menu_h + $2))}.b)]" info:
}
expect_pixel() {
  local got
  got=$(pixel "$1" "$2")
  [ "$got" = "$3" ] || fail "$4: pixel ($1, $2) is $got, expected $3"
}
# click X Y: a left click at a point of the client area.
click() {
  xdotool mousemove --sync $((win_x + $1)) $((win_y + menu_h + $2)) click 1
  sleep 0.4
}
# Opens the "Soubor" menu and chooses its item number N (1 = "Novy"; separators are skipped).
soubor_item() {
  xdotool mousemove --sync $((win_x + 20)) $((win_y + menu_h / 2)) click 1
  sleep 0.4
  for _ in $(seq "$1"); do
    xdotool key Down
  done
  xdotool key Return
  sleep 0.6
}
# Types a file name into the file dialog that has just opened and confirms it.
answer_file_dialog() {
  local dialog=""
  for _ in $(seq 100); do
    dialog=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -v "^$window\$" | tail -n 1 || true)
    [ -n "$dialog" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || fail "$2 did not open"
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  sleep 0.3
  xdotool key ctrl+a
  xdotool type --delay 5 "$1"
  xdotool key Return
  sleep 0.8
}

# Drawing area: 8, 56 in the client area, 820 x 820. Black until the first redraw.
shot
expect_pixel 400 400 "0,0,0" "the drawing area before the first redraw"

# "Vykreslit" at 688, 8 (75 x 25).
click 725 20
shot
expect_pixel 400 400 "255,255,255" "the drawing area after Vykreslit"
expect_pixel 820 860 "255,255,255" "the drawing area's far corner after Vykreslit"

# "Otevrit" is the second item of "Soubor".
soubor_item 2
answer_file_dialog "$maze" "the open dialog"
shot
# The maze's top-left grid corner lies at (8, 56): black grid pixel.
expect_pixel 8 56 "0,0,0" "the grid corner after opening the maze"

# "Nalezt cestu" at 128, 8 (99 x 25): the path appears in aqua. It leaves the heroine's
# corner downwards, so cell (0, 1) lies on it: its square starts at 8 + 1, 56 + 11.
click 177 20
shot
expect_pixel $((8 + 5)) $((56 + 15)) "0,255,255" "a path cell after Nalezt cestu"

# "Vpred" at 496, 8: step 0 shows the heroine's cell alone, so cell (1, 0) is white again.
click 533 20
shot
expect_pixel $((8 + 5)) $((56 + 15)) "255,255,255" "a later path cell at step 0"
expect_pixel $((8 + 1)) $((56 + 1)) "0,255,255" "the heroine's cell at step 0"

# "Ulozit jako..." is the fourth item of "Soubor".
copy="$work/copy of maze.txt"
soubor_item 4
answer_file_dialog "$copy" "the save dialog"
for _ in $(seq 50); do
  [ -f "$copy" ] && break
  sleep 0.1
done
[ -f "$copy" ] || fail "Ulozit jako... wrote no file"
cmp "$maze" "$copy" || fail "the saved file differs from the opened one"

kill -0 "$app_pid" 2>/dev/null || fail "the application ended early"
# "Konec" is the fifth item: the application ends.
soubor_item 5
for _ in $(seq 50); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
  fail "Konec did not end the application"
fi
app_pid=""
echo "end-to-end: 1 passed, 0 failed"
