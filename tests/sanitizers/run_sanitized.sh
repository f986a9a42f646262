#!/usr/bin/env bash
# run_sanitized.sh PROGRAM [ARGS...]: runs a test program built with the
# sanitizers. LeakSanitizer's own stop-the-world tracer now and then crashes
# at exit ("Tracer caught signal 11", "LeakSanitizer has encountered a fatal
# error") after every test has passed: a fault of the tool, which reports
# nothing about the program. Only such a run is repeated, once; a failed test
# or a sanitizer's report in either run, any other failure and a second tool
# crash fail the test.
set -uo pipefail

log=$(mktemp)
trap 'rm -f "$log"' EXIT

# A crash of the tracer that is all that went wrong: no test failed, no
# sanitizer reported anything.
tracer_crash_alone() {
    grep -qF "LeakSanitizer has encountered a fatal error" "$log" &&
        ! grep -qE "^\[  FAILED  \]|ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error:" "$log"
}

for attempt in 1 2; do
    "$@" >"$log" 2>&1
    status=$?
    cat "$log"
    if grep -qE "^\[  FAILED  \]" "$log"; then
        echo "run_sanitized: tests failed (attempt $attempt)" >&2
        exit 1
    fi
    [ "$status" -eq 0 ] && exit 0
    tracer_crash_alone || exit "$status"
    echo "run_sanitized: LeakSanitizer's tracer crashed at exit (attempt $attempt)" >&2
done
exit "$status"
