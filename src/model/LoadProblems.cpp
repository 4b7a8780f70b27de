/*
 * Turns a problem's kind and values into text. One table, expanded from the same list as
 * TReasonKind, holds each kind's key and English text at the index of its enumerator; ReasonText
 * fills the values into whichever text the caller passes, built-in or translated.
 */
#include "model/LoadProblems.h"

#include <array>
#include <cstddef>

namespace mr {

namespace {

struct TReasonTexts {
    std::string_view Key, English;
};

#define MR_REASON_TEXTS(name, english) TReasonTexts{#name, english},
constexpr std::array kReasons{MR_LOAD_REASONS(MR_REASON_TEXTS)};
#undef MR_REASON_TEXTS

}  // namespace

const std::vector<TReasonKind>& AllReasonKinds() {
    static const std::vector<TReasonKind> all = [] {
        std::vector<TReasonKind> r;
        for (std::size_t k = 0; k < kReasons.size(); ++k) r.push_back(TReasonKind(k));
        return r;
    }();
    return all;
}

std::string_view ReasonKey(TReasonKind k) { return kReasons[std::size_t(k)].Key; }

std::string_view ReasonEnglish(TReasonKind k) { return kReasons[std::size_t(k)].English; }

std::string FillIn(std::string_view text, const std::vector<std::string>& values) {
    std::string r;
    r.reserve(text.size() + 16 * values.size());
    std::size_t done = 0;  // text before this is in r
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        // "{n}" with n a number below the count of values.
        std::size_t k = at + 1, n = 0;
        // At most three digits are read, so n stays below 1000 and cannot overflow.
        while (k < text.size() && k - at <= 3 && text[k] >= '0' && text[k] <= '9')
            n = n * 10 + std::size_t(text[k++] - '0');
        // A failed mark leaves done alone, so its characters are copied with the next piece; in
        // "{{0}" the second brace still starts a mark.
        if (k == at + 1 || k >= text.size() || text[k] != '}' || n >= values.size()) continue;
        r.append(text.substr(done, at - done)).append(values[n]);
        done = k + 1;
        // The search resumes in text, not in r, so braces inside a value stay as they are.
        at = k;
    }
    r.append(text.substr(done));
    return r;
}

std::string ReasonText(const TReason& r, std::string_view kindText, std::string_view inConstantText) {
    std::string t = FillIn(kindText, r.Values);
    if (!r.InConstant.empty()) t += " " + FillIn(inConstantText, {r.InConstant});
    return t;
}

}  // namespace mr
