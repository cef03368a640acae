#!/bin/sh
# A path option given a path the system cannot use must answer one line naming the option and
# exit with code 2, before anything is made or written: a name longer than the 255 bytes a
# folder entry may have, a loop of links, a folder this user may not enter, a named pipe (not
# a folder, and a file that would hold the game until something reads it) and a path with a
# line break, which the one line shows as an escape.
# usage: bad_paths.sh PROGRAM CASE...  (each CASE is a command line, split at spaces, whose
# last word is the path option; the bad path is added after it)
program=$1
shift
work=$(mktemp -d)
failed=0
long=$(printf '%0300d' 0)
ln -s loop "$work/loop"
mkfifo "$work/pipe"
mkdir -p "$work/shut/inside"
chmod 000 "$work/shut"
# Root enters any folder whatever its mode; without the capabilities that let it, it is held
# to the mode bits like everyone else.
shut_runner=
if [ "$(id -u)" -eq 0 ]; then
    shut_runner="setpriv --bounding-set -dac_override,-dac_read_search --"
    if ! $shut_runner sh -c "! ls '$work/shut' >/dev/null 2>&1"; then
        echo "cannot make a folder root may not enter here; the not-enterable cases are skipped"
        shut_runner=skip
    fi
fi
set -f
for args in "$@"; do
    option=${args##* }
    for kind in long-name link-loop not-enterable pipe line-break; do
        wrap=
        case "$kind" in
        long-name) path="$work/$long/x" ;;
        link-loop) path="$work/loop/x" ;;
        not-enterable) path="$work/shut/inside/x" wrap=$shut_runner ;;
        pipe) path="$work/pipe" ;;
        line-break) path="$work/loop/a
b" ;;
        esac
        [ "$wrap" = skip ] && continue
        before=$(ls -lR "$work" 2>/dev/null)
        # shellcheck disable=SC2086
        $wrap "$program" $args "$path" >/dev/null 2>"$work.err"
        rc=$?
        lines=$(wc -l <"$work.err")
        if [ "$rc" -ne 2 ] || [ "$lines" -ne 1 ] || ! grep -q -- "$option: " "$work.err" ||
            [ "$(ls -lR "$work" 2>/dev/null)" != "$before" ]; then
            echo "'$args' with $kind: exit $rc, $lines lines:"
            head -n 5 "$work.err" | cut -c1-300
            failed=1
        fi
        [ -z "$VERBOSE" ] || { echo "'$args' with $kind: exit $rc"; cut -c1-200 "$work.err"; }
    done
done
chmod 755 "$work/shut"
rm -rf "$work" "$work.err"
exit $failed
