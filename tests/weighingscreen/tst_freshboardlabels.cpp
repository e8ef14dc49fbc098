// A new unit's fields carry the labels of its factory settings from the
// first start: in the catalogue and on the weighing screen's form, on each
// panel and in each application mode. The program's start-up runs once per
// process, so each row starts it in a process of its own: this executable,
// run for that row alone.

#include "applicationmodesettings.h"
#include "weighingscreen_fixture.h"

#include "hardware/lcddisplay.h"
#include "misc/weightunits.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "settings/factorysettings.h"
#include "weighingscreen/abstractdataentryformitem.h"
#include "weighingscreen/dataentryformwidget.h"
#include "testshots.h"
#include "testsql.h"

#include <QLabel>
#include <QProcess>
#include <QRegularExpression>

namespace {

// The fields of a new database with the labels every factory document of
// the models gives them.
const QList<QPair<QString, QString> > kFactoryLabels = {
    {QStringLiteral("vid"), QStringLiteral("VID")},
    {QStringLiteral("eid"), QStringLiteral("EID")},
    {QStringLiteral("dailyweightgain"), QStringLiteral("ADG")},
    {QStringLiteral("weight"), QStringLiteral("Weight")},
};
// Of those, the ones the weighing screen's form shows on a new unit.
const QStringList kFormFields = {QStringLiteral("vid"), QStringLiteral("eid")};

// Set in the process that runs one row's start-up.
const char kRowProcessVariable[] = "QUORVEL_FRESH_BOARD_ROW";
// Generous: a whole start-up and the weighing screen on a busy machine.
constexpr int kRowProcessMs = 180000;

const char kDataFieldsLoaded[] = "Loaded data field settings from";

void writePanel(const TestBoard& board, LcdDisplay::ScreenType panel)
{
    board.writeFile(QString::fromLatin1(LcdDisplay::kCommandLinePath),
                    panel == LcdDisplay::Screen800by480 ? "console=ttyS0 lcdmodel=KYO_TCG070WVLPEANN\n"
                                                        : "console=ttyS0 lcdmodel=WSVGA_1024X600\n");
}

// A settings document that holds nothing but the application mode, as a
// unit set up for a mode before its database was made.
void writeApplicationMode(const TestBoard& board, const QString& mode)
{
    board.writeFile(QStringLiteral("/mnt/nand/") + QuorvelApp::kCurrentSettingsFile,
                    applicationModeSettingsDocument(mode));
}

QString storedLabel(const QString& field)
{
    return TestSql::value(QStringLiteral("SELECT labelname FROM FieldAttributeTable WHERE fieldname = ?"), {field})
        .toString();
}

DataEntryFormWidget* mainForm(MainWindow* window)
{
    for (DataEntryFormWidget* form : window->findChildren<DataEntryFormWidget*>()) {
        if (form->isViewMainForm() && form->isVisible())
            return form;
    }
    return nullptr;
}

// The label text the form shows for the field, without its colon; empty
// when the field has no row.
QString shownLabel(DataEntryFormWidget* form, const QString& field)
{
    for (AbstractDataEntryFormItem* row : form->formItems()) {
        if (row->objectName() != QStringLiteral("FormFieldItem:") + field)
            continue;
        for (const QSharedPointer<Field>& rowField : row->fields()) {
            if (auto* label = qobject_cast<QLabel*>(row->labelWidget(rowField))) {
                QString text = label->text().trimmed();
                if (text.endsWith(QLatin1Char(':')))
                    text.chop(1);
                return text;
            }
        }
    }
    return QString();
}

// Opens the weighing screen with the weigh key, as a user would.
DataEntryFormWidget* openWeighingForm(MainWindow* window)
{
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : window, Qt::Key_F11);
    DataEntryFormWidget* form = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] { return (form = mainForm(window)) != nullptr && !form->formItems().isEmpty(); },
        WeighingScreenFixture::kWeighingSettleMs);
    return shown ? form : nullptr;
}

} // namespace

class TestFreshBoardLabels : public QObject
{
    Q_OBJECT

private slots:
    void factoryLabelsFromTheFirstStart_data();
    void factoryLabelsFromTheFirstStart();
};

void TestFreshBoardLabels::factoryLabelsFromTheFirstStart_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("mode"); // empty: no settings document, the default mode
    QTest::addColumn<QString>("document");

    // Tags without spaces: each is passed to the row's own process.
    QTest::newRow("800x480-livestock") << int(LcdDisplay::Screen800by480) << QString() << "lw73_en_default.kvfav";
    QTest::newRow("1024x600-livestock") << int(LcdDisplay::Screen1024by600) << QString() << "lw73_en_default.kvfav";
    QTest::newRow("800x480-bananas") << int(LcdDisplay::Screen800by480) << "bananas"
                                     << "lw73_en_default_bananas.kvfav";
    QTest::newRow("1024x600-bananas") << int(LcdDisplay::Screen1024by600) << "bananas"
                                      << "lw73_en_default_bananas.kvfav";
}

void TestFreshBoardLabels::factoryLabelsFromTheFirstStart()
{
    QFETCH(int, panel);
    QFETCH(QString, mode);
    QFETCH(QString, document);

    if (!qEnvironmentVariableIsSet(kRowProcessVariable)) {
        QProcess row;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kRowProcessVariable), QStringLiteral("1"));
        row.setProcessEnvironment(environment);
        row.setProcessChannelMode(QProcess::MergedChannels);
        row.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("freshboardlabels"),
                   QStringLiteral("factoryLabelsFromTheFirstStart:") + QString::fromLatin1(QTest::currentDataTag())});
        QVERIFY(row.waitForFinished(kRowProcessMs));
        const QByteArray output = row.readAll();
        // The row's verdict, without its process's debug log.
        QByteArray verdict;
        for (const QByteArray& line : output.split('\n')) {
            if (line.startsWith("FAIL!") || line.startsWith("   ") || line.startsWith("Totals:")
                || line.contains("[FATAL]"))
                verdict += line + '\n';
        }
        QVERIFY2(row.exitStatus() == QProcess::NormalExit && row.exitCode() == 0, verdict.constData());
        QVERIFY2(verdict.contains("Totals: 3 passed, 0 failed"), verdict.constData());
        return;
    }

    WeighingScreenFixture fixture;
    writePanel(fixture.board(), LcdDisplay::ScreenType(panel));
    if (!mode.isEmpty())
        writeApplicationMode(fixture.board(), mode);
    QCOMPARE(int(LcdDisplay::detectLcdType()), panel);
    QVERIFY(fixture.start(true));

    // Applied once, from the document of this model, language and mode.
    const QString log = TestSupport::logText();
    QCOMPARE(log.count(QLatin1String(kDataFieldsLoaded)), 1);
    const QRegularExpression loadedFrom(QRegularExpression::escape(QLatin1String(kDataFieldsLoaded))
                                        + QStringLiteral(" \"[^\"]*/")
                                        + QRegularExpression::escape(factorysettings::kFactoryDirectory + '/' + document)
                                        + QLatin1Char('"'));
    QVERIFY2(log.contains(loadedFrom), qPrintable(log.right(4000)));
    for (const auto& entry : kFactoryLabels)
        QCOMPARE(storedLabel(entry.first), entry.second);
    DataEntryFormWidget* form = openWeighingForm(fixture.window);
    QVERIFY(form);
    for (const auto& entry : kFactoryLabels) {
        if (kFormFields.contains(entry.first))
            QCOMPARE(shownLabel(form, entry.first), entry.second);
    }
    const QString shot = QStringLiteral("weighing-%1").arg(mode.isEmpty() ? QStringLiteral("livestock") : mode);
    saveShot(fixture.window, shot);
    // The live weight in the scale's other unit.
    Singleton<QuorvelApp>::instance().regionalSettingsModel()->setWeightUnits(units::weight::Pounds);
    QTRY_COMPARE(fixture.window->findChild<QLabel*>(QStringLiteral("m_label_WeightUnits"))->text(),
                 QStringLiteral("lb"));
    saveShot(fixture.window, shot + QStringLiteral("-lb"));
    fixture.stop();
}

QTEST_MAIN(TestFreshBoardLabels)
#include "tst_freshboardlabels.moc"
