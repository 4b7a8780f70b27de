#pragma once
// Values of the data that could not be read. The load goes on; the list is
// reported when it finishes so that a modder can mend the files.
//
// A problem holds the kind of its reason and the values the reason names,
// not a finished text: the text is made when the list is shown, in the
// interface language, from "Beschreibung/<Sprache>/Probleme.txt" (one
// "Kind=Text" line per kind below, "{0}", "{1}", ... for its values). The
// English texts are built in as well, for the tools and for a folder that
// lacks the file. A load with few problems formats nothing.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Text.h"

namespace mr {

// Every kind of reason with its English text. The name of a kind is its
// key in the description files.
#define MR_LOAD_REASONS(X)                                                                                           \
    /* A value text: numbers, constants and macros. */                                                               \
    X(NotANumber, "\"{0}\" is not a number")                                                                         \
    X(ConstantNotANumber, "the constant \"{0}\" has the value \"{1}\", not a number")                                \
    X(ConstantNotDefined, "the constant \"{0}\" is not defined")                                                     \
    X(ConstantFromItself, "the constant \"{0}\" is computed from itself")                                            \
    X(ConstantTooDeep, "the constant \"{0}\" is computed through more than {1} macros and constants")                \
    X(TooManySteps, "the value takes more than {0} steps")                                                           \
    X(MacroNoOperand, "the macro \"{0}\" lacks an operand")                                                          \
    X(MacroUnknown, "\"{0}\" is not one of the macros #ADD, #SUBTRACT, #MULTIPLY, #DIVIDE")                          \
    X(MacroNoParenthesis, "the macro \"{0}\" has no \"(\"")                                                          \
    X(MacroTooDeep, "the macro \"{0}\" is nested too deeply")                                                        \
    X(MacroNotClosed, "the macro \"{0}\" lacks its closing \")\"")                                                   \
    X(MacroTooManyOperands, "the macro \"{0}\" has more than two operands")                                          \
    X(DivisionByZero, "division by zero in \"{0}\"")                                                                 \
    X(MacroNotFinite, "the macro \"{0}\" has no finite result")                                                      \
    X(NotFinite, "the result is not a finite number (too large)")                                                    \
    X(MacroNoHash, "the macro \"{0}\" does not begin with \"#\"")                                                    \
    X(MacroTextAfter, "the macro \"{0}\" has more text after its closing \")\"")                                     \
    X(ExtraWordsAfter, "extra words ignored: \"{0}\" after \"{1}\"")                                                 \
    X(ExtraWords, "extra words ignored: \"{0}\"")                                                                    \
    X(BelowZero, "{0} below 0 ({1}) counts as 0")                                                                    \
    /* Blocks and lines of the definition files. */                                                                  \
    X(SlotNotASlot, "command set slot \"{0}\" is not a slot from 0 to {1}; line ignored")                            \
    X(ParentNotDefined, "the parent \"{0}\" of \"{1}\" is not defined before it: the child inherits nothing")        \
    /* #include lines. */                                                                                            \
    X(IncludeNoFile, "#include names no file; nothing included")                                                     \
    X(IncludeMissing, "#include target {0} is not in the archive; nothing included")                                 \
    X(IncludeItself, "#include of {0} inside itself; nothing included")                                              \
    X(IncludeBudget,                                                                                                 \
      "#include lines add more text to this load than it may read ({0} bytes, four times the archive, {1} more per " \
      "line) while reading {2}; this and every further #include of the load are left out")                           \
    X(IncludeTooDeep, "#include nested more than {0} files deep; the constants of {1} are left out")                 \
    /* Archives and the folder over the archive. */                                                                  \
    X(ShortRead,                                                                                                     \
      "only {0} of {1} bytes could be read: the archive changed during the load; the rest of the entry is left out") \
    X(ArchiveNotOpened, "the archive could not be opened")                                                           \
    X(ArchiveTooShort, "the archive is shorter than its 16-byte header")                                             \
    X(ArchiveTooLarge, "the archive is 2 GiB or larger")                                                             \
    X(ArchiveBadStart, "the archive header's data offset lies outside the archive")                                  \
    X(DirectoryCut, "the archive directory ends inside an entry's offset and size")                                  \
    X(EntryOutside, "entry data lies outside the archive (offset {0}, size {1}, archive length {2}); entry skipped") \
    X(LastNameCut, "the last entry's name runs past the end of the archive directory; it is cut there")              \
    X(FolderUnreadable, "a folder could not be read: {0}")                                                           \
    X(FileUnreadable, "the file could not be read: {0}")                                                             \
    X(NotARegularFile, "not a regular file; left out")                                                               \
    X(TooManyFiles, "more than {0} files; the rest is left out")                                                     \
    X(FileTooLarge, "the file is larger than 256 MiB, too large for a definition file; left out")                    \
    X(FileEmpty, "the file is empty (is it still being saved?)")

#define MR_REASON_KIND(name, english) name,
enum class TReasonKind : std::uint8_t { MR_LOAD_REASONS(MR_REASON_KIND) };
#undef MR_REASON_KIND

// Why a place could not be read. Two problems with equal reasons are the
// same fault (the list counts them as one line).
struct TReason {
    TReasonKind Kind = TReasonKind::NotANumber;
    std::vector<std::string> Values;  // filled into the kind's text as {0}, {1}, ...
    // The constant whose value held the fault ("" for the line's own value):
    // the text ends with "(in the constant ...)" (key InConstant).
    std::string InConstant;

    friend bool operator==(const TReason&, const TReason&) = default;
    friend std::strong_ordering operator<=>(const TReason&, const TReason&) = default;
};

// Every kind, in the order of TReasonKind.
const std::vector<TReasonKind>& AllReasonKinds();
// The key of a kind in the description files ("NotANumber").
std::string_view ReasonKey(TReasonKind k);
// The built-in English text of a kind, with its "{0}" marks.
std::string_view ReasonEnglish(TReasonKind k);
inline constexpr std::string_view InConstantKey = "InConstant";
inline constexpr std::string_view InConstantEnglish = "(in the constant \"{0}\")";

// The text with "{0}", "{1}", ... replaced by the values; a value is never
// looked at for marks itself, and a mark without a value stays as it is.
std::string FillIn(std::string_view text, const std::vector<std::string>& values);
// The reason's text from the text of its kind and of the constant suffix.
std::string ReasonText(const TReason& r, std::string_view kindText, std::string_view inConstantText);

struct TLoadProblem {
    std::string Entry;  // archive entry name
    int Line = 0;       // 1-based line number in that entry, 0 when unknown
    std::string Text;   // the line as read, cut when long (QuotedLine)
    TReason Reason;     // what was wrong

    // The reason in English, as the tools and the tests read it.
    std::string English() const { return ReasonText(Reason, ReasonEnglish(Reason.Kind), InConstantEnglish); }
};

class TLoadProblems {
public:
    std::vector<TLoadProblem> Items;

    // Where the line currently parsed comes from; set by the line stream.
    std::string CurrentEntry;
    int CurrentLine = 0;
    std::string CurrentText;
    // When set, the current line's text is read from here instead of
    // CurrentText: the line stream points it at its view of the line, so
    // that the text is not copied once more for every line of a load.
    const std::string_view* CurrentTextSource = nullptr;

    std::string_view Text() const { return CurrentTextSource ? *CurrentTextSource : std::string_view(CurrentText); }
    // A huge line is kept cut: every message and list that shows it stays small.
    void Add(TReason reason) { Items.push_back({CurrentEntry, CurrentLine, QuotedLine(Text()), std::move(reason)}); }
    void Add(std::string entry, int line, std::string_view text, TReason reason) {
        Items.push_back({std::move(entry), line, QuotedLine(text), std::move(reason)});
    }
};

}  // namespace mr
