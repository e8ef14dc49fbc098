#pragma once

#include <QByteArray>
#include <QString>

class QVariant;

// Writes a variant as the one-line JSON text of telemetry records and the
// telemetry settings file: "{ " members ", " " }", " : " between key and value,
// keys in map order, ASCII only, six significant digits for floating point.
// Readers of telemetry files rely on this exact shape, which QJsonDocument's
// compact form does not give.
class TelemetryJsonSerializer
{
public:
    static constexpr int kDoublePrecision = 6;

    // Returns the text, or an empty array with *ok false and the reason in
    // errorMessage (NaN or infinity, or a value without a JSON form).
    static QByteArray serialize(const QVariant& value, bool* ok, QString* errorMessage = nullptr);

    // A JSON string literal with its quotes; every character outside
    // printable ASCII is escaped.
    static QByteArray escapeString(const QString& text);

private:
    static QByteArray serializeValue(const QVariant& value, bool* ok, QString* errorMessage);
};
