/*
 * Declares a settings page that is both a window page and the view its presenter talks to through
 * IWeighingSetupView. Values cross that interface as the model's enums, booleans and text, while
 * the private slots receive the raw index or state from the controls. The page therefore sits
 * between control positions and model values, and a new choice in a combo box has to fit both
 * sides.
 */
#pragma once

#include "mvp/weighingsetup/iweighingsetupview.h"
#include "windowwidgets/basepage.h"

#include <QSharedPointer>

class CustomCheckBox;
class CustomComboBox;
class CustomLineEdit;
class QFrame;
class QLabel;
class WeighingSetupPresenter;

// The weighing setup page: damping system and weigh time, resolution,
// load-bar type, then power-up zero, zero tracking, reverse weighing and the
// set tare. Every change goes to the weighing setup model at once. Under a
// trade mode only the damping row is shown. Its menu leads to the load-cell,
// span calibration, logging and factory calibration screens.
class WeighingSetupWidget : public BasePage, public IWeighingSetupView
{
    Q_OBJECT

public:
    WeighingSetupWidget(WeighingSetupModel* model, QWidget* parent);

    PageType pageType() const override { return WeighingSetupPage; }
    bool widgetsShowModel() const override { return true; }
    void setChildWidgetFocus() override;
    // Entries are shared pointers, so a caller that keeps the returned list also keeps its actions
    // alive.
    QList<QSharedPointer<AbstractContextAction>> actionList() const override;

    WeighingSetupModel::DampSystem getDampSystem() const override;
    void setDampSystem(WeighingSetupModel::DampSystem value) override;
    WeighingSetupModel::WeighTime getWeighTime() const override;
    void setWeighTime(WeighingSetupModel::WeighTime value) override;
    void showWeighTime(bool show) override;
    WeighingSetupModel::ResolutionFineMode getResolution() const override;
    void setResolution(WeighingSetupModel::ResolutionFineMode value) override;
    WeighingSetupModel::LoadBarType getLoadBarType() const override;
    void setLoadBarType(WeighingSetupModel::LoadBarType value) override;
    bool getPowerUpZero() const override;
    void setPowerUpZero(bool on) override;
    WeighingSetupModel::AutoZeroTrack getAutoZeroTrack() const override;
    void setAutoZeroTrack(WeighingSetupModel::AutoZeroTrack value) override;
    bool getReverseWeighing() const override;
    void setReverseWeighing(bool on) override;
    void weightsAndMeasuresControl() override;
    // The tare travels as text in both directions, so turning it into a number is left to the code
    // behind the interface.
    QString getTare() const override;
    void setTare(const QString& text) override;
    QString currentResolutionText() const override;

    // These accessors hand out the page's own controls, not copies. Deleting one through the
    // returned pointer would leave the member dangling.
    CustomComboBox* dampSystemBox() const { return m_dampSystem; }
    CustomComboBox* weighTimeBox() const { return m_weighTime; }
    CustomComboBox* resolutionBox() const { return m_resolution; }
    CustomComboBox* loadBarBox() const { return m_loadBar; }
    CustomComboBox* autoZeroTrackBox() const { return m_autoZeroTrack; }
    CustomCheckBox* powerUpZeroBox() const { return m_powerUpZero; }
    CustomCheckBox* reverseWeighingBox() const { return m_reverseWeighing; }
    CustomLineEdit* tareEdit() const { return m_tare; }
    QFrame* lowerFrame() const { return m_lowerFrame; }

private slots:
    void eh_dampSystemChanged(int index);
    void eh_weighTimeChanged(int index);
    void eh_autoZeroTrackChanged(int index);
    // An int rather than a bool: Qt's check state for a ticked box is 2, so comparing with 1 would
    // miss it.
    void eh_powerUpZeroChanged(int state);
    void eh_reverseWeighingChanged(int state);
    void eh_resolutionChanged(int index);
    void eh_loadBarTypeChanged(int index);
    // Carries no value, unlike the other slots, so the text has to be fetched separately.
    void eh_setTareChanged();

private:
    QSharedPointer<AbstractContextAction> m_loadCellAction;
    QSharedPointer<AbstractContextAction> m_spanCalAction;
    QSharedPointer<AbstractContextAction> m_loggingAction;
    QSharedPointer<AbstractContextAction> m_factoryCalAction;
    QFrame* m_lowerFrame = nullptr;
    CustomComboBox* m_dampSystem = nullptr;
    QLabel* m_weighTimeLabel = nullptr;
    CustomComboBox* m_weighTime = nullptr;
    CustomComboBox* m_resolution = nullptr;
    CustomComboBox* m_loadBar = nullptr;
    CustomCheckBox* m_powerUpZero = nullptr;
    CustomComboBox* m_autoZeroTrack = nullptr;
    CustomCheckBox* m_reverseWeighing = nullptr;
    CustomLineEdit* m_tare = nullptr;
    // The class declares no destructor, so destroying the page does not itself delete the objects
    // behind its raw pointers. The model comes in through the constructor and must stay alive for
    // as long as the page uses it.
    WeighingSetupModel* m_model = nullptr;
    WeighingSetupPresenter* m_presenter = nullptr;
};
