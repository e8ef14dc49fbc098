#include "drafting/abstracttypeoperator.h"

#include <QCoreApplication>
#include <QDebug>

namespace {
constexpr const char* kTypeOperatorContext = "Settings_Drafting";
}

AbstractTypeOperator::AbstractTypeOperator(QObject* parent)
    : QObject(parent)
{
}

bool AbstractTypeOperator::evaluate(OperatorType type, const QString& value, const QString& criterion) const
{
    switch (type) {
    case LessThan:
        return isLessThan(value, criterion);
    case GreaterThan:
        return isGreaterThanOrEqualTo(value, criterion);
    case EqualsTo:
        return isEqualTo(value, criterion);
    case Contains:
        return isContaining(value, criterion);
    case NotEqualsTo:
        return isNotEqualTo(value, criterion);
    default:
        qDebug() << "AbstractTypeOperator::evaluate - undefined opearator";
        return false;
    }
}

QStringList AbstractTypeOperator::possibleOperatorStringList() const
{
    QStringList texts;
    for (OperatorType type : possibleOperatorList())
        texts << mapOperatorTypeToString(type);
    return texts;
}

QString AbstractTypeOperator::kBlankDataString()
{
    return QCoreApplication::translate(kTypeOperatorContext, "(Blank)");
}

QString AbstractTypeOperator::kNotBlankDataString()
{
    return QCoreApplication::translate(kTypeOperatorContext, "(Not blank)");
}

QString AbstractTypeOperator::kTodayDateString()
{
    return QCoreApplication::translate(kTypeOperatorContext, "(Today)");
}

QString AbstractTypeOperator::kLessThanOperatorString()
{
    return QCoreApplication::translate(kTypeOperatorContext, "(Less than)");
}

QString AbstractTypeOperator::kGreaterThanOperatorString()
{
    return QCoreApplication::translate(kTypeOperatorContext, "(Greater than)");
}

QString AbstractTypeOperator::kEqualsOperatorString()
{
    return QCoreApplication::translate(kTypeOperatorContext, "(Equals to)");
}

QString AbstractTypeOperator::kNotEqualsOperatorString()
{
    return QCoreApplication::translate(kTypeOperatorContext, "(Not equals to)");
}

QString AbstractTypeOperator::kContainsOperatorString()
{
    return QCoreApplication::translate(kTypeOperatorContext, "(Contains)");
}

QMap<AbstractTypeOperator::OperatorType, QString> AbstractTypeOperator::operatorTypeToStringMap()
{
    return {
        {LessThan, kLessThanOperatorString()},
        {GreaterThan, kGreaterThanOperatorString()},
        {EqualsTo, kEqualsOperatorString()},
        {Contains, kContainsOperatorString()},
        {NotEqualsTo, kNotEqualsOperatorString()},
    };
}

QMap<QString, QString> AbstractTypeOperator::backwardsCompatMap()
{
    QMap<QString, QString> map;
    for (const QString& text : operatorTypeToStringMap())
        map.insert(text.toUpper(), text);
    return map;
}

QString AbstractTypeOperator::mapOperatorTypeToString(OperatorType type)
{
    const QMap<OperatorType, QString> map = operatorTypeToStringMap();
    const auto it = map.constFind(type);
    if (it == map.constEnd()) {
        qDebug() << "AbstractTypeOperator::mapOperatorTypeToString - undefined opearator";
        return QString();
    }
    return it.value();
}

AbstractTypeOperator::OperatorType AbstractTypeOperator::mapStringToOperatorType(const QString& text)
{
    const QString current = backwardsCompatMap().value(text, text);
    const QMap<OperatorType, QString> map = operatorTypeToStringMap();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.value() == current)
            return it.key();
    }
    if (!text.isEmpty())
        qDebug() << "AbstractTypeOperator::mapStringToOperatorType - undefined operator" << text;
    return UndefinedOperator;
}
