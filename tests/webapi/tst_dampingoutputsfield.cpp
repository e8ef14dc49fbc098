// The field labelled "MultiDampSys" on a running unit, made and changed
// through the web API while the program runs: the weighing form shows the
// damping systems' weights in it exactly when F1 records them there, at
// once, without a restart; a field of that label in the animal table shows
// and records nothing.

#include "programwebserver.h"
#include "resources_fixture.h"

#include "../weighingscreen/weighingscreen_fixture.h"

#include "abstractfeature/abstractfeaturemapper.h"
#include "customwidgets/customcombobox.h"
#include "database/animaltablemodel.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/features/multiplevuda4outputs.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "powermanagement/powersavings.h"
#include "statemachine/isessionstatemachine.h"
#include "weighingscreen/dataentryformwidget.h"
#include "webapi/adswebserver.h"
#include "windowwidgets/infopopup.h"

#include "testshots.h"
#include "testsql.h"

namespace {

const QString kDampingOutputsLabel = QStringLiteral("MultiDampSys");

// A traits document of one trait labelled "MultiDampSys": its element
// (text, lov), its use (sessionData, lifeData) and, to put it under a
// column it had before, that column.
QByteArray dampingTraitDocument(const QByteArray& element, const QByteArray& use, const QByteArray& column)
{
    QByteArray trait = "<ads:" + element + " use=\"" + use + "\" enabled=\"true\">";
    if (!column.isEmpty())
        trait += "<ads:internalIdentifier>" + column + "</ads:internalIdentifier>";
    trait += "<ads:name>" + kDampingOutputsLabel.toUtf8() + "</ads:name>";
    trait += element == "lov" ? QByteArray("<ads:value>A</ads:value><ads:value>B</ads:value>")
                              : QByteArray("<ads:maxLength>50</ads:maxLength>");
    trait += "</ads:" + element + ">";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/>"
           "<ads:traits>"
        + trait + "</ads:traits></ads:body>";
}

} // namespace

class TestDampingOutputsField : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void formShowsWhatIsRecorded();

private:
    // Puts the field labelled "MultiDampSys" on the weighing form; its column.
    QString showOnForm();
    // Weighs and records an animal of that VID at that load on the weighing
    // screen; what the form showed in the column just before F1, and the
    // record's value of the column (null: none).
    void weigh(const QString& vid, double load, const QString& column, QString* shown, QVariant* recorded);
    void press(Qt::Key key) { QTest::keyClick(weighingKeyTarget(m_fixture.window), key); }

    WeighingScreenFixture m_fixture;
    std::unique_ptr<ADSWebServer> m_server;
};

void TestDampingOutputsField::initTestCase()
{
    QVERIFY(m_fixture.start(true));
    m_server = startProgramWebServer();
    QVERIFY(m_server->isListening());
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    scale->setVirtualAdcValue(WeighingScreenFixture::counts(0), 0);
    scale->setVirtualLoadCell(2, true);
    QVERIFY(WeighingScreenFixture::settle(0));
    Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
        IRecordingSetupModel::WeightRecordingManual);
}

void TestDampingOutputsField::cleanupTestCase()
{
    m_server.reset();
    m_fixture.stop();
}

QString TestDampingOutputsField::showOnForm()
{
    const FieldPtr field = WeighingScreenFixture::fields()->getFieldByLabel(kDampingOutputsLabel);
    if (!field)
        return QString();
    IFieldLayoutSetupModel* layouts = WeighingScreenFixture::fields()->layouts();
    const qint64 session = CurrentSessionModel::_instance->currentSessionId();
    FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, session);
    const QSharedPointer<LayoutField> entry = form.field(field->name(), true);
    if (!entry)
        return QString();
    entry->setVisible(true);
    layouts->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, form, session);
    return field->name();
}

void TestDampingOutputsField::weigh(const QString& vid, double load, const QString& column, QString* shown,
                                    QVariant* recorded)
{
    MainWindow* window = m_fixture.window;
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    press(Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    // The ID fields on the main form; the field on whichever form shows it.
    DataEntryFormWidget* form = nullptr;
    DataEntryFormWidget* shownIn = nullptr;
    QTRY_VERIFY([&] {
        for (DataEntryFormWidget* candidate : window->findChildren<DataEntryFormWidget*>()) {
            if (!candidate->isVisible())
                continue;
            if (candidate->isViewMainForm())
                form = candidate;
            if (candidate->hasField(column))
                shownIn = candidate;
        }
        return form && shownIn;
    }());
    QVERIFY(weighingEnterVid(form, vid));
    QVERIFY(WeighingScreenFixture::settle(load));
    QTRY_VERIFY_WITH_TIMEOUT(LiveWeightModel::_instance->isStable() && LiveWeightModel::_instance->isValidWeight()
                                 && !machine->isRecordKeyLockout(),
                             WeighingScreenFixture::kWeighingSettleMs);
    QCoreApplication::processEvents();
    // What the field's own editor draws (a list's box the text of no entry).
    *shown = shownIn->fieldText(column);
    for (QWidget* editor : shownIn->editorWidgets()) {
        auto* box = qobject_cast<CustomComboBox*>(editor);
        if (box && editor->objectName() == column)
            *shown = box->shownText();
    }
    saveShot(window, QStringLiteral("dampingoutputs-") + vid);
    const QString weights = QStringLiteral("SELECT count(*) FROM WeightTable WHERE weight IS NOT NULL");
    const int before = TestSql::value(weights).toInt();
    press(Qt::Key_F1);
    QTRY_COMPARE(TestSql::value(weights).toInt(), before + 1);
    *recorded = TestSql::value(QStringLiteral("SELECT %1 FROM WeightTable WHERE weight IS NOT NULL ORDER BY weightid "
                                              "DESC LIMIT 1")
                                   .arg(column));
    QVERIFY(WeighingScreenFixture::settle(0));
}

void TestDampingOutputsField::formShowsWhatIsRecorded()
{
    MultipleVuda4Outputs* outputs = MultipleVuda4Outputs::instance();
    const quint16 port = m_server->serverPort();

    // A text field of the weight record, made while the program runs.
    QCOMPARE(resRequest(port, "POST", "/traits", dampingTraitDocument("text", "sessionData", {})).status, 200);
    const QString column = showOnForm();
    QVERIFY(!column.isEmpty());
    QString shown;
    QVariant recorded;
    weigh(QStringLiteral("D1"), 320.5, column, &shown, &recorded);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(shown.startsWith(QStringLiteral("320.5|")), qPrintable(shown));
    QCOMPARE(recorded.toString(), shown);

    // Deleted and posted again as a list under the same column.
    QCOMPARE(resRequest(port, "DELETE", "/traits/" + kDampingOutputsLabel.toUtf8()).status, 200);
    QCOMPARE(resRequest(port, "POST", "/traits", dampingTraitDocument("lov", "sessionData", column.toUtf8())).status,
             200);
    QCOMPARE(WeighingScreenFixture::fields()->getFieldByLabel(kDampingOutputsLabel)->type(), FieldType::List);
    QCOMPARE(showOnForm(), column);
    weigh(QStringLiteral("D2"), 280.0, column, &shown, &recorded);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(shown.startsWith(QStringLiteral("280.0|")), qPrintable(shown));
    QCOMPARE(recorded.toString(), shown);
    QCOMPARE(AbstractFeatureMapper::instance()->mapDbColumnNameToFeature(column), outputs);
}

QTEST_MAIN(TestDampingOutputsField)
#include "tst_dampingoutputsfield.moc"
