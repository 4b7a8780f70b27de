#include "ini/BuildTree.h"

#include <unordered_set>
#include <vector>

#include "model/Records.h"
#include "model/Text.h"
#include "search/Names.h"

namespace mr {

namespace {

// One faction's walk. An object is taken once per faction: the faction is
// the last entry of its PlayableBy while the walk runs, so no set of the
// objects seen is needed.
class TWalk {
public:
    TWalk(const TDatabase& Db, const TPlayerTemplate* P) : Db(Db), P(P) {}

    void Run() {
        for (const std::string& n : P->StartingObjectNames) Reach(Suchen(n, Db.ObjectList));
        for (TObjecte* h : P->BuildableHeroesMP) Reach(h);
        for (const std::string& n : P->BuildableRingHeroesMPList) Reach(Suchen(n, Db.ObjectList));
        Reach(P->SpellBookMP);
        while (!Todo.empty()) {
            TObjecte* o = Todo.back();
            Todo.pop_back();
            Expand(o);
        }
    }

private:
    void Reach(TObjecte* o) {
        // The placeholder (nothing found) stands for no object.
        if (o == nullptr || o->Name.empty()) return;
        if (!o->PlayableBy.empty() && o->PlayableBy.back() == P) return;
        o->Playable = true;
        o->PlayableBy.push_back(P);
        Todo.push_back(o);
    }

    void ReachSet(const TCommandSet* s) {
        if (s == nullptr || s->Name.empty() || !Sets.insert(s).second) return;
        for (int k = 1; k < TCommandSet::SlotCount; ++k)
            if (const TCommandButton* b = s->CommandButton[std::size_t(k)]; b != nullptr) Reach(b->Objecte);
    }

    // What a list creates; a created object's own death list too, as an
    // ability's carrier object dies into what it summons.
    void ReachList(const TObjectCreationList* l) {
        if (l == nullptr || l->Name.empty() || !Lists.insert(l).second) return;
        for (const TCreateObject* c : l->CreateObject) {
            TObjecte* o = c->Objecte;
            if (o == nullptr || o->Name.empty()) continue;
            Reach(o);
            ReachList(o->DeathOCL);
        }
    }

    void Expand(TObjecte* o) {
        ReachSet(o->CommandSet);
        for (const TCommandSetUpgrade* m : o->CommandSetUpgrade) {
            ReachSet(m->CommandSet);
            ReachSet(m->CommandSetAlt);
        }
        for (const TMonitorConditionUpdate* m : o->MonitorConditionUpdate) {
            ReachSet(m->CommandSet1);
            ReachSet(m->CommandSet2);
        }
        for (const TOCLSpecialPower* m : o->OCLSpecialPower) {
            ReachList(m->ObjectCreationList);
            for (const std::string& n : m->UpgradeOCLs) ReachList(Suchen(n, Db.ObjectCreationList));
        }
        for (const std::string& n : o->Fielded) Reach(Suchen(n, Db.ObjectList));
        for (const std::string& n : o->UpgradeLists) ReachList(Suchen(n, Db.ObjectCreationList));
        for (const TToggleMountedSpecialAbilityUpdate* m : o->ToggleMountedSpecialAbilityUpdate)
            Reach(m->MountedTemplate);
        if (!o->Einheit.empty()) Reach(Suchen(LowerAZ(o->Einheit), Db.ObjectList));
        Reach(o->AlternateFormationObject);
    }

    const TDatabase& Db;
    const TPlayerTemplate* P;
    std::vector<TObjecte*> Todo;
    std::unordered_set<const TCommandSet*> Sets;
    std::unordered_set<const TObjectCreationList*> Lists;
};

}  // namespace

void WalkBuildTrees(TDatabase& Db) {
    for (TObjecte* o : Db.ObjectList) {
        o->Playable = false;
        o->PlayableBy.clear();
    }
    for (std::size_t i = 1; i < Db.PlayerTemplate.size(); ++i)
        if (const TPlayerTemplate* p = Db.PlayerTemplate[i]; p->PlayableSide) TWalk(Db, p).Run();
}

}  // namespace mr
