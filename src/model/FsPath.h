#pragma once
// Paths of files named by UTF-8 texts (archives, settings, tool arguments):
// the one conversion between a text and a file-system path, so that no
// path conversion throws out of the core.

#include <filesystem>
#include <string>
#include <string_view>

namespace mr {

// A UTF-8 path text as a file-system path; never throws. Off Windows the
// bytes are the path as they stand (a name that is no valid UTF-8 is legal
// there), and a backslash is a folder separator too, so paths written on
// Windows keep working. On Windows paths are UTF-16: a byte that belongs to
// no valid UTF-8 sequence becomes "|", which no Windows file name holds, so
// such a path names no file and reading it fails as for a missing file.
std::filesystem::path FsPath(std::string_view utf8);

// The path as UTF-8 text with "/" separators, for messages; never throws
// (on Windows a lone UTF-16 surrogate shows as "?").
std::string PathText(const std::filesystem::path& p);

}  // namespace mr
