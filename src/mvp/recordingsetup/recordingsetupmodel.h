#pragma once

#include "mvp/recordingsetup/irecordingsetupmodel.h"
#include "settings/extendedattributes.h"
#include "settings/favouriteclient.h"

#include <QObject>
#include <QString>

// The recording setup, kept in the settings element "RecordingSetupModel".
// It also keeps two field-layout corrections in step with its settings: the
// weight column of the weight type is the one shown (corrected when the next
// weight record is written), and the dam fields and the parental status show
// in the dam-mode and data-table layouts only in offspring pairing.
class FieldLayoutSetupModel;

class RecordingSetupModel : public QObject, public FavouriteClient, public IRecordingSetupModel
{
    Q_OBJECT

public:
    static inline const QString kRootNode = QStringLiteral("RecordingSetupModel");

    explicit RecordingSetupModel(QObject* parent);

    QString rootNode() const override { return kRootNode; }
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    // Documents without a version start from live weight.
    virtual bool load_v0(FavouriteContainer* container, QDomNode node, bool isFavourite);
    virtual bool load_v1(FavouriteContainer* container, QDomNode node, bool isFavourite);
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

    WeightRecording weightRecording() const override { return m_weightRecording.value(); }
    WeightRecordingType weightRecordingType() const override { return m_weightRecordingType.value(); }
    bool isIdRequiredForAWR() const override;
    bool isNoEidTimeoutEnabledForAWR() const override;
    double noEidTimeout() const override { return m_noEidTimeoutTimeValue.value(); }
    QString weightRecordingFieldName() const override;
    bool idEntryCreatesFileRecord() const override { return m_idEntryCreatesFileRecord.value(); }
    bool useExistingRecords() const override { return m_useExistingRecords.value(); }
    bool repeatValueOverwrites() const override { return m_repeatValueOverwrites.value(); }
    QString getMandatoryIDFieldValue() const override { return m_mandatoryIDField.value(); }
    // Every call runs the dam-field layout correction.
    void setWeightRecording(WeightRecording mode) override;
    // Every call marks the weight columns for correction and emits
    // weightRecordingTypeUpdated(), also with an unchanged type.
    void setWeightRecordingType(WeightRecordingType type) override;
    void setNoEidTimeoutValue(double seconds) override;
    void setNoEidTimeoutEnabled(bool on) override;
    void setIdEntryCreatesFileRecord(bool on) override;
    void setMandatoryIDFieldValue(QString name) override;
    void setUseExistingRecords(bool on) override;
    void setRepeatValueOverwrites(bool on) override;
    QObject* asQObject() override { return this; }
    virtual void setNoEidTimeoutEnabledToRecordingModel(bool on);

    // True from the weighing type's setting until the layouts are corrected
    // for it, which the next weight record starts (reading the session's
    // records first, in slices, when a column is to be hidden).
    bool isLayoutCorrectionPending() const { return m_layoutPending || m_layoutCorrecting; }

    // The weight type as a document of one element, "weightRecordingType",
    // for a session's environment snapshot.
    QString toXML() const;
    // The weight type that a session's environment snapshot records: the
    // last readable "weightRecordingType" child of its root, live weight
    // when none. The model itself is not changed.
    WeightRecordingType fromXML(const QString& text) const;

signals:
    void weightRecordingChanged();
    void weightRecordingTypeChanged();
    void weightRecordingTypeUpdated();
    void noEidTimeoutEnabledChanged();
    void noEidTimeoutTimeValueChanged();
    void idEntryCreatesFileRecordChanged();
    void mandatoryIDFieldChanged();
    void useExistingRecordsChanged(bool on);
    void repeatValueOverwritesChanged(bool on);
    // Declared for the last setting; nothing changes it.
    void forceReturnToZeroBetweenRecordsChanged();

private slots:
    // On every new weight record: shows the current type's weight column.
    void eh_fixWeightFieldsLayout();

private:
    void _fixRelationalLayouts();
    // What the weight fields of the layouts want changed for the weighing
    // type: each field with whether it is to be shown.
    QList<QPair<QString, bool>> weightFieldChanges(FieldLayoutSetupModel* layouts) const;
    void changeWeightFields(FieldLayoutSetupModel* layouts, const QList<QPair<QString, bool>>& changes);

    ExtendedAttributes<WeightRecording> m_weightRecording {WeightRecordingManual};
    ExtendedAttributes<WeightRecordingType> m_weightRecordingType {LiveWeight};
    ExtendedAttributes<bool> m_isNoEidTimeoutEnabled {false};
    ExtendedAttributes<double> m_noEidTimeoutTimeValue {3.0};
    ExtendedAttributes<bool> m_idEntryCreatesFileRecord {false};
    ExtendedAttributes<bool> m_useExistingRecords {true};
    ExtendedAttributes<bool> m_repeatValueOverwrites {false};
    ExtendedAttributes<bool> m_forceReturnToZeroBetweenRecords {false};
    ExtendedAttributes<QString> m_mandatoryIDField;
    bool m_layoutPending = true;
    // While the session's records are read for a correction.
    bool m_layoutCorrecting = false;
};
