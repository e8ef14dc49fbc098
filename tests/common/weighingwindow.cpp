/*
 * Brings the simulated board up in stages, each waited on before the next: program objects, a load
 * cell reading zero, the given screen, then the main window with its running state machine. A
 * stage that fails leaves its reason in the caller's string, and what was already made stays in
 * the members until stop() or the destructor takes it down. The global screen pointer and the
 * history model's instance live outside this object, so they are cleared there too.
 */
#include "weighingwindow.h"

#include "database/weightrecordinghistorymodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "platform/simulatedadcloadcell_sim.h"
#include "programobjects.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionscreen.h"
#include "statemachine/isessionstatemachine.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"
#include "windowwidgets/mainwindow.h"

#include <QApplication>
#include <QtTest>

#include <cmath>

namespace TestSupport {

// Zero offset plus span, rounded to the nearest count: 0 kg gives kZeroCounts rounded, and 1000 kg
// adds one full kCountsPerMilliVoltPerVolt.
int simulatedCellCounts(double kg)
{
    return int(std::lround(SimulatedAdcLoadCell::kZeroCounts
                           + kg * SimulatedAdcLoadCell::kCountsPerMilliVoltPerVolt / 1000.0));
}

WeighingWindow::~WeighingWindow()
{
    stop();
}

bool WeighingWindow::start(int cellCode, int settleMs, SM::ISessionScreen* screen, bool manualRecording,
                           QString* reason)
{
    m_parent = startProgramObjects(true, reason);
    if (!m_parent)
        return false;
    WeighScaleFacade* facade = Singleton<QuorvelApp>::instance().weighScaleFacade();
    facade->setVirtualAdcValue(simulatedCellCounts(0), 0);
    facade->setVirtualLoadCell(cellCode, true);
    // The wait keeps the event loop running while the scale works. The exact comparison with 0.0
    // holds only once the reading is truly zero, and the manual zero must have ended as well.
    const bool settled = QTest::qWaitFor(
        [facade] {
            return WeighScalePortPrivate::CELLID_GoodLoadcellAttached && WeighScalePortPrivate::ZERO_Ready
                && !WeighScalePortPrivate::ZERO_ManualZeroInProgress && facade->weight() == 0.0;
        },
        settleMs);
    if (!settled) {
        *reason = QStringLiteral("the virtual load cell did not settle at zero");
        return false;
    }
    // As the program starts: the main window starts the machine.
    SM::ISessionScreen::setInstance(screen);
    m_screenSet = true;
    // A unit already set up: the window opens on home, not the first-time wizard.
    Singleton<QuorvelApp>::instance().generalSetupModel()->setFinishedFirstTimeSetupWizard(true);
    if (manualRecording) {
        Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
            IRecordingSetupModel::WeightRecordingManual);
    }
    m_window = new MainWindow(nullptr, Qt::FramelessWindowHint);
    m_window->show();
    QApplication::setActiveWindow(m_window);
    if (!QTest::qWaitForWindowActive(m_window)) {
        *reason = QStringLiteral("the main window did not become active");
        return false;
    }
    if (!QTest::qWaitFor([] { return SM::ISessionStateMachine::instance()->isRunning(); })) {
        *reason = QStringLiteral("the state machine did not start");
        return false;
    }
    return true;
}

void WeighingWindow::stop()
{
    // Deleting null does nothing, so stop() may follow a failed start() or run again from the
    // destructor.
    delete m_window;
    m_window = nullptr;
    if (m_screenSet)
        SM::ISessionScreen::setInstance(nullptr);
    m_screenSet = false;
    if (m_parent) {
        // The static history model is dropped while the program's objects still exist, before
        // their parent takes them down.
        WeightRecordingHistoryModel::m_instance.reset();
        delete m_parent;
        m_parent = nullptr;
    }
}

} // namespace TestSupport
