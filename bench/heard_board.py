"""The board as bench/orca_play.py's player knows it: only the cells it has heard, since
the last swap that changed the board, and the swaps it can tell will score from them."""

SIZE = 8
RUN = 3


class HeardBoard:
    def __init__(self):
        # (column, row) from 0, to the colour heard there.
        self.cells = {}
        # Swaps the game refused on this board, as frozensets of their two cells.
        self.refused = set()

    def hear(self, column, row, colour):
        self.cells[(column, row)] = colour

    def hear_line(self, kind, number, colours):
        """A row or a column read out whole, numbered from 0."""
        for index, colour in enumerate(colours[:SIZE]):
            self.hear(*((index, number) if kind == "row" else (number, index)), colour)

    def forget(self):
        self.cells.clear()
        self.refused.clear()

    def nearest_unheard(self, cursor):
        """The cell not heard that is fewest arrows from the cursor, the first in reading
        order among those. Not the cursor's own, which is said only as the cursor comes to
        it: then a neighbour, where every other cell was heard."""
        others = [cell for cell in self.unheard() if cell != cursor]
        return min(others, key=lambda cell: abs(cell[0] - cursor[0]) + abs(cell[1] - cursor[1]),
                   default=(cursor[0] + 1, cursor[1]) if cursor[0] + 1 < SIZE else (cursor[0] - 1, cursor[1]))

    def nearest_unheard_line(self, kind, cursor):
        """The number of the row (or column) nearest the cursor's that has a cell not heard."""
        across = 1 if kind == "row" else 0
        numbers = {cell[across] for cell in self.unheard()}
        return min(numbers, key=lambda number: (abs(number - cursor[across]), number), default=cursor[across])

    def unheard(self):
        """The cells not heard, in reading order."""
        return [(column, row) for row in range(SIZE) for column in range(SIZE) if (column, row) not in self.cells]

    def scoring_swap(self):
        """A swap of two neighbours that lines up three of a colour among the cells heard,
        as ((column, row), (column, row)), the first in reading order; or None."""
        for cell in sorted(self.cells, key=lambda cell: (cell[1], cell[0])):
            for neighbour in ((cell[0] + 1, cell[1]), (cell[0], cell[1] + 1)):
                if self.cells.get(neighbour, self.cells[cell]) != self.cells[cell] \
                        and frozenset({cell, neighbour}) not in self.refused and self._scores(cell, neighbour):
                    return cell, neighbour
        return None

    def _scores(self, first, second):
        swapped = dict(self.cells)
        swapped[first], swapped[second] = self.cells[second], self.cells[first]
        return any(_in_run(swapped, cell) for cell in (first, second))


def _in_run(cells, cell):
    colour = cells[cell]
    for step in ((1, 0), (0, 1)):
        length = 1
        for sign in (1, -1):
            column, row = cell[0] + sign * step[0], cell[1] + sign * step[1]
            while cells.get((column, row)) == colour:
                length += 1
                column, row = column + sign * step[0], row + sign * step[1]
        if length >= RUN:
            return True
    return False
