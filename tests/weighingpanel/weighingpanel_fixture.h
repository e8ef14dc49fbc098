/*
 * Builds the weighing chain in its constructor and takes it down in its destructor, so a test
 * needs just one object on the stack. Counts set on the facade pass through the engine, the filter
 * and the model, where panels and tests read them. Call waitForEmptyPlatform() first, since the
 * engine has to zero itself, and then placeLoad() for each weight. Both run the event loop while
 * they wait and return false on timeout.
 */
#pragma once

// A board for the weighing screen's panels: the chosen display's fonts and
// styles, the application object, and the running weighing engine on its
// virtual load cell (2000 kg at 2 mV/V, one decimal) feeding the real live
// weight filter and model, with the record annunciator.

#include "database/database.h"
#include "database/ifieldattributetable.h"
#include "hardware/lcddisplay.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/liveweight/liveweightfilter.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "platform/eeprom.h"
#include "platform/simulatedadcloadcell_sim.h"
#include "platform/simulatedeeprom_sim.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "testboard.h"
#include "testsql.h"
#include "weighingscreen/recordannunciatormodel.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <cmath>
#include <memory>

class WeighingPanelFixture : public TestSql
{
public:
    static constexpr int kCellCode = 2;
    // Limit for one wait. waitForEmptyPlatform() makes two in a row, so it can take up to 30
    // seconds before it fails.
    static constexpr int kSettleMs = 15000;

    explicit WeighingPanelFixture(bool withDatabase = false, LcdDisplay::ScreenType panel = LcdDisplay::Screen800by480)
    {
        // Registered by name so that these types can be carried by queued signal connections.
        qRegisterMetaType<WeighScaleFacade::LiveWeightMessage>("WeighScaleFacade::LiveWeightMessage");
        qRegisterMetaType<AVMap>("AVMap");
        m_board = std::make_unique<TestBoard>();
        m_root = std::make_unique<QObject>();
        // Created only when none is active, so a second service is not set up beside an existing
        // one.
        if (!INamingService::isActive())
            createT<INamingService>(m_root.get());
        const QString cmdline = BoardPaths::path(QString::fromLatin1(LcdDisplay::kCommandLinePath));
        QDir().mkpath(QFileInfo(cmdline).absolutePath());
        QFile file(cmdline);
        // Written before the application object and the styles are built, since it names the
        // display model. Any panel other than 800 by 480 gets the 1024 by 600 line.
        if (file.open(QIODevice::WriteOnly))
            file.write(panel == LcdDisplay::Screen800by480 ? "console=ttyS0 lcdmodel=KYO_TCG070WVLPEANN\n"
                                                           : "console=ttyS0 lcdmodel=WSVGA_1024X600\n");
        file.close();
        // A blank EEPROM, so that the trade setup can keep its record.
        const QString eeprom = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
        QDir().mkpath(QFileInfo(eeprom).absolutePath());
        SimulatedEeprom::writeImage(eeprom, SimulatedEeprom::blankImage(QStringLiteral("LW7300,100001")));
        // The field catalogue behind the field labels lives in the database.
        if (withDatabase && openConnection(m_board->workDir() + QStringLiteral("/") + Database::kFileName)) {
            // Set only after the connection really opened; the destructor and isOpen() go by this
            // flag and not by the constructor's argument.
            m_database = true;
            Database::Initialise(m_root.get());
        }
        app = Singleton<QuorvelApp>::construct(m_root.get());
        FontFactory::Initialise(m_root.get());
        StyleAttributeLibrary::Initialise(m_root.get());
        WandMSetupModel::Initialise(m_root.get());
        RecordAnnunciatorModel::Initialise(m_root.get());
        annunciator = RecordAnnunciatorModel::instance();

        facade = app->weighScaleFacade();
        facade->initWeighScaleEngine();
        facade->eh_weightsAndMeasuresModeUpdatedFromQuorvel(0);
        facade->eh_weightsAndMeasuresHiResolutionModeUpdatedFromQuorvel(false);
        model = new LiveWeightModel(m_root.get(), facade, app->generalSetupModel());
        // The model is made directly with new, so the shared instance pointer has to be set by
        // hand.
        LiveWeightModel::_instance = model;
        filter = new LiveWeightFilter(m_root.get(), facade, model);
        // Started after model and filter exist, so that they are in place for the engine's first
        // reports.
        facade->startWeighScaleEngine();
        facade->setVirtualAdcValue(int(SimulatedAdcLoadCell::kZeroCounts), 0);
        facade->setVirtualLoadCell(kCellCode, true);
    }

    // Takes things down from the end of the chain: the filter was given the model, and the model
    // the facade. The catalogue pointer is fetched while app can still be asked, but deleted after
    // the root. The connection closes last, and m_board, being a member, outlives this whole body.
    ~WeighingPanelFixture()
    {
        delete filter;
        delete model;
        LiveWeightModel::_instance = nullptr;
        delete facade;
        IFieldAttributeTable* catalogue = m_database ? app->fieldAttributeTable() : nullptr;
        m_root.reset();
        delete catalogue;
        if (m_database)
            closeConnection();
    }

    // The engine is zeroed with its cell attached and reports an empty platform.
    bool waitForEmptyPlatform()
    {
        return QTest::qWaitFor(
                   [] {
                       return WeighScalePortPrivate::CELLID_GoodLoadcellAttached && WeighScalePortPrivate::ZERO_Ready
                           && !WeighScalePortPrivate::ZERO_ManualZeroInProgress;
                   },
                   kSettleMs)
            && placeLoad(0.0);
    }

    // Puts kg on the platform and waits until the engine reports it stable.
    bool placeLoad(double kg)
    {
        // With 2000 kg at 2 mV/V, 1000 kg make 1 mV/V. A load of 500 kg thus adds half of
        // kCountsPerMilliVoltPerVolt to the zero counts.
        const double countsPerKg = SimulatedAdcLoadCell::kCountsPerMilliVoltPerVolt / 1000.0;
        facade->setVirtualAdcValue(int(std::lround(SimulatedAdcLoadCell::kZeroCounts + kg * countsPerKg)), 0);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kSettleMs) {
            // For an empty platform the model's text must read zero as well, which shows that the
            // value has come through the filter.
            if (kg == 0.0 && facade->weight() == 0.0 && model->weight() == QLatin1String("0.0"))
                return true;
            // A load counts as reached within half a division: at a resolution of 0.5, 64 kg
            // accepts 63.75 to 64.25. The model is not looked at here, so a test that reads it
            // should wait for it separately.
            if (kg != 0.0 && facade->isStable() && std::fabs(facade->weight() - kg) <= facade->resolution() / 2)
                return true;
            // Waits with the event loop running, so that timers and queued signals can move the
            // weight on.
            QTest::qWait(20);
        }
        return false;
    }

    bool isOpen() const { return m_database && Database::m_instance; }

    // Plain pointers for the tests to use; the destructor deletes filter, model and facade, so a
    // test must not.
    QuorvelApp* app = nullptr;
    WeighScaleFacade* facade = nullptr;
    LiveWeightModel* model = nullptr;
    LiveWeightFilter* filter = nullptr;
    RecordAnnunciatorModel* annunciator = nullptr;

private:
    // Declared before m_root and therefore destroyed after it.
    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<QObject> m_root;
    bool m_database = false;
};
