#pragma once
// Binds the window's widgets to the core's view state. Before a handler
// runs, Pull copies what the user can change (texts, selections, ticks,
// chosen items and pages) from the widgets into the view; after it, Push
// writes into the widgets what the handler changed, with their signals
// blocked: a program change never fires a widget's handler here (the core
// calls the handlers that the program's own changes start).

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "view/View.h"

class QWidget;
class QScrollArea;
class QPushButton;

class TViewBinding {
public:
    // Finds every control of the view under client by its object name.
    explicit TViewBinding(QWidget* client);

    // Names of the view's controls that have no widget; empty when all bind.
    const std::vector<std::string>& Missing() const { return MissingNames; }
    QWidget* Widget(const std::string& name) const;

    // The whole state of the widgets, captions and visibility included:
    // the view starts as the window was designed.
    void PullAll(mr::TView& view);
    // What the user can change.
    void Pull(mr::TView& view);
    // What differs from the state last pulled or pushed.
    void Push(mr::TView& view);

    // The widgets' state as last pulled or pushed.
    mr::TView Shown;

    // Called with the list (1 or 2) and the index of a clicked object button.
    std::function<void(int list, int index)> RunButtonClicked;

private:
    void PushRunButtons(int list, const std::vector<mr::TRunButtonView>& buttons);
    std::map<std::string, QWidget*> Widgets;
    std::vector<std::string> MissingNames;
    std::vector<QPushButton*> RunButtons[2];
};

// The lines of a pane as the widget shows them, and back.
QString JoinLines(const std::vector<std::string>& lines);
std::vector<std::string> SplitLines(const QString& text);
