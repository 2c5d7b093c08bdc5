#!/usr/bin/env python3
"""Paired start-up runs of Tessivar and of a bare Qt window of its shape.

Runs on the display that tests/xvfb-session gives it (an Xvfb started with
-noreset, so that the server does not reset between clients), warms the font
cache, then starts the two programs in alternation, each with the probe
preloaded, each run giving the time from process start to the end of the main
window's first complete paint and the peak resident memory. Prints medians and
the ratio; one more Tessivar run measures Enter to the result painted.
"""

import argparse
import os
import statistics
import subprocess
import sys
import time


def environment(display, probe):
    env = {k: v for k, v in os.environ.items()
           if k not in ("QT_SCALE_FACTOR", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS", "WAYLAND_DISPLAY")}
    env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8", LD_PRELOAD=os.path.abspath(probe))
    return env


def run(program, env, extra=None):
    env = dict(env, **(extra or {}))
    env["TESSIVAR_BENCH_T0_NS"] = str(time.clock_gettime_ns(time.CLOCK_MONOTONIC))
    done = subprocess.run([program], env=env, capture_output=True, text=True, timeout=30)
    if done.returncode != 0:
        sys.exit(f"{program} exited with {done.returncode}: {done.stderr.strip()}")
    figures = {}
    for line in done.stdout.splitlines():
        for pair in line.split():
            key, _, value = pair.partition("=")
            figures[key] = float(value)
    return figures


def describe(values, unit):
    return (f"median {statistics.median(values):7.2f} {unit}  min {min(values):7.2f}  "
            f"max {max(values):7.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--probe", required=True, help="the preloaded probe library")
    parser.add_argument("--bare", required=True)
    parser.add_argument("--tessivar", required=True)
    parser.add_argument("--runs", type=int, default=20, help="runs of each program")
    args = parser.parse_args()

    if not os.environ.get("DISPLAY"):
        sys.exit("no DISPLAY: run me under tests/xvfb-session")
    env = environment(os.environ["DISPLAY"], args.probe)
    subprocess.run(["fc-list"], stdout=subprocess.DEVNULL, check=False)
    for program in (args.bare, args.tessivar):  # page cache and font cache warm
        run(program, env)

    results = {args.bare: [], args.tessivar: []}
    for i in range(args.runs):
        pair = (args.bare, args.tessivar) if i % 2 == 0 else (args.tessivar, args.bare)
        for program in pair:
            results[program].append(run(program, env))
    lookups = run(args.tessivar, env, {"TESSIVAR_BENCH_LOOKUPS": "1"})

    def column(program, key):
        return [r[key] for r in results[program]]

    bare_ms, ours_ms = column(args.bare, "first_paint_ms"), column(args.tessivar, "first_paint_ms")
    bare_kib, ours_kib = column(args.bare, "peak_rss_kib"), column(args.tessivar, "peak_rss_kib")
    print(f"{args.runs} paired runs under Xvfb -noreset, warm font cache")
    print(f"  bare Qt window  first paint {describe(bare_ms, 'ms')}   peak RSS median "
          f"{statistics.median(bare_kib) / 1024:6.2f} MiB")
    print(f"  Tessivar        first paint {describe(ours_ms, 'ms')}   peak RSS median "
          f"{statistics.median(ours_kib) / 1024:6.2f} MiB")
    print(f"  ratio of medians {statistics.median(ours_ms) / statistics.median(bare_ms):.3f} (bar 1.10); "
          f"peak RSS difference {(statistics.median(ours_kib) - statistics.median(bare_kib)) / 1024:+.2f} MiB (bar +3)")
    print(f"  Enter to result painted: median {lookups['enter_to_paint_ms']:.3f} ms over 50 (bar 16 ms); "
          "the lookup alone: core_bench")


if __name__ == "__main__":
    main()
