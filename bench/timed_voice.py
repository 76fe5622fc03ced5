#!/usr/bin/env python3
"""The voice of bench/orca_play.py: speech-dispatcher's generic output module runs it for
each utterance it sends to the synthesizer, and it says when the utterance was heard.

Usage (the module's GenericExecuteSynth): printf %s TEXT | timed_voice.py RATE LANGUAGE
  RATE      speech-dispatcher's rate as the generic module passes it, a hundredth of the
            rate the client set (-1 to 1)
  LANGUAGE  espeak-ng's voice for the utterance's language

espeak-ng speaks the text at the words a minute that speech-dispatcher's own espeak-ng
module would give that rate (its configuration's minimum, normal and maximum rates), and
paplay plays it to the sound server in real time. Appended to the file ZELVO_VOICE_LOG, one
line each, tab-separated, times on the system's monotonic clock in seconds:
  start TIME PID WPM LANGUAGE LENGTH TEXT
                        as the sound begins, at WPM words a minute, to last LENGTH seconds
  end TIME PID          when it has played out
  cut TIME PID          when speech-dispatcher stopped it first (it kills the voice's
                        process group; a watcher in a session of its own sees its pipe close)
ZELVO_VOICE_RATE, where set, stands for the rate the client set (-100 to 100).
"""
import os
import subprocess
import sys
import time

ESPEAK_MODULE_CONFIG = "/etc/speech-dispatcher/modules/espeak-ng.conf"
# The espeak-ng module's defaults, where its configuration does not set them.
RATES = {"EspeakMinRate": 80, "EspeakNormalRate": 170, "EspeakMaxRate": 449}


def module_rates(path=ESPEAK_MODULE_CONFIG):
    rates = dict(RATES)
    try:
        with open(path) as config:
            for line in config:
                words = line.split()
                if len(words) == 2 and words[0] in rates:
                    rates[words[0]] = int(words[1])
    except OSError:
        pass
    return rates["EspeakMinRate"], rates["EspeakNormalRate"], rates["EspeakMaxRate"]


def words_a_minute(rate, rates):
    """speech-dispatcher's rate, -100 to 100, as the espeak-ng module turns it into words a
    minute: the normal rate at 0, linear to the minimum below and to the maximum above."""
    low, normal, high = rates
    if rate < 0:
        return int(low + (normal - low) * (rate + 100) / 100)
    return int(normal + (high - normal) * rate / 100)


def sound_length(wave):
    """How long a WAV file espeak-ng wrote plays, in seconds: its header says the rate and the
    bytes a frame, and the data runs to the end (its size fields are not filled in a stream)."""
    if len(wave) <= 44:
        return 0.0
    frames_a_second = int.from_bytes(wave[24:28], "little")
    frame_bytes = int.from_bytes(wave[32:34], "little")
    return (len(wave) - 44) / (frames_a_second * frame_bytes) if frames_a_second and frame_bytes else 0.0


def log(line):
    # One write to a file opened for appending: lines of voices that overlap never mix.
    descriptor = os.open(os.environ.get("ZELVO_VOICE_LOG", os.devnull), os.O_WRONLY | os.O_APPEND | os.O_CREAT)
    try:
        os.write(descriptor, (line + "\n").encode())
    finally:
        os.close(descriptor)


def watch_for_the_end(pid):
    """Forks a watcher out of the voice's process group that logs how the voice ended: it
    reads "done" from the pipe when the sound played out, nothing when the voice was killed."""
    reader, writer = os.pipe()
    if os.fork() == 0:
        os.close(writer)
        os.setsid()
        told = b""
        while chunk := os.read(reader, 16):
            told += chunk
        log(f"{'end' if told == b'done' else 'cut'}\t{time.monotonic():.3f}\t{pid}")
        os._exit(0)
    os.close(reader)
    return writer


def main():
    rate = float(os.environ.get("ZELVO_VOICE_RATE", float(sys.argv[1]) * 100))
    language = sys.argv[2] if len(sys.argv) > 2 else "ru"
    text = " ".join(sys.stdin.read().split())
    speed = words_a_minute(rate, module_rates())
    sound = subprocess.run(["espeak-ng", "-v", language, "-s", str(speed), "--stdout"], input=text.encode(),
                           capture_output=True, check=True).stdout
    done = watch_for_the_end(os.getpid())
    log(f"start\t{time.monotonic():.3f}\t{os.getpid()}\t{speed}\t{language}\t{sound_length(sound):.3f}\t{text}")
    subprocess.run(["paplay"], input=sound, check=False)
    os.write(done, b"done")
    os.close(done)


if __name__ == "__main__":
    main()
