#pragma once
// The window's texts of a language as the installation ships them, for
// tests that build a table or a matchup without a session of that language.

#include <filesystem>

#include "view/Texts.h"

namespace mr::test {

inline const TWindowTexts& ShippedTexts(bool deutsch) {
    static const TWindowTexts de =
        LoadWindowTexts(std::filesystem::path(MR_SOURCE_DIR) / "data" / "Einstellungen" / "Beschreibung" / "Deutsch");
    static const TWindowTexts en =
        LoadWindowTexts(std::filesystem::path(MR_SOURCE_DIR) / "data" / "Einstellungen" / "Beschreibung" / "Englisch");
    return deutsch ? de : en;
}

}  // namespace mr::test
