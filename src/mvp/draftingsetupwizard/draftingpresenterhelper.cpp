#include "mvp/draftingsetupwizard/draftingpresenterhelper.h"

#include "drafting/direction.h"
#include "drafting/draftingmodel.h"

namespace {

const QString kDefaultPen = QStringLiteral("1");

// The value with its code replaced; a labelled value keeps its label.
QString withCode(const QString& value, const QString& code)
{
    const QStringList parts = DraftingModel::directionParts(value);
    if (parts.at(0) == value)
        return code;
    return DraftingModel::valueFromDirectionAndLabel(code, parts.at(1));
}

} // namespace

QMap<QString, QString> DraftingPresenterHelper::arrowToPenNumberMap()
{
    return {
        {Direction::kTop, QStringLiteral("1")},
        {Direction::kLeft, QStringLiteral("2")},
        {Direction::kRight, QStringLiteral("3")},
        {Direction::kTopLeft, QStringLiteral("4")},
        {Direction::kTopRight, QStringLiteral("5")},
    };
}

QString DraftingPresenterHelper::translateArrowToValidPenNumberString(const QString& arrow)
{
    const QString code = DraftingModel::direction(arrow);
    return withCode(arrow, arrowToPenNumberMap().value(code, kDefaultPen));
}

QString DraftingPresenterHelper::translatePenNumberToValidArrowString(const QString& pen)
{
    const QString code = DraftingModel::direction(pen);
    const QMap<QString, QString> map = arrowToPenNumberMap();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.value() == code)
            return withCode(pen, it.key());
    }
    return withCode(pen, Direction::kTop);
}
