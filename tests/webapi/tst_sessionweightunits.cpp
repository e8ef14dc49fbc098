// The weight unit changed from kilograms to pounds on the running program:
// animals weighed in kilograms at the keypad stay in their session, which
// keeps its unit; the change says so and recording goes on in a new session
// weighed in pounds. The session summary labels each session's weights with
// its own unit, and the web API states the unit of every record it sends.

#include "programwebserver.h"
#include "resources_fixture.h"

#include "../screens/screens_keys.h"
#include "../weighingscreen/weighingscreen_fixture.h"

#include "animals/animalfullhistorypresenter.h"
#include "animals/animalfullhistorywidget.h"
#include "animals/animalsummarywidget.h"
#include "contextaction/actionobject.h"
#include "contextaction/moveanimalscreencontextaction.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcurveplot.h"
#include "customwidgets/customhistogram.h"
#include "customwidgets/sessionlineeditwidget.h"
#include "customwidgets/sessionselectorwidget.h"
#include "database/animalfullhistorymodel.h"
#include "database/weightrecordinghistorymodel.h"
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
#include "mvp/farlo/csvexporter.h"
#include "mvp/farlo/customuploadservice.h"
#include "mvp/farlo/jsonexporter.h"
#include "mvp/farlo/licuploadservice.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/moveanimal/moveanimalpresenter.h"
#include "mvp/moveanimal/moveanimalwidget.h"
#include "mvp/savetousbstick/savetousbstickpresenter.h"
#include "mvp/weightcurve/weightcurveplot.h"
#include "mvp/weighthistogram/weighthistogrampresenter.h"
#include "mvp/weighthistogram/weighthistogramwidget.h"
#include "platform/boardpaths.h"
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
#include "weighingscreen/tablemenuactions.h"
#include "webapi/adswebserver.h"
#include "windowwidgets/infopopup.h"
#include "windowwidgets/subwindow.h"

#include "testshots.h"
#include "testsql.h"

#include <qwt_plot_curve.h>
#include <qwt_text.h>

#include <QAbstractItemView>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {
constexpr int kUnitsCellCode = 2;
// The pound is defined as this many kilograms, so dividing by it turns kilograms into pounds: 64 /
// 0.45359237 is 141.096. Multiplying turns a stored pound weight back, as the check of the third
// weighing does.
constexpr double kKilogramsPerPound = 0.45359237;

// Sends keys where a real key press would go. The window stands in while no widget has the focus,
// since QTest cannot click a key on a null widget.
QWidget* unitsKeyTarget(MainWindow* window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

// Popups are found among the window's children, and a closed one may still be there, so visibility
// decides. The result is null while none is shown; callers wait for it with QTRY_VERIFY before
// they read the text.
InfoPopup* unitsShownPopup(MainWindow* window)
{
    for (InfoPopup* popup : window->findChildren<InfoPopup*>()) {
        if (popup->isVisible())
            return popup;
    }
    return nullptr;
}

// Finds an open page by its type, without asking whether it is the one in front. Callers check the
// screen title first and test the result for null.
template<typename Page>
Page* unitsShownPage(MainWindow* window)
{
    for (SubWindow* sub : window->subWindowList()) {
        if (auto* page = qobject_cast<Page*>(sub->page()))
            return page;
    }
    return nullptr;
}

// Every weight record and session, to see that a refused move changed none.
QString unitsMoveTables()
{
    // A record without a weight must stay in the text: in SQLite, joining NULL with || gives NULL,
    // and group_concat leaves NULLs out, so ifnull writes an empty weight instead. Two records in
    // session 1 beside a session 2 read as "1:1:64.0,2:1:71.0|1,2", so a changed weight, a changed
    // session or an added session makes the text differ.
    return TestSql::value(QStringLiteral("SELECT group_concat(r, ',') FROM (SELECT weightid || ':' || sessionid || ':' "
                                         "|| ifnull(weight, '') AS r FROM WeightTable ORDER BY weightid)"))
               .toString()
        + QLatin1Char('|') + TestSql::value(QStringLiteral("SELECT group_concat(sessionid, ',') FROM SessionTable")).toString();
}

// The bytes an exporter gives for the session.
QByteArray unitsExported(ICSVExporter& exporter, qint64 sessionId)
{
    // The session has to be exported before the device is opened for reading. A failure gives a
    // text of its own, so that it cannot pass for an export that is merely empty.
    if (!exporter.exportSession(sessionId) || !exporter.open(QIODevice::ReadOnly))
        return QByteArray("not exported");
    QByteArray bytes;
    char buffer[4096];
    // Reading ends at 0, the end of the data, and at a negative result, an error. Either way the
    // bytes gathered so far are returned.
    for (qint64 read = 0; (read = exporter.read(buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, int(read));
    return bytes;
}

// The stated unit of each record of the session document, in order.
QStringList unitsOfRecords(const QByteArray& xml)
{
    QDomDocument document;
    // The document is parsed without namespace processing, so the element names below are matched
    // as written, prefix included. Text that is not XML gives one entry that equals no unit and
    // fails the comparison.
    if (!document.setContent(xml))
        return {QStringLiteral("unreadable")};
    QStringList units;
    const QDomNodeList records = document.elementsByTagName(QStringLiteral("ads:animal"));
    for (int i = 0; i < records.size(); ++i) {
        const QDomElement record = records.at(i).toElement();
        // elementsByTagName finds the tag at any depth. A weighing is told apart by its place, two
        // levels below the session element.
        if (record.parentNode().parentNode().toElement().tagName() != QLatin1String("ads:session"))
            continue; // the animals' life data
        const QDomElement units_ = record.firstChildElement(QStringLiteral("ads:units"));
        // A record without a unit still adds an entry, so the list keeps one entry per weighing
        // and a gap shows up at its position.
        units << (units_.isNull() ? QStringLiteral("none") : units_.text());
    }
    return units;
}
} // namespace

// Qt Test runs the private slots in the order they are declared, and these tests depend on it: the
// first weighs the animals and leaves the two session ids, the later ones work on those sessions.
// A _data slot runs just before its own test, which is why the last one can build its row names
// from the ids. Adding or reordering slots must keep unitChangeKeepsEachSessionsUnit first.
class TestSessionWeightUnits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void unitChangeKeepsEachSessionsUnit();
    void moveIntoAnotherUnitIsRefused_data();
    void moveIntoAnotherUnitIsRefused();
    void eachWeightStatesItsSessionsUnit_data();
    void eachWeightStatesItsSessionsUnit();

private:
    // The target is looked up again at each press, because one key may open a screen or popup that
    // takes the focus before the next.
    void press(Qt::Key key) { QTest::keyClick(unitsKeyTarget(m_fixture.window), key); }
    void goHome();
    // Weighs an animal of that VID at the keypad; its weight record's id.
    qint64 recordWithF1(const QString& vid, double kg);
    SM::ISessionStateMachine* machine() const { return SM::ISessionStateMachine::instance(); }
    // Presses the soft key of that text; false when none shows it.
    bool pressSoftKey(const QString& text);
    // What the screens and exports show of the two sessions, read once.
    void observeLabels();

    WeighingScreenFixture m_fixture;
    // Left by unitChangeKeepsEachSessionsUnit: the session weighed in kg
    // (U1 64 kg, U2 71 kg) and the one in lb (U1 again, 64 kg as lb).
    qint64 m_kgSession = -1;
    qint64 m_lbSession = -1;
    // Maps a description to the text seen, such as "history 7" to "64.0 kg" for a session with id
    // 7. It is empty until the first row of eachWeightStatesItsSessionsUnit fills it, and the keys
    // must match the "what" column of that test's data exactly.
    QMap<QString, QString> m_observed;
};

void TestSessionWeightUnits::initTestCase()
{
    QVERIFY(m_fixture.start(true));
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    scale->setVirtualAdcValue(WeighingScreenFixture::counts(0), 0);
    scale->setVirtualLoadCell(kUnitsCellCode, true);
    // The scale has to rest at zero before the first animal is weighed, so that the readings that
    // follow belong to the loads set by the test.
    QVERIFY(WeighingScreenFixture::settle(0));
    // With manual recording a weight is stored by the F1 press in recordWithF1, which counts on
    // one recorded signal per press.
    Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
        IRecordingSetupModel::WeightRecordingManual);
    // The whole test starts from kilograms; in any other unit the first session would not be the
    // kg session the later checks speak of.
    QCOMPARE(Singleton<QuorvelApp>::instance().regionalSettingsModel()->weightUnits(), units::weight::Kilograms);
}

void TestSessionWeightUnits::cleanupTestCase()
{
    m_fixture.stop();
}

// Each round first waits up to half a second for the home screen and presses a key only if it has
// not come, so no key is sent once home is reached. Six presses are the limit; the last check then
// fails if home is still not shown. Starting from the home screen presses nothing.
void TestSessionWeightUnits::goHome()
{
    // F9 is the weighing screen's way home; other screens go back with
    // Escape, the animal screens to the weighing screen.
    for (int i = 0; i < 6 && !QTest::qWaitFor([] { return IsOnScreen<HomeScreenLayoutStrategy>(); }, 500); ++i)
        press(IsOnScreen<WeighingScreenLayoutStrategy>() ? Qt::Key_F9 : Qt::Key_Escape);
    QTRY_VERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
}

// Works as a user would: open the weighing screen, type the VID, put the load on, wait for a
// steady weight, press F1. It returns a value, so the QVERIFY macros, which leave with a plain
// return, cannot be used; a step that times out gives -1 and the caller's check reports it. The
// load is given in kilograms whatever unit is in force.
qint64 TestSessionWeightUnits::recordWithF1(const QString& vid, double kg)
{
    MainWindow* window = m_fixture.window;
    if (!IsOnScreen<WeighingScreenLayoutStrategy>())
        press(Qt::Key_F11);
    if (!QTest::qWaitFor([] { return IsOnScreen<WeighingScreenLayoutStrategy>(); }))
        return -1;
    // The animal is added only if its VID is not there yet, so weighing U1 a second time reuses
    // the same animal and finds its earlier weight. The VID is bound twice, once for the insert
    // and once for the test.
    if (!TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid) SELECT ? WHERE NOT EXISTS (SELECT 1 FROM "
                                      "AnimalTable WHERE vid = ?)"),
                       {vid, vid}))
        return -1;
    DataEntryFormWidget* form = nullptr;
    // The search is repeated at each poll, because the form may appear some time after the screen
    // has changed. It takes a visible form that is in its main view.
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
    // The focus may arrive after the call returns. Typing before the editor has it could send the
    // first characters elsewhere, so the wait comes before the keys.
    form->setFieldFocus(WeighingScreenFixture::fields()->getField(AnimalTableModel::kVIDColumnName, true), nullptr);
    if (!QTest::qWaitFor([vidEditor] { return QApplication::focusWidget() == vidEditor; }))
        return -1;
    QTest::keyClicks(vidEditor, vid);
    QTest::keyClick(vidEditor, Qt::Key_Return);
    // Return on the VID opens the animal's record. The load goes on after that, so the weight
    // belongs to this animal.
    if (!QTest::qWaitFor([this] { return machine()->isInState(SM::ChartNames::kAnimalRecordOpen); }))
        return -1;
    // The engine shows the load in the unit in force.
    const double shown = Singleton<QuorvelApp>::instance().regionalSettingsModel()->weightUnits() == units::weight::Pounds
        ? kg / kKilogramsPerPound
        : kg;
    // The load is set in kilograms but compared in the unit shown: 64 kg must read within 1.0 of
    // 64 in kilograms, or within 1.0 of 141.1 in pounds. A stable reading of the previous load
    // therefore does not end the wait.
    WeighingScreenFixture::scale()->setVirtualAdcValue(WeighingScreenFixture::counts(kg), 0);
    if (!QTest::qWaitFor(
            [shown] {
                return WeighingScreenFixture::scale()->isStable()
                    && qAbs(WeighingScreenFixture::scale()->weight() - shown) < 1.0;
            },
            WeighingScreenFixture::kWeighingSettleMs))
        return -1;
    // The spy has to exist before F1 is pressed, or a signal sent during the key press would be
    // missed.
    QSignalSpy recorded(machine()->getSignaller(), &SM::StateMachineSignaller::weightRecorded);
    // A steady scale is not enough: the live weight must also be stable and valid in the model,
    // and the record key out of its lockout, before F1 is pressed.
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
    // An animal can have several weight records, as U1 does after its second weighing. The highest
    // id is the newest, the one just made.
    const qint64 weightId = TestSql::value(QStringLiteral("SELECT w.weightid FROM WeightTable AS w JOIN AnimalTable AS "
                                                          "a ON a.animalid = w.animalid WHERE a.vid = ? ORDER BY "
                                                          "w.weightid DESC LIMIT 1"),
                                           {vid})
                                .toLongLong();
    // The weighing is finished only when the scale is back at zero, which leaves an empty scale
    // for the next animal.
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
    const std::unique_ptr<ADSWebServer> server = startProgramWebServer();
    QVERIFY(server->isListening());

    // The id is read before anything is weighed. Both kg weights are expected in this session, and
    // after the change it tells the old session from the new one.
    const qint64 kgSession = CurrentSessionModel::_instance->currentSessionId();
    m_kgSession = kgSession;
    const qint64 first = recordWithF1(QStringLiteral("U1"), 64.0);
    QVERIFY(first != -1);
    QVERIFY(recordWithF1(QStringLiteral("U2"), 71.0) != -1);
    // Gives a session's weights in the order they were recorded as one text, "64.0,71.0" for the
    // kg session. The text is kept and compared again after the third weighing, after the
    // unchanged PUT and after the refused one.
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
    // Reads the limits afresh from the model at each call, so the same lambda serves before and
    // after the change. Conditions on other fields are passed over.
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
    // Checks the starting point: the two limits just added are the only weight conditions, so the
    // comparison after the change concerns these two.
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
    // The click must take effect at once: the checks of the unit and of the current session that
    // follow do not wait.
    imperial->click();
    QCOMPARE(Singleton<QuorvelApp>::instance().regionalSettingsModel()->weightUnits(), units::weight::Pounds);

    // The change says where the records go; the kg session is left as it was.
    const qint64 lbSession = CurrentSessionModel::_instance->currentSessionId();
    QVERIFY(lbSession != kgSession);
    m_lbSession = lbSession;
    QTRY_VERIFY(unitsShownPopup(window));
    const QString told = unitsShownPopup(window)->popupPage()->descriptionLabel()->text();
    // The message must name both halves of the change: the unit the old session keeps, and the
    // name of the new session that takes the records from now on.
    QVERIFY2(told.contains(QStringLiteral("keeps its weights in kg"))
                 && told.contains(SessionTableModel::_instance->getSessionName(lbSession)),
             qPrintable(told));
    // Limits and targets stand for the same loads, converted, not relabelled.
    QCOMPARE(limits(), QStringList({QStringLiteral("881.8"), QStringLiteral("992.1")}));
    // Dividing by 0.45359237 gives the expected numbers: 400 becomes 881.85 and 450 becomes
    // 992.08, kept as 881.8 and 992.1, and the target of 500 becomes 1102.31, kept as 1102.3. The
    // daily target setting is a whole number, so 300 becomes 661.39 and is held as 661.
    QCOMPARE(app.fieldSettingsModel()->targetWeightBreedWeights().value(QStringLiteral("Angus")).toString(),
             QStringLiteral("1102.3"));
    QCOMPARE(app.fieldSettingsModel()->targetWeightInDTT(), 661);
    QCOMPARE(SessionTableModel::sessionWeightUnits(kgSession), units::weight::Kilograms);
    QCOMPARE(SessionTableModel::sessionWeightUnits(lbSession), units::weight::Pounds);
    // The popup has the focus and takes the key. It must be gone before goHome, whose own keys
    // would otherwise go to it.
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
    // The stored pounds are turned back to kilograms: 141 gives 63.96, within the 1 kg allowed. A
    // stored 64, the kilogram number under a pound label, would give 29.03 and fail.
    QVERIFY2(qAbs(pounds * kKilogramsPerPound - 64.0) < 1.0, qPrintable(QString::number(pounds)));
    const QString gainsOf = QStringLiteral("SELECT %1 FROM WeightTable WHERE weightid = ?");
    // The previous weight is the kg session's 64 expressed in pounds, 141.1. The margin of 0.2
    // leaves room for rounding to one decimal but not for an unconverted 64.
    const double previous = TestSql::value(gainsOf.arg(WeightTableModel::kPreviousWeightColumnName), {third}).toDouble();
    QVERIFY2(qAbs(previous - 64.0 / kKilogramsPerPound) < 0.2, qPrintable(QString::number(previous)));
    // Same load, so the gain is close to zero: 141 less 141.1. Subtracting the kilogram number
    // instead would show a gain of 77.
    const double gain = TestSql::value(gainsOf.arg(WeightTableModel::kWeightGainColumnName), {third}).toDouble();
    QVERIFY2(qAbs(gain) < 2.0, qPrintable(QString::number(gain)));
    QCOMPARE(TestSql::value(weightsOf, {kgSession}).toString(), kgWeights);
    // The kg session's maximum is still U2's 71 kg. Had the pound weight been counted into this
    // session, 141 would stand here.
    QCOMPARE(TestSql::value(QStringLiteral("SELECT sessionmax FROM SessionTable WHERE sessionid = ?"), {kgSession})
                 .toDouble(),
             71.0);

    // View Sessions: each session's statistics under its own unit.
    goHome();
    press(Qt::Key_F6);
    QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Session > Summary"));
    SessionSummaryWidget* summary = nullptr;
    QTRY_VERIFY((summary = window->findChild<SessionSummaryWidget*>()) != nullptr);
    // Looks for the form item that holds the session average and gives the text of its unit label.
    // An item without a label gives an empty text and a missing item "no average", so the two
    // failures can be told apart in the output.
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
    // The average of 64 and 71 is 67.5, in the kilograms they were weighed in. The page may fill
    // in after the session is set, so the value is waited for.
    QTRY_COMPARE(summary->itemValue(SessionTableModel::kSessionAverageColumnName).toDouble(), 67.5);
    summary->setSessionIdToShow(lbSession);
    QTRY_COMPARE(averageUnits(), QStringLiteral("lb"));
    goHome();

    // The web API states each record's unit; the kg session read and put
    // back unchanged keeps its weights.
    const ResReply kgRead = resRequest(server->serverPort(), "GET", "/sessions/" + QByteArray::number(kgSession));
    QCOMPARE(kgRead.status, 200);
    // One entry per weighing, U1 and U2, so a record with no unit or an extra record would fail as
    // well as a wrong unit.
    QCOMPARE(unitsOfRecords(kgRead.body), QStringList({QStringLiteral("kg"), QStringLiteral("kg")}));
    const ResReply lbRead = resRequest(server->serverPort(), "GET", "/sessions/" + QByteArray::number(lbSession));
    QCOMPARE(lbRead.status, 200);
    QCOMPARE(unitsOfRecords(lbRead.body), QStringList({QStringLiteral("lb")}));
    // The body that was read goes back as it is, and the weights must come out the same: no
    // conversion to the pounds now in force takes place on the way in.
    const ResReply put =
        resRequest(server->serverPort(), "PUT", "/sessions/" + QByteArray::number(kgSession), kgRead.body);
    QCOMPARE(put.status, 200);
    QCOMPARE(TestSql::value(weightsOf, {kgSession}).toString(), kgWeights);
    // A document that says its weights are in lb is not written into the kg
    // session as if they were kg.
    QByteArray relabelled = kgRead.body;
    // Every occurrence is replaced, so both records now claim pounds while their numbers are still
    // 64 and 71.
    relabelled.replace("<ads:units>kg</ads:units>", "<ads:units>lb</ads:units>");
    const ResReply refused =
        resRequest(server->serverPort(), "PUT", "/sessions/" + QByteArray::number(kgSession), relabelled);
    QCOMPARE(refused.status, 400);
    // The status alone does not tell why the document was refused; the message has to name the
    // unit that did not fit.
    QVERIFY2(resElementText(refused.body, QStringLiteral("ads:returnMessage")).contains(QStringLiteral("lb")),
             refused.body.constData());
    QCOMPARE(TestSql::value(weightsOf, {kgSession}).toString(), kgWeights);
}

// The key texts come joined by "|", and a text's position gives its key: the first is F4, the
// fifth F8. The whole text is compared, with "*" or "+" allowed after it, so "Animal" does not
// press "Session Animals". Callers print the keys shown when the result is false.
bool TestSessionWeightUnits::pressSoftKey(const QString& text)
{
    const QStringList keys = screensShownKeys(m_fixture.window).split(QLatin1Char('|'));
    for (int i = 0; i < keys.size(); ++i) {
        if (keys.at(i) == text || keys.at(i) == text + QLatin1Char('*') || keys.at(i) == text + QLatin1Char('+')) {
            press(Qt::Key(Qt::Key_F4 + i));
            return true;
        }
    }
    return false;
}

// A weight keeps its number when it moves, so records may not move between
// sessions of different units: the move says why, moves nothing, makes no
// session and leaves the screen for another choice.
void TestSessionWeightUnits::moveIntoAnotherUnitIsRefused_data()
{
    // The mode travels as an int, which Qt Test can carry as it is, and is cast back to the enum
    // where it is used.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("fromKg");
    QTest::addColumn<QString>("vid");
    // U1 has a weight in both sessions, so fromKg decides which of its records is moved. U2 was
    // weighed only in kilograms and serves the rows that move by animal.
    QTest::newRow("a kg record to the lb session") << int(IMoveAnimalModel::MoveOneRecord) << true << "U1";
    QTest::newRow("a lb record to the kg session") << int(IMoveAnimalModel::MoveOneRecord) << false << "U1";
    QTest::newRow("kg animals to the lb session") << int(IMoveAnimalModel::MoveToExistingSession) << true << "U2";
    QTest::newRow("kg animals to a new session, lb in force")
        << int(IMoveAnimalModel::MoveToNewSession) << true << "U2";
}

void TestSessionWeightUnits::moveIntoAnotherUnitIsRefused()
{
    QFETCH(int, mode);
    QFETCH(bool, fromKg);
    QFETCH(QString, vid);
    // The two sessions come from the first test. Run on its own, this test stops here with the
    // reason instead of failing later on ids of -1.
    QVERIFY2(m_kgSession != -1 && m_lbSession != -1, "runs after unitChangeKeepsEachSessionsUnit");
    MainWindow* window = m_fixture.window;
    goHome();
    const qint64 source = fromKg ? m_kgSession : m_lbSession;
    const qint64 target = fromKg ? m_lbSession : m_kgSession;
    // The snapshot and the current session are taken before the move screen opens, so anything the
    // screen changes by itself counts as a change too.
    const QString before = unitsMoveTables();
    const qint64 current = CurrentSessionModel::_instance->currentSessionId();
    // The move by animal is given a VID but no session to take it from, so the source is made the
    // last viewed session before either action is created.
    SessionTableModel::_instance->setLastViewedSession(source);
    QSharedPointer<AbstractContextAction> entry;
    if (mode == IMoveAnimalModel::MoveOneRecord) {
        // A record can exist without a weight, so the query asks for one that has it; the move of
        // such a record is what the units have to forbid.
        const qint64 record = TestSql::value(QStringLiteral("SELECT w.weightid FROM WeightTable AS w JOIN AnimalTable "
                                                            "AS a ON a.animalid = w.animalid WHERE a.vid = ? AND "
                                                            "w.sessionid = ? AND w.weight NOT NULL"),
                                             {vid, source})
                                  .toLongLong();
        entry = TableMenuActions::moveRecordToSession(QStringLiteral("Move"), record);
    } else {
        entry = QSharedPointer<MoveAnimalScreenContextAction>::create(
            QStringLiteral("Move"), IMoveAnimalModel::MoveMode(mode), AnimalTableModel::kVIDColumnName, vid);
    }
    QVERIFY(entry && entry->action());
    entry->action()->activate(QAction::Trigger);
    MoveAnimalWidget* page = nullptr;
    QTRY_VERIFY((page = window->findChild<MoveAnimalWidget*>()) != nullptr);
    // Exactly one weight record must be up for moving. For U1, which has one in each session, this
    // shows that the other session's record is not taken along.
    QCOMPARE(page->presenter()->model()->getWeightIDs().size(), 1);
    // A new session needs a name, an existing one a choice in the selector. The new session would
    // be weighed in pounds, the unit in force, so kg weights do not fit it either.
    if (mode == IMoveAnimalModel::MoveToNewSession) {
        QTest::keyClicks(page->nameEditor(), QStringLiteral("Sold"));
    } else {
        SessionSelectorWidget* selector = page->sessionSelector();
        // Choosing an entry in code does not report a user's choice, so the signal is sent by hand
        // with the position of the entry that carries the target's id.
        emit selector->activated(selector->findData(target, Qt::UserRole));
    }
    // The last key in the row is the one F8 presses below. Waiting for it makes sure the screen
    // has taken in the name or the session before the move is asked for.
    QTRY_VERIFY2(screensShownKeys(window).endsWith(QStringLiteral("|Move+")), qPrintable(screensShownKeys(window)));
    saveShot(window, QStringLiteral("move-refused-before"));
    press(Qt::Key_F8);
    QTRY_VERIFY(unitsShownPopup(window));
    const QString told = unitsShownPopup(window)->popupPage()->descriptionLabel()->text();
    const QString expected = QStringLiteral("Not moved: session \"%1\" holds weights in %2, the session to move to in %3")
                                 .arg(SessionTableModel::_instance->getSessionName(source),
                                      fromKg ? QStringLiteral("kg") : QStringLiteral("lb"),
                                      fromKg ? QStringLiteral("lb") : QStringLiteral("kg"));
    QCOMPARE(told, expected);
    saveShot(window, QStringLiteral("move-refused"));
    // Nothing was moved and no session was made, also in the row that typed the name "Sold". The
    // current session has not been switched either.
    QCOMPARE(unitsMoveTables(), before);
    QCOMPARE(CurrentSessionModel::_instance->currentSessionId(), current);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!unitsShownPopup(window));
    // Closing the message leaves the move screen open. The tables are compared once more after it
    // is left, so leaving does not carry out the move late.
    QVERIFY(window->findChild<MoveAnimalWidget*>());
    goHome();
    QCOMPARE(unitsMoveTables(), before);
}

// Walks through the screens and exports once and notes what each shows in m_observed, without
// judging it; the rows of the last test do that. The order matters: the animal record opened at
// the start is the one whose summary and history are read, and it adds a record without a weight
// that the later steps have to skip. A check that fails here ends the walk, and what comes after
// it is not noted.
void TestSessionWeightUnits::observeLabels()
{
    MainWindow* window = m_fixture.window;
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    const QString kg = QString::number(m_kgSession);
    const QString lb = QString::number(m_lbSession);

    // U1 on the weighing screen, then its summary and history by keys.
    goHome();
    press(Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    DataEntryFormWidget* form = nullptr;
    for (DataEntryFormWidget* shown : window->findChildren<DataEntryFormWidget*>()) {
        if (shown->isViewMainForm() && shown->isVisible())
            form = shown;
    }
    QVERIFY(form);
    QWidget* vidEditor = nullptr;
    for (QWidget* editor : form->editorWidgets()) {
        if (editor->objectName() == AnimalTableModel::kVIDColumnName)
            vidEditor = editor;
    }
    QVERIFY(vidEditor);
    form->setFieldFocus(WeighingScreenFixture::fields()->getField(AnimalTableModel::kVIDColumnName, true), nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), vidEditor);
    QTest::keyClicks(vidEditor, QStringLiteral("U1"));
    QTest::keyClick(vidEditor, Qt::Key_Return);
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kAnimalRecordOpen));
    QVERIFY2(pressSoftKey(QStringLiteral("Animal")), qPrintable(screensShownKeys(window)));
    AnimalSummaryWidget* summary = nullptr;
    QTRY_VERIFY((summary = window->findChild<AnimalSummaryWidget*>()) != nullptr && summary->isVisible());
    // The summary starts with "-" in its fields and is filled afterwards. The size is tested
    // first, so that the second row, the previous weight, is read only when it exists.
    QTRY_VERIFY(summary->fieldWidgets().size() >= 2 && summary->fieldWidgets().at(1).value->text() != QStringLiteral("-"));
    const auto row = [summary](int index) {
        const AnimalSummaryWidget::FieldWidgets& widgets = summary->fieldWidgets().at(size_t(index));
        return widgets.value->text() + QLatin1Char(' ') + widgets.units->text();
    };
    m_observed.insert(QStringLiteral("summary weight"), row(0));
    m_observed.insert(QStringLiteral("summary previous weight"), row(1));
    WeightCurvePlot* curve = summary->weightCurve();
    std::unique_ptr<WeightCurvePlot> ownCurve;
    if (!curve) {
        // A model without the statistics graphs shows no curve: the chart
        // is looked at on its own.
        ownCurve = std::make_unique<WeightCurvePlot>(nullptr);
        ownCurve->resize(400, 300);
        ownCurve->presenter()->setAnimalId(machine()->getAnimalID());
        curve = ownCurve.get();
    }
    m_observed.insert(QStringLiteral("curve axis"), curve->chart()->axisTitle(QwtPlot::yLeft).text());
    QStringList points;
    // The first two curves are left out and the points of the rest joined in order, to one
    // decimal: 64 kg drawn on the pound axis reads 141.1, the weight stored as 141 reads 141.0.
    for (QwtPlotCurve* line : curve->chart()->curves().mid(2)) {
        for (size_t i = 0; i < line->dataSize(); ++i)
            points << QString::number(line->sample(int(i)).y(), 'f', 1);
    }
    m_observed.insert(QStringLiteral("curve points"), points.join(QLatin1Char(',')));
    saveShot(window, QStringLiteral("animal-summary"));
    if (ownCurve)
        saveShot(ownCurve.get(), QStringLiteral("weight-curve"));

    QVERIFY2(pressSoftKey(QStringLiteral("History")), qPrintable(screensShownKeys(window)));
    AnimalFullHistoryModel* history = nullptr;
    // The page, its presenter and its model can each be missing while the screen opens, so every
    // step is tested. Two rows are needed, one for each of U1's weighings.
    const auto historyShown = [window, &history] {
        auto* page = window->findChild<AnimalFullHistoryWidget*>();
        if (page && page->historyPresenter())
            history = dynamic_cast<AnimalFullHistoryModel*>(page->historyPresenter()->sourceModel().data());
        return history && history->rowCount() >= 2;
    };
    QTRY_VERIFY(historyShown());
    const int weightColumn = history->indexOfField(WeightTableModel::kWeightColumnName);
    QVERIFY(weightColumn >= 0);
    // The header may be broken over two lines for display. The break becomes a space so that the
    // text compares as "Weight (lb)".
    m_observed.insert(QStringLiteral("history header"),
                      history->headerData(weightColumn, Qt::Horizontal).toString().replace(QLatin1Char('\n'), QLatin1Char(' ')));
    const int gainColumn = history->indexOfField(WeightTableModel::kWeightGainColumnName);
    for (int i = 0; i < history->rowCount(); ++i) {
        qint64 session = -1;
        const QString cell = history->data(history->index(i, weightColumn)).toString();
        // A row without a session or without a weight is passed over. The record just opened has
        // no weight, and as entries are keyed by session, its empty cell could replace the weight
        // noted for that session.
        if (!history->hasSessionIdDefinedForEachRow(i, &session) || cell.isEmpty())
            continue;
        m_observed.insert(QStringLiteral("history ") + QString::number(session), cell);
        if (gainColumn >= 0)
            m_observed.insert(QStringLiteral("history gain ") + QString::number(session),
                              history->data(history->index(i, gainColumn)).toString());
    }
    saveShot(window, QStringLiteral("animal-history"));
    goHome();

    // The session summary's histogram, each session in turn.
    press(Qt::Key_F6);
    SessionSummaryWidget* sessions = nullptr;
    QTRY_VERIFY((sessions = window->findChild<SessionSummaryWidget*>()) != nullptr);
    std::unique_ptr<WeightHistogramWidget> ownHistogram;
    WeightHistogramWidget* histogram = sessions->weightHistogram();
    // As with the curve, a summary page may come without a histogram; one is then made here and
    // given its sessions directly through its presenter, not through the page.
    if (!histogram) {
        ownHistogram = std::make_unique<WeightHistogramWidget>(nullptr);
        ownHistogram->resize(400, 300);
        histogram = ownHistogram.get();
    }
    for (const qint64 session : {m_kgSession, m_lbSession}) {
        if (ownHistogram)
            histogram->presenter()->sessionToBeViewedChanged(session);
        else
            sessions->setSessionIdToShow(session);
        // The axis title is read only when the session's data has arrived; read earlier, it could
        // still be that of the session before.
        QTRY_VERIFY(histogram->presenter()->isCached(session));
        m_observed.insert(QStringLiteral("histogram ") + QString::number(session),
                          histogram->chart()->axisTitle(QwtPlot::xBottom).text());
        saveShot(ownHistogram ? static_cast<QWidget*>(histogram) : window,
                 QStringLiteral("histogram-") + QString::number(session));
    }
    // The kg session's records on their own screen.
    sessions->setSessionIdToShow(m_kgSession);
    QVERIFY2(pressSoftKey(QStringLiteral("Session Animals")), qPrintable(screensShownKeys(window)));
    QString header;
    // The table is found by what it shows: a visible view with a column whose header starts with
    // "Weight". The text is kept in header, which stays empty, and the wait goes on, until there
    // is one.
    const auto weightHeader = [window, &header] {
        for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
            if (!view->isVisible() || !view->model())
                continue;
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                const QString text = view->model()->headerData(column, Qt::Horizontal).toString();
                if (text.startsWith(QStringLiteral("Weight")))
                    header = text;
            }
        }
        return !header.isEmpty();
    };
    QTRY_VERIFY(weightHeader());
    m_observed.insert(QStringLiteral("session animals ") + QString::number(m_kgSession),
                      header.replace(QLatin1Char('\n'), QLatin1Char(' ')));
    saveShot(window, QStringLiteral("session-animals"));
    goHome();

    // The session files: on the memory stick, and uploaded as CSV lines.
    QDir().mkpath(BoardPaths::path(QString::fromLatin1(SaveToUsbStickPresenter::kSaveFolder)));
    for (const qint64 session : {m_kgSession, m_lbSession}) {
        const QString name = QStringLiteral("units-%1.csv").arg(session);
        {
            // The presenter lives in a block of its own, so it is destroyed before the file it
            // wrote is opened for reading.
            SaveToUsbStickPresenter stick(nullptr, nullptr);
            QVERIFY(stick.saveSessionAsCsvFile(session, name, nullptr));
        }
        QFile file(BoardPaths::path(QString::fromLatin1(SaveToUsbStickPresenter::kSaveFolder)) + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        const QStringList header = lines.value(0).split(QLatin1Char(','));
        int at = -1;
        // The weight column is found by the start of its header, as the unit after it is what is
        // being tested. Without such a column the index stays -1, QStringList::value gives empty
        // texts for it, and the row fails on its comparison.
        for (int i = 0; i < header.size(); ++i) {
            if (header.at(i).startsWith(QStringLiteral("Weight")))
                at = i;
        }
        QStringList values;
        for (const QString& line : lines.mid(1)) {
            // The last line may be empty, and a record may have no weight; neither adds a value.
            // The kg session gives "Weight (kg):64.0 71.0".
            if (!line.isEmpty() && !line.split(QLatin1Char(',')).value(at).isEmpty())
                values << line.split(QLatin1Char(',')).value(at);
        }
        m_observed.insert(QStringLiteral("stick ") + QString::number(session),
                          header.value(at) + QLatin1Char(':') + values.join(QLatin1Char(' ')));

        // One model, empty at first, serves the three exporters of this session; the next session
        // gets a new one, so no rows carry over.
        QSharedPointer<WeightRecordingHistoryModel> model = WeightRecordingHistoryModel::createEmptyModel();
        CSVExporter upload(QSharedPointer<CustomUploadService>::create(), model.data(), app.regionalSettingsModel());
        // The upload is percent-encoded, so it is decoded before it is cut into lines. The column
        // names stand in the fifth line; if there are fewer lines, the label stays empty and the
        // row fails.
        const QStringList uploaded = QString::fromUtf8(QByteArray::fromPercentEncoding(unitsExported(upload, session)))
                                         .split(QLatin1Char('\n'));
        QString label;
        for (const QString& text : uploaded.value(4).split(QLatin1Char(','))) {
            if (text.startsWith(QStringLiteral("Weight")))
                label = text;
        }
        m_observed.insert(QStringLiteral("upload ") + QString::number(session), label);
        JSONExporter document(QSharedPointer<CustomUploadService>::create(), model.data(), app.regionalSettingsModel());
        QVERIFY(document.exportSession(session));
        // Takes the first readable field name that starts with "Weight" from the document's
        // header, up to the closing quote, so the unit is captured with it.
        static const QRegularExpression kWeightName(QStringLiteral("\"UserReadableName\"\\s*:\\s*\"(Weight[^\"]*)\""));
        m_observed.insert(QStringLiteral("cloud ") + QString::number(session),
                          kWeightName.match(document.header()).captured(1));
        CSVExporter lic(QSharedPointer<LICUploadService>::create(), model.data(), app.regionalSettingsModel());
        QStringList weights;
        // The weight is the third field of a line; section with no end takes the text from there
        // on. The pound session's 141 comes out as 63.96 kg, written 64.0.
        for (const QString& line : QString::fromUtf8(unitsExported(lic, session)).split(QLatin1Char('\n'))) {
            // The record of U1 opened above has no weight yet.
            if (!line.isEmpty() && line.section(QLatin1Char(','), 2) != QStringLiteral("0.0"))
                weights << line.section(QLatin1Char(','), 2);
        }
        m_observed.insert(QStringLiteral("LIC ") + QString::number(session), weights.join(QLatin1Char(' ')));
    }
    Q_UNUSED(kg)
    Q_UNUSED(lb)
}

// Each screen and export of the two sessions (64 and 71 kg weighed in kg;
// 64 kg weighed again after the change to lb) states the unit each weight
// was weighed in: a view of one session its own unit, a table across
// sessions each weight's own unit, a chart's one axis the unit in force with
// the other session's weights converted to it.
void TestSessionWeightUnits::eachWeightStatesItsSessionsUnit_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("expected");
    const QString kg = QString::number(m_kgSession);
    const QString lb = QString::number(m_lbSession);
    // These texts rest on the weighings of the first test: 64 and 71 kg, then 141 lb. A change to
    // the loads there has to be carried through here by hand.
    QTest::newRow("summary: latest, lb") << "summary weight" << "141 lb";
    QTest::newRow("summary: previous, kg") << "summary previous weight" << "64 kg";
    QTest::newRow("curve: axis in force") << "curve axis" << "Weight (lb)";
    // 64 kg is 141.1 lb; the lb weighing of the same load was stored 141.
    QTest::newRow("curve: kg point converted") << "curve points" << "141.1,141.0";
    QTest::newRow("history: header in force") << "history header" << "Weight (lb)";
    // The column is headed in pounds, so the kilogram weight carries its own unit while the pound
    // weight stands bare.
    QTest::newRow("history: kg weight says kg") << "history " + kg << "64.0 kg";
    QTest::newRow("history: lb weight") << "history " + lb << "141";
    // The first weight gains from nothing; the lb one from 64 kg as 141.1 lb.
    QTest::newRow("history: first weight, no gain") << "history gain " + kg << "";
    // 141 less 141.1, the previous 64 kg in pounds, is -0.1.
    QTest::newRow("history: lb gain") << "history gain " + lb << "-0.1";
    QTest::newRow("histogram: kg session") << "histogram " + kg << "Weight (kg)";
    QTest::newRow("histogram: lb session") << "histogram " + lb << "Weight (lb)";
    QTest::newRow("session animals: kg session") << "session animals " + kg << "Weight (kg)";
    QTest::newRow("stick: kg session") << "stick " + kg << "Weight (kg):64.0 71.0";
    QTest::newRow("stick: lb session") << "stick " + lb << "Weight (lb):141";
    QTest::newRow("upload: kg session") << "upload " + kg << "Weight (kg)";
    QTest::newRow("upload: lb session") << "upload " + lb << "Weight (lb)";
    QTest::newRow("cloud document: kg session") << "cloud " + kg << "Weight (kg)";
    QTest::newRow("cloud document: lb session") << "cloud " + lb << "Weight (lb)";
    // The lines of this file come in another order than those of the stick file, U2 before U1, and
    // the comparison includes the order.
    QTest::newRow("LIC: kg as weighed") << "LIC " + kg << "71.0 64.0";
    QTest::newRow("LIC: lb in kg") << "LIC " + lb << "64.0";
}

void TestSessionWeightUnits::eachWeightStatesItsSessionsUnit()
{
    QFETCH(QString, what);
    QFETCH(QString, expected);
    QVERIFY2(m_kgSession != -1 && m_lbSession != -1, "runs after unitChangeKeepsEachSessionsUnit");
    // The first row makes the tour of the screens, and the following rows reuse its notes.
    if (m_observed.isEmpty())
        observeLabels();
    // Tells a text that was not noted at all from one that is wrong, and prints the keys that were
    // noted.
    QVERIFY2(m_observed.contains(what), qPrintable(QStringList(m_observed.keys()).join(QLatin1Char('|'))));
    QCOMPARE(m_observed.value(what), expected);
}

// The class is declared in a source file, so the moc output has to be included at the end for its
// meta-object to be built in.
QTEST_MAIN(TestSessionWeightUnits)
#include "tst_sessionweightunits.moc"
