#include "abstractfeature/abstractfeature.h"
#include "mvp/features/multiplevuda4outputs.h"
#include "mvp/features/weighingtimecost.h"
#include "weighscale/weighscaleprivate/dampingtimeanalyser.h"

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
};

void TestDampingDiagnostics::weighingTimeStoresEachNewTime()
{
    WeighingTimeCost* feature = WeighingTimeCost::instance();
    QCOMPARE(feature->getValue(), AbstractFeature::kInvalidValue);
    QSignalSpy changed(feature, &AbstractFeature::valueChanged);
    feature->weighingTimeDone(QStringLiteral("1240"));
    feature->weighingTimeDone(QStringLiteral("1240"));
    QCOMPARE(feature->getValue(), QStringLiteral("1240"));
    QCOMPARE(changed.count(), 1);
    feature->weighingTimeDone(QStringLiteral("0"));
    QCOMPARE(feature->getValue(), AbstractFeature::kInvalidValue);
    feature->weighingTimeDone(QStringLiteral("12x"));
    QCOMPARE(feature->getValue(), AbstractFeature::kInvalidValue);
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
    QCOMPARE(changed.count(), 1);
    QCOMPARE(feature->getValue(), QStringLiteral("0.0|412.5"));
    QCOMPARE(feature->getUnits(), QString());
}

void TestDampingDiagnostics::noFieldNoName()
{
    // Without the application's fields neither feature finds its field.
    QCOMPARE(MultipleVuda4Outputs::instance()->getFeatureName(), QStringLiteral("_NO_MDO_FIELD_"));
    QCOMPARE(WeighingTimeCost::instance()->getFeatureName(), QStringLiteral("_NO_WEIGHINGTIME_FIELD_"));
    QVERIFY(!MultipleVuda4Outputs::instance()->isEnabled());
}

void TestDampingDiagnostics::analyserFigures()
{
    DampingTimeAnalyser* analyser = DampingTimeAnalyser::instance();
    analyser->reset();
    QCOMPARE(analyser->getAverage(QStringLiteral("never")), 0.0f);
    analyser->addUnit(QStringLiteral("damping time"), 2.0f);
    analyser->addUnit(QStringLiteral("damping time"), 4.0f);
    analyser->addUnit(QStringLiteral("aop time"), 1.0f);
    QCOMPARE(analyser->count(QStringLiteral("damping time")), 2);
    QCOMPARE(analyser->getAverage(QStringLiteral("damping time")), 3.0f);
    QCOMPARE(analyser->maximum(QStringLiteral("damping time")), 4.0f);
    QTemporaryFile file;
    QVERIFY(file.open());
    FILE* out = fdopen(dup(file.handle()), "w");
    QVERIFY(out);
    analyser->outputAll(out);
    fclose(out);
    file.seek(0);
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

QTEST_GUILESS_MAIN(TestDampingDiagnostics)
#include "tst_dampingdiagnostics.moc"
