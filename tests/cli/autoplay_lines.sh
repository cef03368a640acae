#!/bin/sh
# Runs the autoplay (PROGRAM ARGS...) and prints its lines without the summary's real-time
# factor, the one figure that depends on the machine, so that two invocations compare byte
# for byte. Exits with the autoplay's code.
out=$("$@") || exit $?
printf '%s\n' "$out" | sed 's/,"realTimeFactor":[^}]*}}$/}}/'
