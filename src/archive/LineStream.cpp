#include "archive/LineStream.h"

#include "model/Text.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace mr {

namespace {

constexpr std::string_view kInclude = "#include";

// What the scan of a line found before its comment.
struct TScan {
    std::size_t Cut = 0;    // where the comment starts; the size without one
    bool NonAscii = false;  // a byte of 0x80 or above (maybe also later ones)
    bool Tab = false;       // a tab (maybe also a later one)
};

// The first "//" or the first ";", whichever comes first.
TScan ScanPlain(std::string_view s) {
    TScan r;
    const char* b = s.data();
    const std::size_t n = s.size();
    std::size_t i = 0;
    std::uint64_t highs = 0, tabs = 0;
#ifdef MR_BYTES16
    // Sixteen bytes at a time first; those with a mark are left to the
    // words below.
    unsigned highs16 = 0, tabs16 = 0;
    for (; i + 16 <= n; i += 16) {
        const TBytes16 v(b + i);
        if (v.MatchEither(';', '/') != 0) break;
        highs16 |= v.Highs();
        tabs16 |= v.Match('\t');
    }
    if (highs16 != 0) highs = kByteHighs;
    if (tabs16 != 0) tabs = 1;
#endif
    // Eight bytes at a time while none of them can start a comment.
    bool mark = false;
    for (; i + 8 <= n; i += 8) {
        const std::uint64_t v = Load8(b + i);
        if ((MatchBytes(v, ';') | MatchBytes(v, '/')) != 0) {
            mark = true;
            break;
        }
        highs |= v;
        tabs |= MatchBytes(v, '\t');
    }
    // The rest of a line of eight bytes or more as the word that ends it:
    // the bytes it shares with the last one held no comment mark.
    if (!mark && i < n && n >= 8) {
        const std::uint64_t v = Load8(b + n - 8);
        if ((MatchBytes(v, ';') | MatchBytes(v, '/')) == 0) {
            r.NonAscii = ((highs | v) & kByteHighs) != 0;
            r.Tab = (tabs | MatchBytes(v, '\t')) != 0;
            r.Cut = n;
            return r;
        }
    }
    r.NonAscii = (highs & kByteHighs) != 0;
    r.Tab = tabs != 0;
    for (; i < n; ++i) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (c >= 0x80)
            r.NonAscii = true;
        else if (c == '\t')
            r.Tab = true;
        else if (c == ';' || (c == '/' && i + 1 < n && b[i + 1] == '/')) {
            r.Cut = i;
            return r;
        }
    }
    r.Cut = n;
    return r;
}

// The same, but "//" and ";" between double quotes belong to the text (a
// backslash inside quotes escapes the next character, so \" does not end
// the quoted text).
TScan ScanOutsideQuotes(std::string_view s) {
    TScan r;
    r.Tab = true;
    const std::size_t n = s.size();
    bool quoted = false;
    for (std::size_t i = 0; i < n; ++i) {
        // Eight bytes at a time while none of them is a quote, a backslash
        // or can start a comment.
        while (i + 8 <= n) {
            const std::uint64_t v = Load8(s.data() + i);
            if (HasByte(v, '"') || HasByte(v, '\\') || HasByte(v, ';') || HasByte(v, '/')) break;
            if (v & kByteHighs) r.NonAscii = true;
            i += 8;
        }
        if (i >= n) break;
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80)
            r.NonAscii = true;
        else if (c == '"')
            quoted = !quoted;
        else if (quoted) {
            if (c == '\\' && i + 1 < n && static_cast<unsigned char>(s[i + 1]) < 0x80) ++i;
        } else if (c == ';' || (c == '/' && i + 1 < n && s[i + 1] == '/')) {
            r.Cut = i;
            return r;
        }
    }
    r.Cut = n;
    return r;
}

// The line trimmed, when it holds no comment mark (nor a lone "/"), only
// ASCII and no tab inside the kept text, so that it needs no more than its
// ends cut; false for any other line. The common line of the game's files,
// told and trimmed at a few steps per line: the steps that look for the
// marks also give the blanks at both ends. Part of the line stream's step,
// as its call would cost a fifth of it.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline bool
KeptPlain(std::string_view s, std::string_view& Kept) {
    const char* b = s.data();
    const std::size_t n = s.size();
    bool tab = false;
#ifdef MR_BYTES16
    if (n >= 16) {
        // The first and the last sixteen bytes, then those between.
        const TBytes16 head(b), tail(b + n - 16);
        if ((head.MatchEitherOrHigh(';', '/') | tail.MatchEitherOrHigh(';', '/')) != 0) return false;
        unsigned tabs = head.Match('\t') | tail.Match('\t');
        for (std::size_t i = 16; i + 16 < n; i += 16) {
            const TBytes16 v(b + i);
            if (v.MatchEitherOrHigh(';', '/') != 0) return false;
            tabs |= v.Match('\t');
        }
        // The non-blanks of the first and the last sixteen bytes.
        const unsigned first = ~head.BlanksOfAscii() & 0xFFFFu, last = ~tail.BlanksOfAscii() & 0xFFFFu;
        if (first == 0 || last == 0) {
            Kept = Trim(s);  // sixteen blanks at an end
        } else {
            const std::size_t from = std::size_t(std::countr_zero(first));
            const std::size_t to = n - 16 + std::size_t(31 - std::countl_zero(last)) + 1;
            Kept = s.substr(from, to - from);
        }
        return tabs == 0 || Kept.find('\t') == std::string_view::npos;
    }
#endif
    if (n >= 8) {
        // The first and the last eight bytes, then every word between: a
        // mark in the middle of a long line counts as much as one at an end.
        const std::uint64_t x = Load8(b), y = Load8(b + n - 8);
        const auto marked = [](std::uint64_t v) {
            return ((MatchBytes(v, ';') | MatchBytes(v, '/') | v) & kByteHighs) != 0;
        };
        if (marked(x) || marked(y)) return false;
        std::uint64_t tabs = MatchBytes(x, '\t') | MatchBytes(y, '\t');
        for (std::size_t i = 8; i + 8 < n; i += 8) {
            const std::uint64_t v = Load8(b + i);
            if (marked(v)) return false;
            tabs |= MatchBytes(v, '\t');
        }
        tab = tabs != 0;
        bool trimmed = false;
        if constexpr (std::endian::native == std::endian::little) {
            // A byte below 0x80 reaches 0x80 with 0x5F added when it is no
            // blank; no sum carries into the next byte.
            const std::uint64_t firstWord = (x + kByteOnes * 0x5F) & kByteHighs;
            const std::uint64_t lastWord = (y + kByteOnes * 0x5F) & kByteHighs;
            if (firstWord != 0 && lastWord != 0) {
                const std::size_t from = std::size_t(std::countr_zero(firstWord)) / 8;
                const std::size_t to = n - 8 + std::size_t(63 - std::countl_zero(lastWord)) / 8 + 1;
                Kept = s.substr(from, to - from);
                trimmed = true;
            }
        }
        if (!trimmed) Kept = Trim(s);  // eight blanks at an end
        return !tab || Kept.find('\t') == std::string_view::npos;
    }
    if (n >= 4) {
        // The first and the last four bytes cover the line.
        std::uint32_t low = 0, high = 0;
        std::memcpy(&low, b, 4);
        std::memcpy(&high, b + n - 4, 4);
        const std::uint64_t x = low | (std::uint64_t(high) << 32);
        if (((MatchBytes(x, ';') | MatchBytes(x, '/') | x) & kByteHighs) != 0) return false;
        tab = MatchBytes(x, '\t') != 0;
    } else if (n > 0) {
        // The first, the middle and the last byte cover a line of one to
        // three ("End", most short lines), tested as one word.
        const auto u = [b](std::size_t i) { return std::uint64_t(static_cast<unsigned char>(b[i])); };
        const std::uint64_t x = u(0) | u(n / 2) << 8 | u(n - 1) << 16;
        if (((MatchBytes(x, ';') | MatchBytes(x, '/') | x) & kByteHighs) != 0) return false;
        tab = MatchBytes(x, '\t') != 0;
    }
    Kept = Trim(s);
    return !tab || Kept.find('\t') == std::string_view::npos;
}

// The scan of a line without ";" and "/", which holds no comment whatever
// its quotes; false for a line with one. Most texts of the string table
// hold a byte above ASCII but no mark, and need not have their quotes
// followed byte by byte.
bool ScanUnmarked(std::string_view s, TScan& Result) {
    const char* b = s.data();
    const std::size_t n = s.size();
    std::size_t i = 0;
    unsigned highs = 0, tabs = 0;
#ifdef MR_BYTES16
    for (; i + 16 <= n; i += 16) {
        const TBytes16 v(b + i);
        if (v.MatchEither(';', '/') != 0) return false;
        highs |= v.Highs();
        tabs |= v.Match('\t');
    }
#endif
    for (; i < n; ++i) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (c == ';' || c == '/') return false;
        highs |= c & 0x80u;
        tabs |= c == '\t' ? 1u : 0u;
    }
    Result.Cut = n;
    Result.NonAscii = highs != 0;
    Result.Tab = tabs != 0;
    return true;
}

TScan Scan(std::string_view s, bool OutsideQuotes) {
    if (!OutsideQuotes) return ScanPlain(s);
    if (TScan r; ScanUnmarked(s, r)) return r;
    return ScanOutsideQuotes(s);
}

// The kept part of a line that needs no conversion: a view of s itself,
// unless a tab is left inside it, which becomes a blank in Out. Tabs mostly
// indent a line and go with the blanks at its ends, so the copy is rare.
std::string_view KeepUpTo(std::string_view s, const TScan& scan, std::string& Out) {
    const std::string_view kept = Trim(s.substr(0, scan.Cut));
    if (!scan.Tab || kept.find('\t') == std::string_view::npos) return kept;
    // s may be Out's own text: a copy first (assign copes with that).
    Out.assign(kept.data(), kept.size());
    std::replace(Out.begin(), Out.end(), '\t', ' ');
    return Out;
}

// Cuts a text at its last backslash; a text without one stays as it is.
void CutAtLastBackslash(std::string& s) {
    const auto k = s.rfind('\\');
    if (k != std::string::npos) s.erase(k);
}

const TLines kNoLines;

// A line with a comment mark, a byte above ASCII or a tab inside. Kept out
// of NormaliseLine, whose common case then saves and restores less.
#if defined(__GNUC__)
__attribute__((noinline))
#endif
std::string_view
NormaliseMarkedLine(std::string_view s, std::string& Buffer, bool CommentsOnlyOutsideQuotes) {
    const TScan scan = Scan(s, CommentsOnlyOutsideQuotes);
    // The conversion leaves ASCII as it is, so the kept part can be cut
    // from the raw bytes directly.
    if (!scan.NonAscii) return KeepUpTo(s, scan, Buffer);
    // Whether the line counts as UTF-8 or as Windows-1252 depends on all of
    // it, comment included: convert the whole line first, then cut it. A
    // line that is the buffer's own text goes through a copy.
    const std::less<const char*> before;
    const bool own =
        !Buffer.empty() && !before(s.data(), Buffer.data()) && before(s.data(), Buffer.data() + Buffer.size());
    if (own)
        IniToUtf8(std::string(s), Buffer);
    else
        IniToUtf8(s, Buffer);
    return KeepUpTo(Buffer, Scan(Buffer, CommentsOnlyOutsideQuotes), Buffer);
}

// NormaliseLine, made part of the line stream's own step: the call cost as
// much as a plain line's whole test.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline std::string_view
Normalise(std::string_view s, std::string& Buffer, bool CommentsOnlyOutsideQuotes) {
    // Without a comment mark, quotes change nothing either.
    if (std::string_view kept; KeptPlain(s, kept)) return kept;
    return NormaliseMarkedLine(s, Buffer, CommentsOnlyOutsideQuotes);
}

}  // namespace

std::string_view NormaliseLine(std::string_view s, std::string& Buffer, bool CommentsOnlyOutsideQuotes) {
    return Normalise(s, Buffer, CommentsOnlyOutsideQuotes);
}

void StringA(std::string_view s, std::string& Out, bool CommentsOnlyOutsideQuotes) {
    const std::string_view line = NormaliseLine(s, Out, CommentsOnlyOutsideQuotes);
    // assign copes with a text taken from the string itself.
    Out.assign(line.data(), line.size());
}

void StringA(std::string_view s, std::string& Out) { StringA(s, Out, false); }

std::string StringA(std::string_view s) {
    std::string out;
    StringA(s, out);
    return out;
}

std::string IncludeTarget(std::string_view TopEntry, std::string_view Rest) {
    std::string_view path = Trim(Rest);
    // The path in double quotes; the game also reads one without them.
    if (!path.empty() && path[0] == '"') {
        path.remove_prefix(1);
        path = Trim(path.substr(0, path.find('"')));
    }
    if (!path.empty() && path[0] == '\\') path.remove_prefix(1);
    if (path.empty()) return {};

    // Paths are relative to the folder of the top-level entry, also inside
    // included entries.
    std::string dir(TopEntry);
    CutAtLastBackslash(dir);
    while (path.starts_with("..\\")) {
        path.remove_prefix(3);
        CutAtLastBackslash(dir);
    }
    dir += '\\';
    dir += path;
    return LowerFull(dir);
}

TLineStream::TLineStream(TBig& Big_, TLoadProblems* Problems_) : Big(&Big_), Problems(Problems_) {
    IncludeBudget = std::max(MinIncludeBudget, 4 * (std::size_t(std::max(Big_.Dateispeicher, 0)) + 1));
}

TLineStream::~TLineStream() {
    // The last line stays the current text of the problem list.
    KeepCurrentText();
}

void TLineStream::KeepCurrentText() {
    if (Problems != nullptr && Problems->CurrentTextSource == &A0) {
        Problems->CurrentText.assign(A0);
        Problems->CurrentTextSource = nullptr;
    }
}

void TLineStream::Problem(TReason Reason) {
    if (Problems) Problems->Add(std::move(Reason));
}

void TLineStream::Push(std::int32_t Index) {
    TIni& ini = Big->Inis[std::size_t(Index)];
    if (OpenEntries.size() != Big->Inis.size()) OpenEntries.assign(Big->Inis.size(), false);
    OpenEntries[std::size_t(Index)] = true;
    Big->OL.emplace_back(&ini.SL, ini.Name, Index);
}

void TLineStream::Pop() {
    const std::int32_t k = Big->OL.back().Index;
    if (k >= 0 && std::size_t(k) < OpenEntries.size()) OpenEntries[std::size_t(k)] = false;
    Big->OL.pop_back();
}

void TLineStream::ClearStack() {
    while (!Big->OL.empty()) Pop();
}

void TLineStream::Hilf1(std::int32_t Index) {
    I0 = Index;
    ClearStack();
    I = 0;
    Entry.clear();
    EntryLines = nullptr;
    Nested = false;
    Line = 0;
    if (Index < 0 || Index >= std::int32_t(Big->Inis.size())) {
        SL = &kNoLines;
        return;
    }
    TIni& ini = Big->Inis[std::size_t(Index)];
    if (ini.SL.empty()) ini.SL.swap(Spare);
    LendRoom(ini, SpareBytes);
    // Room for the lines of the archive's largest entry at once (a line
    // every 8 bytes), so that the list is not made anew for every larger
    // entry; only the pages used are touched.
    if (LargestEntry == 0)
        for (const TIni& i : Big->Inis) LargestEntry = std::max(LargestEntry, std::size_t(i.Dateispeicher));
    if (ini.SL.empty() && ini.SL.capacity() < std::size_t(ini.Dateispeicher) / 16 + 1)
        ini.SL.reserve(LargestEntry / 8 + 1);
    SL = &BinToSL(ini);
    ReportShortRead(ini);
    Push(Index);
}

void TLineStream::ReportShortRead(TIni& Ini) {
    const std::size_t read = EntryBytes(Ini).size();
    if (Problems == nullptr || read >= std::size_t(Ini.Dateispeicher)) return;
    Problems->Add(Ini.Name, 0, {},
                  {TReasonKind::ShortRead, {std::to_string(read), std::to_string(Ini.Dateispeicher)}, {}});
}

// Inside Next as well: a plain line's whole step then runs without a call.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline void
TLineStream::Step() {
    const std::string_view raw = (*SL)[std::size_t(I)];
    // Both from the register: "A0 = A = ..." read A back from memory right
    // after its two halves were stored, a wait at every line.
    const std::string_view line = Normalise(raw, Buffer, CommentsOnlyOutsideQuotes);
    A = line;
    A0 = line;
    ++I;
    // SL is the top of the include stack.
    if (SL != EntryLines) NewLines();
    if (Nested) IncludedSoFar += raw.size() + IncludedLineCost;
    ++LinesSoFar;
    Line = I;
    if (Problems) {
        Problems->CurrentLine = Line;
        Problems->CurrentTextSource = &A0;
    }
    if (!A.empty() && A[0] == '#') Include();
}

void TLineStream::NewLines() {
    EntryLines = SL;
    const TSl& top = Big->OL.back();
    if (top.Name != Entry) Entry = top.Name;
    Nested = Big->OL.size() > 1;
    if (Problems && Problems->CurrentEntry != Entry) Problems->CurrentEntry = Entry;
}

void TLineStream::Hilf2() {
    if (!More()) {
        A = A0 = {};
        return;
    }
    Step();
}

void TLineStream::Include() {
    if (!A.starts_with(kInclude)) return;
    const std::string_view rest = A0.substr(kInclude.size());
    // "#includeX" is no include line.
    if (!rest.empty() && rest[0] != ' ' && rest[0] != '"') return;
    std::string top;
    if (I0 >= 0 && I0 < std::int32_t(Big->Inis.size())) top = Big->Inis[std::size_t(I0)].Name;
    Target = IncludeTarget(top, rest);
    A = Target;
    if (A.empty()) {
        Problem({TReasonKind::IncludeNoFile, {}, {}});
        return;
    }

    const int k = FindEntry(*Big, Target);
    if (k < 0) {
        Problem({TReasonKind::IncludeMissing, {Target}, {}});
        return;
    }
    TIni& ini = Big->Inis[std::size_t(k)];
    if (std::size_t(k) < OpenEntries.size() && OpenEntries[std::size_t(k)]) {
        Problem({TReasonKind::IncludeItself, {Target}, {}});
        return;
    }
    if (IncludedSoFar >= IncludeBudget) {
        if (!LimitReported) {
            Problem({TReasonKind::IncludeBudget,
                     {std::to_string(IncludeBudget), std::to_string(IncludedLineCost), top},
                     {}});
        }
        LimitReported = true;
        return;
    }
    // An entry without lines still costs its include.
    IncludedSoFar += IncludedLineCost;
    if (ini.SL.empty()) {
        BinToSL(ini);
        ReportShortRead(ini);
    }
    if (!Big->OL.empty()) Big->OL.back().I = I;
    Push(k);
    SL = &ini.SL;
    I = 0;
}

void TLineStream::Hilf3() {
    auto& ol = Big->OL;
    while (SL != nullptr && I >= std::int32_t(SL->size()) && !ol.empty()) {
        Pop();
        if (ol.empty()) return;
        SL = ol.back().SL;
        I = ol.back().I;
    }
}

bool TLineStream::Next() {
    // Hilf3 has nothing to do while the lines at hand last.
    if (!More()) {
        Hilf3();
        if (!More()) return false;
    }
    Step();
    return true;
}

void TLineStream::Release() {
    if (I0 >= 0 && I0 < std::int32_t(Big->Inis.size())) {
        TIni& ini = Big->Inis[std::size_t(I0)];
        if (ini.SL.capacity() > Spare.capacity()) ini.SL.swap(Spare);
        Spare.clear();
        // The current line views the bytes about to go: the problem list
        // keeps it as text, as at the stream's end.
        KeepCurrentText();
        A = A0 = {};
        ReleaseEntry(ini, &SpareBytes);
    }
    ClearStack();
    SL = nullptr;
    I = 0;
}

}  // namespace mr
