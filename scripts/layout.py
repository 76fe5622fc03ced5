"""Where the windows' controls and the board's cells stand, in a window's design pixels, read
from the tables the program itself is built from: windows/layout/ for the controls,
engine/BoardGeometry.h for the board, and each picture's own file for its size."""
import re
import struct
from collections import namedtuple
from functools import lru_cache
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
HEADERS = [ROOT / "engine" / "Board.h", ROOT / "engine" / "BoardGeometry.h", ROOT / "engine" / "Game.h",
           ROOT / "windows" / "layout" / "MainWindowLayout.h", ROOT / "windows" / "layout" / "SideWindowLayouts.h"]
PICTURES = ROOT / "data" / "pictures"
# The folder under data/pictures that each table's pictures are drawn into.
PICTURE_FOLDERS = {"MainWindow": "zelvo", "HelpWindow": "help", "AboutWindow": "about", "RecordsWindow": "records",
                   "Dialog": "dialog"}

Placed = namedtuple("Placed", "kind left top")

TABLE = re.compile(r"inline constexpr std::array (\w+)\{(.*?)\n\};", re.DOTALL)
CALL = re.compile(r"\b(?:picture|caption)\(")
ENTRY = re.compile(r'(picture|caption)\("(\w+)", (-?\d+), (-?\d+)[,)]')
CONSTANT = re.compile(r"^constexpr int (\w+) = (-?\d+);", re.MULTILINE)
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def read_tables(text):
    """The layout tables of a header: for each, every control's name and where it stands.
    An entry written other than with plain numbers is an error, never skipped."""
    found = {}
    for table, body in TABLE.findall(text):
        controls = {}
        for call in CALL.finditer(body):
            entry = ENTRY.match(body, call.start())
            if not entry:
                line = body[call.start():].partition("\n")[0]
                raise ValueError(f"{table}: cannot read {line!r}")
            controls[entry[2]] = Placed(entry[1], int(entry[3]), int(entry[4]))
        found[table] = controls
    return found


@lru_cache(maxsize=None)
def _texts():
    return tuple(header.read_text(encoding="utf-8") for header in HEADERS)


@lru_cache(maxsize=None)
def tables():
    return {table: controls for text in _texts() for table, controls in read_tables(text).items()}


@lru_cache(maxsize=None)
def constants():
    """The headers' integer constants that are written as plain numbers, by name."""
    return {name: int(value) for text in _texts() for name, value in CONSTANT.findall(text)}


def constant(name):
    return constants()[name]


def window_size(window):
    return constant(window + "Width"), constant(window + "Height")


def control(window, name):
    """The (left, top) of a control in its window's table."""
    placed = tables()[window][name]
    return placed.left, placed.top


def png_size(path):
    with open(path, "rb") as png:
        header = png.read(24)
    if header[:8] != PNG_SIGNATURE or header[12:16] != b"IHDR":
        raise ValueError(f"{path} is not a PNG picture")
    return struct.unpack(">II", header[16:24])


def picture_size(window, name):
    """The (width, height) of a control's picture at 1x, as its file says."""
    return png_size(PICTURES / PICTURE_FOLDERS[window] / (name + ".png"))


def centre(window, name):
    """The middle of a picture control, where a player points at it."""
    (left, top), (width, height) = control(window, name), picture_size(window, name)
    return left + width // 2, top + height // 2


MAIN_WINDOW_SIZE = window_size("MainWindow")
BOARD_SIZE = constant("BoardSize")
PITCH = constant("Pitch")
CELL_SIZE = constant("CellSize")
# The board's squares: the top left corner of the first, and the side of them all.
BOARD = (constant("BoardLeft"), constant("BoardTop"), BOARD_SIZE * PITCH)


def square(column, row):
    """The top left corner of a cell's square."""
    return BOARD[0] + PITCH * column, BOARD[1] + PITCH * row


def ball(column, row):
    """The top left corner of a ball at rest in its cell."""
    left, top = square(column, row)
    return left + constant("CellInset"), top + constant("CellInset")


def cell_centre(column, row):
    left, top = ball(column, row)
    return left + CELL_SIZE // 2, top + CELL_SIZE // 2
