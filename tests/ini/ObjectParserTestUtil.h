#pragma once
// A load of object files only: INI texts packed into an archive in memory,
// every entry below "data\ini\object\" read in directory order by one
// TObjectParser, as the load does.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "archive/Big.h"
#include "archive/LineStream.h"
#include "bigwriter/BigWriter.h"
#include "ini/LoadContext.h"
#include "ini/ObjectParser.h"
#include "model/Database.h"
#include "model/LoadProblems.h"
#include "model/Records.h"

namespace mr::testing {

class ObjectLoad : public ::testing::Test {
protected:
    ObjectLoad() { C.L = &L; }

    // Packs the entries and reads every object file among them.
    void Load(std::vector<TBigEntry> Entries) {
        ASSERT_EQ(BigFromMemory(PackBig(std::move(Entries)), Big, &Problems), TBigStatus::Ok);
        for (std::size_t i = 0; i < Big.Inis.size(); ++i) {
            if (!std::string_view(Big.Inis[i].Name).starts_with("data\\ini\\object\\")) continue;
            L.Hilf1(std::int32_t(i));
            Parser.Parse(C);
            L.Release();
        }
    }
    // One object file.
    void Load(std::string Text) { Load({{"data\\ini\\object\\test.ini", std::move(Text)}}); }

    // A numeric constant, as the gamedata files define them.
    void Define(std::string Name, std::string Wert) {
        TGame* g = Db.Neu<TGame>();
        g->Name = std::move(Name);
        g->Wert = std::move(Wert);
        Db.GameDataList.Add(g);
    }

    // The object of that name as written in its header; fails the test when
    // there is none.
    TObjecte& Object(std::string_view Name) {
        for (TObjecte* o : Db.ObjectList)
            if (o->Name == Name) return *o;
        ADD_FAILURE() << "no object " << Name;
        return *Db.ObjectList.front();
    }
    // The object read last.
    TObjecte& Last() { return *Db.ObjectList.back(); }

    TBig Big;
    TLoadProblems Problems;
    TDatabase Db;
    TLineStream L{Big, &Problems};
    TLoadContext C{Db, Problems};
    TObjectParser Parser;
};

}  // namespace mr::testing
