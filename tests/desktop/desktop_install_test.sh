#!/usr/bin/env bash
# The desktop files as installed: the project installed into a fresh prefix, its shared-mime-info
# database built there, and GIO (what the file managers use) asked, with that prefix before the
# system's folders, which type each file has, which application opens a maze and what the
# thumbnailer makes of one.
# Usage: desktop_install_test.sh CMAKE BUILD_DIR SOURCE_DIR
set -euo pipefail
cmake=$1 build=$2 src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/usr
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

"$cmake" -DCMAKE_INSTALL_PREFIX="$prefix" -P "$build/cmake_install.cmake" >"$work/install.log"
for f in bin/orvela bin/orvela-cli share/applications/orvela.desktop \
  share/mime/packages/orvela-bludiste.xml share/thumbnailers/orvela.thumbnailer \
  share/metainfo/cz.orvela.Orvela.metainfo.xml; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
grep -qx 'MimeType=application/x-orvela-bludiste;' "$prefix/share/applications/orvela.desktop" ||
  fail "the desktop entry does not name the maze type"
# The software centres' screenshots are the README's pictures.
metainfo=$prefix/share/metainfo/cz.orvela.Orvela.metainfo.xml
shots=$(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo")
[ -n "$shots" ] || fail "no screenshots"
for shot in $shots; do
  [ -f "$src/docs/$shot" ] || fail "screenshot $shot is not in docs/"
done

# The database, as a package's trigger builds it; its parser complains on standard error (and so
# does it about a folder that is not searched, hence XDG_DATA_DIRS).
XDG_DATA_DIRS="$prefix/share:/usr/share" update-mime-database "$prefix/share/mime" \
  2>"$work/umd.err" >/dev/null
if [ -s "$work/umd.err" ]; then
  fail "update-mime-database: $(cat "$work/umd.err")"
fi
grep -qx 'application/x-orvela-bludiste text/plain' "$prefix/share/mime/subclasses" ||
  fail "not a sub-class of text/plain"
grep -q '^[0-9]*:application/x-orvela-bludiste:\*\.bludiste$' "$prefix/share/mime/globs2" ||
  fail "no glob *.bludiste"

# GIO reads the folders of XDG_DATA_DIRS; HOME is empty so that no user's settings count, and PATH
# finds the installed programs (GIO lists only applications it can run).
gio_env=(env -u XDG_DATA_HOME HOME="$work/home" XDG_DATA_DIRS="$prefix/share:/usr/share"
  GIO_USE_VFS=local PATH="$prefix/bin:$PATH")
type_of() {
  "${gio_env[@]}" gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
expect_type() { # FILE TYPE
  local got
  got=$(type_of "$1")
  [ "$got" = "$2" ] || fail "$(basename "$1"): $got, expected $2"
}

files=$work/files
mkdir -p "$files" "$work/home"
# Every example maze: recognised by its content alone, and by the extension; named .txt it stays
# a text file, as before.
for maze in "$src"/examples/*.txt; do
  name=$(basename "$maze" .txt)
  cp "$maze" "$files/$name"
  cp "$maze" "$files/$name.bludiste"
  cp "$maze" "$files/$name.txt"
  expect_type "$files/$name" application/x-orvela-bludiste
  expect_type "$files/$name.bludiste" application/x-orvela-bludiste
  expect_type "$files/$name.txt" text/plain
done
# A maze as the tool writes it.
"$prefix/bin/orvela-cli" generate 21 15 --seed 3 -o "$files/generated"
expect_type "$files/generated" application/x-orvela-bludiste

# Headers the magic takes and those it does not: name, bytes, type.
while IFS='|' read -r name bytes type; do
  printf "$bytes" >"$files/$name"
  expect_type "$files/$name" "$type"
done <<'CASES'
largest|80 80\r\nX...\r\n|application/x-orvela-bludiste
smallest|1 1\r\n&\r\n|application/x-orvela-bludiste
scout_first|5 12\r\n@>v..\r\n|application/x-orvela-bludiste
television_first|9 79\r\n#\r\n|application/x-orvela-bludiste
width_81|81 7\r\n.......\r\n|text/plain
height_90|7 90\r\n.......\r\n|text/plain
three_digits|100 5\r\n.....\r\n|text/plain
lf_only|12 7\n&...\n|text/plain
no_row|12 7\r\nhello\r\n|text/plain
letters|x 5\r\n.....\r\n|text/plain
sentence|hello world\n|text/plain
CASES
cp "$src/docs/screenshot.png" "$files/picture"
expect_type "$files/picture" image/png

# The application opens mazes, and no longer claims every text file; the desktop entries' cache
# is built as a package's trigger builds it.
update-desktop-database "$prefix/share/applications"
"${gio_env[@]}" gio mime application/x-orvela-bludiste >"$work/maze.apps"
grep -q '^Default application.*orvela\.desktop' "$work/maze.apps" ||
  fail "orvela.desktop does not open mazes: $(cat "$work/maze.apps")"
"${gio_env[@]}" gio mime text/plain >"$work/text.apps" || true
if grep -q 'orvela\.desktop' "$work/text.apps"; then
  fail "orvela.desktop still opens every text file"
fi

# The installed thumbnailer's command line, run as a file manager runs it.
thumbnailer=$prefix/share/thumbnailers/orvela.thumbnailer
grep -qx 'MimeType=application/x-orvela-bludiste;' "$thumbnailer" ||
  fail "the thumbnailer does not name the maze type"
exec_line=$(sed -n 's/^Exec=//p' "$thumbnailer")
read -r -a command <<<"$exec_line"
for i in "${!command[@]}"; do
  case ${command[$i]} in
    %i) command[$i]=$files/labyrinth ;;
    %o) command[$i]=$work/thumbnail.png ;;
    %s) command[$i]=128 ;;
  esac
done
env PATH="$prefix/bin:$PATH" "${command[@]}" || fail "the thumbnailer failed: $exec_line"
[ "$(head -c 8 "$work/thumbnail.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "the thumbnail is no PNG"

exit $status
