#!/bin/sh
# Runs exit_probe CASE and checks that it ends with its own status 3 and that
# no sanitizer found anything on the way out.
#   exit_test.sh PROBE CASE
probe=$1
scenario=$2
err=$(mktemp)
trap 'rm -f "$err"' EXIT

"$probe" "$scenario" 2>"$err"
status=$?
cat "$err" >&2
if [ "$status" -ne 3 ]; then
  echo "FAIL: $scenario ended with status $status, not 3" >&2
  exit 1
fi
if grep -q -e 'Sanitizer' -e 'runtime error' "$err"; then
  echo "FAIL: $scenario left a sanitizer report" >&2
  exit 1
fi
echo "PASS: $scenario"
