/*
 * Lets a page drive the program through JSON: a request names an op, Handle picks the method for
 * it, and the answer goes back as JSON text. The session S, the view V and BridgeUi live on
 * between requests, so an action works on what earlier ones left there. User actions pass through
 * Step, which runs a handler on V and answers with the controls that changed, the messages and any
 * one-time wishes such as the focus. "init" has to come first, except for "finderSet" and "find",
 * which work from the page's own lists without a session. An answer needs a question still open
 * from "run", and a roster row click needs a roster fetched before it. A request that cannot be
 * taken is answered with "bad", while a failure of the program itself carries only its error text.
 */
#include "view/Bridge.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>

#include "abilities/Hinweis.h"
#include "archive/Big.h"
#include "eval/Matchup.h"
#include "model/Compat.h"
#include "model/Numbers.h"
#include "model/Text.h"
#include "state/Beschreibung.h"
#include "state/DateiPfad.h"
#include "state/Errors.h"
#include "state/Table.h"
#include "view/AbilityHandlers.h"
#include "view/AgainstAll.h"
#include "view/Auswerten.h"
#include "view/Corrections.h"
#include "view/Finder.h"
#include "view/Handlers.h"
#include "view/LoadReport.h"
#include "view/RosterHeadings.h"

namespace mr {

using json = nlohmann::json;

namespace {

// --- The view as JSON, one conversion per kind of control ---

json Json(const TControlView& c) {
    // These five fields are the common part of a control's JSON; the conversions below start from
    // them and add their own.
    return {{"caption", c.Caption},
            {"hint", c.Hint},
            {"showHint", c.ShowHint},
            {"visible", c.Visible},
            {"enabled", c.Enabled}};
}
json Json(const TProgressView& c) {
    // The cast picks the overload for the base class. Without it the call would choose this same
    // function again and never end.
    json j = Json(static_cast<const TControlView&>(c));
    j["position"] = c.Position;
    j["max"] = c.Max;
    return j;
}
json Json(const TEditView& c) {
    json j = Json(static_cast<const TControlView&>(c));
    j["text"] = c.Text;
    j["selStart"] = c.SelStart;
    j["selLength"] = c.SelLength;
    return j;
}
json Json(const TListBoxView& c) {
    json j = Json(static_cast<const TControlView&>(c));
    j["lines"] = c.Lines;
    j["index"] = c.ItemIndex;
    return j;
}
json Json(const TComboBoxView& c) {
    json j = Json(static_cast<const TControlView&>(c));
    j["items"] = c.Items;
    j["index"] = c.ItemIndex;
    return j;
}
json Json(const TCheckListBoxView& c) {
    json j = Json(static_cast<const TControlView&>(c));
    json items = json::array();
    // The page gets text, tick and enabled state per item, but sends back only the ticks, as a
    // plain list in the same order.
    for (const TCheckListItem& i : c.Items)
        items.push_back({{"text", i.Text}, {"checked", i.Checked}, {"enabled", i.Enabled}});
    j["items"] = std::move(items);
    j["scrollWidth"] = c.ScrollWidth;
    return j;
}
json Json(const TMemoView& c) {
    json j = Json(static_cast<const TControlView&>(c));
    j["lines"] = c.Lines;
    return j;
}
json Json(const TCheckBoxView& c) {
    json j = Json(static_cast<const TControlView&>(c));
    j["checked"] = c.Checked;
    return j;
}
json Json(const TButtonView& c) {
    json j = Json(static_cast<const TControlView&>(c));
    j["left"] = c.Left;
    j["top"] = c.Top;
    j["width"] = c.Width;
    j["height"] = c.Height;
    j["slot"] = c.Slot;
    j["pressed"] = c.Down;
    return j;
}
json Json(const TPageControlView& c) {
    json j = Json(static_cast<const TControlView&>(c));
    j["pageIndex"] = c.PageIndex;
    return j;
}
// These buttons have no names of their own in the JSON; the page can tell them apart only by their
// place in the array, which is the order of the vector.
json Json(const std::vector<TRunButtonView>& list) {
    json j = json::array();
    for (const TRunButtonView& b : list)
        j.push_back({{"caption", b.Caption},
                     {"hint", b.Hint},
                     {"left", b.Left},
                     {"top", b.Top},
                     {"width", b.Width},
                     {"height", b.Height}});
    return j;
}

// --- What the user may change, one setter per kind of control ---

[[noreturn]] void Unknown(std::string_view control, std::string_view property) {
    // The invalid_argument thrown here reaches Handle, which marks the answer as a bad request.
    // Being noreturn, it can end an if chain or guard the lines after it without a return.
    throw std::invalid_argument("the page cannot set \"" + std::string(property) + "\" of " + std::string(control));
}

// Turns the JSON library's type error into an invalid_argument that names control and property, so
// that Handle reports it as the page's mistake and not as a failure of the program.
template <class T>
T Value(const json& value, std::string_view control, std::string_view property) {
    try {
        return value.get<T>();
    } catch (const json::exception&) {
        throw std::invalid_argument("\"" + std::string(property) + "\" of " + std::string(control) +
                                    " has a value of the wrong kind");
    }
}

// The fallback for kinds of control without a setter of their own, such as buttons and progress
// bars: they convert to the base class and end here, so the page can change nothing on them.
void Set(TControlView&, std::string_view control, std::string_view property, const json&) {
    Unknown(control, property);
}
void Set(TEditView& c, std::string_view control, std::string_view property, const json& value) {
    if (property == "text")
        c.Text = Value<std::string>(value, control, property);
    else if (property == "selStart")
        c.SelStart = Value<int>(value, control, property);
    else if (property == "selLength")
        c.SelLength = Value<int>(value, control, property);
    else
        Unknown(control, property);
}
// Shared by list and combo boxes, which differ only in where their lines are kept. An index of -1
// means no selection; with 3 lines -1 to 2 are accepted, with none only -1. The index is checked
// before it is stored, so a refused one leaves the old selection.
template <class List>
void SetIndex(List& c, std::size_t count, std::string_view control, std::string_view property, const json& value) {
    if (property != "index") Unknown(control, property);
    const int index = Value<int>(value, control, property);
    if (index < -1 || index >= int(count))
        throw std::invalid_argument("index " + std::to_string(index) + " is outside the lines of " +
                                    std::string(control));
    c.ItemIndex = index;
}
void Set(TListBoxView& c, std::string_view control, std::string_view property, const json& value) {
    SetIndex(c, c.Lines.size(), control, property, value);
}
void Set(TComboBoxView& c, std::string_view control, std::string_view property, const json& value) {
    SetIndex(c, c.Items.size(), control, property, value);
}
void Set(TCheckListBoxView& c, std::string_view control, std::string_view property, const json& value) {
    if (property != "checked") Unknown(control, property);
    const std::vector<bool> checked = Value<std::vector<bool>>(value, control, property);
    // The ticks are matched to the items by position alone, so a list of another length was made
    // for other items and is refused before any tick changes.
    if (checked.size() != c.Items.size())
        throw std::invalid_argument(std::string(control) + " has " + std::to_string(c.Items.size()) + " items, not " +
                                    std::to_string(checked.size()));
    for (std::size_t i = 0; i < checked.size(); ++i) c.Items[i].Checked = checked[i];
}
void Set(TCheckBoxView& c, std::string_view control, std::string_view property, const json& value) {
    if (property != "checked") Unknown(control, property);
    c.Checked = Value<bool>(value, control, property);
}
// The correction panel's panes take what the user types, as in the window;
// every other pane is the program's.
void Set(TMemoView& c, std::string_view control, std::string_view property, const json& value) {
    // The name decides here, not only the kind of control: a new pane the user may type into has
    // to be added to this condition, or setting its lines is refused.
    if (property != "lines" || (control != "Memo16" && control != "Memo17" && control != "Memo19"))
        Unknown(control, property);
    c.Lines = Value<TMemo>(value, control, property);
}
void Set(TPageControlView& c, std::string_view control, std::string_view property, const json& value) {
    if (property != "pageIndex") Unknown(control, property);
    c.PageIndex = Value<int>(value, control, property);
}

// --- Handlers by name ---

int IntArg(const json& args, std::size_t i) {
    // The kind is checked first because the library's get<int> would also take 2.7 and cut it to
    // 2. The index i counts from 0 and must lie within args, which Run ensures by comparing the
    // number of arguments; the message counts from 1.
    if (!args[i].is_number_integer())
        throw std::invalid_argument("argument " + std::to_string(i + 1) + " is no whole number");
    return args[i].get<int>();
}
// Both bounds are allowed values: with 1 and 4, the numbers 1, 2, 3 and 4 pass.
int IntArg(const json& args, std::size_t i, int low, int high) {
    const int n = IntArg(args, i);
    if (n < low || n > high)
        throw std::invalid_argument("argument " + std::to_string(i + 1) + " is outside " + std::to_string(low) +
                                    " to " + std::to_string(high));
    return n;
}
std::string TextArg(const json& args, std::size_t i) {
    if (!args[i].is_string()) throw std::invalid_argument("argument " + std::to_string(i + 1) + " is no text");
    return args[i].get<std::string>();
}
char32_t KeyArg(const json& args, std::size_t i) {
    const std::string k = TextArg(args, i);
    char32_t c = 0;
    // DecodeUtf8 gives the number of bytes it used, so only a text used up by its first character
    // passes: "ü" uses 2 of 2 bytes, "ab" only 1 of 2 and is refused. The empty text is caught
    // apart, since its size 0 would equal the 0 of a failed decoding.
    if (k.empty() || DecodeUtf8(k, 0, c) != k.size())
        throw std::invalid_argument("argument " + std::to_string(i + 1) + " is not one character");
    return c;
}

using THandlerCall = std::function<void(TSession&, TView&, TUi&, const json&)>;
// Args is the exact number of arguments. Run compares it before Call, which is why the lambdas in
// the table may index their arguments without looking at the size.
struct THandlerEntry {
    std::size_t Args;
    THandlerCall Call;
};

// A handler without arguments.
THandlerEntry Plain(void (*h)(TSession&, TView&, TUi&)) {
    return {0, [h](TSession& s, TView& v, TUi& ui, const json&) { h(s, v, ui); }};
}

// Built on the first call and kept. A handler can be run by the page only if it stands here, under
// the name the page sends; "ButtonClick" and "RosterRowClick" are missing because they need the
// bridge's own Pending and Kept, and Run treats them itself. The lambdas check their arguments
// while calling, so a wrong one throws before the handler has touched the view.
const std::map<std::string, THandlerEntry, std::less<>>& HandlerTable() {
    static const std::map<std::string, THandlerEntry, std::less<>> table = {
        {"Button1Click", Plain(Button1Click)},
        {"EditKeyPress",
         {2, [](TSession& s, TView& v, TUi& ui,
                const json& a) { EditKeyPress(s, v, ui, IntArg(a, 0, 1, 4), KeyArg(a, 1)); }}},
        {"EditChange",
         {1, [](TSession& s, TView& v, TUi& ui, const json& a) { EditChange(s, v, ui, IntArg(a, 0, 1, 4)); }}},
        {"EditClick",
         {1, [](TSession& s, TView& v, TUi& ui, const json& a) { EditClick(s, v, ui, IntArg(a, 0, 1, 4)); }}},
        {"ListBoxClick",
         {1, [](TSession& s, TView& v, TUi& ui, const json& a) { ListBoxClick(s, v, ui, IntArg(a, 0, 1, 4)); }}},
        {"ListBox1DblClick",
         {1, [](TSession& s, TView& v, TUi& ui, const json& a) { ListBox1DblClick(s, v, ui, IntArg(a, 0, 1, 4)); }}},
        {"FinderBoxChange",
         {1, [](TSession& s, TView& v, TUi& ui, const json& a) { FinderBoxChange(s, v, ui, IntArg(a, 0, 1, 4)); }}},
        {"Button2Click",
         {1,
          [](TSession& s, TView& v, TUi& ui, const json& a) {
              const int sender = IntArg(a, 0);
              if (sender != 2 && sender != 28) throw std::invalid_argument("argument 1 is neither 2 nor 28");
              Button2Click(s, v, ui, sender);
          }}},
        {"Button3Click", Plain(Button3Click)},
        {"Button29Click", Plain(Button29Click)},
        {"Button5Click", Plain(Button5Click)},
        {"Button8Click", Plain(Button8Click)},
        {"Button6Click", Plain(Button6Click)},
        {"Button11Click", Plain(Button11Click)},
        {"Button9Click", Plain(Button9Click)},
        {"Button10Click", Plain(Button10Click)},
        {"Button31Click", Plain(Button31Click)},
        {"CheckBox11Change", Plain(CheckBox11Change)},
        {"CheckBox15Change", Plain(CheckBox15Change)},
        {"CheckBox14Change", Plain(CheckBox14Change)},
        {"CheckBox17Change", Plain(CheckBox17Change)},
        {"CheckListBox1ClickCheck", Plain(CheckListBox1ClickCheck)},
        {"ComboBox1Change", Plain(ComboBox1Change)},
        {"Button15Click",
         {1,
          [](TSession& s, TView& v, TUi& ui, const json& a) {
              const int n = IntArg(a, 0);
              const std::vector<int>& numbers = TView::AbilityButtonNumbers();
              // The valid numbers come from the view's own list, so a number outside it is refused
              // before Button15Click sees it.
              if (std::find(numbers.begin(), numbers.end(), n) == numbers.end())
                  throw std::invalid_argument("argument 1 is no ability button");
              Button15Click(s, v, ui, n);
          }}},
        {"Timer2Timer", Plain(Timer2Timer)},
        {"RadioGroup2ChangeBounds", Plain(RadioGroup2ChangeBounds)},
        {"PageControl3Change", Plain(PageControl3Change)},
        {"PageControl4Change", Plain(PageControl4Change)},
        {"Button13Click", Plain(Button13Click)},
        {"Button54Click", Plain(Button54Click)},
        {"Button55Click", Plain(Button55Click)},
        {"Button56Click", Plain(Button56Click)},
        {"PickOpponent",
         {2,
          [](TSession& s, TView& v, TUi& ui, const json& a) {
              PickOpponent(s, v, ui, {TextArg(a, 0), TextArg(a, 1)});
          }}},
    };
    return table;
}

// A request's error of its own: the page sent what the bridge cannot take.
struct TBadRequest : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// Only a missing key is an error here; a null value is returned like any other, and the caller
// checks its kind. The reference points into the request and is good only as long as that lives.
const json& Member(const json& r, const char* key) {
    const auto it = r.find(key);
    if (it == r.end()) throw TBadRequest(std::string("the request has no \"") + key + "\"");
    return *it;
}

}  // namespace

// --- The view ---

json ViewJson(const TView& v) {
    // An object with the controls' names as keys. The two button lists are vectors and not single
    // controls, so they are added under names of their own.
    json j = json::object();
    v.ForEach([&](const char* name, const auto& c) { j[name] = Json(c); });
    j["ButtonList1"] = Json(v.ButtonList1);
    j["ButtonList2"] = Json(v.ButtonList2);
    return j;
}

// A control that differs in any compared field is sent whole, not field by field: if only the
// caption of Label4 changed, the result holds Label4 alone, but with all its fields. Two equal
// views give an empty object.
json ViewChanges(const TView& before, const TView& after) {
    json j = json::object();
    TView& b = const_cast<TView&>(before);  // ForEachPair only reads here
    const_cast<TView&>(after).ForEachPair(b, [&](const char* name, const auto& now, const auto& old) {
        if (!(now == old)) j[name] = Json(now);
    });
    if (after.ButtonList1 != before.ButtonList1) j["ButtonList1"] = Json(after.ButtonList1);
    if (after.ButtonList2 != before.ButtonList2) j["ButtonList2"] = Json(after.ButtonList2);
    return j;
}

void SetControls(TView& v, const json& controls) {
    if (!controls.is_object()) throw std::invalid_argument("\"controls\" is no object");
    // The changes go into a copy that replaces the view only at the end. A wrong value in the
    // third control therefore also undoes the first two, and the page never has to guess how much
    // was taken.
    TView changed = v;
    for (const auto& item : controls.items()) {
        const std::string& name = item.key();
        const json& properties = item.value();
        if (!properties.is_object()) throw std::invalid_argument("the properties of " + name + " are no object");
        bool found = false;
        changed.ForEach([&](const char* control, auto& c) {
            // ForEach offers the controls one after another, and this return passes over those
            // that are not meant. The flag also tells afterwards whether the name exists at all.
            if (found || name != control) return;
            found = true;
            // The library keeps object keys sorted, so properties arrive by name and not in the
            // order the page wrote them: "selLength" and "selStart" come before "text". A setter
            // must not rely on another property having been set first. No handler runs here; the
            // page asks for that with "run".
            for (const auto& [property, value] : properties.items()) Set(c, name, property, value);
        });
        if (!found) throw std::invalid_argument("the view has no control " + name);
    }
    v = std::move(changed);
}

// --- The page's widths ---

int TBridgeUi::TextWidth(const std::string& control, const std::string& text) {
    // A control without a font of its own is measured with DefaultFont. When no widths are known
    // for the font, 7 per character is the estimate, so "abc" counts as 21.
    const auto f = ControlFonts.find(control);
    const auto font = Fonts.find(f != ControlFonts.end() ? f->second : DefaultFont);
    if (font == Fonts.end()) return 7 * int(CodePoints(text));
    double w = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        std::size_t n = DecodeUtf8(text, i, c);
        // A byte that cannot be decoded counts as one replacement character and moves on by one
        // byte. With n left at 0 the loop would stay at this place forever.
        if (n == 0) n = 1, c = 0xFFFD;
        const auto it = font->second.Chars.find(c);
        w += it != font->second.Chars.end() ? it->second : font->second.Default;
        i += n;
    }
    // Rounded once at the end, so that fractions add up correctly: three characters of 5.4 give
    // 16.2 and so 16, where rounding each one would give 15.
    return int(std::lround(w));
}

std::string TBridgeUi::ShortenPath(const std::string& control, const std::string& path, int width) {
    // The shortening measures its candidates with TextWidth for this control, so the result fits
    // the font the page uses there, as far as its widths were sent.
    return ShortenPathToWidth(path, width, [&](const std::string& t) { return TextWidth(control, t); });
}

void TBridgeUi::Progress(int position, int max) {
    // OnProgress may be unset; progress is then dropped and the load runs on without it.
    if (OnProgress) OnProgress(position, max);
}

// --- The requests ---

TBridge::TBridge(std::filesystem::path root) : Root(std::move(root)) {}
TBridge::~TBridge() = default;

// Takes one request as text and answers as text. Only the parsing needs a catch here, because
// Handle turns the errors of its operations into answers itself. Out is overwritten by each call.
std::string TBridge::Call(std::string_view request) {
    json answer;
    try {
        answer = Handle(json::parse(request));
    } catch (const json::parse_error& e) {
        answer = {{"error", std::string("the request is no JSON: ") + e.what()}, {"bad", true}};
    }
    // Texts can hold bytes that are not valid UTF-8, for which dump would throw by default; with
    // replace they become replacement characters and the page still gets its answer.
    Out = answer.dump(-1, ' ', false, json::error_handler_t::replace);
    return Out;
}

json TBridge::Handle(const json& r) {
    try {
        if (!r.is_object()) throw TBadRequest("the request is no object");
        // An op that is present but no text is treated as empty, matches none of the names and
        // ends in one of the errors below.
        const std::string op = Member(r, "op").is_string() ? Member(r, "op").get<std::string>() : "";
        if (op == "init") return Init(r);
        // The page's own module answers keys from lists it was given, without a session.
        if (op == "finderSet") return FinderSet(r);
        if (op == "find") return Find(r);
        // The operations from here on use S without testing it, so a new one that needs the
        // session belongs below this line.
        if (!S) throw std::logic_error("the session has not started: send \"init\" first");
        if (op == "widths") return Widths(r);
        if (op == "load") return Load(r);
        if (op == "set") {
            SetControls(V, Member(r, "controls"));
            return json::object();
        }
        if (op == "run") return Run(r);
        if (op == "answer") return Answer(r);
        if (op == "view") {
            json v = ViewJson(V);
            v["full"] = true;
            return {{"view", std::move(v)}};
        }
        if (op == "matchup") return Matchup();
        if (op == "againstAll") return AgainstAll();
        if (op == "roster") return Roster(r);
        if (op == "texts") return Texts();
        if (op == "finderLists") return FinderLists(r);
        throw TBadRequest("unknown op \"" + op + "\"");
    } catch (const TBadRequest& e) {
        return {{"error", e.what()}, {"bad", true}};
    } catch (const std::invalid_argument& e) {
        // Value, the setters and the argument checks throw plain invalid_argument, which counts as
        // the page's mistake just like TBadRequest.
        return {{"error", e.what()}, {"bad", true}};
    } catch (const std::exception& e) {
        // Without "bad": the request could be understood, but carrying it out failed or the
        // session was not in a state for it.
        return {{"error", e.what()}};
    }
}

// Gives the page the lists it passes on to FinderSet. "since" is the version the page already
// holds, or null when it has none; if it is still the current one, the answer is the version alone
// and the lists are not sent again.
json TBridge::FinderLists(const json& r) {
    S->Finder();  // the session's own lists made, so that the version holds
    const unsigned version = S->FinderVersion();
    const json& since = Member(r, "since");
    if (!since.is_null() && !since.is_number_unsigned()) throw TBadRequest("\"since\" is no version");
    if (since.is_number_unsigned() && since.get<unsigned>() == version) return {{"version", version}};
    // Before any data is loaded the source is empty, which is a valid answer and not an error.
    TFinderSource src = S->Db() ? FinderSource(*S->Db()) : TFinderSource{};
    json lists = json::array();
    for (const std::vector<std::uint32_t>& l : src.Lists) lists.push_back(l);
    // The lookup goes to Items directly so that a missing text becomes null, which FinderSet
    // accepts as "none".
    const auto more = S->Texts.Items.find("WeitereTreffer");
    return {{"version", version},
            {"names", std::move(src.Names)},
            {"texts", std::move(src.Texts)},
            {"lists", std::move(lists)},
            {"more", more != S->Texts.Items.end() ? json(more->second) : json(nullptr)}};
}

// Everything is read into local objects first, and PageFinder is replaced only when the new index
// stands. A refused request leaves the page with the finder it had.
json TBridge::FinderSet(const json& r) {
    const json &names = Member(r, "names"), &texts = Member(r, "texts"), &lists = Member(r, "lists"),
               &more = Member(r, "more");
    TFinderSource src;
    try {
        src.Names = names.get<TStringList>();
        src.Texts = texts.get<TStringList>();
        if (!lists.is_array() || lists.size() != src.Lists.size()) throw TBadRequest("\"lists\" is not eight lists");
        for (std::size_t l = 0; l < src.Lists.size(); ++l) src.Lists[l] = lists[l].get<std::vector<std::uint32_t>>();
    } catch (const json::exception& e) {
        throw TBadRequest(std::string("the finder lists do not read: ") + e.what());
    }
    if (!more.is_null() && !more.is_string()) throw TBadRequest("\"more\" is no text");
    std::unique_ptr<TFinderIndex> index;
    try {
        index = std::make_unique<TFinderIndex>(src);
    } catch (const std::out_of_range& e) {
        // Thrown while the index is being built, for a number in the lists that leads outside
        // them; the page sent those lists, so it is a bad request.
        throw TBadRequest(e.what());
    }
    PageFinder = std::move(index);
    // PageTexts is emptied before the one text is set, so that a null "more" does not leave the
    // text of the former language behind.
    PageTexts = {};
    if (more.is_string()) PageTexts.Items["WeitereTreffer"] = more.get<std::string>();
    return json::object();
}

// Answers one key press from PageFinder and PageTexts alone. Neither S nor V is read or changed,
// so the page has to put the lines and the completed text into its own controls. "edit" is null
// when there is nothing to complete.
json TBridge::Find(const json& r) {
    if (!PageFinder) throw std::logic_error("the finder has no lists yet: send \"finderSet\" first");
    const json &text = Member(r, "text"), &category = Member(r, "category"), &mode = Member(r, "mode"),
               &unit = Member(r, "unit"), &complete = Member(r, "complete");
    if (!text.is_string()) throw TBadRequest("\"text\" is no text");
    if (!category.is_number_integer() || !mode.is_number_integer())
        throw TBadRequest("the boxes' indices are no numbers");
    if (!unit.is_boolean() || !complete.is_boolean()) throw TBadRequest("\"unit\" and \"complete\" are yes or no");
    const TKeyAnswer a = KeyAnswer(*PageFinder, PageTexts, text.get<std::string>(), category.get<int>(),
                                   mode.get<int>(), unit.get<bool>(), complete.get<bool>());
    json edit = nullptr;
    if (a.Completion)
        edit = {
            {"text", a.Completion->Text}, {"selStart", a.Completion->SelStart}, {"selLength", a.Completion->SelLength}};
    return {{"lines", a.Lines}, {"edit", std::move(edit)}};
}

// The frame around handler calls: copies the view, runs f, and compares the view with the copy to
// report what changed. Errors of the program become status "error" inside an otherwise full
// answer, so the page still learns of the changes made up to then. Errors in the arguments leave
// by exception without such a report, so f has to check its arguments before it changes anything.
template <class F>
json TBridge::Step(F&& f) {
    const TView before = V;
    // Messages left over from an earlier request would otherwise appear in this answer.
    BridgeUi.Messages.clear();
    json out = {{"status", "done"}, {"ask", nullptr}};
    try {
        f();
    } catch (const TBadRequest&) {
        // Passed on so that the catch for std::exception below does not turn the page's mistake
        // into a failure of the handler.
        throw;
    } catch (const std::invalid_argument&) {
        throw;
    } catch (const std::exception& e) {
        // What the handler did before the error stays done, as in the window.
        out["status"] = "error";
        out["error"] = e.what();
    }
    out["view"] = ViewChanges(before, V);
    // Wishes of the handler that hold only once: start the timer, set the focus, open the problems
    // or the help. An empty set is left out of the answer.
    json requests = json::object();
    if (V.Timer2) requests["timer2"] = true;
    if (!V.Focus.empty()) requests["focus"] = V.Focus;
    if (V.ShowProblems) requests["showProblems"] = true;
    if (V.ShowHelp) requests["showHelp"] = true;
    // Cleared after they were reported. If they stayed set, the next step would ask the page for
    // the same things again.
    V.Timer2 = V.ShowProblems = V.ShowHelp = false;
    V.Focus.clear();
    if (!requests.empty()) out["requests"] = std::move(requests);
    out["messages"] = BridgeUi.Messages;
    BridgeUi.Messages.clear();
    return out;
}

// Starts from nothing, also when a session is already running: its data, view, open question and
// rosters are dropped. PageFinder stays, as it does not belong to the session.
json TBridge::Init(const json& r) {
    const json& language = Member(r, "language");
    if (!language.is_string() || (language != "Deutsch" && language != "English"))
        throw TBadRequest("\"language\" is neither \"Deutsch\" nor \"English\"");
    const bool deutsch = language == "Deutsch";
    S = std::make_unique<TSession>();
    S->State.Root = Root;
    V = TView();
    Pending.reset();
    ForgetRosters();
    json out = Step([&] {
        FormCreate(*S, V);
        // Runs after FormCreate, on the view that one has set up.
        SetLanguageButtons(*S, V, BridgeUi, deutsch);
    });
    // The changes Step reported are relative to an empty view the page never saw, so they are
    // replaced by the whole view; "full" tells the page to take it as such.
    json view = ViewJson(V);
    view["full"] = true;
    out["view"] = std::move(view);
    out["language"] = language;
    return out;
}

// Reads fonts and controls into local maps and stores them only when all of them were valid. The
// new widths replace the old ones entirely: a font or control missing from this request is no
// longer known afterwards.
json TBridge::Widths(const json& r) {
    std::map<std::string, TFontWidths, std::less<>> fonts;
    for (const auto& [name, f] : Member(r, "fonts").items()) {
        TFontWidths w;
        if (f.contains("default")) w.Default = Value<double>(f["default"], name, "default");
        if (f.contains("chars"))
            for (const auto& [ch, width] : f["chars"].items()) {
                char32_t c = 0;
                // The same rule as in KeyArg: the key has to be exactly one character, for
                // instance "ä" with its two bytes but not "ab".
                if (ch.empty() || DecodeUtf8(ch, 0, c) != ch.size())
                    throw TBadRequest("\"" + ch + "\" of font " + name + " is not one character");
                w.Chars[c] = Value<double>(width, name, ch);
            }
        fonts[name] = std::move(w);
    }
    std::map<std::string, std::string, std::less<>> controls;
    if (r.contains("controls"))
        for (const auto& [control, font] : r["controls"].items())
            controls[control] = Value<std::string>(font, control, "font");
    BridgeUi.Fonts = std::move(fonts);
    BridgeUi.ControlFonts = std::move(controls);
    BridgeUi.DefaultFont = r.contains("font") ? Value<std::string>(r["font"], "widths", "font") : "";
    return json::object();
}

// Checks the archives for being cut short, then loads them within a Step. A load stopped by an
// unreadable archive puts the file names and the view back, so that the page goes on with its
// former data; the answer has the same fields in either case, with "loaded" telling them apart.
json TBridge::Load(const json& r) {
    const json& main = Member(r, "main");
    if (!main.is_string()) throw TBadRequest("\"main\" is no path");
    const json english = r.value("english", json());
    if (!english.is_null() && !english.is_string()) throw TBadRequest("\"english\" is neither a path nor null");
    if (S->Loading) throw std::logic_error("a load is under way");

    // An archive whose directory is whole but whose entries run past its
    // end was cut short (a download or a copy broken off). The window loads
    // its whole entries; the page keeps the data it has and says so.
    json cut = json::array();
    // Says nothing about a folder, which has no archive directory to check, nor about an archive
    // that cannot be read, since that is found by the load itself. An archive with 3 entries past
    // its end adds its role and the number 3.
    const auto checkCut = [&](const char* which, const std::string& path) {
        if (IsFolder(path)) return;
        TBig big;
        if (BigLesen(path, big) == TBigStatus::Ok && big.Beyond > 0)
            cut.push_back({{"archive", which}, {"entries", big.Beyond}});
    };
    checkCut("main", main.get<std::string>());
    if (english.is_string()) checkCut("english", english.get<std::string>());
    // Tested only after both archives were looked at, so that one answer can name both. Nothing in
    // the session has changed yet, and the view goes back as it is.
    if (!cut.empty()) {
        json view = ViewJson(V);
        view["full"] = true;
        return {{"loaded", false},           {"cut", std::move(cut)},     {"message", ""},
                {"messages", json::array()}, {"problems", json::array()}, {"problemLines", json::array()},
                {"view", std::move(view)},   {"status", "done"},          {"ask", nullptr}};
    }

    // The copies for the way back must be taken before the step, which overwrites the paths and
    // the caption of Label4 before any archive is read.
    const TView before = V;
    const std::string datei = S->State.Datei, datei2 = S->State.Datei2;
    const std::shared_ptr<TDatabase> old = S->Db();
    bool loaded = false;
    std::string message;
    json out = Step([&] {
        S->State.Datei = main.get<std::string>();
        S->State.Datei2 = english.is_string() ? english.get<std::string>() : "";
        V.Label4.Caption = PathLabel(S->State, BridgeUi);
        // When LoadBegin declines, the step ends early and "loaded" stays false; the reason is
        // then taken from the messages.
        if (!LoadBegin(*S, V, BridgeUi)) return;
        const TLoadTimes started{std::chrono::system_clock::now(), {}, {}};
        TLoadResult result;
        try {
            result = LoadArchives(*S, S->State, BridgeUi);
        } catch (const std::exception&) {
            // An archive that cannot be read ends the window; the page keeps
            // its data and everything it showed.
            S->Loading = false;
            // Caught here and not in Step, so the answer keeps the status "done" and reports the
            // failure through "loaded" and the last message.
            S->State.Datei = datei;
            S->State.Datei2 = datei2;
            V = before;
            return;
        }
        LoadEnd(*S, V, BridgeUi, std::move(result), started);
        loaded = true;
    });
    // The load's message (times, and how many values could not be read), or
    // what a failed load told.
    if (loaded)
        message = S->LoadNotice;
    else if (!out["messages"].empty())
        message = out["messages"].back().get<std::string>();
    json view = ViewJson(V);
    view["full"] = true;
    out["view"] = std::move(view);
    out["loaded"] = loaded;
    out["message"] = message;
    json groups = json::array();
    if (loaded) {
        for (const TProblemGroup& g : GroupProblems(S->LoadProblems())) {
            json items = json::array();
            for (const TLoadProblem* p : g.Items)
                items.push_back({{"entry", p->Entry},
                                 {"line", p->Line},
                                 {"text", p->Text},
                                 {"reason", ReasonText(S->Texts, p->Reason)}});
            // The kind is the key of the text and the same in both languages, so the page can rely
            // on it; the heading is that key's text in the current language.
            groups.push_back({{"kind", KindKey(g.Kind)}, {"heading", S->Texts(KindKey(g.Kind))}, {"items", items}});
        }
        out["problemLines"] = ProblemLines(S->Texts, S->LoadProblems());
    } else {
        out["problemLines"] = json::array();
    }
    out["problems"] = std::move(groups);
    // After this a click on a row of the former roster is refused until the page fetches a new
    // one.
    if (loaded) ForgetRosters();
    return out;
}

// Finds the handler by name and runs it in a Step. "ButtonClick" and "RosterRowClick" come first
// because they use what the bridge itself remembers; the others come from HandlerTable with their
// arguments counted and checked.
json TBridge::Run(const json& r) {
    const json& name = Member(r, "handler");
    if (!name.is_string()) throw TBadRequest("\"handler\" is no name");
    const json args = r.value("args", json::array());
    if (!args.is_array()) throw TBadRequest("\"args\" is no list");
    Pending.reset();  // another action drops an open question
    const std::string handler = name.get<std::string>();

    if (handler == "ButtonClick") {
        if (args.size() != 2) throw TBadRequest("ButtonClick takes 2 arguments");
        const int list = IntArg(args, 0, 1, 2), index = IntArg(args, 1);
        if (std::optional<TQuestion> q = ButtonClickQuestion(*S, V, list, index)) {
            // The list and index are kept because the answer brings only the id. The ids go on
            // counting, also across an Init, so a late answer to a dropped question does not match
            // a newer one.
            Pending = TPending{NextId++, list, index};
            BridgeUi.Messages.clear();
            return {{"status", "asked"},
                    {"view", json::object()},
                    {"messages", json::array()},
                    {"ask", {{"id", Pending->Id}, {"kind", "choice"}, {"text", q->Text}, {"answers", q->Answers}}}};
        }
        // Nothing to ask, so the button acts at once; nullopt stands for "no question was put".
        return Step([&] { ButtonClickAnswer(*S, V, BridgeUi, list, index, std::nullopt); });
    }
    if (handler == "RosterRowClick") {
        if (args.size() != 2) throw TBadRequest("RosterRowClick takes 2 arguments");
        const int row = IntArg(args, 0), unit = IntArg(args, 1, 1, 2);
        // The row is an index into the roster sent last, with or without "all". LastRoster is -1
        // when there is none, and the click is refused.
        const std::vector<TRosterRow>* rows = LastRoster >= 0 ? &Kept[LastRoster]->Rows : nullptr;
        if (rows == nullptr || row < 0 || std::size_t(row) >= rows->size())
            throw TBadRequest("row " + std::to_string(row) + " is not in the last roster");
        // A copy, so that the handler does not depend on the kept roster while it runs.
        const TRosterRow picked = (*rows)[std::size_t(row)];
        return Step([&] { RosterRowClick(*S, V, BridgeUi, picked, unit == 1); });
    }
    const auto& table = HandlerTable();
    const auto it = table.find(handler);
    if (it == table.end()) throw TBadRequest("unknown handler \"" + handler + "\"");
    // Must come before the call, as the entry's lambda reads its arguments by index without
    // testing that they exist.
    if (args.size() != it->second.Args)
        throw TBadRequest(handler + " takes " + std::to_string(it->second.Args) + " arguments");
    // The arguments are checked before the handler runs.
    for (std::size_t i = 0; i < args.size(); ++i)
        if (!args[i].is_number_integer() && !args[i].is_string())
            throw TBadRequest("argument " + std::to_string(i + 1) + " is neither a whole number nor a text");
    try {
        return Step([&] { it->second.Call(*S, V, BridgeUi, args); });
    } catch (const std::invalid_argument& e) {
        throw TBadRequest(e.what());
    }
}

// The second half of a ButtonClick that asked. The id has to be that of the open question; another
// action in between has dropped it, and the answer is then refused.
json TBridge::Answer(const json& r) {
    const json& id = Member(r, "id");
    if (!Pending || !id.is_number_integer() || id.get<int>() != Pending->Id)
        throw TBadRequest("no open question has that id");
    const json& value = Member(r, "value");
    if (!value.is_number_integer()) throw TBadRequest("the answer to a choice is the index of an answer");
    const TPending p = *Pending;
    // Closed before the handler runs, so a question is answered at most once. A value of the wrong
    // kind was refused above and leaves the question open for another try.
    Pending.reset();
    const int answer = value.get<int>();
    return Step([&] { ButtonClickAnswer(*S, V, BridgeUi, p.List, p.Index, answer); });
}

json TBridge::Matchup() {
    // Missing units are an ordinary state of the window and not an error: the page gets "ready"
    // false and a text to show in place of the figures.
    if (!S->State.Einheit2 || S->Object1 == nullptr || S->Object2 == nullptr)
        return {{"ready", false}, {"outcome", S->Texts("MatchupZweiEinheiten")}};
    const char sep = S->State.Locale.DecimalSeparator;
    const TFigures &A = S->Figures1, &B = S->Figures2;
    // The mr:: is needed because inside the class the plain name means the member function.
    const TMatchup m = mr::Matchup(A, B);
    json rows = json::array();
    for (const TMatchupRow& row : MatchupRows(m, A, B, S->Texts, sep))
        rows.push_back({row.Label, row.Value1, row.Value2});
    json curve = json::array();
    // In health and members the first number belongs to unit 1 and the second to unit 2, in the
    // same order as "names".
    for (const TFightPoint& p : m.Fight.Curve)
        curve.push_back(
            {{"time", p.Time}, {"health", {p.Health[0], p.Health[1]}}, {"members", {p.Members[0], p.Members[1]}}});
    return {{"ready", true},
            {"names", {SideName(A), SideName(B)}},
            {"rows", std::move(rows)},
            {"outcome", MatchupOutcome(m, A, B, S->Texts, sep)},
            {"curve", std::move(curve)}};
}

// Needs only unit 1, unlike Matchup; the opponents come from the loaded data.
json TBridge::AgainstAll() {
    if (!S->Db() || S->Object1 == nullptr) throw std::logic_error("against all needs an evaluated unit 1");
    const TFigures& A = S->Figures1;
    const std::vector<TAgainstAllRow> rows = mr::AgainstAll(*S, A);
    // A number as the tables show it: rounded to two decimals, null for none.
    const auto number = [](double d) {
        // JSON has no infinity and no NaN, so such a value becomes null.
        if (!std::isfinite(d)) return json();
        // The point is fixed here whatever the language, because FromChars reads no decimal comma.
        // 12.3456 becomes the text "12.35" and then the number 12.35, so the page sorts by the
        // same value it shows.
        const std::string text = SRunden(d, '.');
        double shown = 0;
        FromChars(text.data(), text.data() + text.size(), shown);
        return json(shown);
    };
    json out = json::array();
    for (const TAgainstAllRow& r : rows)
        out.push_back({{"name", r.Name},
                       {"inGameName", r.InGameName},
                       {"category", CategoryName(r.Category, S->Texts)},
                       {"winner", WinnerText(r, A, S->Texts)},
                       {"time", number(r.Time)},
                       {"survivors", r.Survivors},
                       {"survivingPercent", number(r.SurvivingPercent)},
                       {"costEfficiency", r.CostEfficiency ? number(*r.CostEfficiency) : json()},
                       {"unit", r.Opponent.Unit},
                       {"horde", r.Opponent.Horde}});
    return {{"unit", SideName(A)}, {"rows", std::move(out)}};
}

// A kept roster remembers its database only by address, and a new database may get the address of
// a freed one. Comparing in Roster is therefore not enough after a new session or a load; both
// call this.
void TBridge::ForgetRosters() {
    Kept[0].reset();
    Kept[1].reset();
    LastRoster = -1;
}

json TBridge::Roster(const json& r) {
    if (!S->Db()) throw std::logic_error("the roster needs loaded data");
    const json all = r.value("all", json(false));
    if (!all.is_boolean()) throw TBadRequest("\"all\" is neither true nor false");
    // Slot 0 holds the plain roster and slot 1 the one with "all", so switching between them does
    // not build either again.
    const int which = all.get<bool>() ? 1 : 0;
    const bool deutsch = S->State.Deutsch();
    std::optional<TRosterKept>& kept = Kept[which];
    // Built again only when what it is built from changed: another load, the
    // language (in-game names, categories, notes, heads) or the Qyx option.
    if (!kept || kept->Db != S->Db().get() || kept->Deutsch != deutsch || kept->Qyx != S->State.Qyx) {
        kept.reset();
        TRosterKept k{S->Db().get(), deutsch, S->State.Qyx, BuildRoster(*S, {}, 0, which == 1), {}};
        // Counts the real builds; an answer from the kept roster leaves it as it is.
        ++Builds;
        const TTable table = RosterTable(k.Rows, S->Texts);
        // The cells as the roster's JSON file has them, in column order.
        json rows = json::array();
        for (const json& object : TableJson(table)) {
            json cells = json::array();
            // A column the object lacks becomes null, so that the cells stay under their heads:
            // with columns A, B, C and an object holding only A and C, the row is A's value, null,
            // C's value.
            for (const std::string& c : table.Columns) cells.push_back(object.contains(c) ? object.at(c) : json());
            rows.push_back(std::move(cells));
        }
        // The heads the player reads; the columns keep their machine names
        // for the downloads, as the window's table and its CSV do.
        json heads = json::array();
        for (const std::string& c : table.Columns) heads.push_back(RosterHeading(c, S->Texts));
        k.Answer = {{"columns", table.Columns},
                    {"heads", std::move(heads)},
                    {"rows", std::move(rows)},
                    {"nameColumns", RosterNameColumns}};
        kept = std::move(k);
    }
    // Set for a kept roster too, since the row numbers of later clicks refer to the one the page
    // received last.
    LastRoster = which;
    return kept->Answer;
}

json TBridge::Texts() {
    json controls = json::object();
    // Taking the controls by their base class lets one lambda serve all kinds; caption and hint
    // are the only texts sent for them. They come from the view as it stands, so the page has to
    // ask again after a change of language.
    V.ForEach([&](const char* name, const TControlView& c) {
        controls[name] = {{"caption", c.Caption}, {"hint", c.Hint}};
    });
    // Any setting other than "Deutsch" is reported as "English", so the page has to know only
    // these two.
    return {{"language", S->State.Sprache == "Deutsch" ? "Deutsch" : "English"},
            {"window", S->Texts.Items},
            {"help", S->Texts.Help},
            {"controls", std::move(controls)}};
}

}  // namespace mr
