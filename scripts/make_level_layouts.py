#!/usr/bin/env python3
"""Writes assets/levels/Level1.xml .. Level4.xml, the level layout files of the four cube scenes, and
assets/levels/Hotseat.xml, the hot-seat match's.

Every top tile locks the two vertical planes through it, its Top row plane ("val1") and its Top column plane
("val2"), so the floor under the character cannot be pulled away; "val3" and "val4" repeat them. Plane numbers
count from 1. tests/scenes/level_layout_files_test.cpp checks the files against the swipe rule.
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def top_planes(n, tile):
    row, column = divmod(tile - 1, n)
    row_plane, column_plane = n + row, column
    if n == 3:  # Level1's cube numbers its two vertical groups the other way round
        row_plane, column_plane = 3 * n - 1 - row_plane, n - 1 - column_plane
    return row_plane + 1, column_plane + 1


def hotseat_planes(tile):
    """The hot seat's 5 x 5 x 5 cube: the side on turn may not pull the floor from under its own character,
    so its tile locks the two vertical planes through it, as the levels' tiles do. The other side's floor is
    not locked: turning it away is how one side holds the other back, and it costs a plane turn of the turn's
    three. No tile locks a horizontal layer, so every side can always turn the top layer."""
    return top_planes(5, tile)


def layout(n, planes=None):
    planes = planes or (lambda tile: top_planes(n, tile))
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<levels>"]
    for tile in range(1, n * n + 1):
        row_plane, column_plane = planes(tile)
        lines.append("  <pos>")
        lines.append(f"    <name>{tile}</name>")
        for key, value in (("val1", row_plane), ("val2", column_plane), ("val3", row_plane),
                           ("val4", column_plane)):
            lines.append(f'    <object name="{key}">{value}</object>')
        lines.append("  </pos>")
    lines.append("</levels>")
    return "\n".join(lines) + "\n"


def main():
    folder = os.path.join(ROOT, "assets", "levels")
    os.makedirs(folder, exist_ok=True)
    for scene, n in enumerate(range(3, 7), start=1):
        with open(os.path.join(folder, f"Level{scene}.xml"), "w", encoding="utf-8") as out:
            out.write(layout(n))
    with open(os.path.join(folder, "Hotseat.xml"), "w", encoding="utf-8") as out:
        out.write(layout(5, hotseat_planes))


if __name__ == "__main__":
    main()
