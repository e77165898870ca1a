#pragma once

// The parts of the Windows API the window uses, on top of the tamed
// windows.h: common controls, the common dialogs and files dropped from the shell.
#include "plattform/Windows.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
