#pragma once
// The switch of the object buttons' hint, "Einstellungen\Hinweis.txt": its
// first line tells whether a click on an object button asks first.

#include <filesystem>

#include "model/Values.h"

namespace mr {

// True when the confirmation of an object button is to be shown: the first
// line of the hint file is a true boolean text. A missing file, or a first
// line that is no boolean text, shows it as well.
bool HinweisAnzeigen(const std::filesystem::path& file);

// Turns the confirmation off: "0" goes into the first line, the other
// lines stay; a missing file (and folder) is created.
void HinweisAusschalten(const std::filesystem::path& file);

}  // namespace mr
