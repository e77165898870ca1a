# Tests of the desktop program (Qt Test).
