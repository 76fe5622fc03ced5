"""The game's sound file names, read from the one list the program itself uses."""
import re
from pathlib import Path

HEADER = Path(__file__).resolve().parent.parent / "windows" / "SoundFiles.h"


def sound_files():
    return re.findall(r'"([^"]+\.wav)"', HEADER.read_text(encoding="utf-8"))
