#!/usr/bin/env python3
"""Seeded random input for the program on an X server, as a user gives it.

Drives the program whose process id it is given for a bounded time with
clicks, drags, presses and holds on the scroll bars, wheel bursts and keys
(Enter, Escape, Tab, arrows, Alt+letters, F10) over the frame, every menu,
every dialog (the 10,000-line ones among them) and the About box, through
the XTest extension. Every few seconds it checks that the program still
answers (a _NET_WM_PING round trip within the probe's limit) and samples
its resident memory. Ends with Alt+F4 on the frame.

Exit codes: 0 all well, 1 the program stopped answering, 2 it went away
before Alt+F4, 3 its memory grew after warm-up beyond the bound.
The same seed gives the same choices; what the program does in between
may still differ in timing.
"""

import argparse
import random
import select
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest
from Xlib.protocol import event

FRAME_TITLE = "Option Tree Test"
# The menus by their mnemonic, with the number of items that open a
# dialog. The File menu holds only Exit, which is left for the end.
MENUS = {"u": 4, "c": 4, "h": 1}
PROBE_EVERY = 3.0
PROBE_LIMIT = 2.0
# Letters never typed: x chooses Exit in the open File menu.
LETTERS = "abcdefghijklmnopqrstuvwyz"


class Hang(Exception):
    pass


class Gone(Exception):
    pass


class Session:
    def __init__(self, pid, rng):
        self.pid = pid
        self.rng = rng
        self.d = display.Display()
        self.root = self.d.screen().root
        self.atoms = {
            name: self.d.intern_atom(name)
            for name in (
                "_NET_CLIENT_LIST",
                "_NET_ACTIVE_WINDOW",
                "_NET_WM_PID",
                "_NET_WM_NAME",
                "_NET_WM_PING",
                "WM_PROTOCOLS",
                "UTF8_STRING",
            )
        }
        # The answers to pings come to the root window, for those who watch
        # its structure (as the toolkit sends them).
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.events = 0
        self.dialogs_seen = set()
        self.dialog_titles = {}
        self.menus_opened = set()
        self.items_chosen = {}
        self.stamp = 1
        self.next_probe = time.monotonic()
        self.rss = []  # (seconds into the run, kB)
        self.start = time.monotonic()
        self.pings = []
        self.warm_until = None  # seconds into the run when every item was chosen once

    # ---- the program's windows

    def alive(self):
        try:
            with open(f"/proc/{self.pid}/stat") as stat:
                return stat.read().split(") ")[1][0] != "Z"
        except OSError:
            return False

    def own_windows(self):
        prop = self.root.get_full_property(self.atoms["_NET_CLIENT_LIST"], X.AnyPropertyType)
        windows = []
        for wid in prop.value if prop else []:
            w = self.d.create_resource_object("window", wid)
            try:
                pid = w.get_full_property(self.atoms["_NET_WM_PID"], X.AnyPropertyType)
            except Exception:
                continue
            if pid and pid.value[0] == self.pid:
                windows.append(w)
        return windows

    def title(self, w):
        try:
            name = w.get_full_property(self.atoms["_NET_WM_NAME"], self.atoms["UTF8_STRING"])
            return name.value.decode("utf-8", "replace") if name else (w.get_wm_name() or "")
        except Exception:
            return ""

    def frame(self):
        for w in self.own_windows():
            if self.title(w) == FRAME_TITLE:
                return w
        return None

    def active(self):
        prop = self.root.get_full_property(self.atoms["_NET_ACTIVE_WINDOW"], X.AnyPropertyType)
        if not prop or not prop.value or prop.value[0] == 0:
            return None
        w = self.d.create_resource_object("window", prop.value[0])
        return w if w.id in {own.id for own in self.own_windows()} else None

    def rect(self, w):
        try:
            g = w.get_geometry()
            origin = w.translate_coords(self.root, 0, 0)
            return -origin.x, -origin.y, g.width, g.height
        except Exception:
            return None

    def note_dialog(self, w):
        if w is not None and w.id not in self.dialogs_seen and self.title(w) != FRAME_TITLE:
            self.dialogs_seen.add(w.id)
            title = self.title(w)
            self.dialog_titles[title] = self.dialog_titles.get(title, 0) + 1

    # ---- probes

    def ping(self, w):
        stamp = self.stamp
        self.stamp += 1
        message = event.ClientMessage(
            window=w,
            client_type=self.atoms["WM_PROTOCOLS"],
            data=(32, [self.atoms["_NET_WM_PING"], stamp, w.id, 0, 0]),
        )
        w.send_event(message, event_mask=X.NoEventMask)
        self.d.flush()
        sent = time.monotonic()
        deadline = sent + PROBE_LIMIT
        while True:
            while self.d.pending_events():
                e = self.d.next_event()
                if (
                    e.type == X.ClientMessage
                    and e.client_type == self.atoms["WM_PROTOCOLS"]
                    and e.data[1][0] == self.atoms["_NET_WM_PING"]
                    and e.data[1][1] == stamp
                ):
                    return time.monotonic() - sent
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.d.fileno()], [], [], left)

    def resident_kb(self):
        with open(f"/proc/{self.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def probe(self, force=False):
        if not force and time.monotonic() < self.next_probe:
            return
        if not self.alive():
            raise Gone()
        frame = self.frame()
        if frame is None:
            raise Gone()
        answer = self.ping(frame)
        if answer is None:
            raise Hang(f"no answer to a ping within {PROBE_LIMIT:.0f} s")
        self.pings.append(answer)
        self.rss.append((time.monotonic() - self.start, self.resident_kb()))
        self.note_dialog(self.active())
        self.next_probe = time.monotonic() + PROBE_EVERY

    # ---- input

    def pause(self, low=0.01, high=0.06):
        self.d.sync()
        time.sleep(self.rng.uniform(low, high))
        self.probe()

    def keycode(self, name):
        return self.d.keysym_to_keycode(XK.string_to_keysym(name))

    def key(self, name, *modifiers):
        for m in modifiers:
            xtest.fake_input(self.d, X.KeyPress, self.keycode(m))
        xtest.fake_input(self.d, X.KeyPress, self.keycode(name))
        xtest.fake_input(self.d, X.KeyRelease, self.keycode(name))
        for m in reversed(modifiers):
            xtest.fake_input(self.d, X.KeyRelease, self.keycode(m))
        self.events += 1
        self.pause()

    def move(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=int(x), y=int(y))

    def button(self, number, down):
        xtest.fake_input(self.d, X.ButtonPress if down else X.ButtonRelease, number)

    def click(self, x, y, number=1):
        self.move(x, y)
        self.button(number, True)
        self.button(number, False)
        self.events += 1
        self.pause()

    def hold(self, x, y, seconds):
        self.move(x, y)
        self.button(1, True)
        self.d.sync()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            time.sleep(0.05)
            self.probe()
        self.button(1, False)
        self.events += 1
        self.pause()

    def drag(self, start, end, steps):
        self.move(*start)
        self.button(1, True)
        for i in range(1, steps + 1):
            t = i / steps
            self.move(start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t)
            self.d.sync()
            time.sleep(0.02)
        self.button(1, False)
        self.events += 1
        self.pause()

    def wheel(self, x, y, count, number):
        self.move(x, y)
        for _ in range(count):
            self.button(number, True)
            self.button(number, False)
        self.events += 1
        self.pause()

    # ---- what a user does

    def point_in(self, r, fx, fy):
        x, y, w, h = r
        return x + self.rng.uniform(*fx) * w, y + self.rng.uniform(*fy) * h

    def close_menus(self):
        self.key("Escape")
        self.key("Escape")

    def open_item(self, menu, item):
        """A dialog through the menu bar's keyboard interface; with no item,
        the menu opens and closes again."""
        self.close_menus()
        self.key(menu, "Alt_L")
        self.menus_opened.add(menu)
        if item is None:
            self.key("Down")
            self.close_menus()
            return
        self.items_chosen[f"{menu}{item}"] = self.items_chosen.get(f"{menu}{item}", 0) + 1
        for _ in range(item):
            self.key("Down")
        self.key("Return")
        # A dialog of 10,000 lines takes a moment to come up.
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            w = self.active()
            if w is not None and self.title(w) != FRAME_TITLE:
                self.note_dialog(w)
                return
            self.pause(0.05, 0.1)

    def on_frame(self, r):
        x, y, w, h = r
        pick = self.rng.random()
        if pick < 0.35:
            menu = self.rng.choice(sorted(MENUS))
            self.open_item(menu, self.rng.randrange(MENUS[menu]))
        elif pick < 0.5:
            # The menu bar and the client area, away from where the File
            # menu's Exit item opens.
            px, py = self.point_in(r, (0.0, 1.0), (0.0, 1.0))
            if px < x + 0.3 * w and py < y + 90:
                px += 0.3 * w
            self.click(px, py)
            self.close_menus()
        elif pick < 0.6:
            self.key("F10")
            for _ in range(self.rng.randrange(1, 6)):
                self.key(self.rng.choice(["Right", "Left", "Down", "Up"]))
            self.close_menus()
        elif pick < 0.7:
            self.key("f", "Alt_L")
            self.menus_opened.add("f")
            self.key(self.rng.choice(["Right", "Down", "Up"]))
            self.close_menus()
        elif pick < 0.8:
            self.wheel(*self.point_in(r, (0.1, 0.9), (0.2, 0.9)), self.rng.randrange(1, 8),
                       self.rng.choice([4, 5]))
        else:
            self.key(self.rng.choice(["Tab", "Up", "Down", "Left", "Right", "space"]))

    def on_dialog(self, r):
        # The option tree, list or tree view fills the dialog's top left;
        # its scroll bars run along the right and bottom edges of that part.
        tree = ((0.05, 0.72), (0.04, 0.62))
        vertical_bar = ((0.66, 0.74), (0.03, 0.62))
        horizontal_bar = ((0.03, 0.74), (0.53, 0.61))
        pick = self.rng.random()
        if pick < 0.25:
            self.click(*self.point_in(r, *tree))
        elif pick < 0.35:
            self.click(*self.point_in(r, (0.0, 1.0), (0.0, 1.0)))
        elif pick < 0.5:
            bar = self.rng.choice([vertical_bar, horizontal_bar])
            if self.rng.random() < 0.5:
                self.click(*self.point_in(r, *bar))
            else:
                self.hold(*self.point_in(r, *bar), self.rng.uniform(0.1, 1.5))
        elif pick < 0.6:
            bar = self.rng.choice([vertical_bar, horizontal_bar, tree])
            self.drag(self.point_in(r, *bar), self.point_in(r, *bar), self.rng.randrange(2, 12))
        elif pick < 0.72:
            self.wheel(*self.point_in(r, *tree), self.rng.randrange(1, 12),
                       self.rng.choice([4, 5, 4, 5, 6, 7]))
        elif pick < 0.9:
            name = self.rng.choice(
                ["Tab", "Up", "Down", "Left", "Right", "space", "Prior", "Next", "Home", "End"]
            )
            self.key(name, *(["Shift_L"] if name == "Tab" and self.rng.random() < 0.3 else []))
        elif pick < 0.95:
            self.key(self.rng.choice(LETTERS), "Alt_L")
        else:
            self.key(self.rng.choice(["Return", "Escape"]))

    def run(self, seconds):
        deadline = self.start + seconds
        # Every menu item once, in an order of the seed's, then any.
        schedule = [(m, i) for m, count in MENUS.items() for i in range(count)] + [("f", None)]
        self.rng.shuffle(schedule)
        while self.frame() is None:
            if not self.alive() or time.monotonic() > self.start + 60:
                raise Gone()
            time.sleep(0.2)
        while time.monotonic() < deadline:
            self.probe()
            r = None
            w = self.active()
            if w is not None:
                r = self.rect(w)
            if w is None or r is None:
                # Focus is elsewhere or changing: put it back on the frame.
                frame = self.frame()
                place = self.rect(frame) if frame is not None else None
                if place is None:
                    raise Gone()
                self.click(*self.point_in(place, (0.4, 0.9), (0.5, 0.9)))
                continue
            if self.title(w) == FRAME_TITLE:
                if schedule:
                    self.open_item(*schedule.pop())
                    if not schedule:
                        self.warm_until = time.monotonic() - self.start
                else:
                    self.on_frame(r)
            else:
                self.note_dialog(w)
                self.on_dialog(r)
        self.finish()

    def finish(self):
        for _ in range(10):
            w = self.active()
            if w is not None and self.title(w) == FRAME_TITLE:
                break
            self.key("Escape")
            time.sleep(0.3)
        self.probe(force=True)
        self.key("F4", "Alt_L")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--rss-growth-mb", type=float, required=True,
                        help="most the resident memory may grow after warm-up")
    args = parser.parse_args()

    session = Session(args.pid, random.Random(args.seed))
    verdict = 0
    try:
        session.run(args.seconds)
    except Hang as hang:
        print(f"HANG: {hang}")
        verdict = 1
    except Gone:
        print("GONE: the program went away before Alt+F4")
        verdict = 2

    samples = session.rss
    # Warm: every menu item chosen once, and a third of the run gone.
    warm = max(session.warm_until or args.seconds, args.seconds / 3)
    after = [kb for at, kb in samples if at >= warm]
    print(f"events: {session.events}")
    print(f"dialogs opened: {len(session.dialogs_seen)} "
          + ", ".join(f"{t!r} x{n}" for t, n in sorted(session.dialog_titles.items())))
    print(f"menus opened (by mnemonic): {' '.join(sorted(session.menus_opened))}; items chosen: "
          + " ".join(f"{item} x{n}" for item, n in sorted(session.items_chosen.items())))
    if session.pings:
        print(f"pings: {len(session.pings)}, slowest answer {max(session.pings):.3f} s")
    if samples:
        print(f"resident memory: peak {max(kb for _, kb in samples) / 1024:.0f} MB, "
              f"final {samples[-1][1] / 1024:.0f} MB, warm-up ended at {warm:.0f} s")
    if verdict == 0 and after:
        growth = (max(after) - after[0]) / 1024
        print(f"resident memory after warm-up: {after[0] / 1024:.0f} MB, grew by {growth:.0f} MB "
              f"(bound {args.rss_growth_mb:.0f} MB)")
        if growth > args.rss_growth_mb:
            print("MEMORY: grew beyond the bound after warm-up")
            verdict = 3
    sys.stdout.flush()
    return verdict


if __name__ == "__main__":
    sys.exit(main())
