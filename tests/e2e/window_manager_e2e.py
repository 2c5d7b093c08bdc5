#!/usr/bin/env python3
"""Drives the real tessivar executable where the window system takes a part.

Run under tests/xvfb-session; XVFB_WM and XVFB_SCREEN choose the window
manager and the screen. Each scenario group named on the command line starts
the program afresh:
  placement     the frames, as the window manager draws them, centred
  small-screen  on a screen smaller than the main window, its title bar on it
  destroyed     windows destroyed by another client (xdotool windowclose)
Prints "N passed, N failed".
"""

import argparse
import os
import pathlib
import subprocess
import sys
import time

from tessivar_e2e import (ABOUT_LINK, CLOSE_LINK, Failed, centre, check, fresh_out, geometry, report, require_display,
                          run, settle, visible_window, wait_for, xdotool)

ABOUT_SIZE = (541, 167)
MAIN_SIZE = (386, 289)


def xwininfo(*args):
    info = subprocess.run(["xwininfo", *args], capture_output=True, text=True, check=True).stdout
    return dict(line.strip().partition(":")[::2] for line in info.splitlines() if ":" in line)


def frame(window):
    """(x, y, width, height) of the window's frame: its top-level ancestor, border included."""
    top = window
    while True:
        tree = xwininfo("-tree", "-id", top)
        parent = tree["Parent window id"].split()[0]
        if parent == tree["Root window id"].split()[0]:
            break
        top = parent
    fields = xwininfo("-id", top)
    border = int(fields["Border width"])
    return (int(fields["Absolute upper-left X"]) - border, int(fields["Absolute upper-left Y"]) - border,
            int(fields["Width"]) + 2 * border, int(fields["Height"]) + 2 * border)


def work_area():
    """The window manager's work area, or the whole screen without one."""
    done = subprocess.run(["xprop", "-root", "-notype", "_NET_WORKAREA"], capture_output=True, text=True, check=True)
    _, _, values = done.stdout.partition("=")
    numbers = [int(v) for v in values.replace(",", " ").split()]
    if len(numbers) >= 4:
        return tuple(numbers[:4])
    fields = xwininfo("-root")
    return 0, 0, int(fields["Width"]), int(fields["Height"])


def framed():
    return bool(os.environ.get("XVFB_WM"))


def check_centred(box, on, what):
    (x, y), (cx, cy) = centre(box), centre(on)
    check(abs(x - cx) <= 1 and abs(y - cy) <= 1, f"{what} centre {x},{y}, expected {cx},{cy} ({box} on {on})")


def exits_with_zero(s, what, seconds=1.0):
    started = time.monotonic()
    try:
        status = s.process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        raise Failed(f"the program still runs {seconds} s after {what}") from None
    took = time.monotonic() - started
    check(status == 0, f"exit status {status} {took:.2f} s after {what}")
    print(f"  exit status 0, {took * 1000:.0f} ms after {what}")


def open_about(s):
    s.click(s.main, ABOUT_LINK)
    about = wait_for(lambda: visible_window("About"), 5, "the About window")
    return about, geometry(about)


# Scenario groups: each a list of steps, in order, on one run of the program.

def main_frame_centred(s):
    check(geometry(s.main)[2:] == MAIN_SIZE, f"client area {geometry(s.main)[2:]}")
    box, area = frame(s.main), work_area()
    check(not framed() or box[2:] != MAIN_SIZE, f"no window manager's frame round the main window: {box}")
    print(f"  main window frame {box} on the work area {area}")
    check_centred(box, area, "main window frame")


def about_frame_centred_on_main_frame(s):
    about, first = open_about(s)
    settle()
    s.screenshot("about-framed")
    box = geometry(about)
    check(box[2:] == ABOUT_SIZE, f"About client area {box[2:]}")
    check(box == first, f"the About window moved after it appeared: {first} then {box}")
    about_frame, main_frame = frame(about), frame(s.main)
    print(f"  About frame {about_frame} on the main window frame {main_frame}")
    check_centred(about_frame, main_frame, "About frame")
    s.keys("a")  # closes it
    wait_for(lambda: not visible_window("About"), 2, "a letter to close the About window")


PLACEMENT = [main_frame_centred, about_frame_centred_on_main_frame]


def title_bar_on_screen(s):
    box, client, area = frame(s.main), geometry(s.main), work_area()
    print(f"  main window frame {box}, client area {client}, work area {area}")
    check(box[1] < client[1], f"no title bar above the client area: frame {box}, client {client}")
    check(area[0] <= box[0] < area[0] + area[2] and area[1] <= box[1] < area[1] + area[3],
          f"frame's top-left corner {box[:2]} off the work area {area}")


SMALL_SCREEN = [title_bar_on_screen]


def about_destroyed_main_still_works(s):
    about, _ = open_about(s)
    settle()
    xdotool("windowclose", about)
    wait_for(lambda: not visible_window("About"), 1, "the destroyed About window to unload")
    check(s.process.poll() is None, f"the program ended with {s.process.poll()} when the About window went")
    # Only once the modal showing has ended does the Close link take the click.
    xdotool("mousemove", "--window", s.main, str(CLOSE_LINK[0]), str(CLOSE_LINK[1]), "click", "1")
    exits_with_zero(s, "the Close link")


def main_destroyed_ends_program(s):
    xdotool("windowclose", s.main)
    exits_with_zero(s, "the main window was destroyed")


def main_destroyed_under_about_ends_program(s):
    open_about(s)
    settle()
    xdotool("windowclose", s.main)
    exits_with_zero(s, "the main window was destroyed under the About window")


GROUPS = {
    "placement": [PLACEMENT],
    "small-screen": [SMALL_SCREEN],
    "destroyed": [[about_destroyed_main_still_works], [main_destroyed_ends_program],
                  [main_destroyed_under_about_ends_program]],
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tessivar", required=True)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("groups", nargs="+", choices=sorted(GROUPS))
    args = parser.parse_args()
    require_display()
    fresh_out(args.out)

    totals = [0, 0, 0]
    for group in args.groups:
        for steps in GROUPS[group]:
            totals = [a + b for a, b in zip(totals, run(steps, args.tessivar, args.out))]
    return report(*totals, args.out)


if __name__ == "__main__":
    sys.exit(main())
