#include "mvp/farlo/cloudlogtext.h"

#include <QRegularExpression>

QString CloudLogText::masked(const QString& body)
{
    // A JSON member: "name" : "value" (escaped quotes inside the value kept in).
    static const QRegularExpression kJsonSecret(
        QStringLiteral("(\"(?:access_token|refresh_token|password)\"\\s*:\\s*)\"(?:[^\"\\\\]|\\\\.)*\""),
        QRegularExpression::CaseInsensitiveOption);
    // A form field: name=value up to the next "&".
    static const QRegularExpression kFormSecret(
        QStringLiteral("((?:^|[&?])(?:access_token|refresh_token|password)=)[^&\\s]*"),
        QRegularExpression::CaseInsensitiveOption);
    QString text = body;
    text.replace(kJsonSecret, QStringLiteral("\\1\"***\""));
    text.replace(kFormSecret, QStringLiteral("\\1***"));
    return text;
}
