/*
 * Holds the configuration of a field that shows past values and keeps it in step with a settings
 * store. Every setter that accepts its value writes the whole configuration at once through
 * _saveToSettings(), and the constructor taking attributes reads it back with
 * _restoreFromSettings(). Dates travel as 32-bit Unix times and the source as its text name. While
 * a base field is set, questions about type and list of values are passed on to it.
 */
#include "field/historicfield.h"

#include "database/recorddate.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"

#include <QDateTime>

namespace {
// Stored form of a date: the Unix time of its local midnight, the largest
// unsigned 32-bit value for no date.
constexpr quint32 kNoDate = 0xFFFFFFFFu;

quint32 storedDate(const QDate& date)
{
    if (!date.isValid())
        return kNoDate;
    // A date outside what the stored form can hold is kept as no date rather
    // than as a wrapped-around one.
    const qint64 seconds = recorddate::localMidnight(date);
    // The limit itself is refused because it means no date; the form reaches into February 2106. A
    // local midnight before the epoch is refused too: east of Greenwich at UTC+1, 1 January 1970
    // gives -3600.
    if (seconds < 0 || seconds >= qint64(kNoDate)) {
        QLOG(Log::Warning | Log::Data) << "HistoricField - date out of range, stored as no date:" << date;
        return kNoDate;
    }
    return static_cast<quint32>(seconds);
}

// The stored form back as a date; the no-date value reads as no date.
QDate historicFieldRestoredDate(const QVariant& stored)
{
    const quint32 seconds = stored.toUInt();
    if (seconds == kNoDate)
        return QDate();
    // fromSecsSinceEpoch() gives local time, matching the local midnight that was stored, so the
    // same day comes back in the same time zone.
    return QDateTime::fromSecsSinceEpoch(seconds).date();
}
} // namespace

// m_ownSettings must stay declared before m_settingsContainer, which may point to it. A store
// passed in is not owned and has to outlive the field.
HistoricField::HistoricField(const QString& name, IFieldManager* fieldManager, IFieldAttributeTable* fat,
                             ISettings* settings)
    : Field(name, fat)
    , m_fieldManager(fieldManager)
    , m_settingsContainer(settings ? settings : &m_ownSettings)
{
    QV_ASSERT(m_fieldManager != nullptr);
}

HistoricField::HistoricField(IFieldManager* fieldManager, IFieldAttributeTable* fat, ISettings* settings)
    : Field(fat)
    , m_fieldManager(fieldManager)
    , m_settingsContainer(settings ? settings : &m_ownSettings)
{
    QV_ASSERT(m_fieldManager != nullptr);
}

HistoricField::HistoricField(const AVMap& attributes, IFieldManager* fieldManager, IFieldAttributeTable* fat,
                             ISettings* settings)
    : Field(attributes, fat)
    , m_fieldManager(fieldManager)
    , m_settingsContainer(settings ? settings : &m_ownSettings)
{
    QV_ASSERT(m_fieldManager != nullptr);
    // Runs last because it needs the field manager and the name taken from the attributes.
    _restoreFromSettings(m_settingsContainer);
}

HistoricField::~HistoricField() = default;

QStringList HistoricField::listOfValues(bool dropTrailingBlanks, bool prependBlank) const
{
    if (m_baseField)
        return m_baseField->listOfValues(dropTrailingBlanks, prependBlank);
    return Field::listOfValues(dropTrailingBlanks, prependBlank);
}

FieldType HistoricField::type() const
{
    return m_baseField ? m_baseField->type() : Field::type();
}

void HistoricField::setBaseField(FieldPtr field)
{
    // The animal record's own values are not history.
    if (field && field->location() == FieldLocation::AnimalTable)
        return;
    m_baseField = field;
    _saveToSettings(m_settingsContainer);
}

void HistoricField::setBaseFieldSource(BASEFIELD_SOURCE source)
{
    m_baseFieldSource = source;
    _saveToSettings(m_settingsContainer);
}

void HistoricField::setFromSessionId(qint64 sessionId)
{
    m_fromSessionId = sessionId;
    _saveToSettings(m_settingsContainer);
}

// The order of the two dates is not checked. With a from date after the to date, the range query
// of HistoricFeatureModel matches no record.
void HistoricField::setFromDate(const QDate& date)
{
    m_fromDate = date;
    _saveToSettings(m_settingsContainer);
}

void HistoricField::setToDate(const QDate& date)
{
    m_toDate = date;
    _saveToSettings(m_settingsContainer);
}

// These texts are what the store holds: changing one makes configurations already stored read back
// as Last.
QString HistoricField::baseFieldSourceToString(BASEFIELD_SOURCE source)
{
    switch (source) {
    case Last: return kLast;
    case Session: return kSession;
    case DateRange: return kDateRange;
    }
    return QString();
}

HistoricField::BASEFIELD_SOURCE HistoricField::stringToBaseFieldSource(const QString& text)
{
    if (text == kSession)
        return Session;
    if (text == kDateRange)
        return DateRange;
    return Last;
}

// type() of a historic field answers with its base field's type, so only the class of the object
// tells that it is historic.
FieldType HistoricField::historicTypeChecker(FieldPtr field)
{
    if (!field)
        return FieldType::Unknown;
    return dynamic_cast<const HistoricField*>(field.data()) ? FieldType::Historic : field->type();
}

void HistoricField::_saveToSettings(ISettings* settings)
{
    if (m_baseField)
        setSetting(settings, kBaseFieldKey, m_baseField->name());
    setSetting(settings, kBaseFieldSourceKey, baseFieldSourceToString(m_baseFieldSource));
    setSetting(settings, kFromSessionIdKey, m_fromSessionId);
    setSetting(settings, kFromDateKey, storedDate(m_fromDate));
    setSetting(settings, kToDateKey, storedDate(m_toDate));
}

void HistoricField::_restoreFromSettings(ISettings* settings)
{
    const QString baseName = getSetting(settings, kBaseFieldKey).toString();
    if (!baseName.isEmpty()) {
        const FieldPtr base = m_fieldManager->getField(baseName, false);
        // Assigned directly, not through setBaseField(): the setter would save at once and
        // overwrite the stored source, session and dates with defaults before they are read below.
        // The refusal of animal record fields is therefore repeated here.
        if (base && base->location() != FieldLocation::AnimalTable)
            m_baseField = base;
    }
    m_baseFieldSource = stringToBaseFieldSource(getSetting(settings, kBaseFieldSourceKey).toString());
    bool isNumber = false;
    const qint64 sessionId = getSetting(settings, kFromSessionIdKey).toLongLong(&isNumber);
    // A missing or unreadable session id becomes 0, the same as the member's initial value.
    m_fromSessionId = isNumber ? sessionId : 0;
    m_fromDate = historicFieldRestoredDate(getSetting(settings, kFromDateKey));
    m_toDate = historicFieldRestoredDate(getSetting(settings, kToDateKey));
}
