/*
 * Moves the percentage between the settings and the view in both directions. An accepted edit goes
 * to the settings, whose change signal puts the stored value into the view again; a refused one
 * skips the settings and refreshes the view directly.
 */
#include "mvp/featuresetup/fieldcarcassweightpresenter.h"

#include "fieldsetup/ifieldsettingsmodel.h"
#include "logging/debuglogger.h"
#include "mvp/featuresetup/ifieldcarcasssetupview.h"

namespace {

constexpr double kMaximumPercent = 100.0;

} // namespace

FieldCarcassWeightPresenter::FieldCarcassWeightPresenter(IFieldCarcassSetupView* view, IFieldSettingsModel* settings,
                                                         QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_settings(settings)
{
    QV_ASSERT(m_view && m_settings);
    connect(m_settings, &IFieldSettingsModel::carcassWeightPercentChanged, this,
            &FieldCarcassWeightPresenter::eh_carcassWeightPercentChangedFromModel);
}

void FieldCarcassWeightPresenter::initialiseView()
{
    m_view->setCarcassWeightPercent(m_settings->carcassWeightPercent());
}

void FieldCarcassWeightPresenter::carcassWeightPercentChangedFromView()
{
    const double percent = m_view->getCarcassWeightPercent();
    // Both limits are accepted: 0 and 100 are stored, while 100.1 brings the stored value back
    // into the editor.
    if (percent < 0 || percent > kMaximumPercent) {
        initialiseView();
        return;
    }
    // The settings model saves the current settings itself.
    m_settings->setCarcassWeightPercent(percent);
}

void FieldCarcassWeightPresenter::eh_carcassWeightPercentChangedFromModel()
{
    initialiseView();
}
