// The line stream over arbitrary entry texts: the input is split at zero
// bytes into the texts of a few entries with fixed names, and the bytes 1
// to 7 stand for "#include" lines (quoted, unquoted, with "..", missing
// targets, cycles), so that includes are found quickly. Every line handed
// out must be normalised and the stream must end; each line, also in the
// string table's mode, must be normalised as the tests' plain way does.

#include "../tests/archive/LineReference.h"
#include "Entries.h"
#include "archive/Big.h"
#include "archive/LineStream.h"
#include "bigwriter/BigWriter.h"
#include "model/Text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using mr::fuzz::Check;

const char* const kNames[] = {
    "data\\ini\\object\\orks\\a.ini",
    "data\\ini\\object\\orks\\b.inc",
    "data\\ini\\c.inc",
    "data\\ini\\weapon.ini",
    "data\\d.inc",
    "data\\ini\\object\\orks\\E.inc",
};

const char* const kIncludes[] = {
    "",
    "\n#include \"b.inc\"\n",
    "\n#include \"..\\..\\c.inc\" ; up two\n",
    "\n#include \"..\\weapon.ini\"\n",
    "\n\t#include \"e.inc\"\r\n",
    "\n#include \"a.ini\"\r",
    "\n#include \"..\\..\\..\\d.inc\n",
    "\n#include \\b.inc\n",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<mr::TBigEntry> entries = mr::fuzz::Entries(data, size, kNames, kIncludes);

    mr::TBig big;
    mr::TLoadProblems problems;
    Check(mr::BigFromMemory(mr::PackBig(entries), big, &problems) == mr::TBigStatus::Ok);
    Check(big.Inis.size() == entries.size());

    // Every line in both modes (the string table's keeps marks inside
    // quotes) as the plain way of the tests normalises it.
    std::string normalised;
    for (auto& ini : big.Inis) {
        for (std::string_view raw : mr::BinToSL(ini))
            for (const bool outsideQuotes : {false, true}) {
                mr::StringA(raw, normalised, outsideQuotes);
                Check(normalised == mr::reference::Normalised(raw, outsideQuotes));
            }
        ini.SL.clear();
    }

    mr::TLineStream stream(big, &problems);
    stream.IncludeBudget = (std::size_t(1) << 10) * mr::TLineStream::IncludedLineCost;
    std::size_t ownLines = 0;
    for (const auto& ini : big.Inis) ownLines += std::size_t(ini.Dateispeicher) + 1;
    for (std::int32_t i = 0; i < std::int32_t(big.Inis.size()); ++i) {
        std::size_t lines = 0;
        stream.Hilf1(i);
        while (stream.Next()) {
            ++lines;
            const std::string_view a0 = stream.A0;
            Check(a0.find('\t') == std::string_view::npos);
            Check(a0.find(';') == std::string_view::npos);
            Check(a0.find("//") == std::string_view::npos);
            Check(a0.empty() ||
                  (static_cast<unsigned char>(a0.front()) > ' ' && static_cast<unsigned char>(a0.back()) > ' '));
            Check(big.OL.size() <= big.Inis.size());
            Check(stream.Line >= 1);
        }
        stream.Release();
        Check(big.Inis[std::size_t(i)].SL.empty());
    }
    // One budget for the whole walk: the own lines, the budget's lines, and
    // the rest of the entries that were open when it ran out.
    Check(stream.LinesRead() <= 2 * ownLines + (std::size_t(1) << 10) + 1);
    // Reports point at lines that were read.
    for (const auto& p : problems.Items) Check(p.Line >= 1 && !p.Entry.empty());
    return 0;
}
