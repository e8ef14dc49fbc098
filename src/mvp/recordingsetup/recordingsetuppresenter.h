#pragma once

#include <QObject>

class IRecordingSetupView;
class IRecordingSetupAdvancedView;

// Fills the basic recording page from the recording setup model and hands
// every change on to the model at once; leaving the page saves the settings.
class RecordingSetupPresenter : public QObject
{
    Q_OBJECT

public:
    // The longest no-ID time-out the recording timer is given, in seconds.
    static constexpr double kMaxNoIdTimeout = 999.0;

    RecordingSetupPresenter(IRecordingSetupView* view, QObject* parent);
    ~RecordingSetupPresenter() override;

    void initialiseView();
    void weightRecordingChangedFromView();
    void noEIDtimeoutTimeValueChangedFromView();
    void weightRecordingTypeChangedFromView();
    void autoWithMandatoryIDFieldChangedFromView();

private slots:
    void eh_weightRecordingChangedFromModel();

private:
    IRecordingSetupView* m_view;
};

// Fills the advanced recording page and writes its three switches.
class RecordingSetupAdvancedPresenter : public QObject
{
    Q_OBJECT

public:
    RecordingSetupAdvancedPresenter(IRecordingSetupAdvancedView* view, QObject* parent);
    ~RecordingSetupAdvancedPresenter() override;

    void initialiseView();
    void recordIdImmediatelyChangedFromView();
    void allowDuplicatesChangedFromView();
    void repeatValueOverwritesChangedFromView();

private:
    IRecordingSetupAdvancedView* m_view;
};
