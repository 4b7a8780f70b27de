#pragma once
// String-table entries and the plain named item.

#include <string>

namespace mr {

// One entry of the string table.
class TLotr {
public:
    TLotr() = default;
    // A copy of an entry, or a stand-in such as "Does not exist".
    TLotr(std::string name, std::string realName, std::string wert)
        : Name(std::move(name)), RealName(std::move(realName)), Wert(std::move(wert)) {}

    std::string Name;      // the label in lower case, the lookup key
    std::string RealName;  // the label as written
    std::string Wert;      // the text; line breaks kept as the two characters \n
};

// A record that is nothing but a name.
class TName {
public:
    explicit TName(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

}  // namespace mr
