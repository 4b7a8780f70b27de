#include "view/LoadReport.h"

#include <cstdio>

namespace mr {

std::string SecondsText(std::chrono::system_clock::duration d, char point) {
    const long long hundredths = std::chrono::duration_cast<std::chrono::milliseconds>(d).count() < 0
                                     ? 0
                                     : (std::chrono::duration_cast<std::chrono::milliseconds>(d).count() + 5) / 10;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%lld%c%02lld", hundredths / 100, point, hundredths % 100);
    return buf;
}

std::string LoadTimesText(const TWindowTexts& texts, const TLoadTimes& times, bool deutsch) {
    const char point = deutsch ? ',' : '.';
    return texts.Format("LadenZeiten",
                        {SecondsText(times.NOW2 - times.NOW1, point), SecondsText(times.NOW3 - times.NOW1, point),
                         SecondsText(times.NOW2 - times.NOW3, point)});
}

std::string LoadMessage(const TWindowTexts& texts, const TLoadTimes& times, const TLoadProblems& problems, bool deutsch,
                        std::size_t fromFolder) {
    std::string m = LoadTimesText(texts, times, deutsch);
    if (fromFolder > 0) m += "\n" + texts.Format("AusDemOrdner", {std::to_string(fromFolder)});
    if (!problems.Items.empty()) m += "\n\n" + texts.Format("ProblemeAnzahl", {std::to_string(problems.Items.size())});
    return m;
}

TProblemKind KindOf(const TLoadProblem& p) {
    const std::string& r = p.Reason;
    auto has = [&](const char* s) { return r.find(s) != std::string::npos; };
    if (has("#include")) return TProblemKind::Include;
    if (has("is not defined")) return TProblemKind::UndefinedConstant;
    if (has("division by zero")) return TProblemKind::DivisionByZero;
    if (has("macro")) return TProblemKind::Macro;
    if (has("not a number") || has("not a finite number") || has("computed")) return TProblemKind::NotANumber;
    if (has("archive") || has("entry")) return TProblemKind::Archive;
    return TProblemKind::Other;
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
    for (int k = 0; k <= int(TProblemKind::Other); ++k) all.push_back({TProblemKind(k), {}});
    for (const TLoadProblem& p : problems.Items) all[std::size_t(KindOf(p))].Items.push_back(&p);
    std::vector<TProblemGroup> used;
    for (TProblemGroup& g : all)
        if (!g.Items.empty()) used.push_back(std::move(g));
    return used;
}

TStringList ProblemLines(const TWindowTexts& texts, const TLoadProblems& problems) {
    TStringList lines;
    for (const TProblemGroup& g : GroupProblems(problems)) {
        if (!lines.empty()) lines.push_back("");
        lines.push_back(texts(KindKey(g.Kind)) + " (" + std::to_string(g.Items.size()) + ")");
        for (const TLoadProblem* p : g.Items) {
            std::string l = "  " + p->Entry;
            if (p->Line > 0) l += ", " + texts.Format("Zeile", {std::to_string(p->Line)});
            l += ": ";
            if (!p->Text.empty()) l += "\"" + p->Text + "\" - ";
            l += p->Reason;
            lines.push_back(std::move(l));
        }
    }
    return lines;
}

}  // namespace mr
