/*
 * Turns the times and the problems of a finished load into display text; it keeps no state and
 * only reads what it is given. LoadMessage builds the short notice from the time line and two
 * optional counts. ProblemLines builds the detailed list: GroupProblems sorts the problems by
 * KindOf, SameProblems folds repeats within a kind, and SameLine words each fold through
 * ReasonText. The grouping steps pass pointers into the caller's TLoadProblems, so that object
 * must stay alive and unchanged while their results are in use.
 */
#include "view/LoadReport.h"

#include <cstdio>
#include <map>
#include <string_view>
#include <utility>

namespace mr {

std::string SecondsText(std::chrono::system_clock::duration d, char point) {
    // A negative span, as when the system clock is set back during a load, counts as 0. Otherwise
    // adding 5 before the division rounds to the nearest hundredth: 315 ms gives 32 and prints as
    // 0.32, 314 ms gives 31.
    const long long hundredths = std::chrono::duration_cast<std::chrono::milliseconds>(d).count() < 0
                                     ? 0
                                     : (std::chrono::duration_cast<std::chrono::milliseconds>(d).count() + 5) / 10;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%lld%c%02lld", hundredths / 100, point, hundredths % 100);
    return buf;
}

std::string LoadTimesText(const TWindowTexts& texts, const TLoadTimes& times, bool deutsch) {
    const char point = deutsch ? ',' : '.';
    // The whole comes first, then its two parts split at NOW3. Each is rounded on its own, so the
    // parts need not add up: 245 ms and 64 ms show as 0.25 and 0.06, but 245 ms and 65 ms as 0.25
    // and 0.07 beside a whole of 0.31.
    return texts.Format("LadenZeiten",
                        {SecondsText(times.NOW2 - times.NOW1, point), SecondsText(times.NOW3 - times.NOW1, point),
                         SecondsText(times.NOW2 - times.NOW3, point)});
}

std::string LoadMessage(const TWindowTexts& texts, const TLoadTimes& times, const TLoadProblems& problems, bool deutsch,
                        std::size_t fromFolder) {
    std::string m = LoadTimesText(texts, times, deutsch);
    if (fromFolder > 0) m += "\n" + texts.Format("AusDemOrdner", {std::to_string(fromFolder)});
    // Counts single problems, not the folded lines of ProblemLines, so the number can be larger
    // than the number of lines listed.
    if (!problems.Items.empty()) m += "\n\n" + texts.Format("ProblemeAnzahl", {std::to_string(problems.Items.size())});
    return m;
}

TProblemKind KindOf(const TLoadProblem& p) {
    using R = TReasonKind;
    switch (p.Reason.Kind) {
        case R::IncludeNoFile:
        case R::IncludeMissing:
        case R::IncludeItself:
        case R::IncludeBudget:
        case R::IncludeTooDeep:
            return TProblemKind::Include;
        case R::ConstantNotDefined:
            return TProblemKind::UndefinedConstant;
        case R::DivisionByZero:
            return TProblemKind::DivisionByZero;
        case R::ConstantTooDeep:
        case R::MacroNoOperand:
        case R::MacroUnknown:
        case R::MacroNoParenthesis:
        case R::MacroTooDeep:
        case R::MacroNotClosed:
        case R::MacroTooManyOperands:
        case R::MacroNotFinite:
        case R::MacroNoHash:
        case R::MacroTextAfter:
            return TProblemKind::Macro;
        case R::NotANumber:
        case R::ConstantNotANumber:
        case R::ConstantFromItself:
        case R::NotFinite:
            return TProblemKind::NotANumber;
        case R::ShortRead:
        case R::ArchiveNotOpened:
        case R::ArchiveTooShort:
        case R::ArchiveTooLarge:
        case R::ArchiveBadStart:
        case R::DirectoryCut:
        case R::EntryOutside:
        case R::LastNameCut:
            return TProblemKind::Archive;
        // A reason kind without a case above lands under Other, so a new one is still listed,
        // though under the general heading.
        default:
            break;
    }
    return TProblemKind::Other;
}

std::string ReasonText(const TWindowTexts& texts, const TReason& r) {
    // Texts without the key show the English text the tools print.
    const auto text = [&](std::string_view key, std::string_view english) {
        // The view returned points into texts or at the English text, so nothing is copied. An
        // entry that exists but is empty still wins over the English text.
        const auto it = texts.Items.find(key);
        return it != texts.Items.end() ? std::string_view(it->second) : english;
    };
    return ReasonText(r, text(ReasonKey(r.Kind), ReasonEnglish(r.Kind)), text(InConstantKey, InConstantEnglish));
}

const char* KindKey(TProblemKind k) {
    switch (k) {
        case TProblemKind::UndefinedConstant:
            return "ArtKonstante";
        case TProblemKind::NotANumber:
            return "ArtKeineZahl";
        case TProblemKind::Macro:
            return "ArtMakro";
        case TProblemKind::DivisionByZero:
            return "ArtDivision";
        case TProblemKind::Include:
            return "ArtInclude";
        case TProblemKind::Archive:
            return "ArtArchiv";
        case TProblemKind::Other:
            break;
    }
    return "ArtSonstige";
}

std::vector<TProblemGroup> GroupProblems(const TLoadProblems& problems) {
    std::vector<TProblemGroup> all;
    // The kind's value serves as the index into all, so the enumerators must run from 0 without
    // gaps and Other must stay the last one.
    for (int k = 0; k <= int(TProblemKind::Other); ++k) all.push_back({TProblemKind(k), {}});
    for (const TLoadProblem& p : problems.Items) all[std::size_t(KindOf(p))].Items.push_back(&p);
    std::vector<TProblemGroup> used;
    for (TProblemGroup& g : all)
        if (!g.Items.empty()) used.push_back(std::move(g));
    return used;
}

namespace {

// Entry and reason, compared by their contents: the same kind with the
// same values is the same reason.
struct TSameKey {
    bool operator()(const std::pair<std::string_view, const TReason*>& a,
                    const std::pair<std::string_view, const TReason*>& b) const {
        if (const int c = a.first.compare(b.first); c != 0) return c < 0;
        // Compares the reasons themselves, not their addresses: each problem has its own TReason,
        // so comparing pointers would never fold two of them.
        return *a.second < *b.second;
    }
};

// The problems of one kind with the same reason in the same entry, in the
// order of their first one.
struct TSameProblems {
    const TLoadProblem* First;
    std::vector<int> Lines;  // the lines with a number, in the order of the load
    // Can exceed the size of Lines, because problems without a line number are counted too.
    std::size_t Count = 0;
};

std::vector<TSameProblems> SameProblems(const TProblemGroup& g) {
    std::vector<TSameProblems> r;
    std::map<std::pair<std::string_view, const TReason*>, std::size_t, TSameKey> at;
    for (const TLoadProblem* p : g.Items) {
        // The map holds positions in r, which stay valid when r grows; r.size() is the position a
        // new fold is about to get.
        auto [it, added] = at.try_emplace({p->Entry, &p->Reason}, r.size());
        if (added) r.push_back({p, {}, 0});
        TSameProblems& same = r[it->second];
        ++same.Count;
        if (p->Line > 0) same.Lines.push_back(p->Line);
    }
    return r;
}

// "36 × reason — entry, lines 3, 5, 9, 12, 20 …: "the first line"".
std::string SameLine(const TWindowTexts& texts, const TSameProblems& same) {
    constexpr std::size_t ShownLines = 5;
    const TLoadProblem& p = *same.First;
    std::string l = "  ";
    if (same.Count > 1) l += std::to_string(same.Count) + " \u00d7 ";
    l += ReasonText(texts, p.Reason) + " \u2014 " + p.Entry;
    if (same.Lines.size() == 1) {
        l += ", " + texts.Format("Zeile", {std::to_string(same.Lines.front())});
    } else if (!same.Lines.empty()) {
        std::string numbers;
        for (std::size_t k = 0; k < same.Lines.size() && k < ShownLines; ++k)
            numbers += (k ? ", " : "") + std::to_string(same.Lines[k]);
        // Five lines are shown in full; with six, the first five appear followed by the ellipsis.
        if (same.Lines.size() > ShownLines) numbers += " \u2026";
        l += ", " + texts.Format("Zeilen", {numbers});
    }
    // The quoted text is that of the first problem only; later ones in the fold may read
    // differently.
    if (!p.Text.empty()) l += ": \"" + p.Text + "\"";
    return l;
}

}  // namespace

TStringList ProblemLines(const TWindowTexts& texts, const TLoadProblems& problems) {
    TStringList lines;
    for (const TProblemGroup& g : GroupProblems(problems)) {
        if (!lines.empty()) lines.push_back("");
        // The heading's number is the sum of the counts below it: a fold of 36 and a single
        // problem give 37 over two lines. Without problems there is no group, and the result is
        // empty.
        lines.push_back(texts(KindKey(g.Kind)) + " (" + std::to_string(g.Items.size()) + ")");
        for (const TSameProblems& same : SameProblems(g)) lines.push_back(SameLine(texts, same));
    }
    return lines;
}

}  // namespace mr
