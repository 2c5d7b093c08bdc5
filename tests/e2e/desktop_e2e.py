#!/usr/bin/env python3
"""The real tessivar executable on desktops unlike the bare test display.

One scenario a run (--scenario):
  theme          a dark GTK theme leaves every window as on the plain display
  command-line   Qt's own options (-qwindowtitle, -reverse, -stylesheet, -style)
                 change nothing
  paste          a pasted unit is cut at its first line break, and only there
  no-display     without a display: one line on stderr, status 1, at once
  display-lost   the X server ends while the About window is open: no
                 sanitizer report (for the sanitizer build)
theme, command-line and paste run under tests/xvfb-session; no-display and
display-lost need no display, the latter starts its own X server. Writes its
screenshots to --out and prints "N passed, N failed".
"""

import argparse
import os
import pathlib
import subprocess
import sys
import tempfile
import time

import tessivar_e2e as e2e
from tessivar_e2e import Failed, check, differing_pixels, geometry, program_env, settle, visible_window, wait_for

BRAND_BOX = (120, 40, 145, 23)  # x, y, width, height within the main window's client area
UNITS_BOX = (272, 40, 105, 23)
ABOUT_SIZE = (541, 167)
# The About window's texts, in its client area.
ABOUT_TEXTS = {"Label1": (216, 16, 321, 49), "Label2": (296, 40, 169, 17), "Label6": (296, 72, 169, 17),
               "Label3": (288, 88, 201, 17), "Label4": (320, 104, 233, 25), "Label5": (320, 120, 233, 25)}
LIGHT = {"QT_QPA_PLATFORMTHEME": None, "GTK_THEME": None}
DARK = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}
# The sanitizer build takes a few seconds to show its window on a busy machine.
START_SECONDS = 20


class Program(e2e.Session):
    """A session of the program started with an environment and arguments of the test's choosing."""

    def __init__(self, program, out, env=None, args=()):
        out.mkdir(parents=True, exist_ok=True)
        super().__init__(program, out, env, args, START_SECONDS)

    def client(self, box, window=None):
        """box (x, y, width, height) of a window's client area in screen co-ordinates."""
        x, y, _, _ = geometry(window or self.main)
        return box[0] + x, box[1] + y, box[2], box[3]

    def shot_without_caret(self, name):
        """A screenshot with the units box's edit field blacked out: its caret blinks."""
        shot = self.screenshot(name)
        x, y, w, h = self.client(UNITS_BOX)
        masked = shot.with_suffix(".masked.png")
        subprocess.run(["convert", str(shot), "-fill", "black", "-draw", f"rectangle {x},{y} {x + w - 1},{y + h - 1}",
                        str(masked)], check=True)
        return masked


def crop_grey(image, box):
    """The grey levels (0-255) of box in image, row by row."""
    x, y, w, h = box
    done = subprocess.run(["convert", str(image), "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-colorspace", "Gray",
                           "-depth", "8", "gray:-"], capture_output=True, check=True)
    return done.stdout


def ink_luminance(image, box):
    """(pixels, mean luminance 0-1) of the ink in box: the pixels nearer black than the white ground."""
    ink = [level for level in crop_grey(image, box) if level < 128]
    return len(ink), (sum(ink) / len(ink) / 255 if ink else None)


# Scenarios -------------------------------------------------------------------

def theme(args):
    """Under a dark GTK theme every window looks as on the plain display."""
    shots = {}
    for name, env in (("light", LIGHT), ("dark", DARK)):
        s = Program(args.tessivar, args.out / name, env)
        try:
            s.start()
            taken = [s.shot_without_caret("start")]
            s.type("6610")
            s.keys("Return")
            taken.append(s.shot_without_caret("6610-looked-up"))
            bx, by, bw, bh = BRAND_BOX
            s.click(s.main, (bx + bw // 2, by + bh // 2))
            taken.append(s.shot_without_caret("brand-list-open"))
            s.keys("Escape")
            s.click(s.main, e2e.ABOUT_LINK)
            about = wait_for(lambda: visible_window("About"), 5, "the About window")
            settle()
            taken.append(s.shot_without_caret("about"))
            check(geometry(about)[2:] == ABOUT_SIZE, f"About client area {geometry(about)[2:]}")
            for label, box in ABOUT_TEXTS.items():
                x, y, w, h = s.client(box, about)
                w = min(w, geometry(about)[0] + ABOUT_SIZE[0] - x)
                pixels, luminance = ink_luminance(taken[-1], (x, y, w, h))
                shown = "no ink" if luminance is None else f"{pixels} ink pixels, mean luminance {luminance:.0%}"
                print(f"  {name} About {label}: {shown}")
                check(luminance is not None and luminance < 0.40, f"{name}: About {label} is not dark on white: {shown}")
            s.keys("a")
            wait_for(lambda: not visible_window("About"), 2, "a letter to close the About window")
        finally:
            s.stop()
        shots[name] = taken
    for light, dark in zip(shots["light"], shots["dark"]):
        differing = differing_pixels(light, dark)
        check(differing == 0, f"{differing} pixels of {dark.name} differ from {light.name}")


def command_line(args):
    """Qt's own options on the command line change neither the caption, nor the layout, style or colours."""
    sheet = args.out / "red.qss"
    args.out.mkdir(parents=True, exist_ok=True)
    sheet.write_text("QComboBox, QLineEdit, QWidget { background: red; color: red; }\n")
    options = ["-qwindowtitle", "Other title", "-reverse", "-stylesheet", str(sheet), "-style", "Windows"]
    shots = []
    for name, extra in (("plain", []), ("options", options)):
        s = Program(args.tessivar, args.out / name, args=extra)
        try:
            s.start()
            shots.append(s.shot_without_caret(name))
        finally:
            s.stop()
    differing = differing_pixels(*shots)
    check(differing == 0, f"{differing} pixels differ from the run without options")


def clipboard(selection, text):
    """Serves text as the X selection ("clipboard" or "primary") until killed."""
    server = subprocess.Popen(["xclip", "-quiet", "-selection", selection], stdin=subprocess.PIPE,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    server.stdin.write(text.encode())
    server.stdin.close()
    time.sleep(0.2)
    return server


def paste(args):
    """A pasted unit is cut at its first CR or LF; blanks still count."""
    s = Program(args.tessivar, args.out)
    ux, uy, uw, uh = UNITS_BOX
    in_units = (ux + 30, uy + uh // 2)

    def clear():
        s.keys("ctrl+a", "BackSpace")

    def look_up(text):
        clear()
        s.type(text)
        s.keys("Return")

    def by_keys(*names):
        return lambda: s.keys(*names)

    def windows():
        return set(e2e.xdotool("search", "--onlyvisible", "--pid", str(s.process.pid), check=False).split())

    def by_context_menu():
        before = windows()
        xdotool_click(3)
        wait_for(lambda: windows() - before, 5, "the context menu")
        settle()
        s.keys("p")  # the menu's &Paste

    def xdotool_click(button):
        e2e.xdotool("mousemove", "--window", s.main, str(in_units[0]), str(in_units[1]), "click", str(button))
        settle()

    try:
        s.start()
        look_up("6610")
        group = s.result_area("6610-typed")
        look_up(" 6610")
        unknown = s.result_area("blank-6610-typed")
        check(differing_pixels(group, unknown) > 500, "6610 with a blank before it found 6610's group")
        #        name                       selection     text          paste                             expected
        cases = [("ctrl+v LF",              "clipboard", "6610\n",     by_keys("ctrl+v"),                group),
                 ("shift+Insert CR LF",     "clipboard", "6610\r\n",   by_keys("shift+Insert"),          group),
                 ("context menu two lines", "clipboard", "6610\nfoo",  by_context_menu,                  group),
                 ("middle click two lines", "primary",   "6610\nfoo",  lambda: xdotool_click(2),         group),
                 ("ctrl+v blank before",    "clipboard", " 6610",      by_keys("ctrl+v"),                unknown),
                 ("ctrl+v blank after LF",  "clipboard", "6610 \n",    by_keys("ctrl+v"),                unknown)]
        for name, selection, text, do_paste, expected in cases:
            # From the other result, so that a paste that did nothing shows.
            look_up(" 6610" if expected is group else "6610")
            clear()
            server = clipboard(selection, text)
            try:
                do_paste()
            finally:
                server.kill()
                server.wait()
            s.keys("Return")
            shot = s.result_area(name.replace(" ", "-").replace("+", ""))
            what = "6610's group" if expected is group else "Result Unkown"
            check(differing_pixels(shot, expected) == 0, f"{name}: pasting {text!r} and Enter did not show {what}")
    finally:
        s.stop()


def free_display():
    number = 99
    while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
        number += 1
    return f":{number}"


def no_display(args):
    """Without a display the program says so in one line and ends with status 1 at once."""
    display = free_display()
    cases = [("DISPLAY unset", None, "Cannot open the X display: DISPLAY is not set"),
             (f"DISPLAY={display}", display, f'Cannot open the X display "{display}"')]
    for name, value, line in cases:
        env = program_env({"DISPLAY": value, "QT_QPA_PLATFORM": None, "WAYLAND_DISPLAY": None})
        started = time.monotonic()
        done = subprocess.run([args.tessivar], env=env, capture_output=True, text=True, timeout=20)
        took = time.monotonic() - started
        print(f"  {name}: status {done.returncode} after {took:.2f} s, stderr {done.stderr!r}")
        check(done.returncode == 1, f"{name}: exit status {done.returncode}")
        check(done.stderr.splitlines() == [line] and done.stdout == "", f"{name}: printed {done.stderr!r}")
        check(took < 1.0, f"{name}: took {took:.2f} s")


def display_lost(args):
    """The X server ends while the About window is open: the program ends without a sanitizer report."""
    numbers = tempfile.TemporaryFile()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(numbers.fileno()), "-screen", "0", "1280x1024x24", "-noreset",
                             "-nolisten", "tcp"], pass_fds=[numbers.fileno()], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    errors = tempfile.TemporaryFile()
    process = None
    try:
        def display_number():
            numbers.seek(0)
            return numbers.read().decode().strip()
        os.environ["DISPLAY"] = ":" + wait_for(display_number, 10, "Xvfb to start")
        env = program_env({"QT_QPA_PLATFORM": "xcb"})
        process = subprocess.Popen([args.tessivar], env=env, stderr=errors)
        main = wait_for(lambda: visible_window(e2e.MAIN_TITLE), START_SECONDS, "the main window")
        settle()
        e2e.xdotool("mousemove", "--window", main, str(e2e.ABOUT_LINK[0]), str(e2e.ABOUT_LINK[1]), "click", "1")
        wait_for(lambda: visible_window("About"), 5, "the About window")
        settle()
        xvfb.kill()
        xvfb.wait()
        try:
            status = process.wait(timeout=60)
        except subprocess.TimeoutExpired:
            raise Failed("the program still runs a minute after its X server ended") from None
        errors.seek(0)
        report = errors.read().decode(errors="replace")
        print(f"  exit status {status}")
        found = [line for line in report.splitlines() if "Sanitizer" in line or "runtime error" in line]
        check(not found, "sanitizer report after the X server ended:\n" + report)
    finally:
        if process and process.poll() is None:
            process.kill()
            process.wait()
        if xvfb.poll() is None:
            xvfb.kill()
            xvfb.wait()


SCENARIOS = {"theme": theme, "command-line": command_line, "paste": paste, "no-display": no_display,
             "display-lost": display_lost}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tessivar", required=True)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--scenario", required=True, choices=SCENARIOS)
    args = parser.parse_args()
    args.out = args.out / args.scenario
    e2e.fresh_out(args.out, "**/*.png")
    try:
        SCENARIOS[args.scenario](args)
        print(f"PASS {args.scenario}\n1 passed, 0 failed")
        status = 0
    except Failed as failure:
        print(f"FAIL {args.scenario}: {failure}\n0 passed, 1 failed")
        status = 1
    print(f"screenshots in {args.out}")
    return status


if __name__ == "__main__":
    sys.exit(main())
