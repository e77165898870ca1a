#!/usr/bin/env python3
"""Tests scripts/windows-testbericht.py on JUnit reports made up for each way a run
under Wine can go wrong, and for the runs that are right."""

import contextlib
import io
import pathlib
import runpy
import tempfile
import types
import unittest
from xml.sax.saxutils import escape

QUELLEN = pathlib.Path(__file__).resolve().parents[2]
# The script as a module of its own, though its file name is no module name.
testbericht = types.SimpleNamespace(**runpy.run_path(str(QUELLEN / "scripts" / "windows-testbericht.py")))


def gtest(*tests, summary=True, skipped=(), failed=()):
    """The console output of a GoogleTest program that ran the tests named."""
    zeilen = [f"[==========] Running {len(tests)} tests from 1 test suite."]
    for test in tests:
        zeilen.append(f"[ RUN      ] {test}")
        if test in skipped:
            zeilen.append(f"[  SKIPPED ] {test} (0 ms)")
        elif test in failed:
            zeilen.append(f"[  FAILED  ] {test} (0 ms)")
        else:
            zeilen.append(f"[       OK ] {test} (0 ms)")
    if summary:
        bestanden = len(tests) - len(skipped) - len(failed)
        zeilen.append(f"[==========] {len(tests)} tests from 1 test suite ran. (1 ms total)")
        zeilen.append(f"[  PASSED  ] {bestanden} tests.")
        if skipped:
            zeilen.append(f"[  SKIPPED ] {len(skipped)} tests, listed below:")
            zeilen += [f"[  SKIPPED ] {test}" for test in skipped]
        if failed:
            zeilen.append(f"[  FAILED  ] {len(failed)} tests, listed below:")
    return "\n".join(zeilen) + "\n"


def fall(name, ausgabe="", status="run"):
    """One testcase element as ctest writes it."""
    innen = {"run": "", "fail": '<failure message=""/>',
             "notrun": '<skipped message="SKIP_RETURN_CODE=77"/>'}[status]
    return (f'<testcase name="{name}" classname="{name}" time="1" status="{status}">'
            f"{innen}<system-out>{escape(ausgabe)}</system-out></testcase>")


KERN = gtest("Lesen.Zeile", "Lesen.Leer")
FENSTER = gtest("WindowsFenster.Zeigt", "Fenster.Schliesst")
# A test that starts the test program again for one disabled test, which it
# ends early: the second program's lines stand before the first one's summary.
MIT_KIND = (gtest("Kind.Startet", summary=False)
            + "[==========] Running 1 test from 1 test suite.\n[ RUN      ] Kind.DISABLED_Wartet\n"
            + "[==========] 1 test from 1 test suite ran. (5 ms total)\n[  PASSED  ] 1 test.\n")

FAELLE = [
    # name, testcases of the report, tests expected, passes
    ("every test ran and passed",
     [fall("kern", KERN), fall("fenster", FENSTER), fall("e2e", "PASS")], "kern,fenster,e2e", True),
    ("a skipped GoogleTest test is no failure",
     [fall("fenster", gtest("WindowsA.B", "C.D", skipped=("C.D",)))], "fenster", True),
    ("a program started again by a test, before the summary",
     [fall("fenster", FENSTER), fall("kern", MIT_KIND)], "fenster,kern", True),
    ("a crash that ended with status 0 leaves no summary",
     [fall("fenster", FENSTER), fall("kern", gtest("Lesen.Zeile", summary=False))], "fenster,kern", False),
    ("GoogleTest reports a failure, the status says run",
     [fall("fenster", gtest("WindowsA.B", "C.D", failed=("C.D",)))], "fenster", False),
    ("ctest reports a failure",
     [fall("fenster", FENSTER), fall("e2e", "no window appeared", "fail")], "fenster,e2e", False),
    ("a test skipped by ctest",
     [fall("fenster", FENSTER), fall("msi", "SKIP: no package", "notrun")], "fenster,msi", False),
    ("an expected test missing from the report",
     [fall("fenster", FENSTER)], "fenster,kern", False),
    ("a test that was not expected",
     [fall("fenster", FENSTER), fall("fremd", "PASS")], "fenster", False),
    ("no Windows-only test passed",
     [fall("kern", KERN)], "kern", False),
    ("a summary that counts fewer passes than tests ran",
     [fall("fenster", FENSTER.replace("PASSED  ] 2", "PASSED  ] 1"))], "fenster", False),
]


class WindowsTestbericht(unittest.TestCase):
    def test_faelle(self):
        with tempfile.TemporaryDirectory() as ordner:
            for name, faelle, erwartet, besteht in FAELLE:
                with self.subTest(name):
                    bericht = pathlib.Path(ordner) / "bericht.xml"
                    bericht.write_text('<?xml version="1.0" encoding="UTF-8"?><testsuite>'
                                       + "".join(faelle) + "</testsuite>", encoding="utf-8")
                    meldungen = io.StringIO()
                    with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(meldungen):
                        status = testbericht.main([f"{bericht}:{erwartet}"])
                    self.assertEqual(status, 0 if besteht else 1, meldungen.getvalue())
                    if not besteht:
                        # Only the fault of the case, not one it brought by accident.
                        self.assertEqual(meldungen.getvalue().count("FAIL:"), 1, meldungen.getvalue())

    def test_unlesbarer_bericht(self):
        with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()):
            self.assertEqual(testbericht.main(["/nicht/da.xml:fenster"]), 1)


if __name__ == "__main__":
    unittest.main()
