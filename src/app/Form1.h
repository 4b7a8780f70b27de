#pragma once
// The main window: every control at its designed place, the start-up, the
// language switch and the handlers that only rearrange the window. The
// window implements the core's toolkit interface (TUi). What the load, the
// finder, the evaluation and the ability panel do is theirs; they reach the
// window through the public controls and the hooks below.

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Database.h"
#include "model/LoadProblems.h"
#include "state/Beschreibung.h"
#include "state/ProgramState.h"
#include "state/Ui.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QTimer;

class TForm1 : public QMainWindow, public mr::TUi {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    mr::TProgramState State;
    // The database of the last completed load and what it could not read.
    // A failed load leaves both as they were.
    std::unique_ptr<mr::TDatabase> Db;
    mr::TLoadProblems LoadProblems;

    // --- Hooks: filled by the load, the evaluation and the ability panel ---
    // Reads both archives into a new database and resolves it (reports
    // progress through Progress, sets times.NOW3 when both archives are
    // read). Throws to stop the load; mr::TCloseWindow closes the program.
    // Empty: a load without data that succeeds.
    std::function<void(mr::TLoadTimes& times)> LoadArchives;
    // Evaluates the shown units (Auswerten). Empty: nothing to evaluate yet.
    std::function<void()> Auswerten;
    // After a load, the language switch puts the string texts of the new
    // language (German: true) into the shown string table.
    std::function<void(bool deutsch)> SwapStringTexts;
    // The deferred evaluation that Timer2 runs once.
    std::function<void()> Timer2Timer;

    // --- Start-up and handlers ---
    void FormCreate();
    void Allgemeines();
    void Timer1Timer();
    void DateiPfad();
    void Analysieren();  // the frame of a load around LoadArchives
    void Button4Click();
    void Button13Click();
    void CheckBox14Change();
    void CheckBox17Change();
    void RadioGroup2ChangeBounds();
    void Beschreibung();
    void CheckListBoxScroll(QListWidget* listBox);

    // Applies control changes by control name.
    void ApplyChanges(const mr::TViewChanges& changes);
    // Every button of the window by its number (ButtonN), nullptr when none.
    QPushButton* Button(int n) const;
    // Runs a handler; an error ends it and is shown like the toolkit's
    // default error dialog. False when it failed.
    bool Guarded(const std::function<void()>& handler);

    // --- mr::TUi ---
    void ShowMessage(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    std::optional<std::string> OpenFile(mr::TOpenDialog dialog) override;
    int TextWidth(const std::string& control, const std::string& text) override;
    std::string ShortenPath(const std::string& control, const std::string& path, int width) override;
    void Progress(int position, int max) override;
    // The error dialog of a failed handler.
    virtual void ShowError(const std::string& text);

    // --- Controls ---
    QWidget* Client;  // the client area all positions refer to

    // Top left: commands.
    QLabel* Label4;
    QPushButton *Button1, *Button13, *Button4;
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
    QPlainTextEdit *Memo1, *Memo2, *Memo3, *Memo4, *Memo5, *Memo6, *Memo7, *Memo8, *Memo9, *Memo10;
    QPlainTextEdit *Memo11, *Memo12, *Memo14, *Memo15;
    QProgressBar* ProgressBar1;
    QPushButton* Button54;
    QTabWidget *PageControl5, *PageControl6, *PageControl1, *PageControl2;
    QWidget *TabSheet13, *TabSheet14, *TabSheet15, *TabSheet16;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5, *TabSheet6, *TabSheet7, *TabSheet8;
    QScrollArea *ScrollBox1, *ScrollBox2;

    // Description correction panel.
    QFrame* Panel1;
    QLabel *Label8, *Label9, *Label10, *Label11, *Label12;
    QPlainTextEdit *Memo16, *Memo17, *Memo18, *Memo19;
    QPushButton *Button55, *Button56;

    // Ability buttons: 32 fixed ones; CBL1 and CBL2 hold unit 1's and unit 2's.
    QLabel* Label7;
    std::vector<QPushButton*> CBL1, CBL2;
    std::vector<QPushButton*> ButtonList1, ButtonList2;  // created at run time in the scroll boxes

    // Bottom left.
    QGroupBox* RadioGroup2;
    QRadioButton *RadioButton5, *RadioButton6;
    QLabel* Image1;
    QCheckBox* CheckBox17;

    // Hidden helpers.
    QListWidget* CheckListBox4;  // never shown, never filled: the check list with nothing ticked
    QListWidget* CheckListBox3;  // = CheckListBox4
    QPushButton* Button14;
    QLineEdit* Edit5;
    QGroupBox* RadioGroup1;

    QTimer *Timer1, *Timer2;

private:
    void CreateControls();
    void SetLanguageButtons(bool deutsch);
    void SetQyxBox(bool qyx);
    std::vector<std::string> ButtonNames() const;
};
