#!/usr/bin/env python3
"""scripts/layout.py reads the layout tables and the board's geometry as the compiler does,
and every control that the end-to-end tests and the bench point at is in its table.

Usage: layout_test.py LAYOUT_TABLES
LAYOUT_TABLES prints what the compiler made of the same headers (LayoutTables.cpp).
"""
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

# The source tree stays as checked out: no compiled module is left beside the import.
sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts"))
import layout  # noqa: E402

PRINTER = sys.argv.pop(1) if len(sys.argv) > 1 else None
# The scripts that point at controls, and how they name one: a main window's control
# alone, any other with its table first.
SCRIPTS = sorted([*ROOT.glob("tests/e2e/*.py"), *ROOT.glob("bench/*.py")])
# The game-over sign shows one of two pictures of other names.
DRAWN_OTHERWISE = {("MainWindow", "imGameOver")}
MAIN_WINDOW_CONTROL = re.compile(r'\bcontrol\("(\w+)"\)')
TABLE_AND_CONTROL = re.compile(r'"(\w+)", "(\w+)"\)')


def compiled():
    """The tables and constants as the compiled program prints them."""
    tables, constants = {}, {}
    for line in subprocess.run([PRINTER], capture_output=True, text=True, check=True).stdout.splitlines():
        what, *fields = line.split()
        if what == "control":
            table, name, kind, left, top = fields
            tables.setdefault(table, {})[name] = layout.Placed(kind, int(left), int(top))
        else:
            constants[fields[0]] = int(fields[1])
    return tables, constants


class Layout(unittest.TestCase):
    def test_every_entry_is_read_as_the_compiler_reads_it(self):
        tables, constants = compiled()
        self.assertEqual(layout.tables(), tables)
        self.assertEqual({name: layout.constants().get(name) for name in constants}, constants)

    def test_an_entry_it_cannot_read_is_an_error(self):
        for entry in ('picture("imExit01", 500 + 5, 19)', 'picture("imExit01", 505, 19 + 1)', 'caption("Label2", Left, 33, ClockPixels, "1")',
                      'picture(Name, 505, 19)'):
            with self.subTest(entry=entry), self.assertRaises(ValueError):
                layout.read_tables("inline constexpr std::array Table{\n    " + entry + ",\n};")

    def test_every_picture_has_its_file_and_lies_within_its_window(self):
        for table, controls in layout.tables().items():
            window_width, window_height = layout.window_size(table)
            for name, placed in controls.items():
                if placed.kind != "picture" or (table, name) in DRAWN_OTHERWISE:
                    continue
                with self.subTest(table=table, name=name):
                    width, height = layout.picture_size(table, name)
                    self.assertTrue(0 < width and placed.left + width <= window_width, width)
                    self.assertTrue(0 < height and placed.top + height <= window_height, height)

    def test_a_file_that_is_not_a_png_is_an_error(self):
        with tempfile.NamedTemporaryFile(suffix=".png") as file:
            file.write(b"GIF89a" + bytes(18))
            file.flush()
            with self.assertRaises(ValueError):
                layout.png_size(file.name)

    def test_every_control_the_scripts_point_at_is_in_its_table(self):
        named = set()
        for script in SCRIPTS:
            text = script.read_text(encoding="utf-8")
            named |= {("MainWindow", name) for name in MAIN_WINDOW_CONTROL.findall(text)}
            named |= {pair for pair in TABLE_AND_CONTROL.findall(text) if pair[0] in layout.PICTURE_FOLDERS}
        self.assertIn(("RecordsWindow", "imGoHome01"), named)
        for table, name in sorted(named):
            with self.subTest(table=table, name=name):
                self.assertIn(name, layout.tables()[table])
                if layout.tables()[table][name].kind != "picture":
                    continue
                x, y = layout.centre(table, name)
                width, height = layout.window_size(table)
                self.assertTrue(0 < x < width and 0 < y < height, (x, y))


if __name__ == "__main__":
    if not PRINTER:
        sys.exit(__doc__)
    unittest.main()
