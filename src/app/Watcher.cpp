// The modder's loop: the files of the loaded data are watched, and a save
// reloads the data beside the window with everything the player had kept.

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QTableView>
#include <QTimer>

#include <memory>

#include "app/Controls.h"
#include "app/Form1.h"
#include "app/RosterWindow.h"
#include "state/TextFile.h"
#include "view/Reload.h"
#include "view/Roster.h"

namespace {

// A folder and every folder below it (links to folders are not followed),
// and the files in them, so that a save of any file is seen.
void AddFolder(QStringList& paths, const QString& folder) {
    paths << folder;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) paths << it.next();
}

}  // namespace

void TForm1::CreateWatcher() {
    Watcher = new QFileSystemWatcher(this);
    ReloadTimer = new QTimer(this);
    ReloadTimer->setObjectName(QStringLiteral("ReloadTimer"));
    ReloadTimer->setSingleShot(true);
    // A burst of saves (an editor writes, renames, writes again) reloads once.
    ReloadTimer->setInterval(300);
    auto saved = [this](const QString& path) {
        if (!Session.State.Beobachten || !Session.State.Geladen) return;
        SavedFiles.insert(path.toStdString());
        ReloadTimer->start();
    };
    connect(Watcher, &QFileSystemWatcher::fileChanged, this, saved);
    connect(Watcher, &QFileSystemWatcher::directoryChanged, this, saved);
    connect(ReloadTimer, &QTimer::timeout, this, [this] { Reload(); });
}

void TForm1::WatchSources() {
    if (Watcher == nullptr) return;
    if (!Watcher->files().isEmpty()) Watcher->removePaths(Watcher->files());
    if (!Watcher->directories().isEmpty()) Watcher->removePaths(Watcher->directories());
    if (!Session.State.Beobachten || !Session.State.Geladen) return;
    QStringList paths;
    for (const std::string* source : {&Session.State.Datei, &Session.State.Datei2, &Session.State.Ordner}) {
        if (source->empty()) continue;
        const QFileInfo info(mrapp::Q(*source));
        if (info.isDir())
            AddFolder(paths, info.absoluteFilePath());
        else if (info.exists())
            paths << info.absoluteFilePath();
    }
    if (!paths.isEmpty()) Watcher->addPaths(paths);
}

void TForm1::Reload() {
    // A load under way: the save is read once it has finished.
    if (LoadRunning()) return ReloadTimer->start();
    const std::size_t saved = std::max<std::size_t>(SavedFiles.size(), 1);
    SavedFiles.clear();
    // A source that vanished keeps the loaded data; the status line says so.
    for (const std::string* source : {&Session.State.Datei, &Session.State.Ordner})
        if (!source->empty() && !mr::SourceExists(*source)) {
            Run([&](mr::TSession& s, mr::TView& v, mr::TUi&) {
                v.Label3.Caption = s.Texts.Format("Verschwunden", {*source});
            });
            WatchSources();
            return;
        }
    auto kept = std::make_shared<mr::TKeptView>();
    auto before = std::make_shared<std::shared_ptr<mr::TDatabase>>();
    QuietLoad = true;
    StartLoad(
        [kept, before](mr::TSession& s, mr::TView& v, mr::TUi& ui) {
            *kept = mr::KeepShown(s, v);
            *before = s.Db();
            return mr::ReloadBegin(s, v, ui);
        },
        [this, kept, before, saved](mr::TSession& s, mr::TView& v, mr::TUi& ui, mr::TLoadResult r) {
            mr::ReloadEnd(s, v, ui, std::move(r), *kept, saved);
            ChangedObjects.clear();
            // The figures of the old and the new data are compared beside
            // the window; the status line names the changed objects after.
            if (Comparer.joinable()) Comparer.join();
            auto older = std::make_shared<mr::TSession>(), newer = std::make_shared<mr::TSession>();
            older->State = newer->State = s.State;
            older->ShareDatabase(*before);
            newer->ShareDatabase(s);
            before->reset();
            const int generation = ++Compare;
            Comparer = std::thread([this, older, newer, saved, generation] {
                std::set<std::string> objects;
                try {
                    for (const mr::TRosterDiffEntry& d : mr::DiffLoads(*older, *newer)) objects.insert(d.Object);
                } catch (...) {
                    return;  // the comparison is a courtesy; the reload stands
                }
                QMetaObject::invokeMethod(
                    this,
                    [this, saved, generation, objects = std::move(objects)]() mutable {
                        if (generation == Compare && !Closing)
                            ReloadCompared(saved, objects.size(), std::move(objects));
                    },
                    Qt::QueuedConnection);
            });
        });
}

void TForm1::ReloadCompared(std::size_t saved, std::size_t changed, std::set<std::string> objects) {
    ChangedObjects = std::move(objects);
    if (auto* roster = findChild<TRosterWindow*>()) roster->Table->viewport()->update();
    Run([&](mr::TSession& s, mr::TView& v, mr::TUi&) {
        const std::string first = mr::SavedText(s, saved, std::size_t(-1));
        const std::string now = mr::SavedText(s, saved, changed);
        // The rest of the line (a lost unit, problems) stays as it was.
        if (v.Label3.Caption.rfind(first, 0) == 0)
            v.Label3.Caption = now + v.Label3.Caption.substr(first.size());
        else
            v.Label3.Caption = now;
    });
}
