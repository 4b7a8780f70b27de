#pragma once
// The description files as the program ships them
// (data/Einstellungen/Beschreibung/<Sprache>/*.txt), built into it at build
// time. They stand in for a text that the user's Einstellungen folder lacks:
// a folder prepared by an older version keeps its files, and a key added
// since would otherwise show as the raw key.

#include <optional>
#include <string_view>

namespace mr {

// The bytes of the shipped file `file` of the language folder `language`
// ("Deutsch", "Englisch"); none for a file that is not shipped.
std::optional<std::string_view> ShippedDescription(std::string_view language, std::string_view file);

}  // namespace mr
