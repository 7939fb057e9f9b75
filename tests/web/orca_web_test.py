#!/usr/bin/python3
"""What a blind user hears of the page: the site in Debian's Chromium, walked
with the keys a screen reader user presses, and what Orca speaks checked step
by step, in the desktop screen-reader test's session (tests/system/
orca_speech_test.py: a private session bus, Xvfb, the accessibility bus,
openbox, speech-dispatcher writing each utterance to a file, and Orca).

Usage: [HUEWELL_WEB_BROWSER=firefox] orca_web_test.py SITE

CTest runs it in Chromium; with HUEWELL_WEB_BROWSER=firefox the same walk
runs in Debian's firefox-esr instead (not installed by ./dev.sh), in an
ordinary window.

Orca speaks more in a browser than the page says, and on its own timing: the
page loading, its switches between browse and focus mode. So each step waits
for its expected lines to come, in order, among what Orca speaks after the
step's keys, whatever else it says between them.

Needs, beyond the desktop test's, Debian's chromium (or firefox-esr). Skipped
when the user already runs Orca.
"""

import os
import socket
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "support"))
sys.path.insert(0, os.path.join(here, "..", "system"))
import orca_speech_test as desktop_test  # noqa: E402
import session  # noqa: E402

# Each step: what is done, its keys, and the lines Orca must speak after them, in order.
WALK = [
    ("the page opens", [], ["Colour box 1 entry abcdefghij.", "000000, selected."]),
    ("Tab to box 2", ["Tab"], ["Colour box 2 entry abcdefghij.", "FFFFFF."]),
    ("Shift+Tab back to box 1", ["shift+Tab"], ["Colour box 1 entry abcdefghij.", "000000, selected."]),
    ("Tab to box 3", ["Tab", "Tab"], ["Colour box 3 entry.", "000000."]),
    ("Tab to box 9", ["Tab"] * 6, ["Colour box 9 entry.", "000000."]),
    ("Tab to Grey", ["Tab"] * 3, ["Grey push button."]),
    ("Space on Grey", ["space"], ["All boxes CCCCCC. Colour box 1 selected."]),
    ("Tab to the red slider", ["Tab"], ["Red horizontal slider CC."]),
    ("Tab to Random", ["Tab"] * 3, ["Random push button."]),
    ("Space on Random", ["space"], ["Boxes recoloured. Colour box 9 selected, ..."]),
    ("F10 to the menu bar", ["F10"], ["Exit."]),
    ("Right to About", ["Right"], ["About."]),
    ("Return on About: the About window opens and is read", ["Return"], [
        "About Huewell What this program does This program will help you ... How to use it There's a grid ..."
        " About the author ... About the adverts ... Licence ...",
    ]),
]


def heard_in_order(heard, expected):
    """How many lines of heard it takes to hear every expected line in order, or None."""
    at = 0
    for want in expected:
        while at < len(heard) and not desktop_test.same(heard[at], want):
            at += 1
        if at == len(heard):
            return None
        at += 1
    return at


def serve(desktop, site):
    """The site on a free port of the loopback, by the server ./dev.sh web uses."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    desktop.start([sys.executable, os.path.join(here, "..", "..", "tools", "serve_site.py"), str(port), site],
                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def listening():
        with socket.socket() as client:
            return client.connect_ex(("127.0.0.1", port)) == 0

    desktop.wait_until(listening, "the site's server")
    return f"http://127.0.0.1:{port}/"


def open_chromium(desktop, address):
    """An app window, as the installed page opens; accessibility on from the start."""
    log = open(os.path.join(desktop.dir, "chromium.log"), "w")
    desktop.start(["chromium", "--no-sandbox", f"--user-data-dir={os.path.join(desktop.dir, 'chromium')}",
                   "--no-first-run", "--password-store=basic", "--disable-gpu", "--force-renderer-accessibility",
                   f"--app={address}"], stdout=log, stderr=subprocess.STDOUT)


def open_firefox(desktop, address):
    """A window of a fresh profile that shows no first-run pages; Firefox turns its accessibility on
    for the accessibility bus's clients, Orca among them."""
    log = open(os.path.join(desktop.dir, "firefox.log"), "w")
    profile = os.path.join(desktop.dir, "firefox")
    os.makedirs(profile)
    with open(os.path.join(profile, "user.js"), "w") as prefs:
        prefs.write('user_pref("browser.aboutwelcome.enabled", false);\n'
                    'user_pref("browser.shell.checkDefaultBrowser", false);\n'
                    'user_pref("browser.startup.homepage_override.mstone", "ignore");\n'
                    'user_pref("datareporting.policy.dataSubmissionEnabled", false);\n')
    desktop.start(["firefox-esr", "--new-instance", "--profile", profile, address],
                  stdout=log, stderr=subprocess.STDOUT, env=dict(os.environ, HOME=desktop.dir))


BROWSERS = {"chromium": open_chromium, "firefox": open_firefox}


def main():
    browser = os.environ.get("HUEWELL_WEB_BROWSER", "chromium")
    if len(sys.argv) != 2 or browser not in BROWSERS:
        sys.exit(__doc__)
    site = os.path.abspath(sys.argv[1])
    if not os.path.exists(os.path.join(site, "index.html")):
        sys.exit(f"no site in {site}: build it with cmake --workflow --preset web")
    desktop_test.skip_if_orca_runs()
    session.in_private_session_bus("HUEWELL_ORCA_SESSION", drop=("SPEECHD_ADDRESS",))
    with desktop_test.Desktop(prefix="huewell-orca-web-") as desktop:
        address = serve(desktop, site)
        mark = len(desktop.heard())
        BROWSERS[browser](desktop, address)
        failed = 0
        for step, keys, expected in WALK:
            desktop_test.press(keys)
            spoken = []

            def arrived():
                spoken[:] = desktop.heard()[mark:]
                return heard_in_order(spoken, expected) is not None

            try:
                desktop.wait_until(arrived, f"Orca to speak after {step}")
            except AssertionError:
                print(f"FAIL {step}:\n  expected {expected}\n  heard    {spoken}")
                failed = 1
                break
            mark += heard_in_order(spoken, expected)
            print(f"PASS {step}: {spoken}")
    sys.exit(failed)


if __name__ == "__main__":
    main()
