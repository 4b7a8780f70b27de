#pragma once
// Tracked values: a number read from the game's definitions together with
// the keyword that sets it, its start value and the constants it came from.

#include <string>
#include <vector>

namespace mr {

using TStringList = std::vector<std::string>;

class TVar {
public:
    TVar(char vorzeichen, std::string wort) : Vorzeichen(vorzeichen), Wort(std::move(wort)) {}

    int Ini = -1;
    int Zeile = -1;
    int Spalte = -1;
    TStringList GameData;   // constants used to compute the value, in order of use
    char Vorzeichen = ' ';  // separator that follows the keyword on the value's line
    char Nachzeichen = '\0';
    std::string Wort;       // INI keyword; empty for accumulated values
};

class TDouble : public TVar {
public:
    // Create: any number; CreateInt: whole, not negative; CreateProzent: percentage.
    static TDouble Create(char a, std::string c, double startwert) { return TDouble(a, std::move(c), startwert, false, true, true, -1); }
    static TDouble CreateInt(char a, std::string c, double startwert) { return TDouble(a, std::move(c), startwert, false, true, false, 0); }
    static TDouble CreateProzent(char a, std::string c, double startwert) { return TDouble(a, std::move(c), startwert, true, true, true, 0); }

    TDouble(char a, std::string c, double startwert, bool prozent, bool positiv, bool negativ, int komma)
        : TVar(a, std::move(c)), Wert(startwert), Anfangswert(startwert),
          Prozent(prozent), Positiv(positiv), Negativ(negativ), Komma(komma) {}

    double Wert;
    double Anfangswert;  // never changed; Wert == Anfangswert means "not given by the data"
    bool Prozent;
    bool Positiv;
    bool Negativ;
    int Komma;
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
