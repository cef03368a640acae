#!/bin/sh
# The services' files in the data folder, each swapped for what a read or write must neither
# crash on, wait on for ever nor follow out of the folder: a link to a file that fails on read
# (/proc/self/mem), a named pipe nobody reads, a link to a file outside, a folder. Every case
# must run to the end (DONE appears in the output) with exit code 0, change nothing outside
# the data folder and, where NAMED is "named", log the file's name.
# usage: service_files.sh DONE NAMED PROGRAM ARG...  (each case adds --data-dir)
done_pattern=$1
named=$2
program=$3
shift 3
work=$(mktemp -d)
outside="$work/outside"
mkdir "$outside"
failed=0
# put KIND FILE
put() {
    case "$1" in
    read-error) ln -s /proc/self/mem "$2" ;;
    pipe) mkfifo "$2" ;;
    link-out)
        printf 'kept as it was\n' >"$outside/${2##*/}"
        ln -s "$outside/${2##*/}" "$2"
        ;;
    folder) mkdir "$2" ;;
    esac
}
snapshot() { ls -l --time-style=+%s.%N "$outside" && cat "$outside"/* 2>/dev/null; }
for name in platform.json consent.json consent.json.tmp notifications.json analytics.jsonl; do
    for kind in read-error pipe link-out folder; do
        d="$work/$name-$kind"
        mkdir "$d"
        put "$kind" "$d/$name"
        before=$(snapshot)
        # A run that waits on a pipe is stopped, and fails, after a minute (killed: a thread
        # waiting in open() does not wake for the polite signal).
        timeout -k 5 60 "$program" "$@" --data-dir "$d" >"$d.out" 2>&1
        rc=$?
        problem=
        if [ "$rc" -ne 0 ]; then
            problem="exit $rc"
        elif ! grep -qF "$done_pattern" "$d.out"; then
            problem="did not run to the end"
        elif [ "$(snapshot)" != "$before" ]; then
            problem="changed a file outside the data folder"
        elif [ "$named" = named ] && ! grep -qF "$d/$name" "$d.out"; then
            problem="logged nothing naming $d/$name"
        fi
        if [ -n "$problem" ]; then
            echo "$name as $kind: $problem; last lines:"
            tail -n 3 "$d.out"
            failed=1
        fi
        [ -z "$VERBOSE" ] || { echo "$name as $kind: exit $rc"; grep -F "$d/$name" "$d.out" | head -n 2; }
    done
done
rm -rf "$work"
exit $failed
