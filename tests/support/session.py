"""What the scripted tests in Python share with session.sh: a private
session bus, a private Xvfb and runtime directory, the accessibility bus,
the program started and every process stopped by its id, waits with one
hang guard, and the windows' design read from design_layout ($HUEWELL_LAYOUT).

A test finds it next to itself:
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
    import session
"""

import functools
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# How long any wait lasts before it is called a hang, in seconds: the same
# minute as session.sh and hangguard.h. Only ever reached when something is broken.
HANG_GUARD = 60.0


def in_private_session_bus(marker, drop=()):
    """Runs this script again inside a private session bus (dbus-run-session) unless it already
    is: CI runs as root with none, and a desktop's own stays untouched. `marker` names the
    variable that tells the second run; `drop` the variables, beyond the buses and displays,
    that must not reach it. Returns in the second run only."""
    if os.environ.get(marker) == "1":
        return
    env = dict(os.environ, **{marker: "1"})
    for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", *drop):
        env.pop(name, None)
    argv = [sys.executable, os.path.abspath(sys.argv[0]), *map(os.path.abspath, sys.argv[1:])]
    sys.exit(subprocess.call(["dbus-run-session", "--", *argv], env=env))


@functools.cache
def _design_lines():
    tool = os.environ.get("HUEWELL_LAYOUT", "")
    if not os.access(tool, os.X_OK):
        raise RuntimeError(f"HUEWELL_LAYOUT does not name the design_layout tool of a build ({tool!r})")
    return subprocess.run([tool], check=True, capture_output=True, text=True).stdout.splitlines()


def design_windows():
    """Every window of the design: {form: (width, height, title)} in logical pixels."""
    windows = {}
    for fields in (line.split(" ", 4) for line in _design_lines()):
        if fields[0] == "window":
            windows[fields[1]] = (int(fields[2]), int(fields[3]), fields[4])
    return windows


def design_place(name, index=-1, form="Form1"):
    """Where a control is, (x, y, width, height) in logical pixels from the top left of its
    window's client area."""
    for fields in (line.split(" ") for line in _design_lines()):
        if fields[0] == "control" and fields[1:4] == [form, name, str(index)]:
            return tuple(int(f) for f in fields[4:8])
    raise KeyError(f"no control {name} {index} in {form}")


def design_title(form="Form1"):
    return design_windows()[form][2]


class Session:
    """A private Xvfb, runtime directory and, when asked, the accessibility bus and the program:
    each started here and stopped by its id, last first."""

    def __init__(self, prefix="huewell-"):
        self.processes = []
        self.dir = tempfile.mkdtemp(prefix=prefix)
        self.program = None

    def __enter__(self):
        # A failure here never reaches __exit__, and whatever was started would outlive the
        # test, holding its output open.
        try:
            os.environ["XDG_RUNTIME_DIR"] = self.dir
            read_end, write_end = os.pipe()
            self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                        "-noreset"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
            os.close(write_end)
            with os.fdopen(read_end) as pipe:
                number = pipe.readline().strip()  # Xvfb writes the display it took once it accepts clients
            if not number:
                raise RuntimeError("Xvfb did not start")
            os.environ["DISPLAY"] = ":" + number
            self.set_up()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def set_up(self):
        """What a kind of session starts once its display is up."""

    def start(self, argv, **options):
        process = subprocess.Popen(argv, **options)
        self.processes.append(process)
        return process

    def start_accessibility_bus(self):
        """The launcher owns org.a11y.Bus on the session bus and starts the accessibility bus; the
        registry daemon is started on that bus when first asked for."""
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], start_new_session=True,
                   stderr=subprocess.DEVNULL)

    def start_program(self, argv, env):
        self.program = self.start(argv, env=env)
        return self.program

    def wait_until(self, condition, what, between=None, program_may_end=False, pause=0.05):
        """Waits until `condition()` holds, running `between()` before each try; fails when the
        program ends first (unless it may) or after the hang guard."""
        deadline = time.monotonic() + HANG_GUARD
        while True:
            if between:
                between()
            if condition():
                return
            if not program_may_end and self.program is not None and self.program.poll() is not None:
                raise AssertionError(f"the program exited ({self.program.returncode}) while waiting for {what}")
            if time.monotonic() > deadline:
                raise AssertionError(f"gave up waiting for {what}")
            time.sleep(pause)

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.args[0].endswith("at-spi-bus-launcher"):
                try:  # with the bus and the registry it started, even when it is gone itself
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            elif process.poll() is None:
                process.terminate()
            try:  # anything still there after a few seconds ignores being asked
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(self.dir, ignore_errors=True)
        return False


class Stop(Exception):
    """A failed check after which the later ones have nothing left to check."""


def run_each(checks):
    """Runs each (name, check) in turn, printing PASS or FAIL with its name, then
    the count. A check passes by returning (what it returns, if anything, is
    printed after PASS) and fails by raising: the rest still run, as they say
    more, unless it raised Stop. Returns how many failed."""
    started = time.monotonic()
    failed = 0
    for name, check in checks:
        try:
            said = check()
        except Stop as error:
            print(f"FAIL {name}: {error}; the rest not run")
            return failed + 1
        except Exception as error:  # report and go on
            failed += 1
            print(f"FAIL {name}: {type(error).__name__}: {error}")
            continue
        print(f"PASS {name}" if said is None else f"PASS {name}: {said}")
    print(f"{len(checks) - failed} passed, {failed} failed ({time.monotonic() - started:.1f} s)")
    return failed
