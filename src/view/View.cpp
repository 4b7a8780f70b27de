#include "view/View.h"

#include <map>
#include <stdexcept>
#include <type_traits>

namespace mr {

namespace {

// Unit 1's buttons are the upper eight of each column, unit 2's the lower.
const int LeftColumn[16] = {15, 16, 17, 18, 19, 20, 34, 21, 22, 23, 24, 25, 26, 35, 36, 37};
const int RightColumn[16] = {38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53};

}  // namespace

TView::TView() {
    // The state the window is designed with.
    Button1.Enabled = false;  // until a load has finished
    Edit2.Enabled = false;    // the horde fields wait for their horde box
    Edit4.Enabled = false;
    Button9.Enabled = false;  // spellbook and build plots wait for a faction
    Button10.Enabled = false;
    Button31.Enabled = false;
    // Only the "Einheit Suchen" buttons show their hint.
    Button6.ShowHint = false;
    Button11.ShowHint = false;
    for (int n : AbilityButtonNumbers()) Button(n).Visible = false;
    // The second unit's pages and panes show with "2 Einheiten anzeigen".
    TabSheet10.Visible = false;
    TabSheet12.Visible = false;
    for (TControlView* c : {static_cast<TControlView*>(&Memo11), static_cast<TControlView*>(&Memo12),
                            static_cast<TControlView*>(&PageControl2), static_cast<TControlView*>(&PageControl6)})
        c->Visible = false;
    Panel1.Visible = false;
    // Hidden helpers of the form.
    Button14.Visible = false;
    Edit5.Visible = false;
    RadioGroup1.Visible = false;
    for (TComboBoxView* stance : {&ComboBox6, &ComboBox11}) {
        stance->Items = {"Stance: Offensiv", "Stance: Normal", "Stance: Defensiv"};
        stance->ItemIndex = 1;
    }
    for (TComboBoxView* level : {&ComboBox1, &ComboBox12}) {
        level->Items = {"Level 1"};
        level->ItemIndex = -1;
    }
    for (TCheckListBoxView* list : {&CheckListBox1, &CheckListBox2}) list->Items = {{"Upgrades", false, true}};
}

const std::vector<int>& TView::AbilityButtonNumbers() {
    static const std::vector<int> numbers = [] {
        std::vector<int> n(std::begin(LeftColumn), std::end(LeftColumn));
        n.insert(n.end(), std::begin(RightColumn), std::end(RightColumn));
        return n;
    }();
    return numbers;
}

namespace {

// The fixed ability buttons of a unit (0: unit 1) in layout order, of a
// view or of a read-only one.
template <class V>
auto AbilityButtons(V& view, int unit) {
    std::vector<decltype(&view.Button(0))> r;
    const int from = unit * 8;
    for (int k = from; k < from + 8; ++k) r.push_back(&view.Button(LeftColumn[k]));
    for (int k = from; k < from + 8; ++k) r.push_back(&view.Button(RightColumn[k]));
    return r;
}

}  // namespace

std::vector<TButtonView*> TView::CBL1() { return AbilityButtons(*this, 0); }
std::vector<TButtonView*> TView::CBL2() { return AbilityButtons(*this, 1); }
std::vector<const TButtonView*> TView::CBL1() const { return AbilityButtons(*this, 0); }
std::vector<const TButtonView*> TView::CBL2() const { return AbilityButtons(*this, 1); }

const std::vector<std::string>& TView::ControlNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
#define MR_VIEW_NAME(type, name) n.push_back(#name);
        MR_VIEW_CONTROLS(MR_VIEW_NAME)
#undef MR_VIEW_NAME
        return n;
    }();
    return names;
}

std::vector<std::string> TView::ButtonNames() {
    std::vector<std::string> r;
    for (const std::string& n : ControlNames())
        if (n.rfind("Button", 0) == 0) r.push_back(n);
    return r;
}

namespace {

// The control of that name and type (T const for a read-only view); kind
// names it in an error message.
template <class T, class V>
T& Find(V& view, std::string_view name, const char* kind) {
    T* found = nullptr;
    view.ForEach([&](const char* n, auto& c) {
        if constexpr (std::is_base_of_v<std::remove_const_t<T>, std::decay_t<decltype(c)>>)
            if (!found && name == n) found = &c;
    });
    if (!found) throw std::out_of_range(std::string("The window has no ") + kind + " named " + std::string(name));
    return *found;
}

}  // namespace

TControlView& TView::Control(std::string_view name) { return Find<TControlView>(*this, name, "control"); }
const TControlView& TView::Control(std::string_view name) const {
    return Find<const TControlView>(*this, name, "control");
}

TComboBoxView& TView::ComboBox(std::string_view name) { return Find<TComboBoxView>(*this, name, "drop-down list"); }
const TComboBoxView& TView::ComboBox(std::string_view name) const {
    return Find<const TComboBoxView>(*this, name, "drop-down list");
}

TButtonView& TView::Button(int number) { return Find<TButtonView>(*this, "Button" + std::to_string(number), "button"); }
const TButtonView& TView::Button(int number) const {
    return Find<const TButtonView>(*this, "Button" + std::to_string(number), "button");
}

TMemoView& TView::Memo(int number) { return Find<TMemoView>(*this, "Memo" + std::to_string(number), "text pane"); }
const TMemoView& TView::Memo(int number) const {
    return Find<const TMemoView>(*this, "Memo" + std::to_string(number), "text pane");
}

}  // namespace mr
