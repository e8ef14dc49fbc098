/*
 * Connects the calibration page to the weighing facade. Status changes arrive as a facade signal
 * and go straight to the view as text, while the zero button starts its reading at once. The span
 * button does the same unless the calibration counter is active; then the request is parked in
 * m_spanPending until the warning dialog's answer comes back through WandMSetupModel.
 */
#include "mvp/factorycalibration/factorycalibrationpresenter.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/createdialogcontextaction.h"
#include "logging/debuglogger.h"
#include "mvp/factorycalibration/ifactorycalibrationview.h"
#include "mvp/wandmsetup/wandmcalibrationwarning.h"
#include "mvp/wandmsetup/wandmdialogwidget.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "weighscale/weighscalefacade.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

namespace {
// Looked up afresh on each call and null while no application object exists, so callers must check
// the result.
WeighScaleFacade* factoryCalibrationFacade()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().weighScaleFacade() : nullptr;
}
} // namespace

// Does not call the view: the page creates its presenter before its labels, so a setter called
// from here would meet null pointers.
FactoryCalibrationPresenter::FactoryCalibrationPresenter(IFactoryCalibrationView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    MainWindow* window = contextActionMainWindow();
    m_dialogAction = QSharedPointer<CreateDialogContextAction>::create(
        QStringLiteral("W&M Warning popup"), BasePage::WAndMDialogPage,
        window ? window->parentOfAnyContextMenus() : nullptr);
    // Connected once, here. Without a facade at this moment the page gets no live updates later.
    if (WeighScaleFacade* facade = factoryCalibrationFacade())
        connect(facade, &WeighScaleFacade::calibrationStatusChanged, this,
                &FactoryCalibrationPresenter::eh_calibrationStatusChanged);
    if (WandMSetupModel* wandm = WandMSetupModel::instance())
        connect(wandm, &WandMSetupModel::dialogFeedback, this, &FactoryCalibrationPresenter::eh_dialogFeedbackFromUser);
}

void FactoryCalibrationPresenter::initialiseView()
{
    const WeighScaleFacade* facade = factoryCalibrationFacade();
    // Leaves the page's initial texts standing when there is no facade to ask.
    if (!facade)
        return;
    m_view->setCalibrationStatusMessage(calibrationStatusToString(facade->calibrationStatus()));
    m_view->setZeroCalResult(QString::number(WeighScaleFacade::getZeroCalResult()));
    m_view->setTwoCalResult(QString::number(WeighScaleFacade::getTwoCalResult()));
}

// Uses the counts delivered with the signal, so status and results shown belong to the same event.
void FactoryCalibrationPresenter::eh_calibrationStatusChanged(int s, quint32 zeroResult, quint32 twoResult)
{
    m_view->setCalibrationStatusMessage(calibrationStatusToString(s));
    m_view->setZeroCalResult(QString::number(zeroResult));
    m_view->setTwoCalResult(QString::number(twoResult));
}

void FactoryCalibrationPresenter::zeroFactoryCalibrationClicked()
{
    QLOG(Log::Debug | Log::Win) << "FactoryCalibrationPresenter::zeroFactoryCalibrationClicked";
    WeighScaleFacade::startZeroCalibration();
}

void FactoryCalibrationPresenter::spanFactoryCalibrationClicked()
{
    QLOG(Log::Debug | Log::Win) << "FactoryCalibrationPresenter::spanFactoryCalibrationClicked";
    WandMSetupModel* wandm = WandMSetupModel::instance();
    // A new span reading changes the calibration a trade inspection relies on.
    if (wandm && wandm->isCalibrationCounterActive()) {
        // Set before the dialog is activated, so that an answer arriving during activation is
        // already recognised as ours.
        m_spanPending = true;
        WandMCalibrationWarning::markNextAnswer();
        m_dialogAction->action()->activate(QAction::Trigger);
        // The text is set after activation because the dialog is found by its bound name. If it is
        // not found, only the text is skipped; the request stays pending.
        if (INamingService::isActive()) {
            if (auto* dialog = qobject_cast<WAndMDialogWidget*>(
                    INamingService::instance()->resolve(QStringLiteral("WAndMDialogWidget"))))
                dialog->setDescriptionText(WAndMDialogWidget::weighsAndMeasuresCaliWarningMsg());
        }
        // The reading must not start yet; eh_dialogFeedbackFromUser starts it if the answer is
        // yes.
        return;
    }
    WeighScaleFacade::startFullScaleCalibration();
}

void FactoryCalibrationPresenter::eh_dialogFeedbackFromUser(bool accepted)
{
    // The model's signal is not tied to this page, so answers to questions not asked here are
    // dropped.
    if (!m_spanPending)
        return;
    // Cleared for either answer and before the start, so one request leads to one reading at most
    // and a refusal leaves nothing pending.
    m_spanPending = false;
    if (accepted)
        WeighScaleFacade::startFullScaleCalibration();
}

QString FactoryCalibrationPresenter::calibrationStatusToString(int status)
{
    // Indexed directly by status, so the order matters: 6 gives "Calibration Okay". Slot 0 is a
    // null filler that the range check keeps from being used.
    static const char* const kTexts[] = {
        nullptr,
        QT_TRANSLATE_NOOP("Settings_FactoryCalibration", "Lost"),
        QT_TRANSLATE_NOOP("Settings_FactoryCalibration", "Busy Doing Cal Zero"),
        QT_TRANSLATE_NOOP("Settings_FactoryCalibration", "Completed Cal Zero"),
        QT_TRANSLATE_NOOP("Settings_FactoryCalibration", "Busy Doing Cal Two"),
        QT_TRANSLATE_NOOP("Settings_FactoryCalibration", "Completed Cal Two"),
        QT_TRANSLATE_NOOP("Settings_FactoryCalibration", "Calibration Okay"),
        QT_TRANSLATE_NOOP("Settings_FactoryCalibration", "Calibration Setting Okay"),
        QT_TRANSLATE_NOOP("Settings_FactoryCalibration", "Calibration Failed"),
    };
    // Unknown codes are shown as numbers: with nine entries, 0 and 9 come out as "0" and "9", and
    // 8 is the last with a text.
    if (status < 1 || status >= int(sizeof(kTexts) / sizeof(kTexts[0])))
        return QString::number(status);
    return QCoreApplication::translate("Settings_FactoryCalibration", kTexts[status], "Label");
}
