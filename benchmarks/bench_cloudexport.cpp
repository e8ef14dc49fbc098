// Reads one large session through the upload payload with each session
// exporter, as an upload reads its body: the cloud service's JSON document,
// the LIC records and the custom endpoint's percent-encoded ZYPHCSV lines.
// The session has N weight records (N = 100000 by default). Prints per
// exporter the wall-clock and CPU time of the read, the bytes read, and the
// peak resident memory during the read above the resident memory before it
// (the peak is reset before each read).
//
//   bench_cloudexport [--size N] [--dir DIR]

#include "benchboard.h"
#include "database/animaltablemodel.h"
#include "database/sessiontablemodel.h"
#include "database/weightrecordinghistorymodel.h"
#include "database/weighttablemodel.h"
#include "features/ifeaturesmodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/farlo/customuploadservice.h"
#include "mvp/farlo/farloservice.h"
#include "mvp/farlo/licuploadservice.h"
#include "mvp/farlo/sessionexporterfactory.h"
#include "mvp/farlo/uploadpayload.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// CPU time used so far by all threads of the process, in milliseconds. One value means little by
// itself; main subtracts two of them, so time spent waiting shows in the wall clock but not here.
double benchCloudCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A "VmRSS" or "VmHWM" line of the process status, in KiB; -1 when unknown.
long benchCloudStatusKib(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The name's length plus one skips the separator after it, and trimmed() drops the
        // padding: "VmRSS:" with a line holding "   51200 kB" leaves "51200 kB", whose first part
        // gives 51200.
        if (line.startsWith(name))
            return line.mid(int(qstrlen(name)) + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Starts a new peak of the resident memory ("VmHWM").
void benchCloudResetPeak()
{
    // When this file can't be opened the peak stays as it was, and "VmHWM" then still covers
    // everything the process did before.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// Leaves session 1 as the sole session, with all the weight records in it. It works on the default
// connection, so the board must be open first. False means a statement or the commit failed, and
// main then ends.
bool benchCloudFill(int records)
{
    QSqlDatabase db = QSqlDatabase::database();
    // One transaction around all the inserts saves a sync per row, which would dominate the set-up
    // at 100000 records.
    db.transaction();
    QSqlQuery query;
    if (!query.exec(QStringLiteral("DELETE FROM SessionTable"))
        || !query.exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessionstartdate) "
                                      "VALUES (1, 'Big, \"yard\" session', 1700000000)")))
        return false;
    // Ten records per animal, so 100000 records give 10000 animals. The lower bound of 1 matters
    // below ten records, where the division gives 0 and the modulo further down would divide by
    // zero.
    const int animals = std::max(1, records / 10);
    query.prepare(QStringLiteral("INSERT INTO AnimalTable (animalid, eid, vid, breed) VALUES (?, ?, ?, ?)"));
    for (int a = 1; a <= animals; ++a) {
        query.addBindValue(a);
        // Pads the number to 12 digits behind the prefix, so each EID has 15 digits: animal 42
        // becomes 982000000000042.
        query.addBindValue(QStringLiteral("982%1").arg(a, 12, 10, QLatin1Char('0')));
        query.addBindValue(QStringLiteral("V%1").arg(a));
        // Animals 3, 6, 9 and so on get a breed with a comma in it, a character that
        // comma-separated output has to quote.
        query.addBindValue(a % 3 ? QStringLiteral("Angus") : QStringLiteral("Angus, cross"));
        if (!query.exec())
            return false;
    }
    query.prepare(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, datestamp, timestamp, weight, "
                                 "groupcount, animalnotes) VALUES (?, 1, 1700000000, '7:05:03 pm', ?, 1, ?)"));
    for (int r = 0; r < records; ++r) {
        // Walks through the animals in turn and starts again: with 10000 animals, record 9999 goes
        // to animal 10000 and record 10000 to animal 1. The id thus stays within the rows inserted
        // above.
        query.addBindValue(1 + r % animals);
        query.addBindValue(100.0 + (r % 500) / 10.0);
        // A null QString is bound as SQL NULL, so six of seven records have no note. The others
        // carry a comma and double quotes.
        query.addBindValue(r % 7 ? QString() : QStringLiteral("lame, \"left\" fore"));
        if (!query.exec())
            return false;
    }
    return db.commit();
}

// One exporter to measure. The flag chooses the payload class that main reads through, which has
// to suit the service beside it.
struct BenchCloudTarget
{
    const char* name;
    QSharedPointer<IUploadService> service;
    bool farloPayload;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString directory = QDir::currentPath();
    int records = 100000;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--dir") && i + 1 < args.size())
            directory = args.at(++i);
        else if (args.at(i) == QLatin1String("--size") && i + 1 < args.size())
            records = std::max(1, args.at(++i).toInt());
    }
    QTemporaryDir work(directory + QStringLiteral("/bench-cloudexport-XXXXXX"));
    // Declared after the temporary directory and so destroyed before it: objects owned by this
    // parent go while their files still exist.
    QObject parent;
    if (!benchOpenBoard(work, &app, &parent) || !benchCloudFill(records))
        return 1;
    BenchOpenSecurity security;
    QuorvelApp* quorvel = benchStartRecordTables(&parent, &security);
    IFieldManager* fields = quorvel->fieldManager();
    FieldList layout = fields->layouts()->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, 1);
    for (const char* name : {"eid", "vid", "weight", "datestamp", "timestamp", "breed", "animalnotes"})
        layout.field(QString::fromLatin1(name), true)->setVisible(true);
    fields->layouts()->setFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, layout, 1);

    // The model of an upload page: every key in one load.
    WeightRecordingHistoryModel model(-1, fields, quorvel->regionalSettingsModel(), &security);
    model.setBatchSize(-1);

    const QString modelName = quorvel->featureModel()->modelName();
    const BenchCloudTarget targets[] = {
        {"cloud service (JSON document)", QSharedPointer<IUploadService>(new FarloService(modelName)), true},
        {"LIC (LIC records)", QSharedPointer<IUploadService>(new LICUploadService), false},
        {"custom (ZYPHCSV, percent-encoded)", QSharedPointer<IUploadService>(new CustomUploadService), true},
    };
    printf("records: %d\n", records);
    bool allRead = true;
    for (const BenchCloudTarget& target : targets) {
        // The exporter is declared before the payload, which gets a bare pointer to it. Locals are
        // destroyed in reverse order, so the payload goes first and its pointer stays valid for as
        // long as it lives.
        const std::unique_ptr<ICSVExporter> exporter =
            createSessionExporter(target.service, &model, quorvel->regionalSettingsModel());
        std::unique_ptr<UploadPayload> payload =
            target.farloPayload ? std::make_unique<FarloPayload>() : std::make_unique<UploadPayload>();
        if (!exporter)
            return 1;
        payload->setContent(exporter.get());

        // The resident size is taken and the peak reset before the clocks start, so neither counts
        // as export time, and memory already held by the model is part of the baseline.
        const long residentBefore = benchCloudStatusKib("VmRSS:");
        benchCloudResetPeak();
        QElapsedTimer wall;
        const double cpu = benchCloudCpuMs();
        wall.start();
        exporter->exportSession(1);
        qint64 bytes = 0;
        qint64 lines = 0;
        if (!payload->open(QIODevice::ReadOnly))
            return 1;
        // One 64 KiB buffer serves every read, so the reader's own memory doesn't grow with the
        // size of the export.
        QByteArray chunk(64 * 1024, '\0');
        for (;;) {
            const qint64 count = payload->read(chunk.data(), chunk.size());
            if (count <= 0)
                break;
            bytes += count;
            // Counts over the bytes just read, not the whole buffer, since a short read leaves
            // data of the previous one behind it.
            lines += std::count(chunk.constData(), chunk.constData() + count, '\n');
        }
        payload->close();
        // Both times are fixed before the status file is read again, which keeps that read out of
        // them. If the status is unavailable, both memory values are -1 and the printed difference
        // is 0.
        const double wallMs = wall.nsecsElapsed() / 1e6;
        const double cpuMs = benchCloudCpuMs() - cpu;
        const long peak = benchCloudStatusKib("VmHWM:");
        printf("%-36s %8.0f ms wall %8.0f ms cpu %10lld bytes %7lld lines  peak resident %ld KiB (+%ld KiB over "
               "%ld KiB before)\n",
               target.name, wallMs, cpuMs, static_cast<long long>(bytes), static_cast<long long>(lines), peak,
               peak - residentBefore, residentBefore);
        // An empty export makes the exit code 1 but doesn't stop the loop, so the remaining
        // exporters are still measured.
        allRead = allRead && bytes > 0;
    }
    return allRead ? 0 : 1;
}
