#pragma once

#include <QObject>
#include <QSharedPointer>

class CreateDialogContextAction;
class IFactoryCalibrationView;

// Runs the factory calibration page: sends its two buttons to the weighing
// facade and shows the engine's calibration status and the counts in force.
// Under an active calibration counter the span reading first asks the
// trade warning and is counted on acceptance.
class FactoryCalibrationPresenter : public QObject
{
    Q_OBJECT

public:
    FactoryCalibrationPresenter(IFactoryCalibrationView* view, QObject* parent);

    void initialiseView();
    void zeroFactoryCalibrationClicked();
    void spanFactoryCalibrationClicked();

    static QString calibrationStatusToString(int status);

private slots:
    void eh_calibrationStatusChanged(int s, quint32 zeroResult, quint32 twoResult);
    void eh_dialogFeedbackFromUser(bool accepted);

private:
    IFactoryCalibrationView* m_view;
    QSharedPointer<CreateDialogContextAction> m_dialogAction;
    bool m_spanPending = false;
};
