// Arbitrary bytes as a .big archive: the directory scan, the line split of
// every entry and the line stream over every entry must stay inside the
// image and never crash or hang.

#include "archive/Big.h"
#include "archive/LineStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mr::TBig big;
    mr::TLoadProblems problems;
    const auto* bytes = reinterpret_cast<const char*>(data);
    if (mr::BigFromMemory(std::vector<char>(bytes, bytes + size), big, &problems) != mr::TBigStatus::Ok) return 0;

    const char* begin = big.BA.data();
    const char* end = begin + big.BA.size();
    for (auto& ini : big.Inis) {
        if (ini.Data.size() != std::size_t(ini.Dateispeicher)) std::abort();
        std::size_t chars = 0;
        for (std::string_view line : mr::BinToSL(ini)) {
            if (line.size() > 0 && (line.data() < begin || line.data() + line.size() > end)) std::abort();
            for (char c : line)
                if (c == '\r' || c == '\n') std::abort();
            chars += line.size();
        }
        if (chars > ini.Data.size()) std::abort();
    }

    mr::TLineStream stream(big, &problems);
    stream.IncludeBudget = (std::size_t(1) << 12) * mr::TLineStream::IncludedLineCost;
    for (std::int32_t i = 0; i < std::int32_t(big.Inis.size()); ++i) {
        stream.Hilf1(i);
        while (stream.Next()) {
            if (big.OL.size() > big.Inis.size() + 1) std::abort();
        }
        stream.Release();
    }
    return 0;
}
