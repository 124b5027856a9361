#!/usr/bin/env python3
"""Waits until the window manager on DISPLAY manages new windows.

A window manager announces itself (_NET_SUPPORTING_WM_CHECK on the root)
before it takes new windows: a program started in between may never be
managed. Ready means: the check window names itself, _NET_SUPPORTED is set,
and a probe window mapped now is taken (reparented into a frame, or listed
in _NET_CLIENT_LIST) within a second; a probe not taken is replaced by a
new one. Each probe is destroyed again.

Exit codes: 0 ready, 1 not ready within the time given.
"""

import argparse
import sys
import time

from Xlib import X, display, error

PAUSE = 0.05
PROBE_LIMIT = 1.0


def window_property(d, window, name):
    try:
        prop = window.get_full_property(d.intern_atom(name), X.AnyPropertyType)
    except error.XError:
        return None
    return list(prop.value) if prop is not None else None


def announced(d, root):
    check = window_property(d, root, "_NET_SUPPORTING_WM_CHECK")
    if not check:
        return False
    own = window_property(d, d.create_resource_object("window", check[0]),
                          "_NET_SUPPORTING_WM_CHECK")
    return own == check[:1] and bool(window_property(d, root, "_NET_SUPPORTED"))


def managed(d, root, probe):
    while d.pending_events():
        e = d.next_event()
        if e.type == X.ReparentNotify and e.window.id == probe.id and e.parent.id != root.id:
            return True
    return probe.id in (window_property(d, root, "_NET_CLIENT_LIST") or [])


def probe_taken(d, root, seconds):
    probe = root.create_window(0, 0, 16, 16, 0, X.CopyFromParent,
                               event_mask=X.StructureNotifyMask)
    probe.set_wm_name("window manager probe")
    probe.map()
    d.flush()
    deadline = time.monotonic() + seconds
    try:
        while not managed(d, root, probe):
            if time.monotonic() > deadline:
                return False
            time.sleep(PAUSE)
        return True
    finally:
        probe.destroy()
        d.sync()


def wait(seconds):
    deadline = time.monotonic() + seconds
    d = display.Display()
    root = d.screen().root
    while not announced(d, root):
        if time.monotonic() > deadline:
            return "the window manager never announced itself"
        time.sleep(PAUSE)
    # A window mapped while the manager still starts up may stay unmanaged
    # for good: a new probe, until one is taken.
    while not probe_taken(d, root, PROBE_LIMIT):
        if time.monotonic() > deadline:
            return "the window manager announced itself but takes no new window"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=float, default=10)
    args = parser.parse_args()
    problem = wait(args.seconds)
    if problem:
        print(f"{problem} within {args.seconds:.0f} s", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
