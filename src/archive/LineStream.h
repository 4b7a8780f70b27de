#pragma once
// The normalised line stream that every definition parser reads: one
// archive entry's lines after StringA, with "#include" lines expanded in
// place through the include stack TBig::OL.
//
// A parser drives it line by line, in either of two equivalent forms:
//
//     L.Hilf1(I0);                         // open entry I0 of the archive
//     while (L.More()) {                   // I below the size of SL
//         L.Hilf2();                       // A, A0 := next line; #include
//         ... examine L.A and L.A0 ...
//         L.Hilf3();                       // back to the including entry
//     }
//     L.Release();                         // drop the entry's lines
//
//     L.Hilf1(I0);
//     while (L.Next()) { ... examine L.A and L.A0 ... }
//     L.Release();
//
// A parser sees an included entry's lines right after the "#include" line
// as if they stood in its place. The "#include" line itself reaches the
// parser once, with A0 the normalised line and A the resolved entry path.
// Included entries keep their lines cached in TIni::SL, so an entry that
// many files include is split only once per archive.

#include "archive/Big.h"
#include "model/LoadProblems.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mr {

// Normalises one raw line: Windows-1252 to UTF-8 (valid UTF-8 stays), cut
// at the first "//" and at the first ";" (also inside quotes), every tab to
// a blank, blanks and control characters trimmed at both ends.
std::string StringA(std::string_view s);
// The same into a buffer that keeps its capacity from line to line.
void StringA(std::string_view s, std::string& Out);
// With CommentsOnlyOutsideQuotes, "//" and ";" between double quotes stay
// (the string table's texts may hold them); a backslash inside quotes
// escapes the next character.
void StringA(std::string_view s, std::string& Out, bool CommentsOnlyOutsideQuotes);
// The same as a view: of s itself where the line needs no change but its
// ends cut (nearly every line of the game's files), else of Buffer.
std::string_view NormaliseLine(std::string_view s, std::string& Buffer, bool CommentsOnlyOutsideQuotes);

// The archive entry that an "#include" line names, lowered, from the rest
// of the normalised line after "#include": the path in double quotes, or
// without quotes the trimmed rest; relative to the folder of the top-level
// entry TopEntry (each "..\" goes one folder up). Empty when it names none.
std::string IncludeTarget(std::string_view TopEntry, std::string_view Rest);

class TLineStream {
public:
    explicit TLineStream(TBig& Big, TLoadProblems* Problems = nullptr);
    ~TLineStream();
    // The problem list may point at A0 (see Hilf2), so a stream stays put.
    TLineStream(const TLineStream&) = delete;
    TLineStream& operator=(const TLineStream&) = delete;

    TBig* Big;
    TLoadProblems* Problems;  // may be null; its Current* follow the lines

    std::int32_t I0 = -1;        // index of the top-level entry being read
    const TLines* SL = nullptr;  // the lines being read (top of the stack)
    std::int32_t I = 0;          // index of the next line of SL
    // The current line after StringA, valid until the next line; on an
    // "#include" line, the included entry's name instead.
    std::string_view A;
    // The current line after StringA, also on an "#include" line. Both view
    // the entry's bytes where the line needs no change but its ends cut, so
    // that most lines are never copied.
    std::string_view A0;

    // Where the current line came from: entry name and 1-based line number.
    // For the "#include" line it is the including entry.
    std::string Entry;
    int Line = 0;

    // Cut comments only outside double quotes (see StringA). Set for the
    // string table "data\lotr.str", whose texts may hold ";" or "//"; every
    // other entry is cut at the first "//" or ";" wherever it stands.
    bool CommentsOnlyOutsideQuotes = false;

    // What included entries may add to the whole walk of the archive (the
    // walk of one reader of the load, which reads the archive with up to
    // three) before every further "#include" is left unexpanded and the
    // place is reported once. Each included line counts its bytes and
    // IncludedLineCost more, so that empty lines count too. Guards against
    // data whose includes multiply (A includes B ten times, B includes C
    // ten times, ...) and against chains of top-level entries that include
    // each other (each reads the rest of the chain again). The stream
    // starts with four times the archive's length, at least MinIncludeBudget.
    static constexpr std::size_t IncludedLineCost = 32;
    static constexpr std::size_t MinIncludeBudget = std::size_t(64) << 20;
    std::size_t IncludeBudget = MinIncludeBudget;
    // What included lines have cost so far in this walk.
    std::size_t IncludedCost() const { return IncludedSoFar; }
    // Lines handed out so far in this walk, included lines and "#include"
    // lines counted alike: the work of the walk.
    std::size_t LinesRead() const { return LinesSoFar; }

    // Opens entry Index for reading: splits it (also caching the lines in
    // its TIni), empties the include stack and starts at its first line.
    void Hilf1(std::int32_t Index);
    // Fetches the next line into A and A0, advances I, then runs Include.
    void Hilf2();
    // Expands A when it is an "#include" line.
    void Include();
    // After each processed line: returns from every included entry that has
    // been read to its end.
    void Hilf3();

    // True while SL has lines left.
    bool More() const { return SL != nullptr && I < std::int32_t(SL->size()); }
    // Hilf3 for the line before, then Hilf2; false when the entry has ended.
    bool Next();
    // Drops the top-level entry's lines (and, of a file, its bytes) and the
    // include stack, so that a later "#include" of that entry reads it afresh.
    void Release();

private:
    std::string Buffer;  // a line that StringA changes, for A and A0 to view
    std::string Target;  // the entry an "#include" line names, for A to view
    // The room of the last released entry's lines, handed to the next
    // entry, so that the line lists of a load are not made anew per entry.
    TLines Spare;
    // The same for the buffer of an entry's bytes read from the file.
    TEntryBytes SpareBytes;
    std::size_t LargestEntry = 0;  // bytes of the archive's largest entry, once known
    // The lines Entry (and Nested) was taken for: they change only when an
    // entry is opened, included or left, not from line to line.
    const TLines* EntryLines = nullptr;
    bool Nested = false;  // the lines are those of an included entry
    std::size_t IncludedSoFar = 0;
    std::size_t LinesSoFar = 0;
    bool LimitReported = false;
    // Entries on the include stack, by index: the cycle test of an
    // "#include" is one look-up, however deep the stack.
    std::vector<bool> OpenEntries;
    void Push(std::int32_t Index);
    void Pop();
    void ClearStack();
    void Problem(TReason Reason);
    // Notes an entry whose bytes were not all there to read.
    void ReportShortRead(TIni& Ini);
    // Hands the current line to the problem list as a text of its own.
    void KeepCurrentText();
    // Hilf2 for a stream with a line left.
    void Step();
    // Entry, Nested and the problem list's entry for lines other than the
    // last line's.
    void NewLines();
};

}  // namespace mr
