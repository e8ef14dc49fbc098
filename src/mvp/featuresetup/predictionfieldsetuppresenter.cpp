/*
 * Copies both stored targets into the view and stores an edited one when the page reports it. It
 * does not listen to the settings, so a change made elsewhere shows only after another
 * initialiseView().
 */
#include "mvp/featuresetup/predictionfieldsetuppresenter.h"

#include "fieldsetup/ifieldsettingsmodel.h"
#include "logging/debuglogger.h"
#include "mvp/featuresetup/ipredictionfieldsetupview.h"

PredictionFieldSetupPresenter::PredictionFieldSetupPresenter(IPredictionFieldSetupView* view,
                                                             IFieldSettingsModel* settings, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_settings(settings)
{
    QV_ASSERT(m_view && m_settings);
}

void PredictionFieldSetupPresenter::initialiseView()
{
    // Both targets are sent whichever editor the page has; the view ignores the one it cannot
    // show.
    m_view->setTargetWeight(m_settings->targetWeightInDTT());
    m_view->setTargetDate(m_settings->targetDate());
}

void PredictionFieldSetupPresenter::targetWeightChangedFromView()
{
    const int weight = m_view->getTargetWeight();
    // Editing also ends when focus leaves an untouched editor: 500 over a stored 500 writes
    // nothing.
    if (weight != m_settings->targetWeightInDTT())
        m_settings->setTargetWeightInDTT(weight);
}

void PredictionFieldSetupPresenter::targetDateChangedFromView()
{
    const QDate date = m_view->getTargetDate();
    if (date != m_settings->targetDate())
        m_settings->setTargetDate(date);
}
