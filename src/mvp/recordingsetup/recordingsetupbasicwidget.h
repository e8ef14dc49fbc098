/*
 * Declares a settings page that is also the view its presenter works through, so each option is
 * read and written by a getter and setter pair instead of by direct access to the controls. The
 * choices themselves use the enumerations of IRecordingSetupModel, which keeps the page and the
 * stored setup on the same values. The private slots take changes made in the controls, while the
 * setters carry values the other way, into the page.
 */
#pragma once

#include "mvp/recordingsetup/irecordingsetupview.h"
#include "windowwidgets/basepage.h"

// Forward declarations are enough because the class holds only pointers to these types. Code that
// uses the controls has to include their full headers.
class CustomCheckBox;
class CustomComboBox;
class CustomLineEdit;
class IFeaturesModel;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QStackedWidget;
class RecordingSetupPresenter;

// The basic recording page: the weight type, and manual, offspring-pairing
// or automatic recording with its ID options. With drafting on, a note that
// sends the user to the drafting setup replaces the recording options.
class RecordingSetupBasicWidget : public BasePage, public IRecordingSetupView
{
    Q_OBJECT

public:
    RecordingSetupBasicWidget(IFeaturesModel* features, IRecordingSetupModel* model, QWidget* parent);

    PageType pageType() const override { return RecordingSetupBasicPage; }
    void setChildWidgetFocus() override;
    // An empty list: the page itself names no widget whose contents need saving.
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    IRecordingSetupModel::WeightRecordingType getWeightRecordingType() override;
    void setWeightRecordingType(IRecordingSetupModel::WeightRecordingType type) override;
    IRecordingSetupModel::WeightRecording getWeightRecording() override;
    void setWeightRecording(IRecordingSetupModel::WeightRecording mode) override;
    bool getNoEidTimeoutEnabled() override;
    void setNoEidTimeoutEnabled(bool on) override;
    // The timeout crosses the view interface as text, whereas
    // RecordingSetupModel::setNoEidTimeoutValue takes a double, so a conversion is needed between
    // the two.
    QString getNoIdTimeoutValue() const override;
    void setNoIdTimeoutValue(QString text) override;
    void setNoIdTimeoutOptionEditable(bool on) override;
    QString getMandatoryIDFieldValue() const override;
    void setMandatoryIDFieldValue(QString name) override;
    void showIdOptionWidget(bool show) override;
    void showRecordingSettings(bool show) override;
    void showHideOffspringWidget() override;

private slots:
    void eh_weightRecordingChanged(bool checked);
    void eh_noEidTimeoutValueChanged();
    void eh_weightRecordingTypeChanged(int index);
    void eh_autoWithMandatoryIDFieldChanged(int index);

private:
    QWidget* _createWeightTypeWidgets();
    QWidget* _createDraftingOnWidgets();
    QWidget* _createRecordingModeWidgets();
    QWidget* _createIdOptionSettingWidgets();
    CustomComboBox* _createComboBox(QWidget* parent);

    RecordingSetupPresenter* m_presenter = nullptr;
    // These two pointers have no default value, unlike the others, so the constructor has to set
    // them before anything reads them.
    IFeaturesModel* m_featuresModel;
    IRecordingSetupModel* m_model;
    QStackedWidget* m_stack = nullptr;
    QWidget* m_recordingModeWidget = nullptr;
    QWidget* m_draftingOnWidget = nullptr;
    CustomComboBox* m_weightRecordingTypeComboBox = nullptr;
    QButtonGroup* m_modeGroup = nullptr;
    CustomCheckBox* m_manualBox = nullptr;
    CustomCheckBox* m_offspringBox = nullptr;
    CustomCheckBox* m_autoBox = nullptr;
    CustomCheckBox* m_noIdBox = nullptr;
    CustomCheckBox* m_timeoutBox = nullptr;
    CustomCheckBox* m_withIdBox = nullptr;
    CustomCheckBox* m_mandatoryIdBox = nullptr;
    CustomLineEdit* m_timeoutEdit = nullptr;
    CustomComboBox* m_mandatoryIdComboBox = nullptr;
    QLabel* m_offspringLabel = nullptr;
    QLineEdit* m_idOptionsFocusTarget = nullptr;
    QWidget* m_idOptionsWidget = nullptr;
    QWidget* m_firstFocus = nullptr;
};
