// The cloud upload wizard against an HTTPS server on loopback, run by hand:
//   bench_uploadwizard [--sessions N] [--per-session R] [--records M]
// Starts the program's own objects on a scratch simulated board with N
// sessions of R weight records each (defaults 1000 and 20) and one session of
// M records (default 100000). Through the wizard's page for the cloud
// service: every one of the N sessions is ticked with "Select All" and sent;
// then the wizard is opened again and the large session alone is sent. Last,
// the large session is exported and uploaded once more by the exporter, the
// payload and the uploader without the wizard, the figure the wizard's is
// compared with. Printed per step: the wall-clock time, the peak resident
// memory ("VmHWM", reset before each step) and the longest lateness of a
// 10 ms timer, that is the longest time the event loop could not turn.

#include "database/database.h"
#include "database/weightrecordinghistorymodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "features/ifeaturesmodel.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/uploadlayoutstrategy.h"
#include "logging/telemetrylogger.h"
#include "startup/initialise.h"
#include "mvp/accounts/accountsettingsmanager.h"
#include "mvp/farlo/cloudservicesettings.h"
#include "mvp/farlo/csvuploader.h"
#include "mvp/farlo/farloservice.h"
#include "mvp/farlo/icsvexporter.h"
#include "mvp/farlo/sessionexporterfactory.h"
#include "mvp/farlo/uploaderwidget.h"
#include "mvp/farlo/uploadpayload.h"
#include "mvp/farlo/uploadwizardpresenter.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "platform/fontresolution.h"
#include "platform/simulatedboard.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/mainwindow.h"

#include "cloud_testserver.h"
#include "screens_wifidouble.h"
#include "testboard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// The gap meter subtracts this interval from each distance between two ticks, so a tick that
// arrives 35 ms after the one before counts as 25 ms late.
constexpr int kWizardBenchTickMs = 10;
constexpr int kWizardBenchOpenMs = 60000;
// One hour, in milliseconds: the longest that a single send may take before the wait for it gives
// up.
constexpr int kWizardBenchRunMs = 60 * 60 * 1000;
// The name under which all settings of the account are stored; the uploader that runs without the
// wizard is given the same one.
const QString kWizardBenchAccount = QStringLiteral("Pellucar Livestock");
// The simulated service puts this name into its JSON replies as it stands, so it must hold no
// quote or backslash. The payload of the run without the wizard uses it too.
const QString kWizardBenchFarm = QStringLiteral("North");

// A radio that joins a network as soon as it is asked to.
class WizardBenchWiFi : public ScreensWiFiDouble
{
public:
    void setWiFiMode(WiFiMode wanted, QString file, QString function) override
    {
        // The base class handles the request first, so listeners of modeChanged run after it has
        // finished.
        ScreensWiFiDouble::setWiFiMode(wanted, file, function);
        emit modeChanged();
    }
    bool stationModeConfigured() override { return true; }
    void connectToAnyAP() override
    {
        // The zero timer holds the signals back until control is in the event loop again, so the
        // caller never gets them from inside its own call. With this object as context, the call
        // is dropped if the radio is destroyed first.
        QTimer::singleShot(0, this, [this] {
            AccessPoint ap;
            ap.ssid = QStringLiteral("Paddock");
            // The three signals tell of a join in its natural order: connecting, connected,
            // address leased. The leased address is made up.
            emit connectingToAP(ap);
            emit connectedToAP(ap);
            emit leaseReceived(QHostAddress(QStringLiteral("10.1.2.3")));
        });
    }
};

// The cloud service: reachable, the account valid with one farm, every
// upload created.
CloudTestReply wizardBenchService(const CloudTestRequest& request)
{
    // Paths are compared whole, so /users/me cannot catch a request for /users/me/farms. The last
    // branch answers 201 to whatever else arrives, not just to uploads; a wrong upload path would
    // therefore show up in the count of uploads and not as an error reply. The farm id 17 must
    // stay the one in the path that wizardBenchUploads looks for.
    CloudTestReply reply;
    if (request.path == "/timeZones")
        reply.body = "{\"numberOfElements\":3}";
    else if (request.path == "/oauth2/token")
        reply.body = "{\"access_token\":\"BenchAccess\",\"refresh_token\":\"BenchRefresh\"}";
    else if (request.path == "/users/me/farms")
        reply.body = "{\"content\":[{\"id\":17,\"name\":\"" + kWizardBenchFarm.toUtf8() + "\"}]}";
    else if (request.path == "/users/me")
        reply.body = "{\"activeFarm\":{\"id\":17,\"name\":\"" + kWizardBenchFarm.toUtf8() + "\"}}";
    else
        reply.status = 201;
    return reply;
}

// Gives the number behind a label of /proc/self/status, in KiB. The label is passed with its
// colon; -1 means that the file could not be opened or has no such line.
long wizardBenchStatusKib(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc report a size of zero, which makes atEnd() useless on them, so the whole
    // text is read at once and split.
    for (const QByteArray& line : status.readAll().split('\n')) {
        // For "VmHWM:" the cut drops 7 characters, the label and the tab behind it. Trimming
        // leaves text such as "123456 kB", of which the first word is converted.
        if (line.startsWith(name))
            return line.mid(int(qstrlen(name)) + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Starts a new peak of the resident memory ("VmHWM").
void wizardBenchResetPeak()
{
    // Writing 5 to this file makes Linux lower the recorded peak to the memory resident now. The
    // write reaches the kernel at the latest when the QFile closes on return. If the file cannot
    // be opened the old peak stays, and the next figure includes the earlier steps.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// The deployment addresses pointing at the loopback server.
bool wizardBenchWriteCloudSettings(const CloudTestServer& server)
{
    // This must be written before main calls CloudServiceSettings::load(), from which it builds
    // the URLs of the account.
    QFile cloud(CloudServiceSettings::fileName());
    if (!cloud.open(QIODevice::WriteOnly))
        return false;
    QJsonObject object;
    object.insert(QLatin1String(CloudServiceSettings::kApiBaseKey), server.address(QString()));
    object.insert(QLatin1String(CloudServiceSettings::kTokenEndpointKey), server.address(QStringLiteral("/oauth2/token")));
    object.insert(QLatin1String(CloudServiceSettings::kLicEndpointKey), server.address(QStringLiteral("/lic")));
    object.insert(QLatin1String(CloudServiceSettings::kTelemetryEndpointKey), server.address(QStringLiteral("/telemetry")));
    // QFile::write returns the bytes taken, or -1 on an error, so both an error and an empty write
    // count as failure.
    return cloud.write(QJsonDocument(object).toJson()) > 0;
}

// Sessions first..first+count-1 with `each` records apiece, one day apart.
bool wizardBenchAddSessions(int first, int count, int each, int animals)
{
    QSqlDatabase db = QSqlDatabase::database();
    // One transaction spans all the rows; without it each insert, 100000 of them for the default
    // large session, would be committed by itself.
    db.transaction();
    QSqlQuery session;
    session.prepare(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessionstartdate, sessioncount) "
                                   "VALUES (?, ?, ?, ?)"));
    QSqlQuery weight;
    weight.prepare(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, datestamp, timestamp, weight, "
                                  "groupcount, animalnotes) VALUES (?, ?, ?, '7:05:03 pm', ?, 1, ?)"));
    // This counter runs on across the sessions, which spreads the records evenly over the animals.
    // With the defaults there are 10000 animals and 20000 records in the small sessions, so each
    // animal is weighed twice there.
    int r = 0;
    for (int s = first; s < first + count; ++s) {
        // The session number is widened before the multiplication, as the product would overflow
        // an int from session 24856 on. Session 1 starts at 1600086400, one day after the base.
        const qint64 start = 1600000000 + qint64(s) * 86400;
        // Values are bound by position, so these calls must keep the order of the question marks
        // in the statement.
        session.addBindValue(s);
        session.addBindValue(QStringLiteral("Yard %1").arg(s));
        session.addBindValue(start);
        session.addBindValue(each);
        if (!session.exec())
            return false;
        for (int i = 0; i < each; ++i, ++r) {
            weight.addBindValue(1 + r % animals);
            weight.addBindValue(s);
            weight.addBindValue(start);
            // Weights climb from 100.0 to 149.9 in steps of 0.1 and start again after 500 records.
            weight.addBindValue(100.0 + (r % 500) / 10.0);
            // Every seventh record, the first included, has a note with a comma and quotes,
            // characters that need quoting in CSV. The others get a null string.
            weight.addBindValue(r % 7 ? QString() : QStringLiteral("lame, \"left\" fore"));
            if (!weight.exec())
                return false;
        }
    }
    return db.commit();
}

// Writes the animals 1 to `animals`. The sessions refer to them as 1 + r % animals, so both
// functions must be given the same number.
bool wizardBenchAddAnimals(int animals)
{
    QSqlDatabase db = QSqlDatabase::database();
    db.transaction();
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO AnimalTable (animalid, eid, vid, breed) VALUES (?, ?, ?, ?)"));
    for (int a = 1; a <= animals; ++a) {
        query.addBindValue(a);
        // The number is padded with zeros to 12 digits, which makes 15 in all: animal 1 gets
        // 982000000000001.
        query.addBindValue(QStringLiteral("982%1").arg(a, 12, 10, QLatin1Char('0')));
        query.addBindValue(QStringLiteral("V%1").arg(a));
        // Every third animal has a breed with a comma in it, so this column has values that need
        // quoting in CSV as well.
        query.addBindValue(a % 3 ? QStringLiteral("Angus") : QStringLiteral("Angus, cross"));
        if (!query.exec())
            return false;
    }
    return db.commit();
}

// The longest lateness of a 10 ms timer since the last reset.
class WizardBenchGapMeter
{
public:
    WizardBenchGapMeter()
    {
        m_clock.start();
        // Qt's default coarse timers may be off by some percent of their interval; that would be
        // counted as lateness of the event loop.
        m_tick.setTimerType(Qt::PreciseTimer);
        // The lambda holds a pointer to the meter. The timer is a member, so the connection ends
        // with it and cannot outlive what it points to.
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            // A loop that stands still for 250 ms right after a tick gives one late tick, and 250
            // - 10 = 240 ms is noted. A tick that comes early gives a negative value, which never
            // exceeds the starting zero.
            m_longestNs = std::max(m_longestNs, now - m_lastNs - qint64(kWizardBenchTickMs) * 1000000);
            m_lastNs = now;
        });
        m_tick.start(kWizardBenchTickMs);
    }
    void reset()
    {
        // Ticks and other events that are already due are handled here, before the new baseline is
        // taken, so that work left from the step before is not charged to the next one.
        QApplication::processEvents();
        m_lastNs = m_clock.nsecsElapsed();
        m_longestNs = 0;
    }
    double longestMs() const { return m_longestNs / 1e6; }

private:
    QElapsedTimer m_clock;
    QTimer m_tick;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
};

// The figures of one measured step. A peak of -1 means it could not be read; `uploads` stays 0 for
// the step that only ticks sessions.
struct WizardBenchStep
{
    double ms = 0;
    long peakKib = 0;
    double gapMs = 0;
    int uploads = 0;
};

// Counts the import requests received since the server started. The list is not cleared between
// steps, so callers take the count before and after a step and subtract.
int wizardBenchUploads(const CloudTestServer& server)
{
    return int(std::count_if(server.requests.cbegin(), server.requests.cend(), [](const CloudTestRequest& request) {
        return request.path == "/farms/17/sessions/import";
    }));
}

// Opens the cloud service's page; null unless it reaches the session list.
UploaderWidget* wizardBenchOpen(MainWindow* window, WizardBenchWiFi* wifi)
{
    // The home screen is pushed first each time, so the upload page is always entered from there,
    // also when a wizard was used before.
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    // The mode is set directly in the double, without modeChanged, and before the upload page is
    // pushed, so the page finds the radio in station mode from the start.
    wifi->mode = IWiFiManager::WIFI_STATION;
    window->pushNewLayoutStrategy(new UploadLayoutStrategy(nullptr, nullptr, BasePage::FarloUploadPage));
    UploaderWidget* page = nullptr;
    // The wait turns the event loop between polls, which lets the radio's signals and the server's
    // replies arrive. The page is looked up anew at each poll, and one that still stands on its
    // summary does not end the wait.
    if (!QTest::qWaitFor(
            [&] {
                page = window->findChild<UploaderWidget*>();
                return page && page->currentPage() == IUploaderWizard::SessionSelector;
            },
            kWizardBenchOpenMs))
        return nullptr;
    return page;
}

// "Next" on the session list, then the summary page awaited.
bool wizardBenchSend(UploaderWidget* page)
{
    // The uploads run while the wait turns the event loop, which also lets the gap meter tick.
    // Reaching the summary does not tell how many sessions went out, so callers compare the upload
    // counts as well. The result is false if the summary is not reached in time.
    page->presenter()->switchToNextPage();
    return QTest::qWaitFor([page] { return page->currentPage() == IUploaderWizard::PostSummary; },
                           kWizardBenchRunMs);
}

void wizardBenchPrint(const char* name, const WizardBenchStep& step)
{
    printf("%-44s %9.0f ms  peak resident %7ld KiB  longest event-loop gap %7.1f ms  uploads %d\n", name, step.ms,
           step.peakKib, step.gapMs, step.uploads);
}

} // namespace

int main(int argc, char** argv)
{
    FontResolution::useUnitResolution();
    QApplication app(argc, argv);
    int sessions = 1000;
    int perSession = 20;
    int records = 100000;
    const QStringList args = app.arguments();
    // The loop stops one short of the last argument, so an option without a value is ignored. Each
    // match consumes its value. Text that is no number converts to 0 and is raised to 1, so
    // "--records abc" runs with one record.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--sessions"))
            sessions = std::max(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--per-session"))
            perSession = std::max(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--records"))
            records = std::max(1, args.at(++i).toInt());
    }
    const QString data = QStringLiteral(QUORVEL_BENCH_SOURCE_DIR "/tests/logging/data");
    // Both paths are static members and have to be set before the server starts, as it serves
    // HTTPS with this certificate and key.
    CloudTestServer::certificatePath = data + QStringLiteral("/telemetry-test.crt");
    CloudTestServer::keyPath = data + QStringLiteral("/telemetry-test.key");
    TestBoard board;
    if (!board.isValid() || !SimulatedBoard::prepare())
        return 1;
    CloudTestServer server;
    if (!server.start() || !wizardBenchWriteCloudSettings(server)) {
        fprintf(stderr, "bench_uploadwizard: the loopback server could not start\n");
        return 1;
    }
    server.handler = wizardBenchService;
    createT<INamingService>(&app);
    QString reason;
    if (!Database::openConnection(&reason) || Database::examineFile(&reason) != Database::FileState::Usable) {
        fprintf(stderr, "bench_uploadwizard: %s\n", qPrintable(reason));
        return 1;
    }
    // The telemetry logger and the program's objects are built under this one parent, so that
    // deleting it at the end takes them down together.
    auto* parent = new QObject;
    Singleton<TelemetryLogger>::construct(parent);
    if (!Initialise::everything(parent, false))
        return 1;
    QuorvelApp& quorvel = Singleton<QuorvelApp>::instance();
    WizardBenchWiFi wifi;
    // The replacement comes before the window and its pages exist, so they are built with the
    // simulated radio in place. The radio lives on main's stack and outlasts the window and the
    // parent, which are both deleted before main returns.
    quorvel.replaceWiFiManager(&wifi);
    // One animal for every ten records, but at least one: with --records 5 the division gives 0,
    // and r % animals would then divide by zero.
    const int animals = std::max(1, records / 10);
    // The first id after those of the small sessions, 1001 with the defaults.
    const qint64 bigId = sessions + 1;
    {
        QSqlQuery query;
        // Sessions that are already in the database have to go: they would be ticked by "Select
        // All" too and upset the comparison of ticked sessions with `sessions`, and their ids
        // could collide with the new ones.
        query.exec(QStringLiteral("DELETE FROM SessionTable"));
    }
    if (!wizardBenchAddAnimals(animals) || !wizardBenchAddSessions(1, sessions, perSession, animals)) {
        fprintf(stderr, "bench_uploadwizard: the sessions could not be written\n");
        return 1;
    }
    AccountSettingsManager* accounts = quorvel.accountSettingsManager();
    const CloudServiceSettings settings = CloudServiceSettings::load();
    // The account is created first, as the setters that follow address it by name.
    accounts->createNewAccount(kWizardBenchAccount);
    accounts->setUserName(kWizardBenchAccount, QStringLiteral("ann@farm.example"));
    accounts->setPassword(kWizardBenchAccount, QStringLiteral("secret-pass-77"));
    accounts->setAccountValidateURL(kWizardBenchAccount, settings.tokenEndpoint());
    // The %1 is left in the stored URL as the place for the farm's id. With id 17 it gives the
    // path that wizardBenchUploads counts.
    accounts->setURL(kWizardBenchAccount, settings.apiBase() + QStringLiteral("/farms/%1/sessions/import"));
    accounts->setFarmsURL(kWizardBenchAccount, settings.apiBase() + QStringLiteral("/users/me/farms"));
    accounts->setUsersURL(kWizardBenchAccount, settings.apiBase() + QStringLiteral("/users/me"));

    // A unit already set up: the window opens on home, not the first-time wizard.
    Singleton<QuorvelApp>::instance().generalSetupModel()->setFinishedFirstTimeSetupWizard(true);
    auto* window = new MainWindow(nullptr, Qt::FramelessWindowHint);
    window->show();
    QApplication::setActiveWindow(window);
    // A window that does not become active is only reported, and the measurement goes on.
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the window did not become active");
    WizardBenchGapMeter gaps;
    QElapsedTimer clock;
    printf("sessions: %d of %d records; large session: %d records\n", sessions, perSession, records);

    // Every session ticked with "Select All" and sent.
    UploaderWidget* page = wizardBenchOpen(window, &wifi);
    if (!page) {
        fprintf(stderr, "bench_uploadwizard: the session list was not reached\n");
        return 1;
    }
    WizardBenchStep selectAll;
    WizardBenchStep sendAll;
    // The order matters: the reset turns the event loop and may do leftover work, so it comes
    // before the new memory peak, and the clock starts last so that neither is timed.
    gaps.reset();
    wizardBenchResetPeak();
    clock.start();
    page->presenter()->eh_selectAll();
    selectAll.ms = clock.nsecsElapsed() / 1e6;
    selectAll.gapMs = gaps.longestMs();
    selectAll.peakKib = wizardBenchStatusKib("VmHWM:");
    // Read before the sending starts, so that it tells what "Select All" ticked.
    const int ticked = page->presenter()->_numberOfSessionsSelected();
    gaps.reset();
    wizardBenchResetPeak();
    int before = wizardBenchUploads(server);
    clock.start();
    const bool allSent = wizardBenchSend(page);
    sendAll.ms = clock.nsecsElapsed() / 1e6;
    sendAll.gapMs = gaps.longestMs();
    sendAll.peakKib = wizardBenchStatusKib("VmHWM:");
    sendAll.uploads = wizardBenchUploads(server) - before;
    wizardBenchPrint("select all (incl. its 2 s minimum popup)", selectAll);
    wizardBenchPrint("send all ticked sessions", sendAll);
    // The figures are printed before this test, so they can be seen even when the run ends here.
    // Fewer or more uploads than sessions would make the timing meaningless.
    if (!allSent || ticked != sessions || sendAll.uploads != sessions) {
        fprintf(stderr, "bench_uploadwizard: %d ticked, %d of %d sent\n", ticked, sendAll.uploads, sessions);
        return 1;
    }

    // The large session alone, in a wizard opened again.
    if (!wizardBenchAddSessions(int(bigId), 1, records, animals))
        return 1;
    IFieldManager* fields = quorvel.fieldManager();
    // The layout is fetched and stored under the id of the large session. This is done before the
    // wizard opens again, so the wizard's run and the run without it start from the same visible
    // columns.
    FieldList layout = fields->layouts()->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, bigId);
    for (const char* name : {"eid", "vid", "weight", "datestamp", "timestamp", "breed", "animalnotes"})
        layout.field(QString::fromLatin1(name), true)->setVisible(true);
    fields->layouts()->setFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, layout, bigId);
    page = wizardBenchOpen(window, &wifi);
    // Without a page the table is null and the loop below does not run, so bigRow stays -1 and the
    // one message covers both failures.
    QStandardItemModel* table = page ? page->presenter()->sessionTable() : nullptr;
    int bigRow = -1;
    for (int row = 0; table && row < table->rowCount(); ++row) {
        // The row is found by its id, which makes the search independent of how the list is
        // sorted.
        if (table->index(row, UploadWizardPresenter::IdColumn).data().toLongLong() == bigId)
            bigRow = row;
    }
    if (bigRow < 0) {
        fprintf(stderr, "bench_uploadwizard: the large session is not listed\n");
        return 1;
    }
    page->presenter()->eh_select(bigRow, UploadWizardPresenter::TickColumn);
    WizardBenchStep sendLarge;
    gaps.reset();
    wizardBenchResetPeak();
    before = wizardBenchUploads(server);
    qsizetype bodyBytes = 0;
    clock.start();
    const bool largeSent = wizardBenchSend(page);
    sendLarge.ms = clock.nsecsElapsed() / 1e6;
    sendLarge.gapMs = gaps.longestMs();
    sendLarge.peakKib = wizardBenchStatusKib("VmHWM:");
    sendLarge.uploads = wizardBenchUploads(server) - before;
    // The size is taken right after the send, from the request that came in last, before the run
    // without the wizard adds its own.
    if (!server.requests.isEmpty())
        bodyBytes = server.requests.last().body.size();
    wizardBenchPrint("large session through the wizard", sendLarge);
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));

    // The same session without the wizard: the exporter, the payload and the
    // uploader as the wizard's page makes them.
    QSharedPointer<IUploadService> service(new FarloService(quorvel.featureModel()->modelName()));
    QSharedPointer<WeightRecordingHistoryModel> model = WeightRecordingHistoryModel::createEmptyModel();
    // The exporter gets a bare pointer to the model. The shared pointer is declared before it and
    // so is destroyed after it.
    const std::unique_ptr<ICSVExporter> exporter =
        createSessionExporter(service, model.data(), quorvel.regionalSettingsModel());
    FarloPayload payload;
    // The payload is given a bare pointer as well, so the exporter must outlive it; the order of
    // the declarations sees to that.
    payload.setContent(exporter.get());
    payload.setFarmName(kWizardBenchFarm);
    payload.setSessionName(QStringLiteral("Yard %1").arg(bigId));
    payload.setSessionId(QString::number(bigId));
    payload.setSessionRecordCount(QString::number(records));
    CSVUploader uploader(accounts, kWizardBenchAccount, service);
    bool coreDone = false;
    bool coreOk = false;
    QObject::connect(&uploader, &ICSVUploader::success, [&] { coreDone = coreOk = true; });
    // A partial success ends the wait but leaves coreOk false, so the program exits with 1.
    QObject::connect(&uploader, &ICSVUploader::partialSuccess, [&] { coreDone = true; });
    QObject::connect(&uploader, &ICSVUploader::failed, [&](const QString& why) {
        fprintf(stderr, "bench_uploadwizard: the upload without the wizard failed: %s\n", qPrintable(why));
        coreDone = true;
    });
    WizardBenchStep core;
    gaps.reset();
    wizardBenchResetPeak();
    before = wizardBenchUploads(server);
    // The clock starts ahead of the export, so the figure holds both the export and the upload.
    clock.start();
    exporter->exportSession(bigId);
    uploader.upload(kWizardBenchFarm, payload.sessionName(), &payload);
    // After a timeout the figures are still printed; coreOk is false then, which decides the exit
    // code.
    if (!QTest::qWaitFor([&] { return coreDone; }, kWizardBenchRunMs))
        fprintf(stderr, "bench_uploadwizard: the upload without the wizard did not end\n");
    core.ms = clock.nsecsElapsed() / 1e6;
    core.gapMs = gaps.longestMs();
    core.peakKib = wizardBenchStatusKib("VmHWM:");
    core.uploads = wizardBenchUploads(server) - before;
    wizardBenchPrint("large session without the wizard", core);
    const qsizetype coreBytes = server.requests.isEmpty() ? 0 : server.requests.last().body.size();
    printf("large session body: %lld bytes through the wizard, %lld without; wizard/core time %.2f\n",
           static_cast<long long>(bodyBytes), static_cast<long long>(coreBytes),
           core.ms > 0 ? sendLarge.ms / core.ms : 0.0);
    // The gap is the worst of the three steps through the wizard; the run without it is left out.
    // The goals are only printed and do not change the exit code. As an example, 6000 ms through
    // the wizard against 5000 ms without gives 1.20.
    printf("goals: longest gap %.1f ms (goal 200 ms), large session %.2f times the core's (goal 1.5)\n",
           std::max({selectAll.gapMs, sendAll.gapMs, sendLarge.gapMs}), core.ms > 0 ? sendLarge.ms / core.ms : 0.0);

    // The window goes first, while the objects under `parent` still exist.
    delete window;
    delete parent;
    return largeSent && sendLarge.uploads == 1 && coreOk && core.uploads == 1 ? 0 : 1;
}
