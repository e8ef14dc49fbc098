#pragma once

#include <QObject>
#include <QSharedPointer>

class CreateDialogContextAction;
class IWandMSetupView;
class WandMSetupModel;

// Applies the weights-and-measures page's changes to the model. Under a
// trade mode the first change of a run waits for the warning dialog: OK
// counts a configuration event and applies the whole page, exit puts the
// page back to the model's values, as does a record that cannot be written.
class WandMSetupPresenter : public QObject
{
    Q_OBJECT

public:
    WandMSetupPresenter(IWandMSetupView* view, QObject* parent);
    ~WandMSetupPresenter() override;

    void initialiseView();
    // True when it opened the warning dialog.
    bool showWarningPopup();
    void wAndMModeChangedFromView();
    void zeroTrackChangedFromView();
    void powerUpZeroChangedFromView();
    void highResolutionModeChangedFromView();

public slots:
    void eh_dialogFeedbackFromUser(bool accepted);
    void eh_powerUpZeroChangedFromModel(bool value);

private slots:
    void eh_recordWriteFailed();

private:
    // After a failed write, shows the model's values again.
    void reportFailedWrite();

    WandMSetupModel* m_model;
    IWandMSetupView* m_view;
    QSharedPointer<CreateDialogContextAction> m_dialogAction;
    bool m_writeFailed = false;
};
