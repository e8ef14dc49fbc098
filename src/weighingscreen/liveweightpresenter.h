#pragma once

#include "database/idatabasetable.h"
#include "weighscale/weighscalefacade.h"

#include <QObject>
#include <QString>

class ILiveWeightView;

// Reads the live weight model and the record annunciator and drives a live
// weight view: the digits or the engine's message in their place, the units,
// the digit count and the recorded background.
class LiveWeightPresenter : public QObject
{
    Q_OBJECT

public:
    LiveWeightPresenter(ILiveWeightView* view, QObject* parent);

    void initialiseView();
    void zeroKeyPressed();

    // The text of an engine message in the panel; empty for 0 and any
    // unknown value, the weight itself for 7 (WeightValid).
    static QString liveWeightMessageText(int message);
    // The translated label of a units index (0 kg, 1 lb).
    static QString weightUnitsLabel(int index);

public slots:
    void eh_maxDisplayDigitsChanged(int digits, bool withDecimalPlace);

private slots:
    void eh_endOfAnimal(qint64 animalId);
    void eh_weightChanged(QString text, bool noDecimalPoint);
    void eh_groupWeightChanged(QString text, bool noDecimalPoint);
    void eh_weightUnitsChangedFromModel(int index);
    void eh_removeReweighSoftKeyHighLight();
    void eh_recordAnnunciatorStatusChanged();
    void eh_liveWeightMessageChanged(WeighScaleFacade::LiveWeightMessage message);
    void eh_loggingStatusChanged(int status);
    void eh_logSizeChanged(int size);
    void eh_logPlaybackTimeChanged(double seconds);

private:
    ILiveWeightView* m_view;
};
