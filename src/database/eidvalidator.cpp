/*
 * Strips every "/" and "." from the text, typed or complete, so "982.000/123" becomes "982000123",
 * and emits invalidData() once per kind found.
 */
#include "database/eidvalidator.h"

EIDValidator::EIDValidator(QObject* parent)
    : DataValidator(parent)
{
}

QString EIDValidator::validate(const QString& text, bool typing)
{
    Q_UNUSED(typing)
    QString result = text;
    // Each kind of removed character beeps once.
    for (const QChar unwanted : {QLatin1Char('/'), QLatin1Char('.')}) {
        if (result.contains(unwanted)) {
            result.remove(unwanted);
            emit invalidData();
        }
    }
    return result;
}
