#!/usr/bin/env python3
"""Says whether every test ran and passed under Wine, from ctest's JUnit reports:

    windows-testbericht.py BERICHT.xml:TEST,TEST... [BERICHT.xml:TEST,...]

Each report must hold exactly the tests named after it, each run and passed. A
GoogleTest program passes only when its last summary counts every test it ran
as passed or skipped and none as failed: under Wine a crash often ends with
status 0, and then the summary is missing. At least one GoogleTest test whose
name starts with "Windows" must pass, since those exist only in the Windows build.
"""
import re
import sys
import xml.etree.ElementTree as ET


def zahl(muster, ausgabe):
    """The number in the last line that matches, since a test that starts the
    test program again puts that program's lines before the summary; None if none."""
    treffer = re.findall(r"^\[" + muster, ausgabe, re.M)
    return int(treffer[-1]) if treffer else None


def fehler_im_bericht(pfad, erwartet, bestanden):
    """The faults of one report; the GoogleTest tests that passed go into bestanden."""
    try:
        faelle = list(ET.parse(pfad).getroot().iter("testcase"))
    except (OSError, ET.ParseError) as grund:
        return [f"{pfad}: no readable JUnit report ({grund})"]
    namen = [fall.get("name") for fall in faelle]
    fehler = [f"{name}: twice in {pfad}" for name in sorted(set(namen)) if namen.count(name) > 1]
    fehler += [f"{name}: did not run ({pfad})" for name in sorted(set(erwartet) - set(namen))]
    fehler += [f"{name}: not expected in {pfad}" for name in sorted(set(namen) - set(erwartet))]
    for name, fall in zip(namen, faelle):
        ausgabe = fall.findtext("system-out") or ""
        gelaufen = zahl(r"==========\] (\d+) tests? from .* ran", ausgabe)
        ok = zahl(r"  PASSED  \] (\d+) tests?", ausgabe)
        uebersprungen = zahl(r"  SKIPPED \] (\d+) tests?, listed below", ausgabe) or 0
        if fall.get("status") != "run" or fall.find("failure") is not None or fall.find("skipped") is not None:
            fehler.append(f"{name}: {fall.get('status')}, not passed\n{ausgabe[-3000:]}")
        elif "[==========]" in ausgabe and (gelaufen is None or ok is None):
            fehler.append(f"{name}: no GoogleTest summary: the program ended early\n{ausgabe[-3000:]}")
        elif "[==========]" in ausgabe and (re.search(r"^\[  FAILED  \] ", ausgabe, re.M)
                                            or not gelaufen or ok + uebersprungen != gelaufen):
            fehler.append(f"{name}: {gelaufen} GoogleTest tests ran, {ok} passed, "
                          f"{uebersprungen} skipped, or some failed\n{ausgabe[-3000:]}")
        for test in sorted(set(re.findall(r"^\[  SKIPPED \] ([A-Za-z]\S*)", ausgabe, re.M))):
            print(f"windows-test: {name}: skipped {test}")
        bestanden += re.findall(r"^\[       OK \] (\S+)", ausgabe, re.M)
    return fehler


def main(argumente):
    bestanden, fehler = [], []
    for argument in argumente:
        pfad, _, namen = argument.rpartition(":")
        fehler += fehler_im_bericht(pfad, [name for name in namen.split(",") if name], bestanden)
    windows = sum(test.startswith("Windows") for test in bestanden)
    if not windows:
        fehler.append("no Windows-only test passed")
    print(f"windows-test: {len(bestanden)} GoogleTest tests passed, {windows} of them Windows-only")
    for meldung in fehler:
        print(f"FAIL: {meldung}", file=sys.stderr)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
