#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// How one kind of data field compares a value with a drafting criterion:
// numbers as numbers, dates as dates, lists only for equality. Also fixes the
// operator vocabulary ("(Less than)" ...) and the keyword values "(Blank)",
// "(Not blank)" and "(Today)" that stand in a criterion instead of data. The
// rules keep these words in the settings and compare them, so they are the
// program's own words in every language; a screen shows textForView().
class AbstractTypeOperator : public QObject
{
public:
    enum OperatorType {
        UndefinedOperator = 0,
        LessThan = 1,
        GreaterThan = 2,
        EqualsTo = 3,
        Contains = 4,
        NotEqualsTo = 5,
    };

    explicit AbstractTypeOperator(QObject* parent = nullptr);

    // The operator types this kind of field offers, in offering order.
    virtual QList<OperatorType> possibleOperatorList() const = 0;
    // Whether the field's value can be compared at all.
    virtual bool isThisArgValid(const QString& value) const = 0;
    // The field's value first, then the criterion.
    virtual bool isLessThan(const QString& value, const QString& criterion) const = 0;
    virtual bool isGreaterThanOrEqualTo(const QString& value, const QString& criterion) const = 0;
    virtual bool isEqualTo(const QString& value, const QString& criterion) const = 0;
    virtual bool isNotEqualTo(const QString& value, const QString& criterion) const = 0;
    virtual bool isContaining(const QString& value, const QString& criterion) const = 0;

    // Dispatches the operator; undefined operators are false.
    bool evaluate(OperatorType type, const QString& value, const QString& criterion) const;
    QStringList possibleOperatorStringList() const;

    static QString kBlankDataString();
    static QString kNotBlankDataString();
    static QString kTodayDateString();
    static QString kLessThanOperatorString();
    static QString kGreaterThanOperatorString();
    static QString kEqualsOperatorString();
    static QString kNotEqualsOperatorString();
    static QString kContainsOperatorString();

    // A stored operator or keyword value in the language of the screen; any
    // other value as it is.
    static QString textForView(const QString& stored);

    // Types 1 to 5 to their stored strings.
    static QMap<OperatorType, QString> operatorTypeToStringMap();
    // Upper-case forms, which older setups stored, to the current strings.
    static QMap<QString, QString> backwardsCompatMap();
    static QString mapOperatorTypeToString(OperatorType type);
    static OperatorType mapStringToOperatorType(const QString& text);
};
