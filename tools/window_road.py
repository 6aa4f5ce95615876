#!/usr/bin/python3
"""Clicks through the new player's road in the game's real window and says how fast each click was answered and what
it sounded.

scripts/window-road starts the display, the server and the game, then runs this. The places are in the window's own
pixels at its opening size, 1334 x 750; one step resizes the window and clicks in the resized layout.
"""

import argparse
import json
import os
import subprocess
import sys
import time
import wave
from pathlib import Path

import numpy as np
from PIL import ImageGrab

RATE = 44100
ANALYSIS_RATE = 11025

# How long the home screen is left alone at the end, while the processor time that it takes is counted.
IDLE_SECONDS = 10

# (what, action, arguments, seconds to wait after it). Actions: click, type, drag, size, shot, cpu, which counts
# the processor time that the game takes over those seconds, click-until, which clicks there again and again, as a
# person taps the secretary's words away, until the window shows what it names (SIGNS), and wait-until, which waits
# without a click until it shows it: a slow machine plays a match for longer than any fixed wait.
ROAD = [
    ("wait for the language", "wait", (), 5),
    ("", "shot", ("01-language",), 0),
    ("language OK", "click", (667, 516), 2),
    ("download", "click", (790, 428), 4),
    ("", "shot", ("02-news",), 0),
    ("close the news", "click", (667, 668), 2),
    ("", "shot", ("03-title",), 0),
    ("start", "click", (667, 557), 2),
    ("nationality OK", "click", (667, 600), 2),
    ("accept the terms", "click", (790, 656), 3),
    ("cancel the sign-in", "click", (515, 441), 4),
    ("", "shot", ("04-secretary",), 0),
    ("secretary", "click", (840, 610), 2),
    ("area", "click", (764, 268), 1.5),
    ("Highlands", "click", (667, 405), 0.5),
    ("area OK", "click", (667, 516), 1.2),
    ("home town", "click", (764, 344), 1.5),
    ("home town OK", "click", (667, 516), 1.2),
    ("club name", "click", (764, 420), 0.5),
    ("", "type", ("Harbour Town",), 0.5),
    ("short name", "click", (586, 532), 0.5),
    ("", "type", ("HTA",), 0.5),
    ("", "shot", ("05-form",), 0),
    ("register", "dclick", (667, 641), 1.5),
    ("register: yes", "dclick", (790, 512), 4),
    ("turn the player", "drag", (527, 400, 700, 400), 0.5),
    ("", "size", (1000, 700), 1.5),
    ("", "shot", ("06-customise-resized",), 0),
    ("done, resized", "click", (875, 588), 1),
    ("", "size", (1334, 750), 6),
    ("", "shot", ("07-scout",), 0),
    ("secretary", "click", (900, 600), 2),
    ("secretary", "click", (900, 600), 2),
    ("scout", "click", (1000, 622), 2),
    ("scout OK", "click", (790, 428), 2),
    ("", "shot", ("08-reveal",), 0),
] + [("tap the reveal", "click", (667, 350), 1.2)] * 8 + [
    ("", "wait", (), 3),
    ("", "shot", ("09-signings",), 0),
    ("signings OK", "click", (1140, 587), 2),
    ("secretary", "click", (840, 610), 2),
    ("secretary", "click", (840, 610), 4),
    ("secretary", "click", (840, 610), 2),
    ("", "shot", ("10-home-lesson",), 0),
    ("career", "click", (1060, 550), 3),
    ("secretary", "click", (840, 610), 2),
    ("area select", "click", (1212, 232), 2.5),
    ("league select", "click", (1212, 232), 2),
    ("enter", "click", (790, 428), 6),
] + [("secretary", "click", (840, 610), 1.5)] * 4 + [
    ("", "shot", ("11-match-screen",), 0),
    ("prepare", "click", (667, 686), 4),
    ("secretary", "click", (840, 610), 2),
    ("bring the bench player on", "drag", (957, 560, 782, 445), 2),
    ("", "shot", ("12-formation-lesson",), 0),
    ("kick off", "click", (1100, 324), 8),
    ("", "shot", ("13-first-half",), 0),
    ("the first half", "cpu", (), 10),
    ("the first half", "wait", (), 35),
    # A slow machine plays the first half for longer than that: the secretary is tapped at half-time, and not on the
    # black between the last chances, which belongs to the match.
    ("the first half", "wait-until", ("the half-time break",), 0),
    ("", "shot", ("14-half-time",), 0),
    ("secretary", "click-until", (840, 610, "the half-time drag arrow"), 3),
    ("swap the tired player", "drag", (957, 495, 782, 310), 2),
    ("kick off the second half", "click", (1100, 260), 8),
    ("", "shot", ("15-second-half",), 0),
    ("the second half", "wait", (), 50),
    ("", "shot", ("16-result",), 0),
] + [("secretary", "click", (840, 610), 1.5)] * 3 + [
    ("next", "click", (667, 694), 4),
    ("", "shot", ("17-rewards",), 0),
    ("rewards OK", "click", (667, 496), 5),
    ("", "shot", ("18-table",), 0),
    ("table next", "click", (667, 678), 5),
    ("", "shot", ("19-champions",), 0),
    ("tap to continue", "click", (667, 400), 4),
    ("", "shot", ("20-league-result",), 0),
    ("league result next", "click", (667, 556), 3),
    ("league prizes OK", "click", (806, 539), 2.5),
    ("entry prizes OK", "click", (806, 539), 2.5),
    ("secretary", "click", (840, 610), 1.5),
    ("secretary", "click", (840, 610), 2.5),
    ("", "shot", ("21-area-result",), 0),
    ("area result next", "click", (667, 556), 3),
    ("area prizes OK", "click", (806, 539), 2.5),
] + [("secretary", "click", (840, 610), 1.5)] * 3 + [
    ("", "wait", (), 2),
    ("", "shot", ("22-guide",), 0),
    ("guide next", "click", (926, 622), 1.2),
    ("guide next", "click", (926, 622), 1.2),
    ("guide OK", "click", (926, 622), 2.5),
    ("", "shot", ("23-handover",), 0),
    ("secretary", "click", (840, 610), 4),
    ("", "shot", ("24-login-bonus",), 0),
    ("secretary", "click", (840, 610), 2),
    ("secretary", "click", (840, 610), 2.5),
    ("", "shot", ("25-campaign-bonus",), 0),
    ("campaign OK", "click", (1187, 626), 2.5),
    ("campaign OK", "click", (1187, 626), 2.5),
    ("close the campaign", "click", (1194, 79), 3),
    ("tap to continue", "click", (667, 400), 2.5),
    ("tap to continue", "click", (667, 400), 2.5),
    ("", "shot", ("26-news",), 0),
    ("close the news", "click", (667, 668), 3),
    ("", "shot", ("27-home",), 0),
]


def yellow_in(pixels, left, top, right, bottom):
    box = pixels[top:bottom, left:right]
    return int(((box[..., 0] > 200) & (box[..., 1] > 150) & (box[..., 2] < 120)).sum())


def formation_pitch(pixels):
    """The flat green of the formation screen's pitch in its bottom left corner, which no grass of a match has."""
    return bool((np.abs(pixels[560:640, 50:180].reshape(-1, 3).mean(axis=0) - (31, 138, 73)) < 6).all())


def half_time_pitch(pixels):
    """The formation screen's pitch to the right of the secretary, flat green whether or not her talk dims it: a match's
    grass is never one colour over a stretch of it. Its colour, to be seen again a moment later: grass that a fade
    darkens all but flat changes its colour as it goes."""
    box = pixels[580:640, 600:720].reshape(-1, 3)
    red, green, blue = box.mean(axis=0)
    return (red, green, blue) if box.std(axis=0).max() < 0.5 and green > red + 20 and green > blue + 5 else None


# What click-until and wait-until wait for, from the pixels of the window.
SIGNS = {
    # The lesson's yellow arrow from the tired player's substitute on the bench to him on the pitch.
    "the half-time drag arrow": lambda pixels: formation_pitch(pixels) and yellow_in(pixels, 780, 320, 900, 460) > 500,
    "the half-time break": half_time_pitch,
}

# The longest black after a click that a player should meet: a scene change's fades, and no wait behind them.
BLACK_SECONDS = 0.3

# How long the picture after a tap's black has to stand before the tap counts as answered: a black after that is the
# next screen's own.
SCREEN_COME_SECONDS = 1

# How long click-until goes on before the road gives up.
UNTIL_SECONDS = 240


class Window:
    def __init__(self, display, slower=1):
        self.display = display
        self.slower = slower
        self.env = dict(os.environ, DISPLAY=display)

    def xdo(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.env, check=True, capture_output=True,
                              text=True).stdout

    def geometry(self):
        for _ in range(int(100 * self.slower)):
            found = subprocess.run(["xdotool", "search", "--name", "^Kelo$"], env=self.env, capture_output=True,
                                   text=True).stdout.split()
            if found:
                break
            time.sleep(0.2)
        else:
            sys.exit("window-road: the game's window did not open")
        out = self.xdo("getwindowgeometry", found[0])
        x, y = map(int, out.split("Position: ")[1].split()[0].split(","))
        w, h = map(int, out.split("Geometry: ")[1].split()[0].split("x"))
        return found[0], x, y, w, h

    def at(self, x, y):
        _, left, top, _, _ = self.geometry()
        self.xdo("mousemove", left + x, top + y)

    def picture(self):
        _, left, top, w, h = self.geometry()
        return ImageGrab.grab(xdisplay=self.display).crop((left, top, left + w, top + h))

    def small(self):
        return np.asarray(self.picture().convert("L").resize((333, 187)), dtype=np.float32)

    def watch(self, before, started, wait, limit):
        """Watches the window after a tap made at `started`, for at least `wait` seconds and then until it has stopped
        changing, up to `limit` seconds more: a loading screen or a text that is still being written holds the next
        click back, as it would hold back a person. Returns the seconds until the window first differed from `before`
        (None if it never did), the longest stretch in which it stayed all but black, a scene change's wait behind
        its black screen, the seconds until it first showed a picture again after a black (None without one), as
        the first chance does after Kick off, and the black stretches that came once the picture after that black had
        stood for a second: those belong to the screen that the tap led to, as the change from a match's first chance
        to its second does, and not to the tap."""
        first, black_since, blackest, back = None, None, 0.0, None
        last, still_since, shown_since, come, later = before, None, None, False, []
        while True:
            now = self.small()
            at = time.monotonic()
            come = come or (back is not None and shown_since is not None and at - shown_since >= SCREEN_COME_SECONDS)
            if now.mean() < 8:
                black_since, shown_since = black_since or at, None
            else:
                if black_since and come:
                    later.append(at - black_since)
                elif black_since:
                    blackest = max(blackest, at - black_since)
                    back = back or at - started
                black_since, shown_since = None, shown_since or at
            if first is None and np.abs(now - before).mean() > 0.8:
                first = at - started
            if np.abs(now - last).mean() < 0.3:
                still_since = still_since or at
            else:
                still_since = None
            last = now
            waited = at - started
            if waited >= wait and not black_since and still_since and at - still_since >= 0.25:
                break
            if waited >= wait + limit:
                break
            time.sleep(0.05 if waited < 2 else 0.25)
        if black_since and come:
            later.append(time.monotonic() - black_since)
        elif black_since:
            blackest = max(blackest, time.monotonic() - black_since)
        return first, blackest, back, later

    def blacks(self, seconds):
        """Watches the window for that long and returns each stretch in which it stayed all but black, as the change
        from one of a match's scenes to the next."""
        stretches, black_since = [], None
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            at = time.monotonic()
            if self.small().mean() < 8:
                black_since = black_since or at
            elif black_since:
                stretches.append(at - black_since)
                black_since = None
            time.sleep(0.05)
        return stretches

    def blacks_until(self, sign, limit):
        """Watches the window until it shows `sign`, up to `limit` seconds, and returns each stretch in which it stayed
        all but black meanwhile (None when the sign never came)."""
        stretches, black_since, seen = [], None, None
        end = time.monotonic() + limit
        while time.monotonic() < end:
            at = time.monotonic()
            pixels = self.picture()
            if np.asarray(pixels.convert("L").resize((333, 187)), dtype=np.float32).mean() < 8:
                black_since, seen = black_since or at, None
                continue
            if black_since:
                stretches.append(at - black_since)
                black_since = None
            shown = sign(np.asarray(pixels.convert("RGB"), dtype=np.int16))
            if shown is None:
                seen = None
            elif seen is None or np.abs(np.subtract(shown, seen[1])).max() >= 1:
                seen = (at, shown)
            elif at - seen[0] >= 0.3:
                return stretches
            time.sleep(0.05)
        return None

    def settle(self, limit):
        """Waits, up to `limit` seconds, until the window has stopped changing on a picture that is not black: the black
        between two of a match's scenes is no end of the match."""
        end = time.monotonic() + limit
        last = self.small()
        while time.monotonic() < end:
            time.sleep(0.3)
            now = self.small()
            if np.abs(now - last).mean() < 0.3 and now.mean() >= 8:
                return
            last = now

    def do(self, action, args, out):
        if action == "click":
            self.at(*args)
            time.sleep(0.05)
            self.xdo("click", 1)
        elif action == "dclick":
            self.at(*args)
            self.xdo("click", "--repeat", 2, "--delay", 80, 1)
        elif action == "drag":
            x1, y1, x2, y2 = args
            self.at(x1, y1)
            self.xdo("mousedown", 1)
            for step in range(1, 21):
                self.at(x1 + (x2 - x1) * step // 20, y1 + (y2 - y1) * step // 20)
                time.sleep(0.03)
            time.sleep(0.2)
            self.xdo("mouseup", 1)
        elif action == "type":
            self.xdo("type", "--delay", 60, args[0])
        elif action == "size":
            self.xdo("windowsize", self.geometry()[0], *args)
        elif action == "shot":
            self.picture().save(out / f"{args[0]}.png")


def mono(samples, channels, rate):
    samples = samples.astype(np.float32)
    if channels == 2:
        samples = samples[: len(samples) // 2 * 2].reshape(-1, 2).mean(axis=1)
    step = rate // ANALYSIS_RATE
    return samples[: len(samples) // step * step].reshape(-1, step).mean(axis=1)


def effects_heard(recording, sounds, threshold=0.6):
    """Every start of an effect or jingle in the recording: (seconds, name), by normalised cross-correlation."""
    mix = mono(np.frombuffer(recording.read_bytes(), dtype="<i2"), 2, RATE)
    size = 1 << int(np.ceil(np.log2(len(mix) + ANALYSIS_RATE)))
    spectrum = np.fft.rfft(mix, size)
    energy = np.concatenate([[0], np.cumsum(mix.astype(np.float64) ** 2)])
    heard = []
    for path in sorted(list(sounds.glob("se_*.wav")) + list(sounds.glob("jingle_*.wav"))):
        with wave.open(str(path)) as clip_file:
            clip = mono(np.frombuffer(clip_file.readframes(clip_file.getnframes()), dtype="<i2"),
                        clip_file.getnchannels(), clip_file.getframerate())[:ANALYSIS_RATE]
        if not clip.any() or len(clip) >= len(mix):
            continue
        corr = np.fft.irfft(spectrum * np.conj(np.fft.rfft(clip, size)), size)[: len(mix) - len(clip)]
        local = np.sqrt(np.maximum(energy[len(clip): len(mix)] - energy[: len(mix) - len(clip)], 1e-9))
        score = corr / (local * np.linalg.norm(clip))
        while True:
            at = int(np.argmax(score))
            if score[at] < threshold:
                break
            heard.append((at / ANALYSIS_RATE, path.stem))
            score[max(0, at - ANALYSIS_RATE // 5): at + ANALYSIS_RATE // 5] = 0
    return sorted(heard)


def music(recording, heard):
    """How much of the recording is sound at all, and its longest stretch of silence: music plays under every scene,
    so a long silence is music that stopped."""
    mix = mono(np.frombuffer(recording.read_bytes(), dtype="<i2"), 2, RATE)
    seconds = len(mix) // ANALYSIS_RATE
    loud = np.sqrt((mix[: seconds * ANALYSIS_RATE].reshape(seconds, -1).astype(np.float64) ** 2).mean(axis=1)) > 30
    longest, start, run = 0, 0, 0
    for second, sound in enumerate(loud):
        run = 0 if sound else run + 1
        if run > longest:
            longest, start = run, second - run + 1
    return (f"sound in {loud.mean() * 100:.0f} % of {seconds} s; longest silence {longest} s from {start} s; "
            f"{len(heard)} effects heard")


def processor_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_megabytes(pid):
    """The most memory that the process has held so far."""
    status = Path(f"/proc/{pid}/status").read_text()
    return int(next(line.split()[1] for line in status.splitlines() if line.startswith("VmHWM"))) // 1024


def step_name(index):
    what, action, args, _ = ROAD[index]
    return f"{index}: {what or ' '.join(map(str, (action, *args)))}"


def median(values):
    values = sorted(values)
    middle = len(values) // 2
    return values[middle] if len(values) % 2 else (values[middle - 1] + values[middle]) / 2


def road_steps(names):
    """The step of ROAD that each click of a run belongs to, with how many clicks of that step came before it: a
    click-until step takes every click up to the next step's, however many the machine needed."""
    steps = [(index, what, action) for index, (what, action, _, _) in enumerate(ROAD)
             if action in ("click", "dclick", "drag", "click-until")]
    place, seen, found = 0, {}, []
    for name in names:
        if (steps[place][2] == "click-until" and place + 1 < len(steps) and name == steps[place + 1][1]
                and name != steps[place][1]):
            place += 1
        step = steps[place][0]
        found.append((step, seen.get(step, 0)))
        seen[step] = seen.get(step, 0) + 1
        if steps[place][2] != "click-until" and place + 1 < len(steps):
            place += 1
    return found


def medians(records):
    """The median of each figure over several runs of the road: each click by its place on the road, the count of clicks
    behind more than BLACK_SECONDS of black, and the blacks between a match's scenes."""
    runs = [json.loads(path.read_text()) for path in records]
    print(f"Medians of {len(runs)} runs")
    print("       tap                          answer  black   back")
    by_place = {}
    for run in runs:
        for place, click in zip(road_steps([what for what, *_ in run["clicks"]]), run["clicks"]):
            by_place.setdefault(place, []).append(click)
    for place in sorted(by_place):
        seen = by_place[place]
        answers = [first for _, first, _, _ in seen if first is not None]
        backs = [back for _, _, _, back in seen if back is not None]
        answer = "  none" if len(answers) * 2 <= len(seen) else f"{median(answers):6.2f}"
        back = "      " if len(backs) * 2 <= len(seen) else f"{median(backs):6.2f}"
        black = median([black for _, _, black, _ in seen])
        what = seen[0][0] if not place[1] else f"{seen[0][0]} ({place[1] + 1})"
        print(f"{place[0]:4d}   {what:28s} {answer} {black:6.2f} {back}"
              f"{'' if len(seen) == len(runs) else f'  ({len(seen)} of the runs)'}")
    print(f"clicks behind more than {BLACK_SECONDS} s of black: median {median([run['dark'] for run in runs]):g} "
          f"({', '.join(str(run['dark']) for run in runs)})")
    peaks = [run["peak"] for run in runs if "peak" in run]
    if peaks:
        print(f"peak memory: median {median(peaks):g} MB ({', '.join(map(str, peaks))}), reached during steps "
              + "; ".join(run["peak_step"] for run in runs if "peak" in run))
    for what in dict.fromkeys(what for run in runs for what, _ in run["waits"]):
        stretches = [stretch for run in runs for name, found in run["waits"] if name == what for stretch in found]
        if stretches:
            print(f"{what}: {len(stretches)} blacks over the runs, median {median(stretches):.2f} s, longest "
                  f"{max(stretches):.2f} s")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--display")
    parser.add_argument("--pid", type=int)
    parser.add_argument("--out", type=Path)
    parser.add_argument("--sounds", type=Path)
    parser.add_argument("--slower", type=float, default=1,
                        help="how many times longer each wait is, for a game built to run slower, as with sanitizers")
    parser.add_argument("--to", help="the picture after which the road stops, such as 09-signings to play the scout's "
                        "reveal again and again; its figures are those of the clicks up to there")
    parser.add_argument("--medians", type=Path, nargs="+", help="the figures.json of several runs, to sum up")
    options = parser.parse_args()
    if options.medians:
        return medians(options.medians)
    if not (options.display and options.pid and options.out and options.sounds):
        parser.error("--display, --pid, --out and --sounds are needed to play the road")
    window = Window(options.display, options.slower)
    until_seconds = UNTIL_SECONDS * options.slower
    recording = options.out / "audio.raw"
    clicks = []
    # The share of a processor that the game took over a stretch of the road, as (what, share).
    loads = []
    # The black stretches seen while the road waited, as (what, seconds of each), and those that came after a tap once
    # its screen had come, which the next wait counts as its own: the kick-off's watch lasts into the second chance.
    waits, pending = [], []
    # The steps during which the game's peak memory rose, as (step, the peak after it in MB).
    rises = []
    for index, (what, action, args, wait) in enumerate(ROAD):
        wait *= options.slower
        if not Path(f"/proc/{options.pid}").exists():
            sys.exit(f"window-road: the game stopped before '{what or action}'")
        if index:
            peak = peak_megabytes(options.pid)
            if not rises or peak > rises[-1][1]:
                rises.append((step_name(index - 1), peak))
        if action == "click-until":
            x, y, sign = args
            given_up = time.monotonic() + until_seconds
            while not SIGNS[sign](np.asarray(window.picture().convert("RGB"), dtype=np.int16)):
                if time.monotonic() > given_up:
                    sys.exit(f"window-road: no sign of {sign} after {until_seconds:g} s of '{what}'")
                before = window.small()
                at = recording.stat().st_size / 4 / RATE
                window.do("click", (x, y), options.out)
                *answer, later = window.watch(before, time.monotonic(), wait, 6 * options.slower)
                clicks.append((at, what, *answer))
                pending += later
            continue
        if action in ("click", "dclick", "drag"):
            before = window.small()
            at = recording.stat().st_size / 4 / RATE
            window.do(action, args, options.out)
            # A drag is answered while it moves; its response is timed from the release.
            *answer, later = window.watch(before, time.monotonic(), wait, 6 * options.slower)
            clicks.append((at, what, *answer))
            pending += later
            continue
        if action == "cpu":
            before = processor_seconds(options.pid)
            time.sleep(wait)
            loads.append((what, (processor_seconds(options.pid) - before) / wait))
            continue
        if action == "wait-until":
            found = window.blacks_until(SIGNS[args[0]], until_seconds)
            if found is None:
                sys.exit(f"window-road: no sign of {args[0]} after {until_seconds:g} s of '{what}'")
            if waits and waits[-1][0] == what:
                waits[-1][1].extend(found)
            else:
                waits.append((what, found))
            window.settle(60 * options.slower)
            continue
        if action == "wait" and what:
            waits.append((what, pending + window.blacks(wait)))
            pending = []
            window.settle(60 * options.slower)
            continue
        if action != "wait":
            window.do(action, args, options.out)
        time.sleep(wait)
        if action != "shot":
            window.settle((60 if action == "wait" else 6) * options.slower)
        elif args[0] == options.to:
            break

    if pending:
        waits.append(("the screens after the last wait", pending))

    if (peak := peak_megabytes(options.pid)) > rises[-1][1]:
        rises.append((step_name(len(ROAD) - 1), peak))
    # The home screen, left alone: an idle menu sleeps between its frames.
    before = processor_seconds(options.pid)
    time.sleep(IDLE_SECONDS)
    loads.append(("the idle home screen", (processor_seconds(options.pid) - before) / IDLE_SECONDS))
    if (peak := peak_megabytes(options.pid)) > rises[-1][1]:
        rises.append(("the idle home screen", peak))
    # The steps that raised the peak most, and the one that set it.
    raised = sorted(((after - before, step) for (_, before), (step, after) in zip(rises, rises[1:])),
                    reverse=True)[:3]

    heard = effects_heard(recording, options.sounds)
    silent, slow, dark = 0, 0, 0
    print("   at    tap                          answer  black   back  effects (delay)")
    for at, what, first, black, back in clicks:
        sounds = [f"{name} ({(when - at) * 1000:.0f} ms)" for when, name in heard if 0 <= when - at < 0.5]
        silent += not sounds
        slow += first is None or first > 1 or black > 1
        dark += black > BLACK_SECONDS
        answer = "  none" if first is None else f"{first:6.2f}"
        shown = "      " if back is None else f"{back:6.2f}"
        print(f"{at:7.1f} s  {what:28s} {answer} {black:6.2f} {shown}  {' '.join(sounds) or '(no effect)'}")
    print(f"{len(clicks)} clicks, {silent} without an effect, {slow} answered after more than 1 s or behind more than "
          f"1 s of black, {dark} behind more than {BLACK_SECONDS} s of black; pictures in {options.out}")
    for what, stretches in waits:
        if stretches:
            print(f"{what}: {len(stretches)} blacks, median {sorted(stretches)[len(stretches) // 2]:.2f} s, longest "
                  f"{max(stretches):.2f} s")
        else:
            print(f"{what}: no black")
    print(music(recording, heard))
    for what, share in loads:
        print(f"{what}: {share * 100:.1f} % of a processor")
    print(f"peak memory {rises[-1][1]} MB, reached during step {rises[-1][0]}; the steps that raised it most: "
          + ", ".join(f"{step} (+{rise} MB)" for rise, step in raised))
    (options.out / "figures.json").write_text(json.dumps({
        "clicks": [(what, first, black, back) for _, what, first, black, back in clicks], "dark": dark,
        "waits": waits, "peak": rises[-1][1], "peak_step": rises[-1][0]}))


if __name__ == "__main__":
    main()
