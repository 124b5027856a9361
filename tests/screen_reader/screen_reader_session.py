#!/usr/bin/python3
"""One screen reader session with the program, from nothing: an X server of
its own, a private D-Bus session with the accessibility bus's address service
and the AT-SPI registry, the program, and the reader client. Every process is
started here and stopped here by its process id, whatever happens.

Usage: screen_reader_session.py PROGRAM

Another session runs its own client through main(client, transcript)."""

import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import dbus

HERE = Path(__file__).resolve().parent
REGISTRY = "/usr/libexec/at-spi2-registryd"
DEADLINE_SECONDS = 30

# A session bus that starts nothing by itself: no service directories, so no
# process runs that this script did not start.
BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={folder}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class Processes:
    """The processes of the session, stopped in reverse order of starting."""

    def __init__(self):
        self.started = []

    def start(self, name, command, **options):
        process = subprocess.Popen(command, **options)
        self.started.append((name, process))
        return process

    def stop_all(self):
        for name, process in reversed(self.started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
            print(f"stopped {name} (pid {process.pid})")


def read_line_from(fd):
    with os.fdopen(fd) as stream:
        return stream.readline().strip()


def start_with_report(processes, name, command, env):
    """Starts a process that writes one line (its display or address) to a pipe."""
    read_end, write_end = os.pipe()
    processes.start(name, [part.format(fd=write_end) for part in command], pass_fds=(write_end,),
                    env=env, stdout=subprocess.DEVNULL)
    os.close(write_end)
    line = read_line_from(read_end)
    if not line:
        sys.exit(f"{name} did not start")
    return line


def wait_for_name(address, name):
    bus = dbus.bus.BusConnection(address)
    end = time.monotonic() + DEADLINE_SECONDS
    while not bus.name_has_owner(name):
        if time.monotonic() > end:
            sys.exit(f"nobody took {name} on the bus")
        time.sleep(0.05)


def session(program, client, folder, processes):
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM")}
    env["XDG_RUNTIME_DIR"] = folder

    display = start_with_report(processes, "Xvfb", ["Xvfb", "-displayfd", "{fd}", "-screen", "0",
                                                    "1024x768x24", "-nolisten", "tcp"], env)
    env["DISPLAY"] = f":{display}"

    config = Path(folder) / "session.conf"
    config.write_text(BUS_CONFIG.format(folder=folder))
    address = start_with_report(processes, "dbus-daemon", ["dbus-daemon", f"--config-file={config}",
                                                           "--nofork", "--print-address={fd}"], env)
    # Everyone finds the accessibility bus through the address service, as
    # on a desktop; Qt does not register when given the address directly.
    env["DBUS_SESSION_BUS_ADDRESS"] = address

    service = processes.start("accessibility bus address",
                              [str(HERE / "accessibility_bus_address.py"), address], env=env,
                              stdout=subprocess.PIPE, text=True)
    if service.stdout.readline().strip() != "ready":
        sys.exit("the accessibility bus address service did not start")
    processes.start("AT-SPI registry", [REGISTRY], env=env, stdout=subprocess.DEVNULL)
    wait_for_name(address, "org.a11y.atspi.Registry")

    program_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    app = processes.start("the program", [program], env=program_env, stdout=subprocess.DEVNULL)
    return subprocess.run([str(client), str(app.pid)], env=env, capture_output=True, text=True,
                          timeout=120)


def main(client=HERE / "reader_client.py", transcript="screen_reader.txt"):
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    processes = Processes()
    with tempfile.TemporaryDirectory(prefix="screen-reader-") as folder:
        try:
            reading = session(sys.argv[1], client, folder, processes)
        finally:
            processes.stop_all()
    print(reading.stdout, end="")
    print(reading.stderr, end="", file=sys.stderr)
    output = os.environ.get("ZORVEX_TEST_OUTPUT")
    if output:
        Path(output).mkdir(parents=True, exist_ok=True)
        (Path(output) / transcript).write_text(reading.stdout)
    sys.exit(reading.returncode)


if __name__ == "__main__":
    main()
