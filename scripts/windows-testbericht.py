#!/usr/bin/env python3
"""Reads the JUnit reports of ctest runs under Wine and says whether every
expected test ran and passed.

    windows-testbericht.py BERICHT.xml:TEST,TEST... [BERICHT.xml:TEST,...]

Each report must hold exactly the tests named after it, each run and passed.
A GoogleTest program counts as passed only when its own closing summary says
so for every test it started: under Wine a crash often ends with status 0, and
then the summary is missing. At least one GoogleTest test whose name starts
with "Windows" must have passed, since those exist only in the Windows build.
"""

import re
import sys
import xml.etree.ElementTree as ET

BESTANDEN = re.compile(r"^\[       OK \] (\S+)", re.M)
ZUSAMMENFASSUNG = re.compile(r"^\[==========\] (\d+) tests? from .* ran", re.M)
GEMELDET_BESTANDEN = re.compile(r"^\[  PASSED  \] (\d+) tests?", re.M)
GEMELDET_UEBERSPRUNGEN = re.compile(r"^\[  SKIPPED \] (\d+) tests?, listed below", re.M)
UEBERSPRUNGEN = re.compile(r"^\[  SKIPPED \] ([A-Za-z]\S*)", re.M)
GEMELDET_FEHLER = re.compile(r"^\[  FAILED  \] ", re.M)


def letzte_zahl(muster, ausgabe):
    """The number in the last line that matches; None if none does. Tests that
    start the test program again put its output before the closing summary."""
    treffer = muster.findall(ausgabe)
    return int(treffer[-1]) if treffer else None


def gtest_fehler(ausgabe):
    """What is wrong with a GoogleTest program's output; None if nothing is."""
    gelaufen = letzte_zahl(ZUSAMMENFASSUNG, ausgabe)
    bestanden = letzte_zahl(GEMELDET_BESTANDEN, ausgabe)
    if gelaufen is None or bestanden is None:
        return "no GoogleTest summary: the program ended early"
    if GEMELDET_FEHLER.search(ausgabe):
        return "GoogleTest reports failed tests"
    uebersprungen = letzte_zahl(GEMELDET_UEBERSPRUNGEN, ausgabe) or 0
    if gelaufen == 0 or bestanden + uebersprungen != gelaufen:
        return f"{gelaufen} tests ran, {bestanden} passed, {uebersprungen} skipped"
    return None


def pruefe_bericht(pfad, erwartet, zaehler):
    """The faults of one report; counts GoogleTest tests into zaehler."""
    try:
        wurzel = ET.parse(pfad).getroot()
    except (OSError, ET.ParseError) as grund:
        return [f"{pfad}: no readable JUnit report ({grund})"]
    faelle = {}
    fehler = []
    for fall in wurzel.iter("testcase"):
        name = fall.get("name", "")
        if name in faelle:
            fehler.append(f"{name}: twice in {pfad}")
        faelle[name] = fall
    for name in sorted(set(erwartet) - set(faelle)):
        fehler.append(f"{name}: did not run ({pfad})")
    for name in sorted(set(faelle) - set(erwartet)):
        fehler.append(f"{name}: not expected in {pfad}")
    for name in erwartet:
        fall = faelle.get(name)
        if fall is None:
            continue
        ausgabe = fall.findtext("system-out") or ""
        if fall.find("skipped") is not None or fall.get("status") == "notrun":
            fehler.append(f"{name}: skipped ({ausgabe.strip()[-300:]})")
        elif fall.find("failure") is not None or fall.get("status") != "run":
            fehler.append(f"{name}: failed\n{ausgabe[-3000:]}")
        elif "[==========]" in ausgabe:
            grund = gtest_fehler(ausgabe)
            if grund:
                fehler.append(f"{name}: {grund}\n{ausgabe[-3000:]}")
        for test in sorted(set(UEBERSPRUNGEN.findall(ausgabe))):
            print(f"windows-test: {name}: skipped {test}")
        zaehler["programme"] += 1
        bestanden = BESTANDEN.findall(ausgabe)
        zaehler["gtest"] += len(bestanden)
        zaehler["windows"] += sum(1 for test in bestanden if test.startswith("Windows"))
    return fehler


def main(argumente):
    if not argumente:
        print(__doc__, file=sys.stderr)
        return 2
    zaehler = {"programme": 0, "gtest": 0, "windows": 0}
    fehler = []
    for argument in argumente:
        pfad, _, namen = argument.rpartition(":")
        fehler += pruefe_bericht(pfad, [n for n in namen.split(",") if n], zaehler)
    if zaehler["windows"] == 0:
        fehler.append("no Windows-only test passed")
    print(f"windows-test: {zaehler['programme']} ctest tests, "
          f"{zaehler['gtest']} GoogleTest tests passed, {zaehler['windows']} of them Windows-only")
    for meldung in fehler:
        print(f"FAIL: {meldung}", file=sys.stderr)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
