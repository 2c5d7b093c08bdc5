#!/usr/bin/env python3
"""Drives the real tessivar executable on an X display as a user would.

Run under tests/xvfb-session. Starts the program, finds its window, and goes
through the main window and the About window with xdotool: real pointer and
key events, read back by screenshots. Writes its screenshots to --out and
prints "N passed, N failed".
"""

import argparse
import os
import pathlib
import subprocess
import sys
import time

MAIN_TITLE = "Tessivar by brenmolt"
RESULT_AREA = (8, 72, 369, 161)  # x, y, width, height within the client area
ABOUT_LINK = (124, 264)
CLOSE_LINK = (260, 264)
ABOUT_LABEL3 = (300, 96)  # the comment line of the About window


class Failed(Exception):
    pass


def xdotool(*args, check=True):
    done = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=15)
    if check and done.returncode != 0:
        raise Failed(f"xdotool {' '.join(args)}: {done.stderr.strip()}")
    return done.stdout.strip()


def visible_window(title):
    """The id of the mapped window with exactly this title, or None."""
    out = xdotool("search", "--onlyvisible", "--name", f"^{title}$", check=False)
    ids = out.split()
    return ids[0] if ids else None


def wait_for(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.02)
    raise Failed(f"timed out after {seconds} s waiting for {what}")


def geometry(window):
    """(x, y, width, height) of the window's client area on the screen."""
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True, check=True).stdout
    fields = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        fields[key] = value.strip()
    return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
            int(fields["Width"]), int(fields["Height"]))


def screen_size():
    info = subprocess.run(["xwininfo", "-root"], capture_output=True, text=True, check=True).stdout
    fields = dict(line.strip().partition(":")[::2] for line in info.splitlines() if ":" in line)
    return int(fields["Width"]), int(fields["Height"])


def settle():
    # Long enough for the program to handle the input and repaint.
    time.sleep(0.25)


def program_env(changes=None):
    """The test's environment with the machine's look pinned and changes applied; None removes a variable."""
    env = dict(os.environ, LC_ALL="C.UTF-8")
    for variable in ("QT_SCALE_FACTOR", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS", "QT_QPA_PLATFORMTHEME",
                     "GTK_THEME", "QT_STYLE_OVERRIDE"):
        env.pop(variable, None)
    for variable, value in (changes or {}).items():
        if value is None:
            env.pop(variable, None)
        else:
            env[variable] = value
    return env


class Session:
    """One run of the program, with the environment changes and arguments given."""

    def __init__(self, program, out, env=None, args=(), start_seconds=10):
        self.out = out
        self.program = program
        self.env = program_env(env)
        self.args = list(args)
        self.start_seconds = start_seconds
        self.process = None
        self.main = None
        self.shots = 0

    def start(self):
        self.process = subprocess.Popen([self.program, *self.args], env=self.env)
        self.main = wait_for(lambda: self.process.poll() is None and visible_window(MAIN_TITLE),
                             self.start_seconds, "the main window")
        settle()

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def screenshot(self, name):
        self.shots += 1
        path = self.out / f"{self.shots:02d}-{name}.png"
        subprocess.run(["import", "-window", "root", str(path)], check=True, timeout=15)
        return path

    def result_area(self, name):
        """A screenshot of the screen and the crop of the result area from it."""
        shot = self.screenshot(name)
        x, y, _, _ = geometry(self.main)
        crop = shot.with_suffix(".result.png")
        rx, ry, rw, rh = RESULT_AREA
        subprocess.run(["convert", str(shot), "-crop", f"{rw}x{rh}+{x + rx}+{y + ry}", "+repage", str(crop)],
                       check=True)
        return crop

    def click(self, window, point):
        xdotool("mousemove", "--window", window, str(point[0]), str(point[1]), "click", "1")
        settle()

    def keys(self, *names):
        xdotool("key", "--clearmodifiers", "--delay", "40", *names)
        settle()

    def type(self, text):
        xdotool("type", "--delay", "40", text)
        settle()


def differing_pixels(a, b):
    done = subprocess.run(["compare", "-metric", "AE", str(a), str(b), "null:"], capture_output=True, text=True)
    return int(float(done.stderr.split()[0]))


def centre(box):
    x, y, w, h = box
    return (2 * x + w) / 2, (2 * y + h) / 2


def check(condition, message):
    if not condition:
        raise Failed(message)


def main_window_opens_centred(s):
    x, y, w, h = geometry(s.main)
    check((w, h) == (386, 289), f"client area {w}x{h}")
    sw, sh = screen_size()
    cx, cy = centre((x, y, w, h))
    check(abs(cx - sw / 2) <= 1 and abs(cy - sh / 2) <= 1, f"window centre {cx},{cy} on a {sw}x{sh} screen")


def keyboard_brand_choice_and_lookup(s):
    banner = s.result_area("start")
    s.keys("Tab", *["Down"] * 6, "Tab")  # to the brand list, down to SAGEM, back to the units box
    check(differing_pixels(s.result_area("sagem-chosen"), banner) == 0, "choosing a brand changed the banner")
    s.type("x3")
    check(differing_pixels(s.result_area("x3-typed"), banner) == 0, "typing without Enter changed the result area")
    s.keys("Return")
    result = s.result_area("x3-looked-up")
    check(differing_pixels(result, banner) > 500, "Enter on x3 left the banner")
    s.x3_result = result


def tab_after_typing_changes_nothing(s):
    s.keys("ctrl+a")
    s.type("x6")
    check(differing_pixels(s.result_area("x6-typed"), s.x3_result) == 0, "typing changed the result")
    s.keys("Tab")
    check(differing_pixels(s.result_area("x6-tab"), s.x3_result) == 0, "Tab after typing changed the result")
    s.keys("shift+Tab")  # back to the units box


def about_round_trip(s):
    s.click(s.main, ABOUT_LINK)
    about = wait_for(lambda: visible_window("About"), 5, "the About window")
    settle()
    s.screenshot("about")
    box = geometry(about)
    check(box[2:] == (541, 167), f"About client area {box[2]}x{box[3]}")
    (ax, ay), (mx, my) = centre(box), centre(geometry(s.main))
    check(abs(ax - mx) <= 1 and abs(ay - my) <= 1, f"About centre {ax},{ay}, main window centre {mx},{my}")

    s.click(about, ABOUT_LABEL3)
    check(visible_window("About"), "a click on the comment line closed the About window")
    s.keys("Left")
    check(visible_window("About"), "an arrow key closed the About window")
    s.keys("a")
    wait_for(lambda: not visible_window("About"), 2, "a letter to close the About window")

    before = s.result_area("about-closed")
    check(differing_pixels(before, s.x3_result) == 0, "the result area changed across the About window")
    s.keys("Return")
    after = s.result_area("x6-looked-up")
    check(differing_pixels(after, s.x3_result) > 500, "Enter after the About window ran no lookup")


def close_link_exits_at_once(s):
    xdotool("mousemove", "--window", s.main, str(CLOSE_LINK[0]), str(CLOSE_LINK[1]), "click", "1")
    clicked = time.monotonic()
    try:
        status = s.process.wait(timeout=1.0)
    except subprocess.TimeoutExpired:
        raise Failed("the program still runs a second after the Close link") from None
    check(status == 0, f"exit status {status} after {time.monotonic() - clicked:.2f} s")


def run(steps, program, out):
    """Runs the steps on one start of the program; returns (passed, failed, skipped)."""
    session = Session(program, out)
    passed = failed = 0
    try:
        session.start()
        for step in steps:
            try:
                step(session)
                passed += 1
                print(f"PASS {step.__name__}")
            except Failed as failure:
                failed += 1
                print(f"FAIL {step.__name__}: {failure}")
                session.screenshot(f"failed-{step.__name__}")
                break  # the steps after it start from a state it did not reach
    except Failed as failure:
        failed += 1
        print(f"FAIL start: {failure}")
    finally:
        session.stop()
    return passed, failed, len(steps) - passed - failed


def fresh_out(out, pattern="*.png"):
    """The screenshot folder, made if missing and emptied of the last run's shots."""
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob(pattern):
        old.unlink()


def report(passed, failed, skipped, out):
    """Prints the closing count and where the screenshots are; the exit status."""
    print(f"{passed} passed, {failed} failed" + (f", {skipped} skipped" if skipped else ""))
    print(f"screenshots in {out}")
    return 1 if failed else 0


def require_display():
    if not os.environ.get("DISPLAY"):
        sys.exit("no DISPLAY: run me under tests/xvfb-session")


# In order: each step starts where the one before left the program.
STEPS = [main_window_opens_centred, keyboard_brand_choice_and_lookup, tab_after_typing_changes_nothing,
         about_round_trip, close_link_exits_at_once]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tessivar", required=True)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()
    require_display()
    fresh_out(args.out)
    return report(*run(STEPS, args.tessivar, args.out), args.out)


if __name__ == "__main__":
    sys.exit(main())
