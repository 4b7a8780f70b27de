#pragma once
// The input of the fuzz targets that read several entries of an archive:
// the bytes are split at zero bytes into the texts of entries with fixed
// names, and the bytes 1 to N-1 stand for the N-1 given pieces of text
// (include lines, keywords), so that the fuzzer finds them quickly.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "bigwriter/BigWriter.h"

namespace mr::fuzz {

// Ends the run as a crash the fuzzer reports, with the input that made it.
inline void Check(bool ok) {
    if (!ok) std::abort();
}

// The entries spelled by the input, at most one per name, in the names' order.
template <std::size_t Names, std::size_t Pieces>
std::vector<TBigEntry> Entries(const std::uint8_t* data, std::size_t size, const char* const (&names)[Names],
                               const char* const (&pieces)[Pieces]) {
    std::vector<TBigEntry> entries;
    std::string text;
    std::size_t next = 0;
    auto flush = [&] {
        if (next < Names) entries.push_back({names[next++], text});
        text.clear();
    };
    for (std::size_t i = 0; i < size; ++i) {
        const auto b = data[i];
        if (b == 0)
            flush();
        else if (b < Pieces)
            text += pieces[b];
        else
            text.push_back(char(b));
    }
    flush();
    return entries;
}

}  // namespace mr::fuzz
