#pragma once
// The matchup window: unit 1 against unit 2 as the main window shows them
// (the table, the outcome, a chart of the fight) and unit 1 against
// everyone. It is not modal and follows every evaluation of the main
// window; a double-click on an opponent makes it unit 2.

#include <QWidget>

#include <memory>
#include <thread>
#include <vector>

#include "eval/Figures.h"
#include "view/AgainstAll.h"

class QChartView;
class QLabel;
class QProgressBar;
class QTabWidget;
class QTimer;
class QTableWidget;
class TForm1;

class TMatchupWindow : public QWidget {
    Q_OBJECT
public:
    explicit TMatchupWindow(TForm1& form);
    ~TMatchupWindow() override;

    // Shows the figures of the units the main window shows now.
    void Refresh();

    QTabWidget* Tabs;
    // Page "Matchup".
    QTableWidget* Table;
    QLabel* Outcome;
    QChartView* Chart;
    // Page "Gegen alle".
    QLabel* Summary;
    QProgressBar* AllProgress;  // shown while the rows are computed: the opponents done of all
    QTableWidget* AllTable;

    // Unit 1 against all runs beside the window, as the load does: the
    // window answers meanwhile and counts the opponents done. A request
    // while it runs replaces the one running: that one stops, its rows are
    // dropped and the newest unit 1 is computed.
    bool AgainstAllRunning() const { return Current != nullptr; }
    // Stops the computation and waits for its thread (a switch of the
    // language changes the texts of the database the computation reads);
    // the page computes its rows again when it is shown.
    void StopAgainstAll();

private:
    TForm1& Form;
    void FillMatchup();
    // Unit 1 against all, computed when its page is shown and unit 1 has changed.
    void FillAgainstAll();
    void PickRow(int row);
    void StartAgainstAll();
    struct TJob;
    void AgainstAllDone(const std::shared_ptr<TJob>& job);
    void ShowAgainstAll();
    void ShowProgress();
    void WaitForAgainstAll();
    bool AllDone = false;
    mr::TFigures AllFor;  // unit 1 as the rows were computed for
    std::vector<mr::TAgainstAllRow> Rows;
    QTimer* AllTick;  // reads the count of the running computation
    std::thread Worker;
    std::shared_ptr<TJob> Current;  // the computation running, whose end is awaited
    mr::TFigures Wanted;            // unit 1 as last asked for
    int Requested = 0;              // the number of the newest request
};
