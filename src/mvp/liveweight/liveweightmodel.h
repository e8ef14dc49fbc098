#pragma once

#include "mvp/liveweight/iliveweightmodel.h"
#include "mvp/liveweight/liveweightreading.h"
#include "weighscale/weighscalefacade.h"

#include <QList>
#include <QObject>
#include <QString>

#include <deque>

class IGeneralSetupModel;

// The one source of the displayed live weight: turns the engine's reports,
// as the live weight filter passes them, into the weight text, the digit
// panel's text and digit count, stability and zero edges and the engine's
// status message. Registered as the process-wide ILiveWeightModel.
// It keeps, with times, what it showed over the last minutes, so that the
// record key can act on the reading shown when it was pressed: while that
// reading is held, readingForRecord() answers it to the record's guards and
// write; the getters answer the reading now to everyone else.
class LiveWeightModel : public QObject, public ILiveWeightModel
{
    Q_OBJECT

public:
    // The one instance; null until Initialise().
    static LiveWeightModel* _instance;

    // Makes the one instance with the application's facade and general setup;
    // a second call is a programming error.
    static void Initialise(QObject* parent);

    LiveWeightModel(QObject* parent, WeighScaleFacade* facade, IGeneralSetupModel* generalSetup);
    ~LiveWeightModel() override;

    // What the getters answer for one moment.
    using Reading = LiveWeightReading;
    // Readings are kept this long (MonotonicTime milliseconds), and at most
    // so many of them.
    static constexpr qint64 kReadingHistoryMs = 10 * 60 * 1000;
    static constexpr int kReadingHistoryMax = 4096;

    // The reading now, not a held one.
    Reading currentReading() const;
    // The reading shown at the moment; known is false (and the reading one
    // of no weight) when the history kept does not reach back that far.
    Reading readingAt(qint64 atMs, bool* known) const;
    // When the reading last changed; -1 before the first.
    qint64 lastReadingChangeMs() const { return m_readings.empty() ? -1 : m_readings.back().atMs; }
    // How many readings are kept now.
    int readingHistorySize() const { return int(m_readings.size()); }
    // Until released, readingForRecord() answers the held reading.
    void holdReading(const Reading& reading);
    void releaseReading();
    bool isReadingHeld() const { return m_held; }

    // ILiveWeightModel. The weight text is the filtered one; value and
    // stability are the engine's current ones.
    void resetDamping() override;
    QString weight() override { return m_weightText; }
    double weightAsDouble() const override;
    bool isStable() override;
    // The engine reports a valid weight (message 7) above zero.
    bool isValidWeight() override;
    qint32 grossAtoDCounts() const override { return m_grossAtoDCounts; }
    qint32 refGrossAtoDCounts() const override { return m_refGrossAtoDCounts; }
    quint64 weighingTime() const override { return m_weighingTime; }
    Reading readingForRecord() override { return m_held ? m_heldReading : currentReading(); }

    bool positiveWeight() const { return m_weight > 0; }
    bool isOverloaded() const { return m_message == WeighScaleFacade::Overload; }
    bool isUnderloaded() const { return m_message == WeighScaleFacade::Underload; }
    // The engine's latest live-weight message (WeighScaleFacade::LiveWeightMessage).
    int liveWeightMessage() const { return m_message; }
    // What the digit panel shows now, for a view made after the last report.
    int maxDisplayDigits() const { return m_maxDisplayDigits; }
    bool isWithDecimalPlace() const { return m_withDecimalPlace; }
    QString displayText() const { return m_displayText; }
    bool isNoDecimalPoint() const { return m_noDecimalPoint; }
    int weightUnits() const { return m_units; }
    // As if the engine had reported an unstable 0.
    void resetWeight();
    // The weight per head of the entered group count for the digit panel;
    // empty before the first report.
    QString calculateAverageGroupWeight();
    // The weight text as the digit panel shows it: padded to the engine's
    // current resolution and cut to the panel's digit count; noDecimalPoint
    // tells that the text has no point although the panel reserves one.
    QString formatDisplayWeightOutput(const QString& text, int decimals, bool* noDecimalPoint);
    // The digits the panel needs for the scale's capacity and resolution.
    int determineDigitsRequired(quint32 capacityFineQDivisions, double baseResolution, bool autoRange,
                                bool weightsAndMeasures) const;
    // Decimals of a division size of the 1-2-5 series; 0 (with a warning)
    // for any other value.
    static int determineDecimalPlaces(double resolution);
    // Simulated ADC counts of a weight on the developer's simulated platform.
    static int simulatedAdcCountsFromWeight(double weight);

signals:
    void weightChanged(double weight, bool stable);
    void weightChangedForDisplay(QString text, bool noDecimalPoint);
    // A weight report shown with the text it had: the marks that follow the
    // engine's state (centre of zero, net) may have changed all the same.
    void weightReportedUnchanged();
    void refGrossAtoDCountsChanged(signed long counts);
    void groupWeightChangedForDisplay(QString text, bool noDecimalPoint);
    void stableChanged(double weight, bool stable);
    void movement();
    void returnToZero();
    void maxDisplayDigitsChanged(int digits, bool withDecimalPlace);
    void weightUnitsChanged(int units);
    void removeReweighSoftKeyHighLight();
    void overrideWeightEntered(QString text);
    void leftZero();

public slots:
    void eh_animalMovementDetected();
    void eh_nextAnimalOntoPlatform();
    void eh_animalOffPlatform();
    void eh_WeightChanged(double weight, double resolution, bool stable, quint32 capacityFineQDivisions,
                          double baseResolution, bool autoRange, bool weightsAndMeasures);
    void eh_refGrossAtoDCountsChanged(signed long counts);
    void eh_zeroKeyPressed();
    void eh_simulateMovement();
    void eh_simulateWeightChanged(int delta);
    void eh_simulateWeight(double weight);
    void eh_simulateWeight(int weight);
    void eh_liveWeightMessageChanged(WeighScaleFacade::LiveWeightMessage message);
    void eh_liveWeightUnitsChanged(int units);
    void eh_groupCountChanged();
    void eh_returnToNearZero();
    void eh_loadbarConnectStatusChanged(bool connected);
    void eh_removeReweighSoftKeyHighLight(double weight, bool stable);
    void eh_overrideWeightEntered(QString text);

private:
    // Messages 0 and 7 let a weight reach the panel.
    bool messageShowsWeight() const;
    // The group weighing feature is in use and a group count is entered.
    bool isGroupWeighingActive() const;
    // Adds the current reading to the history when it changed.
    void noteReading();

    struct TimedReading
    {
        qint64 atMs;
        Reading reading;
    };

    static constexpr int kLiveWeightEmptyPlatformCounts = 7536;
    static constexpr int kLiveWeightSimulationRampSteps = 32;
    static constexpr int kLiveWeightSimulatedCellCode = 147;
    static constexpr int kLiveWeightCellSettleMs = 4000;

    WeighScaleFacade* m_facade;
    IGeneralSetupModel* m_generalSetup;
    QList<double> m_simulatedWeights{9.1, 11.3, 73.6, 151.6, 200, 806, 1999, 2100};
    int m_simulationIndex = 0;
    bool m_stable = false;
    QString m_weightText;
    int m_maxDisplayDigits = 4;
    bool m_withDecimalPlace = true;
    double m_currentResolution = 1.0;
    int m_resolutionDecimals = 0;
    QString m_displayText;
    bool m_noDecimalPoint = false;
    int m_message = WeighScaleFacade::ZeroPending;
    int m_decimals = 0;
    int m_units = 0;
    double m_baseResolution = -1.0;
    double m_weight = -1.0;
    qint32 m_grossAtoDCounts = 0;
    qint32 m_refGrossAtoDCounts = 0;
    quint64 m_weighingTime = 0;
    std::deque<TimedReading> m_readings;
    bool m_held = false;
    Reading m_heldReading;
};
