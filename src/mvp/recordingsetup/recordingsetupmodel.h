#pragma once

#include "mvp/recordingsetup/irecordingsetupmodel.h"

#include <QObject>
#include <QString>

// The recording setup: recording mode (manual by default) and weight type
// (live weight by default). Holds the values and their signals so far; its
// settings element ("RecordingSetupModel") and the other recording options
// join when the general and recording setup is built.
class RecordingSetupModel : public QObject, public IRecordingSetupModel
{
    Q_OBJECT

public:
    explicit RecordingSetupModel(QObject* parent);

    WeightRecording weightRecording() const override { return m_weightRecording; }
    WeightRecordingType weightRecordingType() const override { return m_weightRecordingType; }
    QString weightRecordingFieldName() const override;
    void setWeightRecording(WeightRecording mode) override;
    void setWeightRecordingType(WeightRecordingType type) override;

    // The key of the recording part of a session's environment snapshot.
    static inline const QString kRootNode = QStringLiteral("RecordingSetupModel");
    QString rootNode() const { return kRootNode; }
    // The weight type as a document of one element, "weightRecordingType".
    QString toXML() const;
    // The weight type that a session's environment snapshot records: the
    // last "weightRecordingType" child of its root, live weight when none
    // is readable. The model itself is not changed.
    WeightRecordingType fromXML(const QString& text) const;

signals:
    void weightRecordingChanged();
    void weightRecordingTypeChanged();
    // On every setWeightRecordingType, also with an unchanged type.
    void weightRecordingTypeUpdated();

private:
    WeightRecording m_weightRecording = WeightRecordingManual;
    WeightRecordingType m_weightRecordingType = LiveWeight;
};
