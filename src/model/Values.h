#pragma once
// Tracked values: a number read from the game's definitions together with
// the keyword that sets it, its start value and the constants it came from.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mr {

using TStringList = std::vector<std::string>;

// The INI keyword of a tracked value. Keywords are texts of the program
// itself, never read from the data, so a value keeps a pointer to the
// literal instead of a copy; the constructor accepts constant texts only.
class TKeyword {
public:
    consteval TKeyword(const char* s) : S(s) {}

    operator std::string_view() const { return S; }
    bool empty() const { return *S == '\0'; }
    const char* c_str() const { return S; }

    friend bool operator==(TKeyword a, std::string_view b) { return std::string_view(a.S) == b; }

private:
    const char* S;
};
std::ostream& operator<<(std::ostream& o, TKeyword k);

// The names of the constants a value was computed from. Most values have
// none, so an empty list is a single null pointer; a list is made on the
// first name. Copies are deep, as a tracked value owns its list.
class TNameList {
public:
    using value_type = std::string;
    using iterator = std::string*;
    using const_iterator = const std::string*;

    TNameList() = default;
    TNameList(const TNameList& o) : L(o.empty() ? nullptr : std::make_unique<TStringList>(*o.L)) {}
    TNameList(TNameList&&) noexcept = default;
    TNameList& operator=(const TNameList& o) {
        if (this != &o) Assign(o.begin(), o.end());
        return *this;
    }
    TNameList& operator=(TNameList&&) noexcept = default;
    TNameList& operator=(std::initializer_list<std::string> l) {
        Assign(l.begin(), l.end());
        return *this;
    }

    bool empty() const { return L == nullptr || L->empty(); }
    std::size_t size() const { return L ? L->size() : 0; }
    iterator begin() { return L ? L->data() : nullptr; }
    iterator end() { return L ? L->data() + L->size() : nullptr; }
    const_iterator begin() const { return L ? L->data() : nullptr; }
    const_iterator end() const { return L ? L->data() + L->size() : nullptr; }
    const std::string& operator[](std::size_t i) const { return (*L)[i]; }

    template <class... Args>
    std::string& emplace_back(Args&&... args) {
        return List().emplace_back(std::forward<Args>(args)...);
    }
    void push_back(std::string s) { List().push_back(std::move(s)); }
    // Inserts [first, last) before pos, an iterator of this list.
    template <class It>
    iterator insert(const_iterator pos, It first, It last) {
        const std::ptrdiff_t at = pos - begin();
        if (first == last) return begin() + at;
        TStringList& l = List();
        l.insert(l.begin() + at, first, last);
        return l.data() + at;
    }
    void resize(std::size_t n) {
        if (n == 0)
            L.reset();
        else
            List().resize(n);
    }
    void clear() { L.reset(); }

    // The names as a plain text list (an empty one when there are none).
    operator const TStringList&() const { return L ? *L : Empty(); }

    friend bool operator==(const TNameList& a, const TStringList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const TNameList& a, const TNameList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    TStringList& List() {
        if (!L) L = std::make_unique<TStringList>();
        return *L;
    }
    template <class It>
    void Assign(It first, It last) {
        if (first == last)
            L.reset();
        else
            List().assign(first, last);
    }
    static const TStringList& Empty();

    std::unique_ptr<TStringList> L;
};

class TVar {
public:
    TVar(char vorzeichen, TKeyword wort) : Wort(wort), Vorzeichen(vorzeichen) {}

    // The source position and the trailing character are reserved: no
    // value ever sets them, so they are one constant for all values.
    static constexpr std::int32_t Ini = -1;
    static constexpr std::int32_t Zeile = -1;
    static constexpr std::int32_t Spalte = -1;
    static constexpr char Nachzeichen = '\0';

    TNameList GameData;     // constants used to compute the value, in order of use
    TKeyword Wort;          // INI keyword; empty for accumulated values
    char Vorzeichen = ' ';  // separator that follows the keyword on the value's line
};

// Tens of thousands of these make up much of a load, so the fields are
// ordered to pack: the flags fill the space after the separator.
class TDouble : public TVar {
public:
    // Create: any number; CreateInt: whole, not negative; CreateProzent: percentage.
    static TDouble Create(char a, TKeyword c, double startwert) {
        return TDouble(a, c, startwert, false, true, true, -1);
    }
    static TDouble CreateInt(char a, TKeyword c, double startwert) {
        return TDouble(a, c, startwert, false, true, false, 0);
    }
    static TDouble CreateProzent(char a, TKeyword c, double startwert) {
        return TDouble(a, c, startwert, true, true, true, 0);
    }

    TDouble(char a, TKeyword c, double startwert, bool prozent, bool positiv, bool negativ, int komma)
        : TVar(a, c),
          Prozent(prozent),
          Positiv(positiv),
          Negativ(negativ),
          Komma(static_cast<std::int8_t>(komma)),
          Wert(startwert),
          Anfangswert(startwert) {}

    bool Prozent;
    bool Positiv;
    bool Negativ;
    std::int8_t Komma;
    // A start value that the objects, weapons or damage parts of a load
    // share until a line of their own sets it (see OwnValue): never written.
    bool Geteilt = false;
    double Wert;
    double Anfangswert;  // never changed; Wert == Anfangswert means "not given by the data"
};

// Sorts texts without regard to letter case (full lowering first, then the
// bytes, so that texts differing only in case always come in the same order).
void SortNoCase(TStringList& SL);

// A named constant of a "#define" line.
struct TGame {
    std::string Name;
    std::string Wert;
};

}  // namespace mr
