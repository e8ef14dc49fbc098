#include "field/field.h"

#include "database/ifieldattributetable.h"
#include "database/weighttablemodel.h"
#include "field/fieldutils.h"
#include "logging/debuglogger.h"

namespace {
bool isTrueText(const QVariant& value)
{
    return value.toString() == IFieldAttributeTable::kTrueStr;
}
} // namespace

Field::Field(IFieldAttributeTable* fat)
    : m_FAT(fat)
{
    QV_ASSERT(m_FAT);
}

Field::Field(const QMap<QString, QVariant>& attributes, IFieldAttributeTable* fat)
    : m_FAT(fat)
{
    QV_ASSERT(m_FAT);
    m_name = attributes.value(IFieldAttributeTable::kFieldNameColumnName).toString();
    m_label = attributes.value(IFieldAttributeTable::kLabelNameColumnName).toString();
    m_type = FATStringToFieldType(attributes.value(IFieldAttributeTable::kFieldTypeColumnName).toString());
    const QString location = attributes.value(IFieldAttributeTable::kLocationColumnName).toString();
    if (!location.isEmpty())
        m_location = fieldutils::fieldLocationFromDatabaseTableName(location);
    m_isID = isTrueText(attributes.value(IFieldAttributeTable::kIsIDColumnName));
    m_duplicatesAllowed = isTrueText(attributes.value(IFieldAttributeTable::kDuplicatesAllowedColumnName));
    m_canRepeat = isTrueText(attributes.value(IFieldAttributeTable::kIsRepeatColumnName));
    m_canAutoIncrement = isTrueText(attributes.value(IFieldAttributeTable::kIsAutoIncColumnName));
    m_canAutoCalculate = isTrueText(attributes.value(IFieldAttributeTable::kIsAutoCalculationColumnName));
    bool ok = false;
    const int maxInput = attributes.value(IFieldAttributeTable::kMaxInputLengthColumnName).toString().toInt(&ok);
    m_maxInputLength = ok ? maxInput : -1;
    m_description = attributes.value(IFieldAttributeTable::kDescriptionColumnName).toString();
    const QString values = attributes.value(IFieldAttributeTable::kListOfValuesColumnName).toString();
    if (!values.isEmpty())
        m_listOfValues = values.split(QLatin1Char(','), Qt::KeepEmptyParts);
    m_dbColumnName = columnFromName(m_name);
}

Field::~Field() = default;

FieldType Field::type() const
{
    return m_type;
}

QString Field::columnFromName(const QString& name)
{
    if (name == fieldnames::kDraftArrow)
        return WeightTableModel::kDraftDirectionColumnName;
    if (name == fieldnames::kPreviousWeight || name == fieldnames::kDaysSinceFirstWeight
        || name == fieldnames::kTreatments)
        return QString();
    return name;
}

QString Field::fieldTypeToFATString(FieldType type)
{
    switch (type) {
    case FieldType::General: return IFieldAttributeTable::kGeneralFieldType;
    case FieldType::Numeric: return IFieldAttributeTable::kNumericFieldType;
    case FieldType::NumericPositive: return IFieldAttributeTable::kNumericPositiveFieldType;
    case FieldType::List: return IFieldAttributeTable::kListOfValueType;
    case FieldType::Date: return IFieldAttributeTable::kDateFieldType;
    case FieldType::Time: return IFieldAttributeTable::kTimeFieldType;
    case FieldType::Historic: return IFieldAttributeTable::kHistoricFieldType;
    case FieldType::Relational: return IFieldAttributeTable::kRelationalFieldType;
    case FieldType::Unknown: break;
    }
    return QString();
}

FieldType Field::FATStringToFieldType(const QString& text)
{
    static const QMap<QString, FieldType> kTypes = {
        {IFieldAttributeTable::kGeneralFieldType, FieldType::General},
        {QStringLiteral("general"), FieldType::General},
        {IFieldAttributeTable::kNumericFieldType, FieldType::Numeric},
        {QStringLiteral("numeric"), FieldType::Numeric},
        {IFieldAttributeTable::kNumericPositiveFieldType, FieldType::NumericPositive},
        {IFieldAttributeTable::kListOfValueType, FieldType::List},
        {QStringLiteral("list of values"), FieldType::List},
        {IFieldAttributeTable::kDateFieldType, FieldType::Date},
        {QStringLiteral("date"), FieldType::Date},
        {IFieldAttributeTable::kTimeFieldType, FieldType::Time},
        {IFieldAttributeTable::kHistoricFieldType, FieldType::Historic},
        {IFieldAttributeTable::kRelationalFieldType, FieldType::Relational},
    };
    return kTypes.value(text, FieldType::Unknown);
}
