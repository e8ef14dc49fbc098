#include "drafting/draftingmodel.h"

#include <QRegularExpression>

namespace {

// The code runs to the first white space; the label is everything between
// the first "(" after one or more spaces and the last ")".
const QRegularExpression& valuePattern()
{
    static const QRegularExpression pattern(QStringLiteral("([^\\s]*)(?: +\\((.*)\\))?"));
    return pattern;
}

constexpr int kPartCount = 2;

} // namespace

QStringList DraftingModel::directionParts(const QString& value)
{
    const QRegularExpressionMatch match =
        valuePattern().match(value, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
    QStringList parts;
    if (match.hasMatch())
        parts << match.captured(1) << match.captured(2);
    while (parts.size() < kPartCount)
        parts << QString();
    return parts;
}

QString DraftingModel::direction(const QString& value)
{
    return directionParts(value).at(0);
}

QString DraftingModel::label(const QString& value)
{
    return directionParts(value).at(1);
}

QString DraftingModel::valueFromDirectionAndLabel(const QString& direction, const QString& label)
{
    return QStringLiteral("%1 (%2)").arg(direction, label);
}

QString DraftingModel::valueFromDirectionAndLabel(const QStringList& parts)
{
    return valueFromDirectionAndLabel(parts.value(0), parts.value(1));
}
