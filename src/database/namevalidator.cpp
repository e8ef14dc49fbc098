/*
 * Removes each slash from a text and emits invalidData once, however many there were; other text
 * passes unchanged.
 */
#include "database/namevalidator.h"

NameValidator::NameValidator(QObject* parent)
    : DataValidator(parent)
{
}

QString NameValidator::validate(const QString& text, bool typing)
{
    Q_UNUSED(typing)
    if (!text.contains(QLatin1Char('/')))
        return text;
    QString result = text;
    result.remove(QLatin1Char('/'));
    emit invalidData();
    return result;
}
