#pragma once
// Writes .big archives: a 16-byte header (signature, length, number of
// entries, offset of the first entry's data), the directory (per entry:
// offset and size as big-endian 32-bit numbers, the name and a zero byte),
// eight bytes after the directory, then the entries' data in directory
// order. Used by bigpack, the tests, the demo data and the benchmarks.

#include <filesystem>
#include <string>
#include <vector>

namespace mr {

struct TBigEntry {
    std::string Name;  // entry path with backslashes, e.g. "data\ini\weapon.ini"
    std::string Data;  // the entry's bytes
};

enum class TBigOrder {
    Sorted,   // ascending byte order of the A-Z-lowered names, as readers
              // that look entries up by bisection need
    AsGiven,  // exactly the order of the list (for odd archives in tests)
};

// Sorts entries into ascending byte order of their A-Z-lowered names (ties
// by the names as written).
void SortBigEntries(std::vector<TBigEntry>& Entries);

// Packs the entries into an archive image. Throws std::invalid_argument
// for an empty name or a name with a zero byte, std::length_error when the
// archive would reach 2 GiB.
std::vector<char> PackBig(std::vector<TBigEntry> Entries, TBigOrder Order = TBigOrder::Sorted);

// Every regular file below Folder as an entry named by its path relative
// to Folder with backslashes (Folder/data/ini/a.ini -> "data\ini\a.ini"),
// sorted. Throws std::filesystem::filesystem_error / std::runtime_error
// when the folder or a file cannot be read.
std::vector<TBigEntry> CollectFolder(const std::filesystem::path& Folder);

// Writes an image to a file; throws std::runtime_error on failure.
void WriteFile(const std::filesystem::path& Out, const std::vector<char>& Image);

// PackBig(CollectFolder(Folder)) written to Out.
void PackFolder(const std::filesystem::path& Folder, const std::filesystem::path& Out);

}  // namespace mr
