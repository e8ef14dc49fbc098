// Times the all-animals list over a full unit: the list's page made and
// painted, a search that matches one animal and one that matches all, an
// EID put into the search box and searched with Return, a page down, an
// animal added and a cell edited; then the clean-up of the animals that have
// no records. Wall-clock milliseconds are printed; the longest event-loop
// gap of the clean-up is its one statement. Last, a group of records with a
// treatment each is chosen (as the move's screen opens; the weight fields'
// layout correction that the run's first written record makes, and the
// widths it then measures in slices, are timed apart before it, with the
// longest loop gap while it is read) and moves
// to another session, with the longest gap between two ticks of a 10 ms
// timer while it moves, and the records moved when that gap began and ended.
//
//   bench_animallist [--size N] [--dir DIR] [--group-ms MS] [--slice-ms MS]
//                    (N animals with a record each, default 100000; N/10
//                    more without records are cleaned up; MS the time a
//                    group of the move may take, 0 for fixed groups;
//                    the second MS the time a slice of groups may take)

#include "benchboard.h"
#include "contextaction/actionobject.h"
#include "contextaction/cleanupanimalscontextaction.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/slidingtableview.h"
#include "database/database.h"
#include "database/sqlslicedwork.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/treatmenttablemodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlayouttable.h"
#include "mvp/animallist/animallistmodel.h"
#include "mvp/animallist/animallistpresenter.h"
#include "mvp/animallist/animallistwidget.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/moveanimal/moveanimalmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "security/roletablemodel.h"
#include "security/usertablemodel.h"
#include "settings/settings.h"
#include "logging/telemetrylogger.h"
#include "mementos/basepagemementocaretaker.h"
#include "windowwidgets/mainwindow.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

constexpr int kBenchAnimalListSession = 1;

bool benchAnimalListFill(int animals, int unrecorded)
{
    QSqlDatabase db = QSqlDatabase::database();
    db.transaction();
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO AnimalTable (animalid, eid, vid, breed) VALUES (?, ?, ?, ?)"));
    const QStringList breeds{"Angus", "Hereford", "Charolais", "Wagyu", "Jersey"};
    for (int a = 1; a <= animals + unrecorded; ++a) {
        query.addBindValue(a);
        query.addBindValue(QStringLiteral("982%1").arg(a, 12, 10, QLatin1Char('0')));
        query.addBindValue(QStringLiteral("V%1").arg(a));
        query.addBindValue(breeds.at(a % breeds.size()));
        if (!query.exec())
            return false;
    }
    query.prepare(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, datestamp, timestamp, weight, "
                                 "groupcount) VALUES (?, ?, 1700000000, '12:00:00', ?, 1)"));
    for (int a = 1; a <= animals; ++a) {
        query.addBindValue(a);
        query.addBindValue(kBenchAnimalListSession);
        query.addBindValue(100.0 + a % 500);
        if (!query.exec())
            return false;
    }
    return db.commit();
}

// The process's processor time, all its threads.
qint64 benchAnimalListCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double benchAnimalListTimed(const std::function<void()>& operation)
{
    QElapsedTimer timer;
    timer.start();
    operation();
    return timer.nsecsElapsed() / 1e6;
}

// Runs the event loop until the list's search has loaded its first rows.
void benchAnimalListSettle(AnimalListModel* model)
{
    QElapsedTimer timer;
    timer.start();
    const int before = model->rowCount();
    while (timer.elapsed() < 2 * SqlTableModel::kDefaultTimerIntervalMs && model->rowCount() == before)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QString directory = QDir::currentPath();
    int animals = 100000;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--dir") && i + 1 < args.size())
            directory = args.at(++i);
        else if (args.at(i) == QLatin1String("--size") && i + 1 < args.size())
            animals = std::max(10, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--group-ms") && i + 1 < args.size())
            MoveAnimalModel::setGroupMs(args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--slice-ms") && i + 1 < args.size())
            SqlSlicedWork::setDefaultSliceMs(args.at(++i).toInt());
    }
    const int unrecorded = animals / 10;
    QTemporaryDir work(directory + QStringLiteral("/bench-animallist-XXXXXX"));
    QObject parent;
    if (!benchOpenBoard(work, &app, &parent) || !benchWritePanelCommandLine())
        return 1;
    if (!benchAnimalListFill(animals, unrecorded))
        return 1;
    Settings().setSetting(QString::fromLatin1(Settings::kCurrentSessionKey),
                          QString::number(kBenchAnimalListSession));
    BenchOpenSecurity security;
    QuorvelApp* quorvel = benchStartRecordTables(&parent, &security);
    RoleTableModel::Initialise(&parent, quorvel->fieldManager(), Database::m_instance->m_roleTablePublisher);
    UserTableModel::Initialise(&parent, quorvel->fieldManager(), Database::m_instance->m_userTablePublisher);
    FontFactory::Initialise(&parent);
    StyleAttributeLibrary::Initialise(&parent);
    if (!Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::construct(&parent);
    new BasePageMementoCaretaker(&parent);
    // The table menus find their window by name.
    // A unit already set up: the window opens on home, not the first-time wizard.
    Singleton<QuorvelApp>::instance().generalSetupModel()->setFinishedFirstTimeSetupWizard(true);
    MainWindow window(nullptr, Qt::FramelessWindowHint);
    IFieldManager* fields = quorvel->fieldManager();
    FieldList layout = fields->layouts()->fieldLayout(FieldLayoutSetupModel::kAllAnimalHistory, -1);
    for (const char* name : {"eid", "vid", "breed"})
        layout.field(QString::fromLatin1(name), true)->setVisible(true);
    fields->layouts()->setFieldLayout(FieldLayoutSetupModel::kAllAnimalHistory, layout, -1);
    printf("%d animals with a record, %d without\n\n%-34s %10s %8s\n", animals, unrecorded, "operation", "wall ms",
           "rows");

    AnimalListWidget* widget = nullptr;
    AnimalListModel* model = nullptr;
    const auto report = [&](const char* what, double ms) {
        printf("%-34s %10.2f %8d\n", what, ms, model ? model->rowCount() : 0);
    };
    report("first painted screen", benchAnimalListTimed([&] {
               widget = new AnimalListWidget(&window);
               widget->resize(StyleAttributeLibrary::current()->screenWidth() - 100,
                              StyleAttributeLibrary::current()->screenHeight() - 60);
               widget->show();
               widget->grab();
               model = widget->presenter()->listModel();
           }));
    report("search matching one", benchAnimalListTimed([&] {
               widget->searchBox()->setText(QStringLiteral("V%1").arg(animals / 2));
               widget->eh_searchEditingFinished();
               widget->grab();
           }));
    report("search matching all", benchAnimalListTimed([&] {
               widget->searchBox()->setText(QStringLiteral("982"));
               widget->eh_searchEditingFinished();
               widget->grab();
           }));
    benchAnimalListSettle(model);
    report("EID and Return", benchAnimalListTimed([&] {
               widget->searchBox()->setText(QStringLiteral("982%1").arg(animals / 3, 12, 10, QLatin1Char('0')));
               widget->eh_searchEditingFinished();
               widget->grab();
           }));
    widget->searchBox()->setText(QString());
    widget->eh_searchEditingFinished();
    benchAnimalListSettle(model);
    widget->setTableCurrentIndex(0, 1);
    widget->setTableFocus();
    report("page down", benchAnimalListTimed([&] {
               QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
               QApplication::sendEvent(widget->tableView(), &press);
               widget->grab();
           }));
    // On a full unit the animal table is at its capacity: the add is
    // rightly refused and the clean-up then finds no new animal.
    const int rowsBeforeAdd = model->rowCount();
    report("adding an animal", benchAnimalListTimed([&] {
               model->insertRows(0, 1);
               widget->grab();
           }));
    const int added = model->rowCount() > rowsBeforeAdd ? 1 : 0;
    if (!added)
        printf("%-34s\n", "(no animal added: table full)");
    const int breed = model->indexOfField(QStringLiteral("breed"));
    report("editing a cell", benchAnimalListTimed([&] {
               model->setData(model->index(1, breed), QStringLiteral("Wagyu"));
               widget->grab();
           }));
    delete widget;
    model = nullptr;

    CleanUpAnimalsContextAction cleanUp;
    const double ms = benchAnimalListTimed([&] {
        if (ActionObject* object = cleanUp.action())
            object->activate(QAction::Trigger);
    });
    printf("%-34s %10.2f %8d\n", "clean-up (one statement)", ms, cleanUp.lastDeleted());
    if (cleanUp.lastDeleted() != unrecorded + added)
        return 1;

    // The group: the first tenth of the records, at most 10000, each with a
    // treatment, marked in their notes.
    const int group = std::min(10000, std::max(1, animals / 10));
    if (!Singleton<DrugAttributeTableModel>::exists())
        Singleton<DrugAttributeTableModel>::construct(&parent);
    if (!Singleton<TreatmentTableModel>::exists())
        Singleton<TreatmentTableModel>::construct(&parent);
    QSqlQuery fill;
    QSqlDatabase::database().transaction();
    const bool filled =
        fill.exec(QStringLiteral("INSERT OR IGNORE INTO SessionTable (sessionid, sessionname) VALUES (2, 'Target')"))
        && fill.exec(QStringLiteral("INSERT INTO DrugAttributeTable (name) VALUES ('Drench')"))
        && fill.exec(QStringLiteral("UPDATE WeightTable SET animalnotes = 'group' WHERE weightid IN (SELECT weightid "
                                    "FROM WeightTable ORDER BY weightid LIMIT %1)")
                         .arg(group))
        && fill.exec(QStringLiteral("INSERT INTO TreatmentTable (sessionid, animalid, weightid, drugid, drugdosage) "
                                    "SELECT sessionid, animalid, weightid, (SELECT MAX(drugid) FROM "
                                    "DrugAttributeTable), '5' FROM WeightTable WHERE animalnotes = 'group'"));
    if (!filled || !QSqlDatabase::database().commit()) {
        printf("group not made: %s\n", qPrintable(fill.lastError().text()));
        return 1;
    }
    MoveAnimalModel move;
    move.setSourceSessionID(kBenchAnimalListSession);
    move.setMoveMode(IMoveAnimalModel::MoveToExistingSession);
    move.setTargetSessionID(2);
    bool moved = false;
    // The first record written in a run corrects the weight fields' layout
    // once (a scan of the current session per weight field); it is timed
    // apart, so that the move's gaps are the move's own.
    RecordingSetupModel* recording = quorvel->recordingSetupModel();
    printf("%-34s %10.2f\n", "weight layout corrected (first write)", benchAnimalListTimed([&] {
               QMetaObject::invokeMethod(recording, "eh_fixWeightFieldsLayout", Qt::DirectConnection);
           }));
    // A column it shows has its widest value measured afterwards, a slice of
    // the record table a turn of the loop: those slices end before the move
    // starts, or their turns would count among the move's gaps.
    printf("%-34s %10.2f\n", "  its widths measured in slices", benchAnimalListTimed([&] {
               while (FieldLayoutTable::widthsDeferred())
                   QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
           }));
    // The group is chosen as the move's screen opens, in slices of its own
    // before the move: timed apart, with the longest gap between two ticks
    // of a 10 ms timer while it is read.
    QElapsedTimer sinceSelectTick;
    qint64 longestSelectGapNs = 0;
    QTimer selectTick;
    selectTick.setInterval(10);
    QObject::connect(&selectTick, &QTimer::timeout, [&] {
        longestSelectGapNs = std::max(longestSelectGapNs, sinceSelectTick.nsecsElapsed());
        sinceSelectTick.start();
    });
    selectTick.start();
    sinceSelectTick.start();
    const double selectMs = benchAnimalListTimed(
        [&] { move.setConditons({{QStringLiteral("animalnotes"), QStringLiteral("group")}}); });
    longestSelectGapNs = std::max(longestSelectGapNs, sinceSelectTick.nsecsElapsed());
    selectTick.stop();
    printf("%-34s %10.2f %8d  longest loop gap %.1f\n", "group chosen (move screen opened)", selectMs,
           int(move.getWeightIDs().size()), longestSelectGapNs / 1e6);
    // The longest gap between two ticks of a 10 ms timer (as the weighing
    // tick's) while the move runs, from its start to its end.
    QElapsedTimer sinceTick;
    qint64 longestGapNs = 0;
    // The records moved when the longest gap began and ended: which groups.
    int movedNow = 0;
    int movedAtTick = 0;
    int gapFrom = 0;
    int gapTo = 0;
    // Ticks counted, and the gaps over the loop's goal of 200 ms.
    int ticks = 0;
    int longGaps = 0;
    // The program's processor time in the longest gap, and the most in any
    // gap: a long gap with little of it waited (for the disk, or for the
    // processor's share).
    qint64 tickCpuNs = benchAnimalListCpuNs();
    qint64 longestGapCpuNs = 0;
    qint64 mostGapCpuNs = 0;
    QObject::connect(&move, &MoveAnimalModel::progressed, [&](int moved, int) { movedNow = moved; });
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 cpuNs = benchAnimalListCpuNs();
        mostGapCpuNs = qMax(mostGapCpuNs, cpuNs - tickCpuNs);
        if (sinceTick.nsecsElapsed() > longestGapNs) {
            longestGapNs = sinceTick.nsecsElapsed();
            longestGapCpuNs = cpuNs - tickCpuNs;
            gapFrom = movedAtTick;
            gapTo = movedNow;
        }
        ++ticks;
        if (sinceTick.nsecsElapsed() > 200000000)
            ++longGaps;
        movedAtTick = movedNow;
        tickCpuNs = cpuNs;
        sinceTick.start();
    });
    tick.start();
    sinceTick.start();
    const double moveMs = benchAnimalListTimed([&] { moved = move.moveAnimalRequest(); });
    if (sinceTick.nsecsElapsed() > longestGapNs) {
        longestGapNs = sinceTick.nsecsElapsed();
        gapFrom = movedAtTick;
        gapTo = movedNow;
    }
    tick.stop();
    printf("%-34s %10.2f %8d  longest loop gap %.1f\n", "move of a group with treatments", moveMs,
           int(move.getWeightIDs().size()), longestGapNs / 1e6);
    printf("%-34s %10s %8s  from %d to %d records moved; gaps over 200 ms: %d of %d ticks; program CPU in the "
           "longest gap %.1f ms, the most in one gap %.1f ms\n",
           "  where the longest gap was", "", "", gapFrom, gapTo, longGaps, ticks, longestGapCpuNs / 1e6,
           mostGapCpuNs / 1e6);
    return moved && move.getWeightIDs().size() == group ? 0 : 1;
}
