#include "mvp/farlo/sessionexportfields.h"

#include "database/weighttablemodel.h"

#include <QTime>

QString SessionExportFields::fieldCodeTypeDigit(FieldType type)
{
    switch (type) {
    case FieldType::General: return QStringLiteral("1");
    case FieldType::Numeric:
    case FieldType::NumericPositive: return QStringLiteral("2");
    case FieldType::List: return QStringLiteral("3");
    case FieldType::Date:
    case FieldType::Time: return QStringLiteral("4");
    default: return QStringLiteral("1");
    }
}

QString SessionExportFields::fieldCode(const Field& field)
{
    QString code;
    switch (field.location()) {
    case FieldLocation::WeightTable: code = QStringLiteral("C"); break;
    case FieldLocation::AnimalTable: code = QStringLiteral("F"); break;
    case FieldLocation::TreatmentTable: code = QStringLiteral("T"); break;
    default: break;
    }
    code += QLatin1Char('_');
    if (field.location() == FieldLocation::WeightTable) {
        const QString name = field.name();
        if (name == WeightTableModel::kWeightColumnName)
            code = QStringLiteral("DW");
        else if (name == WeightTableModel::kDateStampColumnName)
            code = QStringLiteral("RD");
        else if (name == WeightTableModel::kTimeStampColumnName)
            code = QStringLiteral("RT");
        else if (name == WeightTableModel::kDraftDirectionColumnName)
            code = QStringLiteral("DR");
    }
    return code + fieldCodeTypeDigit(field.type());
}

QString SessionExportFields::cleanUpTimeString(const QString& text)
{
    QString cleaned = text.toLower();
    cleaned.remove(QLatin1Char('.'));
    const bool twelveHour = cleaned.contains(QLatin1String("am")) || cleaned.contains(QLatin1String("pm"));
    const QTime time = QTime::fromString(cleaned, twelveHour ? QStringLiteral("h:mm:ss ap") : QStringLiteral("h:mm:ss"));
    return time.isValid() ? time.toString(QStringLiteral("hh:mm:ss")) : QString();
}

bool SessionExportFields::isColumn(const FieldPtr& field, const QString& column)
{
    return field && field->name() == column;
}
