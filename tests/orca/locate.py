#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints the centre of the first place on screen whose accessible name matches a regular
expression, as "X Y" in screen pixels, for the mouse of run-orca.sh; exit status 1 when none
shows. It looks into every application on the accessibility bus but Orca.

    locate.py REGEX"""

import re
import sys

import pyatspi


def places(accessible, depth=0):
    """The accessible and everything below it that shows, depth first."""
    if accessible is None or depth > 30:
        return
    if accessible.getState().contains(pyatspi.STATE_SHOWING):
        yield accessible
    for child in accessible:
        yield from places(child, depth + 1)


def main():
    wanted = re.compile(sys.argv[1])
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or application.name.lower() == "orca":
            continue
        for place in places(application):
            if wanted.search(place.name or ""):
                box = place.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                print(box.x + box.width // 2, box.y + box.height // 2)
                return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
