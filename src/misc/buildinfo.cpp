/*
 * Joins the build constants into strings for display; the date is the time stamp's first ten
 * characters.
 */
#include "misc/buildinfo.h"

#include <QString>

namespace {
constexpr int kDateLength = 10; // "yyyy-MM-dd"
}

QString BuildInfo::fullVersion()
{
    return QStringLiteral("%1.%2").arg(QLatin1String(kVersion), QLatin1String(kBuildNumber));
}

QString BuildInfo::revisionDate()
{
    return QString::fromLatin1(kRevisionTimeStamp).left(kDateLength);
}
