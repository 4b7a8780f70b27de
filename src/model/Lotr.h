#pragma once
// String-table entries and the plain named item.

#include <string>
#include <string_view>

#include "model/Arena.h"

namespace mr {

// One entry of the string table. A real modification has a hundred
// thousand of them in each language, so the texts are kept in the arena of
// the load rather than in strings of their own; an entry is three views and
// a copy of it shares the texts. Views into the same arena stay valid as
// long as the database, however often the language switch swaps them.
class TLotr {
public:
    TLotr() = default;
    // An entry with copies of the texts in the arena; a label already in
    // lower case is kept once.
    TLotr(TArena& arena, std::string_view name, std::string_view realName, std::string_view wert)
        : RealName(arena.Keep(realName)), Wert(arena.Keep(wert)) {
        Name = name == realName ? RealName : arena.Keep(name);
    }

    std::string_view Name;      // the label in lower case, the lookup key
    std::string_view RealName;  // the label as written
    std::string_view Wert;      // the text; line breaks kept as the two characters \n
};

// A record that is nothing but a name.
class TName {
public:
    explicit TName(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

}  // namespace mr
