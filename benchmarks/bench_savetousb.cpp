// Times saving one large session to a memory stick on the simulated board:
// the session of N weight records (N = 100000 by default) is ticked on the
// save-to-USB screen's presenter, which mounts the stick, writes the CSV file
// and ejects the stick. Prints the wall-clock and CPU time of the save (its
// fixed waits included: the progress dialog's minimum time, the settling time
// before the eject and after it), the file's size and the peak resident
// memory before and after the save.
//
//   bench_savetousb [--size N] [--dir DIR]

#include "benchboard.h"
#include "database/animaltablemodel.h"
#include "database/sessiontablemodel.h"
#include "database/weightrecordinghistorymodel.h"
#include "database/weighttablemodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "hardware/usbhostportmanager.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/savetousbstick/isavetousbstickview.h"
#include "mvp/savetousbstick/savetousbstickpresenter.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedusb.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

// Takes the place of the screen: the presenter's calls do nothing here, apart from the final
// message, whose result is kept. As success starts false, a save that never reports its end counts
// as failed. The database itself is reported as not selected, which leaves the ticked session as
// the thing to save.
class BenchSaveView : public ISaveToUsbStickView
{
public:
    void setFullScreen() override {}
    void showRemoveUsbStickMessage() override {}
    void showBlankMessageScreen() override {}
    void showFilesHaveBeenSavedMessage(QAbstractListModel*, bool ok) override { success = ok; }
    void setTableViewModel(QAbstractItemModel*) override {}
    bool saveDatabaseSelected() override { return false; }
    bool success = false;
};

// Counts the processor time of all the process's threads, so time spent asleep in the waits adds
// nothing. Only the difference between two readings is of use.
double benchSaveCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// On Linux ru_maxrss is in KiB and is a high-water mark that never falls. The difference between
// two readings is therefore the growth beyond the earlier peak, not the memory the save used: a
// save that stays below the peak of the fill shows +0.
long benchSavePeakKib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Writes all rows in one transaction, since a commit for each insert would make the fill far
// slower. Returns false at the first statement that fails, and main then ends without timing
// anything.
bool benchSaveFill(int records)
{
    QSqlDatabase db = QSqlDatabase::database();
    db.transaction();
    QSqlQuery query;
    // The old sessions go first, so that id 1 is free and the list later holds this one row, which
    // main checks. The comma and the quotes in the name are characters that need quoting in CSV,
    // and main passes the same text to fileNameForSession, so the two must stay equal.
    if (!query.exec(QStringLiteral("DELETE FROM SessionTable"))
        || !query.exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessionstartdate, "
                                      "sessioncount, sessiondirty) VALUES (1, 'Big, \"yard\" session', 1700000000, %1, "
                                      "'false')")
                           .arg(records)))
        return false;
    // One animal for ten records, but at least one: 5 records would give 0, and r % animals below
    // would divide by zero.
    const int animals = std::max(1, records / 10);
    query.prepare(QStringLiteral("INSERT INTO AnimalTable (animalid, eid, vid, breed) VALUES (?, ?, ?, ?)"));
    for (int a = 1; a <= animals; ++a) {
        query.addBindValue(a);
        query.addBindValue(QStringLiteral("982%1").arg(a, 12, 10, QLatin1Char('0')));
        query.addBindValue(QStringLiteral("V%1").arg(a));
        // Every third animal gets a breed with a comma in it, so that the column holds both plain
        // values and values that CSV must quote.
        query.addBindValue(a % 3 ? QStringLiteral("Angus") : QStringLiteral("Angus, cross"));
        if (!query.exec())
            return false;
    }
    query.prepare(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, datestamp, timestamp, weight, "
                                 "groupcount) VALUES (?, 1, 1700000000, '12:00:00', ?, 1)"));
    for (int r = 0; r < records; ++r) {
        // Goes round the animals in turn: with 100000 records and 10000 animals, r = 0 and r =
        // 10000 both give animal 1, so each animal has ten records. The weights repeat from 100 to
        // 599.
        query.addBindValue(1 + r % animals);
        query.addBindValue(100.0 + (r % 500));
        if (!query.exec())
            return false;
    }
    return db.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    // Must come before the QApplication, which picks its platform plugin when constructed. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString directory = QDir::currentPath();
    int records = 100000;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--dir") && i + 1 < args.size())
            directory = args.at(++i);
        else if (args.at(i) == QLatin1String("--size") && i + 1 < args.size())
            records = std::max(1, args.at(++i).toInt());
    }
    QTemporaryDir work(directory + QStringLiteral("/bench-savetousb-XXXXXX"));
    QObject parent;
    // The steps run from left to right and stop at the first failure; the fill comes last because
    // it writes through the default database connection.
    if (!benchOpenBoard(work, &app, &parent) || !SimulatedBoard::prepare() || !benchSaveFill(records))
        return 1;
    BenchOpenSecurity security;
    QuorvelApp* quorvel = benchStartRecordTables(&parent, &security);
    IFieldManager* fields = quorvel->fieldManager();
    FontFactory::Initialise(&parent);
    StyleAttributeLibrary::Initialise(&parent);
    FieldList layout = fields->layouts()->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, 1);
    // Shows the columns the fill gave values to, with breed among them for its commas. The changed
    // layout is then handed back under the same layout and id.
    for (const char* name : {"eid", "vid", "weight", "datestamp", "timestamp", "breed"})
        layout.field(QString::fromLatin1(name), true)->setVisible(true);
    fields->layouts()->setFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, layout, 1);
    WeightRecordingHistoryModel::Initialise(fields, quorvel->regionalSettingsModel(), &security);

    // Made before the stick is plugged in, so that the watcher already exists when the plug
    // happens.
    UsbHostPortManager watcher(&parent);
    if (!SimulatedUsb::control({QStringLiteral("stick-plug")}))
        return 1;
    BenchSaveView view;
    SaveToUsbStickPresenter presenter(&view, nullptr);
    presenter.initialiseView();
    QStandardItemModel* sessions = presenter.sessionsModel();
    // Row 0 is ticked below without a look at its id, so the filled session has to be the only one
    // listed.
    if (sessions->rowCount() != 1)
        return 1;
    sessions->setData(sessions->index(0, SaveToUsbStickPresenter::TickColumn), 1);

    const long peakBefore = benchSavePeakKib();
    QElapsedTimer wall;
    // The CPU reading is taken before the wall clock starts and again after it is read, so the CPU
    // span encloses the wall span by a hair.
    const double cpu = benchSaveCpuMs();
    wall.start();
    presenter.saveAndExit();
    const double wallMs = wall.nsecsElapsed() / 1e6;
    const double cpuMs = benchSaveCpuMs() - cpu;
    const long peakAfter = benchSavePeakKib();
    // Built with the presenter's own naming function; QFileInfo gives size 0 when no file is
    // there.
    const QString file = SimulatedUsb::stateDirectory() + QStringLiteral("/stick/")
        + SaveToUsbStickPresenter::fileNameForSession(QStringLiteral("Big, \"yard\" session"));
    printf("records: %d, saved: %s, file: %lld bytes\n", records, view.success ? "yes" : "NO",
           static_cast<long long>(QFileInfo(file).size()));
    printf("save: %.0f ms wall (of which %d ms fixed settling waits; the progress dialog stays at least %d ms), "
           "%.0f ms cpu\n",
           wallMs, SaveToUsbStickPresenter::kSettleMs + UsbHostPortManager::kEjectSettleMs,
           SaveToUsbStickPresenter::kProgressMinimumMs, cpuMs);
    printf("peak resident memory: %ld KiB before the save, %ld KiB after (+%ld KiB)\n", peakBefore, peakAfter,
           peakAfter - peakBefore);
    // The exit code follows what the presenter told the view, not the file's size.
    return view.success ? 0 : 1;
}
