#!/usr/bin/python3
"""Plays Zelvo by Orca's spoken words alone, as a blind player does, and times the speech.

Usage: python3 bench/orca_play.py [--edition ru|en] [--games N] [--rate default|fastest]
                                  [--paces both|timed|untimed] [--stop-after N] [--cell-only]
                                  [--display :N] BUILD DATA
  BUILD  a build tree with the program (bash scripts/build.sh build -DZELVO_TESTS=ON)
  DATA   the folder with the six sound files
Run by hand with Debian's python3 (for pyatspi), after
  bash scripts/apt-install.sh orca speech-dispatcher espeak-ng python3-pyatspi at-spi2-core \
      dbus-daemon dconf-service libglib2.0-bin pulseaudio pulseaudio-utils xvfb xdotool x11-utils
It starts its own session bus (under dbus-run-session), X server (Xvfb, or the one
--display names), PulseAudio null sink, speech-dispatcher and Orca (one that leaves other
sessions' Orcas alone), with the desktop's accessibility switched on before each game
starts; it is never part of the test command.

The player knows only what it heard, and a word only once it has been said (as much of an
utterance as has sounded, in proportion to its length, which the voice gives as it
begins). Where the game answers H, it plays by hints alone, as a player who wants to play
fast does: it presses H, and once the hint's first word, its way, has been heard (the game
puts the cursor on the ball), it presses Space, that way and Space, a key each
REACTION_S then KEY_GAP_S apart, each cutting what the last one said, and takes the swap
for paid once "+N" or a chain has been heard. Where the game does not answer H, it plays
by ear: it moves the cursor with the arrows (Orca speaks each cell), reads rows with R and
columns with C where the game answers them (tried a few times; the phrases it understands
are in bench/spoken.py), and swaps with Space on a ball and Space on its neighbour; then it
never cuts an utterance: it presses its next key once the one being spoken has ended, and
listens on to what follows while it does not yet know a swap. It plays N games of the
timed pace, then N of the untimed pace where the launcher takes --pace untimed.

The timing: speech-dispatcher speaks through its generic output module, whose voice
(bench/timed_voice.py) logs when each utterance starts to sound and when it has played out
or was cut, at the rate Orca's setting gives (Orca 50, its default, is speech-dispatcher's
2; Orca's fastest is 100, which --rate fastest gives the voice itself); espeak-ng plays it
to the null sink in real time. The game's own
moments come from its AT-SPI events, seen by an observer apart from the player: the
seconds label turning to 10 and the end's sign or announcement showing. Printed: the swaps
of each game, how long after its moment the 10 s warning and the end began and finished
being spoken, and the transcript of all that was spoken, with the keys, in seconds from
the start of the game.
"""
import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from contextlib import ExitStack
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
for folder in (ROOT / "tests" / "e2e", ROOT / "bench"):
    sys.path.insert(0, str(folder))
import heard_board  # noqa: E402
import side_by_side  # noqa: E402
import spoken  # noqa: E402
import zelvo_e2e as e2e  # noqa: E402
from screen_reader import Listener, find_window  # noqa: E402

# speech-dispatcher's rate for Orca's default rate (50) and its fastest (99).
SPEECH_RATES = {"default": 2, "fastest": 100}
# No score of these games enters the results, so no name dialog comes between them.
UNBEATABLE = [str(99999 - i) for i in range(9)]
# How long a player waits for an answer to a key before it takes the key to say nothing.
ANSWER_S = 1.0
# The silence after an utterance in which a listener takes it that nothing follows.
QUIET_S = 0.3
GAME_LIMIT_S = {"timed": 180, "untimed": 600}
# How long after the end the end is waited for in the speech.
END_HEARD_WITHIN_S = 40
LONGEST_UTTERANCE_S = 60
# How many times a key of the game's goes unanswered before the player takes it for none.
SILENT_TRIES = 3
# A player whose keys have said nothing this many times in a row stops: the end it did not
# hear was dropped from the speech.
UNANSWERED_KEYS = 6
# From the last word a key waited for to the next key it decided.
REACTION_S = 0.25
# Between keys a player knows it will press, each after the other.
KEY_GAP_S = 0.15
# How long a hint may take to come: it waits for falling balls to settle.
HINT_WITHIN_S = 3.0
# How long after its last key a swap's pay may take to begin being said.
PAY_WITHIN_S = 2.0


LOCALES = {"ru": "ru_RU.UTF-8", "en": "en_US.UTF-8"}
# Orca as it is installed, but not alone on the machine: it takes every process named orca
# of the same user for another copy of itself, and kills it (--replace) or will not start.
# This one keeps the interpreter's name and lets the others be, so that the screen readers
# of other sessions of the same user neither stop it nor are stopped.
OWN_ORCA = """
import runpy, sys
sys.argv[0] = "orca"
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
launcher["main"].__globals__.update(otherOrcas=lambda: [], setProcessName=lambda name: None)
sys.exit(launcher["main"]())
"""


# --- what was spoken -------------------------------------------------------------------------

@dataclass
class Utterance:
    start: float
    text: str
    # How long it sounds when played out, as the voice said when it began.
    length: float = 0.0
    end: float | None = None
    cut: bool = False

    def heard(self, now):
        """As much of the text as had sounded by now (or by its cut), in proportion to the
        time it had played: a listener knows a word once it has been said."""
        until = now if self.end is None else min(now, self.end)
        if self.length <= 0:
            return self.text if self.end is not None and not self.cut else ""
        share = min(1.0, max(0.0, (until - self.start) / self.length))
        return self.text[:int(len(self.text) * share)]


class Speech:
    """The voice's log, read as it grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.utterances = []
        self.by_pid = {}
        self.keys = []
        # The languages and rates the voice spoke in.
        self.voices = set()

    def read(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return
        complete = data.rfind(b"\n") + 1
        self.offset += complete
        for line in data[:complete].decode(errors="replace").splitlines():
            kind, at, pid, *rest = line.split("\t")
            if kind == "start":
                self.voices.add(f"{rest[1]} at {rest[0]} words a minute")
                self.by_pid[pid] = Utterance(float(at), rest[3], float(rest[2]))
                self.utterances.append(self.by_pid[pid])
            elif pid in self.by_pid:
                self.by_pid[pid].end, self.by_pid[pid].cut = float(at), kind == "cut"

    def speaking(self):
        # A voice whose end was not logged (killed before its watcher had left its process
        # group) ended when the next began, or long ago.
        last = self.utterances[-1] if self.utterances else None
        return last is not None and last.end is None and time.monotonic() - last.start < LONGEST_UTTERANCE_S

    def quiet(self):
        """Whether nothing has been said for as long as a listener waits for more."""
        last = self.utterances[-1] if self.utterances else None
        return not self.speaking() and (last is None or time.monotonic() - (last.end or last.start) >= QUIET_S)

    def since(self, moment):
        return [utterance for utterance in self.utterances if utterance.start >= moment]


# --- the game's own moments ------------------------------------------------------------------

class Observer(Listener):
    """The game's AT-SPI events, each with the moment it arrived; the player never reads them."""

    def __init__(self, phrases, labels):
        self.phrases = phrases
        self.labels = labels
        self.moments = {}
        # The clock's hours and minutes as their labels last showed them: a game starts
        # within its first minute.
        self.clock = {"hours": 0, "minutes": 0}
        super().__init__("object:state-changed:showing", "object:property-change:accessible-name")

    def heard(self, event):
        at = time.monotonic()
        super().heard(event)
        kind, name, detail = self.events[-1]
        name = name or ""
        if kind == "object:property-change:accessible-name":
            for part in self.clock:
                if name.startswith(self.labels[part]) and name[len(self.labels[part]):].isdigit():
                    self.clock[part] = int(name[len(self.labels[part]):])
        # Ten seconds on the seconds' label are the warning's moment in the last minute only.
        if kind == "object:property-change:accessible-name" and name == self.labels["seconds"] + "10" \
                and not any(self.clock.values()):
            self.moments.setdefault("warning", at)
        elif kind == "object:state-changed:showing" and detail == 1:
            if self.phrases.seconds_left(name) == 10:
                self.moments.setdefault("warning", at)
            elif self.phrases.game_over(name):
                self.moments.setdefault("end", at)

    def clear(self):
        self.moments.clear()
        self.clock = dict.fromkeys(self.clock, 0)
        self.events.clear()
        self.said.clear()


# --- the player ------------------------------------------------------------------------------

ARROWS = {(1, 0): "Right", (-1, 0): "Left", (0, 1): "Down", (0, -1): "Up"}


class Player:
    """Plays one game by ear: only what the speech said decides its next key."""

    def __init__(self, screen, speech, observer, phrases, keys_answered):
        self.screen = screen
        self.speech = speech
        self.observer = observer
        self.phrases = phrases
        # Whether the game answered R, C and H: None until tried.
        self.answered = keys_answered
        self.silent_tries = {}
        self.board = heard_board.HeardBoard()
        self.cursor = None
        self.swaps = 0
        self.over = False
        # What was said before this game is not the player's to understand.
        self.taken_in = len(speech.utterances)
        self.newly_taken_in = 0
        # Keys in a row that nothing answered: a player who hears none takes the game for over.
        self.unanswered = 0

    def wait(self, seconds):
        """Waits, taking in every utterance as it ends."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.observer.pump()
            self.speech.read()
            self.take_in()
            time.sleep(0.01)

    def take_in(self):
        """Understands each utterance that has ended since the last call, in the order spoken
        (one whose end was not logged has ended when the next began)."""
        said = self.speech.utterances
        while self.taken_in < len(said) and (said[self.taken_in].end is not None or self.taken_in + 1 < len(said)):
            # One cut short was not heard out: the player's next key cut it as it began.
            if not said[self.taken_in].cut:
                self.understand(said[self.taken_in].text)
            self.taken_in += 1
            self.newly_taken_in += 1

    def press(self, key, patient=False):
        """Presses a key and listens to what it brought, each utterance to its end: until
        the speech has gone quiet, or, unless patient, until the player knows its next key
        (the game is over, or it knows a swap); returns what it heard."""
        pressed = time.monotonic()
        self.speech.keys.append((pressed, key))
        self.screen.xdotool("key", key)
        deadline = pressed + ANSWER_S
        while time.monotonic() < deadline and not self.speech.since(pressed):
            self.wait(0.01)
        while not self.speech.quiet():
            self.newly_taken_in = 0
            self.wait(0.01)
            if not patient and self.newly_taken_in and (self.over or self.board.scoring_swap()):
                break
        heard = [utterance.text for utterance in self.speech.since(pressed)]
        self.unanswered = 0 if heard else self.unanswered + 1
        return heard

    def listen_for(self, since, find, seconds):
        """Listens from a moment on until a phrase that find understands has been heard to
        its last word, cutting nothing: what find made of it, or None."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and not self.over:
            self.wait(0.01)
            now = time.monotonic()
            for utterance in self.speech.since(since):
                if (found := find(utterance.heard(now))) is not None:
                    return found
        return None

    def key(self, key):
        """Presses a key and goes on, listening to nothing it says."""
        at = time.monotonic()
        self.speech.keys.append((at, key))
        self.screen.xdotool("key", key)
        return at

    def play_hint(self):
        """Asks a hint and plays it as soon as its way has been heard: the game has put the
        cursor on the ball, so Space, the way and Space swap it, each key cutting what the
        last one said. Whether the game answered."""
        way = self.listen_for(self.key("h"), self.phrases.way, HINT_WITHIN_S)
        if way is None:
            return False
        self.wait(REACTION_S)
        for key in ("space", ARROWS[way], "space"):
            pressed = self.key(key)
            self.wait(KEY_GAP_S)
        if self.listen_for(pressed, lambda heard: True if self.phrases.paid(heard) else None, PAY_WITHIN_S):
            self.swaps += 1
            self.board.forget()
        # Where the cursor is now, the words cut short may not have said.
        self.cursor = None
        return True

    def wait_for_quiet(self):
        while not self.speech.quiet():
            self.wait(0.02)

    def understand(self, text):
        if self.phrases.told_over(text):
            self.over = True
        # The cursor is where the player's own arrows took it: Orca also reads cells the
        # cursor is not on, a whole row as it enters one.
        if cell := self.phrases.cell(text):
            if cell.column is not None:
                self.board.hear(cell.column - 1, cell.row - 1, cell.colour)
            elif self.cursor is not None:
                self.board.hear(*self.cursor, cell.colour)
        if line := self.phrases.line(text):
            self.board.hear_line(line.kind, line.number - 1, line.colours)

    def move_to(self, target, until=lambda: False):
        if self.cursor is None:
            # The first arrow shows the cursor in the top left corner.
            self.cursor = (0, 0)
            self.press("Right")
        while self.cursor != target and not self.over and self.unanswered < UNANSWERED_KEYS and not until():
            step = (_sign(target[0] - self.cursor[0]), 0) if target[0] != self.cursor[0] \
                else (0, _sign(target[1] - self.cursor[1]))
            self.cursor = (self.cursor[0] + step[0], self.cursor[1] + step[1])
            self.press(ARROWS[step])

    def swap(self, cell, neighbour):
        self.move_to(cell)
        self.press("space")
        self.move_to(neighbour)
        heard = self.press("space", patient=True)
        # The pay may be said after the removal's first ticks, once the speech had paused.
        if not any(map(self.phrases.paid, heard)):
            self.wait(0.7)
            self.wait_for_quiet()
            heard = [utterance.text for utterance in self.speech.since(self.speech.keys[-1][0])]
        if any(map(self.phrases.paid, heard)):
            self.swaps += 1
            self.board.forget()
        else:
            self.board.refused.add(frozenset({cell, neighbour}))

    def ask(self, key, parse):
        """A key of the game's that may not exist: what it said, parsed, or None."""
        if self.answered.get(key) is False:
            return None
        found = [parse(text) for text in self.press(key.lower())]
        found = [value for value in found if value]
        # An answer may be lost under a warning said at once, which drops what waited to be
        # said: a key is taken for silent only when it stays so a few times.
        if found:
            self.answered[key] = True
        elif self.answered.get(key) is None:
            self.silent_tries[key] = self.silent_tries.get(key, 0) + 1
            if self.silent_tries[key] >= SILENT_TRIES:
                self.answered[key] = False
        return found[0] if found else None

    def listen_further(self):
        """Reads the nearest row not yet heard whole with R, or such a column with C, or else
        walks towards the nearest cell not heard, each said as the cursor comes to it."""
        for key, kind in (("R", "row"), ("C", "column")):
            if self.answered.get(key) is not False:
                cursor = self.cursor or (0, 0)
                number = self.board.nearest_unheard_line(kind, cursor)
                self.move_to((cursor[0], number) if kind == "row" else (number, cursor[1]))
                if self.ask(key, self.phrases.line) or self.over:
                    return
        self.move_to(self.board.nearest_unheard(self.cursor or (0, 0)), until=self.board.scoring_swap)

    def play(self, limit_s, stop_after=None):
        """Plays until the end is heard, for limit_s at most; after stop_after swaps, only
        listens, so that the clock runs out with its warnings."""
        started = time.monotonic()
        silent_hints = 0
        while not self.over and time.monotonic() - started < limit_s:
            if stop_after is not None and self.swaps >= stop_after:
                self.wait(0.1)
                continue
            # A game that answers H is played by hints alone; one that does not, by ear.
            if self.answered.get("H") is not False:
                if self.play_hint():
                    self.answered["H"] = True
                    silent_hints = 0
                    continue
                silent_hints += 1
                if silent_hints >= (UNANSWERED_KEYS if self.answered.get("H") else SILENT_TRIES):
                    if self.answered.get("H"):
                        break
                    self.answered["H"] = False
                continue
            if self.unanswered >= UNANSWERED_KEYS:
                break
            if self.cursor is None:
                self.move_to((0, 0))
            if swap := self.board.scoring_swap():
                self.swap(*swap)
            else:
                self.listen_further()
        return self.swaps


def _sign(value):
    return (value > 0) - (value < 0)


# --- the desktop -----------------------------------------------------------------------------

def accessibility_on(env):
    """The desktop's accessibility as a screen reader's session has it."""
    subprocess.run(["gsettings", "set", "org.gnome.desktop.interface", "toolkit-accessibility", "true"], env=env,
                   check=False)
    for name in ("IsEnabled", "ScreenReaderEnabled"):
        subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus",
                        "--method", "org.freedesktop.DBus.Properties.Set", "org.a11y.Status", name, "<true>"],
                       env=env, check=True, stdout=subprocess.DEVNULL)


def speech_configuration(folder, voice_log):
    """speech-dispatcher's configuration: every utterance through the timed voice."""
    modules = folder / "modules"
    modules.mkdir(parents=True)
    (folder / "speechd.conf").write_text(
        'AddModule "timed" "sd_generic" "timed.conf"\nDefaultModule timed\nDefaultLanguage "ru"\n'
        f'LogDir "{folder}"\n')
    voice = Path(__file__).resolve().parent / "timed_voice.py"
    # speech-dispatcher passes the rate as a hundredth; the voice maps it as the espeak-ng
    # module does.
    (modules / "timed.conf").write_text(
        f'GenericExecuteSynth "printf %s \\\'$DATA\\\' | {sys.executable} {voice} $RATE $LANGUAGE"\n'
        'GenericRateAdd 0\nGenericRateMultiply 1\n'
        'GenericLanguage "ru" "ru" "utf-8"\nGenericLanguage "ru-RU" "ru" "utf-8"\n'
        'GenericLanguage "en" "en" "utf-8"\nGenericLanguage "en-US" "en-us" "utf-8"\n'
        'AddVoice "ru" "MALE1" "ru"\nAddVoice "en" "MALE1" "en"\n')
    voice_log.touch()


def orca_settings(folder, full_rows):
    """Orca's preferences as a player may set them: its defaults, but for whether moving
    into another row of a table reads the whole row."""
    if full_rows:
        return
    (folder / "orca").mkdir(exist_ok=True)
    (folder / "orca" / "user-settings.conf").write_text(json.dumps({
        "general": {}, "pronunciations": {}, "keybindings": {},
        "profiles": {"default": {"profile": ["Default", "default"], "readFullRowInGUITable": False}}}))


def start_speech(stack, env, folder, edition, full_rows=True):
    configuration = folder / "speechd"
    voice_log = folder / "voice.log"
    speech_configuration(configuration, voice_log)
    env["ZELVO_VOICE_LOG"] = str(voice_log)
    dispatcher = subprocess.Popen(["speech-dispatcher", "-s", "-t", "0", "-C", str(configuration)], env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    stack.callback(side_by_side.stop, dispatcher)
    socket = Path(env["XDG_RUNTIME_DIR"]) / "speech-dispatcher" / "speechd.sock"
    e2e.wait_for(socket.exists, 10, "speech-dispatcher's socket")
    # Orca speaks the language of its locale, and names roles in it: the edition's.
    # A machine without that locale installed leaves Python in C, and its coercion of C
    # to C.UTF-8 would make Orca take English for the language of its voice.
    orca_env = dict(env, LANG=LOCALES[edition], LANGUAGE=edition, PYTHONCOERCECLOCALE="0")
    orca_settings(folder, full_rows)
    orca = subprocess.Popen([sys.executable, "-c", OWN_ORCA, "-u", str(folder / "orca")], env=orca_env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    stack.callback(side_by_side.stop, orca)
    speech = Speech(voice_log)
    # Orca greets the desktop once it has started.
    e2e.wait_for(lambda: speech.read() or speech.utterances, 30, "Orca's first words")
    return speech


def launcher_takes(build, arguments):
    """Whether the build's launcher takes these options: a copy of it beside the program,
    asked for its version after them."""
    with tempfile.TemporaryDirectory() as folder:
        launcher = Path(folder) / "bin" / "zelvo"
        program = Path(folder) / "lib" / "zelvo" / "Zelvo"
        launcher.parent.mkdir()
        program.parent.mkdir(parents=True)
        shutil.copy(build / "packaging" / "zelvo", launcher)
        program.symlink_to(build / "app" / "Zelvo")
        return subprocess.run(["sh", str(launcher), *arguments, "--version"], capture_output=True).returncode == 0


# --- a game ----------------------------------------------------------------------------------

def clock_labels(edition):
    """The start of each of the clock's labels' names, before the number."""
    return {"ru": {"hours": "Часы: ", "minutes": "Минуты: ", "seconds": "Секунды: "},
            "en": {"hours": "Hours: ", "minutes": "Minutes: ", "seconds": "Seconds: "}}[edition]


def play_game(screen, build, data, speech, observer, phrases, arguments, pace, answered, stop_after=None):
    folder = tempfile.mkdtemp(prefix="zelvo-orca-")
    try:
        e2e.copy_sounds(data, folder)
        e2e.write_options(folder, sound_on=False, scores=UNBEATABLE)
        speech.read()
        observer.clear()
        game = e2e.Game(screen, str(build / "app" / "Zelvo"), folder, arguments)
        started = time.monotonic()
        try:
            game.wait_for_window()
            # The tree of the desktop this process holds is kept up to date by the events it reads.
            e2e.wait_for(lambda: observer.pump() or find_window("Zelvo", "frame"), 20,
                         "the main window in the AT-SPI tree")
            screen.run("xdotool", "windowfocus", "--sync", game.window, check_rc=False)
            player = Player(screen, speech, observer, phrases, answered)
            # The player starts once the game's window has been announced.
            greeting = time.monotonic() + 10
            while time.monotonic() < greeting and not speech.since(started):
                player.wait(0.05)
            player.wait_for_quiet()
            swaps = player.play(GAME_LIMIT_S[pace], stop_after if pace == "timed" else None)
            deadline = time.monotonic() + END_HEARD_WITHIN_S
            while time.monotonic() < deadline and not any(phrases.game_over(u.text) for u in speech.since(started)):
                player.wait(0.1)
            player.wait_for_quiet()
            return Outcome(pace, swaps, player.over, started, dict(observer.moments), speech.since(started),
                           [key for key in speech.keys if key[0] >= started], dict(player.answered))
        finally:
            screen.xdotool("key", "ctrl+q")
            try:
                game.process.wait(5)
            except subprocess.TimeoutExpired:
                game.stop()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


@dataclass
class Outcome:
    pace: str
    swaps: int
    # Whether the player heard the end, before its keys went unanswered or its time ran out.
    over: bool
    started: float
    moments: dict
    spoken: list
    keys: list
    answered: dict

    def delay(self, moment, said):
        """How long after the game's moment the first utterance that says it started and ended."""
        at = self.moments.get(moment)
        if at is None:
            return None
        for utterance in self.spoken:
            if utterance.start >= at - 0.05 and said(utterance.text):
                return utterance.start - at, (utterance.end or utterance.start) - at, utterance.cut
        return None, None, False

    def transcript(self):
        lines = [(utterance.start, f"{utterance.start - self.started:7.2f}–"
                  f"{(utterance.end or utterance.start) - self.started:7.2f}  {utterance.text}"
                  f"{'  [cut]' if utterance.cut else ''}") for utterance in self.spoken]
        lines += [(at, f"{at - self.started:7.2f}          > {key}") for at, key in self.keys]
        lines += [(at, f"{at - self.started:7.2f}          = the game: {moment}")
                  for moment, at in self.moments.items()]
        return [line for _, line in sorted(lines)]


def describe(delay):
    if delay is None:
        return "no moment"
    if delay[1] is None:
        return "not heard"
    return f"{delay[0]:+.2f} s to start, {delay[1]:+.2f} s to {'being cut' if delay[2] else 'end'}"


def report(outcomes, phrases):
    for number, outcome in enumerate(outcomes, 1):
        warning = outcome.delay("warning", lambda text: phrases.seconds_left(text) == 10)
        end = outcome.delay("end", phrases.game_over)
        answered = ", ".join(f"{key} {'answered' if on else 'silent'}" for key, on in outcome.answered.items()) \
            or "none tried"
        unfinished = "" if outcome.over else ", the end not heard by the player"
        print(f"\ngame {number} ({outcome.pace}{unfinished}): {outcome.swaps} swaps; 10 s warning {describe(warning)}; "
              f"end {describe(end)}; keys: {answered}")
        print("  spoken (seconds from the start, start–end), keys pressed and the game's moments:")
        for line in outcome.transcript():
            print("  " + line)
    print("\nswaps per game: " + ", ".join(f"{outcome.swaps} ({outcome.pace})" for outcome in outcomes))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build", type=Path)
    parser.add_argument("data", type=Path)
    parser.add_argument("--edition", choices=("ru", "en"), default="ru")
    parser.add_argument("--games", type=int, default=3)
    parser.add_argument("--rate", choices=SPEECH_RATES, default="default")
    parser.add_argument("--display", help="an X server to use instead of an Xvfb of the script's own")
    parser.add_argument("--cell-only", dest="full_rows", action="store_false",
                        help="Orca's \"speak full row in GUI tables\" turned off, as a player may")
    parser.add_argument("--stop-after", type=int, metavar="N",
                        help="in the timed pace, only listen after N swaps, to hear the clock's warnings and its end")
    parser.add_argument("--paces", choices=("both", "timed", "untimed"), default="both",
                        help="the paces played (an untimed game lasts until no swap is left)")
    options = parser.parse_args()
    if not os.environ.get("ZELVO_ORCA_FOLDER"):
        # A session bus of its own, where the accessibility bus starts on demand, started
        # with a runtime folder of its own: without one the accessibility bus takes the
        # same socket in the home folder as every other session of the same user.
        folder = tempfile.mkdtemp(prefix="zelvo-orca-bench-")
        os.mkdir(os.path.join(folder, "runtime"), mode=0o700)
        os.environ.update(ZELVO_ORCA_FOLDER=folder, XDG_RUNTIME_DIR=os.path.join(folder, "runtime"))
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])
    build, data = options.build.resolve(), options.data.resolve()
    phrases = spoken.Phrases(options.edition)
    with ExitStack() as stack:
        folder = Path(os.environ["ZELVO_ORCA_FOLDER"])
        stack.callback(shutil.rmtree, folder, True)
        runtime = folder / "runtime"
        home = folder / "home"
        home.mkdir()
        side_by_side.start_sound_server(stack, str(runtime))
        display = options.display or side_by_side.start_x_server(stack)[1]
        # An address of an accessibility bus left on the display by an earlier session
        # would take Orca and the observer to another bus than the game's.
        subprocess.run(["xprop", "-display", display, "-root", "-remove", "AT_SPI_BUS"], check=False,
                       stderr=subprocess.DEVNULL)
        env = dict(os.environ, XDG_RUNTIME_DIR=str(runtime), HOME=str(home), DISPLAY=display)
        if options.rate != "default":
            # Orca's fastest rate as it reaches speech-dispatcher, where Orca's own
            # settings would otherwise have to be written.
            env["ZELVO_VOICE_RATE"] = str(SPEECH_RATES[options.rate])
        accessibility_on(env)
        speech = start_speech(stack, env, folder, options.edition, options.full_rows)
        os.environ.update(env)
        screen = e2e.Screen(display)
        screen.env.update(env)
        observer = Observer(phrases, clock_labels(options.edition))
        arguments = ["--language", options.edition]
        paces = [("timed", [])] if options.paces != "untimed" else []
        if options.paces == "timed":
            pass
        elif launcher_takes(build, ["--pace", "untimed"]):
            paces.append(("untimed", ["--pace", "untimed"]))
        else:
            print("the launcher refuses --pace untimed: the untimed pace is not played")
        outcomes = []
        # Which of R, C and H the game answers, learnt in the first game.
        answered = {}
        for pace, more in paces:
            for _ in range(options.games):
                outcomes.append(play_game(screen, build, data, speech, observer, phrases, arguments + more, pace,
                                          answered, options.stop_after))
                print(f"game {len(outcomes)} ({pace}): {outcomes[-1].swaps} swaps", flush=True)
        report(outcomes, phrases)
        print(f"the voice spoke {', '.join(sorted(speech.voices))}")
    return 0


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main())
