#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints the centre of the first place on screen whose accessible name matches a regular
expression, as "X Y" in screen pixels, for the mouse of run-orca.sh; exit status 1 when none
shows. It looks into every application on the accessibility bus but Orca, through the AT-SPI
library's GObject bindings, which Orca itself uses.

    locate.py REGEX"""

import re
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def places(accessible, depth=0):
    """The accessible and everything below it that shows, depth first."""
    if accessible is None or depth > 30:
        return
    if accessible.get_state_set().contains(Atspi.StateType.SHOWING):
        yield accessible
    for index in range(accessible.get_child_count()):
        yield from places(accessible.get_child_at_index(index), depth + 1)


def main():
    wanted = re.compile(sys.argv[1])
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is None or (application.get_name() or "").lower() == "orca":
            continue
        for place in places(application):
            component = place.get_component_iface()
            if component is not None and wanted.search(place.get_name() or ""):
                box = component.get_extents(Atspi.CoordType.SCREEN)
                print(box.x + box.width // 2, box.y + box.height // 2)
                return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
