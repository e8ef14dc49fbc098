#include "mvp/regionalsettings/regionalsettingsmodel.h"

#include "logging/debuglogger.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>

RegionalSettingsModel::RegionalSettingsModel(QObject* parent)
    : QObject(parent)
{
}

QString RegionalSettingsModel::isoToCustomDate(const QString& isoDate) const
{
    if (isoDate.isEmpty())
        return isoDate;
    const QDate date = QDate::fromString(isoDate, kISODateFormat);
    return date.isValid() ? date.toString(m_dateFormat) : QString();
}

QString RegionalSettingsModel::isoToCustomTime(const QString& isoTime) const
{
    if (isoTime.isEmpty())
        return isoTime;
    const QTime time = QTime::fromString(isoTime, kTime24StampFormat);
    return time.isValid() ? time.toString(timeFormat()) : QString();
}

QString RegionalSettingsModel::weightUnitsStr() const
{
    return m_weightUnits == kPounds ? QCoreApplication::translate("Common", "lb")
                                    : QCoreApplication::translate("Common", "kg");
}

QString RegionalSettingsModel::timeFormat() const
{
    return m_time24 ? m_timeFormat : m_timeFormat + kFactoryTime24Postfix;
}

void RegionalSettingsModel::setLanguage(const QString& code)
{
    if (code == m_language)
        return;
    QLOG(Log::Debug | Log::Favs) << "RegionalSettingsModel::setLanguage():" << code;
    m_language = code;
    emit langaugeChanged(code);
}

void RegionalSettingsModel::setCountryCode(const QString& code)
{
    if (code == m_countryCode)
        return;
    const bool wasNorthAmerica = isNorthAmerica(m_countryCode);
    m_countryCode = code;
    emit countryCodeChanged(code);
    // English is translated differently in North America.
    if (wasNorthAmerica != isNorthAmerica(code))
        emit langaugeChanged(m_language);
}

void RegionalSettingsModel::setTime24(bool time24)
{
    if (time24 == m_time24)
        return;
    QLOG(Log::Debug | Log::Favs) << "RegionalSettingsModel::setShowTime24():" << (time24 ? "true" : "false");
    m_time24 = time24;
    emit timeFormatChanged(timeFormat());
}

bool RegionalSettingsModel::isNorthAmerica(const QString& code)
{
    return code == QLatin1String("us") || code == QLatin1String("ca");
}
