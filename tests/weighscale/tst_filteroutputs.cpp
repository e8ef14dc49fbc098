#include "platform/ispidevice.h"
#include "platform/simulatedadcloadcell_sim.h"
#include "platform/simulatediiochannels_sim.h"
#include "platform/simulatedeeprom_sim.h"
#include "testboard.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/spidevicead779x.h"
#include "weighscale/weighscaleprivate/vuda4utils.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using namespace WeighScalePortPrivate;

namespace {

constexpr double kOutputsSampleSeconds = 0.02;
constexpr double kOutputsTickSeconds = WeighScaleFacade::kEngineTickMilliSeconds / 1000.0;
constexpr double kOutputsVisitEverySeconds = 40.0;
constexpr double kOutputsTraceSeconds = 160.0;

// Four animals of different weights and restlessness, with the simulated
// cell's noise, in converter counts every 20 ms.
std::vector<int> outputsTrace()
{
    SimulatedAdcLoadCell cell;
    cell.setSeed(2024);
    std::vector<int> samples;
    const int count = int(kOutputsTraceSeconds / kOutputsSampleSeconds);
    for (int i = 0; i < count; ++i) {
        const double t = i * kOutputsSampleSeconds;
        const int visit = int(t / kOutputsVisitEverySeconds);
        SimulatedAdcLoadCell::AnimalVisit animal;
        animal.weightKg = 250.0 + 137.0 * visit;
        animal.startSeconds = visit * kOutputsVisitEverySeconds + 5.0;
        animal.stepOnSeconds = 1.0;
        animal.movingSeconds = 4.0 + visit % 3;
        animal.standingSeconds = 8.0;
        animal.stepOffSeconds = 1.0;
        animal.movementKg = 8.0 + 7 * visit;
        cell.setAnimalVisit(animal);
        samples.push_back(int(std::lround(cell.countsAt(t))));
    }
    return samples;
}

// FNV-1a over everything the damping hands on, tick by tick.
class OutputsDigest
{
public:
    template <typename T>
    void add(T value)
    {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (const unsigned char byte : bytes) {
            m_hash ^= byte;
            m_hash *= 1099511628211ull;
        }
    }
    quint64 value() const { return m_hash; }

private:
    quint64 m_hash = 14695981039346656037ull;
};

} // namespace

// The outputs of every damping type for a recorded load sequence, tick by
// tick, against those of the implementation the engine shipped with: faster
// filters must weigh exactly as the old ones did.
class TestFilterOutputs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void outputsStayTheSame_data();
    void outputsStayTheSame();

private:
    TestBoard m_board;
    std::unique_ptr<WeighScaleFacade> m_facade;
    std::unique_ptr<SpiDeviceAd779x> m_reader;
    std::vector<int> m_trace;
};

void TestFilterOutputs::initTestCase()
{
    QVERIFY(m_board.isValid());
    QVERIFY(SimulatedEeprom::ensureImage());
    QVERIFY(SimulatedIioChannels::ensureFiles());
    // Every parameter set gets its estimator when Vuda4 is built.
    for (const Vuda4Config& config : Vuda4Utils::_defaultVuda4Configs)
        QVERIFY(Vuda4Utils::addConfig(config));
    m_facade = std::make_unique<WeighScaleFacade>();
    m_facade->initWeighScaleEngine();
    m_facade->eh_weightsAndMeasuresModeUpdatedFromQuorvel(0);
    m_facade->eh_weightsAndMeasuresHiResolutionModeUpdatedFromQuorvel(false);
    m_facade->eh_resolutionUpdatedFromQuorvel(2);
    // The test's reader in place of the one polling the simulated converter.
    delete SpiDeviceAd779x::instance;
    m_reader = std::make_unique<SpiDeviceAd779x>(std::unique_ptr<ISpiDevice>(), nullptr);
    m_reader->wait();
    // The cell is identified in the first ticks; the outputs are what is
    // compared, so the coding resistors are read no further.
    for (int tick = 0; tick < 1000 && CELLID_CurrentCellCode != 2; ++tick)
        QMetaObject::invokeMethod(m_facade.get(), "eh_timeOut", Qt::DirectConnection);
    TIMER_Cancel(ReadCellCodeTask);
    QCOMPARE(int(CELLID_CurrentCellCode), 2);
    m_trace = outputsTrace();
}

// Captured from the implementation before its speed-ups. The rows run in
// this order on one engine, each after the previous one (as a unit switched
// from type to type would), so they are run together.
void TestFilterOutputs::outputsStayTheSame_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<quint64>("digest");
    QTest::addColumn<int>("reports");
    QTest::addRow("Damp3 type 1") << 1 << quint64(0xf001174dd82e5cecull) << 129;
    QTest::addRow("Damp3 type 2") << 2 << quint64(0xfa8a22941556f24full) << 119;
    QTest::addRow("Damp3 type 3") << 3 << quint64(0x615059cd054481ebull) << 94;
    QTest::addRow("Damp3 type 4") << 4 << quint64(0xaa96b168eab845b3ull) << 136;
    QTest::addRow("Damp3 type 5") << 5 << quint64(0x6ed6989843b5821bull) << 356;
    QTest::addRow("Damp3 type 6") << 6 << quint64(0xbb38a0c69c441c72ull) << 136;
    QTest::addRow("Vuda4 type 7") << 7 << quint64(0x5be575d5d9f88cc6ull) << 145;
    QTest::addRow("Vuda4 type 8") << 8 << quint64(0xc6d9779edaa84191ull) << 147;
    QTest::addRow("Damp3 type 9") << 9 << quint64(0xbf71271b7402eb8cull) << 9;
    QTest::addRow("Damp3 type 10") << 10 << quint64(0xa82e2118a448d203ull) << 683;
}

void TestFilterOutputs::outputsStayTheSame()
{
    QFETCH(int, type);
    QFETCH(quint64, digest);
    QFETCH(int, reports);

    m_facade->eh_dampSystemUpdatedFromQuorvel(quint8(type));
    if (type == 7 || type == 8) {
        const quint16 index = Vuda4Utils::defaultConfigIndex(quint8(type), m_facade->resolution());
        Vuda4Utils::getConfigByIndex(0) = Vuda4Utils::_defaultVuda4Configs[index];
        m_facade->eh_cutoffWaveLengthUpdatedFromQuorvel(Vuda4Utils::_defaultVuda4Configs[index].cutoffWaveLength);
        m_facade->eh_uncertaintyFactorUpdatedFromQuorvel(Vuda4Utils::_defaultVuda4Configs[index].uncertaintyFactor);
    }
    m_facade->zeroCurrentTime();

    OutputsDigest outputs;
    int reported = 0;
    const auto connection = connect(m_facade.get(), &WeighScaleFacade::weightChanged, this,
                                    [&](double value, double resolution, bool stable) {
                                        ++reported;
                                        outputs.add(value);
                                        outputs.add(resolution);
                                        outputs.add(stable);
                                    });
    DampDecorator* damping = DampFactory::GetDamp();
    size_t next = 0;
    double now = 0.0;
    while (next < m_trace.size()) {
        now += kOutputsTickSeconds;
        while (next < m_trace.size() && double(next) * kOutputsSampleSeconds <= now)
            m_reader->samples().append(m_trace[next++]);
        QMetaObject::invokeMethod(m_facade.get(), "eh_timeOut", Qt::DirectConnection);
        outputs.add(qint64(damping->GetLiveOutputCounts()));
        outputs.add(qint64(damping->GetLatchedOutputCounts()));
        outputs.add(damping->GetLiveStableFlag());
        outputs.add(damping->GetLatchedStableFlag());
        outputs.add(damping->GetLiveUncertainty());
        outputs.add(damping->GetMovement());
        for (const float weight : damping->getDisplayedWeight())
            outputs.add(weight);
    }
    disconnect(connection);

    const QString actual =
        QStringLiteral("digest 0x%1, reports %2").arg(outputs.value(), 16, 16, QLatin1Char('0')).arg(reported);
    QVERIFY2(outputs.value() == digest, qPrintable(actual));
    QCOMPARE(reported, reports);
}

QTEST_GUILESS_MAIN(TestFilterOutputs)
#include "tst_filteroutputs.moc"
