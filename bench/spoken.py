"""What bench/orca_play.py's player understands of the words it hears, in either edition:
the phrases of the game as a screen reader speaks them, each parsed in one place.

Every parser takes one utterance (Orca may put several phrases into one, and words of its
own around them) and returns what it found, or None.
"""
import re
from dataclasses import dataclass

# The game's colours as it names them, in the order of its balls.
COLOURS = {
    "ru": ("оранжевый", "розовый", "синий", "красный", "голубой", "фиолетовый", "белый", "зелёный"),
    "en": ("orange", "pink", "blue", "red", "light blue", "purple", "white", "green"),
}

# A direction of a hinted swap, as the steps of the column and the row towards the neighbour.
DIRECTIONS = {
    "ru": {"вправо": (1, 0), "влево": (-1, 0), "вверх": (0, -1), "вниз": (0, 1)},
    "en": {"right": (1, 0), "left": (-1, 0), "up": (0, -1), "down": (0, 1)},
}

WORDS = {
    "ru": {"ball": "шарик", "column": "столбец", "row": "строка", "moves": "Ходов",
           "chain": "Цепочка", "over": "Игра окончена|Время вышло|Ходов нет",
           "hint_over": "Подсказки нет: игра окончена",
           "left": r"(?:Осталось )?(\d+) секунд\w*\.?"},
    "en": {"ball": "ball", "column": "column", "row": "row", "moves": "Moves",
           "chain": "Chain", "over": "Game over|Time's up|No moves left",
           "hint_over": "No hint: the game is over",
           "left": r"(\d+) seconds?(?: left)?\.?"},
}


@dataclass(frozen=True)
class Cell:
    """A cell as a screen reader speaks it: its colour, and where it is when that is said
    (columns and rows from 1, as the game says them)."""
    colour: str
    column: int | None = None
    row: int | None = None


@dataclass(frozen=True)
class Line:
    """A row or a column read out whole: "row" or "column", its number from 1, its colours."""
    kind: str
    number: int
    colours: tuple


@dataclass(frozen=True)
class Hint:
    """A swap the game suggests: the cell (from 1), the step to the neighbour, and how many
    swaps the board has left, when it says."""
    column: int
    row: int
    step: tuple
    moves: int | None


class Phrases:
    def __init__(self, edition):
        self.edition = edition
        words = WORDS[edition]
        self.words = words
        # The longest names first, so that "light blue" is not read as "blue".
        colours = "|".join(sorted(map(re.escape, COLOURS[edition]), key=len, reverse=True))
        self.colours = COLOURS[edition]
        self._colour = re.compile(rf"\b({colours})\b", re.IGNORECASE)
        self._cell = re.compile(rf"\b({colours}) {words['ball']}, {words['column']} (\d+), {words['row']} (\d+)",
                                re.IGNORECASE)
        self._line = re.compile(rf"\b({words['row']}|{words['column']}) (\d+): ((?:(?:{colours})(?:, )?)+)",
                                re.IGNORECASE)
        directions = "|".join(DIRECTIONS[edition])
        # The way first, so that it is heard first; after a word of the screen reader's own at most.
        self._way = re.compile(rf"(?:\S+ )?({directions})\b", re.IGNORECASE)
        self._hint = re.compile(rf"(?:\S+ )?({directions}): {words['row']} (\d+), {words['column']} (\d+)"
                                rf"(?:\W+{words['moves']}: (\d+))?", re.IGNORECASE)
        self._paid = re.compile(rf"(?:^|\s)\+(\d+)|{words['chain']}", re.IGNORECASE)
        # A warning and the end are whole utterances, after a word of the screen reader's own
        # at most, so that the time asked for and a hint's refusal are neither.
        self._left = re.compile(rf"(?:\S+ )?{words['left']}", re.IGNORECASE)
        self._over = re.compile(rf"(?:\S+ )?(?:{words['over']})", re.IGNORECASE)

    def colour(self, name):
        return name.lower()

    def cell(self, text):
        """A cell named with its place ("розовый шарик, столбец 2, строка 1"), or a colour
        said alone (a cell that names only its colour)."""
        if match := self._cell.search(text):
            return Cell(self.colour(match[1]), int(match[2]), int(match[3]))
        if self._line.search(text) or self._hint.search(text):
            return None
        alone = self._colour.fullmatch(text.strip(" .,"))
        return Cell(self.colour(alone[1])) if alone else None

    def line(self, text):
        if not (match := self._line.search(text)):
            return None
        kind = "row" if match[1].lower() == self.words["row"].lower() else "column"
        return Line(kind, int(match[2]), tuple(self.colour(name) for name in self._colour.findall(match[3])))

    def hint(self, text):
        if not (match := self._hint.match(text.strip())):
            return None
        step = DIRECTIONS[self.edition][match[1].lower()]
        return Hint(int(match[3]), int(match[2]), step, int(match[4]) if match[4] else None)

    def way(self, heard):
        """The step a hint's first word gives, from as much of it as has been heard: "Вправо"
        is enough, the ball is the cursor's."""
        match = self._way.match(heard.strip())
        return DIRECTIONS[self.edition][match[1].lower()] if match else None

    def paid(self, text):
        """Whether a swap was paid for: "+3 очка, +3 секунды", "Цепочка, вдвое: …"."""
        return bool(self._paid.search(text))

    def seconds_left(self, text):
        """The seconds a warning says are left ("10 секунд.", "Осталось 10 секунд."), when it says only seconds."""
        match = self._left.fullmatch(text.strip())
        return int(match[1]) if match else None

    def game_over(self, text):
        return bool(self._over.match(text.strip()))

    def told_over(self, text):
        """Whether the words say the game is over: its end, or a hint refused for it, which a
        player who cut the end short hears next."""
        return self.game_over(text) or self.words["hint_over"].lower() in text.lower()
