#!/usr/bin/env bash
# Drives the real orvela binary under Xvfb the way a person would: the window appears,
# "Vykreslit" turns the drawing area white, a maze file is opened through the real open dialog,
# the path is found and stepped along, and the maze is saved under a new name through the real
# save dialog; the bytes written must equal the file that was opened. Then a wall line is drawn
# with the mouse, undone and redone with the keyboard, "Konec" with the unsaved line asks and is
# cancelled, the maze is saved again and must hold the line, and "Konec" ends the application
# without a question.
#
# Then the scouts' patrols are played to their end with the play key; an edit is killed and
# brought back by the next start; and on a 1366 x 768 screen the window fits and the maze's
# bottom rows can be scrolled into view; under openbox its whole frame is on that screen, and
# Ctrl with the wheel zooms about the cell under the pointer.
#
# Usage: orvela_e2e.sh ORVELA_BINARY MAZE_FILE ORVELA_CLI_BINARY
set -euo pipefail

binary=$1
maze=$2
cli=$3
work=$(mktemp -d)
app_pid=""
xvfb_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -f "$work/last.png" ]; then
    cp "$work/last.png" "${E2E_KEEP_SHOT:-/tmp/orvela_e2e_failure.png}" || true
  fi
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

# Settings (the recent files) and recovery files of this run's own, not the user's.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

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
if [ "$menu_h" -le 0 ] || [ "$menu_h" -ge 80 ]; then
  fail "unexpected window height $HEIGHT"
fi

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
# pointer_to X Y: the pointer onto a point of the client area. "mousemove --sync" waits for a
# motion that never comes when the pointer is already there, so that move is left out.
pointer_to() {
  local x=$((win_x + $1)) y=$((win_y + menu_h + $2))
  if [ "$(xdotool getmouselocation | cut -d ' ' -f 1,2)" != "x:$x y:$y" ]; then
    xdotool mousemove --sync "$x" "$y"
  fi
}
# click X Y: a left click at a point of the client area.
click() {
  pointer_to "$1" "$2"
  xdotool click 1
  sleep 0.4
}
# Opens the "Soubor" menu and chooses its item number N (1 = "Novy"; separators are skipped).
soubor_item() {
  pointer_to 20 $((menu_h / 2 - menu_h)) # the menu bar, above the client area
  xdotool click 1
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

# cell_x X, cell_y Y: the client-area coordinates of the centre of a cell of the maze; the
# drawing area starts at (8, 56) and a cell is 10 pixels wide, grid line included.
cell_x() { echo $((8 + 10 * $1 + 5)); }
cell_y() { echo $((56 + 10 * $1 + 5)); }
# expect_row0_line COLOUR WHAT: cells 5 to 9 of row 0 have the colour.
expect_row0_line() {
  local x
  for x in 5 6 7 8 9; do
    expect_pixel "$(cell_x "$x")" "$(cell_y 0)" "$1" "$2, cell ($x, 0)"
  done
}
# expect_title TEXT WHAT: the main window's title becomes TEXT within two seconds.
expect_title() {
  local got=""
  for _ in $(seq 20); do
    got=$(xdotool getwindowname "$window")
    [ "$got" = "$1" ] && return 0
    sleep 0.1
  done
  fail "$2: the title is \"$got\", expected \"$1\""
}
# press_key KEYS: a key stroke to the main window, with the keyboard focus on it.
press_key() {
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 0.2
  xdotool key --window "$window" "$1"
  sleep 0.5
}

# Drawing area: 8, 56 in the client area, 820 x 820. Black until the first redraw.
shot
expect_pixel 400 400 "0,0,0" "the drawing area before the first redraw"

# "Vykreslit" at 688, 8 (75 x 25).
click 725 20
shot
expect_pixel 400 400 "255,255,255" "the drawing area after Vykreslit"
expect_pixel 820 860 "255,255,255" "the drawing area's far corner after Vykreslit"

# "Otevrit" is the third item of "Soubor", after "Novy" and "Generovat bludiste...".
soubor_item 3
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

# "Ulozit jako..." is the fifth item of "Soubor".
copy="$work/copy of maze.txt"
soubor_item 5
answer_file_dialog "$copy" "the save dialog"
for _ in $(seq 50); do
  [ -f "$copy" ] && break
  sleep 0.1
done
[ -f "$copy" ] || fail "Ulozit jako... wrote no file"
cmp "$maze" "$copy" || fail "the saved file differs from the opened one"

kill -0 "$app_pid" 2>/dev/null || fail "the application ended early"
expect_title "copy of maze.txt — Orvela" "after the save"

# A wall line over row 0's cells 5 to 9, free in the opened maze: the press on cell 5, the
# pointer jumps to cell 7 and to cell 9, and the button is released there. The cells between
# the jumps become walls as well.
row0=$(sed -n 2p "$maze")
[ "${row0:5:5}" = "....." ] || fail "row 0's cells 5 to 9 of $maze are not free: $row0"
for x in 5 6 7 8 9; do
  expect_pixel "$(cell_x "$x")" "$(cell_y 0)" "255,255,255" "free cell ($x, 0) before the drawing"
done
pointer_to "$(cell_x 5)" "$(cell_y 0)"
sleep 0.2
xdotool mousedown 1
sleep 0.2
pointer_to "$(cell_x 7)" "$(cell_y 0)"
sleep 0.2
pointer_to "$(cell_x 9)" "$(cell_y 0)"
sleep 0.2
xdotool mouseup 1
sleep 0.4
shot
expect_row0_line "255,0,0" "the drawn wall line"
expect_pixel "$(cell_x 10)" "$(cell_y 0)" "255,255,255" "the free cell (10, 0) past the line"
expect_pixel "$(cell_x 5)" "$(cell_y 1)" "255,255,255" "the free cell (5, 1) below the line"
expect_title "copy of maze.txt* — Orvela" "after the drawing"

# "Zpet" (Ctrl+Z) takes the whole line back in one step, to the saved content.
press_key ctrl+z
shot
expect_row0_line "255,255,255" "the line after Zpet"
expect_title "copy of maze.txt — Orvela" "after Zpet"

# "Znovu" (Ctrl+Y) brings it back.
press_key ctrl+y
shot
expect_row0_line "255,0,0" "the line after Znovu"
expect_title "copy of maze.txt* — Orvela" "after Znovu"

# "Konec" (the ninth item, after both export items and the recent files) with the line unsaved
# asks first; "Storno" (Escape) keeps the window and the line.
soubor_item 9
question=$(timeout 10 xdotool search --sync --onlyvisible --name '^Neulozene zmeny$' | head -n 1) ||
  fail "Konec with unsaved work did not ask"
[ -n "$question" ] || fail "Konec with unsaved work did not ask"
xdotool windowfocus --sync "$question" 2>/dev/null || true
sleep 0.3
xdotool key Escape
sleep 0.6
kill -0 "$app_pid" 2>/dev/null || fail "Storno did not keep the application"
expect_title "copy of maze.txt* — Orvela" "after Storno"

# Saved under a new name, the file is the opened one with the five cells turned to walls.
drawn="$work/drawn maze.txt"
soubor_item 5
answer_file_dialog "$drawn" "the second save dialog"
for _ in $(seq 50); do
  [ -f "$drawn" ] && break
  sleep 0.1
done
[ -f "$drawn" ] || fail "Ulozit jako... wrote no file for the drawn maze"
sed '2s/^\(.....\)...../\1XXXXX/' "$maze" >"$work/expected.txt"
cmp "$work/expected.txt" "$drawn" || fail "the saved drawn maze differs from the expected bytes"
expect_title "drawn maze.txt — Orvela" "after saving the drawn maze"

# "Konec" is the ninth item: with everything saved, the application ends without a question.
soubor_item 9
for _ in $(seq 50); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
  fail "Konec did not end the application"
fi
app_pid=""

# find_window TITLE WHAT: the main window with a title matching TITLE found and measured.
find_window() {
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1) || fail "$2"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$window")"
  win_x=$X
  win_y=$Y
  win_h=$HEIGHT
}
# start_app ARGS...: the application started again with ARGS, its window found and measured.
start_app() {
  "$binary" "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
  find_window 'Orvela$' "the window did not appear for $*"
}
stop_app() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

# Playing: the scouts' patrols of examples/scouts.txt played to their end with the play key
# (F5) show what orvela-cli render --step 7 draws.
scouts="$(dirname "$maze")/scouts.txt"
start_app "$scouts"
click 177 20
press_key F5
sleep 2
shot
"$cli" render "$scouts" --step 7 -o "$work/krok7.png" || fail "orvela-cli render --step 7"
convert "$work/last.png" -crop "820x820+$((win_x + 8))+$((win_y + menu_h + 56))" +repage \
  "$work/view.png"
differ=$(compare -metric AE "$work/view.png" "$work/krok7.png" null: 2>&1 || true)
[ "$differ" = "0" ] || fail "the played patrols differ from render --step 7 in $differ pixels"
stop_app

# Recovery: an edit, the application killed, a new start offers the work back, and "Ano"
# brings exactly that content back, unsaved.
export ORVELA_OBNOVA_MS=300
start_app "$maze"
click "$(cell_x 5)" "$(cell_y 0)"
expect_title "$(basename "$maze")* — Orvela" "after the edit to recover"
sleep 1
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
"$binary" >"$work/app.log" 2>&1 &
app_pid=$!
question=$(timeout 20 xdotool search --sync --onlyvisible --name '^Obnoveni$' | head -n 1) ||
  fail "the new start did not offer the work back"
xdotool windowfocus --sync "$question" 2>/dev/null || true
sleep 0.3
xdotool key Return
find_window '\*.*Orvela$' "the work brought back is not unsaved work"
recovered="$work/recovered.txt"
soubor_item 5
answer_file_dialog "$recovered" "the save dialog after recovery"
for _ in $(seq 50); do
  [ -f "$recovered" ] && break
  sleep 0.1
done
sed '2s/^\(.....\)./\1X/' "$maze" >"$work/expected_recovered.txt"
cmp "$work/expected_recovered.txt" "$recovered" || fail "the recovered maze differs"
stop_app
unset ORVELA_OBNOVA_MS

# The language: a file that cannot be opened says so in a box titled in the language chosen by
# "--lang" (the file stays the first other argument), else by ORVELA_LANG, else Czech.
# expect_box TITLE WHAT ARGS...: the application started with ARGS shows a box titled TITLE.
expect_box() {
  local title=$1 what=$2
  shift 2
  "$binary" "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
  timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null ||
    fail "no box titled $title $what"
  stop_app
}
missing="$work/no such maze.txt"
expect_box "Error" "with --lang en" --lang en "$missing"
ORVELA_LANG=en expect_box "Chyba" "with --lang=cs over ORVELA_LANG=en" --lang=cs "$missing"
ORVELA_LANG=en expect_box "Error" "with ORVELA_LANG=en" "$missing"
expect_box "Chyba" "without a choice" "$missing"

# A small screen: on 1366 x 768 the window fits, and the 80 x 80 maze's television (cell
# (0, 78), below the visible part) can be scrolled into view.
kill "$xvfb_pid" 2>/dev/null || true
wait "$xvfb_pid" 2>/dev/null || true
Xvfb ":$display" -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
serpentine="$(dirname "$maze")/serpentine.txt"
start_app "$serpentine"
[ $((win_y + win_h)) -le 768 ] || fail "the window runs off the 1366 x 768 screen: $win_y + $win_h"
# The maze did not fit, so it opened zoomed out; "Skutecna velikost" brings back 100 %.
press_key ctrl+0
# The column of pixels through the middle of the television's cell: its icon's bars, top to
# bottom, are black, white three times, black three times.
tv_column() {
  convert "$work/last.png" -crop "1x$((win_h - menu_h - 56))+$((win_x + 8 + 5))+$((win_y + menu_h + 56))" \
    +repage -depth 8 txt:- | awk 'NR > 1 { print ($0 ~ /#000000/) ? "B" : (($0 ~ /#FFFFFF/) ? "W" : "o") }' |
    tr -d '\n'
}
shot
tv_column | grep -q WBWWWBBBW && fail "the television is in view before scrolling"
pointer_to 400 300
xdotool click --repeat 80 --delay 10 5
sleep 0.5
shot
tv_column | grep -q WBWWWBBBW || fail "the television cannot be scrolled into view"
stop_app

# A real window manager (openbox) on the 1366 x 768 screen: the whole frame, title bar and
# borders as _NET_FRAME_EXTENTS gives them, lies on the screen. Then the 80 x 80 maze, fitted,
# zoomed in with Ctrl and the wheel over a cell: a click after the zoom edits the very cell the
# same click edited before it. With ORVELA_SCREENSHOT set, the fitted window's screen is kept
# there (the README's picture).
if ! command -v openbox >/dev/null 2>&1 || ! command -v xprop >/dev/null 2>&1 ||
  ! command -v xwininfo >/dev/null 2>&1; then
  echo "SKIP: openbox or xprop missing, the checks under a window manager are left out"
  echo "end-to-end: 1 passed, 0 failed"
  exit 0
fi
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" || fail "openbox did not start"
# A first start: nothing stored from the runs above.
export XDG_CONFIG_HOME="$work/config_wm"
start_app "$serpentine"
extents=""
for _ in $(seq 50); do
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  [ -n "$extents" ] && break
  sleep 0.1
done
[ -n "$extents" ] || fail "openbox gave the window no frame extents"
IFS=, read -r fl fr ft fb <<<"$extents"
[ $((ft + fb)) -gt 0 ] || fail "the window has no frame under openbox: $extents"
sleep 1
# The client area's place on the screen as the X server has it (xdotool counts a reparented
# window's frame twice).
X=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
Y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
WIDTH=$(xwininfo -id "$window" | sed -n 's/^ *Width: *//p')
HEIGHT=$(xwininfo -id "$window" | sed -n 's/^ *Height: *//p')
win_x=$X
win_y=$Y
win_h=$HEIGHT
left=$((X - fl)) top=$((Y - ft)) right=$((X + WIDTH + fr)) bottom=$((Y + HEIGHT + fb))
if [ "$left" -lt 0 ] || [ "$top" -lt 0 ] || [ "$right" -gt 1366 ] || [ "$bottom" -gt 768 ]; then
  fail "the frame ($left, $top)-($right, $bottom) runs off the 1366 x 768 screen"
fi
echo "frame under openbox: ($left, $top)-($right, $bottom), extents $extents"
shot
if [ -n "${ORVELA_SCREENSHOT:-}" ]; then
  cp "$work/last.png" "$ORVELA_SCREENSHOT"
fi
# At 100 % ("Skutecna velikost") the maze is taller than the view and as wide as it, at 150 % and
# 200 % larger both ways, so each notch keeps the point under the pointer. A cell in the middle
# of the view: a click with "Kreslit zed" (B), or with "Kreslit volno" (E) where that changed
# nothing, saved as before.txt.
press_key ctrl+0
shot
cp "$work/last.png" "$work/actual.png"
px=300 py=300
before="$work/before.txt"
after="$work/after.txt"
press_key b
click "$px" "$py"
soubor_item 5
answer_file_dialog "$before" "the save dialog before the zoom"
for _ in $(seq 200); do
  [ -f "$before" ] && break
  sleep 0.1
done
if cmp -s "$before" "$serpentine"; then
  press_key e
  click "$px" "$py"
  soubor_item 5
  answer_file_dialog "$before" "the second save dialog before the zoom"
  # The second save replaces the file; on a loaded machine that can take a while.
  for _ in $(seq 200); do
    cmp -s "$before" "$serpentine" || break
    sleep 0.1
  done
fi
cmp -s "$before" "$serpentine" && fail "the click before the zoom changed no cell"
press_key ctrl+z
pointer_to "$px" "$py"
xdotool keydown ctrl
xdotool click --repeat 2 --delay 150 4
xdotool keyup ctrl
differ=0
for _ in $(seq 20); do
  sleep 0.5
  shot
  differ=$(compare -metric AE "$work/last.png" "$work/actual.png" null: 2>&1 || true)
  [ "$differ" = "0" ] || break
done
[ "$differ" != "0" ] || fail "Ctrl with the wheel did not zoom"
click "$px" "$py"
soubor_item 5
answer_file_dialog "$after" "the save dialog after the zoom"
for _ in $(seq 200); do
  [ -f "$after" ] && break
  sleep 0.1
done
# changed_cell FILE: the cell where FILE differs from the opened maze, as "X,Y".
changed_cell() {
  paste -d '\n' <(tail -n +2 "$serpentine") <(tail -n +2 "$1") | awk '
    NR % 2 == 1 { a = $0; next }
    { for (i = 1; i <= length($0); i++) if (substr(a, i, 1) != substr($0, i, 1)) print (i - 1) "," (NR / 2 - 1) }' |
    head -n 1
}
cmp -s "$before" "$after" ||
  fail "after the zoom the pointer is over cell $(changed_cell "$after"), before it over $(changed_cell "$before")"
stop_app
kill "$wm_pid" 2>/dev/null || true
echo "end-to-end: 1 passed, 0 failed"
