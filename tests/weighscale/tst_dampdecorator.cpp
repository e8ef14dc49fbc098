/*
 * Exercises a decorator that forwards damping calls to several damping systems and answers queries
 * from the current one. Most tests swap in recording doubles that append "name:method" to one
 * shared string list, so both the set of forwarded calls and their order can be compared. The last
 * test instead uses the factory and the setup stub, and observes their effect through the global
 * DAMPSETU and static members of Damp3. Because that state is global, the steps of that test build
 * on each other and cannot be reordered freely.
 */
#include "testboard.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/wsp_damp3private.h"
#include "weighscale/weighscaleprivate/wsp_dampsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"

#include <QtTest>

using namespace WeighScalePortPrivate;

namespace {

// A damping system that records what reaches it.
class RecordingDamp : public DampAbstract
{
public:
    // The call list is borrowed, not owned, so it must outlive the double. Sharing one list
    // between two doubles is what makes the interleaving of their calls visible.
    RecordingDamp(QString name, QStringList* calls, std::vector<float> displayed, long live)
        : m_name(std::move(name))
        , m_calls(calls)
        , m_displayed(std::move(displayed))
        , m_live(live)
    {
    }
    void ReInitialise(const tDampSetupData*) override { record("ReInitialise"); }
    void DoDamping() override { record("DoDamping"); }
    void SetDampSystem(quint8) override { record("SetDampSystem"); }
    void SetToleranceMode(quint8) override { record("SetToleranceMode"); }
    void SetTolerance(quint16) override { record("SetTolerance"); }
    void SetLatchMode(quint8) override { record("SetLatchMode"); }
    void SetFilterLengthMode(quint8) override { record("SetFilterLengthMode"); }
    void SetUncertaintyTimeMode(qint8) override { record("SetUncertaintyTimeMode"); }
    void SetTenDisplayDivisionAdcCountAndTenToleranceDivisions(quint16, quint16) override { record("SetTenAndTolerance"); }
    void SetWeightsAndMeasuresMode(quint8) override { record("SetWeightsAndMeasuresMode"); }
    void SetTenDisplayDivisionAdcCounts(quint16) override { record("SetTen"); }
    void SetTriggerMode(quint8, qint16) override { record("SetTriggerMode"); }
    void SetZeroTransitionLevel(unsigned long) override { record("SetZeroTransitionLevel"); }
    void Reset() override { record("Reset"); }
    void ExternalTrigger(quint8) override { record("ExternalTrigger"); }
    void ResetLatchedStateFlag() override { record("ResetLatchedStateFlag"); }
    long GetLiveOutputCounts() const override { return m_live; }
    // Offset by one so a latched query can't be mistaken for a live one: a double built with 200
    // answers 200 live and 201 latched.
    long GetLatchedOutputCounts() const override { return m_live + 1; }
    bool GetLiveStableFlag() const override { return false; }
    bool GetLatchedStableFlag() const override { return false; }
    quint16 GetLiveUncertainty() const override { return 0; }
    qint16 GetLiveNumberOfPoints() const override { return 0; }
    quint16 GetMovement() const override { return 0; }
    // The cast keeps only the low 16 bits; the values used here, 100 and 200, fit.
    quint16 GetCurrentTime() const override { return quint16(m_live); }
    // Appends directly because record() is not const. Writing through the pointer is still allowed
    // in a const method, since only the pointer itself is const here.
    void ZeroCurrentTime() const override { m_calls->append(m_name + ":ZeroCurrentTime"); }
    std::vector<float> getDisplayedWeight() const override { return m_displayed; }
    void setDisplayed(std::vector<float> displayed) { m_displayed = std::move(displayed); }

private:
    void record(const char* what) { m_calls->append(m_name + ":" + QLatin1String(what)); }
    QString m_name;
    QStringList* m_calls;
    std::vector<float> m_displayed;
    long m_live;
};

} // namespace

class TestDampDecorator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void settingsReachEverySystemInRunAllMode_data();
    void settingsReachEverySystemInRunAllMode();
    void queriesAnswerFromTheCurrentSystem();
    void displayedWeightsArePublishedOnChange();
    void factoryBuildsBothSystems();

private:
    TestBoard m_board;
    QStringList m_calls;
    DampDecorator* m_decorator = nullptr;
    RecordingDamp* m_damp3 = nullptr;
    RecordingDamp* m_vuda4 = nullptr;
    // Declared after m_calls, so it is destroyed first and the decorator never outlives the list
    // its doubles write to.
    std::unique_ptr<DampDecorator> m_owner;
};

void TestDampDecorator::initTestCase()
{
    // On failure QVERIFY returns at once, leaving the schedule and timer uninitialised, and Qt
    // Test then skips the test functions.
    QVERIFY(m_board.isValid());
    SCHEDULE_Initialize();
    TIMER_Initialize();
}

void TestDampDecorator::init()
{
    // Qt Test runs init() before every test function and every data row, so each row starts with
    // an empty list, a new decorator and new doubles.
    m_calls.clear();
    m_owner = std::make_unique<DampDecorator>();
    m_decorator = m_owner.get();
    m_damp3 = new RecordingDamp("D3", &m_calls, {25.0f}, 100);
    m_vuda4 = new RecordingDamp("V4", &m_calls, {1.5f, 2.5f}, 200);
    m_decorator->addDampSystem(m_damp3);
    m_decorator->addDampSystem(m_vuda4);
    // A null system must be ignored: the count stays at 2 after three calls.
    m_decorator->addDampSystem(nullptr);
    QCOMPARE(m_decorator->systemCount(), 2);
}

void TestDampDecorator::settingsReachEverySystemInRunAllMode_data()
{
    QTest::addColumn<bool>("runAll");
    QTest::addColumn<QStringList>("expected");
    // The whole list is compared, so order and repeats matter. With run-all on, tolerance and
    // reset reach D3 then V4, while SetDampSystem and ReInitialise reach only the current system,
    // V4. Zeroing the time reaches both and then V4 once more.
    QTest::newRow("run-all") << true
                             << QStringList({"D3:SetTolerance", "V4:SetTolerance", "D3:Reset", "V4:Reset", "V4:SetDampSystem",
                                             "V4:ReInitialise", "D3:ZeroCurrentTime", "V4:ZeroCurrentTime",
                                             "V4:ZeroCurrentTime"});
    QTest::newRow("current only") << false
                                  << QStringList({"V4:SetTolerance", "V4:Reset", "V4:SetDampSystem", "V4:ReInitialise",
                                                  "V4:ZeroCurrentTime"});
}

void TestDampDecorator::settingsReachEverySystemInRunAllMode()
{
    // QFETCH looks columns up by name and type, so both must match the addColumn calls in the
    // _data function.
    QFETCH(bool, runAll);
    QFETCH(QStringList, expected);
    m_decorator->setRunAll(runAll);
    // Index 1 is V4, the second system added. Selecting it must record nothing, as the expected
    // lists start with SetTolerance.
    m_decorator->changeCurrentSys(1);
    m_decorator->SetTolerance(10);
    m_decorator->Reset();
    m_decorator->SetDampSystem(7);
    m_decorator->ReInitialise(&DAMPSETU);
    m_decorator->ZeroCurrentTime();
    QCOMPARE(m_calls, expected);
}

void TestDampDecorator::queriesAnswerFromTheCurrentSystem()
{
    m_decorator->changeCurrentSys(0);
    QCOMPARE(m_decorator->GetLiveOutputCounts(), 100L);
    m_decorator->changeCurrentSys(1);
    QCOMPARE(m_decorator->GetLiveOutputCounts(), 200L);
    QCOMPARE(m_decorator->GetLatchedOutputCounts(), 201L);
    m_decorator->changeCurrentSys(2); // outside the list: unchanged
    m_decorator->changeCurrentSys(-1);
    QCOMPARE(m_decorator->currentSys(), short(1));
    // Displayed weights are joined from both systems in the order they were added, even though
    // index 1 is current: 25.0 from D3, then 1.5 and 2.5 from V4.
    QCOMPARE(m_decorator->getDisplayedWeight(), std::vector<float>({25.0f, 1.5f, 2.5f}));
}

void TestDampDecorator::displayedWeightsArePublishedOnChange()
{
    m_decorator->changeCurrentSys(0);
    // The placeholder stands until the first refresh, although the doubles already hold weights.
    QCOMPARE(m_decorator->publishedWeights(), QStringLiteral("---"));
    m_damp3->setDisplayed({0.4f});
    m_vuda4->setDisplayed({25.0f});
    m_decorator->RefreshOutputsFromAll();
    QCOMPARE(m_decorator->publishedWeights(), QStringLiteral("0.4|25.0"));
    // Only D3 changes, so the first part of the text must move from 0.4 to 25.1 while V4's 25.0
    // stays. Weights are shown with one decimal and separated by a bar.
    m_damp3->setDisplayed({25.1f});
    m_decorator->RefreshOutputsFromAll();
    QCOMPARE(m_decorator->publishedWeights(), QStringLiteral("25.1|25.0"));
}

void TestDampDecorator::factoryBuildsBothSystems()
{
    DAMPSETUSTUP_Initialize();
    DampDecorator* decorator = DampFactory::GetDamp();
    QVERIFY(DampFactory::isInitialised());
    QCOMPARE(decorator->systemCount(), 2);
    QCOMPARE(decorator->currentSys(), DampDecorator::kDamp3Index);
    QVERIFY(decorator->runAll());
    QCOMPARE(int(Damp3::DampSystem), 1);
    QCOMPARE(int(DAMPSETU.FilterLengthMode), 7);
    QCOMPARE(int(DAMPSETU.LatchMode), 4);

    // Moving from type 1 to type 2 also changes the filter length mode, from 7 to 4.
    DAMPSETUSTUP_SetDampingMode(2);
    QCOMPARE(int(Damp3::DampSystem), 2);
    QCOMPARE(int(DAMPSETU.FilterLengthMode), 4);
    // Types 7 and 8 make Vuda4 current; Damp3 keeps the type it last had.
    DAMPSETUSTUP_SetDampingMode(7);
    QCOMPARE(decorator->currentSys(), DampDecorator::kVuda4Index);
    QCOMPARE(int(Damp3::DampSystem), 2);
    DAMPSETUSTUP_SetDampingMode(8);
    QCOMPARE(decorator->currentSys(), DampDecorator::kVuda4Index);
    DAMPSETUSTUP_SetDampingMode(3);
    QCOMPARE(int(DAMPSETU.FilterLengthMode), 4);
    // Overrides the length of 4 that was in force for type 3, so the next step can tell a kept
    // value from a reloaded one: 6 means kept, 4 would mean overwritten.
    DAMPSETUSTUP_setFilterLength(6);
    QCOMPARE(int(Damp3::FilterLengthSetup), 6);
    DAMPSETUSTUP_SetVastelForcedValues(); // type 3 re-applied at start-up keeps the length
    QCOMPARE(int(DAMPSETU.FilterLengthMode), 6);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include that follows
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDampDecorator)
#include "tst_dampdecorator.moc"
