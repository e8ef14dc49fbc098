#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

// The settings that belong to individual fields. So far the display size of
// each field on the data-entry form: normal, large or extra large.
class FieldSettingsModel : public QObject
{
    Q_OBJECT

public:
    enum DisplaySize {
        Normal = 0,
        Large = 1,
        ExtraLarge = 2,
    };
    Q_ENUM(DisplaySize)

    static inline const QString k_normalSizeString = QStringLiteral("normal");
    static inline const QString k_largeSizeString = QStringLiteral("large");
    static inline const QString k_extraLargeSizeString = QStringLiteral("extra_large");

    // The one model, made on the first call.
    static FieldSettingsModel* instance();

    explicit FieldSettingsModel(QObject* parent = nullptr);

    QString fieldDisplaySizeToString(DisplaySize size) const;
    // Sets the field's entry (by database column) to the size's internal text.
    void setFieldDisplaySize(const QString& fieldName, DisplaySize size);
    // Normal when the field has no entry or an unknown one.
    DisplaySize getFieldDisplaySize(const QString& fieldName) const;
    // Forgets every entry.
    void clearFieldDisplaySizes() { m_displaySizes.clear(); }

private:
    QMap<QString, QVariant> m_displaySizes;
};
