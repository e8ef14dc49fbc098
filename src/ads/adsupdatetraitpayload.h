#pragma once

#include "ads/adsdocument.h"
#include "field/field.h"

#include <QMap>
#include <QStringList>

#include <functional>

// The trait bodies that the serial command adapter posts to change data
// fields: the entries of a list field, the ID status, label or type of a
// field, or its whole definition. Builds text only; posting is the caller's.
class ADSUpdateTraitPayload : public ADSDocument
{
public:
    ADSUpdateTraitPayload();

    void setFieldName(const QString& fieldName);
    void setLOVValues(const QStringList& values);
    // An attribute of the "ads:lov" element; a later value replaces an earlier.
    void setAttribute(const QString& name, const QString& value);
    // The list-of-values body.
    QString asXML() override;

    // A trait document holding a copy of the trait element with "isID" set
    // to "1" or "0".
    QString updateIDStatusPayload(QDomElement trait, bool isID);
    QString updateLabelPayload(const QString& fieldName, const QString& label, const QString& use);
    QString updateTypePayload(const QString& fieldName, const FieldType& type, const QString& use);
    // The trait document of the field as it stands, or of a new text field.
    QString postPayload(const QString& fieldName, const QString& use);
    QString _generatePayloadForNewTrait(const QString& internalId, const QString& name, const QString& element,
                                        const QString& use);

private:
    // The trait exporter's empty document with "ads:traits" counting one.
    static QDomDocument traitTemplate(QDomElement* traits);
    // The exporter's document for an export-only copy of the field with one
    // attribute changed by change.
    static QString exportedCopy(const FieldPtr& field, const std::function<void(Field&)>& change);

    QString m_fieldName;
    QStringList m_lovValues;
    QMap<QString, QString> m_attributes;
};
