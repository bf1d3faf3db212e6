#!/usr/bin/env bash
# Fails when a text of the sources has no finished translation in a .ts file: lupdate brings a
# copy of each .ts file up to date with the sources, and every entry it leaves unfinished (a text
# new to the file, a changed one, one never translated) or empty is named.
# Usage: preklady_hotove.sh LUPDATE INCLUDE_DIR TS_FILE... -- SOURCE...
set -euo pipefail
lupdate=$1
include=$2
shift 2
ts_files=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  ts_files+=("$1")
  shift
done
[ $# -gt 0 ] && shift
[ ${#ts_files[@]} -gt 0 ] && [ $# -gt 0 ] || { echo "no .ts files or no sources" >&2; exit 2; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
for ts in "${ts_files[@]}"; do
  copy="$tmp/$(basename "$ts")"
  cp "$ts" "$copy"
  if ! "$lupdate" -I "$include" -source-language cs -no-obsolete -locations none "$@" \
      -ts "$copy" >"$tmp/lupdate.log" 2>&1; then
    cat "$tmp/lupdate.log" >&2
    exit 2
  fi
  # Each message's source, then its translation: unfinished, or finished and empty.
  chybi=$(awk '
    /<message/ { nahlaseno = 0 }
    /<source>/ { zdroj = $0; sub(/.*<source>/, "", zdroj); sub(/<\/source>.*/, "", zdroj) }
    /<translation type="unfinished"/ { print "  unfinished: " zdroj; nahlaseno = 1; next }
    !nahlaseno && /<translation><\/translation>|<translation\/>|<numerusform><\/numerusform>/ {
      print "  empty: " zdroj
      nahlaseno = 1
    }' "$copy")
  if [ -n "$chybi" ]; then
    echo "$(basename "$ts"): texts without a finished translation:"
    echo "$chybi"
    status=1
  else
    echo "$(basename "$ts"): $(grep -c '<message' "$copy") texts, every one translated"
  fi
done
exit $status
