#!/bin/sh
# Runs the test functions of a Qt Test suite each alone in a process of its
# own, then all of them in reverse order in one process, so that a test that
# leans on what an earlier one left behind fails here.
# Usage: any_order.sh SUITE_EXE
set -u
suite=$1

functions=$("$suite" -functions 2>/dev/null | sed -n 's/()$//p')
if [ -z "$functions" ]; then
    echo "$suite lists no test functions" >&2
    exit 1
fi

status=0
for function in $functions; do
    if ! "$suite" -silent "$function"; then
        echo "FAILED alone: $function" >&2
        status=1
    fi
done

count=$(printf '%s\n' $functions | wc -l)
if [ "$count" -gt 1 ]; then
    reversed=$(printf '%s\n' $functions | sed -n '1!G;h;$p')
    # shellcheck disable=SC2086  # one argument per function name
    if ! "$suite" -silent $reversed; then
        echo "FAILED in reverse order: $(echo $reversed)" >&2
        status=1
    fi
fi
exit $status
