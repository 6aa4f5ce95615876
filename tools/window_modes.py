#!/usr/bin/python3
"""Plays in the game's real window the taps that kelo-drive kept of a journey (`kelo-drive --taps FOLDER`), and says how
fast each was answered and how much black followed it.

scripts/window-modes makes the club, keeps the taps of bench/journeys/window_modes.journey, starts the display, the
server and the game on a copy of the club's home, then runs this. Each tap waits until the window shows around its
place what the journey's screen showed there before it, as a player looks before tapping; a tap of a `try` line that
the window does not come to is left out, and a tap of an `until` line is made again until the window shows the next
tap's screen. A dialog that a tried tap closed in the journey (a level-up, a match's rewards) is closed in the same way
wherever it comes in the window, since the window's matches need not end as the journey's did.
"""

import argparse
import json
import re
import sys
import time
from pathlib import Path

import numpy as np
from PIL import Image

from window_road import BLACK_SECONDS, Window, median

# What the tap aims at has to look as it did in the journey, but for this much of its edge, where a button's rounded
# corners let a moving scene show.
EDGE = 4
# How much beside a closing button, across and up and down, has to look as it did too.
BESIDE = (100, 10)
# What covers this much of the screen or more is a tap anywhere.
ANYWHERE_SHARE = 0.5
# How far, on average over it, a grey level may differ from the journey's.
ALIKE = 6
# How long a tap waits for its screen, and a tried one for its dialog.
LONGEST_WAIT = 90
TRIED_WAIT = 4
# Between the taps of an `until` line.
UNTIL_PAUSE = 1.2
# How long a tap's screen may be late before the dialogs that tried taps closed are looked for in its way.
CLOSER_AFTER = 3
# Seconds that the window is watched after a tap: at least this, then until it stands still.
WATCH_SECONDS = 1


class Tap:
    def __init__(self, line):
        name, x, y, left, top, width, height, doing = line.rstrip("\n").split(" ", 7)
        self.picture, self.x, self.y = name, int(x), int(y)
        self.area = tuple(map(int, (left, top, width, height)))
        # A tap anywhere on the screen, as on a reveal or a "Tap to continue", aims at a moving scene, which never
        # stands as the journey's did.
        self.anywhere = self.area[2] * self.area[3] >= ANYWHERE_SHARE * 1334 * 750
        self.doing = doing
        self.source = doing.split(": ", 1)[1] if ": " in doing else doing
        self.tried = self.source.startswith("try tap")
        self.until = " until " in self.source
        target = re.sub(r"^(try )?tap ", "", self.source).split(" until ")[0]
        self.what = target.replace('"', "")[:28]
        self.reference = None

    def box(self, width, height):
        left, top, wide, high = self.area
        edge = EDGE if wide > 4 * EDGE and high > 4 * EDGE else 0
        return (max(0, left + edge), max(0, top + edge), min(width, left + wide - edge),
                min(height, top + high - edge))

    def load(self, folder):
        self.reference = np.asarray(Image.open(folder / self.picture).convert("L"), dtype=np.float32)

    def shows(self, grey):
        if grey.shape != self.reference.shape:
            return False
        left, top, right, bottom = self.box(grey.shape[1], grey.shape[0])
        return float(np.abs(grey[top:bottom, left:right] - self.reference[top:bottom, left:right]).mean()) < ALIKE

    def shown_at(self, grey):
        """Where what the tap aims at stands in the window, higher or lower than in the journey, as the same dialog's
        button stands with fewer rows above it: the place to tap, or None."""
        if grey.shape != self.reference.shape:
            return None
        left, top, right, bottom = self.box(grey.shape[1], grey.shape[0])
        # With what lies beside the button, so that another button of the same colour, wider or narrower, is not it.
        left, right = max(0, left - BESIDE[0]), min(grey.shape[1], right + BESIDE[0])
        top, bottom = max(0, top - BESIDE[1]), min(grey.shape[0], bottom + BESIDE[1])
        patch = self.reference[top:bottom, left:right]
        for shift in sorted(range(-top, grey.shape[0] - bottom + 1, 2), key=abs):
            if float(np.abs(grey[top + shift:bottom + shift, left:right] - patch).mean()) < ALIKE:
                return self.x, self.y + shift
        return None


def read_taps(folder):
    taps = [Tap(line) for line in (folder / "taps.txt").read_text().splitlines() if line.strip()]
    for tap in taps:
        tap.load(folder)
    # The taps of one `until` line after its first are the window's to make, as many as it needs.
    steps = []
    for tap in taps:
        if steps and tap.until and steps[-1].doing == tap.doing:
            continue
        steps.append(tap)
    return steps


def grey_of(window):
    return np.asarray(window.picture().convert("L"), dtype=np.float32)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--display")
    parser.add_argument("--pid", type=int)
    parser.add_argument("--taps", type=Path)
    parser.add_argument("--out", type=Path)
    parser.add_argument("--medians", type=Path, nargs="+", help="the figures.json of several runs, to sum up")
    options = parser.parse_args()
    if options.medians:
        return medians(options.medians)
    window = Window(options.display)
    steps = read_taps(options.taps)
    # The dialogs that tried taps closed: wherever one of them stands in the window, it is closed the same way.
    closers = [step for step in steps if step.tried]
    clicks = []

    def click(tap, what):
        click_at((tap.x, tap.y), what)

    def click_at(place, what):
        before = window.small()
        window.do("click", place, options.out)
        first, black, back, later = window.watch(before, time.monotonic(), WATCH_SECONDS, 6)
        clicks.append((what, first, black, back))
        print(f"  {what:40s} {'  none' if first is None else f'{first:6.2f}'} {black:6.2f} "
              f"{'      ' if back is None else f'{back:6.2f}'}", flush=True)

    def wait_for(step, limit, closing=True):
        """Waits until the window shows the step's screen, closing meanwhile any dialog that a tried tap closes."""
        end = time.monotonic() + limit
        alike = 0
        while time.monotonic() < end:
            if not Path(f"/proc/{options.pid}").exists():
                sys.exit(f"window-modes: the game stopped before '{step.source}'")
            grey = grey_of(window)
            alike = alike + 1 if step.shows(grey) else 0
            if alike >= 2:
                return True
            # A dialog that stands in the way is looked for once the step's screen is late, since the search costs.
            if closing and time.monotonic() > end - limit + CLOSER_AFTER:
                for closer in closers:
                    place = None if closer is step else closer.shown_at(grey)
                    if place:
                        click_at(place, f"(closing) {closer.what}")
                        break
            time.sleep(0.1)
        return False

    def anywhere(step, nxt):
        """A tap anywhere is made once the window shows a picture, and left out when the next tap's screen has come
        by itself meanwhile, as a reveal that plays to its end."""
        end = time.monotonic() + LONGEST_WAIT
        while time.monotonic() < end:
            grey = grey_of(window)
            if nxt and nxt.shows(grey):
                return False
            if grey.mean() >= 8:
                return True
            time.sleep(0.1)
        return False

    for index, step in enumerate(steps):
        nxt = steps[index + 1] if index + 1 < len(steps) else None
        if step.anywhere:
            if anywhere(step, nxt):
                click(step, step.what)
                while step.until and nxt and not wait_for(nxt, UNTIL_PAUSE, closing=False):
                    click(step, step.what)
            continue
        if step.tried:
            if wait_for(step, TRIED_WAIT, closing=False):
                click(step, step.what)
            continue
        if not wait_for(step, LONGEST_WAIT):
            window.picture().save(options.out / f"lost-{index:02d}.png")
            sys.exit(f"window-modes: the window never showed the screen of '{step.doing}' "
                     f"(journey's {step.picture}; the window's in lost-{index:02d}.png)")
        click(step, step.what)
        if step.until and nxt:
            for _ in range(int(LONGEST_WAIT / UNTIL_PAUSE)):
                if wait_for(nxt, UNTIL_PAUSE, closing=False) or (nxt.tried and not step.shows(grey_of(window))):
                    break
                click(step, step.what)

    dark = sum(black > BLACK_SECONDS for _, _, black, _ in clicks)
    print(f"{len(clicks)} clicks, {dark} behind more than {BLACK_SECONDS} s of black")
    for what, first, black, back in clicks:
        if black > BLACK_SECONDS:
            print(f"  behind {black:.2f} s of black, picture back at {back or 0:.2f} s: {what}")
    (options.out / "figures.json").write_text(json.dumps({"clicks": clicks, "dark": dark}))


def medians(records):
    """The median of each figure over several runs, each click by its name and the times it came before in the run."""
    runs = [json.loads(path.read_text()) for path in records]
    print(f"Medians of {len(runs)} runs")
    print("       tap                                       answer  black   back")
    by_place, order = {}, []
    for run in runs:
        seen = {}
        for what, first, black, back in run["clicks"]:
            place = (what, seen.get(what, 0))
            seen[what] = place[1] + 1
            if place not in by_place:
                order.append(place)
            by_place.setdefault(place, []).append((first, black, back))
    for number, place in enumerate(order):
        found = by_place[place]
        answers = [first for first, _, _ in found if first is not None]
        backs = [back for _, _, back in found if back is not None]
        answer = "  none" if len(answers) * 2 <= len(found) else f"{median(answers):6.2f}"
        back = "      " if len(backs) * 2 <= len(found) else f"{median(backs):6.2f}"
        black = median([black for _, black, _ in found])
        what = place[0] if not place[1] else f"{place[0]} ({place[1] + 1})"
        mark = "  <- behind black" if black > BLACK_SECONDS else ""
        print(f"{number:4d}   {what:40s} {answer} {black:6.2f} {back}"
              f"{'' if len(found) == len(runs) else f'  ({len(found)} of the runs)'}{mark}")
    print(f"clicks behind more than {BLACK_SECONDS} s of black: median {median([run['dark'] for run in runs]):g} "
          f"({', '.join(str(run['dark']) for run in runs)})")


if __name__ == "__main__":
    main()
