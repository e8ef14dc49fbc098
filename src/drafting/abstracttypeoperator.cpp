/*
 * Tests a value against a criterion with one of five operators and translates between operator
 * types, the words they are stored as and the text shown to the user. All words come from one
 * table: the accessor functions pick theirs by position, and the maps used for lookup are built
 * from those functions. Stored words stay in untranslated English, so saved settings do not depend
 * on the language; only textForView translates.
 */
#include "drafting/abstracttypeoperator.h"

#include <QCoreApplication>
#include <QDebug>

AbstractTypeOperator::AbstractTypeOperator(QObject* parent)
    : QObject(parent)
{
}

// Only chooses the test; the comparing is left to the functions called. GreaterThan uses the
// inclusive one, so a value equal to the criterion is passed to a "greater than or equal" test.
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

// Keeps the order of possibleOperatorList, so an index into the texts is also an index into the
// types.
QStringList AbstractTypeOperator::possibleOperatorStringList() const
{
    QStringList texts;
    for (OperatorType type : possibleOperatorList())
        texts << mapOperatorTypeToString(type);
    return texts;
}

namespace {
// The stored words, in the order of the functions below.
const char* const kTypeOperatorWords[] = {
    QT_TRANSLATE_NOOP("Settings_Drafting", "(Blank)"),        QT_TRANSLATE_NOOP("Settings_Drafting", "(Not blank)"),
    QT_TRANSLATE_NOOP("Settings_Drafting", "(Today)"),        QT_TRANSLATE_NOOP("Settings_Drafting", "(Less than)"),
    QT_TRANSLATE_NOOP("Settings_Drafting", "(Greater than)"), QT_TRANSLATE_NOOP("Settings_Drafting", "(Equals to)"),
    QT_TRANSLATE_NOOP("Settings_Drafting", "(Not equals to)"), QT_TRANSLATE_NOOP("Settings_Drafting", "(Contains)"),
};
// Derived from the array, so the search in textForView covers words added later.
constexpr int kTypeOperatorWordCount = int(sizeof(kTypeOperatorWords) / sizeof(kTypeOperatorWords[0]));
} // namespace

QString AbstractTypeOperator::kBlankDataString()
{
    return QString::fromLatin1(kTypeOperatorWords[0]);
}

QString AbstractTypeOperator::kNotBlankDataString()
{
    return QString::fromLatin1(kTypeOperatorWords[1]);
}

QString AbstractTypeOperator::kTodayDateString()
{
    return QString::fromLatin1(kTypeOperatorWords[2]);
}

QString AbstractTypeOperator::kLessThanOperatorString()
{
    return QString::fromLatin1(kTypeOperatorWords[3]);
}

QString AbstractTypeOperator::kGreaterThanOperatorString()
{
    return QString::fromLatin1(kTypeOperatorWords[4]);
}

QString AbstractTypeOperator::kEqualsOperatorString()
{
    return QString::fromLatin1(kTypeOperatorWords[5]);
}

QString AbstractTypeOperator::kNotEqualsOperatorString()
{
    return QString::fromLatin1(kTypeOperatorWords[6]);
}

QString AbstractTypeOperator::kContainsOperatorString()
{
    return QString::fromLatin1(kTypeOperatorWords[7]);
}

// Turns a stored word into display text: "(LESS THAN)" becomes "(Less than)" and is then
// translated. Text that is not in the table, such as a typed criterion, comes back unchanged.
QString AbstractTypeOperator::textForView(const QString& stored)
{
    // Older setups stored the operators in capitals.
    const QString current = backwardsCompatMap().value(stored, stored);
    for (int i = 0; i < kTypeOperatorWordCount; ++i) {
        if (current == QLatin1String(kTypeOperatorWords[i]))
            return QCoreApplication::translate("Settings_Drafting", kTypeOperatorWords[i]);
    }
    return stored;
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

// Maps the capital form of each of the five operator words to its present form. Callers pass the
// text itself as the default, so other text goes through untouched.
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
    // A type without a word, such as UndefinedOperator, gives a null string.
    if (it == map.constEnd()) {
        qDebug() << "AbstractTypeOperator::mapOperatorTypeToString - undefined opearator";
        return QString();
    }
    return it.value();
}

// Reverses mapOperatorTypeToString and accepts the capital forms too. The comparison is exact, so
// translated text is not recognised.
AbstractTypeOperator::OperatorType AbstractTypeOperator::mapStringToOperatorType(const QString& text)
{
    const QString current = backwardsCompatMap().value(text, text);
    const QMap<OperatorType, QString> map = operatorTypeToStringMap();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.value() == current)
            return it.key();
    }
    // Empty text counts as no operator chosen and gives UndefinedOperator without a message.
    if (!text.isEmpty())
        qDebug() << "AbstractTypeOperator::mapStringToOperatorType - undefined operator" << text;
    return UndefinedOperator;
}
