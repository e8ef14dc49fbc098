/*
 * Strips the units line from a header text: "Weight\n(kg)" gives "Weight", while "Weight (kg)" and
 * "Gain\nDays" stay whole.
 */
#include "database/abstracttablemodelwithrowsessionid.h"

AbstractTableModelWithRowSessionId::~AbstractTableModelWithRowSessionId() = default;

namespace AbstractTableModel {

QString filterSubHeader(const QString& text)
{
    if (!text.contains(QLatin1Char('(')))
        return text;
    const int lineFeed = text.indexOf(QLatin1Char('\n'));
    return lineFeed < 0 ? text : text.left(lineFeed);
}

} // namespace AbstractTableModel
