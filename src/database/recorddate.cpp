/*
 * Turns dates into the Unix seconds that the record tables store, and back again. Writing goes
 * through toStoredDate, which hands text to localMidnightFromIsoText, and both end in
 * localMidnight; reading goes through fromStoredDate. Both directions use the local time zone, so
 * a value read in a zone further west gives the day before.
 */
#include "database/recorddate.h"

#include "logging/debuglogger.h"

#include <QDateTime>

namespace recorddate {

qint64 localMidnight(const QDate& date)
{
    QV_ASSERT(date.isValid());
    return date.startOfDay(Qt::LocalTime).toSecsSinceEpoch();
}

qint64 localMidnightFromIsoText(const QString& text, bool* ok)
{
    QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid()) {
        // A date-time keeps only its date: records are dated by day.
        const QDateTime dateTime = QDateTime::fromString(text, Qt::ISODate);
        if (dateTime.isValid())
            date = dateTime.toLocalTime().date();
    }
    *ok = date.isValid();
    // 0 is also a real stored time (1970-01-01 in UTC), so callers must look at ok, not at the
    // result.
    return *ok ? localMidnight(date) : 0;
}

QVariant toStoredDate(const QVariant& value, const char* caller, bool* ok)
{
    *ok = true;
    switch (static_cast<int>(value.type())) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value; // already a Unix time
    case QMetaType::QDate:
        // An invalid QDate leaves the switch, reads as empty text and is returned unchanged with
        // ok still true.
        if (value.toDate().isValid())
            return QVariant(localMidnight(value.toDate()));
        break;
    default:
        break;
    }
    const QString text = value.toString();
    if (text.isEmpty())
        return value;
    const qint64 seconds = localMidnightFromIsoText(text, ok);
    if (!*ok) {
        QLOG(Log::Error | Log::Data) << caller << "- not an ISO date, nothing written:" << text;
        return QVariant();
    }
    return QVariant(seconds);
}

QVariant fromStoredDate(const QVariant& value)
{
    if (value.isNull())
        return value;
    bool ok = false;
    const qint64 seconds = value.toString().toLongLong(&ok);
    if (!ok)
        return value;
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime).date();
}

} // namespace recorddate
