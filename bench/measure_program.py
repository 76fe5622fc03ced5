#!/usr/bin/env python3
"""Measures the program as a player meets it, on an X server and a sound server of its own:
start-up time, resident memory, CPU while idle, and how closely the timers keep time.
Prints figures beside their goals; exits 0 unless it cannot run at all.

Usage: measure_program.py PROGRAM DATA_DIR
The tick timing program is looked for beside the program's build tree (BUILD/bench/tick_timing).
"""
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from contextlib import ExitStack
from pathlib import Path

SOUNDS = ["z1.wav", "z2.wav", "z3.wav", "z4.wav", "z5.wav", "Z6.wav"]
RUNS = 5
POLL_S = 0.002
SETTLE_S = 1.0
IDLE_S = 20.0
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


class CannotRun(Exception):
    pass


def start_sound_server(stack, runtime):
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    subprocess.run(["pulseaudio", "-n", "--daemonize=yes", "--exit-idle-time=-1",
                    "--log-target=file:" + os.path.join(runtime, "pulse.log"),
                    "--load=module-null-sink norewinds=1", "--load=module-native-protocol-unix"],
                   env=env, check=True, stderr=subprocess.DEVNULL)
    stack.callback(subprocess.run, ["pulseaudio", "--kill"], env=env, stderr=subprocess.DEVNULL)
    return int(Path(runtime, "pulse", "pid").read_text())


def start_x_server(stack):
    read_end, write_end = os.pipe()
    # Without -noreset the server starts over whenever its last client leaves, so that each
    # poll made before the program connects would cost a reset of 100 ms or more, and the
    # program would wait for it too.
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


def cpu_seconds(pid, task=""):
    # utime and stime are fields 14 and 15; the name in brackets may itself hold spaces.
    path = f"/proc/{pid}/task/{task}/stat" if task else f"/proc/{pid}/stat"
    fields = Path(path).read_text().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def thread_cpu(pid):
    return {task: (Path(f"/proc/{pid}/task/{task}/comm").read_text().strip(), cpu_seconds(pid, task))
            for task in os.listdir(f"/proc/{pid}/task")}


def resident_mb(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    raise CannotRun("no VmRSS for the program")


def window_shown(env):
    # xwininfo starts faster than xdotool, which makes the polling finer.
    result = subprocess.run(["xwininfo", "-name", "Zelvo"], env=env, capture_output=True, text=True)
    return "Map State: IsViewable" in result.stdout


def measure_once(program, folder, env, servers):
    """Start-up ms, polls made, resident MB, idle CPU % of the program, of each server and of
    each of the program's threads."""
    started = time.monotonic()
    game = subprocess.Popen([program], cwd=folder, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        polls = 0
        while not window_shown(env):
            polls += 1
            if game.poll() is not None or time.monotonic() - started > 10:
                raise CannotRun("the main window did not show")
            time.sleep(POLL_S)
        startup_ms = (time.monotonic() - started) * 1000
        time.sleep(SETTLE_S)
        memory = resident_mb(game.pid)

        pids = {"program": game.pid, **servers}
        before = {name: cpu_seconds(pid) for name, pid in pids.items()}
        threads_before = thread_cpu(game.pid)
        idle_from = time.monotonic()
        time.sleep(IDLE_S)
        elapsed = time.monotonic() - idle_from
        percent = {name: 100 * (cpu_seconds(pid) - before[name]) / elapsed for name, pid in pids.items()}
        threads = {}
        for task, (name, seconds) in thread_cpu(game.pid).items():
            used = seconds - threads_before.get(task, (name, 0.0))[1]
            threads[name] = threads.get(name, 0.0) + 100 * used / elapsed
        return startup_ms, polls + 1, memory, percent, threads
    finally:
        stop(game)


def spread(values):
    return f"median {statistics.median(values):.2f} (min {min(values):.2f}, max {max(values):.2f})"


def poll_cost_ms(env):
    started = time.monotonic()
    for _ in range(20):
        window_shown(env)
    return (time.monotonic() - started) / 20 * 1000


def measure_program(program, folder, env, servers):
    runs = [measure_once(program, folder, env, servers) for _ in range(RUNS)]
    startup, polls, memory, cpu, threads = zip(*runs)
    print(f"Program: {RUNS} runs, each started afresh; idle CPU over {IDLE_S:.0f} s of each run")
    print(f"  start-up until the main window is viewable, ms: {spread(startup)}   goal < 120")
    print(f"    resolution: a poll each {POLL_S * 1000:.0f} ms + one xwininfo call "
          f"({poll_cost_ms(env):.1f} ms); polls per start-up {spread(polls)}")
    print(f"  resident memory {SETTLE_S:.0f} s after showing, MB: {spread(memory)}   goal < 40")
    print(f"  CPU while idle with the clock running, % of one core: "
          f"{spread([run['program'] for run in cpu])}   goal < 0.5")
    for name in servers:
        print(f"    {name} meanwhile: {spread([run[name] for run in cpu])}")
    names = sorted({name for run in threads for name in run})
    for name in names:
        values = [run.get(name, 0.0) for run in threads]
        if max(values) > 0:
            print(f"    program thread {name!r}: {spread(values)}")


def measure_ticks(tick_timing, folder, env):
    if not os.access(tick_timing, os.X_OK):
        raise CannotRun(f"{tick_timing} is not built")
    result = subprocess.run([str(tick_timing)], cwd=folder, env=env, capture_output=True, text=True,
                            timeout=180)
    if result.returncode != 0:
        raise CannotRun(f"tick timing failed ({result.returncode}): {result.stderr.strip()}")
    print("Timers of the real main window, one run of 40 removal cycles (goal: every tick within 10 ms):")
    for line in result.stdout.splitlines():
        print("  " + line)


def main(program, data_dir):
    program = Path(program).resolve()
    tick_timing = program.parent.parent / "bench" / "tick_timing"
    with ExitStack() as stack:
        runtime = stack.enter_context(tempfile.TemporaryDirectory(ignore_cleanup_errors=True))
        folder = stack.enter_context(tempfile.TemporaryDirectory())
        for sound in SOUNDS:
            shutil.copy(Path(data_dir, sound), folder)
        pulse_pid = start_sound_server(stack, runtime)
        xvfb_pid, display = start_x_server(stack)
        env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime)
        env.pop("QT_QPA_PLATFORM", None)
        measure_program(str(program), folder, env, {"Xvfb": xvfb_pid, "PulseAudio": pulse_pid})
        measure_ticks(tick_timing, folder, env)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    # A terminated run still stops its servers and the program on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("cannot measure the program: terminated"))
    try:
        main(*sys.argv[1:])
    except (CannotRun, OSError, subprocess.SubprocessError) as error:
        sys.exit(f"cannot measure the program: {error}")
