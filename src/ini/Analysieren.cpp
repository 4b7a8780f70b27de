#include "ini/Analysieren.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <cstdint>
#include <string_view>
#include <vector>

#include "archive/Big.h"
#include "archive/LineStream.h"
#include "ini/CommandParsers.h"
#include "ini/Constants.h"
#include "ini/BuildTree.h"
#include "ini/CrossLink.h"
#include "ini/DefinitionParsers.h"
#include "ini/LineReaders.h"
#include "ini/LoadContext.h"
#include "ini/ObjectParser.h"
#include "model/Compat.h"
#include "model/LoadHeap.h"
#include "model/Together.h"
#include "state/Errors.h"
#include "state/FileTime.h"
#include "state/TextFile.h"

namespace mr {

namespace {

using Clock = std::chrono::system_clock;

// The bar of the window has 1000 positions.
constexpr int ProgressMax = 1000;

// Every parser of one load: their block flags start cleared and carry over
// from one file of a kind to the next.
struct TParsers {
    TObjectParser Objects;
    TDefinitionParsers Definitions;
    TCommandParsers Commands;
};

// Round(Count * Step / 1000) with halves to even, in whole numbers.
std::int64_t ProgressEntry(std::int64_t Count, std::int64_t Step) {
    const std::int64_t n = Count * Step;
    std::int64_t q = n / ProgressMax;
    const std::int64_t r = n % ProgressMax;
    if (r * 2 > ProgressMax || (r * 2 == ProgressMax && q % 2 == 1)) ++q;
    return q;
}

void ReadEntry(TEntryKind Kind, TLoadContext& C, TParsers& P) {
    switch (Kind) {
        case TEntryKind::None:
            break;
        case TEntryKind::Object:
            P.Objects.Parse(C);
            break;
        case TEntryKind::LotrStr:
            P.Definitions.LotrStr(C, C.Db.LotrList);
            break;
        case TEntryKind::GameData:
            P.Definitions.GameData(C);
            break;
        case TEntryKind::Stances:
            P.Definitions.Stances(C);
            break;
        case TEntryKind::Armor:
            P.Definitions.Armor(C);
            break;
        case TEntryKind::AttributeModifier:
            P.Definitions.AttributeModifier(C);
            break;
        case TEntryKind::ExperienceLevels:
            P.Definitions.ExperienceLevels(C);
            break;
        case TEntryKind::Weapon:
            P.Definitions.Weapon(C);
            break;
        case TEntryKind::CommandSet:
            P.Commands.CommandSet(C);
            break;
        case TEntryKind::CommandButton:
            P.Commands.CommandButton(C);
            break;
        case TEntryKind::SpecialPower:
            P.Commands.SpecialPower(C);
            break;
        case TEntryKind::Upgrade:
            P.Commands.Upgrade(C);
            break;
        case TEntryKind::ObjectCreationList:
            P.Commands.ObjectCreationList(C);
            break;
        case TEntryKind::PlayerTemplate:
            P.Commands.PlayerTemplate(C);
            break;
    }
}

// Reads an archive's directory; an archive that cannot be used ends the
// program after the message, as the window has nothing to show without it.
void OpenArchive(const std::string& Datei, TBig& Big, TLoadProblems& Problems, const TSprache& SS, TUi& Ui) {
    if (BigLesen(Datei, Big, &Problems) != TBigStatus::Ok) {
        Ui.ShowMessage(SS.DateiNichtLaden);
        throw TCloseWindow();
    }
}

// The order in which the main archive's entries are read. The game reads
// the object folder's own files before those of its subfolders, so that a
// file there may hold the parents every faction's files copy, and within
// each of the two in the order of their names regardless of letter case,
// whatever order the archive's directory has: a child copies a parent read
// before it. The names are lowered already; the other entries keep the
// directory's order, as their parsers do not depend on one another.
std::vector<std::int32_t> WalkOrder(const TBig& Big) {
    static constexpr std::string_view kObject = "data\\ini\\object\\";
    const auto group = [&](std::size_t i) {
        const std::string_view n = Big.Inis[i].Name;
        if (!n.starts_with(kObject)) return 0;
        return n.find('\\', kObject.size()) == std::string_view::npos ? 1 : 2;
    };
    // The three groups in directory order, then each object group by name:
    // an archive packed in name order (as most are) is only checked.
    std::vector<std::int32_t> groups[3];
    for (std::size_t i = 0; i < Big.Inis.size(); ++i) groups[group(i)].push_back(std::int32_t(i));
    const auto byName = [&](std::int32_t a, std::int32_t b) {
        return Big.Inis[std::size_t(a)].Name < Big.Inis[std::size_t(b)].Name;
    };
    for (std::vector<std::int32_t>* g : {&groups[1], &groups[2]})
        if (!std::is_sorted(g->begin(), g->end(), byName)) std::stable_sort(g->begin(), g->end(), byName);
    std::vector<std::int32_t> order = std::move(groups[0]);
    order.insert(order.end(), groups[1].begin(), groups[1].end());
    order.insert(order.end(), groups[2].begin(), groups[2].end());
    return order;
}

// The readers of a load. The object files are the larger half of its
// work and must be read in the game's order (a child copies its parent);
// the other kinds depend neither on the objects nor on one another, so two
// more readers take them on threads of their own meanwhile, each kind
// always on the same reader, as its parser's state carries from one file
// of the kind to the next. Reader 0, the objects', runs on the thread of the
// load and moves the bar.
constexpr int kReaders = 3;

int ReaderOf(TEntryKind Kind, int Readers) {
    if (Readers == 1 || Kind == TEntryKind::Object) return 0;
    if (Readers == 2) return 1;
    switch (Kind) {
        case TEntryKind::Weapon:
        case TEntryKind::Armor:
        case TEntryKind::ExperienceLevels:
        case TEntryKind::AttributeModifier:
        case TEntryKind::GameData:
        case TEntryKind::Stances:
            return 1;
        default:
            return 2;
    }
}

// How many readers a load uses: one per core up to three, one in a build
// without threads; Asked, when not 0, sets it (tests compare).
int ReaderCount(int Asked) { return int(std::min<unsigned>(kReaders, WorkThreads(Asked > 0 ? unsigned(Asked) : 0))); }

// One reader: its parsers, its context (with an arena of its own beside
// reader 0) and its problems, each with the place in the walk of the entry
// it came from, so that the problems of all readers come together in the
// order of a load read by one reader alone.
struct TReader {
    TReader(TDatabase& Db, TArena& Arena, const TStringList& NuggetList, char DecimalSeparator)
        : C(Db, Problems, Arena) {
        C.NuggetList = NuggetList;
        C.DecimalSeparator = DecimalSeparator;
    }
    TReader(const TReader&) = delete;
    TReader& operator=(const TReader&) = delete;

    TLoadProblems Problems;
    std::vector<std::int32_t> Places;
    TLoadContext C;
    TParsers P;
    std::size_t WordsLowered = 0;  // of this reader's walk

    // The problems added since the last call came from the entry at Place.
    void Note(std::int32_t Place) { Places.resize(Problems.Items.size(), Place); }
};

// The main archive in the game's order (Order, of WalkOrder), each entry
// of the kinds of reader Reader of Readers to its parser; the entry at
// Order[k] has the place k. With Ui the bar moves at most one position per
// entry: with fewer than 1000 entries it ends near the number of entries,
// with more it steps every (entries / 1000) entries.
void WalkMain(TBig& Big, const std::vector<std::int32_t>& Order, TReader& R, int Reader, int Readers, TUi* Ui,
              std::size_t IncludeBudget = 0) {
    TLineStream L(Big, &R.Problems);
    if (IncludeBudget != 0) L.IncludeBudget = IncludeBudget;
    R.C.L = &L;
    const std::int32_t count = std::int32_t(Big.Inis.size());
    int progress = 1;
    for (std::int32_t k = 0; k < std::int32_t(Order.size()); ++k) {
        if (Ui != nullptr && progress < ProgressMax && k >= ProgressEntry(count, progress)) {
            Ui->Progress(progress, ProgressMax);
            ++progress;
        }
        const std::int32_t i0 = Order[std::size_t(k)];
        const TEntryKind kind = EntryKind(Big.Inis[std::size_t(i0)].Name);
        if (kind == TEntryKind::None || ReaderOf(kind, Readers) != Reader) continue;
        L.Hilf1(i0);
        ReadEntry(kind, R.C, R.P);
        // Dropping the lines also lets a later "#include" of this entry read it afresh.
        L.Release();
        R.Note(k);
    }
    R.C.L = nullptr;
}

// The second archive: only its string table, into LotrListE; its entries
// have the places from First on.
void WalkEnglish(TBig& Big, TReader& R, std::int32_t First) {
    TLineStream L(Big, &R.Problems);
    R.C.L = &L;
    for (std::int32_t i0 = 0; i0 < std::int32_t(Big.Inis.size()); ++i0) {
        if (Big.Inis[std::size_t(i0)].Name != "data\\lotr.str") continue;
        L.Hilf1(i0);
        R.P.Definitions.LotrStr(R.C, R.C.Db.LotrListE);
        L.Release();
        R.Note(First + i0);
    }
    R.C.L = nullptr;
}

// Appends the readers' problems of the places from First to before End to
// Into, by the place of their entries; those of one entry keep their order
// (one reader read it).
void GatherProblems(std::vector<std::unique_ptr<TReader>>& Readers, TLoadProblems& Into, std::int32_t First,
                    std::int32_t End) {
    struct TAt {
        std::int32_t Place;
        TLoadProblem* Problem;
    };
    std::vector<TAt> all;
    for (auto& r : Readers)
        for (std::size_t i = 0; i < r->Problems.Items.size(); ++i)
            if (r->Places[i] >= First && r->Places[i] < End) all.push_back({r->Places[i], &r->Problems.Items[i]});
    std::stable_sort(all.begin(), all.end(), [](const TAt& a, const TAt& b) { return a.Place < b.Place; });
    Into.Items.reserve(Into.Items.size() + all.size());
    for (const TAt& a : all) Into.Items.push_back(std::move(*a.Problem));
}

std::string Duration(Clock::time_point a, Clock::time_point b, std::string_view LongTimeFormat) {
    return FormatDuration(std::chrono::duration_cast<std::chrono::milliseconds>(b - a), LongTimeFormat);
}

}  // namespace

TEntryKind EntryKind(std::string_view n) {
    // The game reads the object folder's ".ini" files; an ".inc" there is read
    // only where a file includes it, and an editor's "units.ini.bak" or
    // notes beside the files are not read at all.
    if (n.starts_with("data\\ini\\object\\")) return n.ends_with(".ini") ? TEntryKind::Object : TEntryKind::None;
    if (n == "data\\lotr.str") return TEntryKind::LotrStr;
    if (n == "data\\ini\\gamedata.ini" || n == "data\\ini\\_gamedata.inc") return TEntryKind::GameData;
    if (n == "data\\ini\\stances.ini") return TEntryKind::Stances;
    if (n == "data\\ini\\armor.ini") return TEntryKind::Armor;
    if (n == "data\\ini\\attributemodifier.ini") return TEntryKind::AttributeModifier;
    if (n == "data\\ini\\experiencelevels.ini") return TEntryKind::ExperienceLevels;
    if (n == "data\\ini\\weapon.ini") return TEntryKind::Weapon;
    if (n == "data\\ini\\commandset.ini") return TEntryKind::CommandSet;
    if (n == "data\\ini\\commandbutton.ini") return TEntryKind::CommandButton;
    if (n == "data\\ini\\specialpower.ini") return TEntryKind::SpecialPower;
    if (n == "data\\ini\\upgrade.ini") return TEntryKind::Upgrade;
    if (n == "data\\ini\\objectcreationlist.ini") return TEntryKind::ObjectCreationList;
    if (n == "data\\ini\\playertemplate.ini") return TEntryKind::PlayerTemplate;
    return TEntryKind::None;
}

TLoadResult Analysieren(const TLoadRequest& Request, const TSprache& SS, TUi& Ui) {
    TLoadResult R;
    R.Times.NOW1 = Clock::now();
    R.Db = std::make_unique<TDatabase>();  // every list with its placeholder, the categories empty
    const std::size_t lowered = WordsLowered();
    const TStringList nuggets = LoadLines(Request.Root / "Einstellungen" / "NuggetList.txt");

    TBig big;
    OpenArchive(Request.Datei, big, R.Problems, SS, Ui);
    if (!Request.Ordner.empty()) {
        TBig loose;
        if (ReadFolder(Request.Ordner, loose, &R.Problems) == TBigStatus::Ok)
            R.FolderEntries = OverlayFolder(big, std::move(loose));
    }
    // The texts and lists of a load take up to four times the archive's size.
    const TLoadHeap heap(4 * std::size_t(big.Dateispeicher));
    // Values may use constants that later files define.
    CollectConstants(big, *R.Db, &R.Problems);
    // The English archive's directory is read now, so that its reader can
    // go on with it; its problems still come after those of the main one.
    TLoadProblems englishOpened;
    TBig english;
    const bool withEnglish = !Request.Datei2.empty();
    if (withEnglish) OpenArchive(Request.Datei2, english, englishOpened, SS, Ui);

    const int readers = ReaderCount(Request.Readers);
    std::vector<std::unique_ptr<TReader>> rs;
    for (int r = 0; r < readers; ++r)
        rs.push_back(std::make_unique<TReader>(*R.Db, r == 0 ? R.Db->Arena : R.Db->ReaderArenas[std::size_t(r - 1)],
                                               nuggets, Request.DecimalSeparator));
    const std::vector<std::int32_t> order = WalkOrder(big);
    std::vector<TBig> copies;
    for (int r = 1; r < readers; ++r) copies.push_back(ReaderCopy(big));
    const auto englishPlace = std::int32_t(order.size());
    std::vector<std::function<void()>> walks;
    for (std::size_t r = 0; r < rs.size(); ++r)
        walks.emplace_back([&, r] {
            const std::size_t before = WordsLowered();
            if (r > 0) TLoadHeap::MarkThreadHeap(std::size_t(big.Dateispeicher));
            WalkMain(r == 0 ? big : copies[r - 1], order, *rs[r], int(r), readers, r == 0 ? &Ui : nullptr);
            // The English texts to the reader with the main archive's texts.
            if (withEnglish && r + 1 == rs.size()) WalkEnglish(english, *rs[r], englishPlace);
            rs[r]->WordsLowered = WordsLowered() - before;
        });
    const std::size_t beforeWalks = WordsLowered() - lowered;
    RunTogether(walks);
    const std::size_t afterWalks = WordsLowered();
    GatherProblems(rs, R.Problems, 0, englishPlace);
    for (TLoadProblem& p : englishOpened.Items) R.Problems.Items.push_back(std::move(p));
    GatherProblems(rs, R.Problems, englishPlace, std::numeric_limits<std::int32_t>::max());
    R.Times.NOW3 = Clock::now();

    CrossLink(*R.Db, readers > 1);
    WalkBuildTrees(*R.Db);
    R.Times.NOW2 = Clock::now();
    // Each walk counted on the thread it ran on.
    R.WordsLowered = beforeWalks + (WordsLowered() - afterWalks);
    for (const auto& r : rs) R.WordsLowered += r->WordsLowered;
    return R;
}

TLoadResult LoadImage(std::vector<char> Image, const TStringList& NuggetList, TUi& Ui, std::size_t IncludeBudget) {
    TLoadResult R;
    R.Times.NOW1 = Clock::now();
    const std::size_t lowered = WordsLowered();
    R.Db = std::make_unique<TDatabase>();
    // One reader: the include budget given is that of the whole walk.
    std::vector<std::unique_ptr<TReader>> rs;
    rs.push_back(std::make_unique<TReader>(*R.Db, R.Db->Arena, NuggetList, '.'));
    {
        TBig big;
        if (BigFromMemory(std::move(Image), big, &R.Problems) == TBigStatus::Ok)
            WalkMain(big, WalkOrder(big), *rs[0], 0, 1, &Ui, IncludeBudget);
    }
    GatherProblems(rs, R.Problems, 0, std::numeric_limits<std::int32_t>::max());
    R.Times.NOW3 = Clock::now();
    CrossLink(*R.Db);
    WalkBuildTrees(*R.Db);
    R.Times.NOW2 = Clock::now();
    R.WordsLowered = WordsLowered() - lowered;
    return R;
}

TLoadResult Analysieren(const TProgramState& State, TUi& Ui) {
    return Analysieren(TLoadRequest{State.Datei, State.Datei2, State.Root, State.Locale.DecimalSeparator, State.Ordner},
                       State.SS, Ui);
}

std::string LoadFinishedText(const TSprache& SS, bool Deutsch, const TLoadTimes& Times, const TLoadProblems& Problems,
                             std::string_view LongTimeFormat) {
    std::string text = SS.Geladen + Duration(Times.NOW1, Times.NOW2, LongTimeFormat) + "\r\n" +
                       Duration(Times.NOW1, Times.NOW3, LongTimeFormat) + "\r\n" +
                       Duration(Times.NOW3, Times.NOW2, LongTimeFormat);
    const std::size_t n = Problems.Items.size();
    if (n == 0) return text;
    constexpr std::size_t shown = 10;
    text += "\r\n\r\n";
    text += Deutsch ? "Nicht lesbare Stellen in den Daten: " + std::to_string(n)
                    : "Places in the data that could not be read: " + std::to_string(n);
    for (std::size_t i = 0; i < n && i < shown; ++i) {
        const TLoadProblem& p = Problems.Items[i];
        text += "\r\n" + p.Entry;
        if (p.Line > 0) text += (Deutsch ? ", Zeile " : ", line ") + std::to_string(p.Line);
        text += ": ";
        if (!p.Text.empty()) text += "\"" + p.Text + "\" - ";
        text += p.English();
    }
    if (n > shown)
        text += Deutsch ? "\r\n... und " + std::to_string(n - shown) + " weitere"
                        : "\r\n... and " + std::to_string(n - shown) + " more";
    return text;
}

std::string LoadFinishedText(const TProgramState& State, const TLoadTimes& Times, const TLoadProblems& Problems) {
    return LoadFinishedText(State.SS, State.Deutsch(), Times, Problems, State.Locale.LongTimeFormat);
}

}  // namespace mr
