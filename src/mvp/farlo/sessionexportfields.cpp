/*
 * Turns fields and time cells into the texts that the exporters write. A time is first tried
 * against the plain forms by position, and only text that does not fit goes to Qt's slower parser.
 * Field codes are built from the field's location, its name and its type.
 */
#include "mvp/farlo/sessionexportfields.h"

#include "database/weighttablemodel.h"

#include <QTime>

namespace {

// The two-digit number at the position, or -1.
int sessionExportTwoDigits(const QString& text, int at)
{
    // The length is tested first, so a position near or past the end gives -1 instead of reading
    // outside the text.
    if (at + 2 > text.size() || !text.at(at).isDigit() || !text.at(at + 1).isDigit())
        return -1;
    return text.at(at).digitValue() * 10 + text.at(at + 1).digitValue();
}

// The forms the unit writes ("7:05:03 pm", "19:05:03"), read without the
// date-time parser, which is slow enough to matter once per record of a
// large session. False for any other text, which the parser then reads.
bool sessionExportPlainTime(const QString& text, QTime* time)
{
    const int colon = text.indexOf(QLatin1Char(':'));
    // Allows one or two hour digits. An empty text has no colon and stops at the first test,
    // before any character is read.
    if (colon < 1 || colon > 2 || !text.at(0).isDigit() || !text.at(colon - 1).isDigit())
        return false;
    // Positions count from the first colon. In "7:05:03 pm" it is at 1, so the minute starts at 2,
    // the second at 5 and the rest, " pm", at 7.
    const int hour = colon == 1 ? text.at(0).digitValue() : sessionExportTwoDigits(text, 0);
    const int minute = sessionExportTwoDigits(text, colon + 1);
    const int second = sessionExportTwoDigits(text, colon + 4);
    if (minute < 0 || second < 0 || text.size() < colon + 6 || text.at(colon + 3) != QLatin1Char(':') || minute > 59
        || second > 59)
        return false;
    const QStringRef rest = text.midRef(colon + 6);
    // Stays -1 when hour and suffix do not fit together, as in "13:00:00 pm". The remainder by 12
    // handles noon and midnight: 12 am gives 0, 12 pm gives 12 and 7 pm gives 19.
    int hour24 = -1;
    if (rest.isEmpty() && hour <= 23)
        hour24 = hour;
    else if ((rest == QLatin1String(" am") || rest == QLatin1String(" pm")) && hour >= 1 && hour <= 12)
        hour24 = hour % 12 + (rest == QLatin1String(" pm") ? 12 : 0);
    if (hour24 < 0)
        return false;
    *time = QTime(hour24, minute, second);
    return true;
}

} // namespace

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
    // The special codes apply only in the weight table, so a field of the same name elsewhere
    // keeps its location prefix. They replace the prefix and underscore: a Numeric weight column
    // gives "DW2", a List field of the animal table "F_3".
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
    // Lower case without dots brings "7:05:03 P.M." to "7:05:03 pm", the form that both readers
    // below expect.
    QString cleaned = text.toLower();
    cleaned.remove(QLatin1Char('.'));
    QTime plain;
    if (sessionExportPlainTime(cleaned, &plain))
        return plain.toString(QStringLiteral("hh:mm:ss"));
    // The parser needs a pattern with the am/pm mark only if the text has one.
    const bool twelveHour = cleaned.contains(QLatin1String("am")) || cleaned.contains(QLatin1String("pm"));
    const QTime time =
        QTime::fromString(cleaned, twelveHour ? QStringLiteral("h:mm:ss ap") : QStringLiteral("h:mm:ss"));
    return time.isValid() ? time.toString(QStringLiteral("hh:mm:ss")) : QString();
}

bool SessionExportFields::isColumn(const FieldPtr& field, const QString& column)
{
    return field && field->name() == column;
}

QString SessionExportFields::labelWithUnits(const Field& field, const QString& sessionUnits)
{
    if (!field.unitsAreWeights())
        return field.longLabel();
    // Both values go in with one arg call, so a "%2" inside a label is not taken for the place of
    // the unit.
    return QStringLiteral("%1 (%2)").arg(field.longLabel(), field.unitsWithSessionLabel(sessionUnits));
}
