#!/usr/bin/env python3
"""How much processor time the windowed game takes on a still picture, scene by scene.

Each case starts the game on a fresh store in a window on a virtual X server, reaches its scene with real
mouse presses (aimed from a headless rehearsal of the same presses), lets it settle, then reads the game's
user and system time from /proc over a few seconds. At rest the game should draw nothing and sleep; a
figure near one core (100%) means it redraws every frame.

    python3 tools/idle_cpu.py --game build/morravel [--size 720x1280] [--seconds 5] [--case NAME ...]
"""
import argparse
import os
import sys
import tempfile
import time

from virtual_display import VirtualDisplay, WindowedGame, screen_points


# name, the game's arguments, the buttons pressed in turn to reach the scene, what it shows.
CASES = [
    ('cube-level', ['--scene', 'Level1'], [], 'a cube level at rest'),
    ('cube-menu', ['--scene', 'Menu'], [], 'the menu, whose cube turns by itself'),
    ('cube-options', ['--scene', 'Menu'], ['OptionsButton'], "the menu's options"),
    ('cube-credits', ['--scene', 'Menu'], ['OptionsButton', 'CreditsButton'], 'the credits page'),
    ('cube-rank', ['--scene', 'Menu'], ['RankButton'], 'the rank screen'),
    ('lines-menu', ['--boot', 'lines'], [], "the line puzzle's menu"),
    ('lines-level-select', ['--boot', 'lines'], ['LevelsBtn'], 'its level select'),
    ('lines-level', ['--boot', 'lines'], ['LevelsBtn', 'Level 1'], 'level 1 before its clock starts'),
    ('lines-level-clock', ['--boot', 'lines'], ['LevelsBtn', 'Level 1', 'letsTryMsgBox'],
     'level 1 with its clock running'),
    ('lines-home-dialog', ['--boot', 'lines'], ['LevelsBtn', 'Level 1', 'letsTryMsgBox', 'backBtn'],
     'the home dialog, which pauses the level'),
    ('lines-skip-dialog', ['--boot', 'lines'], ['LevelsBtn', 'Level 1', 'letsTryMsgBox', 'skipBtn'],
     'the skip dialog'),
]
PRESS_GAP = 1.5  # seconds after each press: a scene load or a panel's fade


def rehearsal(work, name, presses):
    path = os.path.join(work, name + '.txt')
    with open(path, 'w') as f:
        f.write('frames 2\n')
        for button in presses:
            f.write(f'print-point "{button}"\ntap "{button}"\nwait {PRESS_GAP}\n')
    return path


def measure(binary, display, work, case, settle, seconds):
    name, args, presses, _ = case
    points = dict(screen_points(binary, rehearsal(work, name, presses), display.width, display.height, args))
    case_dir = os.path.join(work, name)
    os.mkdir(case_dir)
    game = WindowedGame(binary, display, case_dir, args)
    try:
        time.sleep(1.0)
        for button in presses:
            game.tap(points[button])
            time.sleep(PRESS_GAP)
        time.sleep(settle)
        before, start = game.cpu_seconds(), time.monotonic()
        time.sleep(seconds)
        used, spent = game.cpu_seconds() - before, time.monotonic() - start
    finally:
        game.quit()
    return 100.0 * used / spent


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--game', required=True)
    parser.add_argument('--size', default='720x1280',
                        help="the window, WIDTHxHEIGHT (by default the game's own)")
    parser.add_argument('--seconds', type=float, default=5.0, help='how long each case is measured')
    parser.add_argument('--settle', type=float, default=3.0, help='seconds of rest before measuring')
    parser.add_argument('--case', action='append', choices=[c[0] for c in CASES],
                        help='measure only these cases')
    args = parser.parse_args()
    cases = [c for c in CASES if not args.case or c[0] in args.case]
    with tempfile.TemporaryDirectory(prefix='morravel-idle-') as work:
        width, height = (int(side) for side in args.size.split('x'))
        display = VirtualDisplay(width, height, work)
        try:
            print(f'processor time of one core in a {args.size} window, over {args.seconds:g} s after '
                  f'{args.settle:g} s at rest:')
            for case in cases:
                percent = measure(args.game, display, work, case, args.settle, args.seconds)
                print(f'{percent:7.1f}%  {case[0]:<20} {case[3]}', flush=True)
        finally:
            display.close()
    return 0


if __name__ == '__main__':
    sys.exit(main())
