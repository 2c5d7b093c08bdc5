#!/usr/bin/env python3
"""Paired start-up runs of Tessivar and of a bare Qt window of its shape.

Runs on the display that tests/xvfb-session gives it (an Xvfb started with
-noreset, so that the server does not reset between clients), warms the font
cache, then starts the two programs in alternation, each with the probe
preloaded, each run giving the time from process start to the end of the main
window's first complete paint and the peak resident memory, at that paint and
once the window has stayed a moment. The bare window runs twice a round, with
and without the icon file. Prints medians, spread and ratios; one more
Tessivar run measures Enter to the result painted.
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


def run(command, env, extra=None):
    env = dict(env, **(extra or {}))
    env["TESSIVAR_BENCH_T0_NS"] = str(time.clock_gettime_ns(time.CLOCK_MONOTONIC))
    done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=30)
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} exited with {done.returncode}: {done.stderr.strip()}")
    figures = {}
    for line in done.stdout.splitlines():
        for pair in line.split():
            key, _, value = pair.partition("=")
            figures[key] = float(value)
    return figures


def describe(values, unit):
    if len(values) >= 4:
        low, _, high = statistics.quantiles(values, n=4)
    else:
        low, high = min(values), max(values)
    return (f"median {statistics.median(values):7.2f} {unit}  quartiles {low:7.2f} {high:7.2f}  "
            f"min {min(values):7.2f}  max {max(values):7.2f}")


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
    # The yardstick without the icon, the same with Qt's own loading of the
    # icon file, and the real program.
    programs = {"bare": [args.bare], "bare+icon": [args.bare, "--with-icon"], "tessivar": [args.tessivar]}
    for command in programs.values():  # page cache and font cache warm
        run(command, env)

    results = {name: [] for name in programs}
    for i in range(args.runs):
        order = list(programs) if i % 2 == 0 else list(reversed(programs))
        for name in order:
            results[name].append(run(programs[name], env))
    lookups = run(programs["tessivar"], env, {"TESSIVAR_BENCH_LOOKUPS": "1"})

    def column(name, key):
        return [r[key] for r in results[name]]

    def median(name, key):
        return statistics.median(column(name, key))

    print(f"{args.runs} rounds of the three programs in alternating order under Xvfb -noreset, warm font cache; "
          f"load average {os.getloadavg()[0]:.1f}")
    for name in programs:
        print(f"  {name:10} first paint {describe(column(name, 'first_paint_ms'), 'ms')}")
        print(f"  {'':10} processor  {describe(column(name, 'cpu_ms'), 'ms')}")
        print(f"  {'':10} peak RSS at first paint {median(name, 'peak_rss_kib') / 1024:6.2f} MiB, "
              f"after the window stayed 50 ms {median(name, 'settled_peak_rss_kib') / 1024:6.2f} MiB")
    for ours, yardstick, bar in (("tessivar", "bare", " (goal 1.03)"), ("tessivar", "bare+icon", ""),
                                 ("bare+icon", "bare", "")):
        per_round = [a / b for a, b in zip(column(ours, "first_paint_ms"), column(yardstick, "first_paint_ms"))]
        print(f"  {ours} / {yardstick}: ratio of medians "
              f"{median(ours, 'first_paint_ms') / median(yardstick, 'first_paint_ms'):.3f}{bar}, "
              f"median of the rounds' ratios {statistics.median(per_round):.3f}, processor time "
              f"{median(ours, 'cpu_ms') / median(yardstick, 'cpu_ms'):.3f}; peak RSS difference "
              f"{(median(ours, 'peak_rss_kib') - median(yardstick, 'peak_rss_kib')) / 1024:+.2f} MiB, settled "
              f"{(median(ours, 'settled_peak_rss_kib') - median(yardstick, 'settled_peak_rss_kib')) / 1024:+.2f} MiB"
              + (" (goal +1)" if bar else ""))
    print(f"  Enter to result painted: median {lookups['enter_to_paint_ms']:.3f} ms over 50 (bar 16 ms); "
          "the lookup alone: core_bench")



if __name__ == "__main__":
    main()
