#!/usr/bin/env python3
"""What bench/orca_play.py's player makes of the words it hears, and the swaps it finds on
the board it heard: its phrase parsing in both editions and its swap search."""
import io
import sys
import tempfile
import unittest
import wave
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "bench"))
import heard_board  # noqa: E402
import spoken  # noqa: E402
import timed_voice  # noqa: E402
from spoken import Cell, Hint, Line  # noqa: E402

RU, EN = spoken.Phrases("ru"), spoken.Phrases("en")


class PhrasesTest(unittest.TestCase):
    def check(self, parse, cases):
        for phrases, text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(parse(phrases, text), expected)

    def test_cells(self):
        cases = [
            (RU, "розовый шарик, столбец 3, строка 1.", Cell("розовый", 3, 1)),
            (RU, "Зелёный шарик, столбец 8, строка 8", Cell("зелёный", 8, 8)),
            # A cell that names only its colour, Orca's role words around it or not.
            (RU, "фиолетовый", Cell("фиолетовый")),
            (RU, "белый.", Cell("белый")),
            (EN, "Light blue ball, column 2, row 7.", Cell("light blue", 2, 7)),
            (EN, "light blue", Cell("light blue")),
            (EN, "Blue ball, column 1, row 1", Cell("blue", 1, 1)),
            # Not a cell: other words, a whole row, a hint, a colour inside a sentence.
            (RU, "таблица с 8 строками 8 столбцов", None),
            (RU, "строка 3: розовый, белый", None),
            (RU, "Вправо: строка 3, столбец 4. Ходов: 7.", None),
            (EN, "the blue one", None),
        ]
        self.check(spoken.Phrases.cell, cases)

    def test_lines(self):
        cases = [
            (RU, "строка 3: розовый, розовый, белый, синий, голубой, зелёный, красный, оранжевый.",
             Line("row", 3, ("розовый", "розовый", "белый", "синий", "голубой", "зелёный", "красный", "оранжевый"))),
            (RU, "уведомление Столбец 8: фиолетовый, белый", Line("column", 8, ("фиолетовый", "белый"))),
            (EN, "Row 1: light blue, blue, Light blue, purple", Line("row", 1, ("light blue", "blue", "light blue",
                                                                              "purple"))),
            (RU, "розовый шарик, столбец 3, строка 1.", None),
        ]
        self.check(spoken.Phrases.line, cases)

    def test_hints(self):
        cases = [
            (RU, "Вправо: строка 3, столбец 4. Ходов: 7. −3 очка.", Hint(4, 3, (1, 0), 7)),
            (RU, "уведомление вверх: строка 8, столбец 1.", Hint(1, 8, (0, -1), None)),
            (RU, "Вниз: строка 2, столбец 5. Ходов: 12.", Hint(5, 2, (0, 1), 12)),
            (EN, "Left: row 1, column 2. Moves: 1.", Hint(2, 1, (-1, 0), 1)),
            (RU, "Наискосок: строка 2, столбец 5.", None),
            # A row read out is no hint, though a way may stand in it.
            (RU, "Строка 3: розовый, белый. Вправо: строка 1, столбец 1.", None),
        ]
        self.check(spoken.Phrases.hint, cases)

    def test_the_way_from_the_first_word_heard(self):
        cases = [
            (RU, "Вправо", (1, 0)),
            (RU, "Вниз: стр", (0, 1)),
            (EN, "notification Left", (-1, 0)),
            # Not yet heard whole, or no way at all.
            (RU, "Впра", None),
            (RU, "", None),
            (RU, "Подсказки нет: ходов нет.", None),
            (EN, "Row 1: light blue", None),
        ]
        self.check(spoken.Phrases.way, cases)

    def test_what_the_game_tells(self):
        cases = [
            (RU, "notification +3 очка, +3 секунды.", "paid"),
            (RU, "Цепочка, вдвое: +6 очков, +6 секунд.", "paid"),
            (EN, "Chain, paid double: +6 points, +6 seconds.", "paid"),
            (RU, "уведомление Осталось 10 секунд.", 10),
            (EN, "notification 5 seconds left.", 5),
            # The time asked for with T is no warning of the last seconds.
            (RU, "Осталось 99 часов 59 минут 59 секунд.", None),
            (EN, "99 hours 59 minutes 59 seconds left.", None),
            (RU, "Игра окончена: время вышло. Очки: 0.", "over"),
            # Said at once, in as few words: the last seconds and the end.
            (RU, "10 секунд.", 10),
            (EN, "5 seconds.", 5),
            (RU, "Время вышло. 42 очка.", "over"),
            (EN, "No moves left. 12 points.", "over"),
            # A hint refused at the end is not the end.
            (RU, "Подсказки нет: игра окончена.", None),
            (RU, "+3 очка, +3 секунды", "paid"),
            (EN, "notification Game over: no moves left. Score: 12.", "over"),
            (RU, "Очки: 6.", None),
        ]
        self.check(lambda phrases, text: "paid" if phrases.paid(text) else phrases.seconds_left(text) or (
            "over" if phrases.game_over(text) else None), cases)

    def test_the_end_told_by_a_refused_hint(self):
        cases = [
            (RU, "Подсказки нет: игра окончена.", True),
            (EN, "No hint: the game is over.", True),
            (RU, "Время вышло. 42 очка.", True),
            (RU, "Подсказки нет: игра на паузе.", False),
            (EN, "No hint: no moves left.", False),
        ]
        self.check(spoken.Phrases.told_over, cases)


def board(rows):
    heard = heard_board.HeardBoard()
    for row, line in enumerate(rows):
        for column, colour in enumerate(line):
            if colour != ".":
                heard.hear(column, row, colour)
    return heard


class HeardBoardTest(unittest.TestCase):
    def test_scoring_swaps(self):
        cases = [
            ("a run in a row, made by a swap along it", ["aaba"], ((2, 0), (3, 0))),
            ("a run in a column, made by a swap across it", ["a.", "a.", "ba"], ((0, 2), (1, 2))),
            ("the run the swap's other ball makes", ["ba", "ab", "ab"], ((0, 0), (1, 0))),
            ("a run of the middle ball", ["aba", "bab"], ((1, 0), (1, 1))),
            # Two balls of one colour change nothing, even beside a run heard before it cleared.
            ("balls of one colour", ["aaa"], None),
            ("an unheard cell breaks a run", ["a.ba"], None),
            ("two of a colour make no run", ["aab", "ccd"], None),
            ("nothing heard", [], None),
        ]
        for name, rows, expected in cases:
            with self.subTest(name):
                self.assertEqual(board(rows).scoring_swap(), expected)

    def test_a_refused_swap_is_not_tried_again_on_the_same_board(self):
        heard = board(["aaba", "cdcc"])
        heard.refused.add(frozenset({(2, 0), (3, 0)}))
        self.assertEqual(heard.scoring_swap(), ((0, 1), (1, 1)))
        heard.forget()
        self.assertIsNone(heard.scoring_swap())

    def test_where_to_listen_next(self):
        heard = board(["abcdefgh", "ab"])
        cases = [
            # The nearest cell not heard; of two as near, the first in reading order.
            ("cell", (7, 0), (7, 1)),
            ("cell", (1, 1), (2, 1)),
            # The cursor's own cell is said only as the cursor comes to it.
            ("cell", (0, 4), (0, 3)),
            ("cell", (2, 1), (3, 1)),
            # The nearest row or column with a cell not heard, the cursor's own first.
            ("row", (3, 0), 1),
            ("row", (3, 5), 5),
            ("column", (1, 7), 1),
            ("column", (0, 0), 0),
        ]
        for kind, cursor, expected in cases:
            with self.subTest(kind=kind, cursor=cursor):
                found = heard.nearest_unheard(cursor) if kind == "cell" else heard.nearest_unheard_line(kind, cursor)
                self.assertEqual(found, expected)
        full = board(["a" * 8] * 8)
        self.assertEqual((full.nearest_unheard((3, 4)), full.nearest_unheard_line("row", (3, 4))), ((4, 4), 4))
        self.assertEqual(full.nearest_unheard((7, 4)), (6, 4))

    def test_lines_heard_whole(self):
        heard = heard_board.HeardBoard()
        heard.hear_line("row", 2, ("a", "b"))
        heard.hear_line("column", 5, ("c",) * 9)
        self.assertEqual(heard.cells, {(0, 2): "a", (1, 2): "b", **{(5, row): "c" for row in range(8)}})


class VoiceRateTest(unittest.TestCase):
    def test_rates_as_the_espeak_module_maps_them(self):
        rates = (80, 170, 449)
        cases = [(-100, 80), (-50, 125), (0, 170), (2, 175), (50, 309), (100, 449)]
        for rate, words in cases:
            with self.subTest(rate=rate):
                self.assertEqual(timed_voice.words_a_minute(rate, rates), words)

    def test_the_length_of_the_sound(self):
        def wave_of(frames, rate=22050, width=2):
            sound = io.BytesIO()
            with wave.open(sound, "wb") as out:
                out.setnchannels(1)
                out.setsampwidth(width)
                out.setframerate(rate)
                out.writeframes(b"\0" * frames * width)
            return sound.getvalue()
        cases = [(wave_of(11025), 0.5), (wave_of(16000, rate=16000, width=1), 1.0), (wave_of(0), 0.0), (b"RIFF", 0.0)]
        for sound, seconds in cases:
            with self.subTest(seconds=seconds, size=len(sound)):
                self.assertAlmostEqual(timed_voice.sound_length(sound), seconds)

    def test_the_module_configuration_read(self):
        with tempfile.TemporaryDirectory() as folder:
            config = Path(folder) / "espeak-ng.conf"
            config.write_text("# comment\nEspeakMinRate 90\nEspeakMaxRate   400\nEspeakNormalRate\n")
            self.assertEqual(timed_voice.module_rates(str(config)), (90, 170, 400))
        self.assertEqual(timed_voice.module_rates("/nonexistent"), (80, 170, 449))


if __name__ == "__main__":
    unittest.main()
