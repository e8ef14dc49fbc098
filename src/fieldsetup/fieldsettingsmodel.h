#pragma once

#include "fieldsetup/ifieldsettingsmodel.h"
#include "settings/favouriteclient.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>

// The field settings as the settings document's "FieldSettings" element
// (without a version). In a favourite the display sizes are keyed by the
// fields' labels, so that they reach the same fields on another unit, whose
// custom columns may be named differently.
class FieldSettingsModel : public IFieldSettingsModel, public FavouriteClient
{
    Q_OBJECT

public:
    static inline const QString k_normalSizeString = QStringLiteral("normal");
    static inline const QString k_largeSizeString = QStringLiteral("large");
    static inline const QString k_extraLargeSizeString = QStringLiteral("extra_large");
    static inline const QString kRootNode = QStringLiteral("FieldSettings");
    static constexpr double kDefaultCarcassWeightPercent = 50.0;
    static constexpr int kDefaultTargetWeightInDTT = 100;

    // The application's model (QuorvelApp::fieldSettingsModel()); without an
    // application object, one of its own made on the first call.
    static FieldSettingsModel* instance();

    explicit FieldSettingsModel(QObject* parent = nullptr);

    double carcassWeightPercent() const override { return m_carcassWeightPercent; }
    void setCarcassWeightPercent(double percent) override;
    QMap<QString, QVariant> targetWeightBreedWeights() const override { return m_breedWeights; }
    void setTargetWeightBreedWeights(QMap<QString, QVariant> weights) override;
    int targetWeightInDTT() const override { return m_targetWeightInDTT; }
    void setTargetWeightInDTT(int weight) override;
    QDate targetDate() const override;
    void setTargetDate(const QDate& date) override;
    QString fieldDisplaySizeToString(DisplaySize size) const override;
    // Sets the field's entry (by database column); neither saves nor signals.
    void setFieldDisplaySize(const QString& fieldName, DisplaySize size) override;
    // Normal when the field has no entry or an unknown one.
    DisplaySize getFieldDisplaySize(const QString& fieldName) const override;
    QVector<int> targetWeightAges() const override { return m_ages; }
    QVector<double> targetWeightPercentages() const override { return m_fractions; }
    void setTargetWeightBreedAgePercentages(QVector<int> ages, QVector<double> fractions) override;
    void resetTargetWeightBreedAgePercentages() override;

    QString rootNode() const override { return kRootNode; }
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

    // Forgets every display size.
    void clearFieldDisplaySizes() { m_displaySizes.clear(); }

private slots:
    // Writes a change that a load made once the restore has ended.
    void eh_savePendingChange();

private:
    // Saves the current settings now, or after the load that runs.
    void saveCurrentSettings();
    static DisplaySize _mapInternalSizeStringToEnumSize(const QString& text);
    static QString _mapEnumSizeToInternalSizeString(DisplaySize size);

    double m_carcassWeightPercent = kDefaultCarcassWeightPercent;
    QMap<QString, QVariant> m_breedWeights;
    QVector<int> m_ages;
    QVector<double> m_fractions;
    int m_targetWeightInDTT = kDefaultTargetWeightInDTT;
    qint64 m_targetDateMs;
    QMap<QString, QVariant> m_displaySizes;
    bool m_loading = false;
    bool m_savePending = false;
};
