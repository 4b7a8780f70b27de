#pragma once
// The matchup window: unit 1 against unit 2 as the main window shows them
// (the table, the outcome, a chart of the fight) and unit 1 against
// everyone. It is not modal and follows every evaluation of the main
// window; a double-click on an opponent makes it unit 2.

#include <QWidget>

#include <vector>

#include "eval/Figures.h"
#include "view/AgainstAll.h"

class QChartView;
class QLabel;
class QTabWidget;
class QTableWidget;
class TForm1;

class TMatchupWindow : public QWidget {
    Q_OBJECT
public:
    explicit TMatchupWindow(TForm1& form);

    // Shows the figures of the units the main window shows now.
    void Refresh();

    QTabWidget* Tabs;
    // Page "Matchup".
    QTableWidget* Table;
    QLabel* Outcome;
    QChartView* Chart;
    // Page "Gegen alle".
    QLabel* Summary;
    QTableWidget* AllTable;

private:
    TForm1& Form;
    bool Deutsch() const;
    void FillMatchup();
    // Unit 1 against all, computed when its page is shown and unit 1 has changed.
    void FillAgainstAll();
    void PickRow(int row);
    bool AllDone = false;
    mr::TFigures AllFor;  // unit 1 as the rows were computed for
    std::vector<mr::TAgainstAllRow> Rows;
};
