#pragma once

// The program's own start-up on a private simulated board (database, field
// manager, state machine, weighing engine on the virtual load cell, the
// data-entry facade) and, on request, the main window as main() makes it.

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "logging/telemetrylogger.h"
#include "startup/initialise.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/simulatedadcloadcell_sim.h"
#include "platform/simulatedboard.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionscreen.h"
#include "weighingscreen/dataentryformwidget.h"
#include "weighingscreen/weighingscreenwiring.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/wsp_adcsimulator.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"
#include "windowwidgets/mainwindow.h"
#include "programobjects.h"
#include "testboard.h"
#include "windowwidgets/errorpopup.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

#include <cmath>
#include <memory>

class WeighingScreenFixture
{
public:
    // Generous: the engine runs on the GUI thread's timer, which a busy
    // machine slows down.
    static constexpr int kWeighingSettleMs = 60000;

    // False (with the reason in the log) when the start-up fails.
    bool start(bool withWindow)
    {
        if (!m_board.isValid())
            return false;
        QString reason;
        m_parent = TestSupport::startProgramObjects(true, &reason);
        if (!m_parent) {
            qWarning("weighing screen fixture: %s", qPrintable(reason));
            return false;
        }
        // A unit already set up: a window, made here or by the test, opens on
        // home, not the first-time wizard.
        Singleton<QuorvelApp>::instance().generalSetupModel()->setFinishedFirstTimeSetupWizard(true);
        if (withWindow) {
            window = new MainWindow(nullptr, Qt::FramelessWindowHint);
            window->show();
            QApplication::setActiveWindow(window);
            if (!QTest::qWaitForWindowActive(window))
                return false;
        }
        return true;
    }

    // The simulated load cell is found a while after the start, longer on a
    // busy machine; finding it ends the animal open then (a setting change).
    // Its power-up zero settles later still, and only then does the scale
    // report weights (and with them its capacity). Tests that keep an animal
    // open across those moments wait for both first.
    bool waitForLoadCell() const
    {
        return QTest::qWaitFor(
            [] {
                return !scale()->isNoLoadcellAnimalInductionMode() && LiveWeightModel::_instance
                    && LiveWeightModel::_instance->liveWeightMessage() != WeighScaleFacade::ZeroPending;
            },
            30000);
    }

    void stop()
    {
        delete window;
        window = nullptr;
        WeighingScreenWiring::release();
        delete m_parent;
        m_parent = nullptr;
    }

    static IFieldManager* fields() { return Singleton<QuorvelApp>::instance().fieldManager(); }
    static WeighScaleFacade* scale() { return Singleton<QuorvelApp>::instance().weighScaleFacade(); }

    // The first fields of a category, as the field manager knows them.
    static QStringList namesOfCategory(int category, int count)
    {
        QStringList names;
        for (const QSharedPointer<Field>& field : fields()->getFields()) {
            if (field && field->category() == category && !field->hasNoDBColumn() && !field->deleted()
                && !field->dbColumn().isEmpty() && field->location() != FieldLocation::TreatmentTable
                && names.size() < count)
                names << field->name();
        }
        return names;
    }

    static int counts(double kg)
    {
        return int(std::lround(SimulatedAdcLoadCell::kZeroCounts
                               + kg * SimulatedAdcLoadCell::kCountsPerMilliVoltPerVolt / 1000.0));
    }

    // Puts kg on the virtual cell and waits until the engine reports it stable.
    // An empty platform also waits until the engine has identified the
    // virtual cell and taken its zero: the weight reads 0 before the engine
    // has reported anything, and a load put on before the zero is taken
    // would become the zero.
    static bool settle(double kg)
    {
        scale()->setVirtualAdcValue(counts(kg), 0);
        return QTest::qWaitFor(
            [kg] {
                if (kg == 0)
                    return isZeroed() && scale()->weight() == 0.0;
                return scale()->isStable() && qAbs(scale()->weight() - kg) < 1.0;
            },
            kWeighingSettleMs);
    }

    static bool isZeroed()
    {
        using namespace WeighScalePortPrivate;
        return CELLID_GoodLoadcellAttached && (!VCELL_Attached || CELLID_CurrentCellCode == VCELL_Code)
               && ZERO_Ready && !ZERO_ManualZeroInProgress;
    }

    const TestBoard& board() const { return m_board; }

    MainWindow* window = nullptr;

private:
    TestBoard m_board;
    QObject* m_parent = nullptr;
};

// Where a key goes: the focused widget, or the window when nothing has the
// focus.
inline QWidget* weighingKeyTarget(MainWindow* window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

// Types the VID into the form's VID box and ends it with Enter, as at the
// keypad; false when the form has no VID box or the box does not take the
// focus.
inline bool weighingEnterVid(DataEntryFormWidget* form, const QString& vid)
{
    QWidget* box = nullptr;
    for (QWidget* editor : form->editorWidgets()) {
        if (editor->objectName() == AnimalTableModel::kVIDColumnName)
            box = editor;
    }
    if (!box)
        return false;
    form->setFieldFocus(WeighingScreenFixture::fields()->getField(AnimalTableModel::kVIDColumnName, true), nullptr);
    if (!QTest::qWaitFor([box] { return QApplication::focusWidget() == box; }))
        return false;
    QTest::keyClicks(box, vid);
    QTest::keyClick(box, Qt::Key_Return);
    return true;
}

// The texts of the error pop-ups shown in the window.
inline QStringList weighingErrorTexts(MainWindow* window)
{
    QStringList texts;
    for (ErrorPopup* popup : window->findChildren<ErrorPopup*>()) {
        if (!popup->isVisible())
            continue;
        for (QLabel* label : popup->findChildren<QLabel*>())
            texts << label->text();
    }
    return texts;
}
