// The program's start-up, run in this process on a board whose settings
// document was written in another element order than today's clients (as an
// older program wrote it, without the field settings): every element still
// reaches its client, the clients are the eighteen of every settings document
// in their order, and the next save writes the document in that order.

#include "database/weightrecordinghistorymodel.h"
#include "drugs/drugmanager.h"
#include "field/fieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "hardware/bluetoothmanager.h"
#include "mvp/accounts/accountsettingsmanager.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "programobjects.h"
#include "startup/quorvelapp.h"
#include "security/securitymanager.h"
#include "settings/favouriteclient.h"
#include "statemachine/sessionstatemachine.h"
#include "testboard.h"

#include <QDomDocument>
#include <QFile>
#include <QtTest>

namespace {
const QString kClientOrderDocument = QStringLiteral("/mnt/nand/settings_current.kvfav");

QByteArray clientOrderReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The element names under "Settings", in document order.
QStringList clientOrderElements(const QDomDocument& document)
{
    QStringList names;
    const QDomElement settings = document.documentElement().firstChildElement(QStringLiteral("Settings"));
    for (QDomElement e = settings.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

void clientOrderSetValue(QDomDocument& document, const QString& client, const QString& name, const QString& value)
{
    QDomElement element = document.documentElement()
                              .firstChildElement(QStringLiteral("Settings"))
                              .firstChildElement(client)
                              .firstChildElement(name);
    while (element.hasChildNodes())
        element.removeChild(element.firstChild());
    element.appendChild(document.createTextNode(value));
}

// The delivered factory document of the simulated board's model with its
// elements in reverse order, without the field settings, and a few values
// that differ from the defaults.
QByteArray olderOrderDocument()
{
    QDomDocument document;
    if (!document.setContent(clientOrderReadFile(QStringLiteral(":/model_favourites/lw73_en_default.kvfav"))))
        return QByteArray();
    QDomElement settings = document.documentElement().firstChildElement(QStringLiteral("Settings"));
    QList<QDomElement> elements;
    for (QDomElement e = settings.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        elements.prepend(e);
    for (const QDomElement& element : elements) {
        settings.removeChild(element);
        if (element.tagName() != QLatin1String("FieldSettings"))
            settings.appendChild(element);
    }
    clientOrderSetValue(document, QStringLiteral("GeneralSettings"), QStringLiteral("sound"), QStringLiteral("low"));
    clientOrderSetValue(document, QStringLiteral("GeneralSettings"), QStringLiteral("finishedFirstTimeSetupWizard"),
                        QStringLiteral("true"));
    clientOrderSetValue(document, QStringLiteral("RegionalSettings"), QStringLiteral("CountryCode"),
                        QStringLiteral("us"));
    clientOrderSetValue(document, QStringLiteral("RecordingSetupModel"), QStringLiteral("weightRecording"),
                        QStringLiteral("weight_recording_auto_no_id"));
    return document.toByteArray(1);
}

// Every settings document's clients, in their order.
const QStringList& clientOrder()
{
    static const QStringList kOrder {
        "DrugManager",       "FieldLayoutSetup",   "WeighingSetupModel",        "Vuda4WeighingSetupModel",
        "Favourites",        "DraftingSetupModel", "GeneralSettings",           "SessionStatisticsSettings",
        "RegionalSettings",  "BluetoothManager",   "SessionStateMachine",       "RecordingSetupModel",
        "FieldSettings",     "SerialPortSettings", "WeighScale",                "features",
        "AccountManager",    "SecurityManager"};
    return kOrder;
}
} // namespace

class TestSettingsClientOrder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void olderOrderIsRead();
    void eighteenClientsInOrder();
    void savedInClientOrder();

private:
    TestBoard m_board;
    QObject* m_parent = nullptr;
    int m_logBefore = 0;
    QStringList m_olderOrder;
};

void TestSettingsClientOrder::initTestCase()
{
    QVERIFY(m_board.isValid());
    const QByteArray older = olderOrderDocument();
    QVERIFY(!older.isEmpty());
    QDomDocument document;
    QVERIFY(document.setContent(older));
    m_olderOrder = clientOrderElements(document);
    // Another order indeed, and one that lacks a client's element.
    QVERIFY(m_olderOrder.size() > 2);
    QCOMPARE(m_olderOrder.first(), QStringLiteral("features"));
    QVERIFY(!m_olderOrder.contains(QStringLiteral("FieldSettings")));
    QVERIFY(m_board.writeFile(kClientOrderDocument, older));

    m_logBefore = TestSupport::logText().size();
    QString reason;
    m_parent = TestSupport::startProgramObjects(false, &reason);
    QVERIFY2(m_parent, qPrintable(reason));
}

void TestSettingsClientOrder::cleanupTestCase()
{
    WeightRecordingHistoryModel::m_instance.reset();
    delete m_parent;
}

void TestSettingsClientOrder::olderOrderIsRead()
{
    const QString log = TestSupport::logText().mid(m_logBefore);
    QVERIFY2(log.contains(QLatin1String("Initialise::everything")), "the start-up's log was not read");
    QVERIFY2(!log.contains(QLatin1String("Factory defaults failed to load settings_current.kvfav file")),
             qPrintable(log.left(20000)));
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    QCOMPARE(app.generalSetupModel()->sound(), IGeneralSetupModel::SOUND_LOW);
    QVERIFY(app.generalSetupModel()->isFinishedFirstTimeSetupWizard());
    QCOMPARE(app.regionalSettingsModel()->countryCode(), QStringLiteral("us"));
    QCOMPARE(app.recordingSetupModel()->weightRecording(), IRecordingSetupModel::WeightRecordingAutoNoId);
}

void TestSettingsClientOrder::eighteenClientsInOrder()
{
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    const QList<FavouriteClient*> clients = app.favouriteClients();
    QStringList roots;
    for (FavouriteClient* client : clients)
        roots << client->rootNode();
    QCOMPARE(roots, clientOrder());
    // Each is the program's own object, as the accessors hand it out.
    QCOMPARE(clients.at(0), static_cast<FavouriteClient*>(app._drugManager()));
    QCOMPARE(clients.at(1), static_cast<FavouriteClient*>(app._fieldManager(false)->layouts()));
    QCOMPARE(clients.at(9), static_cast<FavouriteClient*>(app.bluetoothManager()));
    QCOMPARE(clients.at(10), static_cast<FavouriteClient*>(SM::SessionStateMachine::_instance));
    QCOMPARE(clients.at(11), static_cast<FavouriteClient*>(app.recordingSetupModel()));
    QCOMPARE(clients.at(16), static_cast<FavouriteClient*>(app.accountSettingsManager()));
    QCOMPARE(clients.at(17), static_cast<FavouriteClient*>(app._securityManager()));
}

void TestSettingsClientOrder::savedInClientOrder()
{
    QVERIFY(Singleton<QuorvelApp>::instance().saveCurrentSettings());
    QDomDocument document;
    QVERIFY(document.setContent(clientOrderReadFile(m_board.path(kClientOrderDocument))));
    const QStringList written = clientOrderElements(document);
    // The unit's own document: every client's element in client order, but
    // the drugs and field layouts (they travel in favourites only) and the
    // users (kept in their tables).
    QStringList expected = clientOrder();
    for (const char* favouriteOnly : {"DrugManager", "FieldLayoutSetup", "SecurityManager"})
        expected.removeOne(QLatin1String(favouriteOnly));
    QCOMPARE(written, expected);
    // The field settings the older document lacked are back.
    QVERIFY(!m_olderOrder.contains(QStringLiteral("FieldSettings")));
    const QDomElement general = document.documentElement()
                                    .firstChildElement(QStringLiteral("Settings"))
                                    .firstChildElement(QStringLiteral("GeneralSettings"));
    QCOMPARE(general.firstChildElement(QStringLiteral("sound")).text(), QStringLiteral("low"));
}

QTEST_MAIN(TestSettingsClientOrder)
#include "tst_settingsclientorder.moc"
