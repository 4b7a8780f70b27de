// The whole load of an archive in memory: every parser, the includes and
// the cross-linking. The input is split at zero bytes into the texts of
// entries with fixed names, one of each kind the load reads plus included
// ones; the bytes 1 to 8 stand for "#include" lines that find an entry and
// for pieces of macros and blocks, so that they are found quickly (the
// dictionary ini.dict gives the keywords). The load must end, and no
// value of the database may be left infinite or not a number.

#include "Entries.h"
#include "bigwriter/BigWriter.h"
#include "ini/Analysieren.h"
#include "model/Records.h"
#include "state/ConsoleUi.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using mr::fuzz::Check;

const char* const kNames[] = {
    "data\\ini\\gamedata.ini",          "data\\ini\\weapon.ini",
    "data\\ini\\object\\a.ini",         "data\\ini\\armor.ini",
    "data\\ini\\attributemodifier.ini", "data\\ini\\experiencelevels.ini",
    "data\\ini\\stances.ini",           "data\\ini\\commandset.ini",
    "data\\ini\\commandbutton.ini",     "data\\ini\\specialpower.ini",
    "data\\ini\\upgrade.ini",           "data\\ini\\objectcreationlist.ini",
    "data\\ini\\playertemplate.ini",    "data\\lotr.str",
    "data\\ini\\object\\b.inc",         "data\\ini\\c.inc",
};

const char* const kTokens[] = {
    "",
    "\n#include \"c.inc\"\n",          // from a file in data\ini
    "\n#include \"..\\c.inc\"\n",      // from an object file
    "\n#include \"b.inc\"\n",          // from an object file
    "\n#include \"object\\b.inc\"\n",  // from a file in data\ini
    " = #ADD(",
    " = #MULTIPLY(",
    "\nEnd\n",
    "\n  DamageNugget\n    Damage = ",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<mr::TBigEntry> entries = mr::fuzz::Entries(data, size, kNames, kTokens);

    mr::TConsoleUi ui;
    // A small include budget keeps the runs short; the limit itself is what is tested.
    const mr::TLoadResult r = mr::LoadImage(mr::PackBig(entries), {"DamageNugget", "DOTNugget", "ProjectileNugget"}, ui,
                                            std::size_t(1) << 16);
    const mr::TDatabase& db = *r.Db;

    // Every number of the database is finite: a value that would not be
    // keeps what it held, and the problem is reported.
    // Records live in the arena of the reader or step that made them.
    for (const mr::TArena* arena : {&db.Arena, &db.ReaderArenas[0], &db.ReaderArenas[1]}) {
        arena->ForEach<mr::TDouble>([](const mr::TDouble& d) { Check(std::isfinite(d.Wert)); });
        arena->ForEach<mr::TModifier>([](const mr::TModifier& m) { Check(std::isfinite(m.Wert)); });
        arena->ForEach<mr::TArmorZeile>([](const mr::TArmorZeile& z) { Check(std::isfinite(z.Wert)); });
    }

    // Every placeholder stays where the lookups expect it.
    Check(db.ObjectList.size() >= 1 && db.ObjectList[0]->Name.empty());
    Check(db.WeaponList.size() >= 1 && db.WeaponList[0]->Name.empty());

    // A problem of the data names an entry of the archive and a line of it.
    for (const auto& p : r.Problems.Items) {
        Check(!p.Entry.empty());
        Check(p.Line >= 0);
    }
    return 0;
}
