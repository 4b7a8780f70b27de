#pragma once
// Reading the numbers of the game's definitions (plain numbers, percentages,
// "#define" constants and the four arithmetic macros) and the rounding to
// two decimals that every shown number goes through.
//
// A value text that cannot be read never ends the load: the functions that
// read value texts answer std::nullopt, record why in the load's problem
// list (when one is given) and leave the constant names of the value as
// they were, so the caller keeps the value it held before the line.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/GameData.h"
#include "model/LoadProblems.h"
#include "model/Values.h"

namespace mr {

// What a line reader needs to turn a value text into a number.
struct TNumberContext {
    const TGameDataList& Constants;  // constants with number values
    TLoadProblems* Problems = nullptr;
    // Constants with other values: those that are a macro or name another
    // constant are computed when a value uses them.
    const TGameDataList* Texts = nullptr;
};

// Every character is a decimal digit (true for the empty text).
bool IsStrAInteger(std::string_view S);
// Every character is a digit, "%", "-", "+" or "." (true for the empty
// text; the arrangement is not checked: 5-3 and 1.2.3 pass).
bool IsStrANumber(std::string_view S);

// A plain number or percentage: "." and "," both count as the decimal
// point, "%" makes it a fraction (25% gives 0.25). nullopt when invalid.
std::optional<double> Zahl(std::string_view A);

// The number of the constant named A (first definition wins, letter case
// counts); records A in O.GameData when the number is good.
std::optional<double> Zahl1(std::string_view A, TVar& O, const TGameDataList& L, TLoadProblems* P = nullptr);

// The number of any value text: number, macro or constant name. A macro
// is read as a balanced expression, "#WORD(first second)", each operand a
// number, a percentage, a constant or a macro; a malformed macro, a
// division by zero and a result that is not finite are problems. Like the
// game, a plain value is its first word and a macro ends at its ")": words
// after them are a problem that is noted while the value stands.
std::optional<double> Zahl0(std::string_view A, TVar& O, const TGameDataList& L, TLoadProblems* P = nullptr);
// The same with the load's constants, macro constants included.
std::optional<double> Zahl0(std::string_view A, TVar& O, const TNumberContext& K);
// Zahl0 for a value that is nothing but a number (most values of the
// game's files): true with the number in Value, else false and Zahl0 has
// to read it. The number comes back plainly, not as an optional, for the
// readers of a load that ask once per value.
bool PlainNumber(std::string_view A, double& Value);

// One macro "#WORD(first second)": E = 1 add, 2 subtract, 3 multiply, 4 divide.
std::optional<double> ZahlRechnen(std::string_view A, int E, TVar& O, const TGameDataList& L,
                                  TLoadProblems* P = nullptr);

// The value text is a percentage: it holds "%", or it names a constant
// whose value holds "%".
bool Prozent(std::string_view A, const TGameDataList& L);
// The same, where a macro constant is a percentage when its value holds
// "%" or names a percentage constant.
bool Prozent(std::string_view A, const TGameDataList& L, const TGameDataList* Texts);

// The length of a macro text at the start of S, up to and including the
// ")" that closes its first "("; npos when it is not closed.
std::size_t MacroLength(std::string_view S);

// Rounded to two decimals, ties to the even hundredth (0.125 -> 0.12);
// a value from 2^52 on is whole already and stays as it is, up to the
// largest double.
double Runden(double Zahl);

// The shortest text of Runden(ZahlD): at most 15 significant digits, no
// trailing zeros, never "-0"; the decimal point is Separator (a shown
// number takes the user's, TLocale::DecimalSeparator). A value too large
// for fixed notation reads in scientific notation ("1.8e+307"); infinity
// and "not a number" read as a dash, never "inf" or "nan".
std::string SRunden(double ZahlD, char Separator = '.');

// The constant names of O for the report ("" when Qyx is off or there are
// none): sorted case-blind, exact duplicates dropped, each after a blank.
std::string SQyx(const TVar& O, bool Qyx);

}  // namespace mr
