/*
 * Fills a text template from one record and emits the result as UTF-8. A first pass over the
 * record formats the values of the fields visible on the data-entry form, puts them in place of
 * their own placeholders and keeps them by field name. A second pass over the form's layout builds
 * the collective texts from those kept values, so their order is that of the form and not of the
 * record. Placeholders still left at the end are cut out.
 */
#include "serialport/formattedserialoutputter.h"

#include "database/weighttablemodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/iregionalsettingsmodel.h"
#include "platform/systemclock.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

const QString FormattedSerialOutputter::kAllPlaceholder = QStringLiteral("${all}");
const QString FormattedSerialOutputter::kWeightDataCsvPlaceholder = QStringLiteral("${weight_data_csv}");
const QString FormattedSerialOutputter::kCurrentDatePlaceholder = QStringLiteral("${current_date}");
const QString FormattedSerialOutputter::kCurrentTimePlaceholder = QStringLiteral("${current_time}");

namespace {
const QString kAllLineFormat = QStringLiteral("%1 : %2");
const QString kLineEnd = QStringLiteral("\r\n");
const QString kCsvSeparator = QStringLiteral(",");
// Categories of the ID fields and of the plain recorded fields.
constexpr int kIdCategory = 0;
constexpr int kPlainFieldCategory = 1;

QString placeholder(const QString& name)
{
    return QStringLiteral("${") + name + QLatin1Char('}');
}

// Decides which fields besides the weight go into the CSV text. The kind of field and its table
// must both fit: a plain field stored in some other table is left out here, yet still gets its
// line in the text for all fields.
bool isRecordedData(const FieldPtr& field)
{
    const int category = field->category();
    const bool recorded = field->isIDType() || category == kIdCategory || category == kPlainFieldCategory;
    const bool recordTable = field->location() == FieldLocation::AnimalTable
        || field->location() == FieldLocation::WeightTable;
    return recorded && recordTable;
}
} // namespace

FormattedSerialOutputter::FormattedSerialOutputter(IFieldManager* fieldManager,
                                                   IRegionalSettingsModel* regionalSettings, QObject* parent)
    : QObject(parent)
    , m_fieldManager(fieldManager)
    , m_regionalSettings(regionalSettings)
{
}

void FormattedSerialOutputter::setFormatString(const QString& format)
{
    m_formatString = format;
}

void FormattedSerialOutputter::generateText(AVMap record)
{
    if (m_formatString.isEmpty())
        return;
    if (!m_fieldManager) {
        QLOG(Log::Error | Log::Ser) << "FormattedSerialOutputter::generateText - no field manager";
        return;
    }
    IFieldLayoutSetupModel* layouts = m_fieldManager->layouts();
    const QString layoutName = FieldLayoutSetupModel::kDataEntryFormFieldLayout;
    QString text = m_formatString;

    // Only the fields shown on the data-entry form take part.
    QMap<QString, QString> shownValues;
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        const FieldPtr field = m_fieldManager->getField(it.key(), true);
        if (!field)
            continue;
        const QSharedPointer<LayoutField> entry = layouts->findLayoutField(field, layoutName);
        // A field skipped here keeps its placeholder in the text until the final clean-up removes
        // it.
        if (!entry || !entry->visible())
            continue;
        const QString value = formatValue(field, it.value());
        // The placeholder is named by the record's key, while the value is kept under the field's
        // own name, which is what the pass over the form looks up.
        text.replace(placeholder(it.key()), value);
        shownValues.insert(field->name(), value);
    }

    QStringList all;
    QStringList weights;
    QStringList data;
    const FieldList form = layouts->fieldLayout(layoutName, -1);
    for (const QSharedPointer<LayoutField>& entry : form) {
        const FieldPtr field = entry ? entry->field() : FieldPtr();
        if (!field || !entry->visible())
            continue;
        // A visible field that the record lacks gives an empty string, so it still takes its line
        // and its CSV position and the columns do not shift.
        const QString value = shownValues.value(field->name());
        // Both arguments go in with one call, so a "%2" inside a label is not taken for a place to
        // fill.
        all.append(kAllLineFormat.arg(field->longLabel(), value));
        // The weight is tested first and kept in its own list, so it leads the CSV wherever it
        // stands on the form and is not listed twice: a form with tag A1, weight 412 and note ok
        // gives "412,A1,ok".
        if (field->dbColumn() == WeightTableModel::kWeightColumnName)
            weights.append(value);
        else if (isRecordedData(field))
            data.append(value);
    }

    text.replace(kAllPlaceholder, all.join(kLineEnd));
    text.replace(kCurrentDatePlaceholder, SystemClock::now().date().toString(dateFormat()));
    text.replace(kCurrentTimePlaceholder, SystemClock::now().time().toString(timeFormat()));
    if (m_formatString.contains(kWeightDataCsvPlaceholder))
        text.replace(kWeightDataCsvPlaceholder, (weights + data).join(kCsvSeparator));
    static const QRegularExpression anyPlaceholder(QStringLiteral("\\$\\{[^}]*\\}"));
    // Has to come after every replacement, since it removes whatever still looks like "${...}",
    // such as the placeholder of a hidden or unknown field.
    text.remove(anyPlaceholder);
    emit textGenerated(text.toUtf8());
}

// Dates are stored as whole seconds since 1970 (the local midnight of the day).
QString FormattedSerialOutputter::formatValue(const FieldPtr& field, const QVariant& value) const
{
    if (field->type() != FieldType::Date)
        return value.toString();
    // A value that already converts to a date is used as it is; otherwise it is read as seconds,
    // so 86400 becomes 2 January 1970 where local time is UTC. Text that is neither gives an empty
    // string.
    QDate date = value.toDate();
    if (!date.isValid()) {
        bool ok = false;
        const qint64 seconds = value.toLongLong(&ok);
        if (!ok)
            return QString();
        date = QDateTime::fromSecsSinceEpoch(seconds).date();
    }
    return date.toString(dateFormat());
}

QString FormattedSerialOutputter::dateFormat() const
{
    return m_regionalSettings ? m_regionalSettings->customDateFormat() : QStringLiteral("yyyy-MM-dd");
}

QString FormattedSerialOutputter::timeFormat() const
{
    return m_regionalSettings ? m_regionalSettings->timeFormat() : QStringLiteral("HH:mm:ss");
}
