#!/usr/bin/env bash
# run_sanitized.sh PROGRAM [ARGS...]: runs a test program built with the
# sanitizers. LeakSanitizer's own stop-the-world tracer now and then crashes
# at exit ("Tracer caught signal 11", "LeakSanitizer has encountered a fatal
# error") after every test has passed: a fault of the tool, which reports
# nothing about the program. Such a run is repeated once; any report, any
# other failure and a second tool crash fail the test.
set -uo pipefail

log=$(mktemp)
trap 'rm -f "$log"' EXIT

for attempt in 1 2; do
    "$@" >"$log" 2>&1
    status=$?
    cat "$log"
    [ "$status" -eq 0 ] && exit 0
    if ! grep -qF "LeakSanitizer has encountered a fatal error" "$log" ||
        grep -qE "ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error:" "$log"; then
        exit "$status"
    fi
    echo "run_sanitized: LeakSanitizer's tracer crashed at exit (attempt $attempt)" >&2
done
exit "$status"
