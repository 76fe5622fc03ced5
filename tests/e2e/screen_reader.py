#!/usr/bin/env python3
"""Plays the real program as a blind player's screen reader does: through the AT-SPI tree
and its events alone, read with pyatspi, on a session bus of the test's own.

Usage: dbus-run-session -- python3 screen_reader.py PROGRAM DATA_DIR FAILURE_DIR
The display comes from ZELVO_E2E_DISPLAY; without it the test is skipped (exit 77).
"""
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import zelvo_e2e as e2e  # noqa: E402
from zelvo_e2e import Failure, check  # noqa: E402

import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402


class Listener:
    """Collects the AT-SPI events of the kinds asked for, as (type, source name, detail)."""

    def __init__(self, *kinds):
        self.events = []
        # What the program said through its notifications, in order.
        self.said = []
        pyatspi.Registry.registerEventListener(self.heard, *kinds)

    def heard(self, event):
        try:
            name, role = event.source.name, event.source.getRoleName()
        except Exception:  # the source may be gone already
            name, role = None, None
        if event.type == "object:active-descendant-changed":
            # What took the focus, which the screen reader reads at once.
            try:
                name = event.any_data.name
            except Exception:
                name = None
        self.events.append((event.type, name, event.detail1))
        if event.type == "object:state-changed:showing" and event.detail1 == 1 and role == "notification":
            self.said.append(name)

    def wait_to_hear(self, predicate, timeout, what):
        """Waits for a notification that `predicate` accepts; it and all said after it are dropped."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.pump()
            for index, text in enumerate(self.said):
                if predicate(text):
                    del self.said[:index + 1]
                    return text
            time.sleep(0.05)
        raise Failure(f"timed out waiting to hear {what}; heard {self.said}")

    def pump(self, seconds=0.0):
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while True:
            while context.iteration(False):
                pass
            if time.monotonic() >= deadline:
                return
            time.sleep(0.02)

    def wait_for(self, predicate, timeout, what):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.pump()
            found = [event for event in self.events if predicate(event)]
            if found:
                return found
            time.sleep(0.05)
        raise Failure(f"timed out waiting for {what}; heard {self.events[-10:]}")


def find_window(name, role):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == name and window.getRoleName() == role \
                    and "showing" in states(window):
                return window
    return None


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def states(accessible):
    return {pyatspi.stateToString(state) for state in accessible.getState().getStates()}


def press(accessible, action="Press"):
    actions = accessible.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    check(action in names, f"{accessible.name!r} has no {action} action, only {names}")
    actions.doAction(names.index(action))


COLOURS = ["оранжевый", "розовый", "синий", "красный", "голубой", "фиолетовый", "белый", "зелёный"]


def check_board(window, listener, screen, game):
    """One table of 8 x 8 cells, each named by its colour; the cursor is the focus, its row
    and column are read on request, a cell's press plays it."""
    tables = [child for child in children(window) if child.getRoleName() == "table"]
    check(len(tables) == 1, f"{len(tables)} tables in the main window")
    board = tables[0]
    table = board.queryTable()
    check((table.nRows, table.nColumns) == (8, 8), f"the board is a table of {table.nRows} x {table.nColumns}")
    cells = children(board)
    check(len(cells) == 64 and all(cell.getRoleName() == "table cell" for cell in cells), "the board's cells")
    cell = table.getAccessibleAt(4, 2)
    check(cell.name in COLOURS and cell.description == "строка 5, столбец 3",
          f"the cell at row 5, column 3 reads {cell.name!r}, {cell.description!r}")
    check(not any(child.getRoleName() == "table cell" for child in children(window)), "a cell outside the table")

    # The first arrow shows the cursor in the top left corner, the next moves it.
    screen.run("xdotool", "windowfocus", "--sync", game.window, check_rc=False)
    for key in ("Right", "Right"):
        screen.xdotool("key", key)
    cursor = table.getAccessibleAt(0, 1)
    listener.wait_for(lambda event: event[0] == "object:state-changed:focused" and event[2] == 1
                      and event[1] == cursor.name and "focused" in states(cursor), 5, "the focus on the cursor's cell")

    # R, C and I: the cursor's row and column as their colours, and the score, each at once.
    def line(heading, cells):
        return f"{heading}: {', '.join(cell.name for cell in cells)}."
    for key, heard in (("r", line("Строка 1", [table.getAccessibleAt(0, column) for column in range(8)])),
                       ("c", line("Столбец 2", [table.getAccessibleAt(row, 1) for row in range(8)])),
                       ("i", "Очки: 0.")):
        screen.xdotool("key", key)
        listener.wait_to_hear(lambda text, heard=heard: text == heard, 5, f"{heard!r} from {key}")

    # Pressed through its action, a ball is selected and bounces, as a click selects it.
    cell = table.getAccessibleAt(4, 4)
    press(cell)
    listener.wait_for(lambda event: event[0] == "object:state-changed:selected" and event[2] == 1, 5,
                      "the pressed ball to be selected")
    check({"selected", "animated", "focused"} <= states(cell), f"the pressed cell is {sorted(states(cell))}")
    frames = e2e.ball_looks(screen, game, 4, 4)
    check(len(frames) > 1, "the pressed ball does not bounce")

    # Its neighbour below makes no run: the two go back, and the game says so.
    press(table.getAccessibleAt(5, 4))
    listener.wait_to_hear(lambda text: text == "Нет ряда, шарики вернулись.", 5, "the refused swap")

    # Its neighbour on the right makes a run of three: the swap pays, and says what; once
    # the board has settled, the ball that came under the cursor is said (the orange one
    # that moved there, unless new balls made a chain through it).
    press(table.getAccessibleAt(4, 4))
    cursor = table.getAccessibleAt(4, 5)
    press(cursor)
    listener.wait_to_hear(lambda text: text == "+3 очка, +3 секунды", 5, "what the swap paid")
    heard = listener.wait_to_hear(lambda text: text in COLOURS, 5, "the new ball under the cursor")
    check(heard == cursor.name, f"heard {heard!r} of the cursor's {cursor.name!r}")


def check_hint(window, listener, screen, game):
    """H puts the cursor on a ball and says which way its swap scores and how many are left;
    Space, that way and Space play it, and it pays."""
    screen.run("xdotool", "windowfocus", "--sync", game.window, check_rc=False)
    # The last swap's balls may be falling still: the hint waits for the board.
    screen.xdotool("key", "h")
    said = listener.wait_to_hear(lambda text: text.startswith(("Вправо: ", "Вниз: ")), 5, "the hint")
    hint = re.fullmatch(r"(Вправо|Вниз): строка \d, столбец \d\. Ходов: \d+\.( −\d очк\w*\.)?", said)
    check(hint is not None, f"the hint reads {said!r}")
    for key in ("space", "Right" if hint.group(1) == "Вправо" else "Down", "space"):
        screen.xdotool("key", key)
    listener.wait_to_hear(lambda text: text.startswith(("+", "Цепочка")), 5, "what the hinted swap paid")


# What the main window shows a screen reader while a game runs, in reading order.
MAIN_WINDOW = [
    ("label", "Очки: 0"), ("label", "Часы: 99"), ("label", "Минуты: 59"), ("label", None),
    ("label", "Лучший результат: Неизвестный  -  405"),
    ("push button", "Новая игра"), ("push button", "Рекорды"), ("push button", "Помощь"), ("push button", "Об игре"),
    ("table", "Игровое поле"),
    ("check box", "Пауза"), ("check box", "Звук"), ("push button", "Загрузить игру"),
    ("push button", "Сохранить игру"), ("push button", "Свернуть"), ("push button", "Выход"),
    ("status bar", None),
]


def part(window, name):
    found = [child for child in children(window) if child.name == name]
    check(len(found) == 1, f"{len(found)} parts named {name!r}")
    return found[0]


def check_commands(window, listener, screen, game):
    """Each command once, as the picture that shows; the switches with their state."""
    # The last thing said stands at the end, as a notification in the status bar.
    shown = [(child.getRoleName(), child.name) for child in children(window)]
    check(len(shown) == len(MAIN_WINDOW) and all(
        role == expected_role and (expected_name is None or name == expected_name)
        for (role, name), (expected_role, expected_name) in zip(shown, MAIN_WINDOW)), f"the main window shows {shown}")

    # Tab goes to the first command and says so.
    screen.run("xdotool", "windowfocus", "--sync", game.window, check_rc=False)
    screen.xdotool("key", "Tab")
    listener.wait_for(lambda event: event[0] == "object:state-changed:focused" and event[2] == 1
                      and event[1] == "Новая игра", 5, "the focus on the first command")
    screen.xdotool("key", "shift+Tab")

    # Pressed through its action, the pause switch pauses as its click does, and says so.
    pause = part(window, "Пауза")
    check("checked" not in states(pause), "the game starts paused")
    press(pause)
    listener.wait_for(lambda event: event[0] == "object:state-changed:checked" and event[1] == "Пауза" and event[2] == 1,
                      5, "the pause switch to turn on")
    listener.wait_to_hear(lambda text: text == "Пауза.", 5, "the pause")
    e2e.wait_for(lambda: not e2e.ball_shown(screen, game, 0, 0), 3, "the pause to hide the board")
    check([child.name for child in children(window) if child.getRoleName() == "image"] == ["Игра на паузе"],
          "the pause sign is not shown to the screen reader")
    press(pause)
    e2e.wait_for(lambda: "checked" not in states(pause) and e2e.ball_shown(screen, game, 0, 0), 3, "the resume")
    listener.wait_to_hear(lambda text: text == "Игра продолжается.", 5, "the end of the pause")


def check_help(window, listener, screen):
    """The help's rules are its one text, which a screen reader speaks as it opens; its
    keys are a list under them, one entry to an item in the key table's order; its buttons
    close it as their clicks do."""
    press(part(window, "Помощь"))
    help_window = e2e.wait_for(lambda: find_window("Помощь", "dialog"), 5, "the help window in the AT-SPI tree")
    texts = [child.queryText().getText(0, -1) for child in children(help_window) if child.getRoleName() == "label"]
    check(len(texts) == 1 and texts[0].startswith("Наберите побольше очков:"), f"the help reads {texts}")
    lists = [child for child in children(help_window) if child.getRoleName() == "list"]
    check(len(lists) == 1 and lists[0].name == "Клавиши", f"the help's parts are {children(help_window)}")
    keys = [item.queryText().getText(0, -1) for item in children(lists[0]) if item.getRoleName() == "list item"]
    check(keys[:2] == ["Стрелки — курсор", "Пробел, Enter — как щелчок по шарику"]
          and {"T — время", "R — строка", "C — столбец", "I — очки"} <= set(keys),
          f"the help's keys read {keys}")
    # The arrows bring the screen reader's focus to one entry after another.
    frm_help = screen.windows("^frmHelp")[0]
    screen.run("xdotool", "windowfocus", "--sync", frm_help, check_rc=False)
    for key, entry in (("Down", keys[0]), ("Down", keys[1]), ("End", keys[-1])):
        heard = len(listener.events)
        screen.xdotool("key", key)
        listener.wait_for(lambda event, entry=entry: event == ("object:state-changed:focused", entry, 1)
                          and listener.events.index(event) >= heard, 5, f"{entry!r} to take the focus")
    press(part(help_window, "Закрыть"))
    e2e.wait_for(lambda: not screen.windows("^frmHelp"), 5, "the help window to close")


def check_clock(window, listener, screen, game, folder):
    """The clock is read on request and near its end, then the end says why; its unchanged
    fields stay quiet."""
    # While the seconds tick, the hours and minutes that stay as they are tell nothing.
    hours = children(window)[1]
    for _ in range(3):
        before, heard = hours.name, len(listener.events)
        listener.pump(2.5)
        if hours.name == before:
            break
    told = [event for event in listener.events[heard:]
            if event[0] == "object:property-change:accessible-name" and event[1] == before]
    check(not told, f"the unchanged {before!r} was told {len(told)} times in 2.5 seconds")
    screen.run("xdotool", "windowfocus", "--sync", game.window, check_rc=False)
    screen.xdotool("key", "t")
    listener.wait_to_hear(lambda text: re.fullmatch(r"Осталось (99|100) час\w* \d+ минут\w* \d+ секунд\w*\.", text), 5,
                          "the time on request")

    # The last seconds and the end take the focus, which the screen reader reads at once:
    # the words become the active descendant, and are then told focused, so that a screen
    # reader that keeps the states it was told knows them focused as it handles the first.
    e2e.load_game(screen, game, folder, ("00", "00", "06"))
    for heard in ("5 секунд", "Время вышло. 0 очков."):
        listener.wait_to_hear(lambda text, heard=heard: text == heard, 10, repr(heard))
        taken = listener.wait_for(lambda event, heard=heard: event[0] == "object:active-descendant-changed"
                                  and event[1] == heard, 5, f"{heard!r} to take the focus")[0]
        focused = listener.wait_for(lambda event, heard=heard: event == ("object:state-changed:focused", heard, 1), 5,
                                    f"{heard!r} told focused")[0]
        check(listener.events.index(taken) < listener.events.index(focused),
              f"{heard!r} was told focused before it took the focus")


def check_paces(screen, program, folder, listener):
    """A clock that waits for the first move is told as the game begins and stands meanwhile;
    an untimed game says so when asked the time."""
    game = e2e.Game(screen, program, folder, ("--pace", "first-move"), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game.wait_for_window()
    listener.wait_to_hear(lambda text: re.fullmatch(r"Новая игра, \d+ секунд\w*\. F1 — помощь\.", text), 10,
                          "the new game whose clock waits")
    window = e2e.wait_for(lambda: find_window("Zelvo", "frame"), 20, "the main window in the AT-SPI tree")
    e2e.wait_for_board_to_settle(screen, game)
    seconds = children(window)[3]
    before = seconds.name
    listener.pump(2.5)
    check(seconds.name == before, f"the waiting clock went from {before!r} to {seconds.name!r}")
    e2e.exit_by_button(screen, game)

    game = e2e.Game(screen, program, folder, ("--pace", "untimed"), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game.wait_for_window()
    e2e.wait_for_board_to_settle(screen, game)
    screen.run("xdotool", "windowfocus", "--sync", game.window, check_rc=False)
    screen.xdotool("key", "t")
    listener.wait_to_hear(lambda text: text == "Без времени.", 5, "that the untimed game has no clock")
    e2e.exit_by_button(screen, game)


def check_load_and_save(window, listener, screen, game, folder):
    """A load and a save give the keyboard back to the main window, its cursor the focus
    again, and say what they did; the keys are the player's, no window is focused by hand."""
    lines = ["42", "99", "59", "59"] + [str((column + row) % 8) for column in range(8) for row in range(8)]
    lines += [""] * (360 - len(lines)) + lines
    with open(os.path.join(folder, "game.zlv"), "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1251"))
    for button, title, typed, words in (
            ("imMLoad2", "Открыть", "game.zlv", "Игра загружена: 42 очка, 99 часов 59 минут 59 секунд."),
            ("imMSave2", "Сохранить", "game", "Игра записана в файл game.zlv.")):
        heard = len(listener.events)
        e2e.use_file_dialog(screen, game, game.control(button), title, typed)
        listener.wait_to_hear(lambda text: text == words, 5, f"what the {title} dialog did")
        listener.wait_for(lambda event: event in listener.events[heard:] and event[0] == "window:activate"
                          and event[1] == "Zelvo", 5, f"the main window active after the {title} dialog")
        check("active" in states(window), f"after the {title} dialog the main window is {sorted(states(window))}")
        heard = len(listener.events)
        screen.xdotool("key", "Down")
        listener.wait_for(lambda event: event in listener.events[heard:] and event[0] == "object:state-changed:focused"
                          and event[2] == 1 and event[1] in COLOURS, 5,
                          f"the cursor to move after the {title} dialog")


def check_new_result(window, listener, screen, game, folder):
    """A result that enters the table: the name dialog says the score and the place, the
    results window says its table with the new row first and shows every row, the keys
    going from the dialog to the results with no stop in the main window between; shown a
    second time, the table reads the same, without the mark."""
    lines = ["120", "00", "00", "02"] + [str((column + row) % 8) for column in range(8) for row in range(8)]
    lines += [""] * (360 - len(lines)) + lines
    with open(os.path.join(folder, "record.zlv"), "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1251"))
    e2e.use_file_dialog(screen, game, game.control("imMLoad2"), "Открыть", "record.zlv")
    listener.wait_to_hear(lambda text: text == "120 очков, 8 место. Введите имя.", 15, "the name dialog's words")
    dialog = find_window("Новый рекорд", "dialog")
    check(dialog is not None and "active" in states(dialog), "the name dialog is not the active window")
    heard = len(listener.events)
    screen.xdotool("type", "--delay", "20", "Anya")
    screen.xdotool("key", "Return")
    rows = ["1 место, Неизвестный, 405.", "2 место, Неизвестный, 360.", "3 место, Неизвестный, 315.",
            "4 место, Неизвестный, 270.", "5 место, Неизвестный, 225.", "6 место, Неизвестный, 180.",
            "7 место, Неизвестный, 135.", "9 место, Неизвестный, 90."]
    listener.wait_to_hear(lambda text: text == " ".join(["Новый рекорд: 8 место, Anya, 120.", *rows]), 10,
                          "the table with the new row first")
    between = [event for event in listener.events[heard:] if event[0] == "window:activate"]
    check([name for _, name, _ in between] == ["Рекорды"], f"from the name dialog the keys went to {between}")
    records = find_window("Рекорды", "dialog")
    for showing in ("first", "second"):
        labels = [child for child in children(records) if child.getRoleName() == "label"]
        shown = [(child.name, "showing" in states(child) and "visible" in states(child)) for child in labels]
        check(shown[14:16] == [("8. Anya", True), ("120", True)] and all(seen for _, seen in shown) and len(shown) == 18,
              f"at the {showing} showing the results read {shown}")
        press(part(records, "Закрыть"))
        e2e.wait_for(lambda: not screen.windows("^frmRecords"), 5, "the results window to close")
        if showing == "second":
            break
        press(part(window, "Рекорды"))
        listener.wait_to_hear(lambda text: text.startswith("1 место, Неизвестный, 405. ") and "8 место, Anya, 120." in text,
                              10, "the table at its second showing")
        records = find_window("Рекорды", "dialog")


def switch_accessibility(screen, on):
    """What a desktop's settings and a screen reader set on the session bus as they switch on."""
    for name in ("IsEnabled", "ScreenReaderEnabled"):
        screen.run("dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                   "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:" + name,
                   "variant:boolean:" + ("true" if on else "false"))


def scenario(screen, program, data, folder):
    listener = Listener("window:activate", "focus:", "object:state-changed:focused", "object:state-changed:selected",
                        "object:state-changed:showing", "object:state-changed:checked",
                        "object:property-change:accessible-name", "object:active-descendant-changed")
    e2e.copy_sounds(data, folder)
    # The desktop's accessibility is switched on only once the game runs, as a player
    # who starts the game first and the screen reader second does.
    switch_accessibility(screen, False)
    game = e2e.Game(screen, program, folder)
    game.wait_for_window()
    switch_accessibility(screen, True)
    window = e2e.wait_for(lambda: find_window("Zelvo", "frame"), 20, "the main window in the AT-SPI tree")
    # The scenario takes its time: a game of hours never races it.
    e2e.play_long_game(screen, game, folder)
    e2e.wait_for_board_to_settle(screen, game)
    check_commands(window, listener, screen, game)
    check_help(window, listener, screen)
    check_board(window, listener, screen, game)
    check_hint(window, listener, screen, game)
    check_load_and_save(window, listener, screen, game, folder)
    check_clock(window, listener, screen, game, folder)
    check_new_result(window, listener, screen, game, folder)
    e2e.exit_by_button(screen, game)
    check_paces(screen, program, folder, listener)


def main():
    return e2e.run("screen-reader", scenario, *map(os.path.abspath, sys.argv[1:4]))


if __name__ == "__main__":
    sys.exit(main())
