#!/usr/bin/env python3
"""How much processor time the windowed game takes, scene by scene: on a still picture, and while a player
orbits the camera or turns a plane of the cube once a second.

Each case starts the game on a fresh store in a window on a virtual X server, reaches its scene with real
mouse presses (aimed from a headless rehearsal of the same presses), lets it settle, then reads the game's
user and system time from /proc over a few seconds, during which a case with an action plays it through
xdotool. At rest the game should draw nothing and sleep; a figure near one core (100%) means it redraws
every frame. The game runs with --frame-stats (where the build has it): beside each figure stand the frames it drew a second at the
busiest (over the whole run) and the median time of drawing one.

    python3 tools/idle_cpu.py --game build/morravel [--size 720x1280] [--seconds 5] [--runs 3] [--case NAME ...]

With several --game builds each case is measured for each build in turn, run after run, so the builds share
the machine's load alike; the figures given are the medians of the runs.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

from virtual_display import VirtualDisplay, WindowedGame, screen_points


# A level's first popups closed: its objective, then the tutorial offer.
LEVEL_OPEN = ['ObjectiveYesClick', 'StartNoClick']
# Beside the cube, at the height of the hint under it, in screen pixels from the bottom left.
ORBIT_FROM, ORBIT_TO = (120.0, 200.0), (600.0, 200.0)

# name, the game's arguments, the buttons pressed in turn to reach the scene, what is done while measuring
# (None: nothing; 'orbit': a drag back and forth beside the cube; 'turns': a swipe over the top face a
# second, each way in turn), what it shows.
CASES = [
    ('cube-level', ['--scene', 'Level1'], [], None, 'a cube level at rest, its objective shown'),
    ('cube-level-open', ['--scene', 'Level1'], LEVEL_OPEN, None, 'a cube level at rest, its popups closed'),
    ('orbit-drag', ['--scene', 'Level1'], LEVEL_OPEN, 'orbit', 'a cube level orbited by a drag'),
    ('plane-turns', ['--scene', 'Level1'], LEVEL_OPEN, 'turns', 'a cube level, a plane turned a second'),
    ('cube-menu', ['--scene', 'Menu'], [], None, 'the menu, whose cube turns by itself'),
    ('cube-options', ['--scene', 'Menu'], ['OptionsButton'], None, "the menu's options"),
    ('cube-credits', ['--scene', 'Menu'], ['OptionsButton', 'CreditsButton'], None, 'the credits page'),
    ('cube-rank', ['--scene', 'Menu'], ['RankButton'], None, 'the rank screen'),
    ('lines-menu', ['--boot', 'lines'], [], None, "the line puzzle's menu"),
    ('lines-level-select', ['--boot', 'lines'], ['LevelsBtn'], None, 'its level select'),
    ('lines-level', ['--boot', 'lines'], ['LevelsBtn', 'Level 1'], None, 'level 1 before its clock starts'),
    ('lines-level-clock', ['--boot', 'lines'], ['LevelsBtn', 'Level 1', 'letsTryMsgBox'], None,
     'level 1 with its clock running'),
    ('lines-home-dialog', ['--boot', 'lines'], ['LevelsBtn', 'Level 1', 'letsTryMsgBox', 'backBtn'], None,
     'the home dialog, which pauses the level'),
    ('lines-skip-dialog', ['--boot', 'lines'], ['LevelsBtn', 'Level 1', 'letsTryMsgBox', 'skipBtn'], None,
     'the skip dialog'),
]
# The tiles a turn swipes over: a row of the top face that no tile of level 1 locks.
TURN_TILES = ('Top:7', 'Top:9')
PRESS_GAP = 1.5  # seconds after each press: a scene load or a panel's fade
STATS = re.compile(r'at most (\d+) in one.*\n.*\n.*\n.*draw\s+([\d.]+)')


def rehearsal(work, name, presses, action):
    path = os.path.join(work, name + '.txt')
    with open(path, 'w') as f:
        f.write('frames 2\n')
        for button in presses:
            f.write(f'print-point "{button}"\ntap "{button}"\nwait {PRESS_GAP}\n')
        if action == 'turns':
            f.write(''.join(f'print-point {tile}\n' for tile in TURN_TILES))
    return path


def frame_stats_flag(binary):
    """--frame-stats, where the build has it (an older one, measured for comparison, may not)."""
    shown = subprocess.run([binary, '--help'], capture_output=True, text=True, timeout=60).stdout
    return ['--frame-stats'] if '--frame-stats' in shown else []


def play(game, action, points, seconds):
    """Does the case's action for about `seconds`."""
    end = time.monotonic() + seconds
    if action == 'orbit':
        # Back and forth in 5 px steps, 200 pointer moves a second.
        steps = int((ORBIT_TO[0] - ORBIT_FROM[0]) / 5)
        sweep = [(ORBIT_FROM[0] + 5 * i, ORBIT_FROM[1]) for i in range(steps + 1)]
        path = []
        while len(path) * 0.005 < seconds:
            path += sweep + sweep[::-1]
        game.stroke(path[:int(seconds / 0.005)])
    elif action == 'turns':
        tiles = [points[t.split(':')[-1]] for t in TURN_TILES]  # printed by object name
        turn = 0
        while time.monotonic() < end:
            second = time.monotonic() + 1.0
            game.drag(tiles[turn % 2], tiles[(turn + 1) % 2], steps=8, step_seconds=0.02)
            turn += 1
            time.sleep(max(0.0, min(second, end) - time.monotonic()))
    time.sleep(max(0.0, end - time.monotonic()))


def measure(binary, display, work, case, settle, seconds):
    """The share of a core used over the measured span, and the game's frame stats (the most frames drawn
    in one second, the median time of drawing one in ms) or None where it printed none."""
    name, args, presses, action, _ = case
    points = dict(screen_points(binary, rehearsal(work, name, presses, action), display.width, display.height,
                                args))
    case_dir = tempfile.mkdtemp(prefix=name + '-', dir=work)
    game = WindowedGame(binary, display, case_dir, [*frame_stats_flag(binary), *args])
    try:
        time.sleep(1.0)
        for button in presses:
            game.tap(points[button])
            time.sleep(PRESS_GAP)
        time.sleep(settle)
        before, start = game.cpu_seconds(), time.monotonic()
        play(game, action, points, seconds)
        used, spent = game.cpu_seconds() - before, time.monotonic() - start
    finally:
        game.quit()
    found = STATS.search(game.log())
    stats = (int(found.group(1)), float(found.group(2))) if found else None
    return 100.0 * used / spent, stats


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--game', required=True, action='append', help='a build of the game; may be repeated')
    parser.add_argument('--size', default='720x1280',
                        help="the window, WIDTHxHEIGHT (by default the game's own)")
    parser.add_argument('--seconds', type=float, default=5.0, help='how long each case is measured')
    parser.add_argument('--settle', type=float, default=3.0, help='seconds of rest before measuring')
    parser.add_argument('--runs', type=int, default=1, help='runs of each case and build; medians are given')
    parser.add_argument('--case', action='append', choices=[c[0] for c in CASES],
                        help='measure only these cases')
    args = parser.parse_args()
    cases = [c for c in CASES if not args.case or c[0] in args.case]
    with tempfile.TemporaryDirectory(prefix='morravel-idle-') as work:
        width, height = (int(side) for side in args.size.split('x'))
        display = VirtualDisplay(width, height, work)
        try:
            print(f'processor time of one core in a {args.size} window, over {args.seconds:g} s after '
                  f'{args.settle:g} s at rest, median of {args.runs} run(s); drawn frames a second at the '
                  'busiest; median ms to draw one:')
            for case in cases:
                runs = {game: [] for game in args.game}
                for _ in range(args.runs):
                    for game in args.game:
                        runs[game].append(measure(game, display, work, case, args.settle, args.seconds))
                for game in args.game:
                    percent = statistics.median(r[0] for r in runs[game])
                    stats = [r[1] for r in runs[game] if r[1]]
                    shown = (f'{max(s[0] for s in stats):4d}/s {statistics.median(s[1] for s in stats):7.2f} ms'
                             if stats else ' ' * 15)
                    label = f'  {game}' if len(args.game) > 1 else ''
                    print(f'{percent:7.1f}%  {shown}  {case[0]:<20} {case[4]}{label}', flush=True)
        finally:
            display.close()
    return 0


if __name__ == '__main__':
    sys.exit(main())
