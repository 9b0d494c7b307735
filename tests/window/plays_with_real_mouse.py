#!/usr/bin/env python3
"""The game in a real window on a virtual X server, played with a real mouse: the boot, the menu, Genius on
a fresh store into the tutorial, its bulb at three steps (with the orbit drag between), and the first swipe,
which turns a plane. The outcome is read from the preference file and the log, the window's picture from
the server's screen, and the game must quit cleanly (under the sanitizers too: no leak report).

Exits 77 (skipped) when no X server can start here.
    plays_with_real_mouse.py --game build/morravel --points tests/window/tutorial_points.txt
"""
import argparse
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools'))
from virtual_display import Failure, NoDisplay, VirtualDisplay, WindowedGame, screen_points  # noqa: E402

WIDTH, HEIGHT = 540, 960
SKIPPED = 77


def sanitizer_environment(suppressions):
    # The sanitizer run's own leak options, with the suppressions for third-party libraries added, as the
    # tests that run the game do.
    env = dict(os.environ)
    if suppressions:
        env['LSAN_OPTIONS'] = env.get('LSAN_OPTIONS', '') + ':suppressions=' + suppressions
    return env


def play(game, points):
    game.wait_for_pref('IsFirstTime', 1)  # the boot is running
    game.tap(points['TapToStart'])
    game.wait_for_pref('LoginSuccess', 1)  # the menu has started
    time.sleep(3.3)  # its mode panel comes in
    # On a busy machine the panel can come in later than its 3.3 s: a press that found no button is made again.
    for attempt in range(3):
        game.tap(points['GeniusButton'])
        try:
            game.wait_for_pref('isGeniusBulb', 1, seconds=10)  # the tutorial's bulb is up
            break
        except Failure:
            if attempt == 2:
                raise

    game.until_logged('tutorial is 1', lambda: game.tap(points['BulbTap']))
    time.sleep(0.6)
    game.drag(points['Left'], points['Right'])
    game.wait_for_pref('Tutorial', 2)  # the orbit step is over: the scene reloads at step 2
    game.until_logged('tutorial is 2', lambda: game.tap(points['BulbTap']))
    game.wait_for_pref('Tutorial', 3)
    game.until_logged('tutorial is 3', lambda: game.tap(points['BulbTap']))
    time.sleep(0.6)
    game.until_logged('is swipe1', lambda: game.drag(points['2'], points['8']))
    game.wait_for_pref('Tutorial', 4)
    time.sleep(1.0)  # the plane's quarter turn


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--game', required=True)
    parser.add_argument('--points', required=True)
    parser.add_argument('--leak-suppressions')
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix='morravel-window-') as work:
        try:
            display = VirtualDisplay(WIDTH, HEIGHT, work)
        except NoDisplay as e:
            print(f'skipped: no X server to open the window on: {e}')
            return SKIPPED
        game = None
        try:
            points = dict(screen_points(args.game, args.points, WIDTH, HEIGHT))
            # The tutorial's steps are debug lines of the log.
            game = WindowedGame(args.game, display, work, args=('--verbose',),
                                env=sanitizer_environment(args.leak_suppressions))
            play(game, points)
            colours = display.colours()
            if colours <= 30:
                raise Failure(f'the window shows only {colours} colours')
            code = game.quit()
            log = game.log()
            if code != 0 or 'Sanitizer' in log or 'runtime error' in log:
                raise Failure(f'the game quit with {code}:\n{log}')
            if game.pref('Tutorial') != 4:
                raise Failure(f'the stored Tutorial step is {game.pref("Tutorial")}, not 4')
            print(f'played through the tutorial\'s first swipe; the window showed {colours} colours')
            return 0
        except Failure as e:
            print(f'FAILED: {e}')
            if game:
                game.quit()
                print('the game\'s log:\n' + game.log())
            return 1
        finally:
            display.close()


if __name__ == '__main__':
    sys.exit(main())
