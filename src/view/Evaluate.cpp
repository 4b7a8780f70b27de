/*
 * Computes an object's figures on a private session and view, so the window's units stay as they
 * are. Evaluate fills the fields of unit 1, has ObjectFestlegen build the unit, applies the
 * settings and lets Objecte produce Figures1. A bench can be used again, because each call sets
 * the unit up anew.
 */
#include "view/Evaluate.h"

#include <algorithm>

#include "ini/CrossLink.h"
#include "model/Database.h"
#include "model/Objecte.h"
#include "model/Text.h"
#include "search/Names.h"
#include "state/ConsoleUi.h"
#include "view/Auswerten.h"
#include "view/Objecte.h"

namespace mr {

TFigureBench::TFigureBench(const TSession& s) {
    Scratch.State = s.State;
    Scratch.ShareDatabase(s);
}

std::optional<TFigures> TFigureBench::Evaluate(const TEvalSettings& e, TUi& ui) {
    TSession& s = Scratch;
    TView& v = View;
    TProgramState& st = s.State;
    if (!s.Db()) return std::nullopt;
    const bool horde = !e.Horde.empty();
    st.Horde1 = horde;
    st.Einheit2 = false;
    st.ButtonBool = false;
    st.ButtonEinheit = 0;
    v.Edit1.Text = e.Unit;
    v.Edit2.Text = e.Horde;
    v.CheckBox11.Checked = horde;
    // Must come before the settings below: it empties and refills the level box and check list.
    ObjectFestlegen(s, v, ui, e.Unit, e.Horde, true);
    // Checked after the set-up because only then is Spellbook known; a spellbook ignores its
    // horde, so that name need not exist.
    if (!IsObjectName(*s.Db(), e.Unit) || (horde && !s.Object1->Spellbook && !IsObjectName(*s.Db(), e.Horde)))
        return std::nullopt;
    st.Spellbook = s.Object1->Spellbook;

    TComboBoxView& levels = v.ComboBox1;
    // With 3 levels, level 5 becomes min(5, 3) - 1 = index 2.
    if (e.Level > 0 && !levels.Items.empty()) levels.ItemIndex = std::min(e.Level, int(levels.Items.size())) - 1;
    v.ComboBox6.ItemIndex = std::clamp(e.Stance, 0, 2);
    // Items granted by a level are disabled and therefore passed over.
    for (const std::string& name : e.Upgrades)
        for (TCheckListItem& i : v.CheckListBox1.Items)
            if (i.Enabled && LowerFull(i.Text) == LowerFull(name)) i.Checked = true;
    Objecte(s, v, ui, true);
    return s.Figures1;
}

std::optional<TFigures> TFigureBench::Evaluate(const TEvalSettings& e) {
    TConsoleUi ui;
    return Evaluate(e, ui);
}

std::optional<TFigures> EvaluateFigures(const TSession& s, const TEvalSettings& e, TUi& ui) {
    TFigureBench bench(s);
    return bench.Evaluate(e, ui);
}

bool IsObjectName(const TDatabase& Db, const std::string& name) {
    const std::string key = LowerAZ(name);
    const TObjecte* o = Suchen(key, Db.ObjectList);
    return o != nullptr && o->Name == key;
}

}  // namespace mr
