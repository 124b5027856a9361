#!/usr/bin/python3
"""A screen reader's view of the file picker's option tree widget: reads its
rows with their states, moves with the keys and hears the focus move, checks
a folder with Space and reads the count, finds the rows below the window
not showing, and picks one of the exclusive choices, which read as radio
buttons. Prints what it read and exits non-zero when something
is not as the window shows it."""

import sys

import pyatspi

from reader_client import expect, first, program, read_line, read_tree, show, until

# Keys go through the registry's device event controller, as a reader's own
# keyboard commands would.
KEYSYMS = {"Down": 0xFF54, "Right": 0xFF53, "space": 0x20, "End": 0xFF57}


class StateLog:
    """The names of the rows whose state changed, in order; for a state that
    is gained or lost, the rows that gained it only."""

    def __init__(self, state, gained_only):
        self.names = []
        self.gained_only = gained_only
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:" + state)

    def heard(self, event):
        # Qt's bridge passes a tree's items on as table cells.
        if (event.detail1 == 1 or not self.gained_only) and \
                event.source.getRoleName() in ("table cell", "radio button"):
            self.names.append(event.source.name)

    def wait_until(self, what, heard):
        # until lets the events that have arrived reach heard() before each look.
        until(what, lambda: True if heard(self.names) else None)

    def wait_for(self, name):
        self.wait_until(f"the focus on {name}", lambda names: names and names[-1] == name)


def press(key):
    pyatspi.Registry.generateKeyboardEvent(KEYSYMS[key], None, pyatspi.KEY_SYM)


def focused(tree):
    for i in range(tree.childCount):
        row = tree.getChildAtIndex(i)
        if row.getState().contains(pyatspi.STATE_FOCUSED):
            return row.name
    return None


def showing(row):
    return row.getState().contains(pyatspi.STATE_SHOWING)


def main():
    pid = int(sys.argv[1])
    app = until("the program on the bus", lambda: program(pid))
    tree = until("the option tree", lambda: first(app, "tree"))
    window = tree.parent
    print(f"{window.getRoleName()} '{window.name}'")
    expect("the window's name", window.name, "Choose files to copy")
    count = first(window, "label")
    log = StateLog("focused", gained_only=True)
    checks = StateLog("checked", gained_only=False)

    print(f"{tree.getRoleName()} of {tree.childCount} rows; {count.name}")
    top = read_tree(tree, 2)
    print("\n".join("  " + line for line in top))
    expect("the rows", tree.childCount, 11)
    expect("the first rows", top, [
        "Documents (not checked, collapsed, selected) [toggle, expand] not checked, level 1, 1 of 11",
        "Pictures (not checked, collapsed) [toggle, expand] not checked, level 1, 2 of 11",
    ])

    # A click on the first row gives the window the keyboard.
    x, y, width, height = tree.getChildAtIndex(0).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + width - 5, y + height // 2, "b1c")
    until("the focus on the first row", lambda: "Documents" if focused(tree) == "Documents" else None)

    press("Right")
    until("the expanded folder", lambda: tree.childCount == 21 or None)
    press("Down")
    log.wait_for("folder-1")
    press("Right")
    press("Down")
    log.wait_for("sub-1")
    # The locked files 17 and 34 stay unchecked and keep the folder mixed.
    press("space")
    until("the new count", lambda: count.name.startswith("48 ") or None)
    # The rows in sight whose state changed tell of it; the files below the
    # collapsed folder, which no reader has asked for, need not.
    changed = {"Documents", "folder-1", "sub-1"}
    checks.wait_until("the check states told", lambda names: changed <= set(names))
    print(f"Check states heard on: {', '.join(sorted(set(checks.names)))}")
    after = read_tree(tree, 3)
    show("After Right, Down, Right, Down, Space:", after)
    print(f"  {count.name}")
    print(f"Focus heard on: {', '.join(log.names)}")
    expect("the rows after", after, [
        "Documents (mixed, expanded) [toggle, collapse] level 1, 1 of 11",
        "folder-1 (mixed, expanded) [toggle, collapse] level 2, 1 of 10",
        "sub-1 (mixed, collapsed, selected, focused) [toggle, expand] level 3, 1 of 10",
    ])
    expect("the count", count.name, "48 of 50000 files chosen")

    press("Right")
    until("the files", lambda: tree.childCount == 81 or None)
    # Qt's bridge drops the checkable state: the description says that the
    # locked file's box is there, unchecked.
    locked = read_line(tree.getChildAtIndex(19))
    print(f"A locked file: {locked}")
    expect("the locked file", locked,
           "file-017.dat (cannot change) [] In use; always copied as it is; not checked, "
           "level 4, 17 of 50")
    last = tree.getChildAtIndex(tree.childCount - 1)
    expect("the last row showing", showing(last), False)
    expect("the first row showing", showing(tree.getChildAtIndex(0)), True)
    print(f"Row {tree.childCount}, {last.name}: showing {showing(last)}")
    press("End")
    log.wait_for(last.name)
    expect("the last row showing after End", showing(last), True)
    print(f"After End, focus heard on {log.names[-1]}; row {tree.childCount} showing {showing(last)}")

    # The exclusive choices read as radio buttons; Space on one clears the other.
    press("Right")
    press("Down")
    log.wait_for("Replace it")
    press("space")
    choices = [tree.getChildAtIndex(tree.childCount - i) for i in (3, 2)]
    until("the choice", lambda: choices[0].getState().contains(pyatspi.STATE_CHECKED) or None)
    read = [f"{row.getRoleName()}: {read_line(row)}" for row in choices]
    show("After Right, Down, Space on the choices:", read)
    expect("the choices", read, [
        "radio button: Replace it (checked, selected, focused) [toggle] level 2, 1 of 3",
        "radio button: Keep both (not checked) [toggle] not checked, level 2, 2 of 3",
    ])


if __name__ == "__main__":
    main()
