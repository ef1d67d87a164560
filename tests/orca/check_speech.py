#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays the steps of a table of cases to the game beside a real Orca (run-orca.sh) and checks
what Orca spoke after each step against the table.

    check_speech.py --game ORCA_GAME --cases speech_cases.py [--work FOLDER]

The table's form is described in speech_cases.py. Each step waits for the texts its row
expects, then for Orca to stand still. A run in which a row does not hold, or that fails, is
played once more from the start, and the second run decides: on a loaded machine Qt 6.4 may
hand a key to the game before Orca has heard it, or the window may lose the focus for a moment,
and Orca then stays silent. Exit status: 0 when every row holds, 1 when one does not, when both
runs failed, or when the run cannot be set up (the reason is printed), 77 when Orca is not
installed (CTest skips)."""

import argparse
import importlib.util
import os
import re
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
# A run is ended when no stage of it has finished for this many seconds times the factor that
# run-orca.sh works out from how long Orca took to start (its file "scale"): its longest stage
# waits at most 60 s times the factor (what a step awaits, then Orca's settling). Until Orca
# has started, run-orca.sh bounds its own waits.
STEP_SECONDS = 90
RUNS = 2


def read_table(path):
    """The table module: its SEED, START, ANY and CASES, and LOCALE if it has one."""
    sys.dont_write_bytecode = True  # no cache folder in the source tree
    found = importlib.util.spec_from_file_location("speech_cases", path)
    table = importlib.util.module_from_spec(found)
    found.loader.exec_module(table)
    return table


def awaited(expected, table):
    """The texts a row expects to hear, for the run to wait for."""
    if isinstance(expected, tuple):
        return [text for one in expected for text in awaited(one, table)]
    if isinstance(expected, table.Then):
        return [expected.news, expected.place]
    if isinstance(expected, table.Once):
        return [expected.text]
    if expected == table.ANY or expected.startswith("!"):
        return []
    return [expected]


def play(game, seed, locale, start, steps, work):
    """Runs the steps, each (keys, texts awaited), in the locale; returns Orca's version, the
    start-up speech and each step's speech, or None when the run failed."""
    output = work / "speech.txt"
    command = [str(HERE / "run-orca.sh"), "-w", str(work), "-s", str(seed), "-l", locale]
    for text in start:
        command += ["-a", text]
    command += [game, str(output)]
    steps = ["\t".join([keys] + texts) for keys, texts in steps]
    # A session of its own, so that a run that stalls is ended with all it started.
    process = subprocess.Popen(command + steps, stdin=subprocess.DEVNULL, start_new_session=True)
    status = watch(process, work)
    if status is None:
        return None
    if status == 77:
        sys.exit(77)
    if status != 0:
        print(f"the run failed ({status})")
        ends = (("Orca's log", "orca.log", 30), ("the game's output", "game.log", 60))
        for title, name, count in ends:
            if (work / name).exists():
                print(f"the end of {title}:")
                print("\n".join((work / name).read_text(errors="replace").splitlines()[-count:]))
        return None
    heard = output.read_text(encoding="utf-8").splitlines()
    if len(heard) != len(steps) + 2:
        print(f"{len(heard) - 1} lines of speech for {len(steps)} steps and the start")
        return None
    return heard


def watch(process, work):
    """Waits for the run to end; its exit status, or None when it was ended for standing still:
    no stage finished (a line of run.log) within STEP_SECONDS times the run's factor."""
    stages, progress = -1, time.monotonic()
    while True:
        try:
            return process.wait(timeout=1)
        except subprocess.TimeoutExpired:
            pass
        log = work / "run.log"
        count = len(log.read_text(errors="replace").splitlines()) if log.exists() else 0
        if count != stages:
            stages, progress = count, time.monotonic()
        scale = work / "scale"
        if not scale.exists():
            continue
        limit = STEP_SECONDS * int(scale.read_text().strip() or 1)
        if time.monotonic() - progress > limit:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            print(f"the run stood still for {limit} s after: {log.read_text().splitlines()[-1:]}")
            return None


def orca_version(line):
    """Orca's major version from what `orca --version` printed ("43.1", "Orca version 48.1")."""
    found = re.search(r"(\d+)\.\d+", line)
    return int(found.group(1)) if found else 0


def holds(expected, heard, table, version):
    if isinstance(expected, tuple):
        return all(holds(one, heard, table, version) for one in expected)
    if isinstance(expected, table.Then):
        first, second = expected.order(version)
        once = all(len(re.findall(text, heard)) == 1 for text in (first, second))
        return once and re.search(rf"{first}.* \| .*{second}", heard) is not None
    if isinstance(expected, table.Once):
        return len(re.findall(expected.text, heard)) == 1
    if expected == table.ANY:
        return True
    if expected.startswith("!"):
        return re.search(expected[1:], heard) is None
    return re.search(expected, heard) is not None


def shown(expected, table, version):
    """A row's expectation as the given Orca must meet it."""
    if isinstance(expected, tuple):
        return tuple(shown(one, table, version) for one in expected)
    if isinstance(expected, table.Then):
        return "{} then {}, once each".format(*expected.order(version))
    if isinstance(expected, table.Once):
        return f"{expected.text}, once"
    return expected


def check(table, heard, version):
    """Prints each row with what was heard after its step; returns how many did not hold."""
    failed, step = 0, 0
    for row, (keys, expected) in enumerate(table.CASES, 1):
        if keys != table.START:
            step += 1
        said = heard[step] if keys != table.START else heard[0]
        ok = holds(expected, said, table, version)
        failed += not ok
        print(f"{'ok  ' if ok else 'FAIL'} row {row}: {keys} -> {said!r}")
        if not ok:
            print(f"     expected: {shown(expected, table, version)}")
    return failed


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("--game", required=True)
    arguments.add_argument("--cases", required=True)
    arguments.add_argument("--work", default=None)
    options = arguments.parse_args()
    table = read_table(options.cases)
    work = Path(options.work or f"/tmp/check-speech.{os.getpid()}").resolve()
    start = [text for keys, expected in table.CASES if keys == table.START
             for text in awaited(expected, table)]
    steps = [(keys, awaited(expected, table)) for keys, expected in table.CASES
             if keys != table.START]
    shutil.rmtree(work, ignore_errors=True)
    for run in range(1, RUNS + 1):
        folder = work / f"run{run}"
        print(f"run {run} of at most {RUNS}, Orca's whole log in {folder / 'orca.log'}")
        heard = play(options.game, table.SEED, getattr(table, "LOCALE", "C.UTF-8"), start, steps,
                     folder)
        if heard is None:
            continue
        print(f"heard through {heard[0]}")
        failed = check(table, heard[1:], orca_version(heard[0]))
        print(f"speech cases: {len(table.CASES) - failed} held, {failed} did not")
        if not failed:
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
