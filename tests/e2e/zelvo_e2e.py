#!/usr/bin/env python3
"""Drives the real program in a real X window, as a player would: xdotool for the mouse
and keys, screenshots for what the player sees, a PulseAudio monitor for what is heard.

Usage: zelvo_e2e.py SCENARIO PROGRAM DATA_DIR FAILURE_DIR
The display comes from ZELVO_E2E_DISPLAY; without it the scenario is skipped (exit 77).
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
import layout  # noqa: E402
from sound_files import sound_files  # noqa: E402

SKIP = 77
SOUNDS = sound_files()
HOME = (228, 68)
# A point of the main window away from every control, where none is lit.
NOWHERE = (20, 450)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise Failure("timed out waiting for " + what)


# What decides the game's language when the player has not chosen one: the scenarios play
# the Russian game, whatever the machine that runs them speaks.
LOCALE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")


class Screen:
    def __init__(self, display):
        self.env = {k: v for k, v in os.environ.items() if k not in LOCALE_VARIABLES}
        self.env.update(DISPLAY=display, LANG="C.UTF-8")

    def run(self, *args, check_rc=True):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True)
        if check_rc and result.returncode != 0:
            raise Failure(f"{' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    def xdotool(self, *args):
        return self.run("xdotool", *map(str, args))

    def windows(self, name):
        out = self.run("xdotool", "search", "--onlyvisible", "--name", name, check_rc=False)
        return out.split()

    def titles(self, window):
        """The window's title as window managers read it: WM_NAME, then _NET_WM_NAME."""
        # In a UTF-8 locale xprop prints both as text, not as escaped bytes.
        env = dict(self.env, LC_ALL="C.UTF-8")
        out = subprocess.run(["xprop", "-id", window, "-notype", "WM_NAME", "_NET_WM_NAME"],
                             env=env, capture_output=True, text=True).stdout
        return [line.partition(" = ")[2].strip('"') for line in out.splitlines()]

    def tooltips(self):
        """The program's tooltip windows now on the screen."""
        shown = self.run("xdotool", "search", "--onlyvisible", "--class", "Zelvo", check_rc=False).split()
        return [window for window in shown
                if "_NET_WM_WINDOW_TYPE_TOOLTIP" in self.run("xprop", "-id", window, "_NET_WM_WINDOW_TYPE",
                                                             check_rc=False)]

    def geometry(self, window):
        values = {}
        for line in self.xdotool("getwindowgeometry", "--shell", window).splitlines():
            key, _, value = line.partition("=")
            values[key] = int(value)
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]

    def pixels(self, x, y, width, height):
        """The RGB bytes of a rectangle of the screen, row by row."""
        data = subprocess.run(
            ["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "-depth", "8", "rgb:-"],
            env=self.env, capture_output=True, check=True).stdout
        return [tuple(data[i:i + 3]) for i in range(0, len(data), 3)]

    def colours(self, x, y, width, height):
        return len(set(self.pixels(x, y, width, height)))

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, check=False)

    def click(self, x, y, button=1):
        self.xdotool("mousemove", x, y)
        time.sleep(0.05)
        self.xdotool("click", button)
        time.sleep(0.1)

    def hover(self, x, y):
        # A first move a pixel away makes sure the control hears a movement.
        self.xdotool("mousemove", x - 1, y)
        time.sleep(0.05)
        self.xdotool("mousemove", x, y)
        time.sleep(0.1)


class Game:
    """One run of the program in a folder of its own, stopped at the end of the scenario
    (after the screenshot of a failure)."""

    running = []

    def __init__(self, screen, program, folder, arguments=(), scale=1, **env):
        Game.running.append(self)
        self.screen = screen
        self.scale = scale
        self.process = subprocess.Popen([program, *arguments], cwd=folder, env=dict(screen.env, **env),
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.window = None

    def wait_for_window(self):
        self.window = wait_for(lambda: next(iter(self.screen.windows("^Zelvo$")), None), 20, "the main window")
        # Qt rounds a size that falls between two pixels.
        size = tuple(side * self.scale for side in layout.MAIN_WINDOW_SIZE)
        wait_for(lambda: all(abs(shown - wanted) < 1 for shown, wanted in zip(self.screen.geometry(self.window)[2:],
                                                                             size)),
                 5, f"the main window's size {size}")
        return self.window

    def origin(self):
        x, y, _, _ = self.screen.geometry(self.window)
        return x, y

    def at(self, left, top):
        """Screen pixels of a point given in the window's design pixels."""
        x, y = self.origin()
        return x + round(left * self.scale), y + round(top * self.scale)

    def control(self, name):
        """Screen pixels of the middle of a control of the main window, where a player points."""
        return self.at(*layout.centre("MainWindow", name))

    def cell(self, column, row):
        return self.at(*layout.cell_centre(column, row))

    def exit_code(self, timeout=10):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure("the program did not end")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def error_boxes(self):
        """The standard error boxes on the screen: captioned with the program's title, as
        its main window is, which they are not."""
        return [window for window in self.screen.windows("^Zelvo$") if window != self.window]


def side_control(screen, window, table, name):
    """Screen pixels of the middle of a control of a side window, named in its layout table."""
    x, y, _, _ = screen.geometry(window)
    left, top = layout.centre(table, name)
    return x + left, y + top


def board_region_colours(screen, game, column, row):
    x, y = game.cell(column, row)
    return screen.colours(x - 10, y - 10, 20, 20)


def ball_shown(screen, game, column, row):
    # A shaded ball shows many colours; the empty square behind it only a few.
    return board_region_colours(screen, game, column, row) > 12


# A bouncing ball leaves its place by up to this many pixels up and down.
BOUNCE_ROOM = 4


def ball_region(game, column, row):
    """The rectangle of the screen that a ball takes at rest and in its bounce."""
    left, top = layout.ball(column, row)
    x, y = game.at(left, top - BOUNCE_ROOM)
    return x, y, int(layout.CELL_SIZE * game.scale), int((layout.CELL_SIZE + 2 * BOUNCE_ROOM) * game.scale)


def ball_looks(screen, game, column, row):
    """The different pictures a ball shows over half a second: more than one while it bounces."""
    return {tuple(screen.pixels(*ball_region(game, column, row))) for _ in range(6) if not time.sleep(0.07)}


def wait_for_board_to_settle(screen, game):
    """Waits until the board has stood still for longer than a removal cycle: the first
    board's runs clear away, the slower the busier the machine, and a click on the board
    during a cycle is ignored."""
    left, top, side = layout.BOARD
    x, y = game.at(left, top)
    last, still_since = None, None
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        board = screen.pixels(x, y, side, side)
        if board != last:
            last, still_since = board, time.monotonic()
        elif time.monotonic() - still_since > 0.8:
            return
        time.sleep(0.1)
    raise Failure("the board did not come to rest")


def exit_by_button(screen, game):
    screen.hover(*game.control("imExit01"))
    screen.click(*game.control("imExit01"))
    code = game.exit_code()
    check(code == 0, f"exit code {code}")


def record_sink(seconds):
    """Starts recording the null sink's monitor; returns the process and its file."""
    handle, path = tempfile.mkstemp(suffix=".raw")
    os.close(handle)
    recorder = subprocess.Popen(["parec", "-d", "@DEFAULT_MONITOR@", "--format=s16le", "--rate=44100",
                                 "--channels=1", path])
    time.sleep(0.3)
    return recorder, path


def loudest(path):
    with open(path, "rb") as f:
        data = f.read()
    samples = [int.from_bytes(data[i:i + 2], "little", signed=True) for i in range(0, len(data) - 1, 2)]
    return max((abs(s) for s in samples), default=0)


def copy_sounds(data, folder):
    for name in SOUNDS:
        shutil.copy(os.path.join(data, name), folder)


def drag(screen, start, distance):
    screen.hover(*start)
    screen.xdotool("mousedown", 1)
    screen.xdotool("mousemove", start[0] + distance[0] // 2, start[1] + distance[1] // 2)
    time.sleep(0.1)
    screen.xdotool("mousemove", start[0] + distance[0], start[1] + distance[1])
    time.sleep(0.1)
    screen.xdotool("mouseup", 1)
    time.sleep(0.2)


def scenario_play(screen, program, data, folder):
    copy_sounds(data, folder)
    game = Game(screen, program, folder)
    game.wait_for_window()
    check(game.origin() == HOME, f"window at {game.origin()}, not at {HOME}")
    play_long_game(screen, game, folder)
    wait_for_board_to_settle(screen, game)
    lines = range(layout.BOARD_SIZE)
    check(all(ball_shown(screen, game, c, r) for c in lines for r in lines), "the board is not shown")

    # Select a ball: it bounces, so its cell changes from one tick to the next.
    screen.click(*game.cell(2, 3))
    frames = ball_looks(screen, game, 2, 3)
    check(len(frames) > 1, "the selected ball does not bounce")
    # A neighbour: the swap is accepted or the selection moves; either way the game goes on.
    screen.click(*game.cell(3, 3))
    time.sleep(0.8)

    # Pause hides the board and shows the sign; resume brings the board back.
    pause = game.control("imMPause2")
    screen.hover(*pause)
    screen.click(*pause)
    time.sleep(0.3)
    check(not any(ball_shown(screen, game, c, lines[-1]) for c in lines), "the paused board is still shown")
    screen.click(*pause)
    time.sleep(0.3)
    check(all(ball_shown(screen, game, c, lines[-1]) for c in lines), "the board did not come back")

    # The sound switch: on (its click must reach the speakers), then off again.
    recorder, path = record_sink(2)
    sound = game.control("imMSound2")
    screen.hover(*sound)
    screen.click(*sound)
    time.sleep(0.6)
    recorder.terminate()
    recorder.wait()
    peak = loudest(path)
    os.unlink(path)
    check(peak > 1000, f"the click sound did not arrive at the speakers (peak {peak})")
    screen.click(*sound)

    # Dragging by the strip moves the window; from row 110 it does not.
    for row, moves in ((60, True), (110, False)):
        start = game.origin()
        drag(screen, game.at(440, row), (60, 40))
        expected = (start[0] + 60, start[1] + 40) if moves else start
        check(game.origin() == expected, f"drag from row {row}: window at {game.origin()}, expected {expected}")

    exit_by_button(screen, game)


def scenario_no_sounds(screen, program, data, folder):
    game = Game(screen, program, folder)
    box = wait_for(lambda: next(iter(screen.windows("Ошибка")), None), 10, "the warning")
    time.sleep(0.3)
    screen.screenshot(os.path.join(folder, "warning.png"))
    check(not screen.windows("^Zelvo$"), "the main window is shown before the warning is closed")
    screen.run("xdotool", "windowfocus", "--sync", box, check_rc=False)
    screen.xdotool("key", "Return")
    game.wait_for_window()
    play_long_game(screen, game, folder)
    clock = game.at(*layout.control("MainWindow", "lblTime_S"))
    before = screen.pixels(clock[0], clock[1], 30, 23)
    wait_for(lambda: screen.pixels(clock[0], clock[1], 30, 23) != before, 3, "the clock to run")
    exit_by_button(screen, game)


def write_options(folder, sound_on, scores=None):
    """The design places, the sound switch, and a table of results with these scores, by
    default one that no game enters."""
    scores = scores or [str(45 * (9 - i)) for i in range(9)]
    lines = [""] * 270 + ["Неизвестный"] * 9 + scores
    lines[0:11] = ["228", "68", "361", "242", "538", "173", "531", "167", "539", "294", "0" if sound_on else "1"]
    with open(os.path.join(folder, "options.dat"), "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1251"))


def stored_options(folder):
    with open(os.path.join(folder, "options.dat"), "rb") as f:
        return f.read().decode("cp1251").split("\r\n")


def close_box(screen, box):
    screen.run("xdotool", "windowfocus", "--sync", box, check_rc=False)
    screen.xdotool("key", "Return")
    wait_for(lambda: box not in screen.windows("."), 5, "the message to close")


def clock_seconds_lost(screen, game, folder):
    """Saves the game and tells how many seconds the clock has run down: it starts at 27
    and gains a second for every point the score gains."""
    use_file_dialog(screen, game, game.control("imMSave2"), "Сохранить", "clock")
    with open(os.path.join(folder, "clock.zlv"), "rb") as f:
        lines = f.read().split(b"\r\n")
    score, hours, minutes, seconds = (int(line) for line in lines[360:364])
    return 27 + score - (3600 * hours + 60 * minutes + seconds)


def scenario_no_sound_server(screen, program, data, folder):
    """With the sound chosen on and no sound server to play it, the game plays silently
    after one message, which costs the first game no time, and keeps the player's choice
    for the next run."""
    copy_sounds(data, folder)
    write_options(folder, sound_on=True)
    game = Game(screen, program, folder, PULSE_SERVER="unix:/nonexistent/pulse")
    box = wait_for(lambda: next(iter(game.error_boxes()), None), 10, "the message")
    # A player who takes a while to read it.
    time.sleep(8)
    close_box(screen, box)
    game.wait_for_window()
    lost = clock_seconds_lost(screen, game, folder)
    check(lost <= 5, f"the clock ran {lost} s, most of them while the message was open")
    play_long_game(screen, game, folder)
    wait_for_board_to_settle(screen, game)
    # A click selects: the ball bounces, and no box comes up.
    screen.click(*game.cell(4, 4))
    frames = ball_looks(screen, game, 4, 4)
    check(len(frames) > 1, "the click did not select a ball")
    check(not game.error_boxes(), "a second message came up")
    exit_by_button(screen, game)
    stored = stored_options(folder)
    check(stored[10] == "0", f"the sound line reads {stored[10]!r}, not the player's choice")


def scenario_no_sound_server_sound_off(screen, program, data, folder):
    """With the sound off and no sound server, nothing is said until the player switches
    the sound on: then the switch stays off and says why, once."""
    copy_sounds(data, folder)
    write_options(folder, sound_on=False)
    game = Game(screen, program, folder, PULSE_SERVER="unix:/nonexistent/pulse")
    game.wait_for_window()
    time.sleep(1)
    check(not game.error_boxes(), "a message came up for a player who wants no sound")
    sound = game.control("imMSound2")
    for attempt in range(2):
        screen.hover(*game.at(*NOWHERE))
        screen.hover(*sound)
        screen.click(*sound)
        time.sleep(0.5)
        boxes = game.error_boxes()
        check(len(boxes) == (1 - attempt), f"{len(boxes)} messages after switching on {attempt + 1} times")
        if boxes:
            close_box(screen, boxes[0])
    exit_by_button(screen, game)
    stored = stored_options(folder)
    check(stored[10] == "1", f"the sound line reads {stored[10]!r}, not the player's choice")


def private_sound_server(runtime):
    """A PulseAudio null sink of the scenario's own, that it may kill."""
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    subprocess.run(["pulseaudio", "-n", "--daemonize=yes", "--exit-idle-time=-1",
                    "--load=module-null-sink norewinds=1", "--load=module-native-protocol-unix"],
                   env=env, check=True, stderr=subprocess.DEVNULL)
    return env


def kill_sound_server(env):
    subprocess.run(["pulseaudio", "--kill"], env=env, stderr=subprocess.DEVNULL)
    wait_for(lambda: subprocess.run(["pulseaudio", "--check"], env=env).returncode != 0, 5, "the sound server to end")


def scenario_sound_server_killed(screen, program, data, folder):
    """The sound server goes away mid-game: the game plays on silently after one message,
    and exits as usual."""
    copy_sounds(data, folder)
    write_options(folder, sound_on=True)
    runtime = tempfile.mkdtemp(prefix="zelvo-pulse-")
    os.chmod(runtime, 0o700)
    env = private_sound_server(runtime)
    try:
        game = Game(screen, program, folder, XDG_RUNTIME_DIR=runtime)
        game.wait_for_window()
        check(not game.error_boxes(), "a message came up with the server running")
        kill_sound_server(env)
        box = wait_for(lambda: next(iter(game.error_boxes()), None), 10, "the message")
        close_box(screen, box)
        wait_for_board_to_settle(screen, game)
        for _ in range(2):
            screen.click(*game.cell(4, 4))
            time.sleep(0.3)
        check(not game.error_boxes(), "a second message came up")
        exit_by_button(screen, game)
        stored = stored_options(folder)
        check(stored[10] == "0", f"the sound line reads {stored[10]!r}, not the player's choice")
    finally:
        kill_sound_server(env)
        shutil.rmtree(runtime, ignore_errors=True)


def scenario_keyboard(screen, program, data, folder):
    """The real window takes the keys: arrows show and move the cursor, Space selects,
    P pauses and resumes (also on its key in the Russian layout), Ctrl+Q ends the program."""
    copy_sounds(data, folder)
    game = Game(screen, program, folder)
    game.wait_for_window()
    play_long_game(screen, game, folder)
    wait_for_board_to_settle(screen, game)
    screen.run("xdotool", "windowactivate", "--sync", game.window, check_rc=False)
    screen.run("xdotool", "windowfocus", "--sync", game.window, check_rc=False)
    frame_x, frame_y = game.at(*layout.square(2, 1))
    before = screen.pixels(frame_x, frame_y, layout.PITCH, 4)
    for key in ("Right", "Right", "Right", "Down"):
        screen.xdotool("key", key)
        time.sleep(0.1)
    wait_for(lambda: screen.pixels(frame_x, frame_y, layout.PITCH, 4) != before, 3,
             "the cursor's frame over cell (2, 1)")
    screen.xdotool("key", "space")
    frames = ball_looks(screen, game, 2, 1)
    check(len(frames) > 1, "Space did not select the ball under the cursor")
    screen.xdotool("key", "p")
    wait_for(lambda: not ball_shown(screen, game, 0, 0), 3, "P to hide the board")
    # The same physical key resumes in the Russian layout, where it types З.
    screen.run("setxkbmap", "-layout", "ru")
    try:
        screen.xdotool("key", "Cyrillic_ze")
        wait_for(lambda: ball_shown(screen, game, 0, 0), 3, "P in the Russian layout to show the board again")
    finally:
        screen.run("setxkbmap", "-layout", "us")
    screen.xdotool("key", "ctrl+q")
    code = game.exit_code()
    check(code == 0, f"exit code {code}")


def sharpest_step(screen, left, top, scale):
    """The largest change of brightness between neighbouring pixels across the middle row
    of each ball of the top board row: a blurred picture has only gentle steps."""
    steepest = 0
    for column in range(layout.BOARD_SIZE):
        ball_left, ball_top = layout.ball(column, 0)
        x, y = left + scale * ball_left, top + scale * (ball_top + layout.CELL_SIZE // 2)
        row = screen.pixels(x, y, layout.CELL_SIZE * scale, 1)
        light = [0.299 * r + 0.587 * g + 0.114 * b for r, g, b in row]
        steepest = max(steepest, max(abs(a - b) for a, b in zip(light, light[1:])))
    return steepest


def scenario_sharp_at_scale_two(screen, program, data, folder):
    """At a scale factor of 2 the window is twice the size, and its balls are drawn from
    pictures of twice the pixels, as sharp as at 1."""
    copy_sounds(data, folder)
    game = Game(screen, program, folder)
    game.wait_for_window()
    wait_for_board_to_settle(screen, game)
    at_one = sharpest_step(screen, *game.origin(), 1)
    exit_by_button(screen, game)

    # A screen of its own, large enough for a window of twice the size.
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "2400x1600x24", "-nolisten", "tcp",
                               "-noreset"],
                              pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        with os.fdopen(read_end) as announced:
            large = Screen(":" + announced.readline().strip())
        wait_for(lambda: large.run("xdotool", "getdisplaygeometry", check_rc=False).strip() == "2400 1600", 10,
                 "the large screen")
        scaled = Game(large, program, folder, QT_SCALE_FACTOR="2")
        window = wait_for(lambda: next(iter(large.windows("^Zelvo$")), None), 20, "the main window at scale 2")
        twice = tuple(2 * side for side in layout.MAIN_WINDOW_SIZE)
        wait_for(lambda: large.geometry(window)[2:] == twice, 5, "a window of twice the size")
        x, y, _, _ = large.geometry(window)
        time.sleep(1.5)
        at_two = sharpest_step(large, x, y, 2)
        scaled.stop()
    finally:
        server.kill()
        server.wait()
    check(at_two >= 0.8 * at_one, f"the balls at scale 2 are blurred: steepest step {at_two:.0f} against {at_one:.0f}")


def scenario_click_at_scale_one_and_a_half(screen, program, data, folder):
    """Started with --scale 1.5 the window is half as large again; a click on a ball's
    place, scaled, selects that ball and no other, and the next start, without the
    option, keeps the size."""
    copy_sounds(data, folder)
    for arguments in (["--scale", "1.5"], []):
        game = Game(screen, program, folder, arguments=arguments, scale=1.5)
        game.wait_for_window()
        play_long_game(screen, game, folder)
        wait_for_board_to_settle(screen, game)
        chosen = (3, 2)
        neighbours = [(2, 2), (4, 2), (3, 1), (3, 3)]

        def look(cell):
            return screen.pixels(*ball_region(game, *cell))

        still = {cell: look(cell) for cell in neighbours}
        screen.click(*game.cell(*chosen))
        frames = ball_looks(screen, game, *chosen)
        check(len(frames) > 1, f"{' '.join(arguments) or 'a second start'}: the ball clicked does not bounce")
        moved = [cell for cell in neighbours if look(cell) != still[cell]]
        check(not moved, f"{' '.join(arguments) or 'a second start'}: the balls {moved} moved, not {chosen}")
        screen.xdotool("key", "ctrl+q")
        check(game.exit_code() == 0, "the game did not end by Ctrl+Q")
        # Its place is kept in the game's own pixels: where it was designed to stand.
        with open(os.path.join(folder, "options.dat"), encoding="cp1251", newline="") as options:
            place = options.read().split("\r\n")[:2]
        check(place == [str(HOME[0]), str(HOME[1])], f"the window's place was kept as {place}, not {HOME}")
    with open(os.path.join(folder, "settings.ini"), encoding="utf-8") as settings:
        check("scale=1.5" in settings.read().split(), "settings.ini does not keep the size")


def scenario_shaped_window(screen, program, data, folder):
    """On a coloured desktop the rounded main window shows the desktop at its corners, not
    a square of its own."""
    desktop = (0x30, 0x80, 0xC0)
    screen.run("xsetroot", "-solid", "#%02x%02x%02x" % desktop)
    try:
        copy_sounds(data, folder)
        game = Game(screen, program, folder)
        game.wait_for_window()
        wait_for_board_to_settle(screen, game)
        x, y = game.origin()
        right, bottom = (side - 1 for side in layout.MAIN_WINDOW_SIZE)
        for left, top in ((0, 0), (right, 0), (0, bottom), (right, bottom)):
            seen = screen.pixels(x + left, y + top, 1, 1)[0]
            check(seen == desktop, f"the corner at {left}, {top} shows {seen}, not the desktop")
        inside = screen.pixels(x + 20, y + 20, 1, 1)[0]
        check(inside != desktop, "the window's face is missing inside its rim")
        exit_by_button(screen, game)
    finally:
        screen.run("xsetroot", "-def", check_rc=False)


def scenario_no_display(screen, program, data, folder):
    """Without a display the program says so in one line and ends with 1."""
    for display in (None, ":4242"):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}
        if display:
            env["DISPLAY"] = display
        result = subprocess.run([program], cwd=folder, env=env, capture_output=True, text=True, timeout=20)
        check(result.returncode == 1, f"DISPLAY={display}: exit code {result.returncode}")
        said = result.stderr.strip().splitlines()
        check(len(said) == 1 and "graphical display" in said[0] and "графический экран" in said[0],
              f"DISPLAY={display}: the program said {said}")


def scenario_captions(screen, program, data, folder):
    # The start-up warning, then the question of New Game: the window manager shows
    # each caption as given, with nothing appended.
    game = Game(screen, program, folder)
    warning = wait_for(lambda: next(iter(screen.windows("^Ошибка")), None), 20, "the warning")
    titles = screen.titles(warning)
    check(titles == ["Ошибка"] * 2, f"the warning is titled {titles}")
    screen.run("xdotool", "windowfocus", "--sync", warning, check_rc=False)
    screen.xdotool("key", "Return")
    game.wait_for_window()
    check(screen.titles(game.window) == ["Zelvo"] * 2, f"the main window is titled {screen.titles(game.window)}")
    # New Game asks only while a game runs.
    play_long_game(screen, game, folder)
    new_game = game.control("imNewGame01")
    screen.hover(*new_game)
    screen.click(*new_game)
    question = wait_for(lambda: next(iter(screen.windows("^Внимание")), None), 10, "the question")
    titles = screen.titles(question)
    check(titles == ["Внимание"] * 2, f"the question is titled {titles}")
    screen.run("xdotool", "windowfocus", "--sync", question, check_rc=False)
    screen.xdotool("key", "Escape")
    wait_for(lambda: not screen.windows("^Внимание"), 5, "the question to close")
    exit_by_button(screen, game)


def scenario_tooltips(screen, program, data, folder):
    copy_sounds(data, folder)
    game = Game(screen, program, folder)
    game.wait_for_window()
    # The pause switch lights up only while a game runs.
    play_long_game(screen, game, folder)
    # Qt shows tooltips in the active window only; with no window manager the test gives
    # the window the focus itself.
    screen.run("xdotool", "windowfocus", "--sync", game.window, check_rc=False)
    # Each switch, off at the start, shows its hover picture over the normal one on the
    # first move; the pointer then rests, and the tooltip must come all the same.
    for name, switch in (("pause", game.control("imMPause2")), ("sound", game.control("imMSound2"))):
        screen.xdotool("mousemove", *game.at(*NOWHERE))
        wait_for(lambda: not screen.tooltips(), 5, "no tooltip to be shown")
        time.sleep(0.2)
        screen.xdotool("mousemove", *switch)
        wait_for(screen.tooltips, 3, f"the tooltip of the {name} switch")
    exit_by_button(screen, game)


def scenario_minimise(screen, program, data, folder):
    copy_sounds(data, folder)
    # A manager that ran on this display before may have left its mark on the root.
    screen.run("xprop", "-root", "-remove", "_NET_SUPPORTING_WM_CHECK", check_rc=False)
    manager = subprocess.Popen(["openbox"], env=screen.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # A window manager that takes over a window already shown may hide it for a moment.
    wait_for(lambda: "window id" in screen.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check_rc=False),
             10, "the window manager")
    game = Game(screen, program, folder)
    try:
        window = game.wait_for_window()
        time.sleep(0.5)
        button = game.control("imMinimize01")
        screen.hover(*button)
        screen.click(*button)
        wait_for(lambda: "IsViewable" not in screen.run("xwininfo", "-id", window), 5, "the window to leave the screen")
        screen.xdotool("windowactivate", window)
        wait_for(lambda: "IsViewable" in screen.run("xwininfo", "-id", window), 5, "the window to come back")
        time.sleep(0.3)
        exit_by_button(screen, game)
    finally:
        manager.terminate()
        manager.wait()


def open_help(screen, game):
    button = game.control("imHelpMe01")
    screen.hover(*button)
    screen.click(*button)
    return wait_for(lambda: next(iter(screen.windows("^frmHelp")), None), 5, "the help window")


def close_help(screen, help_window):
    close = side_control(screen, help_window, "HelpWindow", "Image7")
    screen.hover(*close)
    screen.click(*close)
    wait_for(lambda: not screen.windows("^frmHelp"), 5, "the help window to close")


def scenario_places_remembered(screen, program, data, folder):
    copy_sounds(data, folder)
    game = Game(screen, program, folder)
    game.wait_for_window()
    help_window = open_help(screen, game)
    x, y, _, _ = screen.geometry(help_window)
    check((x, y) == (531, 167), f"help window first at {(x, y)}")
    drag(screen, (x + 60, y + 9), (-200, 150))
    help_place = screen.geometry(help_window)[:2]
    check(help_place == (331, 317), f"help window dragged to {help_place}")
    close_help(screen, help_window)
    drag(screen, game.at(440, 50), (100, 60))
    main_place = game.origin()
    exit_by_button(screen, game)
    check(os.path.isfile(os.path.join(folder, "options.dat")), "no options.dat written")

    game = Game(screen, program, folder)
    game.wait_for_window()
    check(game.origin() == main_place, f"main window back at {game.origin()}, expected {main_place}")
    help_window = open_help(screen, game)
    check(screen.geometry(help_window)[:2] == help_place, "the help window did not come back to its place")
    close_help(screen, help_window)
    exit_by_button(screen, game)


def enter_result(screen, name):
    """Waits for the game to end with a new result, names it and closes the results."""
    wait_for(lambda: next(iter(screen.windows("новый рекорд")), None), 90, "the game to end and ask the name")
    screen.xdotool("type", "--delay", "30", name)
    screen.xdotool("key", "Return")
    results = wait_for(lambda: next(iter(screen.windows("^frmRecords")), None), 5, "the results window")
    back = side_control(screen, results, "RecordsWindow", "imGoHome01")
    screen.hover(*back)
    screen.click(*back)
    wait_for(lambda: not screen.windows("^frmRecords"), 5, "the results window to close")


def scenario_new_result(screen, program, data, folder):
    copy_sounds(data, folder)
    # The design places, the sound off, and a table that any finished game enters.
    places = ["228", "68", "361", "242", "538", "173", "531", "167", "539", "294", "1"]
    lines = places + [""] * (270 - len(places)) + ["Old"] * 9 + ["-1"] * 9
    with open(os.path.join(folder, "options.dat"), "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1251"))
    game = Game(screen, program, folder)
    game.wait_for_window()
    enter_result(screen, "Masha")
    check(not screen.windows("новый рекорд"), "the name dialog is still open")
    # Written at once: a session that ends now keeps the result.
    with open(os.path.join(folder, "options.dat"), "rb") as f:
        ranked = f.read().decode("cp1251").split("\r\n")
    check(ranked[270] == "Masha", f"right after the ranking place 1 holds {ranked[270]!r}")
    exit_by_button(screen, game)
    with open(os.path.join(folder, "options.dat"), "rb") as f:
        stored = f.read().decode("cp1251").split("\r\n")
    check(stored[270] == "Masha", f"place 1 holds {stored[270]!r}")
    check(stored[271] == "Old" and stored[278] == "Old", "the older results did not move down")


def scenario_session_end(screen, program, data, folder):
    """The session's signals end the program as its Exit does: exit code 0 and the whole
    options file with every place, also while a modal window is open."""
    copy_sounds(data, folder)
    options = os.path.join(folder, "options.dat")
    for number, help_open in ((signal.SIGTERM, True), (signal.SIGHUP, False), (signal.SIGINT, False)):
        name = signal.Signals(number).name
        if os.path.exists(options):
            os.remove(options)
        game = Game(screen, program, folder)
        game.wait_for_window()
        if help_open:
            open_help(screen, game)
        left, top = game.origin()
        game.process.send_signal(number)
        code = game.exit_code()
        check(code == 0, f"{name}: exit code {code}")
        check(os.path.isfile(options), f"{name}: no options.dat written")
        with open(options, "rb") as f:
            written = f.read()
        lines = written.split(b"\r\n")
        check(written.endswith(b"\r\n") and len(lines) == 289, f"{name}: options.dat has {len(lines) - 1} lines")
        check(lines[0:2] == [str(left).encode(), str(top).encode()], f"{name}: main window stored at {lines[0:2]}")
        check(lines[6:8] == [b"531", b"167"], f"{name}: help window stored at {lines[6:8]}")
        check(lines[279] == b"405", f"{name}: the table is not whole: {lines[270:288]}")


def private_display(size="1280x1024"):
    """An X server of the scenario's own, which it may kill; its process and display. It
    keeps what was set on it (resources, properties) when its last client leaves."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24", "-nolisten",
                               "tcp", "-noreset"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as displayed:
        number = displayed.readline().strip()
    if not number:
        server.kill()
        raise Failure("the private X server did not start")
    return server, ":" + number


def scenario_display_lost(screen, program, data, folder):
    """The X server going away ends the game as a logout does: exit code 0, the lock gone
    and options.dat written with the switch the player set, also while a modal window is
    open. An options.dat that cannot be written is said on the error output, as no box
    can be shown any more."""
    copy_sounds(data, folder)
    options = os.path.join(folder, "options.dat")
    for help_open, writable in ((False, True), (True, True), (False, False)):
        write_options(folder, sound_on=False)
        server, display = private_display()
        try:
            own_screen = Screen(display)
            game = Game(own_screen, program, folder)
            game.wait_for_window()
            sound = game.control("imMSound2")
            own_screen.hover(*sound)
            own_screen.click(*sound)
            if help_open:
                open_help(own_screen, game)
            left, top = game.origin()
            if not writable:
                os.remove(options)
                os.mkdir(options)
            server.kill()
            server.wait()
            code = game.exit_code()
            check(code == 0, f"exit code {code}")
            check(not os.path.exists(os.path.join(folder, "zelvo.lock")), "the lock was left behind")
            if not writable:
                said = game.process.stdout.read().decode(errors="replace")
                check(f"Cannot create file {options}." in said, f"the program said {said!r}")
                os.rmdir(options)
                continue
            stored = stored_options(folder)
            check(len(stored) == 289 and stored[288] == "", f"options.dat has {len(stored) - 1} lines")
            check(stored[10] == "0", f"the sound line reads {stored[10]!r}, not the player's choice")
            check(stored[0:2] == [str(left), str(top)], f"the main window stored at {stored[0:2]}")
        finally:
            server.kill()
            server.wait()


def scenario_one_copy_per_folder(screen, program, data, folder):
    """A second copy in the same folder says so and leaves; the first loses nothing. A
    killed copy's lock, or a garbled one, does not keep the next one out."""
    copy_sounds(data, folder)
    places = ["228", "68", "361", "242", "538", "173", "531", "167", "539", "294", "1"]
    lines = places + [""] * (270 - len(places)) + ["Old"] * 9 + ["-1"] * 9
    options = os.path.join(folder, "options.dat")
    with open(options, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1251"))
    first = Game(screen, program, folder)
    first.wait_for_window()
    # Its game must not end, and rank, while the second copy comes and goes.
    play_long_game(screen, first, folder)
    before = os.stat(options)

    second = Game(screen, program, folder)
    box = wait_for(lambda: next((w for w in screen.windows("^Zelvo$") if w != first.window), None), 10,
                   "the second copy's message")
    time.sleep(0.3)
    screen.run("xdotool", "windowfocus", "--sync", box, check_rc=False)
    screen.xdotool("key", "Return")
    code = second.exit_code()
    check(code == 0, f"the second copy ended with {code}")
    after = os.stat(options)
    check((after.st_mtime_ns, after.st_size) == (before.st_mtime_ns, before.st_size),
          "the second copy touched options.dat")

    # The first plays on to the end of a game and enters its result.
    load_game(screen, first, folder, ("00", "00", "03"))
    enter_result(screen, "Masha")
    exit_by_button(screen, first)
    with open(options, "rb") as f:
        stored = f.read().decode("cp1251").split("\r\n")
    check(stored[270] == "Masha", f"place 1 holds {stored[270]!r}")

    killed = Game(screen, program, folder)
    killed.wait_for_window()
    killed.stop()
    check(os.path.exists(os.path.join(folder, "zelvo.lock")), "the killed copy left no lock behind to test with")
    after_kill = Game(screen, program, folder)
    after_kill.wait_for_window()
    check(len(screen.windows("^Zelvo$")) == 1, "a message came up after a killed copy")
    exit_by_button(screen, after_kill)

    # A lock that names no copy is taken over; one that cannot be removed is named to the
    # player, and the game leaves.
    lock = os.path.join(folder, "zelvo.lock")
    with open(lock, "wb") as f:
        f.write(b"\x01garbled\n")
    after_garbled = Game(screen, program, folder)
    after_garbled.wait_for_window()
    check(len(screen.windows("^Zelvo$")) == 1, "a message came up over a garbled lock")
    exit_by_button(screen, after_garbled)
    check(not os.path.exists(lock), "the lock was left behind")
    os.mkdir(lock)
    with open(os.path.join(lock, "kept"), "wb") as f:
        f.write(b"kept")
    blocked = Game(screen, program, folder)
    box = wait_for(lambda: next(iter(screen.windows("^Zelvo$")), None), 10, "the message naming the lock")
    check(screen.geometry(box)[2:] != layout.MAIN_WINDOW_SIZE, "the game started beside a lock it could not remove")
    screen.run("xdotool", "windowfocus", "--sync", box, check_rc=False)
    screen.xdotool("key", "Return")
    code = blocked.exit_code()
    check(code == 0, f"the copy that could not take the lock ended with {code}")
    check(os.path.isfile(os.path.join(lock, "kept")), "the folder in the lock's place was touched")


def use_file_dialog(screen, game, button, title, typed):
    """Presses a bottom-bar button and answers its file dialog with a typed name."""
    screen.hover(*game.at(*NOWHERE))
    screen.hover(*button)
    screen.click(*button)
    dialog = wait_for(lambda: next(iter(screen.windows(title)), None), 10, f"the {title} dialog")
    time.sleep(0.5)
    screen.xdotool("type", "--delay", "20", typed)
    screen.xdotool("key", "Return")
    wait_for(lambda: not screen.windows(title), 5, f"the {title} dialog to close")
    time.sleep(0.1)
    return dialog


def load_game(screen, game, folder, clock, dialog_title="Открыть"):
    """Loads a saved game of ours with the clock given (hours, minutes, seconds) and a
    board with moves but no run."""
    board = [(column + row) % 8 for column in range(8) for row in range(8)]
    board[2 * 8 + 4] = board[5 * 8 + 4] = 7
    lines = ["0", *clock] + [str(colour) for colour in board]
    lines += [""] * (360 - len(lines)) + lines
    name = "clock-" + "-".join(clock) + ".zlv"
    with open(os.path.join(folder, name), "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1251"))
    use_file_dialog(screen, game, game.control("imMLoad2"), dialog_title, name)
    screen.run("xdotool", "windowfocus", "--sync", game.window, check_rc=False)


def play_long_game(screen, game, folder, dialog_title="Открыть"):
    """A game with hours on its clock, so that a scenario that plays never races the 27
    seconds of a new game, however busy the machine."""
    load_game(screen, game, folder, ("99", "59", "59"), dialog_title)


def scenario_save_and_load(screen, program, data, folder):
    copy_sounds(data, folder)
    game = Game(screen, program, folder)
    game.wait_for_window()
    # Only a running game can be saved.
    play_long_game(screen, game, folder)
    save_button = game.control("imMSave2")
    load_button = game.control("imMLoad2")

    # A name typed without an extension is saved as a .zlv file.
    use_file_dialog(screen, game, save_button, "Сохранить", "mygame")
    saved = os.path.join(folder, "mygame.zlv")
    check(os.path.isfile(saved), "no mygame.zlv was written")
    with open(saved, "rb") as f:
        check(f.read().count(b"\r\n") == 428, "the saved game does not have 428 lines")

    # Saving over it again asks nothing and replaces it.
    os.utime(saved, (0, 0))
    use_file_dialog(screen, game, save_button, "Сохранить", "mygame.zlv")
    check(os.stat(saved).st_mtime > 0, "the existing file was not replaced")

    # Loading a changed copy brings back its board and clock: saved again, they come back
    # out. Paused, the clock cannot tick between the two, however slow the machine.
    pause = game.control("imMPause2")
    screen.hover(*game.at(*NOWHERE))
    screen.hover(*pause)
    screen.click(*pause)
    with open(saved, "rb") as f:
        lines = f.read().split(b"\r\n")
    lines[362], lines[363] = b"03", b"59"
    with open(os.path.join(folder, "changed.zlv"), "wb") as f:
        f.write(b"\r\n".join(lines))
    use_file_dialog(screen, game, load_button, "Открыть", "changed.zlv")
    use_file_dialog(screen, game, save_button, "Сохранить", "check")
    with open(os.path.join(folder, "check.zlv"), "rb") as f:
        check_lines = f.read().split(b"\r\n")
    check(check_lines[362:364] == [b"03", b"59"], f"the loaded clock reads {check_lines[361:364]}")
    check(check_lines[364:428] == lines[364:428], "the loaded board is not the file's")
    exit_by_button(screen, game)


def png_pixels(path, x, y, width, height):
    """The RGB bytes of a rectangle of a picture of the game's, as Screen.pixels gives the screen's."""
    data = subprocess.run(["convert", path, "-crop", f"{width}x{height}+{x}+{y}", "-depth", "8", "rgb:-"],
                          capture_output=True, check=True).stdout
    return [tuple(data[i:i + 3]) for i in range(0, len(data), 3)]


def shows_picture(screen, window, path, part):
    """Whether the part (left, top, width, height) of a side window shows that of a picture."""
    time.sleep(0.3)
    x, y, _, _ = screen.geometry(window)
    left, top, width, height = part
    return screen.pixels(x + left, y + top, width, height) == png_pixels(path, *part)


# The menu buttons at rest.
MENU_BUTTONS = ("imNewGame01", "imRecords01", "imHelpMe01", "imRules01")


def scenario_english_edition(screen, program, data, folder):
    """A desktop that asks for English: a message box, the menu's pictures, the name dialog
    and the results window in English, over a table of results that the Russian edition
    wrote."""
    pictures = os.path.join(data, "pictures")
    write_options(folder, sound_on=True, scores=["-1"] * 9)
    # No sound files: the warning comes first.
    game = Game(screen, program, folder, LANGUAGE="en_GB:ru", LANG="en_GB.UTF-8")
    box = wait_for(lambda: next(iter(screen.windows("^Error$")), None), 10, "the warning, captioned in English")
    check(not screen.windows("Ошибка"), "a Russian message box is shown")
    screen.run("xdotool", "windowfocus", "--sync", box, check_rc=False)
    screen.xdotool("key", "Return")
    game.wait_for_window()
    play_long_game(screen, game, folder, dialog_title="^Open$")
    # Away from every button, so that none is lit.
    screen.hover(*game.at(*NOWHERE))
    for name in MENU_BUTTONS:
        width, height = layout.picture_size("MainWindow", name)
        shown = screen.pixels(*game.at(*layout.control("MainWindow", name)), width, height)
        english = png_pixels(os.path.join(pictures, "en", "zelvo", name + ".png"), 0, 0, width, height)
        russian = png_pixels(os.path.join(pictures, "zelvo", name + ".png"), 0, 0, width, height)
        check(english != russian, f"{name} is drawn alike in both editions")
        check(shown == english, f"{name} does not show its English picture")

    # A game of six seconds ends with a new result, whose name the dialog asks in English.
    load_game(screen, game, folder, ("00", "00", "06"), dialog_title="^Open$")
    dialog = wait_for(lambda: next(iter(screen.windows("^You have set a new high score!$")), None), 20,
                      "the name dialog, titled in English")
    # Its heading, under the close cross's band.
    check(shows_picture(screen, dialog, os.path.join(pictures, "en", "dialog", "Image1.png"), (0, 24, 300, 46)),
          "the name dialog's heading is not the English one")
    screen.xdotool("type", "--delay", "30", "Masha")
    screen.xdotool("key", "Return")
    results = wait_for(lambda: next(iter(screen.windows("^frmRecords")), None), 5, "the results window")
    # Its title band and heading, left of the close cross over the band.
    check(shows_picture(screen, results, os.path.join(pictures, "en", "records", "FON.png"), (0, 0, 330, 100)),
          "the results window's title is not the English one")
    back = side_control(screen, results, "RecordsWindow", "imGoHome01")
    screen.hover(*back)
    screen.click(*back)
    wait_for(lambda: not screen.windows("^frmRecords"), 5, "the results window to close")
    exit_by_button(screen, game)
    # The file stays one that either edition reads: the names as they were typed.
    stored = stored_options(folder)
    check(stored[270] == "Masha" and stored[271:279] == ["Неизвестный"] * 8,
          f"the table of results reads {stored[270:279]}")


SCENARIOS = {
    "play": scenario_play,
    "no-sounds": scenario_no_sounds,
    "captions": scenario_captions,
    "tooltips": scenario_tooltips,
    "minimise": scenario_minimise,
    "places-remembered": scenario_places_remembered,
    "new-result": scenario_new_result,
    "save-and-load": scenario_save_and_load,
    "no-sound-server": scenario_no_sound_server,
    "no-sound-server-sound-off": scenario_no_sound_server_sound_off,
    "sound-server-killed": scenario_sound_server_killed,
    "no-display": scenario_no_display,
    "one-copy-per-folder": scenario_one_copy_per_folder,
    "session-end": scenario_session_end,
    "display-lost": scenario_display_lost,
    "keyboard": scenario_keyboard,
    "sharp-at-scale-two": scenario_sharp_at_scale_two,
    "click-at-scale-one-and-a-half": scenario_click_at_scale_one_and_a_half,
    "shaped-window": scenario_shaped_window,
    "english-edition": scenario_english_edition,
}


def run(name, scenario, program, data, failures):
    """Runs one scenario in a folder of its own; a failure leaves a screenshot behind."""
    display = os.environ.get("ZELVO_E2E_DISPLAY")
    if not display:
        print("skipped: ZELVO_E2E_DISPLAY names no X display")
        return SKIP
    screen = Screen(display)
    folder = tempfile.mkdtemp(prefix="zelvo-e2e-")
    try:
        scenario(screen, program, data, folder)
    except (Failure, OSError, subprocess.SubprocessError) as failure:
        os.makedirs(failures, exist_ok=True)
        shot = os.path.join(failures, name + ".png")
        screen.screenshot(shot)
        print(f"FAILED: {failure} (screenshot: {shot})")
        return 1
    finally:
        for game in Game.running:
            game.stop()
            output = game.process.stdout.read().decode(errors="replace").strip()
            if output:
                print("the program said:\n" + output)
        shutil.rmtree(folder, ignore_errors=True)
    print("passed")
    return 0


def main(scenarios=SCENARIOS):
    scenario, program, data, failures = sys.argv[1], *map(os.path.abspath, sys.argv[2:5])
    return run(scenario, scenarios[scenario], program, data, failures)


if __name__ == "__main__":
    sys.exit(main())
