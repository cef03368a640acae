#!/bin/sh
# A headless test play of level files that do not load must end with exit code 1 and, on its
# last line, the loader's message naming the file, never look like a good run of the built-in
# level; a test play of good files (copies of the built-in ones) must run and exit 0.
# usage: bad_level_files.sh LEVEL_DATA_DIR PROGRAM ARG...  (each case adds --data-dir and --level-dir)
builtin=$1
program=$2
shift 2
work=$(mktemp -d)
failed=0
segment='{"Name":"S","location":"City","Tiles":["Nope"],"MinSpawnDistance":"0","MaxSpawnDistance":"0","TimeUntilNextAllowed":"0"}'
# put FOLDER NAME TEXT: TEXT is "copy" (the built-in file), "none" (no file) or the file's text.
put() {
    case "$3" in
    copy) cp "$builtin/ServerData_$(echo "$2" | tr A-Z a-z).json" "$1/ServerData_$2.json" ;;
    none) ;;
    *) printf '%s' "$3" >"$1/ServerData_$2.json" ;;
    esac
}
# check LABEL TILES SEGMENTS EXIT NAMED ARG...: NAMED is the file the last line must name.
check() {
    label=$1 d="$work/$1" want=$4 named=$5
    mkdir -p "$d"
    put "$d" Tiles "$2"
    put "$d" Segments "$3"
    shift 5
    "$program" "$@" --data-dir "$d/data" --level-dir "$d" >/dev/null 2>"$d.err"
    rc=$?
    last=$(tail -n 1 "$d.err")
    if [ "$rc" -ne "$want" ] || { [ "$want" -ne 0 ] && ! echo "$last" | grep -qF "$d/$named"; }; then
        echo "$label: exit $rc (wanted $want), last line: $last"
        failed=1
    fi
    [ -z "$VERBOSE" ] || echo "$label: exit $rc: $last"
}
check good copy copy 0 - "$@"
check no-tiles-file none copy 1 ServerData_Tiles.json "$@"
check tile-type-unknown '{"Tiles":[{"Name":"A","Type":"Nope"}]}' copy 1 ServerData_Tiles.json "$@"
check tiles-not-json '{"Tiles":[' copy 1 ServerData_Tiles.json "$@"
check no-segments-file copy none 1 ServerData_Segments.json "$@"
check segments-wrong-type copy '{"Segments":{"S":1}}' 1 ServerData_Segments.json "$@"
check segment-names-a-missing-tile copy "{\"Segments\":[$segment]}" 1 ServerData_Tiles.json "$@"
rm -rf "$work"
exit $failed
