#!/usr/bin/python3
"""A screen reader's view of the program: finds the program by its process id,
opens "As Option Tree" through the menu item's action, reads the dialog's
tree line by line, toggles the first line through its "toggle" action and
reads the lines and the description text again. Prints what it read and
exits non-zero when something is not as the dialog shows it."""

import sys
import time

import dbus
import pyatspi

# Answers from another process arrive over the bus; nothing here sleeps for a
# result, it asks again until the answer is there or the deadline has passed.
DEADLINE_SECONDS = 30


def until(what, find):
    end = time.monotonic() + DEADLINE_SECONDS
    while time.monotonic() < end:
        found = find()
        if found is not None:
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
]


def read_line(line):
    states = line.getState()
    words = [word for state, word in STATE_WORDS if states.contains(state)]
    if not states.contains(pyatspi.STATE_CHECKED) and not states.contains(pyatspi.STATE_INDETERMINATE):
        words.insert(0, "not checked")
    action = line.queryAction()
    actions = [action.getName(i) for i in range(action.nActions)]
    return f"{line.name} ({', '.join(words)}) [{', '.join(actions)}] {line.description}"


def read_tree(tree, count):
    return [read_line(tree.getChildAtIndex(i)) for i in range(min(count, tree.childCount))]


def expect(what, got, wanted):
    if got != wanted:
        sys.exit(f"{what}: read {got!r}, expected {wanted!r}")


# The first five lines of "As Option Tree" as the dialog shows them, and
# after "toggle" on the first: every active box below it clears, the grey
# one stays checked and keeps the group mixed.
BEFORE = [
    "Software Products (mixed, expanded) [toggle, collapse, select] "
    "All software products available are listed here",
    "Gridwell Calc for Windows (not checked) [toggle, select] "
    "Spreadsheet program with built-in charts",
    "Penmark Writer (checked) [toggle, select] Word Processor with mail merge",
    "Quillon Compiler (checked, cannot change) [select] "
    "Compiler with the very latest language features",
    "Choose One Utility (mixed, collapsed) [toggle, expand, select] "
    "You can choose one of the utilities listed below",
]
AFTER = [
    "Software Products (mixed, expanded, selected) [toggle, collapse, select] "
    "All software products available are listed here",
    BEFORE[1],
    "Penmark Writer (not checked) [toggle, select] Word Processor with mail merge",
    BEFORE[3],
    "Choose One Utility (not checked, collapsed) [toggle, expand, select] "
    "You can choose one of the utilities listed below",
]


def main():
    pid = int(sys.argv[1])
    app = until("the program on the bus", lambda: program(pid))
    frame = until("the main frame", lambda: first(app, "frame"))
    expect("the frame's name", frame.name, "Option Tree Test")
    press_without_waiting(pid, until("the menu item", lambda: first(frame, "menu item", "As Option Tree")))
    dialog = until("the dialog", lambda: first(app, "dialog", "Test1 - Option Tree"))
    tree = until("the option tree", lambda: first(dialog, "tree"))
    description = first(dialog, "label", "")

    print(f"{dialog.getRoleName()} '{dialog.name}', {tree.getRoleName()} of {tree.childCount} lines")
    before = read_tree(tree, 5)
    print("Before:")
    print("\n".join("  " + line for line in before))
    expect("the lines", tree.childCount, 6)
    expect("the first five lines", before, BEFORE)

    first_line = tree.getChildAtIndex(0).queryAction()
    names = [first_line.getName(i) for i in range(first_line.nActions)]
    first_line.doAction(names.index("toggle"))

    after = read_tree(tree, 5)
    print("After toggling 'Software Products':")
    print("\n".join("  " + line for line in after))
    print(f"Description text: '{description.name}'")
    expect("the first five lines after the toggle", after, AFTER)
    expect("the description text", description.name, "All software products available are listed here")


if __name__ == "__main__":
    main()
