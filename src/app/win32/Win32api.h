#pragma once

// The parts of the Windows API the window uses, on top of the tamed
// windows.h: common controls and the common dialogs.
#include "plattform/Windows.h"

#include <commctrl.h>
#include <commdlg.h>
