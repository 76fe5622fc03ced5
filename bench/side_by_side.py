#!/usr/bin/env python3
"""The game beside the floors of its stack and beside its peers, as a player meets them.

Each program is started by bench/startup/map_watch on an X server (Xvfb, no window
manager) and a sound server (a PulseAudio null sink), in interleaved rounds: every round
starts each program once with a session bus of the script's own and once without a bus
address, as under a plain window manager, the order turning by one from round to round,
so that a busy spell of the shared machine falls on all of them alike. Measured: the time
from the fork to the first map of the program's top-level window and to the first paint
into it, in both cases; with the bus, the resident and proportional memory 3 s after the
start (/proc/PID/smaps_rollup), and for the games the CPU they use while they sit idle
(the game's clock running). Then the time from a click on the game's sound switch to the
first samples of its click at the sound server's monitor, the sound server's CPU and
wake-ups while another program plays a long sound, without the game and with it waiting,
and the real main window's timers (bench/TickTiming.cpp). Prints medians, ranges and ratios; exits 0 unless it
cannot run at all, and is never part of a test's pass or fail.

The reference programs are ours: a bare Xlib window, an empty Qt Widgets window, and the
same that also opens one stream on the sound server as each of the game's resident wave
players does, the floor of the game's stack. The peers are other match-3 games from
Debian, Gweled (its sound switched off) and KDiamond, measured when they are installed;
--install-peers installs them first. KDiamond does not start without a session bus.
--no-session-bus measures everything without one, the memory too.

--beside OTHER measures another build's game as well, both editions, in the same rounds:
a change to the game side by side with the build before it.

Usage: side_by_side.py [--quick] [--rounds N] [--install-peers] [--no-session-bus] [--click-only]
                       [--server-only] [--beside OTHER] BUILD DATA
  BUILD  a build tree configured with ZELVO_TESTS=ON (the programs are built as needed)
  OTHER  a build tree of another version of the game (its program is built as needed)
  DATA   the folder with the seven sound files
"""
import argparse
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from contextlib import ExitStack
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "scripts"))
import layout  # noqa: E402
from sound_files import sound_files  # noqa: E402

SOUNDS = sound_files()
MEMORY_AFTER_S = 3.0
MAP_TIMEOUT_S = 30
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
FLOOR_TARGET = "empty_qt_sound_window"
TARGETS = ["map_watch", "bare_xlib_window", "empty_qt_window", FLOOR_TARGET, "zelvo", "tick_timing"]
PEER_PACKAGES = {"Gweled": ("gweled", "/usr/games/gweled"), "KDiamond": ("kdiamond", "/usr/games/kdiamond")}
NEEDS_SESSION_BUS = {"KDiamond"}
FLOOR = "Qt + sound stream"
CLICKS = 20
MONITOR_RATE = 44100


class CannotRun(Exception):
    pass


# The two ways a program meets the desktop's session bus, and the two moments of its start.
BUS = "with a session bus"
NO_BUS = "without a bus address"
MOMENTS = ("mapped", "first paint")


class Program:
    def __init__(self, name, command, game=False, prepare=None):
        self.name = name
        self.command = command
        self.game = game  # a game: its idle CPU is measured
        self.prepare = prepare  # fills a fresh folder to start in
        self.start_ms = {(case, moment): [] for case in (BUS, NO_BUS) for moment in MOMENTS}
        self.rss, self.pss, self.cpu, self.xvfb_cpu = [], [], [], []
        self.failures = []

    def starts(self, case):
        return case == BUS or self.name not in NEEDS_SESSION_BUS


# --- servers -------------------------------------------------------------------------------

def start_sound_server(stack, runtime):
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    subprocess.run(["pulseaudio", "-n", "--daemonize=yes", "--exit-idle-time=-1",
                    "--log-target=file:" + os.path.join(runtime, "pulse.log"),
                    "--load=module-null-sink norewinds=1", "--load=module-native-protocol-unix"],
                   env=env, check=True, stderr=subprocess.DEVNULL)
    stack.callback(subprocess.run, ["pulseaudio", "--kill"], env=env, stderr=subprocess.DEVNULL)


def start_session_bus(stack):
    # KDiamond will not start without a session bus; every program gets the same one, as
    # on a desktop.
    result = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                            capture_output=True, text=True, check=True)
    address, pid = result.stdout.split()[:2]
    stack.callback(lambda: os.kill(int(pid), signal.SIGTERM))
    return address


def start_x_server(stack):
    read_end, write_end = os.pipe()
    # -noreset: the server would otherwise start over whenever its last client leaves.
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
    stack.callback(stop, xvfb)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    if not display:
        raise CannotRun("Xvfb did not start")
    return xvfb.pid, ":" + display


def stop(process):
    if process.poll() is None:
        process.kill()
    process.wait()


# --- /proc ---------------------------------------------------------------------------------

def cpu_seconds(pid):
    # utime and stime are fields 14 and 15; the name in brackets may itself hold spaces.
    fields = Path(f"/proc/{pid}/stat").read_text().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def memory_mib(pid):
    values = {}
    for line in Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines():
        key, _, rest = line.partition(":")
        if key in ("Rss", "Pss"):
            values[key] = int(rest.split()[0]) / 1024
    return values["Rss"], values["Pss"]


def machine_busy():
    """Jiffies the machine's cores spent busy and in all, for the load report."""
    fields = [int(v) for v in Path("/proc/stat").read_text().splitlines()[0].split()[1:]]
    idle = fields[3] + fields[4]
    return sum(fields) - idle, sum(fields)


# --- one run -------------------------------------------------------------------------------

def measure_once(tools, program, env, case, idle_s, xvfb_pid, keep, memory):
    """Starts the program once; with `memory`, reads its memory and idle CPU as well."""
    with tempfile.TemporaryDirectory() as folder:
        if program.prepare:
            program.prepare(folder)
        watcher = subprocess.Popen([str(tools / "map_watch"), str(MAP_TIMEOUT_S), *program.command],
                                   cwd=folder, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        started = time.monotonic()
        pid = None
        try:
            line = watcher.stdout.readline().split()
            if len(line) not in (2, 3):
                raise CannotRun(f"map_watch said nothing for {program.name}")
            pid = int(line[0])
            if len(line) == 2:
                if keep:
                    program.failures.append(f"{line[1]} ({case})")
                return
            if keep:
                for moment, ms in zip(MOMENTS, line[1:]):
                    program.start_ms[case, moment].append(float(ms))
            if not memory:
                return
            time.sleep(max(0.0, MEMORY_AFTER_S - (time.monotonic() - started)))
            rss, pss = memory_mib(pid)
            if keep:
                program.rss.append(rss)
                program.pss.append(pss)
            if keep and idle_s and program.game:
                before, xvfb_before = cpu_seconds(pid), cpu_seconds(xvfb_pid)
                idle_from = time.monotonic()
                time.sleep(idle_s)
                elapsed = time.monotonic() - idle_from
                program.cpu.append(100 * (cpu_seconds(pid) - before) / elapsed)
                program.xvfb_cpu.append(100 * (cpu_seconds(xvfb_pid) - xvfb_before) / elapsed)
        finally:
            if pid:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            watcher.wait(timeout=10)


# --- the report ----------------------------------------------------------------------------

def spread(values, digits=1):
    if not values:
        return "—"
    return f"{statistics.median(values):.{digits}f} [{min(values):.{digits}f}–{max(values):.{digits}f}]"


def median(values):
    return statistics.median(values) if values else float("nan")


def print_table(header, rows):
    widths = [max(len(cell) for cell in column) for column in zip(header, *rows)]
    for index, row in enumerate([header, *rows]):
        print("| " + " | ".join(cell.ljust(width) for cell, width in zip(row, widths)) + " |")
        if index == 0:
            print("|" + "|".join("-" * (width + 2) for width in widths) + "|")


def report(programs, cases, rounds, cpu_rounds, idle_s, load, wall_s):
    print(f"\n{rounds} interleaved rounds, each program started {' and '.join(cases)} in each; memory "
          f"{MEMORY_AFTER_S:.0f} s after the start {cases[0]}; idle CPU of the games over {idle_s:.0f} s in "
          f"{cpu_rounds} of the rounds")
    print(f"machine: {os.cpu_count()} cores, load average {load[0]} before and {load[1]} after; "
          f"its cores were {load[2]:.0f} % busy over the {wall_s:.0f} s of the run (all processes)")
    if NO_BUS in cases:
        print("without a bus address libdbus " + ("starts a bus itself (dbus-launch)" if shutil.which("dbus-launch")
                                                 else "finds none to start (no dbus-launch on this machine)"))
    print("\nmedian [min–max]; start-up from the fork, in ms")
    header = [f"{moment} {case}" for case in cases for moment in MOMENTS]
    print_table(["program", *header, "RSS, MiB", "PSS, MiB", "idle CPU, % of a core"],
                [[p.name, *(spread(p.start_ms[case, moment]) if p.starts(case) else "does not start"
                            for case in cases for moment in MOMENTS),
                  spread(p.rss), spread(p.pss), spread(p.cpu, 2) if p.game else "—"] for p in programs])
    for p in programs:
        if p.failures:
            print(f"  {p.name} did not paint in {len(p.failures)} runs: {', '.join(p.failures)}")
    zelvo = next(p for p in programs if p.name == "Zelvo")
    if zelvo.xvfb_cpu:
        print(f"\nXvfb's CPU while Zelvo idled: {spread(zelvo.xvfb_cpu, 2)} % of a core")
    report_ratios(programs, cases, rounds)


def report_ratios(programs, cases, rounds):
    """Each edition of the game against the floor, the peers and the other build's same edition."""
    def ratio(ours, theirs):
        return f"{median(ours) / median(theirs):.2f}" if ours and theirs else "—"

    print("\nratios of the medians (the game / the other)")
    header = [f"{moment} {case}" for case in cases for moment in MOMENTS]
    rows = []
    for game in (p for p in programs if p.name.startswith("Zelvo")):
        for other in programs:
            counterpart = other.name == "other " + game.name
            if other is game or not (other.name == FLOOR or other.name in PEER_PACKAGES or counterpart):
                continue
            label = f"{game.name} / {other.name}" + ("  (the floor)" if other.name == FLOOR else "")
            rows.append([label, *(ratio(game.start_ms[key], other.start_ms[key])
                                  for key in ((case, moment) for case in cases for moment in MOMENTS)),
                         ratio(game.rss, other.rss), ratio(game.pss, other.pss)])
    print_table(["", *header, "RSS", "PSS"], rows)
    zelvo = next(p for p in programs if p.name == "Zelvo")
    peers = [p for p in programs if p.name in PEER_PACKAGES]
    for case in cases:
        mapped = [p.start_ms[case, "mapped"] for p in peers if p.starts(case)]
        ours = zelvo.start_ms[case, "mapped"]
        if mapped and len(ours) == rounds and all(len(times) == rounds for times in mapped):
            ahead = sum(all(ours[r] < times[r] for times in mapped) for r in range(rounds))
            print(f"  rounds in which Zelvo mapped before every peer {case}: {ahead} of {rounds}")
    floor = median(next(p for p in programs if p.name == FLOOR).start_ms[cases[0], "first paint"])
    print(f"\ngoals: start-up within 1.2 × the floor to the map and to the first paint, in both cases "
          f"({1.2 * floor:.0f} ms to the first paint {cases[0]} here) and below every peer; RSS at or below "
          f"the lightest peer's, PSS below it; idle CPU < 0.5 % of a core")


def measure_ticks(tools, folder, env):
    result = subprocess.run([str(tools / "tick_timing")], cwd=folder, env=env, capture_output=True, text=True,
                            timeout=300)
    if result.returncode != 0:
        raise CannotRun(f"tick timing failed ({result.returncode}): {result.stderr.strip()}")
    tick = layout.constant("RemovalTickMilliseconds")
    print(f"\nTimers of the real main window, 40 removal cycles (goal: every removal tick within {tick} ± 10 ms):")
    for line in result.stdout.splitlines():
        print("  " + line)


# --- click to sound ------------------------------------------------------------------------

def sound_on(folder):
    # The design places, the sound switched on.
    lines = ["228", "68", "361", "242", "538", "173", "531", "167", "539", "294", "0"]
    lines += [""] * (270 - len(lines)) + ["Неизвестный"] * 9 + ["0"] * 9
    Path(folder, "options.dat").write_bytes("".join(line + "\r\n" for line in lines).encode("cp1251"))


def measure_click_to_sound(build_dir, data_dir, env):
    """Clicks the sound switch (its click sounds both ways) and times the first loud
    samples at the monitor, as they arrive from a recorder that reads every 5 ms."""
    latencies = []
    with tempfile.TemporaryDirectory() as folder:
        for sound in SOUNDS:
            shutil.copy(Path(data_dir, sound), folder)
        sound_on(folder)
        game = subprocess.Popen([str(build_dir / "app" / "Zelvo")], cwd=folder, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        recorder = subprocess.Popen(["parec", "-d", "@DEFAULT_MONITOR@", "--format=s16le", f"--rate={MONITOR_RATE}",
                                     "--channels=1", "--latency-msec=5", "--raw"], env=env, stdout=subprocess.PIPE)
        try:
            deadline = time.monotonic() + MAP_TIMEOUT_S
            while not (window := subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Zelvo$"], env=env,
                                                capture_output=True, text=True).stdout.split()):
                if time.monotonic() > deadline:
                    raise CannotRun("the game did not show its window")
                time.sleep(0.1)
            time.sleep(1.5)
            switch = layout.centre("MainWindow", "imMSound2")
            xdotool = ["xdotool", "mousemove", "--window", window[0], *map(str, switch)]
            for _ in range(CLICKS):
                subprocess.run(xdotool, env=env, check=True)
                drain(recorder, 1.0)
                clicked = time.monotonic()
                subprocess.run(["xdotool", "click", "1"], env=env, check=True)
                heard = first_loud(recorder, clicked, 2.0)
                if heard is not None:
                    latencies.append(1000 * (heard - clicked))
        finally:
            stop(recorder)
            stop(game)
    print(f"\nClick on the sound switch to the first samples of its sound at the monitor, {CLICKS} clicks: "
          f"{spread(latencies)} ms (median [min–max]); heard {len(latencies)} of {CLICKS}")


def drain(recorder, seconds):
    """Reads and drops what the recorder hears for `seconds`."""
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        if select.select([recorder.stdout], [], [], 0.01)[0]:
            os.read(recorder.stdout.fileno(), 65536)


def first_loud(recorder, since, seconds):
    """The time the first loud sample was heard: its arrival, less what came after it."""
    until = since + seconds
    while time.monotonic() < until:
        if not select.select([recorder.stdout], [], [], 0.01)[0]:
            continue
        chunk = os.read(recorder.stdout.fileno(), 65536)
        arrived = time.monotonic()
        samples = [int.from_bytes(chunk[i:i + 2], "little", signed=True) for i in range(0, len(chunk) - 1, 2)]
        for index, sample in enumerate(samples):
            if abs(sample) > 1000:
                return arrived - (len(samples) - index) / MONITOR_RATE
    return None


# --- the sound server while the game waits ---------------------------------------------

SERVER_WINDOW_S = 10.0
SERVER_ROUNDS = 3
SERVER_SETTLE_S = 3.0


def server_load(pid):
    """CPU seconds and context switches of every thread of a process: a wake-up of any of
    the sound server's threads (the sink's own among them) is one switch of that thread."""
    switches = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        for line in Path(task, "status").read_text().splitlines():
            if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                switches += int(line.split()[1])
    return cpu_seconds(pid), switches


def long_tone(path, seconds):
    """A quiet sine wave, the other program's sound."""
    import math
    import wave
    rate = 22050
    period = [int(3000 * math.sin(2 * math.pi * 440 * i / rate)).to_bytes(2, "little", signed=True)
              for i in range(rate // 440 * 10)]
    one = b"".join(period)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(one * int(seconds * rate / (len(one) // 2) + 1))


def measure_sound_server(games, data_dir, env, runtime):
    """While another program plays a long sound, the sound server's CPU and wake-ups over
    SERVER_WINDOW_S without any game and with each game waiting (started, its sound
    switched on, nothing clicked), in interleaved rounds."""
    pid = int(Path(runtime, "pulse", "pid").read_text().split()[0])
    phases = [("no game", None)] + [(name, program) for name, program in games]
    results = {name: ([], []) for name, _ in phases}
    with tempfile.TemporaryDirectory() as folder:
        tone = Path(folder, "tone.wav")
        long_tone(tone, (SERVER_SETTLE_S + SERVER_WINDOW_S + 2) * len(phases) * SERVER_ROUNDS + 10)
        for sound in SOUNDS:
            shutil.copy(Path(data_dir, sound), folder)
        sound_on(folder)
        player = subprocess.Popen(["paplay", str(tone)], env=env, stderr=subprocess.DEVNULL)
        try:
            time.sleep(1.0)
            for round_ in range(SERVER_ROUNDS):
                shift = round_ % len(phases)
                for name, program in phases[shift:] + phases[:shift]:
                    game = None
                    if program:
                        game = subprocess.Popen([str(program)], cwd=folder, env=env,
                                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                    time.sleep(SERVER_SETTLE_S)
                    cpu, switches = server_load(pid)
                    from_ = time.monotonic()
                    time.sleep(SERVER_WINDOW_S)
                    elapsed = time.monotonic() - from_
                    cpu_after, switches_after = server_load(pid)
                    if game:
                        stop(game)
                    if player.poll() is not None:
                        raise CannotRun("the other program's sound ended early")
                    results[name][0].append(100 * (cpu_after - cpu) / elapsed)
                    results[name][1].append((switches_after - switches) / elapsed)
        finally:
            stop(player)
    print(f"\nThe sound server while another program plays, {SERVER_ROUNDS} interleaved rounds of "
          f"{SERVER_WINDOW_S:.0f} s (median [min–max]):")
    for name, (cpu, wakes) in results.items():
        print(f"  {name:<22} CPU {spread(cpu, 2)} % of a core, wake-ups {spread(wakes, 0)} a second")


# --- set-up --------------------------------------------------------------------------------

def measure_round(tools, programs, cases, idle_s, xvfb_pid, keep):
    """Each program once in each case, one after the other; its memory and idle CPU in the first."""
    for program in programs:
        for index, (case, env) in enumerate(cases.items()):
            if program.starts(case):
                measure_once(tools, program, env, case, idle_s, xvfb_pid, keep, memory=index == 0)


def build(build_dir, targets):
    result = subprocess.run(["cmake", "--build", str(build_dir), "--target", *targets],
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise CannotRun("the programs did not build:\n" + result.stdout[-3000:] + result.stderr[-3000:])


def install_peers():
    missing = [package for package, path in PEER_PACKAGES.values() if not os.access(path, os.X_OK)]
    if missing:
        subprocess.run(["bash", str(Path(__file__).resolve().parents[1] / "scripts" / "apt-install.sh"), *missing],
                       check=True, stdout=subprocess.DEVNULL)


def gweled_without_sound(home):
    # The key file Gweled writes on its first start, with its music and sounds off.
    config = Path(home, ".config")
    config.mkdir(parents=True, exist_ok=True)
    Path(config, "gweled.conf").write_text("[General]\ntile_size=48\nmusic_on=false\nsounds_on=false\n")


def programs_to_measure(build_dir, data_dir, home, beside):
    tools = build_dir / "bench"

    def sounds(folder):
        for sound in SOUNDS:
            shutil.copy(Path(data_dir, sound), folder)

    def editions(name, game_build):
        program = str(game_build / "app" / "Zelvo")
        # The English edition shows pictures of its own, those that carry words.
        return [Program(name, [program], game=True, prepare=sounds),
                Program(name + ", English", [program, "--language", "en"], game=True, prepare=sounds)]

    programs = [
        Program("bare Xlib window", [str(tools / "bare_xlib_window")]),
        Program("empty Qt window", [str(tools / "empty_qt_window")]),
        Program(FLOOR, [str(tools / FLOOR_TARGET)], prepare=sounds),
        *editions("Zelvo", build_dir),
    ]
    if beside:
        print(f"the other build: {beside}", file=sys.stderr)
        programs += editions("other Zelvo", beside)
    for name, (_, path) in PEER_PACKAGES.items():
        if os.access(path, os.X_OK):
            programs.append(Program(name, [path], game=True))
    gweled_without_sound(home)
    return programs


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", type=Path)
    parser.add_argument("data", type=Path)
    parser.add_argument("--quick", action="store_true", help="5 rounds, idle CPU over 5 s in one of them")
    parser.add_argument("--rounds", type=int)
    parser.add_argument("--install-peers", action="store_true", help="install gweled and kdiamond from Debian")
    parser.add_argument("--no-session-bus", action="store_true",
                        help="start every program without a session bus only, and measure its memory so")
    parser.add_argument("--click-only", action="store_true", help="measure only the click to its sound")
    parser.add_argument("--server-only", action="store_true",
                        help="measure only the sound server's load while another program plays")
    parser.add_argument("--beside", type=Path, metavar="OTHER", help="another build tree's game, measured as well")
    options = parser.parse_args()
    rounds = options.rounds or (5 if options.quick else 10)
    cpu_rounds = min(rounds, 1 if options.quick else 3)
    idle_s = 5.0 if options.quick else 20.0

    build_dir = options.build.resolve()
    build(build_dir, TARGETS)
    beside = options.beside.resolve() if options.beside else None
    if beside:
        build(beside, ["zelvo"])
    if options.install_peers:
        install_peers()
    tools = build_dir / "bench"
    with ExitStack() as stack:
        runtime = stack.enter_context(tempfile.TemporaryDirectory(ignore_cleanup_errors=True))
        os.chmod(runtime, 0o700)
        home = stack.enter_context(tempfile.TemporaryDirectory(ignore_cleanup_errors=True))
        programs = programs_to_measure(build_dir, options.data.resolve(), home, beside)
        start_sound_server(stack, runtime)
        xvfb_pid, display = start_x_server(stack)
        without_bus = {key: value for key, value in os.environ.items()
                       if not key.startswith(("QT_", "DBUS_", "XDG_", "WAYLAND_", "GTK_"))}
        without_bus.update(DISPLAY=display, XDG_RUNTIME_DIR=runtime, HOME=home)
        cases = {NO_BUS: without_bus}
        if not options.no_session_bus:
            cases = {BUS: dict(without_bus, DBUS_SESSION_BUS_ADDRESS=start_session_bus(stack)), **cases}
        env = next(iter(cases.values()))

        if options.click_only:
            measure_click_to_sound(build_dir, options.data.resolve(), env)
            return
        games = [("Zelvo", build_dir / "app" / "Zelvo")]
        if beside:
            games.append(("other Zelvo", beside / "app" / "Zelvo"))
        if options.server_only:
            measure_sound_server(games, options.data.resolve(), env, runtime)
            return
        load_before = Path("/proc/loadavg").read_text().split()[0]
        busy_before = machine_busy()
        run_from = time.monotonic()
        # One start each before the rounds, so that every program meets warm caches and a
        # home folder it has already set up.
        measure_round(tools, programs, cases, 0, xvfb_pid, keep=False)
        for round_ in range(rounds):
            shift = round_ % len(programs)
            measure_round(tools, programs[shift:] + programs[:shift], cases, idle_s if round_ < cpu_rounds else 0,
                          xvfb_pid, keep=True)
            print(f"round {round_ + 1} of {rounds} done", file=sys.stderr)
        busy_after = machine_busy()
        load = (load_before, Path("/proc/loadavg").read_text().split()[0],
                100 * (busy_after[0] - busy_before[0]) / max(1, busy_after[1] - busy_before[1]))
        report(programs, list(cases), rounds, cpu_rounds, idle_s, load, time.monotonic() - run_from)
        measure_click_to_sound(build_dir, options.data.resolve(), env)
        measure_sound_server(games, options.data.resolve(), env, runtime)

        folder = stack.enter_context(tempfile.TemporaryDirectory())
        for sound in SOUNDS:
            shutil.copy(Path(options.data, sound), folder)
        measure_ticks(tools, folder, env)


if __name__ == "__main__":
    # A terminated run still stops its servers and the programs on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("cannot measure: terminated"))
    try:
        main()
    except (CannotRun, OSError, subprocess.SubprocessError) as error:
        sys.exit(f"cannot measure: {error}")
