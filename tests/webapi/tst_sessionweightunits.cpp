// The weight unit changed from kilograms to pounds on the running program:
// animals weighed in kilograms at the keypad stay in their session, which
// keeps its unit; the change says so and recording goes on in a new session
// weighed in pounds. The session summary labels each session's weights with
// its own unit, and the web API states the unit of every record it sends.

#include "resources_fixture.h"

#include "../screens/screens_keys.h"
#include "../weighingscreen/weighingscreen_fixture.h"

#include "customwidgets/customcheckbox.h"
#include "customwidgets/customfocusablelabel.h"
#include "database/animaltablemodel.h"
#include "database/weighttablemodel.h"
#include "database/sessiontablemodel.h"
#include "drafting/abstracttypeoperator.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/generalsetup/generalsetupwidget.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "powermanagement/powersavings.h"
#include "mvp/sessionsummary/sessionsummarybasepagewidget.h"
#include "mvp/sessionsummary/sessionsummarywidget.h"
#include "statemachine/chartnames.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "weighingscreen/dataentryformwidget.h"
#include "weighingscreen/formfielditem.h"
#include "webapi/adswebserver.h"
#include "windowwidgets/infopopup.h"
#include "windowwidgets/subwindow.h"

#include "testsql.h"

#include <QSignalSpy>

namespace {
constexpr int kUnitsCellCode = 2;
constexpr double kKilogramsPerPound = 0.45359237;

QWidget* unitsKeyTarget(MainWindow* window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

InfoPopup* unitsShownPopup(MainWindow* window)
{
    for (InfoPopup* popup : window->findChildren<InfoPopup*>()) {
        if (popup->isVisible())
            return popup;
    }
    return nullptr;
}

template<typename Page>
Page* unitsShownPage(MainWindow* window)
{
    for (SubWindow* sub : window->subWindowList()) {
        if (auto* page = qobject_cast<Page*>(sub->page()))
            return page;
    }
    return nullptr;
}

// The stated unit of each record of the session document, in order.
QStringList unitsOfRecords(const QByteArray& xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return {QStringLiteral("unreadable")};
    QStringList units;
    const QDomNodeList records = document.elementsByTagName(QStringLiteral("ads:animal"));
    for (int i = 0; i < records.size(); ++i) {
        const QDomElement record = records.at(i).toElement();
        if (record.parentNode().parentNode().toElement().tagName() != QLatin1String("ads:session"))
            continue; // the animals' life data
        const QDomElement units_ = record.firstChildElement(QStringLiteral("ads:units"));
        units << (units_.isNull() ? QStringLiteral("none") : units_.text());
    }
    return units;
}
} // namespace

class TestSessionWeightUnits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void unitChangeKeepsEachSessionsUnit();

private:
    void press(Qt::Key key) { QTest::keyClick(unitsKeyTarget(m_fixture.window), key); }
    void goHome();
    // Weighs an animal of that VID at the keypad; its weight record's id.
    qint64 recordWithF1(const QString& vid, double kg);
    SM::ISessionStateMachine* machine() const { return SM::ISessionStateMachine::instance(); }

    WeighingScreenFixture m_fixture;
};

void TestSessionWeightUnits::initTestCase()
{
    QVERIFY(m_fixture.start(true));
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    scale->setVirtualAdcValue(WeighingScreenFixture::counts(0), 0);
    scale->setVirtualLoadCell(kUnitsCellCode, true);
    QVERIFY(WeighingScreenFixture::settle(0));
    Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
        IRecordingSetupModel::WeightRecordingManual);
    QCOMPARE(Singleton<QuorvelApp>::instance().regionalSettingsModel()->weightUnits(), units::weight::Kilograms);
}

void TestSessionWeightUnits::cleanupTestCase()
{
    m_fixture.stop();
}

void TestSessionWeightUnits::goHome()
{
    // F9 is the weighing screen's way home; other screens go back with Escape.
    if (IsOnScreen<WeighingScreenLayoutStrategy>())
        press(Qt::Key_F9);
    for (int i = 0; i < 5 && !QTest::qWaitFor([] { return IsOnScreen<HomeScreenLayoutStrategy>(); }, 500); ++i)
        press(Qt::Key_Escape);
    QTRY_VERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
}

qint64 TestSessionWeightUnits::recordWithF1(const QString& vid, double kg)
{
    MainWindow* window = m_fixture.window;
    if (!IsOnScreen<WeighingScreenLayoutStrategy>())
        press(Qt::Key_F11);
    if (!QTest::qWaitFor([] { return IsOnScreen<WeighingScreenLayoutStrategy>(); }))
        return -1;
    if (!TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid) SELECT ? WHERE NOT EXISTS (SELECT 1 FROM "
                                      "AnimalTable WHERE vid = ?)"),
                       {vid, vid}))
        return -1;
    DataEntryFormWidget* form = nullptr;
    const auto mainForm = [window, &form] {
        for (DataEntryFormWidget* shown : window->findChildren<DataEntryFormWidget*>()) {
            if (shown->isViewMainForm() && shown->isVisible())
                form = shown;
        }
        return form != nullptr;
    };
    if (!QTest::qWaitFor(mainForm))
        return -1;
    QWidget* vidEditor = nullptr;
    for (QWidget* editor : form->editorWidgets()) {
        if (editor->objectName() == AnimalTableModel::kVIDColumnName)
            vidEditor = editor;
    }
    if (!vidEditor)
        return -1;
    form->setFieldFocus(WeighingScreenFixture::fields()->getField(AnimalTableModel::kVIDColumnName, true), nullptr);
    if (!QTest::qWaitFor([vidEditor] { return QApplication::focusWidget() == vidEditor; }))
        return -1;
    QTest::keyClicks(vidEditor, vid);
    QTest::keyClick(vidEditor, Qt::Key_Return);
    if (!QTest::qWaitFor([this] { return machine()->isInState(SM::ChartNames::kAnimalRecordOpen); }))
        return -1;
    // The engine shows the load in the unit in force.
    const double shown = Singleton<QuorvelApp>::instance().regionalSettingsModel()->weightUnits() == units::weight::Pounds
        ? kg / kKilogramsPerPound
        : kg;
    WeighingScreenFixture::scale()->setVirtualAdcValue(WeighingScreenFixture::counts(kg), 0);
    if (!QTest::qWaitFor(
            [shown] {
                return WeighingScreenFixture::scale()->isStable()
                    && qAbs(WeighingScreenFixture::scale()->weight() - shown) < 1.0;
            },
            WeighingScreenFixture::kWeighingSettleMs))
        return -1;
    QSignalSpy recorded(machine()->getSignaller(), &SM::StateMachineSignaller::weightRecorded);
    if (!QTest::qWaitFor(
            [this] {
                return LiveWeightModel::_instance->isStable() && LiveWeightModel::_instance->isValidWeight()
                    && !machine()->isRecordKeyLockout();
            },
            WeighingScreenFixture::kWeighingSettleMs))
        return -1;
    press(Qt::Key_F1);
    if (!QTest::qWaitFor([&recorded] { return recorded.count() == 1; }))
        return -1;
    const qint64 weightId = TestSql::value(QStringLiteral("SELECT w.weightid FROM WeightTable AS w JOIN AnimalTable AS "
                                                          "a ON a.animalid = w.animalid WHERE a.vid = ? ORDER BY "
                                                          "w.weightid DESC LIMIT 1"),
                                           {vid})
                                .toLongLong();
    if (!WeighingScreenFixture::settle(0))
        return -1;
    return weightId;
}

// Two animals weighed in kg, the unit set to lb on General Setup, a third
// animal weighed: the first session keeps its kg weights and its kg label,
// the third weight is in lb in a session of its own, and the documents say
// which unit each record's weight is in.
void TestSessionWeightUnits::unitChangeKeepsEachSessionsUnit()
{
    MainWindow* window = m_fixture.window;
    ADSWebServer::Services services;
    services.securityManager = Singleton<QuorvelApp>::instance().securityManager();
    services.powerSavings = Singleton<QuorvelApp>::instance().powerSavings();
    ADSWebServer server(nullptr, QHostAddress::LocalHost, 0, services);
    QVERIFY(server.isListening());

    const qint64 kgSession = CurrentSessionModel::_instance->currentSessionId();
    const qint64 first = recordWithF1(QStringLiteral("U1"), 64.0);
    QVERIFY(first != -1);
    QVERIFY(recordWithF1(QStringLiteral("U2"), 71.0) != -1);
    const QString weightsOf = QStringLiteral("SELECT group_concat(weight, ',') FROM (SELECT weight FROM WeightTable "
                                             "WHERE sessionid = ? ORDER BY weightid)");
    const QString kgWeights = TestSql::value(weightsOf, {kgSession}).toString();
    QCOMPARE(kgWeights, QStringLiteral("64.0,71.0"));

    // Drafting limits of 400 and 450 kg, a target of 500 kg for a breed.
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    DraftingSetupModel* drafting = app.draftingSetupModel();
    for (const QString& limit : {QStringLiteral("400"), QStringLiteral("450")}) {
        DraftRule rule(WeighingScreenFixture::fields());
        DraftCondition condition = rule.newDraftCondition();
        condition.setField(WeightTableModel::kWeightColumnName);
        condition.setOperatorText(AbstractTypeOperator::kLessThanOperatorString());
        condition.setValue(limit);
        rule.conditions() = {condition};
        drafting->draftingRules().rules().append(rule);
    }
    drafting->notifyConfigurationChanged();
    app.fieldSettingsModel()->setTargetWeightBreedWeights({{QStringLiteral("Angus"), QStringLiteral("500")}});
    app.fieldSettingsModel()->setTargetWeightInDTT(300);
    const auto limits = [drafting] {
        QStringList values;
        for (const DraftRule& rule : drafting->draftingRules().rules()) {
            for (const DraftCondition& condition : rule.conditions()) {
                if (condition.field() && condition.field()->name() == WeightTableModel::kWeightColumnName)
                    values << condition.value().toString();
            }
        }
        return values;
    };
    QCOMPARE(limits(), QStringList({QStringLiteral("400"), QStringLiteral("450")}));

    // General Setup by keys: home, Settings, the menu's second page, General.
    goHome();
    press(Qt::Key_F7);
    press(Qt::Key_F8);
    press(Qt::Key_F7);
    QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Settings > General"));
    GeneralSetupWidget* setup = unitsShownPage<GeneralSetupWidget>(window);
    QVERIFY(setup);
    auto* imperial = setup->findChild<CustomCheckBox*>(QStringLiteral("generalSetupImperial"));
    QVERIFY(imperial);
    imperial->click();
    QCOMPARE(Singleton<QuorvelApp>::instance().regionalSettingsModel()->weightUnits(), units::weight::Pounds);

    // The change says where the records go; the kg session is left as it was.
    const qint64 lbSession = CurrentSessionModel::_instance->currentSessionId();
    QVERIFY(lbSession != kgSession);
    QTRY_VERIFY(unitsShownPopup(window));
    const QString told = unitsShownPopup(window)->popupPage()->descriptionLabel()->text();
    QVERIFY2(told.contains(QStringLiteral("keeps its weights in kg"))
                 && told.contains(SessionTableModel::_instance->getSessionName(lbSession)),
             qPrintable(told));
    // Limits and targets stand for the same loads, converted, not relabelled.
    QCOMPARE(limits(), QStringList({QStringLiteral("881.8"), QStringLiteral("992.1")}));
    QCOMPARE(app.fieldSettingsModel()->targetWeightBreedWeights().value(QStringLiteral("Angus")).toString(),
             QStringLiteral("1102.3"));
    QCOMPARE(app.fieldSettingsModel()->targetWeightInDTT(), 661);
    QCOMPARE(SessionTableModel::sessionWeightUnits(kgSession), units::weight::Kilograms);
    QCOMPARE(SessionTableModel::sessionWeightUnits(lbSession), units::weight::Pounds);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!unitsShownPopup(window));
    goHome();

    // The first animal weighed again at 64 kg reads in lb, in the new
    // session, and gains nothing from its 64 kg.
    const qint64 third = recordWithF1(QStringLiteral("U1"), 64.0);
    QVERIFY(third != -1);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT sessionid FROM WeightTable WHERE weightid = ?"), {third}).toLongLong(),
             lbSession);
    const double pounds =
        TestSql::value(QStringLiteral("SELECT weight FROM WeightTable WHERE weightid = ?"), {third}).toDouble();
    QVERIFY2(qAbs(pounds * kKilogramsPerPound - 64.0) < 1.0, qPrintable(QString::number(pounds)));
    const QString gainsOf = QStringLiteral("SELECT %1 FROM WeightTable WHERE weightid = ?");
    const double previous = TestSql::value(gainsOf.arg(WeightTableModel::kPreviousWeightColumnName), {third}).toDouble();
    QVERIFY2(qAbs(previous - 64.0 / kKilogramsPerPound) < 0.2, qPrintable(QString::number(previous)));
    const double gain = TestSql::value(gainsOf.arg(WeightTableModel::kWeightGainColumnName), {third}).toDouble();
    QVERIFY2(qAbs(gain) < 2.0, qPrintable(QString::number(gain)));
    QCOMPARE(TestSql::value(weightsOf, {kgSession}).toString(), kgWeights);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT sessionmax FROM SessionTable WHERE sessionid = ?"), {kgSession})
                 .toDouble(),
             71.0);

    // View Sessions: each session's statistics under its own unit.
    goHome();
    press(Qt::Key_F6);
    QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Session > Summary"));
    SessionSummaryWidget* summary = nullptr;
    QTRY_VERIFY((summary = window->findChild<SessionSummaryWidget*>()) != nullptr);
    const auto averageUnits = [summary] {
        for (FormFieldItem* item : summary->findChildren<FormFieldItem*>()) {
            for (const QSharedPointer<Field>& field : item->fields()) {
                if (field && field->name() == SessionTableModel::kSessionAverageColumnName)
                    return item->unitsLabel() ? item->unitsLabel()->text() : QString();
            }
        }
        return QStringLiteral("no average");
    };
    summary->setSessionIdToShow(kgSession);
    QTRY_COMPARE(averageUnits(), QStringLiteral("kg"));
    QTRY_COMPARE(summary->itemValue(SessionTableModel::kSessionAverageColumnName).toDouble(), 67.5);
    summary->setSessionIdToShow(lbSession);
    QTRY_COMPARE(averageUnits(), QStringLiteral("lb"));
    goHome();

    // The web API states each record's unit; the kg session read and put
    // back unchanged keeps its weights.
    const ResReply kgRead = resRequest(server.serverPort(), "GET", "/sessions/" + QByteArray::number(kgSession));
    QCOMPARE(kgRead.status, 200);
    QCOMPARE(unitsOfRecords(kgRead.body), QStringList({QStringLiteral("kg"), QStringLiteral("kg")}));
    const ResReply lbRead = resRequest(server.serverPort(), "GET", "/sessions/" + QByteArray::number(lbSession));
    QCOMPARE(lbRead.status, 200);
    QCOMPARE(unitsOfRecords(lbRead.body), QStringList({QStringLiteral("lb")}));
    const ResReply put =
        resRequest(server.serverPort(), "PUT", "/sessions/" + QByteArray::number(kgSession), kgRead.body);
    QCOMPARE(put.status, 200);
    QCOMPARE(TestSql::value(weightsOf, {kgSession}).toString(), kgWeights);
    // A document that says its weights are in lb is not written into the kg
    // session as if they were kg.
    QByteArray relabelled = kgRead.body;
    relabelled.replace("<ads:units>kg</ads:units>", "<ads:units>lb</ads:units>");
    const ResReply refused =
        resRequest(server.serverPort(), "PUT", "/sessions/" + QByteArray::number(kgSession), relabelled);
    QCOMPARE(refused.status, 400);
    QVERIFY2(resElementText(refused.body, QStringLiteral("ads:returnMessage")).contains(QStringLiteral("lb")),
             refused.body.constData());
    QCOMPARE(TestSql::value(weightsOf, {kgSession}).toString(), kgWeights);
}

QTEST_MAIN(TestSessionWeightUnits)
#include "tst_sessionweightunits.moc"
