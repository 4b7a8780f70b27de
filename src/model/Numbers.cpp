#include "model/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstddef>

#include "model/Text.h"

namespace mr {

namespace {

char gDecimalSeparator = '.';

// Nested macros are evaluated recursively, and a macro with one operand
// evaluates it twice; the budget keeps a malformed line from exhausting
// the stack or the time of the load.
constexpr int kMacroBudget = 100;

// A text quoted for a problem message; a long macro is shortened, the
// problem holds the whole line anyway.
std::string Quoted(std::string_view s) {
    constexpr std::size_t kMax = 60;
    const bool cut = s.size() > kMax;
    if (cut) s = s.substr(0, kMax);
    // Appended piece by piece into one buffer: g++ 12 at -O3 reports a false
    // overlap (-Wrestrict) for the chain of string concatenations.
    std::string r;
    r.reserve(s.size() + 5);
    r.push_back('"');
    r.append(s);
    if (cut) r.append("...");
    r.push_back('"');
    return r;
}

struct TEval {
    TVar& O;
    const TGameDataList& L;
    std::string Reason;  // why the value could not be read
    int Budget = kMacroBudget;

    std::optional<double> Fail(std::string reason) {
        if (Reason.empty()) Reason = std::move(reason);
        return std::nullopt;
    }

    std::optional<double> Number(std::string_view a) {
        auto d = Zahl(a);
        if (!d) return Fail(Quoted(a) + " is not a number");
        return d;
    }

    std::optional<double> Constant(std::string_view a) {
        const TGame* g = L.Find(a);
        if (g == nullptr) return Fail("the constant " + Quoted(a) + " is not defined");
        auto d = Zahl(g->Wert);
        if (!d) return Fail("the constant " + Quoted(a) + " has the value " + Quoted(g->Wert) + ", not a number");
        O.GameData.emplace_back(a);
        return d;
    }

    std::optional<double> Any(std::string_view a) {
        if (IsStrANumber(a)) return Number(a);
        if (!a.empty() && a[0] == '#') {
            static constexpr std::string_view kMacros[] = {"#ADD", "#SUBTRACT", "#MULTIPLY", "#DIVIDE"};
            for (int e = 0; e < 4; ++e)
                if (a.starts_with(kMacros[e])) return Macro(a, e + 1);
            return Fail(Quoted(a) + " is not one of the macros #ADD, #SUBTRACT, #MULTIPLY, #DIVIDE");
        }
        return Constant(a);
    }

    std::optional<double> Macro(std::string_view a, int e) {
        if (--Budget < 0) return Fail("the macro " + Quoted(a) + " is nested too deeply");
        std::size_t open = a.find('(');
        // Without "(" the operand would be the macro itself again.
        if (open == std::string_view::npos) return Fail("the macro " + Quoted(a) + " has no \"(\"");
        std::string rest(a.substr(open + 1));
        if (std::size_t close = rest.find(')'); close != std::string::npos) rest.erase(close, 1);
        std::string_view r = Trim(rest);
        std::string_view a1 = r, a2 = r;
        if (std::size_t blank = r.find(' '); blank != std::string_view::npos) {
            a1 = Trim(r.substr(0, blank));
            a2 = Trim(r.substr(blank + 1));
        }
        auto d1 = Any(a1);
        if (!d1) return std::nullopt;
        auto d2 = Any(a2);
        if (!d2) return std::nullopt;
        switch (e) {
        case 1: return *d1 + *d2;
        case 2: return *d1 - *d2;
        case 3: return *d1 * *d2;
        case 4:
            if (*d2 == 0) return Fail("division by zero in " + Quoted(a));
            return *d1 / *d2;
        default: return Fail("unknown macro operation");
        }
    }
};

// A number that is not finite (a macro whose result overflows, a text too
// large for a double) would show as "inf" or "nan": it is unreadable like
// any other bad value, so the value keeps what it held.
std::optional<double> Finite(std::optional<double> d, std::string& Reason) {
    if (!d || std::isfinite(*d)) return d;
    if (Reason.empty()) Reason = "the result is not a finite number (too large)";
    return std::nullopt;
}

// Runs one evaluation; on failure the constant names it added are taken
// back and the reason is recorded.
template <class F>
std::optional<double> Evaluate(TVar& O, const TGameDataList& L, TLoadProblems* P, F f) {
    std::size_t before = O.GameData.size();
    TEval ev{O, L, {}};
    std::optional<double> d = Finite(f(ev), ev.Reason);
    if (!d) {
        O.GameData.resize(before);
        if (P != nullptr) P->Add(ev.Reason);
    }
    return d;
}

}  // namespace

bool IsStrAInteger(std::string_view S) {
    for (char c : S)
        if (c < '0' || c > '9') return false;
    return true;
}

bool IsStrANumber(std::string_view S) {
    for (char c : S)
        if ((c < '0' || c > '9') && c != '%' && c != '-' && c != '.') return false;
    return true;
}

std::optional<double> Zahl(std::string_view A) {
    // Normalise to what from_chars reads, independent of the locale:
    // sign, digits, one decimal point, digits.
    std::string t;
    double factor = 1;
    for (char c : Trim(A)) {
        if (c == '%') factor = 0.01;
        else t.push_back(c == ',' ? '.' : c);
    }
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = false, point = false;
    for (std::size_t k = i; k < t.size(); ++k) {
        if (t[k] >= '0' && t[k] <= '9') digits = true;
        else if (t[k] == '.' && !point) point = true;
        else return std::nullopt;
    }
    if (!digits) return std::nullopt;
    double d = 0;
    std::size_t from = (t[0] == '+') ? 1 : 0;
    auto res = std::from_chars(t.data() + from, t.data() + t.size(), d, std::chars_format::fixed);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return std::nullopt;
    return d * factor;
}

std::optional<double> Zahl1(std::string_view A, TVar& O, const TGameDataList& L, TLoadProblems* P) {
    return Evaluate(O, L, P, [&](TEval& ev) { return ev.Constant(A); });
}

std::optional<double> Zahl0(std::string_view A, TVar& O, const TGameDataList& L, TLoadProblems* P) {
    return Evaluate(O, L, P, [&](TEval& ev) { return ev.Any(A); });
}

std::optional<double> ZahlRechnen(std::string_view A, int E, TVar& O, const TGameDataList& L, TLoadProblems* P) {
    return Evaluate(O, L, P, [&](TEval& ev) { return ev.Macro(A, E); });
}

bool Prozent(std::string_view A, const TGameDataList& L) {
    if (A.find('%') != std::string_view::npos) return true;
    if ((!A.empty() && A[0] == '#') || IsStrANumber(A)) return false;
    const TGame* g = L.Find(A);
    return g != nullptr && g->Wert.find('%') != std::string::npos;
}

double Runden(double Zahl) {
    const double hundredth = 0.01;
    double q = Zahl / hundredth;
    // Ties go to the even integer, for negative values too; written out so
    // that the floating-point rounding mode of the process does not matter.
    double r = std::floor(q);
    double diff = q - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
    return r * hundredth;
}

std::string SRunden(double ZahlD) { return SRunden(ZahlD, gDecimalSeparator); }

std::string SRunden(double ZahlD, char Separator) {
    double d = Runden(ZahlD);
    if (d == 0) d = 0;  // -0 shows as 0
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    for (char& c : s)
        if (c == '.') c = Separator;
    return s;
}

void SetDecimalSeparator(char C) { gDecimalSeparator = C; }
char DecimalSeparator() { return gDecimalSeparator; }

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
