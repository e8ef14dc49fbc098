#pragma once

#include "mvp/recordingsetup/irecordingsetupview.h"
#include "windowwidgets/basepage.h"

#include <QFont>

class CustomCheckBox;
class QLabel;
class RecordingSetupAdvancedPresenter;

// The advanced recording page: whether entering an ID creates the record,
// whether an animal may be recorded more than once in a session and whether
// repeated values overwrite what is there.
class RecordingSetupAdvancedWidget : public BasePage, public IRecordingSetupAdvancedView
{
    Q_OBJECT

public:
    explicit RecordingSetupAdvancedWidget(QWidget* parent);

    PageType pageType() const override { return RecordingSetupAdvancedPage; }
    void setChildWidgetFocus() override;
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    void enableRecordIdImmediately(bool on) override;
    bool getRecordIdImmediately() const override;
    void setRecordIdImmediately(bool on) override;
    void setAllowDuplicates(bool on) override;
    bool allowDuplicates() override;
    void setRepeatValueOverwrites(bool on) override;
    bool repeatValueOverwrites() override;

private slots:
    void eh_recordIdImmediatelyChanged();
    void eh_allowDuplicatesChanged();
    void eh_repeateOverWriteExistingDataChanged();

private:
    RecordingSetupAdvancedPresenter* m_presenter = nullptr;
    QFont m_labelFont;
    QFont m_fieldFont;
    CustomCheckBox* m_recordIdImmediately = nullptr;
    QLabel* m_recordIdImmediatelyLabel = nullptr;
    CustomCheckBox* m_allowDuplicates = nullptr;
    CustomCheckBox* m_repeatValueOverwrites = nullptr;
};
