#include "model/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Text.h"
#include "model/Compat.h"

namespace mr {

namespace {

// Macros may nest, and a constant may be a macro over further constants;
// the depth counts both, so that a line or a chain of constants cannot
// exhaust the stack. Real data nests a handful of levels.
constexpr int kMaxDepth = 64;
// Operands looked at for one value: a macro constant that names another
// twice, which names another twice, ..., would otherwise take 2^depth steps.
constexpr int kMaxSteps = 100000;

// A text as a problem names it: a long macro is shortened, the problem
// holds the whole line anyway.
std::string Cut(std::string_view s) {
    constexpr std::size_t kMax = 60;
    if (s.size() <= kMax) return std::string(s);
    std::string r(s.substr(0, kMax));
    r.append("...");
    return r;
}

// The reason names the text already (a constant it is about).
bool Names(const TReason& r, const std::string& text) {
    return std::find(r.Values.begin(), r.Values.end(), text) != r.Values.end();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// A character of a macro word or a constant name.
bool IsWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The operation of a macro word: 1 add, 2 subtract, 3 multiply, 4 divide, 0 none.
int MacroOperation(std::string_view word) {
    if (word == "#ADD") return 1;
    if (word == "#SUBTRACT") return 2;
    if (word == "#MULTIPLY") return 3;
    if (word == "#DIVIDE") return 4;
    return 0;
}

// One value text read as a balanced expression. Every operand is a view
// into the text (or into a constant's value): no part is copied, and the
// recursion is as deep as the macros nest.
struct TEval {
    TVar& O;
    const TGameDataList& L;
    const TGameDataList* Texts;     // constants with other values; macros among them are computed
    std::optional<TReason> Reason;  // why the value could not be read
    std::optional<TReason> Note;    // words the value left aside, for the modder; the value stands
    int Depth = 0;
    int Steps = 0;
    std::vector<const TGame*> Open;  // macro constants being computed, for the cycle check

    std::optional<double> Fail(TReasonKind kind, std::vector<std::string> values = {}) {
        if (!Reason) Reason = TReason{kind, std::move(values), {}};
        return std::nullopt;
    }

    // The game reads the first word of a value and skips the rest of the
    // line ("4  originally 6"); the rest is noted, once per value.
    void ExtraWords(std::string_view value, std::string_view rest) {
        if (Note) return;
        Note = TReason{TReasonKind::ExtraWordsAfter, {Cut(Trim(rest)), Cut(value)}, {}};
        if (!Open.empty()) Note->InConstant = Cut(Open.back()->Name);
    }

    std::optional<double> Number(std::string_view a) {
        auto d = Zahl(a);
        if (!d) return Fail(TReasonKind::NotANumber, {Cut(a)});
        return d;
    }

    std::optional<double> Constant(std::string_view a) {
        if (const TGame* g = L.Find(a)) {
            auto d = Zahl(g->Wert);
            if (!d) return Fail(TReasonKind::ConstantNotANumber, {Cut(a), Cut(g->Wert)});
            O.GameData.emplace_back(a);
            return d;
        }
        const TGame* g = Texts != nullptr ? Texts->Find(a) : nullptr;
        if (g == nullptr) return Fail(TReasonKind::ConstantNotDefined, {Cut(a)});
        // A macro, or the name of another constant: computed now, from the
        // constants as the whole load defines them.
        const std::string_view w = Trim(g->Wert);
        if (w.empty()) return Fail(TReasonKind::ConstantNotANumber, {Cut(a), Cut(g->Wert)});
        if (std::find(Open.begin(), Open.end(), g) != Open.end())
            return Fail(TReasonKind::ConstantFromItself, {Cut(a)});
        if (Depth >= kMaxDepth) return Fail(TReasonKind::ConstantTooDeep, {Cut(a), std::to_string(kMaxDepth)});
        // The value lists the constant its line names, not the ones behind it.
        const std::size_t names = O.GameData.size();
        Open.push_back(g);
        ++Depth;
        std::optional<double> d = Whole(w);
        --Depth;
        Open.pop_back();
        O.GameData.resize(names);
        if (!d) {
            // Named once: the innermost constant whose value failed.
            if (Reason && Reason->InConstant.empty() && !Names(*Reason, Cut(a))) Reason->InConstant = Cut(a);
            return std::nullopt;
        }
        O.GameData.emplace_back(a);
        return d;
    }

    // A whole value text: a macro must end the text, anything else is one
    // number or constant name (as written, blanks included).
    std::optional<double> Whole(std::string_view a) {
        a = Trim(a);
        if (a.empty() || a[0] != '#') {
            std::size_t blank = 0;
            while (blank < a.size() && !IsBlank(a[blank])) ++blank;
            if (blank < a.size()) {
                auto d = Plain(a.substr(0, blank));
                if (d) ExtraWords(a.substr(0, blank), a.substr(blank));
                return d;
            }
            return Plain(a);
        }
        std::size_t i = 0;
        auto d = Macro(a, i, 0);
        if (!d) return std::nullopt;
        if (!Trim(a.substr(i)).empty()) ExtraWords(a.substr(0, i), a.substr(i));
        return d;
    }

    std::optional<double> Plain(std::string_view a) {
        if (++Steps > kMaxSteps) return Fail(TReasonKind::TooManySteps, {std::to_string(kMaxSteps)});
        if (IsStrANumber(a)) return Number(a);
        return Constant(a);
    }

    // One operand from position i of s on: a macro, or the text up to the
    // next blank or parenthesis.
    std::optional<double> Operand(std::string_view s, std::size_t& i, std::string_view whole) {
        while (i < s.size() && IsBlank(s[i])) ++i;
        if (i < s.size() && s[i] == '#') return Macro(s, i, 0);
        const std::size_t from = i;
        while (i < s.size() && !IsBlank(s[i]) && s[i] != '(' && s[i] != ')') ++i;
        if (i == from) return Fail(TReasonKind::MacroNoOperand, {Cut(whole)});
        return Plain(s.substr(from, i - from));
    }

    // The macro whose word starts at i; E, when not 0, is the operation
    // whatever the word. Leaves i after the closing ")".
    std::optional<double> Macro(std::string_view s, std::size_t& i, int E) {
        const std::size_t from = i;
        std::size_t k = i + 1;
        while (k < s.size() && IsWordChar(s[k])) ++k;
        const std::string_view word = s.substr(from, k - from);
        // For the messages: the macro as far as it can be seen from here.
        const std::string_view whole = s.substr(from);
        const int e = E != 0 ? E : MacroOperation(word);
        if (e == 0) return Fail(TReasonKind::MacroUnknown, {Cut(word)});
        while (k < s.size() && IsBlank(s[k])) ++k;
        if (k >= s.size() || s[k] != '(') return Fail(TReasonKind::MacroNoParenthesis, {Cut(whole)});
        if (Depth >= kMaxDepth) return Fail(TReasonKind::MacroTooDeep, {Cut(whole)});
        i = k + 1;
        ++Depth;
        auto d1 = Operand(s, i, whole);
        std::optional<double> d2;
        if (d1) d2 = Operand(s, i, whole);
        --Depth;
        if (!d1 || !d2) return std::nullopt;
        while (i < s.size() && IsBlank(s[i])) ++i;
        if (i >= s.size()) return Fail(TReasonKind::MacroNotClosed, {Cut(whole)});
        if (s[i] != ')') return Fail(TReasonKind::MacroTooManyOperands, {Cut(whole)});
        ++i;
        double r = 0;
        switch (e) {
            case 1:
                r = *d1 + *d2;
                break;
            case 2:
                r = *d1 - *d2;
                break;
            case 3:
                r = *d1 * *d2;
                break;
            default:
                if (*d2 == 0) return Fail(TReasonKind::DivisionByZero, {Cut(s.substr(from, i - from))});
                r = *d1 / *d2;
                break;
        }
        if (!std::isfinite(r)) return Fail(TReasonKind::MacroNotFinite, {Cut(s.substr(from, i - from))});
        return r;
    }
};

// A number that is not finite (a macro whose result overflows, a text too
// large for a double) would show as "inf" or "nan": it is unreadable like
// any other bad value, so the value keeps what it held.
std::optional<double> Finite(std::optional<double> d, std::optional<TReason>& Reason) {
    if (!d || std::isfinite(*d)) return d;
    if (!Reason) Reason = TReason{TReasonKind::NotFinite, {}, {}};
    return std::nullopt;
}

// Runs one evaluation; on failure the constant names it added are taken
// back and the reason is recorded.
template <class F>
std::optional<double> Evaluate(TVar& O, const TGameDataList& L, const TGameDataList* Texts, TLoadProblems* P, F f) {
    std::size_t before = O.GameData.size();
    TEval ev{O, L, Texts, {}, {}, 0, 0, {}};
    std::optional<double> d = Finite(f(ev), ev.Reason);
    if (!d) {
        O.GameData.resize(before);
        if (P != nullptr && ev.Reason) P->Add(std::move(*ev.Reason));
    } else if (P != nullptr && ev.Note) {
        P->Add(std::move(*ev.Note));
    }
    return d;
}

// Prozent of a constant name, through macro constants and constants that
// name another.
bool ProzentOfName(std::string_view A, const TGameDataList& L, const TGameDataList* Texts, int Depth) {
    if (const TGame* g = L.Find(A)) return g->Wert.find('%') != std::string::npos;
    const TGame* g = Texts != nullptr ? Texts->Find(A) : nullptr;
    if (g == nullptr || Depth >= kMaxDepth) return false;
    std::string_view w = Trim(g->Wert);
    // Like its number, a constant's kind comes from the first word of a plain value.
    if (!w.starts_with("#")) w = w.substr(0, w.find(' '));
    if (w.find('%') != std::string_view::npos) return true;
    // Any operand word that is a percentage constant makes the macro one.
    for (std::size_t i = 0; i < w.size();) {
        while (i < w.size() && !IsWordChar(w[i])) ++i;
        const std::size_t from = i;
        while (i < w.size() && IsWordChar(w[i])) ++i;
        if (i == from) continue;
        if (from > 0 && w[from - 1] == '#') continue;  // a macro word
        const std::string_view word = w.substr(from, i - from);
        if (!IsStrANumber(word) && ProzentOfName(word, L, Texts, Depth + 1)) return true;
    }
    return false;
}

}  // namespace

bool IsStrAInteger(std::string_view S) {
    for (char c : S)
        if (c < '0' || c > '9') return false;
    return true;
}

bool IsStrANumber(std::string_view S) {
    for (char c : S)
        if ((c < '0' || c > '9') && c != '%' && c != '-' && c != '+' && c != '.') return false;
    return true;
}

namespace {

// What ReadPlainNumber made of a text.
enum class TPlain {
    Other,     // not written plainly: Zahl normalises it first
    NoNumber,  // plain, but no number (a sign or a point alone, or too large)
    Number,
};

// The digits of a value as they stand, with a sign before, at most one
// point among them and maybe a "%" after them: most values of the game's
// files. The number comes back in a plain double: an optional written here
// and read whole by the caller at once made every value wait for the store.
TPlain ReadPlainNumber(std::string_view a, double& Result) {
    // A percentage is its number times 0.01, as Zahl computes it.
    const bool percent = !a.empty() && a.back() == '%';
    if (percent) a.remove_suffix(1);
    const double factor = percent ? 0.01 : 1;
    const bool negative = !a.empty() && a[0] == '-';
    const std::size_t from = !a.empty() && (a[0] == '+' || a[0] == '-') ? 1 : 0;
    bool point = false;
    std::uint64_t mantissa = 0;
    int digits = 0, decimals = 0;
    for (std::size_t k = from; k < a.size(); ++k) {
        if (a[k] >= '0' && a[k] <= '9') {
            mantissa = mantissa * 10 + std::uint64_t(a[k] - '0');
            ++digits;
            if (point) ++decimals;
        } else if (a[k] == '.' && !point) {
            point = true;
        } else {
            return TPlain::Other;
        }
    }
    if (digits == 0) return TPlain::NoNumber;
    // Up to fifteen digits are an exact whole number, and ten to the power
    // of up to 22 an exact divisor: the quotient is the correctly rounded
    // value, as from_chars gives it.
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (digits <= 15) {
        // A whole number needs no division (the longest step of the reading).
        const double d = decimals == 0 ? double(mantissa) : double(mantissa) / kPowers[decimals];
        Result = (negative ? -d : d) * factor;
        return TPlain::Number;
    }
    double d = 0;
    const char* first = a.data() + (a[0] == '+' ? 1 : 0);
    const auto res = FromChars(first, a.data() + a.size(), d, std::chars_format::fixed);
    if (res.ec != std::errc() || res.ptr != a.data() + a.size()) return TPlain::NoNumber;
    Result = d * factor;
    return TPlain::Number;
}

}  // namespace

std::optional<double> Zahl(std::string_view A) {
    double plainNumber = 0;
    if (const TPlain plain = ReadPlainNumber(Trim(A), plainNumber); plain != TPlain::Other)
        return plain == TPlain::Number ? std::optional<double>(plainNumber) : std::nullopt;
    // Normalise to what from_chars reads, independent of the locale:
    // sign, digits, one decimal point, digits.
    std::string t;
    double factor = 1;
    for (char c : Trim(A)) {
        if (c == '%')
            factor = 0.01;
        else
            t.push_back(c == ',' ? '.' : c);
    }
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = false, point = false;
    for (std::size_t k = i; k < t.size(); ++k) {
        if (t[k] >= '0' && t[k] <= '9')
            digits = true;
        else if (t[k] == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digits) return std::nullopt;
    double d = 0;
    std::size_t from = (t[0] == '+') ? 1 : 0;
    auto res = FromChars(t.data() + from, t.data() + t.size(), d, std::chars_format::fixed);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return std::nullopt;
    return d * factor;
}

std::optional<double> Zahl1(std::string_view A, TVar& O, const TGameDataList& L, TLoadProblems* P) {
    return Evaluate(O, L, nullptr, P, [&](TEval& ev) { return ev.Constant(A); });
}

// A value that is nothing but a number, read without the evaluator: most
// values of the game's files, for which it would give the same number and
// neither a constant name nor a problem.
bool PlainNumber(std::string_view A, double& Value) {
    const std::string_view a = Trim(A);
    return !a.empty() && ReadPlainNumber(a, Value) == TPlain::Number && std::isfinite(Value);
}

std::optional<double> Zahl0(std::string_view A, TVar& O, const TGameDataList& L, TLoadProblems* P) {
    if (double d = 0; PlainNumber(A, d)) return d;
    return Evaluate(O, L, nullptr, P, [&](TEval& ev) { return ev.Whole(A); });
}

std::optional<double> Zahl0(std::string_view A, TVar& O, const TNumberContext& K) {
    if (double d = 0; PlainNumber(A, d)) return d;
    return Evaluate(O, K.Constants, K.Texts, K.Problems, [&](TEval& ev) { return ev.Whole(A); });
}

std::optional<double> ZahlRechnen(std::string_view A, int E, TVar& O, const TGameDataList& L, TLoadProblems* P) {
    return Evaluate(O, L, nullptr, P, [&](TEval& ev) -> std::optional<double> {
        const std::string_view a = Trim(A);
        std::size_t i = 0;
        if (a.empty() || a[0] != '#') return ev.Fail(TReasonKind::MacroNoHash, {Cut(a)});
        auto d = ev.Macro(a, i, E);
        if (d && Trim(a.substr(i)).size() != 0) return ev.Fail(TReasonKind::MacroTextAfter, {Cut(a)});
        return d;
    });
}

bool Prozent(std::string_view A, const TGameDataList& L) { return Prozent(A, L, nullptr); }

bool Prozent(std::string_view A, const TGameDataList& L, const TGameDataList* Texts) {
    A = Trim(A);
    // As for its number, only the first word of a plain value counts.
    if (!A.starts_with("#")) A = A.substr(0, A.find(' '));
    if (A.find('%') != std::string_view::npos) return true;
    if ((!A.empty() && A[0] == '#') || IsStrANumber(A)) return false;
    return ProzentOfName(A, L, Texts, 0);
}

std::size_t MacroLength(std::string_view S) {
    const std::size_t open = S.find('(');
    if (open == std::string_view::npos) return std::string_view::npos;
    int depth = 0;
    for (std::size_t i = open; i < S.size(); ++i) {
        if (S[i] == '(')
            ++depth;
        else if (S[i] == ')' && --depth == 0)
            return i + 1;
    }
    return std::string_view::npos;
}

double Runden(double Zahl) {
    // From 2^52 on every double is a whole number: there are no hundredths
    // to round, and dividing by a hundredth could overflow to infinity.
    if (!(std::fabs(Zahl) < 4503599627370496.0)) return Zahl;
    const double hundredth = 0.01;
    double q = Zahl / hundredth;
    // Ties go to the even integer, for negative values too; written out so
    // that the floating-point rounding mode of the process does not matter.
    double r = std::floor(q);
    double diff = q - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
    return r * hundredth;
}

std::string SRunden(double ZahlD, char Separator) {
    // A figure that is no number is shown as none: never "inf" or "nan".
    if (!std::isfinite(ZahlD)) return "\u2014";
    double d = Runden(ZahlD);
    if (d == 0) d = 0;  // -0 shows as 0
    char buf[64];
    auto res = ToChars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    for (char& c : s)
        if (c == '.') c = Separator;
    return s;
}

std::string SQyx(const TVar& O, bool Qyx) {
    if (!Qyx) return {};
    TStringList names = O.GameData;
    SortNoCase(names);
    std::string r;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0 && names[i] == names[i - 1]) continue;
        r += ' ';
        r += names[i];
    }
    return r;
}

}  // namespace mr
