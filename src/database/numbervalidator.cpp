#include "database/numbervalidator.h"

namespace {
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

NumberValidator::NumberValidator(bool positiveOnly, QObject* parent)
    : DataValidator(parent)
    , m_positiveOnly(positiveOnly)
{
}

QString NumberValidator::validate(const QString& text, bool typing)
{
    const QString trimmed = text.trimmed();
    const QChar minus = QLatin1Char('-');
    const QChar point = QLatin1Char('.');

    // Characters other than sign and point. Letters count too: while typing or
    // with something else present, a lone point or minus may stay.
    int bodyCount = 0;
    for (const QChar c : trimmed) {
        if (c != minus && c != point)
            ++bodyCount;
    }
    const bool signsAllowed = bodyCount > 0 || typing;

    QString result;
    int removed = 0;
    bool pointSeen = false;
    for (int i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c == point && signsAllowed) {
            // Later points are dropped silently: the user typed a second one.
            if (!pointSeen) {
                result.append(c);
                pointSeen = true;
            }
            continue;
        }
        if (isAsciiDigit(c)) {
            result.append(c);
            continue;
        }
        if (!m_positiveOnly && c == minus && i == 0 && signsAllowed) {
            result.append(c);
            continue;
        }
        ++removed;
    }
    if (removed > 0)
        emit invalidData();
    return result;
}
