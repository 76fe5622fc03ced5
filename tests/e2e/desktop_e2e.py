#!/usr/bin/env python3
"""The real program on the X desktops players run: screens its windows would not fit as
they were chosen or saved (a size too large for the screen, from the player or from the
desktop's density, and places off the screen), where each window must come up whole, or
with its drag strip, on the screen; and window managers that show the program's icon at
any size.

Usage: desktop_e2e.py SCENARIO PROGRAM DATA_DIR FAILURE_DIR
The display comes from ZELVO_E2E_DISPLAY; without it the scenario is skipped (exit 77).
"""
import glob
import os
import re
import shutil
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import zelvo_e2e as e2e  # noqa: E402
from zelvo_e2e import check, wait_for  # noqa: E402

# What the game tells, once, of a size that does not fit.
LOWERED = "^Размер окна"
# The side windows a menu button opens: the button's middle, and the window's name.
SIDE_WINDOWS = [((30 + 43, 216 + 18), "^frmRecords"), ((30 + 50, 264 + 18), "^frmHelp"),
                ((30 + 35, 312 + 18), "^frmAbout")]


def on_screen(screen, window, rows=None):
    """Whether the window, or its top `rows`, lies wholly on the screen."""
    x, y, width, height = screen.geometry(window)
    screen_width, screen_height = map(int, screen.xdotool("getdisplaygeometry").split())
    return 0 <= x and x + width <= screen_width and 0 <= y and y + (rows or height) <= screen_height


def close_box(screen, title, what):
    box = wait_for(lambda: next(iter(screen.windows(title)), None), 20, f"{what}: the message {title}")
    e2e.close_box(screen, box)


def open_each_side_window(screen, game):
    """Opens each side window from the menu, checks that it lies whole on the screen, and
    closes it by Escape."""
    for button, name in SIDE_WINDOWS:
        screen.hover(*game.at(20, 450))
        screen.hover(*game.at(*button))
        screen.click(*game.at(*button))
        window = wait_for(lambda: next(iter(screen.windows(name)), None), 5, f"the window {name}")
        check(on_screen(screen, window), f"the window {name} at {screen.geometry(window)} leaves the screen")
        screen.run("xdotool", "windowfocus", "--sync", window, check_rc=False)
        screen.xdotool("key", "Escape")
        wait_for(lambda: not screen.windows(name), 5, f"Escape to close {name}")


def scenario_large_sizes(screen, program, data, folder):
    """On a screen of 1920 x 1080, twice the size does not fit: chosen by the player or by
    a desktop of 192 dpi, the game tells so once and opens every window at 1.5 times,
    whole on the screen, keeping the player's choice for a larger screen."""
    for what, arguments, resources, chosen in (("--scale 2", ["--scale", "2"], None, "2"),
                                               ("a desktop at 192 dpi", [], "Xft.dpi: 192\n", "1")):
        e2e.copy_sounds(data, folder)
        server, display = e2e.private_display("1920x1080")
        try:
            own = e2e.Screen(display)
            if resources:
                subprocess.run(["xrdb", "-merge"], input=resources, text=True, env=own.env, check=True)
            for start in ("first", "second"):
                game = e2e.Game(own, program, folder, arguments=arguments, scale=1.5)
                if start == "first":
                    close_box(own, LOWERED, what)
                game.wait_for_window()
                check(on_screen(own, game.window), f"{what}: the main window leaves the screen")
                check(not own.windows(LOWERED), f"{what}: the {start} start told of the size again")
                if start == "first":
                    open_each_side_window(own, game)
                own.run("xdotool", "windowfocus", "--sync", game.window, check_rc=False)
                own.xdotool("key", "ctrl+q")
                check(game.exit_code() == 0, f"{what}: the game did not end by Ctrl+Q")
            with open(os.path.join(folder, "settings.ini"), encoding="utf-8") as settings:
                kept = settings.read().split()
            check(f"scale={chosen}" in kept, f"{what}: settings.ini keeps {kept}, not the player's size")
        finally:
            server.kill()
            server.wait()
        os.remove(os.path.join(folder, "settings.ini"))


def scenario_fonts_read_once(screen, program, data, folder):
    """A size too large for the screen makes the application again at a lower one, and
    fontconfig's configuration (the XML of /etc/fonts and the player's own) is read once
    all the same: each reading more would cost the start some 10 ms."""
    strace = shutil.which("strace")
    if not strace or subprocess.run([strace, "-o", os.devnull, "true"], stderr=subprocess.DEVNULL).returncode:
        print("skipped: no strace that may follow the files the program opens")
        sys.exit(e2e.SKIP)
    e2e.copy_sounds(data, folder)
    log = os.path.join(folder, "opened.log")
    server, display = e2e.private_display("1920x1080")
    try:
        own = e2e.Screen(display)
        game = e2e.Game(own, strace, folder, scale=1.5,
                        arguments=["-f", "-e", "trace=openat", "-o", log, program, "--scale", "2"])
        close_box(own, LOWERED, "--scale 2")
        game.wait_for_window()
        own.run("xdotool", "windowfocus", "--sync", game.window, check_rc=False)
        own.xdotool("key", "ctrl+q")
        check(game.exit_code() == 0, "the game did not end by Ctrl+Q")
    finally:
        server.kill()
        server.wait()
    with open(log, encoding="utf-8", errors="replace") as opened:
        reads = [line for line in opened if re.search(r'"[^"]*/fonts\.conf"', line) and "ENOENT" not in line]
    check(len(reads) == 1, f"fontconfig's configuration was read {len(reads)} times:\n" + "".join(reads))


def scenario_start_syncs_nothing(screen, program, data, folder):
    """The way to the first window syncs nothing to the disk: a sync waits for the disk's
    queue, some 0.5 ms on an idle disk and far more on a busy one."""
    strace = shutil.which("strace")
    if not strace or subprocess.run([strace, "-o", os.devnull, "true"], stderr=subprocess.DEVNULL).returncode:
        print("skipped: no strace that may follow the program's calls")
        sys.exit(e2e.SKIP)
    e2e.copy_sounds(data, folder)
    e2e.write_options(folder, sound_on=False)
    log = os.path.join(folder, "synced.log")
    game = e2e.Game(screen, strace, folder,
                    arguments=["-f", "-e", "trace=fsync,fdatasync,sync,syncfs,sync_file_range,msync", "-o", log,
                               program])
    game.wait_for_window()
    check(os.path.exists(os.path.join(folder, "zelvo.lock")), "the game took no lock")
    # Ended at once, before its end writes its files; strace then ends with it.
    os.kill(int(screen.xdotool("getwindowpid", game.window)), signal.SIGKILL)
    game.exit_code()
    with open(log, encoding="utf-8", errors="replace") as synced:
        syncs = [line for line in synced if re.search(r"\b(f?sync|fdatasync|syncfs|sync_file_range|msync)\(", line)]
    check(not syncs, "the start synced to the disk:\n" + "".join(syncs))


def scenario_places_off_screen(screen, program, data, folder):
    """Places saved off the screen, above it, past its right edge or off it altogether,
    bring the main window back with its drag strip on the screen, and a side window whole."""
    e2e.copy_sounds(data, folder)
    for main in (("300", "-470"), ("1180", "100"), ("5000", "5000")):
        e2e.write_options(folder, sound_on=False)
        lines = e2e.stored_options(folder)
        # The help window just past the bottom right corner.
        lines[0:2], lines[6:8] = main, ["1200", "1000"]
        with open(os.path.join(folder, "options.dat"), "wb") as f:
            f.write("".join(line + "\r\n" for line in lines[:288]).encode("cp1251"))
        game = e2e.Game(screen, program, folder)
        game.wait_for_window()
        check(on_screen(screen, game.window, rows=110),
              f"saved at {main}: the main window's strip is not on the screen at {game.origin()}")
        button, name = SIDE_WINDOWS[1]
        screen.hover(*game.at(*button))
        screen.click(*game.at(*button))
        window = wait_for(lambda: next(iter(screen.windows(name)), None), 5, "the help window")
        check(on_screen(screen, window), f"the help window at {screen.geometry(window)} leaves the screen")
        screen.run("xdotool", "windowfocus", "--sync", window, check_rc=False)
        screen.xdotool("key", "Escape")
        wait_for(lambda: not screen.windows(name), 5, "Escape to close the help window")
        e2e.exit_by_button(screen, game)


def scenario_window_icon(screen, program, data, folder):
    """The main window offers a window manager its icon in every size it is installed in,
    from a task bar's to a window switcher's."""
    e2e.copy_sounds(data, folder)
    icons = glob.glob(os.path.join(data, "icons", "hicolor", "*", "apps", "org.zelvo.Zelvo.png"))
    installed = sorted(int(re.search(r"/(\d+)x\d+/", path).group(1)) for path in icons)
    game = e2e.Game(screen, program, folder)
    game.wait_for_window()

    def offered():
        # xprop shows a property in full only when asked to.
        shown = screen.run("xprop", "-len", "10000000", "-id", game.window, "_NET_WM_ICON")
        return sorted(int(width) for width, height in re.findall(r"Icon \((\d+) x (\d+)\)", shown) if width == height)

    # The icon comes once the window is painted.
    wait_for(lambda: offered() == installed, 5, f"the window's icon at {installed} pixels")
    e2e.exit_by_button(screen, game)


SCENARIOS = {
    "large-sizes": scenario_large_sizes,
    "fonts-read-once": scenario_fonts_read_once,
    "start-syncs-nothing": scenario_start_syncs_nothing,
    "places-off-screen": scenario_places_off_screen,
    "window-icon": scenario_window_icon,
}


if __name__ == "__main__":
    sys.exit(e2e.main(SCENARIOS))
