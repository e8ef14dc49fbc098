#include "../database/models_fixture.h"

#include "drafting/draftcondition.h"
#include "drafting/draftrule.h"
#include "customwidgets/progressdialog.h"
#include "drafting/recalculatedraftcontextaction.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QApplication>
#include <QProgressBar>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const QString kRecalcLight = QStringLiteral("-2 (Light)");
const QString kRecalcHeavy = QStringLiteral("-4 (Heavy)");
const QString kRecalcRecorded = QStringLiteral("S");

QVariant recalcColumn(qint64 weightId, const QString& column)
{
    return TestSql::value(QStringLiteral("SELECT %1 FROM WeightTable WHERE weightid = ?").arg(column), {weightId});
}

} // namespace

// Draft recalculation over a real database: the current rules (below 300 kg
// "-2 (Light)", else "-4 (Heavy)") run over a session's stored records.
class TestDraftRecalculation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recalculates_data();
    void recalculates();
    void showsProgress();

private:
    std::unique_ptr<ModelsFixture> m_fixture;
};

void TestDraftRecalculation::init()
{
    m_fixture = std::make_unique<ModelsFixture>();
    QVERIFY(m_fixture->isOpen());
    DraftingSetupModel* setup = m_fixture->db().app()->draftingSetupModel();
    QList<DraftRule>& rules = setup->draftingRules().rules();
    rules.clear();
    for (const QString& value : {kRecalcLight, kRecalcHeavy}) {
        DraftRule rule = setup->draftingRules().newDraftRule();
        rule.fromDraftValue(value);
        DraftCondition& condition = rule.conditions().first();
        condition.setField(QStringLiteral("weight"));
        if (value == kRecalcLight) {
            condition.setOperatorText(QStringLiteral("(Less than)"));
            condition.setValue(QStringLiteral("300"));
        }
        rules << rule;
    }
    setup->setDraftingEnabled(true);
}

void TestDraftRecalculation::cleanup()
{
    m_fixture.reset();
}

void TestDraftRecalculation::recalculates_data()
{
    QTest::addColumn<int>("refusedRecord");
    QTest::newRow("all written") << -1;
    QTest::newRow("first write refused") << 0;
    QTest::newRow("last write refused") << 1;
}

void TestDraftRecalculation::recalculates()
{
    QFETCH(int, refusedRecord);
    const qint64 session = CurrentSessionModel::_instance->currentSessionId();
    const QList<qint64> ids{ModelsFixture::addRecord(-1, session, 250), ModelsFixture::addRecord(-1, session, 400)};
    const qint64 otherSession = ModelsFixture::addRecord(-1, session + 1, 250);
    TestSql::exec(QStringLiteral("UPDATE WeightTable SET draftdirection = ?"), {kRecalcRecorded});
    if (refusedRecord >= 0) {
        TestSql::exec(QStringLiteral("CREATE TRIGGER recalc_refuse BEFORE UPDATE OF recalcdraftdirection ON WeightTable "
                                     "WHEN NEW.weightid = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                          .arg(ids.at(refusedRecord)));
    }

    // The session current when the action is made, even if another becomes
    // current before it runs.
    RecalculateDraftContextAction action(-1);
    QCOMPARE(action.sessionId(), session);
    QVERIFY(RecalculateDraftContextAction::isOffered());
    QCOMPARE(RecalculateDraftContextAction::recalculate(session), refusedRecord < 0);
    QCOMPARE(RecalculateDraftContextAction::recalculate(session), refusedRecord < 0);

    const QStringList expected = refusedRecord < 0 ? QStringList{kRecalcLight, kRecalcHeavy} : QStringList{"", ""};
    for (int i = 0; i < ids.size(); ++i) {
        QCOMPARE(recalcColumn(ids.at(i), QStringLiteral("recalcdraftdirection")).toString(), expected.at(i));
        QCOMPARE(recalcColumn(ids.at(i), QStringLiteral("draftdirection")).toString(), kRecalcRecorded);
    }
    QVERIFY(recalcColumn(otherSession, QStringLiteral("recalcdraftdirection")).isNull());

    m_fixture->db().app()->draftingSetupModel()->setDraftingEnabled(false);
    QVERIFY(!RecalculateDraftContextAction::isOffered());
}

// The menu command, with the progress dialog on a screen without the main
// window: two steps per record, the results written, the column shown.
void TestDraftRecalculation::showsProgress()
{
    // What every dialog is drawn with.
    FontFactory::Initialise(m_fixture->db().parent());
    StyleAttributeLibrary::Initialise(m_fixture->db().parent());
    const qint64 session = CurrentSessionModel::_instance->currentSessionId();
    constexpr int kRecords = 3;
    ModelsFixture::addRecords(kRecords, session);
    IFieldLayoutSetupModel* layouts = m_fixture->fieldManager()->layouts();
    layouts->setFieldVisible(QStringLiteral("recalcdraftdirection"), false);

    QString title;
    int maximum = -1;
    int lastValue = -1;
    // The dialog shows before the first step: it is found on the first turn
    // of the event loop and followed from there.
    QTimer::singleShot(0, this, [&]() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<ProgressDialog*>(widget);
            if (!dialog || !dialog->isVisible() || !dialog->progressBar())
                continue;
            title = dialog->title();
            maximum = dialog->progressBar()->maximum();
            lastValue = dialog->progressBar()->value();
            connect(dialog->progressBar(), &QProgressBar::valueChanged, this,
                    [&lastValue](int value) { lastValue = value; });
        }
    });
    RecalculateDraftContextAction action(-1);
    action.eh_actionTriggered();

    QCOMPARE(title, QStringLiteral("Recalculate Draft"));
    QCOMPARE(maximum, 2 * kRecords);
    QCOMPARE(lastValue, 2 * kRecords);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT count(*) FROM WeightTable WHERE recalcdraftdirection = ?"),
                            {kRecalcLight})
                 .toInt(),
             kRecords);
    FieldList layout = layouts->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, session);
    QVERIFY(layout.field(QStringLiteral("recalcdraftdirection"), false)
            && layout.field(QStringLiteral("recalcdraftdirection"), false)->visible());
}

QTEST_MAIN(TestDraftRecalculation)
#include "tst_draftrecalculation.moc"
