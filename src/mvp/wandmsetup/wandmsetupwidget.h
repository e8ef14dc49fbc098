/*
 * Declares a settings page that is a window page and the view of a presenter at once. The view's
 * getters and setters trade in model enums and flags, while the private slots receive the raw
 * integers that the boxes emit.
 */
#pragma once

#include "mvp/wandmsetup/iwandmsetupview.h"
#include "windowwidgets/basepage.h"

class CustomCheckBox;
class CustomComboBox;
class WandMSetupPresenter;

// The weights-and-measures settings page: trade mode, trade zero tracking,
// power-up zero and high-resolution mode.
class WandMSetupWidget : public BasePage, public IWandMSetupView
{
    Q_OBJECT

public:
    explicit WandMSetupWidget(QWidget* parent);

    PageType pageType() const override { return WandMSetupPage; }
    bool widgetsShowModel() const override { return true; }
    void setChildWidgetFocus() override;

    WandMSetupModel::WeightsAndMeasuresMode getMode() const override;
    void setMode(WandMSetupModel::WeightsAndMeasuresMode mode) override;
    void blockAllWnMSignals(bool block) override;
    WandMSetupModel::ZeroTrackStepLimit getZeroTrack() const override;
    void setZeroTrack(WandMSetupModel::ZeroTrackStepLimit limit) override;
    bool getPowerUpZero() const override;
    void setPowerUpZero(bool on) override;
    bool getHighResolutionMode() const override;
    void setHighResolutionMode(bool on) override;

    // These accessors hand out the page's own boxes, so a change made through them goes past the
    // view's setters above.
    CustomComboBox* modeBox() const { return m_mode; }
    CustomComboBox* zeroTrackBox() const { return m_zeroTrack; }
    CustomCheckBox* powerUpZeroBox() const { return m_powerUpZero; }
    CustomCheckBox* highResolutionBox() const { return m_highResolution; }

private slots:
    void eh_WandMModeChanged(int index);
    void eh_ZeroTrackChanged(int index);
    // The state is a Qt::CheckState passed as an int: 0 is unchecked and 2 is checked, so "on" is
    // not 1.
    void eh_PowerUpZeroChanged(int state);
    void eh_HighResolutionModeChanged(int state);

private:
    WandMSetupPresenter* m_presenter = nullptr;
    CustomComboBox* m_mode = nullptr;
    CustomCheckBox* m_powerUpZero = nullptr;
    CustomComboBox* m_zeroTrack = nullptr;
    CustomCheckBox* m_highResolution = nullptr;
};
