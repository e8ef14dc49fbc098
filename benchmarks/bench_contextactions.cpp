// Times the table commands that run on the GUI thread over one large
// session (N records of N animals, N = 100000 by default): sorting by the
// weight, giving every animal of the session one breed, recomputing the
// days-on-forage column and deleting all rows, each through its command
// where it has one (the breed through the model, as the change-for-all
// dialog does). Printed per command: wall time and the longest gap between
// turns of the event loop, on which the weighing engine's clock runs.
//
//   bench_contextactions [--size N] [--dir DIR]

#include "benchboard.h"
#include "contextaction/actionobject.h"
#include "contextaction/actuallydeletetableallrowscontextaction.h"
#include "contextaction/iviewwithtable.h"
#include "contextaction/sorttablecolumncontextaction.h"
#include "contextaction/updatecalculatedfieldcontextaction.h"
#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/sessiontablemodel.h"
#include "database/weightrecordinghistorymodel.h"
#include "database/weighttablemodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "hardware/lcddisplay.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"
#include "settings/settings.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Also the floor of what can be measured: even an idle event loop shows gaps of about this length.
constexpr int kCtxBenchTickMs = 5;

// A table page whose cursor stands in one column.
class CtxBenchView : public IViewWithTable
{
public:
    // Set together with the heading before a command is triggered; the two must name the same
    // field, as a command may ask the view for either.
    int column = 0;
    // The setters do nothing, so a command can't move the cursor: the row stays 0 and the column
    // stays where main put it.
    void setTableModel(QAbstractTableModel*) override {}
    bool tableHasFocus() const override { return true; }
    int tableCurrentColumn() const override { return column; }
    int tableCurrentRow() const override { return 0; }
    QString tableCurrentIndexHeading() const override { return heading; }
    void setTableCurrentIndex(int, int) override {}
    void setTableFocus() override {}
    QString heading;
};

// Runs a prepared query and, on failure, prints its text with the driver's error, so a failed fill
// can be traced to its statement.
bool ctxBenchExec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    fprintf(stderr, "bench: %s: %s\n", qPrintable(query.lastQuery()), qPrintable(query.lastError().text()));
    return false;
}

// Writes session 1 with one weight record per animal. Main empties SessionTable beforehand, so id
// 1 is free. False means a statement or the commit failed.
bool ctxBenchFill(int records)
{
    QSqlDatabase db = QSqlDatabase::database();
    // A single commit at the end replaces a sync per insert, which matters with two inserts for
    // each of 100000 records.
    db.transaction();
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessiondirty) VALUES (1, 'Big', 'false')"));
    if (!ctxBenchExec(query))
        return false;
    // Every animal gets the same start date, which lies before the datestamp of the weight rows
    // written below.
    query.prepare(QStringLiteral("INSERT INTO AnimalTable (animalid, eid, dofstartdate) VALUES (?, ?, ?)"));
    for (int a = 1; a <= records; ++a) {
        query.addBindValue(a);
        query.addBindValue(QStringLiteral("982 %1").arg(a, 12, 10, QLatin1Char('0')));
        query.addBindValue(1690000000);
        if (!ctxBenchExec(query))
            return false;
    }
    query.prepare(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, datestamp, timestamp, weight) "
                                 "VALUES (?, 1, 1700000000, '12:00:00', ?)"));
    // Runs over the same range as the animal loop, so record r belongs to animal r and no animal
    // id is left without a row.
    for (int r = 1; r <= records; ++r) {
        query.addBindValue(r);
        // Scatters the weights so that the rows aren't already in order for the sort: records 1, 2
        // and 3 get 519, 438 and 357. As 7919 and 500 share no factor, 500 records in a row take
        // each weight from 100 to 599 once.
        query.addBindValue(100 + (r * 7919) % 500);
        if (!ctxBenchExec(query))
            return false;
    }
    return db.commit();
}

struct CtxBenchRun
{
    double seconds = 0;
    qint64 longestGapMs = 0;
    // When the longest gap ended, from the start of the command.
    double longestGapEndSeconds = 0;
};

// Runs the work on the calling thread with a fast timer beside it. The timer can fire only when
// the work itself turns the event loop, so work that never does so appears as one gap: 2 s of it
// gives about 2000 ms, ending at 2.00 s.
CtxBenchRun ctxBenchTime(const std::function<void()>& work)
{
    CtxBenchRun run;
    QElapsedTimer wall;
    QElapsedTimer sinceTick;
    const auto tick = [&run, &sinceTick, &wall]() {
        // restart() returns the time since the last tick and starts the next gap in the same step,
        // so no time is lost between two gaps.
        const qint64 gap = sinceTick.restart();
        if (gap > run.longestGapMs) {
            run.longestGapMs = gap;
            run.longestGapEndSeconds = wall.nsecsElapsed() / 1e9;
        }
    };
    // Declared after the values its slot refers to, so the timer is destroyed, and its connection
    // cut, before they go.
    QTimer clock;
    clock.setInterval(kCtxBenchTickMs);
    QObject::connect(&clock, &QTimer::timeout, tick);
    clock.start();
    // Must run before the first tick, which calls restart() on it. The order of these starts is
    // otherwise harmless, as the timer can't fire before the work begins.
    sinceTick.start();
    wall.start();
    work();
    run.seconds = wall.nsecsElapsed() / 1e9;
    // Closes the last gap by hand. Without this call the stretch from the last timer tick to the
    // end of the work would be missed, and with it the whole of a command that never turned the
    // event loop.
    tick();
    return run;
}

void ctxBenchPrint(const char* name, const CtxBenchRun& run)
{
    printf("%-34s %8.2f %10lld %8.2f\n", name, run.seconds, run.longestGapMs, run.longestGapEndSeconds);
    // Flushed so that each result appears before the next long command starts, even when the
    // output goes to a file or pipe.
    fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QString directory = QDir::currentPath();
    int records = 100000;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--dir") && i + 1 < args.size()) {
            directory = args.at(++i);
        } else if (args.at(i) == QLatin1String("--size") && i + 1 < args.size()) {
            // Text that isn't a number converts to 0 and is raised to 10, as is any smaller size.
            records = std::max(10, args.at(++i).toInt());
        } else {
            fprintf(stderr, "usage: bench_contextactions [--size N] [--dir DIR]\n");
            return 2;
        }
    }
    QTemporaryDir work(directory + QStringLiteral("/bench-contextactions-XXXXXX"));
    QObject parent;
    if (!benchOpenBoard(work, &app, &parent) || !benchWritePanelCommandLine())
        return 1;
    QSqlQuery(QStringLiteral("DELETE FROM SessionTable")).exec();
    QElapsedTimer fill;
    fill.start();
    if (!ctxBenchFill(records))
        return 1;
    printf("fill: %d records of %d animals in session 1 in %.1f s\n", records, records, fill.elapsed() / 1000.0);
    // Names the session that the fill wrote and the history model below opens, and is stored
    // before the record tables start.
    Settings().setSetting(QString::fromLatin1(Settings::kCurrentSessionKey), QStringLiteral("1"));
    BenchOpenSecurity security;
    QuorvelApp* quorvel = benchStartRecordTables(&parent, &security);
    IFieldManager* fields = quorvel->fieldManager();
    FontFactory::Initialise(&parent);
    StyleAttributeLibrary::Initialise(&parent);
    IFieldLayoutSetupModel* layouts = fields->layouts();
    FieldList layout = layouts->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, 1);
    // Shows the columns the commands work on; weight and daysonforage are looked up by name
    // further down. A name for which the layout gives no field is skipped.
    for (const char* name : {"eid", "weight", "breed", "daysonforage"}) {
        if (auto entry = layout.field(QString::fromLatin1(name), true))
            entry->setVisible(true);
    }
    // Stored before the history model is built, so the model starts with these columns in the
    // layout.
    layouts->setFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, layout, 1);

    // All the commands act on this one model in turn, each on what the one before it left.
    // Deleting the rows therefore has to come last.
    QSharedPointer<WeightRecordingHistoryModel> history(
        new WeightRecordingHistoryModel(1, fields, quorvel->regionalSettingsModel(), &security));
    // The table has loaded its rows in the background by the time a user acts.
    history->ensureLoaded(records);
    printf("rows: %d, columns: %d\n", history->rowCount(QModelIndex()), history->columnCount(QModelIndex()));
    printf("%-34s %8s %10s %8s\n", "command", "wall s", "gap ms", "gap at s");

    CtxBenchView view;
    view.column = history->indexOfField(QStringLiteral("weight"));
    view.heading = QStringLiteral("weight");
    SortTableColumnContextAction sort(Qt::DescendingOrder, &view, history);
    ctxBenchPrint("sort by weight", ctxBenchTime([&sort] { sort.actionImpl()->trigger(); }));

    // A failed update is reported on stderr, but its time is still printed and the run goes on.
    ctxBenchPrint("one breed for all animals", ctxBenchTime([&history] {
        if (!history->massAnimalFieldUpdateForThisSession(QStringLiteral("breed"), QStringLiteral("Angus")))
            fprintf(stderr, "bench: the breed was not written\n");
    }));

    // The view is moved to the new column before the command is built and triggered, so it never
    // sees the weight column left from the sort.
    view.column = history->indexOfField(QStringLiteral("daysonforage"));
    view.heading = QStringLiteral("daysonforage");
    // Without an action object the model's own update is timed instead, and the "(model)" in the
    // printed name keeps the two results apart.
    UpdateCalculatedFieldContextAction update(&view, history);
    // Who may press the keys is not timed here: the commands' own work is.
    if (update.actionImpl())
        ctxBenchPrint("update days on forage", ctxBenchTime([&update] { update.actionImpl()->trigger(); }));
    else
        ctxBenchPrint("update days on forage (model)", ctxBenchTime([&history] { history->updateCalculatedFields(); }));

    ActuallyDeleteTableAllRowsContextAction deleteAll(history, QStringLiteral("Delete all"));
    ctxBenchPrint("delete all rows", ctxBenchTime([&deleteAll] { deleteAll.actionImpl()->trigger(); }));
    // The exit code is 0 whatever the commands did, so this count is what shows whether the
    // deletion worked.
    printf("rows left: %d\n", history->rowCount(QModelIndex()));
    return 0;
}
