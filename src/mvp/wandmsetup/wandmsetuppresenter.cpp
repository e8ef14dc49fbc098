/*
 * Stands between the weights-and-measures page and the model: an edit is written to the model at
 * once, or stays in the editors until the warning dialog is answered. The change calls carry no
 * value; the setters are given what the view holds when they run. The editors' signals are blocked
 * while an answer is awaited, and the answer lifts the block. A failed write is only flagged when
 * it happens, and the page is reloaded after the setters have returned.
 */
#include "mvp/wandmsetup/wandmsetuppresenter.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/createdialogcontextaction.h"
#include "mvp/wandmsetup/iwandmsetupview.h"
#include "mvp/wandmsetup/wandmdialogwidget.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/mainwindow.h"


WandMSetupPresenter::WandMSetupPresenter(IWandMSetupView* view, QObject* parent)
    : QObject(parent)
    , m_model(WandMSetupModel::instance())
    , m_view(view)
{
    MainWindow* window = contextActionMainWindow();
    m_dialogAction = QSharedPointer<CreateDialogContextAction>::create(
        QStringLiteral("W&M Warning popup"), BasePage::WAndMDialogPage,
        window ? window->parentOfAnyContextMenus() : nullptr);
    if (!m_model)
        return;
    connect(m_model, &WandMSetupModel::dialogFeedback, this, &WandMSetupPresenter::eh_dialogFeedbackFromUser);
    connect(m_model, &WandMSetupModel::powerUpZeroChanged, this, &WandMSetupPresenter::eh_powerUpZeroChangedFromModel);
    connect(m_model, &WandMSetupModel::recordWriteFailed, this, &WandMSetupPresenter::eh_recordWriteFailed);
}

// Must not use m_view: when the view is also the parent, as with WandMSetupWidget, its own part is
// already destroyed by the time its children are deleted.
WandMSetupPresenter::~WandMSetupPresenter()
{
    if (Singleton<QuorvelApp>::exists())
        Singleton<QuorvelApp>::instance().saveCurrentSettings();
}

void WandMSetupPresenter::initialiseView()
{
    if (!m_model)
        return;
    // Without the block each value set here would come back as a user's edit and could open the
    // warning dialog.
    m_view->blockAllWnMSignals(true);
    m_view->setMode(m_model->mode());
    m_view->setPowerUpZero(m_model->powerUpZero());
    m_view->setZeroTrack(m_model->zeroTrack());
    m_view->setHighResolutionMode(m_model->highResolutionMode());
    m_view->blockAllWnMSignals(false);
}

bool WandMSetupPresenter::showWarningPopup()
{
    // With the mode off and the record undamaged, or once the event is counted, this returns false
    // and the caller writes directly.
    if (!m_model || !m_model->isConfigurationCounterActive())
        return false;
    m_dialogAction->action()->activate(QAction::Trigger);
    m_view->blockAllWnMSignals(true);
    if (INamingService::isActive()) {
        if (auto* dialog = qobject_cast<WAndMDialogWidget*>(
                INamingService::instance()->resolve(QStringLiteral("WAndMDialogWidget"))))
            dialog->setDescriptionText(WAndMDialogWidget::weighsAndMeasuresConfigWarningMsg());
    }
    return true;
}

void WandMSetupPresenter::wAndMModeChangedFromView()
{
    if (!m_model || showWarningPopup())
        return;
    m_model->setWAndMMode(m_view->getMode());
    reportFailedWrite();
}

void WandMSetupPresenter::zeroTrackChangedFromView()
{
    if (!m_model || showWarningPopup())
        return;
    m_model->setZeroTrack(m_view->getZeroTrack());
    reportFailedWrite();
}

void WandMSetupPresenter::powerUpZeroChangedFromView()
{
    if (!m_model || showWarningPopup())
        return;
    m_model->setPowerUpZero(m_view->getPowerUpZero());
    reportFailedWrite();
}

void WandMSetupPresenter::highResolutionModeChangedFromView()
{
    if (!m_model || showWarningPopup())
        return;
    m_model->setHighResolutionMode(m_view->getHighResolutionMode());
    reportFailedWrite();
}

void WandMSetupPresenter::eh_dialogFeedbackFromUser(bool accepted)
{
    m_view->blockAllWnMSignals(false);
    if (!accepted) {
        initialiseView();
        reportFailedWrite();
        return;
    }
    // All four values are applied, not just the edited one, because edits made behind the blocked
    // signals were not reported. The mode goes first, so a damaged record is written anew before
    // the other values are set.
    m_model->setWAndMMode(m_view->getMode());
    m_model->setZeroTrack(m_view->getZeroTrack());
    m_model->setPowerUpZero(m_view->getPowerUpZero());
    m_model->setHighResolutionMode(m_view->getHighResolutionMode());
    reportFailedWrite();
}

void WandMSetupPresenter::eh_powerUpZeroChangedFromModel(bool value)
{
    m_view->blockAllWnMSignals(true);
    m_view->setPowerUpZero(value);
    m_view->blockAllWnMSignals(false);
}

void WandMSetupPresenter::eh_recordWriteFailed()
{
    m_writeFailed = true;
}

// Called after the setters rather than from the signal handler, so the page is not reset while its
// remaining values are still being read. Clearing the flag keeps one failure from undoing a later,
// successful change.
void WandMSetupPresenter::reportFailedWrite()
{
    // The model has shown the error; the page goes back to what it holds.
    if (!m_writeFailed)
        return;
    m_writeFailed = false;
    initialiseView();
}
