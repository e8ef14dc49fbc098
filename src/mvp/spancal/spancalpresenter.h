#pragma once

#include <QObject>
#include <QSharedPointer>

class CreateDialogContextAction;
class ISpanCalView;
class SpanCalModel;
class WeighScaleFacade;

// Runs the span calibration screen: holds the engine in span calibration
// while it lives, checks what the user enters before it reaches the span
// calibration model, sends the buttons to the weighing facade and, under a
// trade mode, asks the warning dialog before a protected step.
class SpanCalPresenter : public QObject
{
    Q_OBJECT

public:
    SpanCalPresenter(ISpanCalView* view, QObject* parent);
    ~SpanCalPresenter() override;

    void initiateView();
    void capacityChangedFromView();
    void resolutionChangedFromView();
    void testWeightChangedFromView();
    void liveTestWeightChangedFromView();
    void zeroCalibrationClicked();
    void testWeightCalibrationClicked();
    void clearSpanCalibrationClicked();

public slots:
    void eh_cellCodeChangedFromModel(int code);
    void eh_capacityChangedFromModel(double capacity);
    void eh_resolutionChangedFromModel(int index);
    void eh_testWeightChangedFromModel(double testWeight);
    void eh_liveTestWeightChangedFromModel(bool live);
    void eh_loadcellMeasurementChangedFromModel(double mVpV);
    void eh_messageChangedFromModel(const QString& message);
    void eh_dialogFeedbackFromUser(bool accepted);

private:
    void validateAndSetCapacity(const QString& text);
    void validateAndSetTestWeight(const QString& text);
    // True when the trade warning was opened: the step waits for the answer.
    bool showWarningPopup();
    QString weightText(double weight) const;
    bool active() const;

    ISpanCalView* m_view;
    SpanCalModel* m_model;
    WeighScaleFacade* m_facade = nullptr;
    QSharedPointer<CreateDialogContextAction> m_dialogAction;
};
