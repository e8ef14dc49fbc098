#pragma once

#include <QString>

// The reply text of a production query. The engine frames any text it is
// given, the empty one too ("[]"), but a null text gives only the
// acknowledgement, so a query whose answer is empty still answers "[]".
inline QString productionReplyText(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}
