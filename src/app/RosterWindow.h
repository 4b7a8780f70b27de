#pragma once
// The roster window: every unit, horde, hero and building that a player of
// the loaded modification can field (with "show all", also the other named
// ones) in one sortable, filterable table (the core's roster). It is
// not modal; it is built on its first opening after a load and dropped when
// the window loads other archives.

#include <QWidget>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "state/Table.h"
#include "view/Roster.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QToolButton;
class TForm1;

namespace mrapp {
class TFrozenColumns;
class TRosterModel;
class TRosterFilter;
}  // namespace mrapp

class TRosterWindow : public QWidget {
    Q_OBJECT
public:
    explicit TRosterWindow(TForm1& form);
    ~TRosterWindow() override;

    // Shows the window; builds the roster first when the loaded database has none yet.
    void Open();
    // A handler ran: a roster of other archives or of the other language is
    // dropped (built anew at once while the window is shown).
    void LoadChanged();
    // Double-click on a row of the view: evaluates it as unit 1, or as unit 2 (two).
    void EvaluateRow(int viewRow, bool two);
    // Writes the shown rows and columns, in the shown order, as CSV (for a
    // German spreadsheet with sheet.ExcelDe). The file is replaced only once
    // the new one is written whole; false with the message (naming the file
    // and the reason) in why when it cannot be, and the file stays as it was.
    bool ExportCsv(const QString& file, const mr::TSheetOptions& sheet = {}, std::string* why = nullptr) const;

    QLineEdit* Filter;     // text filter over object and in-game names
    QComboBox* Category;   // "all" or one category
    QComboBox* Faction;    // "all" or one faction that fields the row
    QToolButton* Columns;  // the column chooser
    QPushButton* Export;   // "Export CSV…"
    QCheckBox* All;        // "Show all": also the named objects no faction fields
    QTableView* Table;
    QTableView* Frozen;  // the name columns over the table's left, in view while it scrolls sideways
    QSortFilterProxyModel* Proxy() const;
    const mr::TTable& Data() const { return Shown; }

private:
    // The rows are of the loaded database, in the interface language.
    bool Current() const;
    void Build();
    void Fill();
    void FillFactions(const QString& chosen);
    // What the player chose in the window, kept over a rebuild.
    struct TChoices {
        int Category = 0;
        QString Faction;
        std::string SortColumn;
        Qt::SortOrder Order = Qt::AscendingOrder;
        std::set<std::string> Hidden;
    };
    TChoices Choices() const;
    void Keep();          // notes the choices before the table goes
    TChoices Kept;        // as noted last
    bool Filled = false;  // a table was shown before: a rebuild keeps the choices
    TForm1& Form;
    std::vector<mr::TRosterRow> Rows;
    mr::TTable Shown;
    std::weak_ptr<mr::TDatabase> BuiltFor;  // the database the rows are of
    bool BuiltDeutsch = true;               // the in-game names' language
    bool BuiltAll = false;                  // built with "show all"
    bool Built = false;
    mrapp::TRosterModel* Model;
    mrapp::TRosterFilter* FilterModel;
    mrapp::TFrozenColumns* Names;
};
