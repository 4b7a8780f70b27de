#pragma once
// The plain view state of the main window: one field per control the core
// reads or writes, named after the control. Handlers of the window are core
// functions over (TSession, TView, TUi); the window copies what the user
// changed into the view before a handler and writes back what the handler
// changed after it. Nothing here knows the toolkit.
//
// A change that the program makes to a control never fires that control's
// handler in the window (the window blocks signals while it writes back).
// Where the game's tool relies on such a handler running, the core calls it
// itself, in the order the tool runs them.

#include <string>
#include <string_view>
#include <vector>

#include "eval/ViewState.h"
#include "model/Values.h"

namespace mr {

// What every control has. An empty hint shows no tooltip.
struct TControlView {
    std::string Caption;  // button, check box, label and group text; a page's tab text
    std::string Hint;
    bool ShowHint = true;
    bool Visible = true;
    bool Enabled = true;
    bool operator==(const TControlView&) const = default;
};

// The load's progress bar: position of max.
struct TProgressView : TControlView {
    int Position = 0;
    int Max = 1000;
    bool operator==(const TProgressView&) const = default;
};

// A single-line name field: its text and the selected part.
struct TEditView : TControlView {
    std::string Text;
    int SelStart = 0;  // in characters (code points), as the user sees them
    int SelLength = 0;
    bool operator==(const TEditView&) const = default;
};

// A result list: its lines and the selected line, -1 for none.
struct TListBoxView : TControlView {
    TStringList Lines;
    int ItemIndex = -1;
    bool operator==(const TListBoxView&) const = default;
};

// A drop-down list: its items and the selected item, -1 for none.
struct TComboBoxView : TControlView {
    TStringList Items;
    int ItemIndex = -1;
    bool operator==(const TComboBoxView&) const = default;
};

// An upgrade check list: items with text, tick and enabling, and the width
// of its horizontal scroll range in pixels (0: no scrolling).
struct TCheckListBoxView : TControlView {
    TCheckList Items;
    int ScrollWidth = 0;
    // Per item, the upgrade's in-game name (empty without one): the window
    // shows it and the object name as tooltip.
    TStringList Labels;
    bool operator==(const TCheckListBoxView&) const = default;
};

// A text pane: its lines, top to bottom. The window puts the caret at the
// start whenever the program writes new lines.
struct TMemoView : TControlView {
    TMemo Lines;
    bool operator==(const TMemoView&) const = default;
};

struct TCheckBoxView : TControlView {
    bool Checked = false;
    bool operator==(const TCheckBoxView&) const = default;
};

using TRadioButtonView = TCheckBoxView;

// A button. Geometry is in the client area's pixels; -1 leaves the
// designed value. Slot is the command-set slot an ability button shows;
// Down shows it pressed (an ability switched on, an upgrade bought).
struct TButtonView : TControlView {
    int Left = -1, Top = -1, Width = -1, Height = -1;
    int Slot = 0;
    bool Down = false;
    bool operator==(const TButtonView&) const = default;
};

// A page of a page control: Caption is its tab text, Visible whether its
// tab is shown.
struct TPageView : TControlView {
    bool operator==(const TPageView&) const = default;
};

struct TPageControlView : TControlView {
    int PageIndex = 0;
    bool operator==(const TPageControlView&) const = default;
};

// An object button created at run time in a scroll box.
struct TRunButtonView {
    std::string Caption, Hint;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TRunButtonView&) const = default;
};

// Every control of the view, as (type, name). The window has a widget of
// the same object name for each; a test checks that.
// clang-format off
#define MR_VIEW_CONTROLS(X)                                                                                          \
    X(TControlView, Label1) X(TControlView, Label2) X(TControlView, Label3) X(TControlView, Label4) X(TControlView, Label5)                 \
    X(TControlView, Label6) X(TControlView, Label7) X(TControlView, Label8) X(TControlView, Label9)                 \
    X(TControlView, Label10) X(TControlView, Label11) X(TControlView, Label12)                                      \
    X(TButtonView, Button1) X(TButtonView, Button2) X(TButtonView, Button3) X(TButtonView, Button4)                 \
    X(TButtonView, Button5) X(TButtonView, Button6) X(TButtonView, Button8) X(TButtonView, Button9)                 \
    X(TButtonView, Button10) X(TButtonView, Button11) X(TButtonView, Button13) X(TButtonView, Button14)             \
    X(TButtonView, Button15) X(TButtonView, Button16) X(TButtonView, Button17) X(TButtonView, Button18)             \
    X(TButtonView, Button19) X(TButtonView, Button20) X(TButtonView, Button21) X(TButtonView, Button22)             \
    X(TButtonView, Button23) X(TButtonView, Button24) X(TButtonView, Button25) X(TButtonView, Button26)             \
    X(TButtonView, Button28) X(TButtonView, Button29) X(TButtonView, Button31) X(TButtonView, Button34)             \
    X(TButtonView, Button35) X(TButtonView, Button36) X(TButtonView, Button37) X(TButtonView, Button38)             \
    X(TButtonView, Button39) X(TButtonView, Button40) X(TButtonView, Button41) X(TButtonView, Button42)             \
    X(TButtonView, Button43) X(TButtonView, Button44) X(TButtonView, Button45) X(TButtonView, Button46)             \
    X(TButtonView, Button47) X(TButtonView, Button48) X(TButtonView, Button49) X(TButtonView, Button50)             \
    X(TButtonView, Button51) X(TButtonView, Button52) X(TButtonView, Button53) X(TButtonView, Button54)             \
    X(TButtonView, Button55) X(TButtonView, Button56) X(TButtonView, Button57)                                      \
    X(TCheckBoxView, CheckBox11) X(TCheckBoxView, CheckBox14) X(TCheckBoxView, CheckBox15)                         \
    X(TCheckBoxView, CheckBox17)                                                                                     \
    X(TRadioButtonView, RadioButton5) X(TRadioButtonView, RadioButton6)                                             \
    X(TEditView, Edit1) X(TEditView, Edit2) X(TEditView, Edit3) X(TEditView, Edit4) X(TEditView, Edit5)             \
    X(TListBoxView, ListBox1) X(TListBoxView, ListBox2) X(TListBoxView, ListBox3) X(TListBoxView, ListBox4)         \
    X(TComboBoxView, ComboBox1) X(TComboBoxView, ComboBox2) X(TComboBoxView, ComboBox3)                             \
    X(TComboBoxView, ComboBox4) X(TComboBoxView, ComboBox5) X(TComboBoxView, ComboBox6)                             \
    X(TComboBoxView, ComboBox7) X(TComboBoxView, ComboBox8) X(TComboBoxView, ComboBox9)                             \
    X(TComboBoxView, ComboBox10) X(TComboBoxView, ComboBox11) X(TComboBoxView, ComboBox12)                          \
    X(TCheckListBoxView, CheckListBox1) X(TCheckListBoxView, CheckListBox2)                                         \
    X(TMemoView, Memo1) X(TMemoView, Memo2) X(TMemoView, Memo3) X(TMemoView, Memo4) X(TMemoView, Memo5)             \
    X(TMemoView, Memo6) X(TMemoView, Memo7) X(TMemoView, Memo8) X(TMemoView, Memo9) X(TMemoView, Memo10)            \
    X(TMemoView, Memo11) X(TMemoView, Memo12) X(TMemoView, Memo14) X(TMemoView, Memo15) X(TMemoView, Memo16)        \
    X(TMemoView, Memo17) X(TMemoView, Memo18) X(TMemoView, Memo19)                                                  \
    X(TPageControlView, PageControl1) X(TPageControlView, PageControl2) X(TPageControlView, PageControl3)           \
    X(TPageControlView, PageControl4) X(TPageControlView, PageControl5) X(TPageControlView, PageControl6)           \
    X(TPageView, TabSheet1) X(TPageView, TabSheet2) X(TPageView, TabSheet3) X(TPageView, TabSheet4)                 \
    X(TPageView, TabSheet5) X(TPageView, TabSheet6) X(TPageView, TabSheet7) X(TPageView, TabSheet8)                 \
    X(TPageView, TabSheet9) X(TPageView, TabSheet10) X(TPageView, TabSheet11) X(TPageView, TabSheet12)              \
    X(TPageView, TabSheet13) X(TPageView, TabSheet14) X(TPageView, TabSheet15) X(TPageView, TabSheet16)             \
    X(TControlView, Panel1) X(TControlView, ScrollBox1) X(TControlView, ScrollBox2)                                 \
    X(TControlView, RadioGroup1) X(TControlView, RadioGroup2) X(TProgressView, ProgressBar1)
// clang-format on

struct TView {
    TView();

#define MR_VIEW_MEMBER(type, name) type name;
    MR_VIEW_CONTROLS(MR_VIEW_MEMBER)
#undef MR_VIEW_MEMBER

    // The object buttons of the two scroll boxes, top to bottom.
    std::vector<TRunButtonView> ButtonList1, ButtonList2;

    // Requests to the window, cleared by it once carried out.
    bool Timer2 = false;        // run Timer2Timer once, 100 ms from now
    std::string Focus;          // give this control the keyboard focus
    bool ShowProblems = false;  // open the list of what the last load could not read
    bool ShowHelp = false;      // open the help

    // The width of the ability column: a caption wider than a button wraps
    // onto further lines, so that every caption can be read in full.
    static constexpr int AbilityColumnWidth = 200;
    static constexpr int AbilityTextWidth = AbilityColumnWidth - 16;

    // The fixed ability buttons of unit 1 and unit 2 in layout order: the
    // upper eight of the left column, then of the right; unit 2 the lower
    // eights. Pointers into this view.
    std::vector<TButtonView*> CBL1();
    std::vector<TButtonView*> CBL2();
    std::vector<const TButtonView*> CBL1() const;
    std::vector<const TButtonView*> CBL2() const;
    // The numbers of the 32 fixed ability buttons, left column then right.
    static const std::vector<int>& AbilityButtonNumbers();

    // The control of that name; throws std::out_of_range for a name the view
    // does not know, so that a misspelt name fails loudly in the tests.
    TControlView& Control(std::string_view name);
    TComboBoxView& ComboBox(std::string_view name);
    TButtonView& Button(int number);
    TMemoView& Memo(int number);
    const TControlView& Control(std::string_view name) const;
    const TComboBoxView& ComboBox(std::string_view name) const;
    const TButtonView& Button(int number) const;
    const TMemoView& Memo(int number) const;
    // The names of every control, and of every "ButtonN".
    static const std::vector<std::string>& ControlNames();
    static std::vector<std::string> ButtonNames();

    // Calls f(name, control) for every control, with the control's own type.
    template <class F>
    void ForEach(F&& f) {
#define MR_VIEW_VISIT(type, name) f(#name, name);
        MR_VIEW_CONTROLS(MR_VIEW_VISIT)
#undef MR_VIEW_VISIT
    }
    template <class F>
    void ForEach(F&& f) const {
#define MR_VIEW_VISIT(type, name) f(#name, name);
        MR_VIEW_CONTROLS(MR_VIEW_VISIT)
#undef MR_VIEW_VISIT
    }

    // Calls f(name, mine, theirs) for every control of this and another view.
    template <class F>
    void ForEachPair(TView& other, F&& f) {
#define MR_VIEW_VISIT2(type, name) f(#name, name, other.name);
        MR_VIEW_CONTROLS(MR_VIEW_VISIT2)
#undef MR_VIEW_VISIT2
    }
};

}  // namespace mr
