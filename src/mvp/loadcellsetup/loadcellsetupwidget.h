/*
 * Declares a page that is both a widget and the view interface its presenter talks to, so the
 * presenter can read and set fields without knowing the widgets behind them. BasePage stands first
 * among the bases because moc expects the QObject-derived one there. The user's changes enter
 * through the private slots and go on to the presenter, whose values come back through the
 * overridden setters. The weight number and the status message are kept as fields because they
 * arrive in separate calls and share one row.
 */
#pragma once

#include "mvp/loadcellsetup/iloadcellsetupview.h"
#include "windowwidgets/basepage.h"

// Pointers to these types are enough here; the implementation includes the full headers.
class CustomButton;
class CustomCheckBox;
class CustomComboBox;
class CustomLineEdit;
class LoadCellSetupPresenter;
class QLabel;

// The load-cell setup page: the connected cell's capacity, platform
// allowance, resolution, sensitivity and resolution switches, a reset of its
// entry to the defaults, and beside them what the engine reports of it (cell
// code, signal, divisions, calibration state, per-division figures, live
// weight and message).
class LoadCellSetupWidget : public BasePage, public ILoadCellSetupView
{
    Q_OBJECT

public:
    explicit LoadCellSetupWidget(QWidget* parent);
    ~LoadCellSetupWidget() override;

    PageType pageType() const override { return LoadCellSetupPage; }
    void setChildWidgetFocus() override;
    bool processUpDownArrowKeyForScrolling(bool up) override;
    QList<QSharedPointer<AbstractContextAction>> actionList() const override;
    // Empty: a change goes to the presenter as soon as it is made, so the page names no object to
    // be saved later.
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    void setCellCode(int code) override;
    QString getCapacity() const override;
    void setCapacity(const QString& text) override;
    QString getPlatformAllowance() const override;
    void setPlatformAllowance(const QString& text) override;
    int getResolution() const override;
    void setResolution(int index) override;
    QString getSensitivity() const override;
    void setSensitivity(const QString& text) override;
    bool isAutoResolution() const override;
    void setAutoResolution(bool on) override;
    bool isFineModeValid() const override;
    void setFineModeValid(bool on) override;
    void setLoadCellmeasurement(double mVpV) override;
    void setDivisions(int divisions) override;
    void setSpanCalibrated(bool on) override;
    void setModified(bool on) override;
    void setMicroVoltPerDivision(double microVolts) override;
    void setAdcPerDivision(double counts) override;
    void setWeight(double weight) override;
    void setLiveWeightMessage(WeighScaleFacade::LiveWeightMessage message) override;
    void setMessage(const QString& text) override;
    // A call with true must be followed by one with false, or the user's entries in the protected
    // editors stay unheard.
    void blockAllWnMSignals(bool block) override;
    void setWnMWidgetsDisabled(bool disabled) override;

    // The accessors hand out child widgets that the page owns; callers must not delete them or use
    // them after the page is gone.
    CustomLineEdit* capacityEdit() const { return m_capacity; }
    CustomLineEdit* platformAllowanceEdit() const { return m_platformAllowance; }
    CustomComboBox* resolutionBox() const { return m_resolution; }
    CustomLineEdit* sensitivityEdit() const { return m_sensitivity; }
    CustomCheckBox* autoResolutionBox() const { return m_autoResolution; }
    CustomCheckBox* fineModeValidBox() const { return m_fineModeValid; }
    CustomButton* defaultsButton() const { return m_defaults; }
    QLabel* cellCodeLabel() const { return m_cellCode; }
    QLabel* measurementLabel() const { return m_measurement; }
    QLabel* divisionsLabel() const { return m_divisions; }
    QLabel* spanCalibratedLabel() const { return m_spanCalibrated; }
    QLabel* modifiedLabel() const { return m_modified; }
    QLabel* microVoltsLabel() const { return m_microVolts; }
    QLabel* adcCountsLabel() const { return m_adcCounts; }
    QLabel* weightLabel() const { return m_weight; }
    QLabel* messageLabel() const { return m_message; }

private slots:
    void eh_capacityChanged();
    void eh_platformAllowanceChanged();
    void eh_resolutionChanged(int index);
    void eh_sensitivityChanged();
    void eh_autoResolutionChanged(int state);
    void eh_fineModeValidChanged(int state);
    void eh_setToDefaultsButtonClicked();

private:
    void refreshWeightRow();
    QList<QObject*> protectedWidgets() const;

    // A child of the page, created before the widgets below, which are null until the constructor
    // has built them.
    LoadCellSetupPresenter* m_presenter = nullptr;
    QLabel* m_cellCode = nullptr;
    CustomLineEdit* m_capacity = nullptr;
    CustomLineEdit* m_platformAllowance = nullptr;
    CustomComboBox* m_resolution = nullptr;
    CustomLineEdit* m_sensitivity = nullptr;
    CustomCheckBox* m_autoResolution = nullptr;
    CustomCheckBox* m_fineModeValid = nullptr;
    CustomButton* m_defaults = nullptr;
    QLabel* m_measurement = nullptr;
    QLabel* m_divisions = nullptr;
    QLabel* m_spanCalibrated = nullptr;
    QLabel* m_modified = nullptr;
    QLabel* m_microVolts = nullptr;
    QLabel* m_adcCounts = nullptr;
    QLabel* m_weight = nullptr;
    QLabel* m_message = nullptr;
    // The rounded number without its unit; empty until the first setWeight().
    QString m_weightText;
    // Starts with a message that leaves the row blank, so a weight that arrives before the first
    // WeightValid stays hidden.
    WeighScaleFacade::LiveWeightMessage m_liveWeightMessage = WeighScaleFacade::ZeroPending;
};
