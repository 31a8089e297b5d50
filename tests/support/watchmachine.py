"""watchmachine.py NAME SECONDS PID PATTERN: watches the QEMU machine PID, started with -no-shutdown, a
serial port written to NAME.serial and QMP at NAME.qmp.

It ends as soon as the serial port shows the pattern (status 0), the machine has ended by itself (2), its
kernel has panicked on the serial port or the screen (3) or the seconds have run out (1), and prints how
many seconds the machine ran. Unless the pattern was seen,
NAME.screen then holds the text on the machine's screen, empty when it could not be read. Then it ends the
machine, so that its emulator has nothing to say about a signal.
"""
import json
import os
import re
import socket
import sys
import time

name, seconds, pid, pattern = sys.argv[1], float(sys.argv[2]), sys.argv[3], sys.argv[4]
started = time.monotonic()
# A machine that has stopped without going away: -no-shutdown keeps it so, with its memory.
ENDED = {"shutdown", "guest-panicked", "internal-error", "io-error"}
TEXTSCREEN, TEXTBYTES = 0xB8000, 80 * 25 * 2
# A console that scrolls moves its screen on through the text memory, away from its start.
TEXTMEMORY = 0x8000
# A kernel that panics stops where it is, so the machine runs on and would only end at the time limit.
PANIC = "Kernel panic"
SCREENEVERY = 1.0


def running():
    """Whether the process is there and no zombie."""
    try:
        with open(f"/proc/{pid}/stat", encoding="ascii", errors="replace") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def serialshows(wanted):
    try:
        with open(name + ".serial", "rb") as serial:
            return re.search(wanted.encode(), serial.read()) is not None
    except OSError:
        return False


def shown():
    return serialshows(pattern)


class monitor:
    """QMP, which answers each command with one line, between which events may come."""

    def __init__(self):
        self.connection = socket.socket(socket.AF_UNIX)
        self.connection.settimeout(10)
        self.connection.connect(name + ".qmp")
        self.lines = self.connection.makefile("rb")
        self.lines.readline()
        self.ask("qmp_capabilities")

    def ask(self, command, **arguments):
        self.connection.sendall(json.dumps({"execute": command, "arguments": arguments}).encode() + b"\n")
        while True:
            line = self.lines.readline()
            if not line:
                raise OSError("the machine's monitor has gone")
            answer = json.loads(line)
            if "error" in answer:
                raise OSError(answer["error"].get("desc", "QMP refused " + command))
            if "return" in answer:
                return answer["return"]


def connect():
    try:
        return monitor()
    except (OSError, ValueError):
        return None


def ended(machine):
    try:
        return machine.ask("query-status")["status"] in ENDED
    except (OSError, ValueError):
        return True


def textmemory(machine, size, at=0):
    """The characters of the text memory from the cell `at`, none when it cannot be read."""
    if machine is None:
        return ""
    vga = os.path.abspath(name + ".vga")
    try:
        machine.ask("pmemsave", val=TEXTSCREEN + 2 * at, size=size, filename=vga)
        with open(vga, "rb") as saved:
            return saved.read()[::2].decode("cp437")
    except (OSError, ValueError):
        return ""


def port(machine, command):
    """The byte that the monitor's command reads from an I/O port."""
    answer = machine.ask("human-monitor-command", **{"command-line": command})
    return int(answer.split("=")[-1], 16)


def screenstart(machine):
    """The cell where the screen begins, as the display adapter's start address tells: 0 unless it
    scrolled. The adapter's index goes back to what it was, as the machine may be using it."""
    try:
        index = port(machine, "i /b 0x3d4")
        start = 0
        for register in (0x0C, 0x0D):
            machine.ask("human-monitor-command", **{"command-line": f"o /b 0x3d4 {register}"})
            start = start << 8 | port(machine, "i /b 0x3d5")
        machine.ask("human-monitor-command", **{"command-line": f"o /b 0x3d4 {index}"})
        return start if 2 * start + TEXTBYTES <= TEXTMEMORY else 0
    except (AttributeError, OSError, ValueError):
        return 0


def screen(machine):
    """The lines of a text screen; a screen in graphics shows none."""
    text = textmemory(machine, TEXTBYTES, screenstart(machine))
    lines = (text[at:at + 80].rstrip(" \0") for at in range(0, len(text), 80))
    return "".join(line + "\n" for line in lines if line and line.isprintable())


machine = None
status = 1
lookedat = started
while time.monotonic() - started < seconds:
    if shown():
        status = 0
        break
    if machine is None and running():
        machine = connect()
    if not running() or (machine is not None and ended(machine)):
        # It may have shown the pattern just before it ended.
        status = 0 if shown() else 2
        break
    if serialshows(PANIC):
        status = 3
        break
    if time.monotonic() - lookedat >= SCREENEVERY:
        lookedat = time.monotonic()
        if PANIC in textmemory(machine, TEXTMEMORY):
            status = 3
            break
    time.sleep(0.2)
if status != 0:
    with open(name + ".screen", "w", encoding="utf-8") as out:
        out.write(screen(machine) if running() else "")
print(round(time.monotonic() - started))
if machine is not None:
    try:
        machine.ask("quit")
    except (OSError, ValueError):
        pass
sys.exit(status)
