#pragma once

#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class IFieldAttributeTable;

// Kind of value a field holds.
enum class FieldType : int {
    Unknown = -1,
    General = 0,
    Numeric = 1,
    NumericPositive = 2,
    List = 3,
    Date = 4,
    Time = 5,
    Historic = 6,
    Relational = 7,
};

// Table that holds a field's column.
enum class FieldLocation : int {
    Unknown = 0,
    AnimalTable = 1,
    SessionTable = 2,
    WeightTable = 3,
    TreatmentTable = 4,
    DrugAttributeTable = 5,
    RoleTable = 6,
    UserTable = 7,
};

// Names of the built-in fields.
namespace fieldnames {
inline const QString kDraftArrow = QStringLiteral("Draft arrow");
inline const QString kHistogram = QStringLiteral("Histogram");
inline const QString kWeighGraph = QStringLiteral("Weight graph");
inline const QString kSessionAnimalDataTable = QStringLiteral("Session animals");
inline const QString kTreatments = QStringLiteral("Treatments");
inline const QString kPreviousWeight = QStringLiteral("@previousweight");
inline const QString kDaysSinceFirstWeight = QStringLiteral("@totaldays");
} // namespace fieldnames

// One data field: a column of a record table or a built-in display item,
// described by its row of the field catalogue. So far only the members the
// database core reads; loading from and writing to the catalogue come with
// the field manager.
class Field
{
public:
    explicit Field(IFieldAttributeTable* fat);
    // Built from an attribute map (catalogue column name to value) without
    // reading the catalogue.
    Field(const QMap<QString, QVariant>& attributes, IFieldAttributeTable* fat);
    Field(const Field&) = default;
    Field& operator=(const Field&) = default;
    virtual ~Field();

    QString name() const { return m_name; }
    QString dbColumn() const { return m_dbColumnName; }
    FieldLocation location() const { return m_location; }
    bool isIDType() const { return m_isID; }
    bool duplicatesAllowed() const { return m_duplicatesAllowed; }
    bool canRepeat() const { return m_canRepeat; }
    bool canAutoIncrement() const { return m_canAutoIncrement; }
    bool canAutoCalculate() const { return m_canAutoCalculate; }
    bool hasNoDBColumn() const { return m_noDBColumn; }

    virtual FieldType type() const;

    void setLocation(FieldLocation location) { m_location = location; }
    // Marks a field that is not a user data field (a table's key column, a
    // virtual field) so that layouts and screens leave it out.
    void setNoDBColumn(bool noColumn) { m_noDBColumn = noColumn; }

    static QString fieldTypeToFATString(FieldType type);
    static FieldType FATStringToFieldType(const QString& text);

private:
    static QString columnFromName(const QString& name);

    QStringList m_listOfValues;
    FieldType m_type = FieldType::Unknown;
    FieldLocation m_location = FieldLocation::Unknown;
    QString m_name;
    QString m_dbColumnName;
    QString m_label;
    int m_maxInputLength = -1;
    QString m_description;
    bool m_canAutoIncrement = false;
    bool m_canRepeat = false;
    bool m_canAutoCalculate = false;
    bool m_isID = false;
    bool m_duplicatesAllowed = false;
    bool m_noDBColumn = false;
    IFieldAttributeTable* m_FAT;
};

using FieldPtr = QSharedPointer<Field>;
