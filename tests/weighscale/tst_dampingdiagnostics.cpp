/*
 * Checks the stored weighing time, the stored multiple-output text and the timing figures gathered
 * while damping runs. The features and the analyser are reached through instance(), so their state
 * carries over from one test to the next; the tests that read figures therefore reset the analyser
 * first. The last test feeds readings through a queue into DAMP_Task() and compares the stages
 * which the analyser noted for each run.
 */
#include "abstractfeature/abstractfeature.h"
#include "damp3_harness.h"
#include "mvp/features/multiplevuda4outputs.h"
#include "mvp/features/weighingtimecost.h"
#include "testboard.h"
#include "weighscale/weighscaleprivate/adcreadingqueue.h"
#include "weighscale/weighscaleprivate/dampingtimeanalyser.h"
#include "weighscale/weighscaleprivate/wsp_damp3.h"

#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

using WeighScalePortPrivate::DampingTimeAnalyser;

// The weighing-time and multiple-output features and the damping-time figures.
class TestDampingDiagnostics : public QObject
{
    Q_OBJECT

private slots:
    void weighingTimeStoresEachNewTime();
    void multipleOutputsNotifyOnChange();
    void noFieldNoName();
    void analyserFigures();
    void damp3RunStages();

private:
    TestBoard m_board;
};

void TestDampingDiagnostics::weighingTimeStoresEachNewTime()
{
    WeighingTimeCost* feature = WeighingTimeCost::instance();
    // Holds only while nothing has stored a time yet. Qt Test runs the slots in the order of their
    // declaration, so this test has to stay ahead of any that sets one.
    QCOMPARE(feature->getValue(), AbstractFeature::kInvalidValue);
    QSignalSpy changed(feature, &AbstractFeature::valueChanged);
    feature->weighingTimeDone(QStringLiteral("1240"));
    feature->weighingTimeDone(QStringLiteral("1240"));
    QCOMPARE(feature->getValue(), QStringLiteral("1240"));
    // The second "1240" equals the stored value and sends no signal.
    QCOMPARE(changed.count(), 1);
    feature->weighingTimeDone(QStringLiteral("0"));
    QCOMPARE(feature->getValue(), AbstractFeature::kInvalidValue);
    feature->weighingTimeDone(QStringLiteral("12x"));
    QCOMPARE(feature->getValue(), AbstractFeature::kInvalidValue);
    // "0" replaced 1240 with the invalid value, which is the second change. "12x" is no number and
    // gives the invalid value again, so it adds no third signal.
    QCOMPARE(changed.count(), 2);
    QVERIFY(!feature->isUserEditable());
    QVERIFY(feature->isCalculatedField());
}

void TestDampingDiagnostics::multipleOutputsNotifyOnChange()
{
    MultipleVuda4Outputs* feature = MultipleVuda4Outputs::instance();
    QSignalSpy changed(feature, &AbstractFeature::valueChanged);
    feature->setValue(QStringLiteral("0.0|412.5"));
    feature->setValue(QStringLiteral("0.0|412.5"));
    // Setting the same text twice counts as one change.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(feature->getValue(), QStringLiteral("0.0|412.5"));
    QCOMPARE(feature->getUnits(), QString());
}

void TestDampingDiagnostics::noFieldNoName()
{
    // Without the application's fields neither feature finds its field.
    QCOMPARE(MultipleVuda4Outputs::instance()->getFeatureName(), QStringLiteral("_NO_MDO_FIELD_"));
    QCOMPARE(WeighingTimeCost::instance()->getFeatureName(), QStringLiteral("_NO_WEIGHINGTIME_FIELD_"));
    // Without its field the feature also reports itself as disabled.
    QVERIFY(!MultipleVuda4Outputs::instance()->isEnabled());
}

void TestDampingDiagnostics::analyserFigures()
{
    DampingTimeAnalyser* analyser = DampingTimeAnalyser::instance();
    analyser->reset();
    // A name that was never added gives 0 instead of dividing by a zero count.
    QCOMPARE(analyser->getAverage(QStringLiteral("never")), 0.0f);
    analyser->addUnit(QStringLiteral("damping time"), 2.0f);
    analyser->addUnit(QStringLiteral("damping time"), 4.0f);
    analyser->addUnit(QStringLiteral("aop time"), 1.0f);
    QCOMPARE(analyser->count(QStringLiteral("damping time")), 2);
    // (2.0 + 4.0) / 2 = 3.0; the other name's 1.0 does not enter this mean.
    QCOMPARE(analyser->getAverage(QStringLiteral("damping time")), 3.0f);
    QCOMPARE(analyser->maximum(QStringLiteral("damping time")), 4.0f);
    QTemporaryFile file;
    QVERIFY(file.open());
    // fclose() closes the descriptor it was given, so the stream gets a duplicate and the
    // temporary file keeps its own.
    FILE* out = fdopen(dup(file.handle()), "w");
    QVERIFY(out);
    analyser->outputAll(out);
    fclose(out);
    // Both descriptors share one file position, which stands at the end after the writing; without
    // the seek nothing would be read back.
    file.seek(0);
    // The rows come out ordered by name: "aop time" is first although it was added last.
    QCOMPARE(QString::fromLatin1(file.readAll()),
             QStringLiteral("\tname,count,mean time,max time\n"
                            "\taop time,1,1.000000,1.000000\n"
                            "\tdamping time,2,3.000000,4.000000\n"));
    // Stages timed in a run are counted under their names.
    analyser->start();
    analyser->addElapsedTime(QStringLiteral("adc reading time"));
    analyser->addElapsedTime(QStringLiteral("adc reading time"));
    QCOMPARE(analyser->count(QStringLiteral("adc reading time")), 2);
    QVERIFY(analyser->getAverage(QStringLiteral("adc reading time")) >= 0.0f);
}

void TestDampingDiagnostics::damp3RunStages()
{
    QVERIFY(m_board.isValid());
    Damp3Harness engine(Damp3Harness::Setup{});
    DampingTimeAnalyser* analyser = DampingTimeAnalyser::instance();
    analyser->reset();
    // The stages each reading passes through, in the order they are noted.
    const QStringList perReading = {"adc reading time", "CalculateNoise time", "before aop time", "aop time"};
    // Five readings make one sample: the run ends after it.
    for (int k = 0; k < 6; ++k)
        WeighScalePortPrivate::adcQueueForDamp3.enqueue(8000);
    // Takes five of the six queued readings: 5 x 4 stages, then the prefilter and the rest.
    WeighScalePortPrivate::DAMP_Task();
    QCOMPARE(analyser->stagesOfRun(),
             perReading + perReading + perReading + perReading + perReading
                 + QStringList({"prefilter time", "rest time"}));
    // The sixth reading makes no sample; the filters then take their step.
    WeighScalePortPrivate::DAMP_Task();
    QCOMPARE(analyser->stagesOfRun(), perReading + QStringList({"damping time", "rest time"}));
    WeighScalePortPrivate::DAMP_Task();
    // The queue is empty by now, so only the damping stage is left to time.
    QCOMPARE(analyser->stagesOfRun(), QStringList({"damping time"}));
    // stagesOfRun() covers the latest run alone, while the counts add up over all three: 5 + 1 + 0
    // readings.
    QCOMPARE(analyser->count(QStringLiteral("adc reading time")), 6);
    QCOMPARE(analyser->count(QStringLiteral("prefilter time")), 1);
    QCOMPARE(analyser->count(QStringLiteral("rest time")), 2);
    // The queue is global and would hand leftovers to later code.
    WeighScalePortPrivate::adcQueueForDamp3.clear();
}

QTEST_GUILESS_MAIN(TestDampingDiagnostics)
#include "tst_dampingdiagnostics.moc"
