#pragma once

#include <filesystem>
#include <functional>
#include <vector>

class QWidget;

namespace valdrome {

class Laufsteuerung;

// What a window does with the paths dropped on it.
using Ablageempfaenger = std::function<void(const std::vector<std::filesystem::path>&)>;

// Lets files from a file manager be dropped on the window for as long as it
// lives. The drag is let in with files of this computer alone, and only while
// `laeufe` runs nothing; whether one or several, and what they are, the drop
// decides, so that the user is told why. `ablegen` gets the paths after the
// drop has ended, so that the file manager is not kept waiting.
void nimmAblagenAn(QWidget& fenster, const Laufsteuerung& laeufe, Ablageempfaenger ablegen);

}  // namespace valdrome
