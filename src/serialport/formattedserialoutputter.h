#pragma once

#include "database/idatabasetable.h"
#include "field/field.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class IFieldManager;
class IRegionalSettingsModel;

// Expands a port's text template for a recorded weight: field placeholders,
// all shown fields, the weight data as CSV, today's date and the time. The
// template carries its own line ends.
class FormattedSerialOutputter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString formatString READ formatString WRITE setFormatString)
public:
    static const QString kAllPlaceholder;
    static const QString kWeightDataCsvPlaceholder;
    static const QString kCurrentDatePlaceholder;
    static const QString kCurrentTimePlaceholder;

    FormattedSerialOutputter(IFieldManager* fieldManager, IRegionalSettingsModel* regionalSettings, QObject* parent);

    QString formatString() const { return m_formatString; }

signals:
    void textGenerated(QByteArray text);

public slots:
    void setFormatString(const QString& format);
    // Emits the expanded template as UTF-8; nothing for an empty template.
    void generateText(AVMap record);

private:
    QString formatValue(const FieldPtr& field, const QVariant& value) const;
    QString dateFormat() const;
    QString timeFormat() const;

    QString m_formatString;
    IFieldManager* m_fieldManager;
    IRegionalSettingsModel* m_regionalSettings;
};
