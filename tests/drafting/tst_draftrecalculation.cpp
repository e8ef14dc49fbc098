#include "../database/models_fixture.h"

#include "drafting/draftcondition.h"
#include "drafting/draftrule.h"
#include "customwidgets/progressdialog.h"
#include "database/sqlitehandle.h"
#include "database/sqlslicedwork.h"
#include "drafting/recalculatedraftcontextaction.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QApplication>
#include <QElapsedTimer>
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
    void weightRecordedMeanwhileIsStoredOnItsOwn();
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
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("all written") << -1 << QStringList{kRecalcLight, kRecalcHeavy};
    // The run stops at a refused write; the results before it stay.
    QTest::newRow("first write refused") << 0 << QStringList{"", ""};
    QTest::newRow("last write refused") << 1 << QStringList{kRecalcLight, ""};
}

void TestDraftRecalculation::recalculates()
{
    QFETCH(int, refusedRecord);
    QFETCH(QStringList, expected);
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

    for (int i = 0; i < ids.size(); ++i) {
        QCOMPARE(recalcColumn(ids.at(i), QStringLiteral("recalcdraftdirection")).toString(), expected.at(i));
        QCOMPARE(recalcColumn(ids.at(i), QStringLiteral("draftdirection")).toString(), kRecalcRecorded);
    }
    QVERIFY(recalcColumn(otherSession, QStringLiteral("recalcdraftdirection")).isNull());

    m_fixture->db().app()->draftingSetupModel()->setDraftingEnabled(false);
    QVERIFY(!RecalculateDraftContextAction::isOffered());
}

// The event loop turns while a large session is recalculated (the weighing
// engine's clock runs on it), never inside an open transaction: a weight
// recorded meanwhile is stored on its own and stays when the run fails later.
void TestDraftRecalculation::weightRecordedMeanwhileIsStoredOnItsOwn()
{
    const qint64 session = CurrentSessionModel::_instance->currentSessionId();
    const QList<qint64> ids{ModelsFixture::addRecord(-1, session, 250), ModelsFixture::addRecord(-1, session, 400),
                            ModelsFixture::addRecord(-1, session, 260)};
    QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER recalc_refuse BEFORE UPDATE OF recalcdraftdirection ON "
                                         "WeightTable WHEN NEW.weightid = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                              .arg(ids.last())));
    WeightTableModel* weights = m_fixture->weights;
    qint64 recorded = -1;
    bool recordedInTransaction = true;
    int steps = 0;
    QObject context;
    const bool written = RecalculateDraftContextAction::recalculate(session, [&]() {
        // Each record takes longer than a slice may last, as on a slow unit
        // with a large session, so that the loop turns after every one.
        QElapsedTimer work;
        work.start();
        while (work.elapsed() <= SqlSlicedWork::kSqlSliceMs) {
        }
        // Once the first result is written, the next turn of the loop
        // records a weight.
        if (++steps != ids.size() + 1)
            return;
        QTimer::singleShot(0, &context, [&]() {
            recordedInTransaction = SqliteHandle::isInTransaction(QSqlDatabase::database());
            recorded = weights->addWeightRecordWithoutWeight(-1, session);
            QVERIFY(weights->updateWeightRowAndDateTimestamps(recorded, QStringLiteral("weight"), 321.5));
        });
    });

    QVERIFY(!written);
    QVERIFY2(recorded != -1, "the loop did not turn during the recalculation");
    QVERIFY(!recordedInTransaction);
    QCOMPARE(recalcColumn(recorded, QStringLiteral("weight")).toDouble(), 321.5);
    QCOMPARE(recalcColumn(ids.at(0), QStringLiteral("recalcdraftdirection")).toString(), kRecalcLight);
    QCOMPARE(recalcColumn(ids.at(1), QStringLiteral("recalcdraftdirection")).toString(), kRecalcHeavy);
    QVERIFY(recalcColumn(ids.at(2), QStringLiteral("recalcdraftdirection")).isNull());
}

// The menu command, with the progress dialog on a screen without the main
// window: two steps per record, the results written, the column shown, and
// the recalculated session the one the next screens show.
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
    // An older session was looked at last; the statistics that follow the
    // command must show the one recalculated.
    SessionTableModel::_instance->setLastViewedSession(session + 1);
    RecalculateDraftContextAction action(-1);
    action.eh_actionTriggered();

    QCOMPARE(SessionTableModel::_instance->lastViewedSession(), session);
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
