#!/usr/bin/python3
"""A screen reader's view of the program: finds the program by its process id
and opens three dialogs through their menu items' actions. In "As Option
Tree" it reads the tree line by line, clicks at the left edge of two lines'
extents as a reader's review does and follows the focus and selection events,
toggles the greyed line and the first line through their "toggle" actions
and reads the lines and the description text again. In "As Tree View" it
reads lines without boxes and clicks one; in "10000 Items Tree View" it
expands the first group and reads which lines show. Prints what it read and
exits non-zero when something is not as the dialogs show it."""

import sys
import time

import dbus
import pyatspi
from gi.repository import GLib

# Answers from another process arrive over the bus; nothing here sleeps for a
# result, it asks again until the answer is there or the deadline has passed.
DEADLINE_SECONDS = 30

# The focus and selection events of the tree and its lines, as they arrive.
HEARD = []


def hear(event):
    kind = event.type.split(":")[-1]
    if event.source.getRole() in (pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE_CELL):
        HEARD.append(f"{kind} {event.source.name} {event.detail1}")


def until(what, find):
    end = time.monotonic() + DEADLINE_SECONDS
    while time.monotonic() < end:
        while GLib.MainContext.default().iteration(False):
            pass
        found = find()
        if found is not None and found is not False:
            return found
        time.sleep(0.05)
    sys.exit(f"gave up waiting for {what}")


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def first(accessible, role, name=None):
    for found in descendants(accessible):
        if found.getRoleName() == role and (name is None or found.name.strip() == name):
            return found
    return None


def program(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def serves(bus, name, path):
    try:
        bus.get_object(name, path, introspect=False).Get(
            "org.a11y.atspi.Accessible", "Name", dbus_interface=dbus.PROPERTIES_IFACE)
        return True
    except dbus.DBusException:
        return False


def connection_serving(pid, path):
    """The program's connection that serves the accessible: of the process's
    connections to the bus, the one that answers for the path."""
    bus = dbus.SessionBus()
    daemon = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
    for name in daemon.ListNames(dbus_interface="org.freedesktop.DBus"):
        if not name.startswith(":"):
            continue
        try:
            owner = daemon.GetConnectionUnixProcessID(name, dbus_interface="org.freedesktop.DBus")
        except dbus.DBusException:
            continue
        if owner == pid and serves(bus, name, path):
            return bus, name
    sys.exit("no connection of the program serves its accessibles")


def press_without_waiting(pid, item):
    """A menu command that runs a modal dialog answers only when the dialog
    closes, so the action is sent without waiting for its answer."""
    bus, name = connection_serving(pid, item.path)
    target = bus.get_object(name, item.path, introspect=False)
    target.DoAction(dbus.Int32(0), dbus_interface="org.a11y.atspi.Action", ignore_reply=True)


STATE_WORDS = [
    (pyatspi.STATE_CHECKED, "checked"),
    (pyatspi.STATE_INDETERMINATE, "mixed"),
    (pyatspi.STATE_READ_ONLY, "cannot change"),
    (pyatspi.STATE_EXPANDED, "expanded"),
    (pyatspi.STATE_COLLAPSED, "collapsed"),
    (pyatspi.STATE_SELECTED, "selected"),
    (pyatspi.STATE_FOCUSED, "focused"),
]


def actions_of(line):
    action = line.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def read_line(line):
    """A line as a reader reads it; a line that can be toggled has a check
    box, which is checked, mixed or not checked."""
    states = line.getState()
    words = [word for state, word in STATE_WORDS if states.contains(state)]
    actions = actions_of(line)
    if "toggle" in actions and not {"checked", "mixed"} & set(words):
        words.insert(0, "not checked")
    return f"{line.name} ({', '.join(words)}) [{', '.join(actions)}] {line.description}"


def read_tree(tree, count):
    return [read_line(tree.getChildAtIndex(i)) for i in range(min(count, tree.childCount))]


def expect(what, got, wanted):
    if got != wanted:
        sys.exit(f"{what}: read {got!r}, expected {wanted!r}")


def show(title, lines):
    print(title)
    print("\n".join("  " + line for line in lines))


def open_dialog(pid, app, frame, item, title):
    press_without_waiting(pid, until(f"the menu item {item}", lambda: first(frame, "menu item", item)))
    dialog = until(f"the dialog {title}", lambda: first(app, "dialog", title))
    tree = until("the option tree", lambda: first(dialog, "tree"))
    print(f"{dialog.getRoleName()} '{dialog.name}', {tree.getRoleName()} '{tree.name}' of "
          f"{tree.childCount} lines")
    expect("the tree's name", tree.name, "Options")
    return dialog, tree


def close(app, dialog):
    ok = first(dialog, "push button", "OK").queryAction()
    ok.doAction(0)
    until("the dialog to close", lambda: first(app, "dialog") is None)


def click_at_left_edge(line):
    """Where a reader's review clicks on a line: the left edge of its extents."""
    box = line.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    HEARD.clear()
    pyatspi.Registry.generateMouseEvent(box.x + 1, box.y + box.height // 2, pyatspi.MOUSE_B1C)


def heard(what, wanted):
    """Waits for the events the click caused, the last of them wanted last."""
    until(what, lambda: len(HEARD) >= len(wanted))
    expect(what, HEARD, wanted)


def act(line, name):
    """Does the line's action of that name, as a reader's command does."""
    line.queryAction().doAction(actions_of(line).index(name))


def places(tree):
    """Each line's row in the tree's table, and the table's rows."""
    table = tree.queryTable()
    return [table.getRowAtIndex(i) for i in range(tree.childCount)], table.nRows


# The first five lines of "As Option Tree" as the dialog shows them; the
# greyed line reads as a check box that cannot change.
BEFORE = [
    "Software Products (mixed, expanded) [toggle, collapse, select] "
    "level 1, 1 of 1. All software products available are listed here",
    "Gridwell Calc for Windows (not checked) [toggle, select] "
    "level 2, 1 of 5. Spreadsheet program with built-in charts",
    "Penmark Writer (checked) [toggle, select] level 2, 2 of 5. Word Processor with mail merge",
    "Quillon Compiler (checked, cannot change) [toggle, select] "
    "level 2, 3 of 5. Compiler with the very latest language features",
    "Choose One Utility (mixed, collapsed) [toggle, expand, select] "
    "level 2, 4 of 5. You can choose one of the utilities listed below",
]
# After the click on Gridwell's left edge, which toggles its box, the click on
# Quillon's, which selects it, and "toggle" on the greyed Quillon, refused.
AFTER_CLICKS = [
    BEFORE[0],
    "Gridwell Calc for Windows (checked) [toggle, select] "
    "level 2, 1 of 5. Spreadsheet program with built-in charts",
    BEFORE[2],
    "Quillon Compiler (checked, cannot change, selected, focused) [toggle, select] "
    "level 2, 3 of 5. Compiler with the very latest language features",
    BEFORE[4],
]
# After "toggle" on the first line: every active box below it clears, the grey
# one stays checked and keeps the group mixed.
AFTER_TOGGLE = [
    "Software Products (mixed, expanded, selected, focused) [toggle, collapse, select] "
    "level 1, 1 of 1. All software products available are listed here",
    BEFORE[1],
    "Penmark Writer (not checked) [toggle, select] level 2, 2 of 5. Word Processor with mail merge",
    BEFORE[3],
    "Choose One Utility (not checked, collapsed) [toggle, expand, select] "
    "level 2, 4 of 5. You can choose one of the utilities listed below",
]


def option_tree(pid, app, frame):
    dialog, tree = open_dialog(pid, app, frame, "As Option Tree", "Test1 - Option Tree")
    description = first(dialog, "label", "")
    before = read_tree(tree, 5)
    show("Before:", before)
    expect("the lines", tree.childCount, 6)
    expect("the first five lines", before, BEFORE)
    expect("the rows of the tree's table", places(tree), ([0, 1, 2, 3, 4, 5], 6))

    # The first click into the tree focuses the tree, then the selected line.
    click_at_left_edge(tree.getChildAtIndex(1))
    heard("the events of a click into the tree",
          ["focused Options 1", "selected Gridwell Calc for Windows 1", "focused Options 0",
           "focused Gridwell Calc for Windows 1"])
    until("Gridwell's box toggled", lambda: tree.getChildAtIndex(1).getState().contains(
        pyatspi.STATE_CHECKED))
    # A greyed line's extents start at its label: the click selects it.
    click_at_left_edge(tree.getChildAtIndex(3))
    heard("the events of the selection moving",
          ["selected Gridwell Calc for Windows 0", "selected Quillon Compiler 1",
           "focused Gridwell Calc for Windows 0", "focused Quillon Compiler 1"])
    act(tree.getChildAtIndex(3), "toggle")
    after_clicks = read_tree(tree, 5)
    show("After a click at the left edge of 'Gridwell Calc for Windows' and of 'Quillon "
         "Compiler', and 'toggle' on 'Quillon Compiler':", after_clicks)
    expect("the lines after the clicks", after_clicks, AFTER_CLICKS)

    act(tree.getChildAtIndex(0), "toggle")
    after = read_tree(tree, 5)
    show("After toggling 'Software Products':", after)
    print(f"Description text: '{description.name}'")
    expect("the first five lines after the toggle", after, AFTER_TOGGLE)
    expect("the description text", description.name,
           "All software products available are listed here")
    close(app, dialog)


TREE_VIEW = [
    "Software Products (expanded) [collapse, select] "
    "level 1, 1 of 1. All software products available are listed here",
    "Gridwell Calc for Windows () [select] level 2, 1 of 5. Spreadsheet program with built-in charts",
    "Penmark Writer () [select] level 2, 2 of 5. Word Processor with mail merge",
    "Quillon Compiler () [select] level 2, 3 of 5. Compiler with the very latest language features",
    "Choose One Utility (collapsed) [expand, select] "
    "level 2, 4 of 5. You can choose one of the utilities listed below",
]


def tree_view(pid, app, frame):
    dialog, tree = open_dialog(pid, app, frame, "As Tree View", "Test3 - Tree View")
    lines = read_tree(tree, 5)
    show("Lines without boxes:", lines)
    expect("the lines without boxes", lines, TREE_VIEW)
    # A box-less line's extents start at its label.
    click_at_left_edge(tree.getChildAtIndex(2))
    until("Penmark Writer selected", lambda: tree.getChildAtIndex(2).getState().contains(
        pyatspi.STATE_SELECTED))
    close(app, dialog)


def capacity_tree_view(pid, app, frame):
    dialog, tree = open_dialog(pid, app, frame, "10000 Items Tree View", "Test3 - Tree View")
    act(tree.getChildAtIndex(0), "expand")
    until("the first group's thousand lines", lambda: tree.childCount == 1010)
    showing = [tree.getChildAtIndex(i).getState().contains(pyatspi.STATE_SHOWING)
               for i in range(tree.childCount)]
    count = showing.count(True)
    print(f"Of {tree.childCount} lines, {count} show: the first {showing.index(False)}")
    if not 0 < count < 100 or showing != [True] * count + [False] * (len(showing) - count):
        sys.exit(f"the lines that show are not those at the top: {showing}")
    checked = [i for i in range(tree.childCount)
               if any(tree.getChildAtIndex(i).getState().contains(state)
                      for state in (pyatspi.STATE_CHECKED, pyatspi.STATE_INDETERMINATE))]
    expect("the lines without boxes that report a check state", checked, [])
    close(app, dialog)


def main():
    pid = int(sys.argv[1])
    for kind in ("focused", "selected"):
        pyatspi.Registry.registerEventListener(hear, f"object:state-changed:{kind}")
    app = until("the program on the bus", lambda: program(pid))
    frame = until("the main frame", lambda: first(app, "frame"))
    expect("the frame's name", frame.name, "Option Tree Test")
    option_tree(pid, app, frame)
    tree_view(pid, app, frame)
    capacity_tree_view(pid, app, frame)


if __name__ == "__main__":
    main()
