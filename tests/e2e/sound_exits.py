#!/usr/bin/env python3
"""Ends the real program, its sound on, in every way a player ends it, round after round,
and checks every end: exit code 0 and a whole options.dat. A sound output that crashes
or hangs at exit does so only now and then, so this is a repeated run, not a timed test.

Usage: sound_exits.py PROGRAM DATA_DIR FAILURE_DIR [--rounds N] [--ways WAY,...]
The display and the sound server are those of the end-to-end scenarios (zelvo_e2e.py);
without a display it is skipped (exit 77).
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

import zelvo_e2e as e2e

OPTIONS_LINES = 288
ENDING = "ending.zlv"


def ctrl_q(screen, game):
    screen.run("xdotool", "windowfocus", "--sync", game.window, check_rc=False)
    screen.xdotool("key", "ctrl+q")


def load_the_ending(screen, game):
    """Loads a game whose clock has one second left; its end sounds a moment later."""
    e2e.use_file_dialog(screen, game, game.control("imMLoad2"), "Открыть", ENDING)


# Each way starts from a shown main window, ends the program and returns what ended it.
def by_exit_button(screen, game, folder):
    time.sleep(0.5)
    screen.hover(*game.control("imExit01"))
    screen.click(*game.control("imExit01"))


def by_ctrl_q(screen, game, folder):
    time.sleep(0.5)
    ctrl_q(screen, game)


def during_removal(screen, game, folder):
    # The runs of the first board clear at once, with the removal sound.
    ctrl_q(screen, game)


def by_sigterm(screen, game, folder):
    time.sleep(0.3)
    game.process.terminate()


def during_game_over(screen, game, folder):
    load_the_ending(screen, game)
    time.sleep(1.2)
    ctrl_q(screen, game)


def during_new_result(screen, game, folder):
    load_the_ending(screen, game)
    dialog = e2e.wait_for(lambda: next(iter(screen.windows("новый рекорд")), None), 10, "the name dialog")
    screen.run("xdotool", "windowfocus", "--sync", dialog, check_rc=False)
    screen.xdotool("key", "Return")
    e2e.wait_for(lambda: screen.windows("^frmRecords"), 5, "the results window")
    screen.xdotool("key", "Escape")
    e2e.wait_for(lambda: not screen.windows("^frmRecords"), 5, "the results window to close")
    ctrl_q(screen, game)


def with_the_server_just_killed(screen, game, folder, server):
    time.sleep(0.3)
    e2e.kill_sound_server(server)
    ctrl_q(screen, game)
    # The message that the sound is gone may come first and take the keys.
    box = e2e.wait_for(lambda: game.process.poll() is not None or next(iter(game.error_boxes()), None), 5,
                       "the end or the message")
    if box is not True:
        e2e.close_box(screen, box)
        ctrl_q(screen, game)


WAYS = {
    "exit-button": by_exit_button,
    "ctrl-q": by_ctrl_q,
    "sigterm": by_sigterm,
    "during-removal": during_removal,
    "during-game-over": during_game_over,
    "during-new-result": during_new_result,
    "server-just-killed": with_the_server_just_killed,
}


def make_the_ending(screen, program, data, folder):
    """A saved game of this program with one second left on its clock."""
    e2e.copy_sounds(data, folder)
    game = e2e.Game(screen, program, folder)
    game.wait_for_window()
    e2e.use_file_dialog(screen, game, game.control("imMSave2"), "Сохранить", ENDING)
    path = os.path.join(folder, ENDING)
    # Written once the dialog's modal loop has ended: a click before that, on a busy
    # machine, would be refused by the still modal dialog, and the game would not exit.
    e2e.wait_for(lambda: os.path.isfile(path), 5, "the saved game")
    e2e.exit_by_button(screen, game)
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    for first in (1, 361):
        lines[first:first + 3] = [b"00", b"00", b"01"]
    with open(path, "wb") as f:
        f.write(b"\r\n".join(lines))
    return path


def end_once(screen, program, data, ending, way):
    folder = tempfile.mkdtemp(prefix="zelvo-exit-")
    server = None
    try:
        e2e.copy_sounds(data, folder)
        shutil.copy(ending, folder)
        # A table that the ending's score enters, or one that it does not.
        scores = ["-1"] * 9 if way == "during-new-result" else [str(9000 - i) for i in range(9)]
        e2e.write_options(folder, sound_on=True, scores=scores)
        env = {}
        if way == "server-just-killed":
            runtime = os.path.join(folder, "runtime")
            os.mkdir(runtime, 0o700)
            server = e2e.private_sound_server(runtime)
            env = {"XDG_RUNTIME_DIR": runtime}
        game = e2e.Game(screen, program, folder, **env)
        game.wait_for_window()
        if server:
            WAYS[way](screen, game, folder, server)
        else:
            WAYS[way](screen, game, folder)
        code = game.exit_code(20)
        e2e.check(code == 0, f"{way}: exit code {code}")
        with open(os.path.join(folder, "options.dat"), "rb") as f:
            written = f.read()
        lines = written.count(b"\r\n")
        e2e.check(lines == OPTIONS_LINES and written.endswith(b"\r\n"), f"{way}: options.dat has {lines} lines")
    finally:
        if server:
            e2e.kill_sound_server(server)
        for game in e2e.Game.running:
            game.stop()
        e2e.Game.running.clear()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("data")
    parser.add_argument("failures")
    parser.add_argument("--rounds", type=int, default=1)
    parser.add_argument("--ways", default=",".join(WAYS))
    options = parser.parse_args()
    display = os.environ.get("ZELVO_E2E_DISPLAY")
    if not display:
        print("skipped: ZELVO_E2E_DISPLAY names no X display")
        return e2e.SKIP
    screen = e2e.Screen(display)
    program, data = os.path.abspath(options.program), os.path.abspath(options.data)
    ways = options.ways.split(",")
    setup = tempfile.mkdtemp(prefix="zelvo-exit-")
    failed = 0
    try:
        ending = make_the_ending(screen, program, data, setup)
        for round_ in range(options.rounds):
            for way in ways:
                try:
                    end_once(screen, program, data, ending, way)
                except (e2e.Failure, OSError, subprocess.SubprocessError) as failure:
                    failed += 1
                    os.makedirs(options.failures, exist_ok=True)
                    shot = os.path.join(options.failures, f"exit-{round_}-{way}.png")
                    screen.screenshot(shot)
                    print(f"FAILED in round {round_ + 1}: {failure} (screenshot: {shot})")
    except (e2e.Failure, OSError, subprocess.SubprocessError) as failure:
        print(f"FAILED to prepare: {failure}")
        return 1
    finally:
        for game in e2e.Game.running:
            game.stop()
        shutil.rmtree(setup, ignore_errors=True)
    print(f"{options.rounds * len(ways) - failed} of {options.rounds * len(ways)} ends were clean")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
