#include "damp3_harness.h"
#include "testboard.h"
#include "weighscale/weighscaleprivate/adcreadingqueue.h"
#include "weighscale/weighscaleprivate/wsp_damp3private.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <QtTest>

#include <cmath>

using namespace WeighScalePortPrivate;

class TestDamp3 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void probe();

private:
    TestBoard m_board;
};

void TestDamp3::initTestCase()
{
    QVERIFY(m_board.isValid());
}

void TestDamp3::probe()
{
    const int type = qEnvironmentVariableIntValue("PROBE_TYPE");
    Damp3Harness::Setup setup;
    setup.type = quint8(type ? type : 1);
    setup.filterLengthMode = quint8(qEnvironmentVariableIsSet("PROBE_FLM") ? qEnvironmentVariableIntValue("PROBE_FLM") : 7);
    Damp3Harness engine(setup);
    if (setup.type == 6) {
        ZERO_Ready = true;
        ZEROData.CurrentZero = qint32(Damp3Harness::outputCountsForKg(0));
    }
    SimulatedAdcLoadCell::AnimalVisit visit;
    visit.weightKg = 400;
    visit.startSeconds = 2;
    visit.stepOnSeconds = 1;
    visit.movingSeconds = qEnvironmentVariableIsSet("PROBE_MOVE") ? qEnvironmentVariableIntValue("PROBE_MOVE") : 4;
    visit.standingSeconds = qEnvironmentVariableIsSet("PROBE_STAND") ? qEnvironmentVariableIntValue("PROBE_STAND") : 6;
    visit.stepOffSeconds = 1;
    visit.movementKg = 10;
    engine.cell().setAnimalVisit(visit);
    double lastPrint = -1;
    const double zero = Damp3Harness::outputCountsForKg(0);
    engine.runUntil(18, [&] {
        if (engine.now() - lastPrint < 0.25)
            return;
        lastPrint = engine.now();
        qInfo("t=%5.2f load=%6.1f live=%7.1fkg ls=%d lat=%7.1fkg Ls=%d U=%5u mov=%5u pts=%d nz=%d",
              engine.now(), engine.cell().loadKgAt(engine.now()),
              (double(DAMP_LiveOutputCounts) - zero) / (16 * 13.009), DAMP_LiveStableFlag,
              (double(DAMP_LatchedOutputCounts) - zero) / (16 * 13.009), DAMP_LatchedStableFlag,
              DAMP_LiveUncertainty, DAMP_Movement, DAMP_LiveNumberOfPoints, Damp3::NearZeroOrNegativeFlag);
    });
}

QTEST_GUILESS_MAIN(TestDamp3)
#include "tst_damp3.moc"
