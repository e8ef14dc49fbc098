#pragma once

#include "database/idatabasetable.h"

#include <QMetaType>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <Qt>

class IFieldAttributeTable;
class ISettings;
class QDebug;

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
// backed by the catalogue row named after the field. Loads its attributes
// from that row and writes every change straight back to it; label, type and
// ID changes are announced through the field manager.
class Field
{
public:
    explicit Field(IFieldAttributeTable* fat);
    // Named field, loaded from its catalogue row.
    Field(QString name, IFieldAttributeTable* fat);
    // Built from an attribute map (catalogue column name to value) without
    // reading the catalogue.
    Field(const AVMap& attributes, IFieldAttributeTable* fat);
    Field(const Field&) = default;
    Field& operator=(const Field&) = default;

    // Loads the attributes again from the catalogue row.
    void refresh();

    QString name() const { return m_name; }
    // The id of the drug whose field this is, as its name gives it; -1 for
    // any other field. Worked out once: every check of a layout asks it for
    // each treatment entry.
    qint64 drugIdOfName() const;
    // The names of the session table's columns: only a field of one of them
    // has the session categories (3 and 4).
    static QSet<QString> sessionColumnNames();
    QString dbColumn() const { return m_dbColumnName; }
    FieldLocation location() const { return m_location; }
    bool isIDType() const { return m_isID; }
    bool duplicatesAllowed() const { return m_duplicatesAllowed; }
    bool canRepeat() const { return m_canRepeat; }
    bool canAutoIncrement() const { return m_canAutoIncrement; }
    bool canAutoCalculate() const { return m_canAutoCalculate; }
    bool hasNoDBColumn() const { return m_noDBColumn; }

    // Overridable operations, in this order (subclasses rely on it).
    virtual bool isUserEditable() const;
    virtual void setIDType(bool isID);
    virtual void setDuplicatesAllowed(bool allowed);
    virtual QString longLabel() const;
    virtual void setLabel(const QString& label);
    virtual QStringList listOfValues(bool dropTrailingBlanks, bool prependBlank) const;
    virtual FieldType type() const;
    virtual void setType(FieldType type);
    virtual ~Field();

    // The drug's name for a per-drug treatment field, a short text for the
    // offspring count, the long label otherwise.
    QString shortLabel() const;
    QString description() const;
    bool deleted() const;
    bool isUserDefined() const;
    QStringList listOfValues() const;
    int maxDisplayChars() const;
    int maxInputLength() const;
    Qt::Alignment alignment() const;
    // Record-screen group: 0 identification, 1 record data, 2 calculated,
    // 3 session field, 4 session statistic, -1 none.
    int category() const;
    bool hasRepeatAttribute() const;
    bool hasAutoIncrementAndPrefixAttribute() const;
    bool hasSetup() const;
    // The units of the field's values: those of the calculated feature of
    // its column, the regional weight units for weights and the session's
    // weight statistics, otherwise empty.
    QString units() const;
    // The units of the field's values in a session's records: a weight (or a
    // rate of weight) of a session weighed in another unit than the one in
    // force is labelled with the session's own unit.
    QString unitsInSession(qint64 sessionId) const;
    // The same for a session whose weights are in the unit of that label
    // ("kg", "lb"), for callers that read each session's unit once.
    QString unitsWithSessionLabel(const QString& sessionLabel) const;
    // Whether the field's units are the weight unit in force or a rate of
    // it ("kg", "lb/day"), so that they follow a session's weight unit.
    bool unitsAreWeights() const;
    // Whether the field's values are weights (weights and the session's
    // weight statistics).
    bool hasWeightUnits() const;
    // Per-drug treatment fields only ("ttf0012_drugdosage": 12, "drugdosage").
    qint64 treatmentDrugId() const;
    QString treatmentDatabaseColumn() const;

    // Per-field settings under "<name>_<key>".
    QVariant getSetting(ISettings* store, const QString& key) const;
    void setSetting(ISettings* store, const QString& key, const QVariant& value);

    void setCanAutoIncrement(bool can);
    void setCanRepeat(bool can);
    void setCanAutoCalculate(bool can);
    void setDescription(const QString& description);
    void setListOfValues(const QStringList& values);

    void setLocation(FieldLocation location) { m_location = location; }
    // Marks a field that is not a user data field (a table's key column, a
    // virtual field) so that layouts and screens leave it out.
    void setNoDBColumn(bool noColumn) { m_noDBColumn = noColumn; }

    static QString fieldTypeToFATString(FieldType type);
    static FieldType FATStringToFieldType(const QString& text);
    // The field as a catalogue row, keyed by its column.
    static AVMap fieldToAVMap(Field field);

private:
    static QString columnFromName(const QString& name);
    void loadWithoutColumn();
    void writeFlag(const QString& column, bool value);

    mutable QStringList m_listOfValues;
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
    // drugIdOfName(), or kDrugIdNotWorkedOut.
    static constexpr qint64 kDrugIdNotWorkedOut = -2;
    mutable qint64 m_drugIdOfName = kDrugIdNotWorkedOut;
    IFieldAttributeTable* m_FAT;
};

using FieldPtr = QSharedPointer<Field>;
Q_DECLARE_METATYPE(FieldPtr)

QDebug operator<<(QDebug debug, FieldPtr field);
