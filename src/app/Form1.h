#pragma once
// The main window: the frame that places every control, binds the widgets
// to the core's view state and runs the core's handlers. Each panel's
// controls are created in a Layout*.cpp and their signals connected to the
// core's handlers in a Signals*.cpp; the behaviour is the core's
// (src/view). The window implements the core's toolkit interface (TUi).

#include <QMainWindow>
#include <QRect>

#include <atomic>
#include <exception>
#include <thread>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ViewBinding.h"
#include "state/Ui.h"
#include "view/Session.h"
#include "view/View.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QFileSystemWatcher;
class QTimer;
class TMatchupWindow;

class TForm1 : public QMainWindow, public mr::TUi {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    mr::TSession Session;
    mr::TView View;
    std::unique_ptr<TViewBinding> Binding;

    // A core handler over the session, the view and this window.
    using THandler = std::function<void(mr::TSession&, mr::TView&, mr::TUi&)>;
    // Copies the user's changes into the view, runs the handler and writes
    // back what it changed (also what it changed before an error). An
    // error ends the handler and is shown like the toolkit's default error
    // dialog. False when it failed.
    bool Run(const THandler& handler);

    // --- mr::TUi ---
    void ShowMessage(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    int Ask(const std::string& text, const std::vector<std::string>& answers) override;
    std::optional<std::string> OpenFile(mr::TOpenDialog dialog) override;
    int TextWidth(const std::string& control, const std::string& text) override;
    std::string ShortenPath(const std::string& control, const std::string& path, int width) override;
    void Progress(int position, int max) override;
    // The error dialog of a failed handler.
    virtual void ShowError(const std::string& text);
    // Brings every control up to date with the view before a dialog opens
    // in the middle of a handler, so that the window behind it is current.
    void BeforeDialog();
    // The file types the open dialogs offer: BIG archives, then all files.
    QString ArchiveFilter() const;

    // A load runs beside the window: `before` (on this thread) decides
    // whether to load and prepares it (the core's LoadBegin); the archives
    // are then read on a worker thread while the window repaints, and the
    // finished database is handed over here (the core's LoadEnd).
    // `end`, when given, takes the finished load instead of the core's LoadEnd.
    using TLoadEnd = std::function<void(mr::TSession&, mr::TView&, mr::TUi&, mr::TLoadResult)>;
    void StartLoad(const std::function<bool(mr::TSession&, mr::TView&, mr::TUi&)>& before, TLoadEnd end = {});
    bool LoadRunning() const { return Worker.joinable(); }

    // Every button of the window by its number (ButtonN), nullptr when none.
    QPushButton* Button(int n) const;

    // --- Controls ---
    QWidget* Client;      // the client area all positions refer to
    QScrollArea* Scroll;  // scrolls the client area when the window is smaller than designed
    static constexpr int DesignWidth = 1760, DesignHeight = 980;
    // The least size of the client area: a screen of 1366 x 768 shows all
    // of one unit without scrolling.
    static constexpr int CompactWidth = 1300, CompactHeight = 600;
    // Places the panes, pages and the ability column for the window's size:
    // from the designed size up extra room goes to the panes; below it the
    // panes move closer and the result lists shorten.
    void LayoutClient();

    // Top left: commands.
    QLabel *Label4, *Label3;  // the path; the status line
    QPushButton *Button1, *Button13, *Button4, *Button57;
    QCheckBox* CheckBox14;

    // Unit pages.
    QTabWidget* PageControl3;
    QWidget *TabSheet9, *TabSheet10;
    QComboBox *ComboBox2, *ComboBox7, *ComboBox3, *ComboBox8;   // page "Einheit 1"
    QComboBox *ComboBox4, *ComboBox9, *ComboBox5, *ComboBox10;  // page "Einheit 2"
    QPushButton *Button5, *Button2, *Button3, *Button9, *Button10, *Button6;
    QPushButton *Button8, *Button28, *Button29, *Button31, *Button11;
    QLabel *Label1, *Label2, *Label5, *Label6;
    QCheckBox *CheckBox11, *CheckBox15;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
    QListWidget *ListBox1, *ListBox2, *ListBox3, *ListBox4;

    // Upgrade pages.
    QTabWidget* PageControl4;
    QWidget *TabSheet11, *TabSheet12;
    QComboBox *ComboBox6, *ComboBox1, *ComboBox11, *ComboBox12;
    QListWidget *CheckListBox1, *CheckListBox2;

    // Report area.
    QTextEdit *Memo1, *Memo2, *Memo3, *Memo4, *Memo5, *Memo6, *Memo7, *Memo8, *Memo9, *Memo10;
    QTextEdit *Memo11, *Memo12, *Memo14, *Memo15;
    QProgressBar* ProgressBar1;
    QPushButton* Button54;
    QTabWidget *PageControl5, *PageControl6, *PageControl1, *PageControl2;
    QWidget *TabSheet13, *TabSheet14, *TabSheet15, *TabSheet16;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5, *TabSheet6, *TabSheet7, *TabSheet8;
    QScrollArea *ScrollBox1, *ScrollBox2;

    // Description correction panel.
    QFrame* Panel1;
    QLabel *Label8, *Label9, *Label10, *Label11, *Label12;
    QTextEdit *Memo16, *Memo17, *Memo18, *Memo19;
    QPushButton *Button55, *Button56;

    // Ability buttons: 32 fixed ones; CBL1 and CBL2 hold unit 1's and unit 2's.
    QLabel* Label7;
    std::vector<QPushButton*> CBL1, CBL2;

    // Bottom left.
    QGroupBox* RadioGroup2;
    QRadioButton *RadioButton5, *RadioButton6;
    QLabel* Image1;
    QCheckBox* CheckBox17;

    // Hidden helpers.
    QListWidget* CheckListBox4;  // never shown, never filled: the check list with nothing ticked
    QPushButton* Button14;
    QLineEdit* Edit5;
    QGroupBox* RadioGroup1;

    QTimer *Timer1, *Timer2;

    // The modder's loop (Watcher.cpp): the archive, the English archive and
    // the folder over the archive are watched; a save (once, 0.3 s after the
    // last of a burst) reloads the data beside the window and keeps what the
    // player had on screen. The roster marks the objects whose figures the
    // save changed, until the next reload.
    QFileSystemWatcher* Watcher = nullptr;
    QTimer* ReloadTimer = nullptr;
    std::set<std::string> SavedFiles;      // the files saved since the last reload
    std::set<std::string> ChangedObjects;  // object names of the roster's rows a save changed
    void CreateWatcher();
    void WatchSources();
    void Reload();
    // The status line of the last reload, once the figures are compared.
    void ReloadCompared(std::size_t saved, std::size_t changed, std::set<std::string> objects);
    std::thread Comparer;
    bool QuietLoad = false;       // the next load shows no message box: a reload says what it has in the status line
    std::atomic<int> Compare{0};  // the newest comparison; an older one's result is dropped

    // The matchup of the two shown units (MatchupWindow.cpp); the window
    // exists once it was opened.
    QPushButton* ButtonMatchup;
    TMatchupWindow* MatchupWindow = nullptr;

signals:
    // The outermost handler has ended (a load or a language switch may have happened).
    void Handled();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Every widget's designed geometry, noted when it is first laid out.
    std::map<QWidget*, QRect> DesignedGeometry;
    bool Built = false;  // every control exists: the layout may place them
    QRect Designed(QWidget* w);
    void LayoutAbilityColumn(int column, double s);  // the buttons' heights and tops scaled by s
    void LayoutDesigned(int W, int H);               // from the designed size up
    void LayoutCompact(int H, int column);           // below it
    std::vector<QWidget*> LeftColumn() const;        // the commands above the unit pages
    std::vector<QWidget*> PageControls() const;      // the controls on the unit pages
    std::vector<QWidget*> Foot() const;              // the language box and "Qyx"
    void CreateMatchup();                            // MatchupWindow.cpp: the button and its window
    void CreateRoster();                             // RosterWindow.cpp: the button and its window
    // One per panel, each in its own file.
    void CreateCommands();          // LayoutCommands.cpp: top left, bottom left, hidden helpers
    void CreateUnitPages();         // LayoutUnits.cpp: name fields, lists, upgrade pages
    void CreateReport();            // LayoutReport.cpp: panes, pages, progress bar
    void CreateCorrectionPanel();   // LayoutReport.cpp: Panel1
    void CreateAbilityButtons();    // LayoutAbilities.cpp: the 32 fixed buttons
    void ConnectCommands();         // SignalsCommands.cpp: file, help, boxes, language
    void ConnectCorrectionPanel();  // SignalsCorrections.cpp
    void ConnectFinder();           // SignalsFinder.cpp: name fields, result lists, finder buttons
    void ConnectReport();           // SignalsReport.cpp: "Suchen", levels, stances, upgrades
    void ConnectAbilities();        // SignalsAbilities.cpp: the fixed and the object buttons
    // Carries out the view's requests to the window (focus, Timer2).
    void Requests();
    int Depth = 0;  // handlers running; only the outermost writes back

    struct TLoadOutcome {
        mr::TLoadResult Result;
        std::exception_ptr Error;
        mr::TLoadTimes Started;
        TLoadEnd End;
        std::string Said;  // what a quiet load would have shown
    };
    void FinishLoad(std::shared_ptr<TLoadOutcome> outcome);
    std::thread Worker;
    std::atomic<bool> Closing{false};
    std::atomic<bool> WorkerDone{false};
    friend class TGuiThreadUi;
};
