#pragma once
// The command line of the tools.

#include <string>
#include <vector>

namespace mr {

// The program's arguments as UTF-8 texts, the program's name first. On
// Windows main's argv holds them in the ANSI code page, where a name outside
// it ("Übung" on a Cyrillic system, any Cyrillic name on a German one)
// arrives as "?": there they are taken as UTF-16 from the system instead,
// and the console is switched to UTF-8, the encoding of everything the tools
// print. Elsewhere argv is returned as it is.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

}  // namespace mr
