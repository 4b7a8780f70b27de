// The definition parsers, one entry at a time: the first byte of the input
// chooses the parser (gamedata, string table, stances, armor, modifiers,
// experience, weapons, command sets, command buttons, special powers,
// upgrades, creation lists, factions, objects), the rest is the entry's
// text, read with a few constants defined (one of them the largest power
// of ten a double holds). The bytes 1 to 6 stand for pieces of values and
// blocks (the dictionary fuzz_definitions.dict gives the keywords).
//
// Beside the parsers, every "keyword = value" line's value is read as a
// number: an answer is finite, and a value that cannot be read leaves the
// constant names of the value as they were. No value of the database may
// be left infinite or not a number, and a problem names a line that was read.

#include "archive/Big.h"
#include "archive/LineStream.h"
#include "bigwriter/BigWriter.h"
#include "ini/CommandParsers.h"
#include "ini/DefinitionParsers.h"
#include "ini/LoadContext.h"
#include "ini/ObjectParser.h"
#include "model/Records.h"
#include "model/Text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

const char* const kNames[] = {
    "data\\ini\\gamedata.ini",
    "data\\lotr.str",
    "data\\ini\\stances.ini",
    "data\\ini\\armor.ini",
    "data\\ini\\attributemodifier.ini",
    "data\\ini\\experiencelevels.ini",
    "data\\ini\\weapon.ini",
    "data\\ini\\commandset.ini",
    "data\\ini\\commandbutton.ini",
    "data\\ini\\specialpower.ini",
    "data\\ini\\upgrade.ini",
    "data\\ini\\objectcreationlist.ini",
    "data\\ini\\playertemplate.ini",
    "data\\ini\\object\\a.ini",
};

const char* const kTokens[] = {
    "", " = #ADD(", " = #MULTIPLY(", " = #DIVIDE(", " HUGE ", "\nEnd\n", "\n  DamageNugget\n    Damage = ",
};

void Check(bool ok) {
    if (!ok) std::abort();
}

void Parse(std::size_t Kind, mr::TLoadContext& C) {
    // Each parser object lives for one input, as one load's parsers do.
    mr::TDefinitionParsers d;
    mr::TCommandParsers c;
    mr::TObjectParser o;
    switch (Kind) {
        case 0:
            d.GameData(C);
            break;
        case 1:
            d.LotrStr(C, C.Db.LotrList);
            break;
        case 2:
            d.Stances(C);
            break;
        case 3:
            d.Armor(C);
            break;
        case 4:
            d.AttributeModifier(C);
            break;
        case 5:
            d.ExperienceLevels(C);
            break;
        case 6:
            d.Weapon(C);
            break;
        case 7:
            c.CommandSet(C);
            break;
        case 8:
            c.CommandButton(C);
            break;
        case 9:
            c.SpecialPower(C);
            break;
        case 10:
            c.Upgrade(C);
            break;
        case 11:
            c.ObjectCreationList(C);
            break;
        case 12:
            c.PlayerTemplate(C);
            break;
        default:
            o.Parse(C);
            break;
    }
}

// Reads the value of every "keyword = value" line as a number on its own.
void ReadValues(std::string_view Text, const mr::TNumberContext& K) {
    mr::TLines lines;
    mr::SplitLines(Text, lines);
    std::string line;
    for (std::string_view raw : lines) {
        mr::StringA(raw, line);
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        mr::TVar o('=', "Value");
        o.GameData = {"EARLIER"};
        const auto d = mr::Zahl0(mr::Trim(std::string_view(line).substr(eq + 1)), o, K);
        if (d)
            Check(std::isfinite(*d));
        else
            Check(o.GameData.size() == 1 && o.GameData[0] == "EARLIER");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t kind = data[0] % std::size(kNames);
    std::string text;
    for (std::size_t i = 1; i < size; ++i) {
        const auto b = data[i];
        if (b < std::size(kTokens))
            text += kTokens[b];
        else
            text.push_back(char(b));
    }

    mr::TDatabase db;
    mr::TLoadProblems problems;
    mr::TLoadContext C(db, problems);
    C.NuggetList = {"DamageNugget", "DOTNugget", "ProjectileNugget"};
    for (const auto& [name, wert] : {std::pair<const char*, std::string>{"FOO", "40"},
                                     {"PCT", "20%"},
                                     {"HUGE", "1" + std::string(308, '0')},
                                     {"BAD", "1.2.3"}}) {
        mr::TGame* g = db.Neu<mr::TGame>();
        g->Name = name;
        g->Wert = wert;
        db.GameDataList.Add(g);
    }

    mr::TBig big;
    Check(mr::BigFromMemory(mr::PackBig({{kNames[kind], text}}), big, &problems) == mr::TBigStatus::Ok);
    mr::TLineStream L(big, &problems);
    C.L = &L;
    L.Hilf1(0);
    Parse(kind, C);
    L.Release();
    C.L = nullptr;

    db.Arena.ForEach<mr::TDouble>([](const mr::TDouble& d) { Check(std::isfinite(d.Wert)); });
    db.Arena.ForEach<mr::TModifier>([](const mr::TModifier& m) { Check(std::isfinite(m.Wert)); });
    db.Arena.ForEach<mr::TArmorZeile>([](const mr::TArmorZeile& z) { Check(std::isfinite(z.Wert)); });
    const std::size_t lines = big.Inis[0].Dateispeicher + 1u;
    for (const auto& p : problems.Items) Check(p.Line >= 1 && std::size_t(p.Line) <= lines && p.Entry == kNames[kind]);

    problems.Items.clear();
    ReadValues(text, C.K);
    return 0;
}
