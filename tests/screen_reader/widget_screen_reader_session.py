#!/usr/bin/python3
"""The screen reader session of the component's widget: the same desktop as
the program's session, with the file picker example and the widget's reader
client.

Usage: widget_screen_reader_session.py FILE_PICKER"""

from pathlib import Path

import screen_reader_session

if __name__ == "__main__":
    screen_reader_session.main(Path(__file__).resolve().parent / "widget_reader_client.py",
                               "widget_screen_reader.txt")
