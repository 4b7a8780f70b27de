#pragma once
// The program's own text files: read whole into lines (CR LF, LF or CR end
// a line), written whole with CR LF after every line. Paths are UTF-8 texts;
// a stored path may use "\" or "/".

#include <filesystem>
#include <string>
#include <string_view>

#include "model/FsPath.h"
#include "model/Values.h"

namespace mr {

// True when a regular file exists at the path; false for an empty path and
// for a text that cannot name a file (see FsPath).
bool FileExists(std::string_view utf8);

// Splits a text into lines; a line end after the last line adds no empty line.
TStringList SplitLines(std::string_view text);

// Reads a whole text file (a UTF-8 byte-order mark is dropped).
// Throws TFileError when the file cannot be opened.
TStringList LoadLines(const std::filesystem::path& file);

// Writes every line followed by CR LF. The file is replaced only once the
// new one is written whole. Throws TFileError naming the file and the
// reason when it cannot; the previous file then stays as it was.
void SaveLines(const std::filesystem::path& file, const TStringList& lines);

}  // namespace mr
