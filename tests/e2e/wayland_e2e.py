#!/usr/bin/env python3
"""Drives the real program natively on Wayland, as a player would: under Weston nested in
the test's X server (Weston's X11 backend), whose own X window takes xdotool's pointer
and keys and hands them to the program's windows. Wayland tells no program where a
window stands, so the windows are found on the screen by their pictures.

Usage: wayland_e2e.py SCENARIO PROGRAM DATA_DIR FAILURE_DIR
The display comes from ZELVO_E2E_DISPLAY; without it the scenario is skipped (exit 77).
"""
import atexit
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import zelvo_e2e as e2e  # noqa: E402
from zelvo_e2e import Failure, check, wait_for  # noqa: E402

# Weston's output, at the top left of the X screen. Weston puts each new window at random
# within it; this small, a side window always lies partly over the main window.
OUTPUT = (700, 700)
DESKTOP = (0x30, 0x80, 0xC0)
# Where the pointer rests while the windows are looked for: Weston draws it into its
# output, and there it covers no part of a window that tells where the window is.
PARKED = (1, 1)
# A table of results that no game of a scenario enters: no name dialog comes up when the
# clock runs out.
UNBEATEN = [str(100000 - i) for i in range(9)]


class Compositor:
    """Weston in a window of the X server, with an output of OUTPUT's size, a plain desktop
    and no panel."""

    def __init__(self, screen, folder, xwayland=False):
        if not shutil.which("weston"):
            raise Failure("weston is not installed (scripts/setup.sh test installs it)")
        self.screen = screen
        self.socket = f"zelvo-e2e-{os.getpid()}"
        runtime = os.environ.get("XDG_RUNTIME_DIR") or folder
        self.env = dict(screen.env, XDG_RUNTIME_DIR=runtime)
        config = os.path.join(folder, "weston.ini")
        with open(config, "w") as f:
            f.write("[core]\nidle-time=0\n\n[shell]\nbackground-color=0xff%02x%02x%02x\npanel-position=none\n"
                    "locking=false\n" % DESKTOP)
        log = os.path.join(folder, "weston.log")
        self.process = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", f"--width={OUTPUT[0]}", f"--height={OUTPUT[1]}",
             f"--socket={self.socket}", f"--config={config}", f"--log={log}"] + (["--xwayland"] if xwayland else []),
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            self.window = wait_for(lambda: screen.run("xdotool", "search", "--class", "^Weston Compositor$",
                                                      check_rc=False).split(), 20, "Weston's window")[0]
            wait_for(lambda: os.path.exists(os.path.join(runtime, self.socket)), 10, "Weston's socket")
            wait_for(lambda: self.grab().count(bytes(DESKTOP)) > OUTPUT[0] * OUTPUT[1] // 2, 10, "Weston's desktop")
            # The X server of Weston's own that its X clients run on.
            self.xwayland = xwayland and wait_for(lambda: self.logged(log, r"xserver listening on display (:\d+)"),
                                                  10, "XWayland's display")
        except Failure:
            self.stop()
            raise
        # Stopped as the test ends, after the screenshot of a failure.
        atexit.register(self.stop)
        # The keys go to the window with the X server's focus.
        screen.run("xdotool", "windowfocus", "--sync", self.window, check_rc=False)
        # Weston follows the pointer by its moves from where it entered the window: an
        # entry sets where it is.
        screen.xdotool("mousemove", OUTPUT[0] + 50, OUTPUT[1] + 50)
        time.sleep(0.1)
        self.park()

    @staticmethod
    def logged(log, pattern):
        """What the pattern's group found in Weston's log, if it is there yet."""
        with open(log, encoding="utf-8", errors="replace") as f:
            found = re.search(pattern, f.read())
        return found and found.group(1)

    def grab(self):
        """The RGB bytes of Weston's output, row by row."""
        return subprocess.run(
            ["import", "-window", "root", "-crop", f"{OUTPUT[0]}x{OUTPUT[1]}+0+0", "-depth", "8", "rgb:-"],
            env=self.screen.env, capture_output=True, check=True).stdout

    def park(self):
        self.screen.xdotool("mousemove", *PARKED)
        time.sleep(0.2)

    def game(self, program, folder, **env):
        # Qt's own choice of platform, as the launcher leaves it: Wayland, since Weston is
        # there, though the X server is too.
        return e2e.Game(self.screen, program, folder, WAYLAND_DISPLAY=self.socket,
                        XDG_RUNTIME_DIR=self.env["XDG_RUNTIME_DIR"], **env)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class Look:
    """A window's background picture, known on the screen by two of its rows' stretches
    that no control covers."""

    def __init__(self, data, path, size, anchors):
        self.path = os.path.join(data, "pictures", path)
        self.size = size
        self.anchors = [(row, left, bytes(sum(e2e.png_pixels(self.path, left, row, length, 1), ())))
                        for row, left, length in anchors]

    def find(self, shown):
        """The window's top left on the output, or None while it is not shown."""
        (row, left, stretch), others = self.anchors[0], self.anchors[1:]
        at = shown.find(stretch)
        while at >= 0:
            y, x = divmod(at // 3, OUTPUT[0])
            origin = (x - left, y - row)
            if at % 3 == 0 and all(self.shows(shown, origin, anchor) for anchor in others):
                return origin
            at = shown.find(stretch, at + 1)
        return None

    @staticmethod
    def shows(shown, origin, anchor):
        row, left, stretch = anchor
        x, y = origin[0] + left, origin[1] + row
        if not (0 <= x and x + len(stretch) // 3 <= OUTPUT[0] and 0 <= y < OUTPUT[1]):
            return False
        start = 3 * (y * OUTPUT[0] + x)
        return shown[start:start + len(stretch)] == stretch


def looks(data):
    return {
        # The logo and the rim beside the clock; the bottom bar's frame.
        "main": Look(data, "zelvo/FON.png", (583, 579), [(60, 250, 80), (520, 180, 60)]),
        # The heading and the band of balls under the text.
        "about": Look(data, "about/Image1.png", (274, 295), [(40, 30, 100), (200, 40, 120)]),
        "help": Look(data, "help/FON.png", e2e.layout.window_size("HelpWindow"), [(40, 20, 100), (250, 30, 120)]),
    }


def wait_to_find(compositor, look, what):
    compositor.park()
    return wait_for(lambda: look.find(compositor.grab()), 10, what)


def wait_to_lose(compositor, look, what):
    compositor.park()
    wait_for(lambda: look.find(compositor.grab()) is None, 10, what)


def press_button(screen, origin, place):
    """Moves onto a picture button, as a player does before pressing it, and clicks it."""
    point = (origin[0] + place[0], origin[1] + place[1])
    screen.hover(*point)
    screen.click(*point)


def start(screen, program, data, folder, places):
    e2e.copy_sounds(data, folder)
    e2e.write_options(folder, sound_on=False, scores=UNBEATEN)
    lines = e2e.stored_options(folder)
    lines[0:10] = places
    with open(os.path.join(folder, "options.dat"), "wb") as f:
        f.write("".join(line + "\r\n" for line in lines[:288]).encode("cp1251"))
    compositor = Compositor(screen, folder)
    game = compositor.game(program, folder)
    return compositor, game


def scenario_drag(screen, program, data, folder):
    """A press on the strip moves the window through the compositor and one below it does
    not; the first click after a move presses its button; options.dat keeps the places it
    was started with, which Wayland never showed."""
    places = ["150", "90", "361", "242", "538", "173", "531", "167", "539", "294"]
    compositor, game = start(screen, program, data, folder, places)
    windows = looks(data)
    origin = wait_to_find(compositor, windows["main"], "the main window on Weston")
    check(not screen.windows("^Zelvo$"), "the game runs through XWayland, not on Wayland")
    # Towards the middle of the output, so that the window stays whole on it.
    distance = (60 if origin[0] < 60 else -60, 40 if origin[1] < 60 else -40)
    for row, moves in ((60, True), (110, False)):
        e2e.drag(screen, (origin[0] + 440, origin[1] + row), distance)
        expected = (origin[0] + distance[0], origin[1] + distance[1]) if moves else origin
        now = wait_to_find(compositor, windows["main"], "the main window after the drag")
        check(now == expected, f"drag from row {row}: window at {now}, expected {expected}")
        origin = now
        if moves:
            press_button(screen, origin, (30 + 50, 264 + 18))
            wait_to_find(compositor, windows["help"], "the help window opened by the first click after the drag")
            screen.xdotool("key", "Escape")
            wait_to_lose(compositor, windows["help"], "Escape to close the help window")
    press_button(screen, origin, (505 + 16, 19 + 13))
    code = game.exit_code()
    check(code == 0, f"exit code {code}")
    stored = e2e.stored_options(folder)[0:10]
    check(stored == places, f"options.dat holds the places {stored}, not {places}")


def scenario_side_window(screen, program, data, folder):
    """A side window stays over the main window when the main window is clicked, and
    takes the keys: Escape closes it."""
    compositor, game = start(screen, program, data, folder, ["228", "68", "361", "242", "538", "173", "531", "167",
                                                                "539", "294"])
    windows = looks(data)
    main = wait_to_find(compositor, windows["main"], "the main window on Weston")
    press_button(screen, main, (30 + 35, 312 + 18))
    about = wait_to_find(compositor, windows["about"], "the about window")
    width, height = windows["about"].size
    overlap = (max(main[0], about[0]), max(main[1], about[1]),
               min(main[0] + 583, about[0] + width), min(main[1] + 579, about[1] + height))
    check(overlap[0] < overlap[2] and overlap[1] < overlap[3], f"the about window at {about} misses the main window")

    def about_pixels():
        shown = compositor.grab()
        return [shown[3 * (y * OUTPUT[0] + about[0]):3 * (y * OUTPUT[0] + about[0] + width)]
                for y in range(about[1], min(about[1] + height, OUTPUT[1]))]

    before = about_pixels()
    # A place of the main window's background, clear of the about window and its pointer.
    clear = [point for point in ((20, 450), (560, 300), (100, 560), (20, 140))
             if not (about[0] - 40 <= main[0] + point[0] <= about[0] + width
                     and about[1] - 40 <= main[1] + point[1] <= about[1] + height)]
    check(clear, f"no place of the main window lies clear of the about window at {about}")
    screen.click(main[0] + clear[0][0], main[1] + clear[0][1])
    time.sleep(0.5)
    check(about_pixels() == before, "the about window does not stand over the main window after a click on it")
    screen.xdotool("key", "Escape")
    wait_to_lose(compositor, windows["about"], "Escape to close the about window")
    press_button(screen, main, (505 + 16, 19 + 13))
    code = game.exit_code()
    check(code == 0, f"exit code {code}")


def scenario_xwayland_shape(screen, program, data, folder):
    """Through XWayland, where Weston draws the X windows and heeds no mask, the rounded
    main window still shows the desktop at its corners, not black."""
    e2e.copy_sounds(data, folder)
    compositor = Compositor(screen, folder, xwayland=True)
    game = compositor.game(program, folder, DISPLAY=compositor.xwayland, QT_QPA_PLATFORM="xcb")
    main = wait_to_find(compositor, looks(data)["main"], "the main window through XWayland")
    shown = compositor.grab()
    for left, top in ((0, 0), (582, 0), (0, 578), (582, 578)):
        x, y = main[0] + left, main[1] + top
        at = 3 * (y * OUTPUT[0] + x)
        red, green, blue = shown[at:at + 3]
        # The desktop, perhaps under the shadow Weston draws round an X window.
        check(red < 80 and blue > 100, f"the corner at {left}, {top} shows {(red, green, blue)}, not the desktop")
    press_button(screen, main, (505 + 16, 19 + 13))
    code = game.exit_code()
    check(code == 0, f"exit code {code}")


SCENARIOS = {
    "wayland-drag": scenario_drag,
    "wayland-side-window": scenario_side_window,
    "xwayland-shape": scenario_xwayland_shape,
}


if __name__ == "__main__":
    sys.exit(e2e.main(SCENARIOS))
