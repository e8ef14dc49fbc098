#pragma once

#include "field/field.h"
#include "settings/favouriteclient.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// One data-field definition as a settings document carries it (element
// "DataField"): enough to recreate a custom field or bring a built-in field's
// label, type and list up to date on this or another unit. Maps between the
// definition and its element only; applying it is the field layouts' work.
class DataFieldSerializer : public FavouriteClient
{
public:
    static inline const QString kDataField = QStringLiteral("DataField");
    static inline const QString kVersion = QStringLiteral("version");
    static inline const QString kCurrentVersion = QStringLiteral("1");
    static inline const QString kName = QStringLiteral("name");
    static inline const QString kLabel = QStringLiteral("label");
    static inline const QString kDescription = QStringLiteral("description");
    static inline const QString kFieldType = QStringLiteral("fieldType");
    static inline const QString kIsID = QStringLiteral("isID");
    static inline const QString kLocation = QStringLiteral("location");
    static inline const QString kIsRepeat = QStringLiteral("isRepeat");
    static inline const QString kBaseField = QStringLiteral("baseField");
    static inline const QString kBaseFieldSource = QStringLiteral("baseFieldSource");
    static inline const QString kFromDate = QStringLiteral("fromDate");
    static inline const QString kToDate = QStringLiteral("toDate");
    static inline const QString kRelationship = QStringLiteral("relationship");
    static inline const QString kListOfValues = QStringLiteral("list_of_values");
    static inline const QString kSerialInputPortIndexList = QStringLiteral("serialInputPortIndexList");
    static inline const QString kValue = QStringLiteral("value");
    static inline const QString kDefaultBaseFieldSource = QStringLiteral("Last");

    DataFieldSerializer() = default;
    DataFieldSerializer(const DataFieldSerializer&) = default;
    DataFieldSerializer& operator=(const DataFieldSerializer&) = default;
    ~DataFieldSerializer() override;

    QString rootNode() const override { return kDataField; }
    // False only for a relational definition without a base field.
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    // In a favourite, custom column names are left out (found by label).
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

    QString m_name;
    QString m_label;
    QString m_description;
    FieldType m_fieldType = FieldType::Unknown;
    bool m_isID = false;
    bool m_isRepeat = false;
    QStringList m_listOfValues;
    // Read from older documents only.
    QList<int> m_serialInputPortIndexList;
    FieldLocation m_location = FieldLocation::Unknown;
    QString m_baseField;
    QString m_baseFieldSource;
    QDate m_fromDate;
    QDate m_toDate;
    QString m_relationship;

private:
    void loadChildren(const QDomNode& node);
};
