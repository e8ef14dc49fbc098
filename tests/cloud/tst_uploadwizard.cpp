// QUORVEL_TEST_TIMEZONES
// The cloud upload screen reached from the keypad (home, "Wi-Fi Send Data",
// "Send to Pellucar Livestock" or "Send to Custom") with the real uploader,
// services, payloads and exporters against an HTTPS server on loopback: the
// Wi-Fi bring-up and account transitions, the account page's rows and
// persistence, ticking sessions, the run oldest first, the results and
// their summaries, retry, "Cancel" on a stalled upload and leaving mid-upload,
// the telemetry step, and the LIC target opened as the link menu would; the
// Wi-Fi bring-up once more with the real Wi-Fi manager over the simulated
// board's stand-in supplicant and DHCP.

#include "exporttestsessions.h"

#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customrowselectabletableview.h"
#include "database/database.h"
#include "hardware/wifimanager.h"
#include "contextaction/contextactionutils.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/uploadlayoutstrategy.h"
#include "layoutstrategy/wifisetupscreenlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "mementos/basepagemementocaretaker.h"
#include "mvp/accounts/accountsettingsmanager.h"
#include "mvp/farlo/cloudservicesettings.h"
#include "mvp/farlo/icsvuploader.h"
#include "mvp/farlo/uploaderwidget.h"
#include "mvp/farlo/uploadwizardpresenter.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "settings/settingscontainer.h"
#include "platform/boardpaths.h"
#include "platform/eeprom.h"
#include "platform/simulatedwifi.h"
#include "security/roletablemodel.h"
#include "security/usertablemodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/softkeywidget.h"
#include "windowwidgets/subwindow.h"

#include "../screens/screens_fixture.h"
#include "../screens/screens_keys.h"
#include "../screens/screens_wifidouble.h"
#include "cloud_testserver.h"

#include <QApplication>
#include <QDomDocument>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStandardItemModel>

#include <algorithm>

namespace {
// The longest a step may take. The waiting macros return as soon as their condition holds, so the
// full time is spent only when a test fails.
constexpr int kUploadWaitMs = 20000;
const QString kCloud = QStringLiteral("Pellucar Livestock");
const QString kCustom = QStringLiteral("Custom");
const QString kLic = QStringLiteral("LIC");
const QString kUser = QStringLiteral("ann@farm.example");
// Typed on the keypad, so in lower case.
const QString kPassword = QStringLiteral("secret-pass-77");
// The two tokens and the password are distinctive texts, because sessionsGoOldestFirst searches
// the log, the telemetry store and the settings document for them and must not hit an unrelated
// word.
const QByteArray kAccessToken = "AccessTok-ZQ81";
const QByteArray kRefreshToken = "RefreshTok-ZQ82";

// Joins a network, or gives up, when asked to connect.
class UploadWiFi : public ScreensWiFiDouble
{
public:
    void setWiFiMode(WiFiMode wanted, QString file, QString function) override
    {
        // The base class handles the request first and the signal follows within the same call, so
        // listeners connected directly have run before setWiFiMode returns.
        ScreensWiFiDouble::setWiFiMode(wanted, file, function);
        emit modeChanged();
    }
    bool stationModeConfigured() override { return configured; }
    void connectToAnyAP() override
    {
        // Counted at the call, while the outcome comes later from the event loop. transitions uses
        // the count to tell that no attempt was made without a configured network.
        ++connects;
        // The zero timer lets the caller return before the first signal, as with a real radio. The
        // value of joins is read when the timer fires: false gives connectingToAP and
        // noLongerConnecting, true gives connectingToAP, connectedToAP and leaseReceived in that
        // order. With this as context, the call is dropped if the double is destroyed first.
        QTimer::singleShot(0, this, [this] {
            AccessPoint ap;
            ap.ssid = QStringLiteral("Paddock");
            emit connectingToAP(ap);
            if (!joins) {
                emit noLongerConnecting();
                return;
            }
            emit connectedToAP(ap);
            emit leaseReceived(QHostAddress(QStringLiteral("10.1.2.3")));
        });
    }

    // The tests set these two before opening the page, since the wizard starts its Wi-Fi steps as
    // soon as it is shown.
    bool configured = true;
    bool joins = true;
    int connects = 0;
};

// Sessions: id, name, start day; the table shows them newest first.
struct UploadSession
{
    qint64 id;
    QString name;
    QDate start;
};

// The three orders differ on purpose. By id the sessions run Autumn, Summer, Winter; by start day
// Summer, Autumn, Winter; the table reverses that to Winter, Autumn, Summer. A run in id order or
// in table order therefore fails the oldest-first test.
const QList<UploadSession> kSessions = {
    {1, QStringLiteral("Autumn"), QDate(2026, 3, 10)},
    {2, QStringLiteral("Summer"), QDate(2026, 1, 5)},
    {3, QStringLiteral("Winter"), QDate(2026, 6, 20)},
};

// A whole unit: records and sessions in a real "db", the account store of
// the settings document, the HTTPS server the deployment addresses point
// at, the Wi-Fi double and the main window at the chosen panel size.
class UploadUnit
{
public:
    // Builds the unit in the order its parts need: the database and the server, the board's files
    // with the server's addresses, the models, the sessions, the Wi-Fi double, the styles and last
    // the window. The tests check isOpen() before they use it.
    explicit UploadUnit(LcdDisplay::ScreenType panel)
        : data(std::make_unique<ExportTestSessions>())
        , m_parent(std::make_unique<QObject>())
    {
        // Without a database or a server the constructor stops here and window stays null, so
        // press() and open() may be called only after isOpen() has returned true.
        if (!data->isOpen() || !server.start()) {
            m_open = false;
            return;
        }
        QuorvelApp& app = Singleton<QuorvelApp>::instance();
        // Has to follow server.start(), because the addresses it writes are the server's, and to
        // precede the window, which is built for the panel named in the file.
        writeBoard(panel);
        roles = RoleTableModel::Initialise(nullptr, app.fieldManager(), Database::m_instance->m_roleTablePublisher);
        users = UserTableModel::Initialise(nullptr, app.fieldManager(), Database::m_instance->m_userTablePublisher);
        WeightRecordingHistoryModel::Initialise(app.fieldManager(), app.regionalSettingsModel(),
                                                app.securityManager());
        // Removes what the test database starts with, so that the tests can count on exactly three
        // sessions.
        TestSql::exec(QStringLiteral("DELETE FROM SessionTable"));
        for (const UploadSession& session : kSessions) {
            // Each session gets two records whose identifiers end in the session's id, so "982
            // 00013" is the first record of session 3. The note with a comma and quotes is there
            // to break a CSV writer that does not quote its fields.
            const QList<ExportTestSessions::Record> records = {
                {QStringLiteral("982 0001%1").arg(session.id), 301.5, session.start, QStringLiteral("08:30"),
                 QStringLiteral("calm, \"quiet\""), QString()},
                {QStringLiteral("982 0002%1").arg(session.id), 288.0, session.start, QStringLiteral("08:31"),
                 QString(), QString()}};
            // The call stands before m_open in the condition, so the remaining sessions are still
            // added after one has failed, and an earlier failure is not overwritten.
            m_open = data->addSession(session.id, session.name, ExportTestSessions::midnight(session.start),
                                      records)
                     && m_open;
        }
        // Must happen before a page is opened, so that the wizard talks to the double. The double
        // is a member of this unit, and the program holds just its address.
        app.replaceWiFiManager(&wifi);
        app.generalSetupModel()->setFinishedFirstTimeSetupWizard(true);
        FontFactory::Initialise(m_parent.get());
        StyleAttributeLibrary::Initialise(m_parent.get());
        // Made under m_parent, so it normally goes with this unit. The check avoids a second
        // construction where one exists already.
        if (!Singleton<TelemetryLogger>::exists())
            Singleton<TelemetryLogger>::construct(m_parent.get());
        // Not kept in a variable: the parent owns it and deletes it with the unit.
        new BasePageMementoCaretaker(m_parent.get());
        window = std::make_unique<MainWindow>(nullptr, Qt::FramelessWindowHint);
        window->show();
        // Key presses go to the focus widget, and Qt reports one only for the active window. The
        // wait below makes sure the activation has happened.
        QApplication::setActiveWindow(window.get());
        m_open = QTest::qWaitForWindowActive(window.get()) && m_open;
    }

    ~UploadUnit()
    {
        // The window goes first because its pages use the models, the styles and the database. The
        // objects under m_parent follow, then the two table models, which are deleted by hand, and
        // the database after them. The server and the Wi-Fi double are members and outlive this
        // body.
        window.reset();
        WeightRecordingHistoryModel::m_instance.reset();
        m_parent.reset();
        delete users;
        delete roles;
        data.reset();
    }

    bool isOpen() const { return m_open; }
    AccountSettingsManager* accounts() const { return Singleton<QuorvelApp>::instance().accountSettingsManager(); }

    // An account that has been used before: its addresses and user.
    void storeAccount(const QString& account, const QString& user = kUser)
    {
        accounts()->createNewAccount(account);
        accounts()->setUserName(account, user);
        accounts()->setPassword(account, kPassword);
        // The custom target gets its own check and upload addresses and LIC an upload address
        // alone. The cloud target takes its four from the settings file that writeBoard wrote.
        if (account == kCustom) {
            accounts()->setAccountValidateURL(account, server.address(QStringLiteral("/custom/auth")));
            accounts()->setURL(account, server.address(QStringLiteral("/custom/upload")));
        } else if (account == kLic) {
            accounts()->setURL(account, CloudServiceSettings::load().licEndpoint());
        } else {
            const CloudServiceSettings settings = CloudServiceSettings::load();
            accounts()->setAccountValidateURL(account, settings.tokenEndpoint());
            // The %1 stays in the stored address, since no arg() is applied here. The id of the
            // chosen farm replaces it when a session is sent.
            accounts()->setURL(account, settings.apiBase() + QStringLiteral("/farms/%1/sessions/import"));
            accounts()->setFarmsURL(account, settings.apiBase() + QStringLiteral("/users/me/farms"));
            accounts()->setUsersURL(account, settings.apiBase() + QStringLiteral("/users/me"));
        }
    }

    void press(Qt::Key key)
    {
        // Sends the key to the focused widget, as the keypad would, and to the window when nothing
        // has the focus.
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window.get(), key);
    }

    // Home, "Wi-Fi Send Data", then the target's key, with the radio in
    // modeOnEntry (home switches it off).
    UploaderWidget* open(const QString& account)
    {
        press(Qt::Key_F9);
        press(Qt::Key_F8);
        // Set after the two key presses, because passing the home screen would switch the radio
        // off again. Clearing the requests drops what that switching recorded, so a test sees only
        // the requests of the wizard itself.
        wifi.mode = modeOnEntry;
        wifi.requests.clear();
        // The shown keys are five texts joined by '|', an empty one standing for a key without
        // use. The index in the list is the key's place on the panel.
        const QStringList keys = screensShownKeys(window.get()).split(QLatin1Char('|'));
        const int at = keys.indexOf(QStringLiteral("Send to %1").arg(account));
        if (at < 0)
            return nullptr;
        // The places map to F4 up to F8: index 0 is F4, index 2 is F6 and index 4 is F8. This
        // relies on Qt numbering the function keys in sequence.
        press(Qt::Key(Qt::Key_F4 + at));
        return page();
    }

    // Looks the page up afresh and returns null when no wizard exists. Use it instead of a kept
    // pointer wherever the screen may have changed in between.
    UploaderWidget* page() const { return window->findChild<UploaderWidget*>(); }
    QString keys() const { return screensShownKeys(window.get()); }
    QString title() const { return screensShownTitle(window.get()); }

    // The key with this text, by its place.
    bool pressKey(const QString& text)
    {
        // The text has to match in full, with its line break and the trailing mark if the key
        // shows one: "Select All" is found, but "Next" without its arrow and mark is not.
        const int at = keys().split(QLatin1Char('|')).indexOf(text);
        if (at < 0)
            return false;
        press(Qt::Key(Qt::Key_F4 + at));
        return true;
    }

    // Applied by open() at the last moment. Setting wifi.mode directly before open() would be
    // lost.
    IWiFiManager::WiFiMode modeOnEntry = IWiFiManager::WIFI_STATION;
    std::unique_ptr<ExportTestSessions> data;
    CloudTestServer server;
    UploadWiFi wifi;
    std::unique_ptr<MainWindow> window;
    RoleTableModel* roles = nullptr;
    UserTableModel* users = nullptr;

private:
    void writeBoard(LcdDisplay::ScreenType panel)
    {
        // BoardPaths turns the board's path into one below the test's root. The directory has to
        // be made first, since QFile does not create it.
        const QString cmdline = BoardPaths::path(QString::fromLatin1(LcdDisplay::kCommandLinePath));
        QDir().mkpath(QFileInfo(cmdline).absolutePath());
        QFile file(cmdline);
        // The lcdmodel word is what distinguishes the panels: one text for 800x480 and the other
        // for 1024x600.
        if (file.open(QIODevice::WriteOnly))
            file.write(panel == LcdDisplay::Screen800by480 ? "console=ttyS0 lcdmodel=KYO_TCG070WVLPEANN\n"
                                                           : "console=ttyS0 lcdmodel=WSVGA_1024X600\n");
        file.close();
        // The custom uploader is offered.
        const QString eeprom = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
        QFile device(eeprom);
        // ReadWrite keeps what the file already holds. Opening with WriteOnly alone would empty
        // it, and the bytes before the offset would be lost.
        if (device.open(QIODevice::ReadWrite)) {
            device.seek(Eeprom::kUploadersOffset);
            device.write(QByteArray("uploaders=1") + '\0');
        }
        device.close();
        // The deployment addresses point at the loopback server.
        QFile cloud(CloudServiceSettings::fileName());
        // WriteOnly replaces the file of an earlier unit, whose server may have had another
        // address.
        if (cloud.open(QIODevice::WriteOnly)) {
            QJsonObject object;
            // The base has no path of its own. The service appends the rest, which is why the
            // handlers see paths such as "/timeZones" and "/users/me".
            object.insert(QLatin1String(CloudServiceSettings::kApiBaseKey), server.address(QString()));
            object.insert(QLatin1String(CloudServiceSettings::kTokenEndpointKey),
                          server.address(QStringLiteral("/oauth2/token")));
            object.insert(QLatin1String(CloudServiceSettings::kLicEndpointKey), server.address(QStringLiteral("/lic")));
            object.insert(QLatin1String(CloudServiceSettings::kTelemetryEndpointKey),
                          server.address(QStringLiteral("/telemetry")));
            cloud.write(QJsonDocument(object).toJson());
        }
    }

    std::unique_ptr<QObject> m_parent;
    bool m_open = true;
};

// The cloud service: reachable, a valid account with the given farms (the
// first is the default), every upload created.
std::function<CloudTestReply(const CloudTestRequest&)> cloudService(const QStringList& farms,
                                                                    bool reachable = true, bool valid = true)
{
    // Captures by value, because the handler stays with the server long after the arguments of
    // this call are gone.
    return [=](const CloudTestRequest& request) {
        CloudTestReply reply;
        if (request.path == "/timeZones") {
            // The body is the same in both cases. The 503 alone makes the host count as
            // unreachable, although numberOfElements is present.
            reply.status = reachable ? 200 : 503;
            reply.body = "{\"numberOfElements\":3}";
        } else if (request.path == "/oauth2/token") {
            if (valid)
                reply.body = "{\"access_token\":\"" + kAccessToken + "\",\"refresh_token\":\"" + kRefreshToken + "\"}";
            else
                reply.status = 401;
        } else if (request.path == "/users/me/farms") {
            QStringList items;
            // Ids count up from 17 in the order given, so {"West", "East"} become farms 17 and 18.
            // The active farm below is always 17, the first name.
            for (int at = 0; at < farms.size(); ++at)
                items << QStringLiteral("{\"id\":%1,\"name\":\"%2\"}").arg(at + 17).arg(farms.at(at));
            reply.body = "{\"content\":[" + items.join(QLatin1Char(',')).toUtf8() + "]}";
        } else if (request.path == "/users/me") {
            reply.body = farms.isEmpty() ? QByteArray("{}")
                                         : "{\"activeFarm\":{\"id\":17,\"name\":\"" + farms.first().toUtf8() + "\"}}";
        } else {
            // Whatever path is left over counts as created. That takes in the session imports and
            // the telemetry post, so a test that wants another answer wraps this handler.
            reply.status = 201;
        }
        return reply;
    };
}

int shownPage(const UploaderWidget* page)
{
    // A missing page reads as -1 and not as a crash, so a waiting comparison can keep polling
    // while the screen changes.
    return page ? int(page->currentPage()) : -1;
}

QString labelText(const QWidget* page, const char* name)
{
    const auto* label = page ? page->findChild<QLabel*>(QLatin1String(name)) : nullptr;
    // The placeholder tells a missing page or label from a label that is there but empty.
    return label ? label->text() : QStringLiteral("(none)");
}

// Rows of CSV text read strictly: quoted fields may hold commas, line breaks
// and doubled quotes; a quote elsewhere, or one left open, gives no rows.
QList<QStringList> csvRows(const QByteArray& bytes)
{
    // Malformed text and empty text both give no rows, so callers check the number of rows and
    // print the raw bytes when it is wrong.
    const QString text = QString::fromUtf8(bytes);
    QList<QStringList> rows;
    QStringList row;
    int i = 0;
    while (i < text.size()) {
        QString field;
        if (text.at(i) == QLatin1Char('"')) {
            // Starts behind the opening quote and has no end condition of its own: the closing
            // quote leaves the loop, and running out of text returns no rows.
            for (++i;; ++i) {
                if (i >= text.size())
                    return {};
                if (text.at(i) == QLatin1Char('"')) {
                    // Two quotes in a row stand for one and do not close the field, so "calm,
                    // ""quiet""" in quotes reads as calm, "quiet" with its comma kept.
                    if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text.at(i);
            }
        } else {
            while (i < text.size() && text.at(i) != QLatin1Char(',') && text.at(i) != QLatin1Char('\n')
                   && text.at(i) != QLatin1Char('\r')) {
                if (text.at(i) == QLatin1Char('"'))
                    return {};
                field += text.at(i++);
            }
        }
        row << field;
        // A comma ends the field but not the row, so the loop goes on without storing the row.
        if (i < text.size() && text.at(i) == QLatin1Char(',')) {
            ++i;
            continue;
        }
        // Takes CR, LF or both as one line end, and the end of the text closes the last row as
        // well. An empty line gives a row with a single empty field, which counts in the number of
        // rows.
        if (i < text.size() && text.at(i) == QLatin1Char('\r'))
            ++i;
        if (i < text.size() && text.at(i) == QLatin1Char('\n'))
            ++i;
        rows << row;
        row.clear();
    }
    return rows;
}

QList<QByteArray> uploadPaths(const CloudTestServer& server)
{
    QList<QByteArray> paths;
    for (const CloudTestRequest& request : server.requests) {
        // What remains after leaving out the token, account check and telemetry posts are the
        // session uploads, in the order they arrived. The reachability and farm queries have to
        // fall out through their method.
        if (request.method == "POST" && request.path != "/oauth2/token" && request.path != "/custom/auth"
            && request.path != "/telemetry")
            paths << request.path;
    }
    return paths;
}

// The words of the shown soft keys that their key cuts off, "key: word".
QStringList cutKeyWords(QWidget* window)
{
    // Lets pending layout work finish first, since the widths below are those of the labels as
    // last laid out.
    QCoreApplication::processEvents();
    QStringList cut;
    for (SoftKeyWidget* key : window->findChildren<SoftKeyWidget*>()) {
        if (!key->isVisible())
            continue;
        for (QLabel* label : key->findChildren<QLabel*>()) {
            // A key may hold other labels; the one that shows the key's own text is the one
            // measured.
            if (label->text() != key->text())
                continue;
            const QFontMetrics metrics(label->font());
            // The text can wrap between words but not inside one, so a word is cut when it alone
            // is wider than the label. "Your\nAccount" is checked as "Your" and "Account".
            for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                if (metrics.horizontalAdvance(word) > label->contentsRect().width())
                    cut << key->text() + QStringLiteral(": ") + word;
            }
        }
    }
    return cut;
}

bool writeBoardFile(const QString& boardPath, const QByteArray& contents)
{
    const QString path = BoardPaths::path(boardPath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as a failure too, so the test stops there and does not run on half a
    // file.
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// The last request the server got at this path.
CloudTestRequest lastRequestTo(const CloudTestServer& server, const QByteArray& path)
{
    // Searches from the end, so a retried upload finds the newest body. Without a match the result
    // has an empty path, which telemetryGoesOutAtTheEnd uses as its sign to keep waiting.
    for (int at = server.requests.size() - 1; at >= 0; --at) {
        if (server.requests.at(at).path == path)
            return server.requests.at(at);
    }
    return CloudTestRequest();
}
} // namespace

class TestUploadWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString source = qEnvironmentVariable("QUORVEL_TEST_SOURCE_DIR");
        // Takes the certificate from the source tree named by the environment, and looks relative
        // to the test when the variable is unset. The paths are static members of the server
        // class, so they have to be set before the first unit starts its server.
        const QString data = source.isEmpty() ? QFINDTESTDATA("../logging/data")
                                              : source + QStringLiteral("/tests/logging/data");
        CloudTestServer::certificatePath = data + QStringLiteral("/telemetry-test.crt");
        CloudTestServer::keyPath = data + QStringLiteral("/telemetry-test.key");
        // A missing key stops the run here with a clear cause. Otherwise the units would just fail
        // to open.
        QVERIFY(QFile::exists(CloudTestServer::keyPath));
    }
    // Runs after each test function and data row, also after a failed check, so a test may return
    // early without tidying up.
    void cleanup()
    {
        // The real manager goes off while the unit's telemetry logger is
        // there, and goes after the page that holds it.
        if (m_wifi)
            m_wifi->setWiFiMode(IWiFiManager::WIFI_OFF, QStringLiteral(__FILE__), QStringLiteral("cleanup"));
        // Destroys the page before the manager it may be using. The program must then let go of
        // the manager's address before m_wifi deletes it, or it would keep a dangling pointer.
        m_unit.reset();
        if (m_wifi && Singleton<QuorvelApp>::exists())
            Singleton<QuorvelApp>::instance().replaceWiFiManager(nullptr);
        m_wifi.reset();
    }
    void transitions_data();
    void transitions();
    void noNetworkComesBackToTheStart();
    void realWiFi_data();
    void realWiFi();
    void accountPageRows_data();
    void accountPageRows();
    void firstVisitAndClearedUserName();
    void passwordFromAnotherUnitIsAskedFor();
    void farms_data();
    void farms();
    void sessionsGoOldestFirst_data();
    void sessionsGoOldestFirst();
    void sessionWithoutRecordsStaysOut();
    void resultsAndRetry();
    void cancelStalledUpload();
    void leavingMidUpload();
    void customBodiesAreCsv();
    void telemetryGoesOutAtTheEnd_data();
    void telemetryGoesOutAtTheEnd();
    void licTarget();

private:
    // Opens the cloud wizard with a stored account and waits for the session page. It returns null
    // on failure, so callers verify the pointer first.
    UploaderWidget* openCloud(LcdDisplay::ScreenType panel, const QStringList& farms = {QStringLiteral("North")});

    std::unique_ptr<UploadUnit> m_unit;
    // Set by realWiFi alone. In the other tests it stays empty and the double inside the unit
    // serves as the manager.
    std::unique_ptr<WiFiManager> m_wifi;
};

UploaderWidget* TestUploadWizard::openCloud(LcdDisplay::ScreenType panel, const QStringList& farms)
{
    // Relies on cleanup having removed the former unit. make_unique builds the new one before the
    // old is released, so two units would otherwise share the program's singletons for a moment.
    m_unit = std::make_unique<UploadUnit>(panel);
    if (!m_unit->isOpen())
        return nullptr;
    // The handler has to be in place before open(), because the wizard sends its first request
    // without a further key press.
    m_unit->server.handler = cloudService(farms);
    m_unit->storeAccount(kCloud);
    UploaderWidget* page = m_unit->open(kCloud);
    if (!page || !QTest::qWaitFor([page] { return page->currentPage() == IUploaderWizard::SessionSelector; },
                                  kUploadWaitMs))
        return nullptr;
    return page;
}

void TestUploadWizard::transitions_data()
{
    QTest::addColumn<bool>("stationOn");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<bool>("joins");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("valid");
    // The numbers are the wizard's pages: 0 for the Wi-Fi bring-up, 1 for the notice, 2 for the
    // account, 3 for the sessions.
    QTest::addColumn<int>("page"); // -1: the Wi-Fi setup screen
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("panel");
    const int small = int(LcdDisplay::Screen800by480);
    const int large = int(LcdDisplay::Screen1024by600);

    const QString noInternet = QStringLiteral("Cannot connect to Pellucar Livestock as there is no Internet access "
                                              "on the Wi-Fi you have connected to. Try connecting to a different "
                                              "Wi-Fi network.");
    // This row and the next end alike and differ in the start. With the radio already in station
    // mode the wizard must not request the mode again.
    QTest::newRow("station already on, valid account") << true << true << true << true << kUser << true << 3
                                                       << "Account validated" << small;
    QTest::newRow("Wi-Fi switched on, valid account") << false << true << true << true << kUser << true << 3
                                                      << "Account validated" << small;
    QTest::newRow("no configured network") << false << false << true << true << kUser << true << -1 << "" << small;
    QTest::newRow("no network joined") << true << true << false << true << kUser << true << -1
                                       << "Unable to connect your configured networks, either move in range or "
                                          "check your settings" << small;
    QTest::newRow("host unreachable") << true << true << true << false << kUser << true << 0 << noInternet << small;
    // The empty user name sends the wizard to the notice on page 1. The last row has a name the
    // service refuses, which leads to the account on page 2 instead.
    QTest::newRow("no stored user name") << true << true << true << true << "" << true << 1 << "" << small;
    QTest::newRow("host unreachable 1024x600") << true << true << true << false << kUser << true << 0 << noInternet
                                               << large;
    QTest::newRow("no stored user name 1024x600") << true << true << true << true << "" << true << 1 << "" << large;
    QTest::newRow("invalid account") << true << true << true << true << kUser << false << 2 << "Account invalid" << small;
}

void TestUploadWizard::transitions()
{
    QFETCH(bool, stationOn);
    QFETCH(bool, configured);
    QFETCH(bool, joins);
    QFETCH(bool, reachable);
    QFETCH(QString, user);
    QFETCH(bool, valid);
    QFETCH(int, page);
    QFETCH(QString, message);
    QFETCH(int, panel);

    m_unit = std::make_unique<UploadUnit>(LcdDisplay::ScreenType(panel));
    QVERIFY(m_unit->isOpen());
    m_unit->server.handler = cloudService({QStringLiteral("North")}, reachable, valid);
    m_unit->storeAccount(kCloud, user);
    // Only sets what open() will apply. The conditions have to be complete before open(), since
    // the bring-up begins there.
    m_unit->modeOnEntry = stationOn ? IWiFiManager::WIFI_STATION : IWiFiManager::WIFI_OFF;
    m_unit->wifi.configured = configured;
    m_unit->wifi.joins = joins;
    UploaderWidget* shown = m_unit->open(kCloud);
    QVERIFY(shown);
    QCOMPARE(shown->pageType(), BasePage::FarloUploadPage);
    // A radio already in station mode gets no request, and one that is off gets exactly one. A
    // repeated request would show up here as a longer list.
    QCOMPARE(m_unit->wifi.requests,
             stationOn ? QList<IWiFiManager::WiFiMode>() : QList<IWiFiManager::WiFiMode>{IWiFiManager::WIFI_STATION});
    // The message is awaited before the setup screen, because the wizard page that shows it goes
    // away once that screen covers it.
    if (page < 0) {
        if (!message.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(labelText(shown, "wifiMessage"), message, kUploadWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(IsOnScreen<WiFiSetupScreenLayoutStrategy>(), kUploadWaitMs);
        // Without a configured network the wizard goes to the setup screen and does not try to
        // connect. With one that cannot be joined it has tried once.
        QCOMPARE(m_unit->wifi.connects, configured ? 1 : 0);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(shownPage(m_unit->page()), page, kUploadWaitMs);
    // The wizard starts on page 0, so the page number matches before the failure is known and the
    // message has to be awaited. On the later pages the message is set by the time the page
    // changes.
    if (page == 0)
        QTRY_COMPARE_WITH_TIMEOUT(labelText(shown, "wifiMessage"), message, kUploadWaitMs);
    else if (!message.isEmpty())
        QCOMPARE(labelText(shown, "wifiMessage"), message);
    QVERIFY(m_unit->title().startsWith(QStringLiteral("Send to Pellucar Livestock")));
    saveShot(m_unit->window.get(), QStringLiteral("upload-page%1").arg(page));
    switch (page) {
    case 1:
        // From F4 to F8: nothing, nothing, Cancel, nothing, Next. The trailing '+' belongs to a
        // Next that can be pressed, while the greyed one on the session page ends in '~'.
        QCOMPARE(m_unit->keys(), QStringLiteral("||Cancel||Next \u25B6+"));
        QCOMPARE(m_unit->title(), QStringLiteral("Send to Pellucar LivestockStep 1 of 6"));
        // One paragraph that the label wraps to the panel.
        QVERIFY(labelText(shown, "migrationNotice").startsWith(QLatin1String("Pellucar Livestock has migrated")));
        QVERIFY(!labelText(shown, "migrationNotice").contains(QLatin1Char('\n')));
        // The notice's Next leads to the account page without a user name.
        m_unit->press(Qt::Key_F8);
        QCOMPARE(shownPage(shown), 2);
        QCOMPARE(m_unit->title(), QStringLiteral("Send to Pellucar LivestockStep 2 of 6"));
        break;
    case 2: {
        // A server's reason never reads as markup.
        const auto* status = shown->findChild<QLabel*>(QStringLiteral("validationStatus"));
        QVERIFY(status->isVisibleTo(shown));
        // The service answered 401 with an empty body, so this text comes from the program. It is
        // the fixed reason of the service with its err tags removed.
        QCOMPARE(status->text(), QStringLiteral("The user name or password is incorrect"));
        QCOMPARE(m_unit->keys(), QStringLiteral("||Cancel||Next \u25B6+"));
        // Escape from the account page shows the notice.
        m_unit->press(Qt::Key_Escape);
        QCOMPARE(shownPage(shown), 1);
        break;
    }
    case 3:
        QCOMPARE(m_unit->title(), QStringLiteral("Send to Pellucar LivestockStep 3 of 6"));
        QCOMPARE(labelText(shown, "sessionTitle"),
                 QStringLiteral("Select session files to send to Pellucar Livestock account \"%1\"").arg(kUser));
        QCOMPARE(m_unit->keys(), QStringLiteral("Select All|Unselect All|Cancel|QXL\nAccount|Next \u25B6~"));
        // The token from the reply has been stored with the account by the time the session page
        // is shown, ready for the uploads.
        QCOMPARE(m_unit->accounts()->accessToken(kCloud), QString::fromLatin1(kAccessToken));
        break;
    default:
        QCOMPARE(m_unit->keys(), QStringLiteral("||Cancel||Wi-Fi Setup"));
        QCOMPARE(m_unit->title(), QStringLiteral("Send to Pellucar Livestock"));
        break;
    }
}

void TestUploadWizard::noNetworkComesBackToTheStart()
{
    m_unit = std::make_unique<UploadUnit>(LcdDisplay::Screen800by480);
    QVERIFY(m_unit->isOpen());
    m_unit->server.handler = cloudService({QStringLiteral("North")});
    m_unit->storeAccount(kCloud);
    // Leaves the stored account valid, so the missing network is the one thing that stops the
    // wizard.
    m_unit->wifi.configured = false;
    QVERIFY(m_unit->open(kCloud));
    QTRY_VERIFY_WITH_TIMEOUT(IsOnScreen<WiFiSetupScreenLayoutStrategy>(), kUploadWaitMs);
    // The covered wizard is gone; coming back starts it again at page 0.
    QVERIFY(!m_unit->page());
    // Stands for the user adding a network on the setup screen. Escape then uncovers the upload
    // screen, which makes a new wizard that runs through to the sessions.
    m_unit->wifi.configured = true;
    m_unit->press(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(IsOnScreen<UploadLayoutStrategy>(), kUploadWaitMs);
    QVERIFY(m_unit->page());
    QTRY_COMPARE_WITH_TIMEOUT(shownPage(m_unit->page()), 3, kUploadWaitMs);
}

void TestUploadWizard::realWiFi_data()
{
    QTest::addColumn<bool>("configured");
    QTest::addColumn<int>("listDelayMs");
    // In this row and the late one the configuration file names "Farm". The row between them
    // writes no file, so the wizard has to hand over to the setup screen first.
    QTest::newRow("configured network in reach") << true << 0;
    QTest::newRow("no configured network") << false << 0;
    // Station mode is on long before the supplicant lists its networks.
    QTest::newRow("networks listed late") << true << 2500;
}

// The real manager over the stand-in supplicant, whose networks in reach are
// the sample ones ("Farm" joins with its key).
void TestUploadWizard::realWiFi()
{
    QFETCH(bool, configured);
    QFETCH(int, listDelayMs);
    m_unit = std::make_unique<UploadUnit>(LcdDisplay::Screen800by480);
    QVERIFY(m_unit->isOpen());
    QVERIFY(BoardPaths::isSimulatedRoot());
    m_unit->server.handler = cloudService({QStringLiteral("North")});
    m_unit->storeAccount(kCloud);
    // Removes the state and the configuration an earlier row left behind. A leftover network would
    // make the unconfigured row join at once and miss the setup screen.
    QDir(SimulatedWiFi::stateDirectory()).removeRecursively();
    QFile::remove(BoardPaths::path(QStringLiteral("/etc/wpa_supplicant.conf")));
    QVERIFY(SimulatedWiFi::install());
    QVERIFY(writeBoardFile(QStringLiteral("/sim/wifi/event-delay-ms"), "20\n"));
    if (listDelayMs > 0)
        QVERIFY(writeBoardFile(QStringLiteral("/sim/wifi/list-delay-ms"), QByteArray::number(listDelayMs) + '\n'));
    if (configured)
        QVERIFY(writeBoardFile(QStringLiteral("/etc/wpa_supplicant.conf"),
                               "ctrl_interface=/var/run/wpa_supplicant\nupdate_config=1\n"
                               "network={\n\tssid=\"Farm\"\n\tpsk=\"GreenPaddock42\"\n\tkey_mgmt=WPA-PSK\n}\n"));
    // The board's waits, shortened as in the Wi-Fi manager's tests.
    WiFiManager::Timing timing;
    // Set before the manager is made, since it takes the values in its constructor. They bound the
    // radio script, the connection, the lease signal and the DHCP client, in milliseconds.
    timing.radioScriptMs = 5000;
    timing.connectTimeoutMs = 5000;
    timing.leaseSignalDelayMs = 150;
    timing.dhcpClientWaitMs = 100;
    m_wifi = std::make_unique<WiFiManager>(timing);
    // Connected before the event loop runs again, so the signal cannot slip past between the
    // construction and the wait.
    QSignalSpy initialised(m_wifi.get(), &IWiFiManager::initialised);
    QVERIFY(initialised.wait(5000));
    // Takes the place of the unit's double, and only once the manager has reported itself ready.
    // The page opened below finds the real one.
    Singleton<QuorvelApp>::instance().replaceWiFiManager(m_wifi.get());
    QSignalSpy leases(m_wifi.get(), &IWiFiManager::leaseReceived);

    // Both spies exist before the page is opened, so the final checks see the signals of the whole
    // bring-up.
    QSignalSpy listed(m_wifi.get(), &IWiFiManager::networksListed);
    QVERIFY(m_unit->open(kCloud));
    if (!configured) {
        QTRY_VERIFY_WITH_TIMEOUT(IsOnScreen<WiFiSetupScreenLayoutStrategy>(), kUploadWaitMs);
        QVERIFY(!m_unit->page());
        // The radio is already in station mode although there is nothing to join, so a missing
        // configuration and a missing lease are separate conditions.
        QCOMPARE(m_wifi->wiFiMode(), IWiFiManager::WIFI_STATION);
        QVERIFY(leases.isEmpty());
        // "Farm" configured as the setup screen would, then back.
        IWiFiManager::AccessPoint farm = m_wifi->accessPoint(QStringLiteral("Farm"));
        // Fills in the entry for the network found in reach, with the same key that the other rows
        // put in the configuration file.
        farm.ssid = QStringLiteral("Farm");
        farm.keyManagement = QStringLiteral("WPA-PSK");
        farm.key = QStringLiteral("GreenPaddock42");
        m_wifi->configureAP(farm);
        // Escape has to wait for this. A wizard started while the network is not yet configured
        // would go to the setup screen again.
        QTRY_VERIFY_WITH_TIMEOUT(m_wifi->stationModeConfigured(), kUploadWaitMs);
        m_unit->press(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(IsOnScreen<UploadLayoutStrategy>(), kUploadWaitMs);
    }
    // The page is looked up each time: a setup screen would have taken it.
    QTRY_COMPARE_WITH_TIMEOUT(shownPage(m_unit->page()), int(IUploaderWizard::SessionSelector), kUploadWaitMs);
    QCOMPARE(labelText(m_unit->page(), "wifiMessage"), QStringLiteral("Account validated"));
    QCOMPARE(m_wifi->wiFiMode(), IWiFiManager::WIFI_STATION);
    QVERIFY(!listed.isEmpty());
    // One lease in the whole run shows that the wizard joined once and did not start the
    // connection again while it moved on, also when the networks were listed late.
    QCOMPARE(leases.size(), 1);
    QCOMPARE(m_unit->accounts()->accessToken(kCloud), QString::fromLatin1(kAccessToken));
}

void TestUploadWizard::accountPageRows_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("panel");
    QTest::addColumn<bool>("customRows");
    QTest::newRow("cloud 800x480") << kCloud << int(LcdDisplay::Screen800by480) << false;
    QTest::newRow("cloud 1024x600") << kCloud << int(LcdDisplay::Screen1024by600) << false;
    QTest::newRow("custom 800x480") << kCustom << int(LcdDisplay::Screen800by480) << true;
    QTest::newRow("custom 1024x600") << kCustom << int(LcdDisplay::Screen1024by600) << true;
}

void TestUploadWizard::accountPageRows()
{
    QFETCH(QString, account);
    QFETCH(int, panel);
    QFETCH(bool, customRows);
    m_unit = std::make_unique<UploadUnit>(LcdDisplay::ScreenType(panel));
    QVERIFY(m_unit->isOpen());
    // The account is refused, so the account page stays.
    m_unit->server.handler = [base = cloudService({}, true, false)](const CloudTestRequest& request) {
        // Wraps the cloud handler and changes one answer. The base refuses the cloud account
        // itself, but it would answer the custom check with 201 and an empty body.
        CloudTestReply reply = base(request);
        if (request.path == "/custom/auth")
            reply.status = 401;
        return reply;
    };
    m_unit->storeAccount(account);
    UploaderWidget* page = m_unit->open(account);
    QVERIFY(page);
    QTRY_COMPARE_WITH_TIMEOUT(shownPage(page), 2, kUploadWaitMs);
    saveShot(m_unit->window.get(), QStringLiteral("upload-account-") + account);
    // The three rows for addresses and farm name are hidden for the cloud target. isVisibleTo asks
    // about the row within the page, whether or not the window is on screen.
    for (const char* name : {"authUrlEdit", "uploadUrlEdit", "farmNameEdit"})
        QCOMPARE(page->findChild<CustomLineEdit*>(QLatin1String(name))->isVisibleTo(page), customRows);
    auto* password = page->findChild<CustomLineEdit*>(QStringLiteral("passwordEdit"));
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    // The field holds the stored password and the echo mode keeps it masked on the screen. Both
    // have to be true together.
    QCOMPARE(password->text(), kPassword);
    // The focus starts on the first row that is shown, so it depends on the target: the farm name
    // for the custom one, the user name for the cloud.
    QWidget* focused = QApplication::focusWidget();
    QCOMPARE(focused ? focused->objectName() : QString(),
             customRows ? QStringLiteral("farmNameEdit") : QStringLiteral("userNameEdit"));
    QCOMPARE(labelText(page, "accountIntroduction").startsWith(QLatin1String("Service Details")), customRows);
    QCOMPARE(m_unit->title(), QStringLiteral("Send to %1Step 2 of 6").arg(account));
    // Every screen fits: the page is no wider than its window.
    QVERIFY(page->widget()->width() <= m_unit->window->width());
}

void TestUploadWizard::firstVisitAndClearedUserName()
{
    m_unit = std::make_unique<UploadUnit>(LcdDisplay::Screen800by480);
    QVERIFY(m_unit->isOpen());
    m_unit->server.handler = cloudService({QStringLiteral("North")});
    AccountSettingsManager* accounts = m_unit->accounts();
    // Guards the premise: were the account there already, the checks after open() would not show
    // that the visit made it.
    QVERIFY(!accounts->accountNames().contains(kCloud));
    UploaderWidget* page = m_unit->open(kCloud);
    QVERIFY(page);
    // The first visit made the account with the service's addresses.
    QVERIFY(accounts->accountNames().contains(kCloud));
    QCOMPARE(accounts->acccountValidateURL(kCloud), m_unit->server.address(QStringLiteral("/oauth2/token")));
    QCOMPARE(accounts->farmsURL(kCloud), m_unit->server.address(QStringLiteral("/users/me/farms")));
    QCOMPARE(accounts->usersURL(kCloud), m_unit->server.address(QStringLiteral("/users/me")));
    // Compares the start alone, because the rest of the stored address holds the placeholder for
    // the farm.
    QVERIFY(accounts->URL(kCloud).startsWith(m_unit->server.address(QStringLiteral("/farms/"))));
    QTRY_COMPARE_WITH_TIMEOUT(shownPage(page), 1, kUploadWaitMs);
    m_unit->press(Qt::Key_F8);
    QCOMPARE(shownPage(page), 2);

    // Typed in: user name and password, then Next validates and stores them.
    auto* user = page->findChild<CustomLineEdit*>(QStringLiteral("userNameEdit"));
    auto* password = page->findChild<CustomLineEdit*>(QStringLiteral("passwordEdit"));
    QCOMPARE(QApplication::focusWidget(), user);
    // The first Return opens the field for editing, and the one after the typing closes it and
    // hands the text over. Typing without the first would not reach the field as an edit.
    m_unit->press(Qt::Key_Return);
    QTest::keyClicks(user, kUser);
    m_unit->press(Qt::Key_Return);
    password->setFocus();
    m_unit->press(Qt::Key_Return);
    QTest::keyClicks(password, kPassword);
    m_unit->press(Qt::Key_Return);
    // The account holds both values as soon as Return ends the editing. F8 is pressed after these
    // checks.
    QCOMPARE(accounts->userName(kCloud), kUser);
    QCOMPARE(accounts->password(kCloud), kPassword);
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    m_unit->press(Qt::Key_F8);
    QTRY_COMPARE_WITH_TIMEOUT(shownPage(page), 3, kUploadWaitMs);

    // Back to the account page; clearing the user name clears the password.
    m_unit->press(Qt::Key_F7);
    QCOMPARE(shownPage(page), 2);
    user->setFocus();
    m_unit->press(Qt::Key_Return);
    // One key press more than the name has characters, 17 for the 16 here, which also shows that
    // Backspace in an empty field does no harm.
    for (int left = kUser.size() + 1; left > 0; --left)
        m_unit->press(Qt::Key_Backspace);
    m_unit->press(Qt::Key_Return);
    QCOMPARE(accounts->userName(kCloud), QString());
    QCOMPARE(accounts->password(kCloud), QString());
    // The qualified call reads what the line edit itself holds, whatever CustomLineEdit::text()
    // would return.
    QCOMPARE(password->QLineEdit::text(), QString());
    // After a restart the settings document gives them back empty.
    QVERIFY(Singleton<QuorvelApp>::instance().restoreCurrentSettings());
    // The account survives with empty values. A password still in the document would come back
    // here and be offered with a name the user had cleared.
    QVERIFY(accounts->accountNames().contains(kCloud));
    QCOMPARE(accounts->userName(kCloud), QString());
    QCOMPARE(accounts->password(kCloud), QString());
}

// A settings copy from another unit: its password is sealed under a key
// this unit does not hold. The account page asks for it, and nothing has
// gone to the service before.
void TestUploadWizard::passwordFromAnotherUnitIsAskedFor()
{
    m_unit = std::make_unique<UploadUnit>(LcdDisplay::Screen800by480);
    QVERIFY(m_unit->isOpen());
    m_unit->server.handler = cloudService({QStringLiteral("North")});
    m_unit->storeAccount(kCloud);
    AccountSettingsManager* accounts = m_unit->accounts();
    bool sealed = false;
    // Seals the same password under a different key text. The flag tells whether sealing worked,
    // since a plain text here would make the rest of the test pointless.
    const QString elsewhere = AccountSettingsManager::encrypt(kPassword, QStringLiteral("another unit's key"), &sealed);
    QVERIFY(sealed);
    QDomDocument document;
    QDomElement settings = document.createElement(QStringLiteral("Settings"));
    document.appendChild(settings);
    // Saves the real accounts into a document in memory and then swaps one attribute, so all other
    // values stay as the program writes them.
    QVERIFY(accounts->save(settings, document, false));
    // Below Settings the first child is the list of accounts and its first child the cloud
    // account. This depends on the unit having stored a single account.
    settings.firstChildElement().firstChildElement().setAttribute(QStringLiteral("password"), elsewhere);
    // Loading succeeds although the password cannot be opened. The user name survives, so the user
    // has just the password to type again.
    QVERIFY(accounts->load(nullptr, settings.firstChildElement(), false));
    QCOMPARE(accounts->userName(kCloud), kUser);

    UploaderWidget* page = m_unit->open(kCloud);
    QVERIFY(page);
    // Page 2 and not 1, because a user name is known, and not 3, because there is no password to
    // check with.
    QTRY_COMPARE_WITH_TIMEOUT(shownPage(page), 2, kUploadWaitMs);
    QCOMPARE(page->findChild<CustomLineEdit*>(QStringLiteral("userNameEdit"))->text(), kUser);
    QCOMPARE(page->findChild<CustomLineEdit*>(QStringLiteral("passwordEdit"))->QLineEdit::text(), QString());
    // Other requests, such as the reachability check, may have been made. What must not have been
    // sent is a token request with a missing or sealed password.
    for (const CloudTestRequest& request : qAsConst(m_unit->server.requests))
        QVERIFY2(!request.path.startsWith("/oauth2"), request.path.constData());
}

void TestUploadWizard::farms_data()
{
    QTest::addColumn<QStringList>("farms");
    QTest::addColumn<int>("panel");
    QTest::newRow("none") << QStringList() << int(LcdDisplay::Screen800by480);
    QTest::newRow("one") << QStringList{QStringLiteral("North")} << int(LcdDisplay::Screen800by480);
    QTest::newRow("two 800x480") << QStringList{QStringLiteral("West"), QStringLiteral("East")}
                                 << int(LcdDisplay::Screen800by480);
    QTest::newRow("two 1024x600") << QStringList{QStringLiteral("West"), QStringLiteral("East")}
                                  << int(LcdDisplay::Screen1024by600);
}

void TestUploadWizard::farms()
{
    QFETCH(QStringList, farms);
    QFETCH(int, panel);
    UploaderWidget* page = openCloud(LcdDisplay::ScreenType(panel), farms);
    QVERIFY(page);
    saveShot(m_unit->window.get(), QStringLiteral("upload-sessions-%1").arg(farms.size()));
    auto* combo = page->findChild<CustomComboBox*>(QStringLiteral("farmComboBox"));
    // A choice exists from two farms on. With none or one the wizard skips page 4.
    if (farms.size() >= 2) {
        // Sorted, the account's default farm selected.
        QTRY_COMPARE_WITH_TIMEOUT(combo->count(), 2, kUploadWaitMs);
        // West is the default with id 17 although East sorts first, so the selection has to follow
        // the farm's id and not the first place in the list.
        QTRY_COMPARE_WITH_TIMEOUT(combo->currentText(), farms.first(), kUploadWaitMs);
        QCOMPARE(combo->itemText(0), QStringLiteral("East"));
        QCOMPARE(combo->itemText(1), QStringLiteral("West"));
    } else {
        // The default farm is asked for once the farms are stored.
        QTRY_VERIFY_WITH_TIMEOUT(!m_unit->server.requests.isEmpty()
                                     && m_unit->server.requests.last().path == "/users/me",
                                 kUploadWaitMs);
    }
    // Ticks the focused first row, which enables Next; F8 then presses it.
    m_unit->press(Qt::Key_Return);
    m_unit->press(Qt::Key_F8);
    if (farms.size() < 2) {
        // Straight to the run: no farm page.
        QTRY_COMPARE_WITH_TIMEOUT(shownPage(page), 7, kUploadWaitMs);
        return;
    }
    QCOMPARE(shownPage(page), 4);
    saveShot(m_unit->window.get(), QStringLiteral("upload-farms"));
    // "Sessions" and the other words must fit on their keys on both panels. An empty list means
    // that none is wider than its label.
    QCOMPARE(cutKeyWords(m_unit->window.get()), QStringList());
    QCOMPARE(m_unit->keys(), QStringLiteral("||Cancel|Sessions|Send+"));
    QCOMPARE(m_unit->title(), QStringLiteral("Send to Pellucar LivestockStep 4 of 6"));
    // "Sessions" goes back; Next comes again; "Send" sends to the chosen farm.
    m_unit->press(Qt::Key_F7);
    QCOMPARE(shownPage(page), 3);
    m_unit->press(Qt::Key_F8);
    QCOMPARE(shownPage(page), 4);
    // Index 0 is East in the sorted list. The choice is stored with the account at once, with the
    // id 18 from the service: 17 for West, the next for East.
    combo->setCurrentIndex(0);
    QCOMPARE(m_unit->accounts()->farmName(kCloud), QStringLiteral("East"));
    QCOMPARE(m_unit->accounts()->farmID(kCloud), QStringLiteral("18"));
    m_unit->press(Qt::Key_F8);
    QTRY_COMPARE_WITH_TIMEOUT(shownPage(page), 7, kUploadWaitMs);
    // The id in the path is the chosen farm's and not the default 17, and the wandering between
    // the pages has sent nothing.
    QCOMPARE(uploadPaths(m_unit->server), (QList<QByteArray>{"/farms/18/sessions/import"}));
    QCOMPARE(labelText(page, "postSummaryPageStatus"), QStringLiteral("1 session(s) uploaded to \"East\"."));
}

void TestUploadWizard::sessionsGoOldestFirst_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestUploadWizard::sessionsGoOldestFirst()
{
    QFETCH(int, panel);
    UploaderWidget* page = openCloud(LcdDisplay::ScreenType(panel));
    QVERIFY(page);
    auto* table = page->findChild<CustomRowSelectableTableView*>(QStringLiteral("sessionTable"));
    // Newest first, the id hidden.
    QCOMPARE(table->model()->rowCount(), 3);
    // Column 2 holds the name. Column 1 holds the id, which the rows need to find their session
    // but the user does not see.
    QCOMPARE(table->model()->index(0, 2).data().toString(), QStringLiteral("Winter"));
    QCOMPARE(table->model()->index(2, 2).data().toString(), QStringLiteral("Summer"));
    QVERIFY(table->isColumnHidden(1));
    // Next is greyed until a tick; one tick enables it.
    QVERIFY(m_unit->keys().endsWith(QStringLiteral("Next \u25B6~")));
    // The same key ticks and unticks the focused row. Next has to follow both ways, or an empty
    // run could be started.
    m_unit->press(Qt::Key_Return);
    QVERIFY(m_unit->keys().endsWith(QStringLiteral("Next \u25B6+")));
    m_unit->press(Qt::Key_Return);
    QVERIFY(m_unit->keys().endsWith(QStringLiteral("Next \u25B6~")));
    QVERIFY(m_unit->pressKey(QStringLiteral("Select All")));
    // Asks the presenter for its count, since the run is built from its table and not from what
    // the view draws.
    QCOMPARE(page->presenter()->_numberOfSessionsSelected(), 3);
    QVERIFY(m_unit->pressKey(QStringLiteral("Unselect All")));
    QCOMPARE(page->presenter()->_numberOfSessionsSelected(), 0);
    QVERIFY(m_unit->keys().endsWith(QStringLiteral("Next \u25B6~")));
    QVERIFY(m_unit->pressKey(QStringLiteral("Select All")));
    saveShot(m_unit->window.get(), QStringLiteral("upload-ticked"));
    QCOMPARE(cutKeyWords(m_unit->window.get()), QStringList());
    m_unit->press(Qt::Key_F8);
    QTRY_COMPARE_WITH_TIMEOUT(shownPage(page), 7, kUploadWaitMs);
    saveShot(m_unit->window.get(), QStringLiteral("upload-summary"));
    QCOMPARE(cutKeyWords(m_unit->window.get()), QStringList());

    // Oldest start day first, each with its payload fields.
    QList<QString> names;
    for (const CloudTestRequest& request : m_unit->server.requests) {
        // The server keeps its requests in the order they came, so picking out the imports gives
        // the order of the run.
        if (request.path != "/farms/17/sessions/import")
            continue;
        QCOMPARE(request.headers.value("authorization"), "Bearer " + kAccessToken);
        const QJsonObject document = QJsonDocument::fromJson(request.body).object();
        QVERIFY2(!document.isEmpty(), request.body.left(200).constData());
        // Despite its name the list holds the whole bodies; the checks below look for the
        // session's name in them.
        names << request.body;
    }
    QCOMPARE(names.size(), 3);
    QVERIFY(names.at(0).contains(QLatin1String("Summer")));
    QVERIFY(names.at(1).contains(QLatin1String("Autumn")));
    QVERIFY(names.at(2).contains(QLatin1String("Winter")));
    QCOMPARE(labelText(page, "postSummaryPageStatus"), QStringLiteral("3 session(s) uploaded to \"North\"."));
    QCOMPARE(m_unit->keys(), QStringLiteral("|||Sessions|Finish+"));
    QCOMPARE(m_unit->title(), QStringLiteral("Send to Pellucar LivestockUpload Summary"));
    // "Sessions" unticks everything; "Finish" goes home.
    m_unit->press(Qt::Key_F7);
    QCOMPARE(shownPage(page), 3);
    // The next run starts from nothing, so sessions that have been sent are not sent again by
    // mistake.
    QCOMPARE(page->presenter()->_numberOfSessionsSelected(), 0);
    m_unit->press(Qt::Key_Return);
    m_unit->press(Qt::Key_F8);
    QTRY_COMPARE_WITH_TIMEOUT(shownPage(page), 7, kUploadWaitMs);
    // One session in the run: counts start again from 0.
    QCOMPARE(labelText(page, "progressTitle"), QStringLiteral("Transferring 1 session to Pellucar Livestock"));
    QCOMPARE(labelText(page, "postSummaryPageStatus"), QStringLiteral("1 session(s) uploaded to \"North\"."));
    m_unit->press(Qt::Key_F8);
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    // Neither the password nor a token is in the log, the telemetry store
    // or the settings document.
    QStringList texts = {TestSupport::logText()};
    // The telemetry files are read as they lie in the store, beside the log text taken above. Only
    // files that can be opened are added.
    QDir telemetry(BoardPaths::path(QString::fromLatin1(TelemetryLogger::kTelemetryDirectory)));
    for (const QString& name : telemetry.entryList(QDir::Files)) {
        QFile file(telemetry.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            texts << QString::fromUtf8(file.readAll());
    }
    // Saving first puts the account with its current tokens and password into the document on
    // disk, so that the search covers them.
    QVERIFY(Singleton<QuorvelApp>::instance().saveCurrentSettings());
    QFile document(Singleton<QuorvelApp>::instance().currentSettings()->fileName());
    QVERIFY(document.open(QIODevice::ReadOnly));
    texts << QString::fromUtf8(document.readAll());
    // Makes sure that the document read is the one with the accounts. A wrong or empty file would
    // pass the search below without proving anything.
    QVERIFY(texts.last().contains(QLatin1String("AccountManager")));
    for (const QString& text : texts) {
        QVERIFY(!text.contains(kPassword));
        QVERIFY(!text.contains(QString::fromLatin1(kAccessToken)));
        QVERIFY(!text.contains(QString::fromLatin1(kRefreshToken)));
    }
}

// The never-started default session (no start, no records) shows no date,
// is left unticked by "Select All" and is not sent even when ticked by hand.
void TestUploadWizard::sessionWithoutRecordsStaysOut()
{
    m_unit = std::make_unique<UploadUnit>(LcdDisplay::Screen800by480);
    QVERIFY(m_unit->isOpen());
    // Written straight to the table, because the fixture's sessions have a start day and records.
    // It has to come before open(), as the wizard reads its sessions then.
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessioncount) "
                                         "VALUES (4, 'Session004', 0)")));
    m_unit->server.handler = cloudService({QStringLiteral("North")});
    m_unit->storeAccount(kCloud);
    UploaderWidget* page = m_unit->open(kCloud);
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT(page->currentPage() == IUploaderWizard::SessionSelector, kUploadWaitMs);
    const QStandardItemModel* sessions = page->presenter()->sessionTable();
    QCOMPARE(sessions->rowCount(), 4);
    // Finds the row by its name. A session without a start day has no place in the date order that
    // the test could count on.
    int empty = -1;
    for (int row = 0; row < sessions->rowCount(); ++row) {
        if (sessions->index(row, UploadWizardPresenter::NameColumn).data().toString() == QLatin1String("Session004"))
            empty = row;
    }
    QVERIFY(empty >= 0);
    QCOMPARE(sessions->index(empty, UploadWizardPresenter::DateColumn).data().toString(), QString());
    QVERIFY(m_unit->pressKey(QStringLiteral("Select All")));
    QCOMPARE(page->presenter()->_numberOfSessionsSelected(), 3);
    // Ticks the row the way a touch on its first column would, past the rule that "Select All"
    // follows. The count of 4 shows that the tick itself is accepted.
    page->presenter()->eh_select(empty, UploadWizardPresenter::TickColumn);
    QCOMPARE(page->presenter()->_numberOfSessionsSelected(), 4);
    m_unit->press(Qt::Key_F8);
    QTRY_COMPARE_WITH_TIMEOUT(shownPage(page), 7, kUploadWaitMs);
    int imports = 0;
    for (const CloudTestRequest& request : m_unit->server.requests) {
        if (request.path == "/farms/17/sessions/import") {
            ++imports;
            QVERIFY(!request.body.contains("Session004"));
        }
    }
    // Four sessions were ticked and three sent. The summary counts three and lists no failure, so
    // the empty one is left out and not reported as an error.
    QCOMPARE(imports, 3);
    QCOMPARE(labelText(page, "postSummaryPageStatus"), QStringLiteral("3 session(s) uploaded to \"North\"."));
}

void TestUploadWizard::resultsAndRetry()
{
    UploaderWidget* page = openCloud(LcdDisplay::Screen800by480);
    QVERIFY(page);
    // "Autumn" fails with a reason that looks like markup; the rest go.
    m_unit->server.handler = [base = cloudService({QStringLiteral("North")})](const CloudTestRequest& request) {
        // Picks the failing session by its name in the body, since the three go to the same path.
        if (request.path == "/farms/17/sessions/import" && request.body.contains("Autumn")) {
            CloudTestReply reply;
            reply.status = 422;
            reply.body = "{\"code\":\"E1\",\"message\":\"<b>bad</b> session\"}";
            return reply;
        }
        return base(request);
    };
    QVERIFY(m_unit->pressKey(QStringLiteral("Select All")));
    m_unit->press(Qt::Key_F8);
    QTRY_COMPARE_WITH_TIMEOUT(shownPage(page), 7, kUploadWaitMs);
    // The summary is itself rich text with a line break and a rule. The server's reason is kept
    // out of it and appears in the retry table.
    QCOMPARE(labelText(page, "postSummaryPageStatus"),
             QStringLiteral("2 session(s) uploaded to \"North\"<br/>1 session(s) failed to upload<hr/>Tick sessions "
                            "to retry"));
    QCOMPARE(m_unit->keys(), QStringLiteral("|||Retry|Finish+"));
    auto* retry = page->findChild<CustomRowSelectableTableView*>(QStringLiteral("retryTable"));
    QVERIFY(retry->horizontalHeader()->isHidden());
    QCOMPARE(retry->model()->rowCount(), 1);
    QCOMPARE(retry->model()->index(0, 2).data().toString(), QStringLiteral("Autumn"));
    // The code and the message are joined as in the service's own error text. The markup has to
    // stay visible as typed and not turn the text bold.
    QCOMPARE(retry->model()->index(0, 3).data().toString(), QStringLiteral("E1: <b>bad</b> session"));
    saveShot(m_unit->window.get(), QStringLiteral("upload-failed"));

    // Ticked for retry and sent again: now it goes, and the summary counts all.
    m_unit->server.handler = cloudService({QStringLiteral("North")});
    // Ticks the one row of the retry table. F7 is "Retry" here, in the place where "Sessions"
    // stands after a run without failures.
    m_unit->press(Qt::Key_Return);
    m_unit->press(Qt::Key_F7);
    QCOMPARE(shownPage(page), 3);
    // The tick has been carried over to the session page, so F8 sends the failed session alone.
    QCOMPARE(page->presenter()->_numberOfSessionsSelected(), 1);
    m_unit->press(Qt::Key_F8);
    QTRY_COMPARE_WITH_TIMEOUT(shownPage(page), 7, kUploadWaitMs);
    // A retry goes on counting: the 2 sent before and this 1 make 3. Starting afresh through
    // "Sessions" sets the counts back, as sessionsGoOldestFirst checks.
    QCOMPARE(labelText(page, "postSummaryPageStatus"), QStringLiteral("3 session(s) uploaded to \"North\"."));
    const QList<QByteArray> uploads = uploadPaths(m_unit->server);
    // Three uploads in the first run and one in the retry. More would mean that sessions already
    // taken were sent twice.
    QCOMPARE(uploads.size(), 4);
    QVERIFY(lastRequestTo(m_unit->server, "/farms/17/sessions/import").body.contains("Autumn"));
}

void TestUploadWizard::cancelStalledUpload()
{
    UploaderWidget* page = openCloud(LcdDisplay::Screen800by480);
    QVERIFY(page);
    m_unit->server.handler = [base = cloudService({QStringLiteral("North")})](const CloudTestRequest& request) {
        CloudTestReply reply = base(request);
        // The server takes the request but holds back its reply for the imports alone, so the
        // account and farm queries still complete.
        reply.stall = request.path.startsWith("/farms/");
        return reply;
    };
    QVERIFY(m_unit->pressKey(QStringLiteral("Select All")));
    m_unit->press(Qt::Key_F8);
    // Waits until the server has the upload. From here on a session is truly in flight, and Cancel
    // has something to abort.
    QTRY_COMPARE_WITH_TIMEOUT(m_unit->server.requests.last().path, QByteArray("/farms/17/sessions/import"),
                              kUploadWaitMs);
    QCOMPARE(shownPage(page), 5);
    QCOMPARE(m_unit->keys(), QStringLiteral("||Cancel*||"));
    QCOMPARE(labelText(page, "progressTitle"), QStringLiteral("Transferring 3 sessions to Pellucar Livestock"));
    saveShot(m_unit->window.get(), QStringLiteral("upload-progress"));
    // Escape while a session is in flight changes nothing.
    m_unit->press(Qt::Key_Escape);
    QCOMPARE(shownPage(page), 5);
    QVERIFY(IsOnScreen<UploadLayoutStrategy>());
    // F6 is the third place, Cancel. The next check comes without a wait, so the page must change
    // within the key press and not when the network reports back.
    m_unit->press(Qt::Key_F6);
    // The summary at once, and again after the aborted session is reported.
    QCOMPARE(shownPage(page), 7);
    // One failure and not three: the aborted session is counted, while the two that were not
    // started appear in neither number.
    QTRY_COMPARE_WITH_TIMEOUT(labelText(page, "postSummaryPageStatus"),
                              QStringLiteral("1 session(s) failed to upload<hr/>Tick sessions to retry"),
                              kUploadWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_unit->server.stalledDropped, 1, kUploadWaitMs);
    // Read after the server has seen the connection close, so a run that went on to the second
    // session after the abort would have shown up.
    QCOMPARE(uploadPaths(m_unit->server).size(), 1);
}

void TestUploadWizard::leavingMidUpload()
{
    UploaderWidget* page = openCloud(LcdDisplay::Screen800by480);
    QVERIFY(page);
    m_unit->server.handler = [base = cloudService({QStringLiteral("North")})](const CloudTestRequest& request) {
        CloudTestReply reply = base(request);
        reply.stall = request.path.startsWith("/farms/");
        return reply;
    };
    // One ticked session is enough here, as its upload stays open until the page is left.
    m_unit->press(Qt::Key_Return);
    m_unit->press(Qt::Key_F8);
    QTRY_COMPARE_WITH_TIMEOUT(uploadPaths(m_unit->server).size(), 1, kUploadWaitMs);
    m_unit->press(Qt::Key_F9);
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    // The page may be deleted a little later, from the event loop, so its end is waited for. The
    // upload has to be ended by the page's going, since nobody pressed Cancel.
    QTRY_VERIFY_WITH_TIMEOUT(!m_unit->page(), kUploadWaitMs);
    // The request ends at the server; the program runs on and opens again.
    QTRY_COMPARE_WITH_TIMEOUT(m_unit->server.stalledDropped, 1, kUploadWaitMs);
    // Answers normally again before the second visit. A leftover of the first run would show as a
    // wizard that does not reach the sessions.
    m_unit->server.handler = cloudService({QStringLiteral("North")});
    QVERIFY(m_unit->open(kCloud));
    QTRY_COMPARE_WITH_TIMEOUT(shownPage(m_unit->page()), 3, kUploadWaitMs);
}

void TestUploadWizard::customBodiesAreCsv()
{
    m_unit = std::make_unique<UploadUnit>(LcdDisplay::Screen1024by600);
    QVERIFY(m_unit->isOpen());
    m_unit->server.handler = [](const CloudTestRequest& request) {
        CloudTestReply reply;
        // The two checks want different forms: the account check needs "ok" between tags, while
        // the upload verdict takes plain text in either case.
        reply.body = request.path == "/custom/auth" ? QByteArray("<r>ok</r>") : QByteArray("Ok");
        return reply;
    };
    m_unit->storeAccount(kCustom);
    UploaderWidget* page = m_unit->open(kCustom);
    QVERIFY(page);
    QTRY_COMPARE_WITH_TIMEOUT(shownPage(page), 3, kUploadWaitMs);
    QCOMPARE(m_unit->keys(), QStringLiteral("Select All|Unselect All|Cancel|Your\nAccount|Next \u25B6~"));
    m_unit->press(Qt::Key_Return);
    m_unit->press(Qt::Key_F8);
    QTRY_COMPARE_WITH_TIMEOUT(shownPage(page), 7, kUploadWaitMs);
    QCOMPARE(labelText(page, "postSummaryPageStatus"), QStringLiteral("1 session(s) uploaded."));
    const CloudTestRequest upload = lastRequestTo(m_unit->server, "/custom/upload");
    QCOMPARE(upload.method, QByteArray("POST"));
    // The custom target signs in with the user name and password on the upload itself and not with
    // a token.
    QVERIFY(upload.headers.value("authorization").startsWith("Basic "));
    // The body, form-encoded, reads whole as CSV: the session's lines, the
    // field rows and its two records, each with a field per column.
    const QByteArray csv = QByteArray::fromPercentEncoding(upload.body);
    const QList<QStringList> rows = csvRows(csv);
    // Seven rows: four before the field names, the field names at index 4 and the two records at 5
    // and 6. The decoded text is printed when the count is wrong.
    QVERIFY2(rows.size() == 7, csv.constData());
    QCOMPARE(rows.at(1), QStringList{QStringLiteral("Name:Winter")});
    // The first record's note contains a comma and quotes. Unquoted, that comma would split the
    // note and give its row one field more than the row of names.
    const int columns = rows.at(4).size();
    QVERIFY(columns > 1);
    QCOMPARE(rows.at(5).size(), columns);
    QCOMPARE(rows.at(6).size(), columns);
    const int eid = rows.at(4).indexOf(QStringLiteral("eid"));
    QVERIFY(eid >= 0);
    // The order of the two records is not fixed, so the identifier of session 3's first record is
    // looked for in both rows and has to occur once.
    QCOMPARE(QStringList({rows.at(5).at(eid), rows.at(6).at(eid)}).count(QStringLiteral("982 00013")), 1);
}

void TestUploadWizard::telemetryGoesOutAtTheEnd_data()
{
    QTest::addColumn<bool>("answered");
    QTest::newRow("taken") << true;
    // Page 6 stays while the post is out.
    QTest::newRow("held by the server") << false;
}

void TestUploadWizard::telemetryGoesOutAtTheEnd()
{
    QFETCH(bool, answered);
    UploaderWidget* page = openCloud(LcdDisplay::Screen800by480);
    QVERIFY(page);
    m_unit->server.handler = [answered, base = cloudService({QStringLiteral("North")})](const CloudTestRequest& request) {
        CloudTestReply reply = base(request);
        // Holds back the telemetry reply alone, and only in the second row. The session import is
        // answered in both, so the run gets as far as its last step.
        reply.stall = !answered && request.path == "/telemetry";
        return reply;
    };
    const QString store = BoardPaths::path(QString::fromLatin1(TelemetryLogger::kTelemetryDirectory));
    QVERIFY(QDir().mkpath(store));
    // Put into the store before the run starts, so that the step has a known file to send. The
    // name follows the store's pattern of a date and a time.
    const QString stored = store + QStringLiteral("/20260101_080000.log");
    const QByteArray record = "{ \"action\" : \"stored before the run\" }\n";
    {
        QFile file(stored);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(record), qint64(record.size()));
    }
    m_unit->press(Qt::Key_Return);
    m_unit->press(Qt::Key_F8);
    if (answered) {
        QTRY_COMPARE_WITH_TIMEOUT(shownPage(page), 7, kUploadWaitMs);
    } else {
        // Page 7 does not come while the post is open, so the arrival of the request is the sign
        // to go on.
        QTRY_VERIFY_WITH_TIMEOUT(!lastRequestTo(m_unit->server, "/telemetry").path.isEmpty(), kUploadWaitMs);
    }
    // After the session, the store's files went to the deployment's address.
    int sessionAt = -1;
    int telemetryAt = -1;
    // Keeps the last session import and the first telemetry post. If the latter comes later, all
    // imports came before all telemetry.
    for (int at = 0; at < m_unit->server.requests.size(); ++at) {
        const QByteArray& path = m_unit->server.requests.at(at).path;
        if (path.startsWith("/farms/") && path.endsWith("/sessions/import"))
            sessionAt = at;
        else if (path == "/telemetry" && telemetryAt < 0)
            telemetryAt = at;
    }
    QVERIFY(sessionAt >= 0);
    QVERIFY2(telemetryAt > sessionAt, qPrintable(QStringLiteral("%1, %2").arg(sessionAt).arg(telemetryAt)));
    // A reference into the server's list, which may grow when events are handled, so it is read in
    // the checks that follow directly and not after a wait.
    const CloudTestRequest& telemetry = m_unit->server.requests.at(telemetryAt);
    QCOMPARE(telemetry.method, QByteArray("POST"));
    QVERIFY(telemetry.headers.value("content-type").startsWith("multipart/form-data"));
    QVERIFY(telemetry.headers.value("authorization").startsWith("Basic "));
    QVERIFY2(telemetry.body.contains(record), telemetry.body.left(400).constData());
    // The part is named by the board's own path and not by the place below the test's root where
    // the file really lies.
    QVERIFY(telemetry.body.contains("filename=\"/mnt/nand/telemetry/20260101_080000.log\""));
    if (answered) {
        // Taken off the store once the service took it.
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(stored), kUploadWaitMs);
        return;
    }
    QCOMPARE(shownPage(page), 6);
    QCOMPARE(m_unit->title(), QStringLiteral("Send to Pellucar LivestockStep 6 of 6"));
    QCOMPARE(m_unit->keys(), QStringLiteral("||Cancel||"));
    saveShot(m_unit->window.get(), QStringLiteral("upload-page6"));
    // The file stays while no answer has come, so a post that is broken off loses no telemetry.
    QVERIFY(QFile::exists(stored));
    // Leaving ends the post; the program runs on.
    m_unit->press(Qt::Key_F9);
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    QTRY_COMPARE_WITH_TIMEOUT(m_unit->server.stalledDropped, 1, kUploadWaitMs);
}

// Not offered by the link menu on this build: opened by its own key action,
// as the menu would.
void TestUploadWizard::licTarget()
{
    m_unit = std::make_unique<UploadUnit>(LcdDisplay::Screen800by480);
    QVERIFY(m_unit->isOpen());
    m_unit->server.handler = [](const CloudTestRequest& request) {
        CloudTestReply reply;
        // Other paths get an empty body. That does not hold the wizard up, because the LIC service
        // passes its host and account checks whatever the reply is.
        reply.body = request.path == "/lic" ? QByteArray("Ok") : QByteArray();
        return reply;
    };
    m_unit->storeAccount(kLic);
    m_unit->press(Qt::Key_F9);
    m_unit->press(Qt::Key_F8);
    // Shows that the menu offers no key for this target, which is why open() cannot be used and
    // the action is made by hand.
    QVERIFY(!m_unit->keys().contains(QStringLiteral("Send to LIC")));
    QSharedPointer<AbstractContextAction> send = changeScreenAction(
        QStringLiteral("Send to LIC"), new UploadLayoutStrategy(nullptr, nullptr, BasePage::LICUploadPage));
    // Runs the action directly in place of a key press. The screen change is complete on return,
    // as the page is looked up at once.
    send->action()->trigger();
    UploaderWidget* page = m_unit->page();
    QVERIFY(page);
    // The LIC wizard reports the same page type as the cloud one, so the type cannot tell the
    // targets apart. The title checked below can.
    QCOMPARE(page->pageType(), BasePage::FarloUploadPage);
    QTRY_COMPARE_WITH_TIMEOUT(shownPage(page), 3, kUploadWaitMs);
    QVERIFY(m_unit->title().startsWith(QStringLiteral("Send to LIC")));
    // Winter, the newest, is the first row.
    m_unit->press(Qt::Key_Return);
    m_unit->press(Qt::Key_F8);
    QTRY_COMPARE_WITH_TIMEOUT(shownPage(page), 7, kUploadWaitMs);
    QCOMPARE(labelText(page, "postSummaryPageStatus"), QStringLiteral("1 session(s) uploaded."));
    // One post for the session and none for an account check, to an address without a farm.
    QCOMPARE(uploadPaths(m_unit->server), (QList<QByteArray>{"/lic"}));
    const CloudTestRequest upload = lastRequestTo(m_unit->server, "/lic");
    // The header is the Base64 form of user name, colon and password, sent with the upload itself.
    QCOMPARE(upload.headers.value("authorization"), "Basic " + (kUser + QLatin1Char(':') + kPassword).toUtf8().toBase64());
    // No header lines: a record a line, identifier, day and weight.
    // In the record table's order, which is not what this checks.
    QList<QStringList> rows = csvRows(upload.body);
    // Sorting the rows makes the comparison independent of the order in which the records were
    // read.
    std::sort(rows.begin(), rows.end());
    // The second record was stored as 288.0 and has to keep its decimal as text. The session's
    // day, 20 June 2026, is written day first.
    const QList<QStringList> expected = {
        {QStringLiteral("982 00013"), QStringLiteral("20/06/2026"), QStringLiteral("301.5")},
        {QStringLiteral("982 00023"), QStringLiteral("20/06/2026"), QStringLiteral("288.0")}};
    QVERIFY2(rows == expected, upload.body.constData());
}

// The wizard is made of widgets and is driven by key presses, so this test needs a full
// QApplication.
QTEST_MAIN(TestUploadWizard)
#include "tst_uploadwizard.moc"
