#!/usr/bin/env python3
"""Writes the line puzzle's level file from the figures below.

Each figure is a list of strokes; a stroke is a list of dots (column 1-7, row 1-5, row 1 on top) joined by
straight lines along the grid (across, down or at 45 degrees). A line through several dots becomes one
solution entry per segment, in drawing order, so the hint leads the player along the figure.

    python3 tools/line_levels.py > assets/lines/levels.xml
"""
import sys

HINT_COUNT = [4, 4, 6, 7, 7, 6, 14, 12, 12, 19, 9, 14, 8, 6, 16, 24, 20, 26, 38, 36, 44, 26, 33, 39, 35, 34,
              42, 39, 44, 37, 42, 40, 39, 26, 37, 44, 46, 45, 52]


def dot(c, r):
    return 7 * (r - 1) + c


def segment_table():
    table = {}
    n = 1

    def add(a, b):
        nonlocal n
        table[frozenset((a, b))] = n
        n += 1
    for d in range(1, 29):
        add(d, d + 7)
    for r in range(1, 6):
        for c in range(1, 7):
            add(dot(c, r), dot(c, r) + 1)
    for r, cols in ((4, range(6, 0, -1)), (3, range(1, 7)), (2, range(6, 0, -1)), (1, range(1, 7))):
        for c in cols:
            add(dot(c, r), dot(c, r) + 8)
    for r, cols in ((4, range(7, 1, -1)), (3, range(2, 8)), (2, range(7, 1, -1)), (1, range(2, 8))):
        for c in cols:
            add(dot(c, r), dot(c, r) + 6)
    assert n == 107
    return table


def rect(c1, r1, c2, r2):
    return [(c1, r1), (c2, r1), (c2, r2), (c1, r2), (c1, r1)]


def diamond(c, r, k=1):
    return [(c, r - k), (c + k, r), (c, r + k), (c - k, r), (c, r - k)]


FIGURES = [
    ("Square", [rect(3, 2, 4, 3)]),
    ("Diamond", [diamond(4, 3)]),
    ("Arrow", [[(2, 3), (6, 3)], [(5, 2), (6, 3), (5, 4)]]),
    ("Kite", [diamond(4, 2), [(4, 3), (4, 5), (5, 5)]]),
    ("Sailboat", [[(4, 4), (4, 2), (5, 3), (4, 3)], [(3, 4), (5, 4), (6, 3)]]),
    ("Mountains", [[(1, 4), (3, 2), (4, 3), (5, 2), (7, 4)]]),
    ("House", [[(2, 3), (4, 1), (6, 3)], [(2, 3), (2, 5), (6, 5), (6, 3)], [(5, 2), (5, 1)], [(4, 5), (4, 4)]]),
    ("Envelope", [rect(3, 2, 5, 4), [(3, 2), (4, 3), (5, 2)], [(3, 4), (4, 3), (5, 4)]]),
    ("Star", [[(2, 3), (6, 3)], [(4, 1), (4, 5)], [(3, 2), (5, 4)], [(5, 2), (3, 4)]]),
    ("Car", [rect(1, 3, 7, 4), [(2, 3), (3, 2), (5, 2), (6, 3)], [(4, 2), (4, 3)]]),
    ("Fir tree", [[(4, 1), (6, 3), (2, 3), (4, 1)], [(4, 3), (4, 4)]]),
    ("Ladder", [[(3, 1), (3, 5)], [(5, 1), (5, 5)], [(3, 2), (5, 2)], [(3, 3), (5, 3)], [(3, 4), (5, 4)]]),
    ("Fish", [diamond(3, 3), [(4, 3), (5, 2), (5, 4), (4, 3)]]),
    ("Tent", [[(2, 4), (4, 2), (6, 4)], [(4, 2), (4, 4)]]),
    ("Table", [[(1, 2), (7, 2)], [(2, 2), (2, 5)], [(6, 2), (6, 5)], [(2, 3), (6, 3)]]),
    ("Castle", [rect(1, 3, 7, 5), [(1, 3), (1, 2), (2, 2), (2, 3)], [(6, 3), (6, 2), (7, 2), (7, 3)],
                [(3, 5), (4, 4), (5, 5)]]),
    ("Window", [rect(2, 1, 6, 5), [(4, 1), (4, 5)]]),
    ("Compass", [[(1, 3), (7, 3)], [(4, 1), (4, 5)], [(2, 1), (6, 5)], [(6, 1), (2, 5)], diamond(4, 3, 2)]),
    ("Bookshelf", [rect(1, 1, 7, 5), [(1, 2), (7, 2)], [(1, 3), (7, 3)], [(1, 4), (7, 4)]]),
    ("Box", [rect(1, 2, 6, 5), rect(2, 1, 7, 4), [(1, 2), (2, 1)], [(6, 2), (7, 1)], [(6, 5), (7, 4)],
             [(1, 5), (2, 4)]]),
    ("Brick wall", [rect(1, 1, 7, 5), [(1, 2), (7, 2)], [(1, 3), (7, 3)], [(1, 4), (7, 4)],
                    [(3, 1), (3, 2)], [(5, 1), (5, 2)], [(4, 2), (4, 3)], [(3, 3), (3, 4)], [(5, 3), (5, 4)],
                    [(4, 4), (4, 5)]]),
    ("Rocket", [rect(3, 2, 5, 5), [(3, 2), (4, 1), (5, 2)], [(3, 3), (1, 5), (3, 5)], [(5, 3), (7, 5), (5, 5)],
                diamond(4, 3), [(4, 4), (4, 5)], [(4, 1), (4, 2)]]),
    ("Bus", [rect(1, 1, 7, 4), [(1, 2), (7, 2)], [(3, 1), (3, 2)], [(5, 1), (5, 2)], [(6, 2), (6, 3)],
             [(2, 4), (2, 5), (3, 5), (3, 4)], [(5, 4), (5, 5), (6, 5), (6, 4)]]),
    ("Train", [[(1, 5), (7, 5)], rect(1, 2, 3, 4), rect(4, 2, 7, 4), [(3, 3), (4, 3)],
               [(1, 4), (1, 5)], [(3, 4), (3, 5)], [(4, 4), (4, 5)], [(7, 4), (7, 5)], [(6, 2), (6, 1), (7, 1)],
               [(5, 2), (5, 4)], [(1, 2), (3, 4)], [(3, 2), (1, 4)], [(6, 3), (7, 3)], [(6, 4), (6, 5)]]),
    ("Fortress", [rect(1, 2, 7, 5), [(1, 2), (1, 1), (2, 1), (2, 2)], [(6, 2), (6, 1), (7, 1), (7, 2)],
                  [(3, 5), (3, 3), (5, 3), (5, 5)], [(2, 3), (2, 4)], [(6, 3), (6, 4)], [(4, 2), (4, 1)],
                  [(4, 3), (4, 5)]]),
    ("Fence", [[(c, 1), (c, 5)] for c in range(1, 8)] + [[(1, 3), (7, 3)]]),
    ("Spider web", [rect(1, 1, 7, 5), [(1, 3), (7, 3)], [(4, 1), (4, 5)], [(2, 1), (6, 5)], [(6, 1), (2, 5)],
                    diamond(4, 3)]),
    ("Temple", [[(1, 2), (2, 1), (6, 1), (7, 2)], [(1, 2), (7, 2)], [(1, 5), (7, 5)]]
     + [[(c, 2), (c, 5)] for c in range(1, 8)]),
    ("Framed star", [rect(1, 1, 7, 5), [(1, 4), (4, 1), (7, 4), (1, 4)], [(1, 2), (7, 2), (4, 5), (1, 2)]]),
    ("Church", [[(1, 3), (3, 1), (5, 3)], [(1, 3), (1, 5), (7, 5), (7, 2), (6, 1), (5, 2), (5, 5)],
                [(1, 3), (5, 3)], [(5, 2), (7, 2)], [(2, 5), (2, 4), (3, 4), (3, 5)], [(3, 2), (3, 3)],
                [(6, 2), (6, 4)], [(5, 4), (7, 4)], [(4, 3), (4, 5)], [(4, 4), (5, 4)]]),
    ("Butterfly", [[(4, 1), (4, 5)], [(4, 3), (2, 1), (1, 1), (1, 5), (2, 5), (4, 3)],
                   [(4, 3), (6, 1), (7, 1), (7, 5), (6, 5), (4, 3)], [(1, 3), (4, 3), (7, 3)],
                   [(2, 1), (2, 5)], [(6, 1), (6, 5)], [(3, 1), (4, 2), (5, 1)], [(1, 4), (2, 4)],
                   [(6, 4), (7, 4)]]),
    ("Chessboard", [[(2, r), (6, r)] for r in range(1, 6)] + [[(c, 1), (c, 5)] for c in range(2, 7)]),
    ("City", [[(1, 5), (1, 2), (2, 2), (2, 1), (3, 1), (3, 3), (4, 3), (4, 2), (5, 2), (5, 1), (6, 1),
               (6, 3), (7, 3), (7, 5), (1, 5)], [(2, 2), (2, 5)], [(3, 3), (3, 5)], [(4, 3), (4, 5)],
              [(5, 2), (5, 5)], [(6, 3), (6, 5)], [(1, 3), (2, 3)], [(3, 4), (4, 4)],
              [(5, 3), (6, 3)]]),
    ("Crown", [rect(1, 4, 7, 5), [(1, 4), (1, 1), (2, 2), (3, 1), (4, 2), (5, 1), (6, 2), (7, 1), (7, 4)]]),
    ("Puzzle cube", [[(1, r), (4, r)] for r in range(2, 6)] + [[(c, 2), (c, 5)] for c in range(1, 5)]
     + [[(c, 2), (c + 1, 1)] for c in range(1, 5)] + [[(2, 1), (5, 1), (5, 4)]]
     + [[(4, r), (5, r - 1)] for r in range(3, 6)]),
    ("Gift", [rect(1, 2, 7, 5), [(4, 1), (4, 5)], [(1, 3), (7, 3)], [(1, 4), (7, 4)],
              [(4, 2), (3, 1), (2, 1), (3, 2)], [(4, 2), (5, 1), (6, 1), (5, 2)], [(2, 3), (2, 5)],
              [(6, 3), (6, 5)]]),
    ("Framed compass", [rect(1, 1, 7, 5), [(1, 3), (7, 3)], [(4, 1), (4, 5)], [(2, 1), (6, 5)],
                        [(6, 1), (2, 5)], diamond(4, 3, 2)]),
    ("Crate", [rect(1, 2, 6, 5), rect(2, 1, 7, 4), [(1, 2), (2, 1)], [(6, 2), (7, 1)], [(6, 5), (7, 4)],
               [(1, 5), (2, 4)], [(2, 5), (5, 2)], [(2, 2), (5, 5)], [(3, 2), (4, 1)], [(4, 2), (5, 1)],
               [(5, 2), (6, 1)]]),
    ("Rose window", [rect(1, 1, 7, 5), [(1, 3), (7, 3)], [(4, 1), (4, 5)], [(2, 1), (6, 5)], [(6, 1), (2, 5)],
                     diamond(4, 3, 2), diamond(4, 3), [(1, 2), (2, 1)], [(6, 1), (7, 2)]]),
]


def expand(stroke, table):
    out = []
    for (c1, r1), (c2, r2) in zip(stroke, stroke[1:]):
        dc, dr = c2 - c1, r2 - r1
        steps = max(abs(dc), abs(dr))
        assert steps > 0 and (dc == 0 or dr == 0 or abs(dc) == abs(dr)), (stroke, c1, r1, c2, r2)
        sc, sr = (dc > 0) - (dc < 0), (dr > 0) - (dr < 0)
        for i in range(steps):
            a = (c1 + sc * i, r1 + sr * i)
            b = (a[0] + sc, a[1] + sr)
            for c, r in (a, b):
                assert 1 <= c <= 7 and 1 <= r <= 5, (stroke, c, r)
            out.append(table[frozenset((dot(*a), dot(*b)))])
    return out


def main():
    table = segment_table()
    report = "--check" in sys.argv
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- The line puzzle's 39 levels. Written by tools/line_levels.py; edit the figures there. -->",
             "<levels>"]
    bad = False
    for level, (name, strokes) in enumerate(FIGURES, 1):
        segments = [s for stroke in strokes for s in expand(stroke, table)]
        want = HINT_COUNT[level - 1] if level <= len(HINT_COUNT) else None
        # A segment drawn twice would be one line of the picture for two of the level's entries.
        repeats = sorted({s for s in segments if segments.count(s) > 1})
        ok = len(segments) == want and not repeats
        if report or not ok:
            print(f"{level:2} {name:14} {len(segments):3} want {want} {'ok' if ok else 'WRONG'}"
                  f"{' (repeats segment ' + ', '.join(map(str, repeats)) + ')' if repeats else ''}",
                  file=sys.stderr)
        bad |= not ok
        lines.append(f"  <hint>")
        lines.append(f"    <name>{name}</name>")
        for k, s in enumerate(segments, 1):
            lines.append(f'    <object dot="{k}">{s}</object>')
        lines.append("  </hint>")
    lines.append("</levels>")
    if bad or len(FIGURES) != len(HINT_COUNT):
        sys.exit(f"{len(FIGURES)} figures; fix the figures marked WRONG above")
    print("\n".join(lines))


main()
