// QUORVEL_TEST_TIMEZONES
#include "drafting/abstracttypeoperator.h"
#include "drafting/datetypeoperator.h"
#include "drafting/generaltypeoperator.h"
#include "drafting/listofvaluestypeoperator.h"
#include "drafting/numerictypeoperator.h"

#include "testboard.h"

#include <QDate>
#include <QDateTime>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

using Op = AbstractTypeOperator;

// The caller owns the returned operator. Building it by name lets a data row pick the class under
// test with a plain string column.
std::unique_ptr<AbstractTypeOperator> makeOperator(const QString& kind)
{
    if (kind == QLatin1String("general"))
        return std::make_unique<GeneralTypeOperator>();
    if (kind == QLatin1String("numeric"))
        return std::make_unique<NumericTypeOperator>();
    if (kind == QLatin1String("date"))
        return std::make_unique<DateTypeOperator>();
    // "list" is never compared: every kind other than the three above lands here, so a misspelt
    // kind in a row is tested as a list of values instead of failing.
    return std::make_unique<ListOfValuesTypeOperator>();
}

// The Unix time of local midnight starting the day, as records store dates.
QString midnightText(const QDate& date)
{
    // QDateTime without a zone means local time, so the number depends on the time zone of the
    // machine running the test. Rows therefore compute it at run time and hold no fixed seconds.
    return QString::number(QDateTime(date, QTime(0, 0)).toSecsSinceEpoch());
}

// "(Today)" is the day of the board's clock, set far from the PC's.
const QDate kBoardsDay(2031, 3, 4);

// Gives "2031-03-04", the same day setBoardsDay() puts on the clock, so rows can set it against
// the today keyword.
QString today()
{
    return kBoardsDay.toString(Qt::ISODate);
}

// Returns a bool because QVERIFY leaves the enclosing function with a plain return. The test
// functions wrap this call in QVERIFY themselves, so a clock that was not set stops the row there.
bool setBoardsDay(const TestBoard& board)
{
    QString error;
    // Noon keeps the time hours away from midnight on both sides, so a small shift cannot turn the
    // day into its neighbour.
    const bool set = board.setClock(QDateTime(kBoardsDay, QTime(12, 0)), &error);
    if (!set)
        qWarning() << "the board's clock was not set:" << error;
    return set;
}

} // namespace

// How each kind of field compares a value with a criterion.
class TestTypeOperators : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test and pairs it by name with the slot ending in _data,
    // which it calls first to build the rows. Renaming one of a pair without the other breaks the
    // link.
    void evaluates_data();
    void evaluates();
    void acceptsArguments_data();
    void acceptsArguments();
    void offersOperators();
    void operatorStrings_data();
    void operatorStrings();
    void undefinedOperator();
    void readsDates_data();
    void readsDates();
    void storedWordsStayInAnyLanguage_data();
    void storedWordsStayInAnyLanguage();
};

// Column names and types must match the QFETCH lines in evaluates(). The operator travels as an
// int and is cast back to the enum there.
void TestTypeOperators::evaluates_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<bool>("expected");

    const QString blank = Op::kBlankDataString();
    const QString notBlank = Op::kNotBlankDataString();
    const QString todayKeyword = Op::kTodayDateString();
    const QDate day(2024, 3, 5);

    // General (text) fields.
    QTest::newRow("general: 9 less than 10") << "general" << int(Op::LessThan) << "9" << "10" << true;
    // Pins comparison by number: as text "10" would sort before "9" and the result would be true.
    QTest::newRow("general: 10 not less than 9") << "general" << int(Op::LessThan) << "10" << "9" << false;
    // When the sides are not numbers, neither ordering operator holds, even though "abc" sorts
    // before "abd".
    QTest::newRow("general: texts never less") << "general" << int(Op::LessThan) << "abc" << "abd" << false;
    QTest::newRow("general: texts never greater") << "general" << int(Op::GreaterThan) << "b" << "a" << false;
    // GreaterThan means "at least" for general and numeric fields; date fields treat it strictly,
    // as the same-day row further down shows.
    QTest::newRow("general: greater includes equal") << "general" << int(Op::GreaterThan) << "300" << "300" << true;
    QTest::newRow("general: equal ignoring case") << "general" << int(Op::EqualsTo) << "Angus" << "ANGUS" << true;
    // With both sides empty, EqualsTo and NotEqualsTo are both false, so neither may be
    // implemented as the plain negation of the other. One empty side is enough to make NotEqualsTo
    // true.
    QTest::newRow("general: empty never equal") << "general" << int(Op::EqualsTo) << "" << "" << false;
    QTest::newRow("general: empty not not-equal to empty") << "general" << int(Op::NotEqualsTo) << "" << "" << false;
    QTest::newRow("general: empty differs from text") << "general" << int(Op::NotEqualsTo) << "" << "x" << true;
    QTest::newRow("general: text differs from empty") << "general" << int(Op::NotEqualsTo) << "x" << "" << true;
    QTest::newRow("general: not equal ignoring case") << "general" << int(Op::NotEqualsTo) << "Ab" << "aB" << false;
    QTest::newRow("general: equals blank") << "general" << int(Op::EqualsTo) << "" << blank << true;
    QTest::newRow("general: text not blank") << "general" << int(Op::EqualsTo) << "x" << notBlank << true;
    QTest::newRow("general: not equals blank") << "general" << int(Op::NotEqualsTo) << "x" << blank << true;
    // NotEqualsTo turns a keyword criterion round: an empty value fails "not blank", so "not
    // equals not blank" holds.
    QTest::newRow("general: empty not equals not-blank") << "general" << int(Op::NotEqualsTo) << "" << notBlank
                                                          << true;
    QTest::newRow("general: contains ignoring case") << "general" << int(Op::Contains) << "Hereford X" << "ford"
                                                     << true;
    QTest::newRow("general: empty contains nothing") << "general" << int(Op::Contains) << "" << "a" << false;
    // QString::contains() returns true for an empty search text, so the operator has to rule out
    // an empty criterion itself.
    QTest::newRow("general: nothing contained") << "general" << int(Op::Contains) << "abc" << "" << false;

    // Numeric fields.
    QTest::newRow("numeric: less") << "numeric" << int(Op::LessThan) << "299.5" << "300" << true;
    QTest::newRow("numeric: greater or equal") << "numeric" << int(Op::GreaterThan) << "300" << "300.0" << true;
    // Equality works on the parsed numbers; compared as text, "5" and "5.0" would differ.
    QTest::newRow("numeric: 5 equals 5.0") << "numeric" << int(Op::EqualsTo) << "5" << "5.0" << true;
    QTest::newRow("numeric: 5 not equal 5.0 is false") << "numeric" << int(Op::NotEqualsTo) << "5" << "5.0" << false;
    QTest::newRow("numeric: 5 not equal 6") << "numeric" << int(Op::NotEqualsTo) << "5" << "6" << true;
    // In a numeric field a value that does not parse counts as blank, although the text is not
    // empty.
    QTest::newRow("numeric: text not not-blank") << "numeric" << int(Op::EqualsTo) << "abc" << notBlank << false;
    QTest::newRow("numeric: number not blank") << "numeric" << int(Op::EqualsTo) << "1" << notBlank << true;
    QTest::newRow("numeric: criterion no number") << "numeric" << int(Op::EqualsTo) << "5" << "five" << false;
    QTest::newRow("numeric: contains never") << "numeric" << int(Op::Contains) << "123" << "2" << false;
    // Reading only the leading digits would give 5 < 10 and a true result; the whole text has to
    // be a number.
    QTest::newRow("numeric: trailing text is no number") << "numeric" << int(Op::LessThan) << "5kg" << "10" << false;

    // Date fields.
    QTest::newRow("date: earlier") << "date" << int(Op::LessThan) << "2024-03-04" << "2024-03-05" << true;
    QTest::newRow("date: same day not greater") << "date" << int(Op::GreaterThan) << "2024-03-05" << "2024-03-05"
                                                << false;
    QTest::newRow("date: later is greater") << "date" << int(Op::GreaterThan) << "2024-03-06" << "2024-03-05" << true;
    // The two sides may use different notations: stored seconds on the left and an ISO day on the
    // right are both reduced to a calendar day before comparing.
    QTest::newRow("date: stored midnight equals ISO day") << "date" << int(Op::EqualsTo) << midnightText(day)
                                                          << "2024-03-05" << true;
    // 86399 is 24 * 60 * 60 - 1, which reaches 23:59:59 on a 24-hour day. One more second would
    // belong to 6 March and no longer be equal.
    QTest::newRow("date: last second of the day") << "date" << int(Op::EqualsTo)
                                                  << QString::number(midnightText(day).toLongLong() + 86399)
                                                  << "2024-03-05" << true;
    QTest::newRow("date: different days") << "date" << int(Op::NotEqualsTo) << midnightText(day) << "2024-03-06" << true;
    // This row depends on the board's clock: it holds only if the keyword resolves to 2031-03-04.
    // The two keyword rows after it would also pass with a present-day date.
    QTest::newRow("date: today keyword as criterion") << "date" << int(Op::EqualsTo) << today() << todayKeyword
                                                      << true;
    QTest::newRow("date: today keyword as value") << "date" << int(Op::GreaterThan) << todayKeyword << "2000-01-01"
                                                  << true;
    QTest::newRow("date: born before today") << "date" << int(Op::LessThan) << "2020-01-01" << todayKeyword << true;
    QTest::newRow("date: text is no date") << "date" << int(Op::EqualsTo) << "soon" << "2024-03-05" << false;
    // As with numbers, text that cannot be read as a date counts as blank, so EqualsTo "not blank"
    // is false and NotEqualsTo is true.
    QTest::newRow("date: no date not not-blank") << "date" << int(Op::EqualsTo) << "soon" << notBlank << false;
    QTest::newRow("date: no date is not-equal not-blank") << "date" << int(Op::NotEqualsTo) << "soon" << notBlank
                                                          << true;
    // Contains does not interpret the date; it looks for "03" in the characters of "2024-03-05".
    QTest::newRow("date: contains is text") << "date" << int(Op::Contains) << "2024-03-05" << "03" << true;

    // Fields with a list of values.
    QTest::newRow("list: equal ignoring case") << "list" << int(Op::EqualsTo) << "Heifer" << "heifer" << true;
    QTest::newRow("list: not equal") << "list" << int(Op::NotEqualsTo) << "Steer" << "Heifer" << true;
    // Values from a list have no order here, so even "1" and "2" are not compared as numbers,
    // unlike in a general field.
    QTest::newRow("list: less never") << "list" << int(Op::LessThan) << "1" << "2" << false;
    QTest::newRow("list: greater never") << "list" << int(Op::GreaterThan) << "2" << "1" << false;
    QTest::newRow("list: contains never") << "list" << int(Op::Contains) << "Heifer" << "eif" << false;
    QTest::newRow("list: blank") << "list" << int(Op::EqualsTo) << "" << blank << true;

    // Both sides are identical, so a fallback to equality would show up as true; an undefined
    // operator has to match nothing.
    QTest::newRow("undefined operator") << "general" << int(Op::UndefinedOperator) << "a" << "a" << false;
}

void TestTypeOperators::evaluates()
{
    QFETCH(QString, kind);
    QFETCH(int, op);
    QFETCH(QString, value);
    QFETCH(QString, criterion);
    QFETCH(bool, expected);

    // Each row gets its own board, which lives until the row ends. Its clock must be set before
    // evaluate(), because the today keyword is resolved during that call.
    TestBoard board;
    QVERIFY(setBoardsDay(board));
    const auto typeOperator = makeOperator(kind);
    QCOMPARE(typeOperator->evaluate(static_cast<Op::OperatorType>(op), value, criterion), expected);
}

void TestTypeOperators::acceptsArguments_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");

    QTest::newRow("general text") << "general" << "x" << true;
    QTest::newRow("general empty") << "general" << "" << false;
    QTest::newRow("numeric number") << "numeric" << "-12.5" << true;
    QTest::newRow("numeric text") << "numeric" << "12a" << false;
    QTest::newRow("numeric empty") << "numeric" << "" << false;
    QTest::newRow("date ISO") << "date" << "2024-02-29" << true;
    // Well formed but not a real day: 2023 has no 29 February, while the leap year 2024 in the ISO
    // row above does.
    QTest::newRow("date invalid ISO") << "date" << "2023-02-29" << false;
    QTest::newRow("date stored seconds") << "date" << midnightText(QDate(2024, 2, 29)) << true;
    // Negative seconds are refused, so the stored form cannot express days before 1970; such dates
    // have to be given in ISO form.
    QTest::newRow("date negative seconds") << "date" << "-5" << false;
    // The keyword must be accepted without a clock being set, since acceptsArguments() creates no
    // board.
    QTest::newRow("date today keyword") << "date" << Op::kTodayDateString() << true;
    QTest::newRow("list text") << "list" << "Steer" << true;
}

void TestTypeOperators::acceptsArguments()
{
    QFETCH(QString, kind);
    QFETCH(QString, value);
    QFETCH(bool, valid);

    QCOMPARE(makeOperator(kind)->isThisArgValid(value), valid);
}

void TestTypeOperators::offersOperators()
{
    const QString less = QStringLiteral("(Less than)");
    const QString greater = QStringLiteral("(Greater than)");
    const QString equals = QStringLiteral("(Equals to)");
    const QString contains = QStringLiteral("(Contains)");
    const QString notEquals = QStringLiteral("(Not equals to)");

    // QStringList equality includes the order, so these checks fix the sequence offered as well as
    // the set; numeric fields list "not equals" before "equals". The parentheses around each
    // expected list keep its commas from splitting the macro's arguments.
    QCOMPARE(GeneralTypeOperator().possibleOperatorStringList(),
             (QStringList{less, greater, equals, notEquals, contains}));
    QCOMPARE(NumericTypeOperator().possibleOperatorStringList(), (QStringList{less, greater, notEquals, equals}));
    QCOMPARE(DateTypeOperator().possibleOperatorStringList(),
             (QStringList{less, greater, equals, notEquals, contains}));
    QCOMPARE(ListOfValuesTypeOperator().possibleOperatorStringList(), (QStringList{equals, notEquals}));
}

void TestTypeOperators::operatorStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");

    QTest::newRow("less") << "(Less than)" << int(Op::LessThan);
    QTest::newRow("greater") << "(Greater than)" << int(Op::GreaterThan);
    QTest::newRow("equals") << "(Equals to)" << int(Op::EqualsTo);
    QTest::newRow("contains") << "(Contains)" << int(Op::Contains);
    QTest::newRow("not equals") << "(Not equals to)" << int(Op::NotEqualsTo);
    QTest::newRow("older upper-case form") << "(LESS THAN)" << int(Op::LessThan);
    QTest::newRow("older upper-case not equals") << "(NOT EQUALS TO)" << int(Op::NotEqualsTo);
    // Matching is case-sensitive: the mixed-case and the full upper-case spellings are known, and
    // anything else maps to UndefinedOperator.
    QTest::newRow("lower case is unknown") << "(less than)" << int(Op::UndefinedOperator);
    QTest::newRow("empty") << "" << int(Op::UndefinedOperator);
}

void TestTypeOperators::operatorStrings()
{
    QFETCH(QString, text);
    QFETCH(int, type);

    QCOMPARE(int(Op::mapStringToOperatorType(text)), type);
    // Text equal to its own upper case marks the upper-case form: "(LESS THAN)" must lead through
    // the compatibility map to "(Less than)". Other known texts must survive the round trip
    // unchanged. The type is tested first because the empty text also equals its upper case.
    if (type != Op::UndefinedOperator && text == text.toUpper())
        QCOMPARE(Op::backwardsCompatMap().value(text), Op::mapOperatorTypeToString(static_cast<Op::OperatorType>(type)));
    else if (type != Op::UndefinedOperator)
        QCOMPARE(Op::mapOperatorTypeToString(static_cast<Op::OperatorType>(type)), text);
}

void TestTypeOperators::undefinedOperator()
{
    // isNull() is stricter than isEmpty(): returning "" for the undefined operator would fail
    // here.
    QVERIFY(Op::mapOperatorTypeToString(Op::UndefinedOperator).isNull());
    // Adding an operator to either map makes its count fail until the number here is raised too.
    QCOMPARE(Op::operatorTypeToStringMap().size(), 5);
    QCOMPARE(Op::backwardsCompatMap().size(), 5);
}

void TestTypeOperators::readsDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isDate");
    QTest::addColumn<QDate>("date");

    QTest::newRow("ISO") << "2024-03-05" << true << QDate(2024, 3, 5);
    // In zones with summer time, the UTC offset on 1 July differs from the one in early March used
    // by evaluates(), so a fixed offset would not pass both.
    QTest::newRow("local midnight") << midnightText(QDate(2024, 7, 1)) << true << QDate(2024, 7, 1);
    QTest::newRow("noon") << QString::number(QDateTime(QDate(2024, 7, 1), QTime(12, 0)).toSecsSinceEpoch()) << true
                          << QDate(2024, 7, 1);
    QTest::newRow("today") << Op::kTodayDateString() << true << kBoardsDay;
    QTest::newRow("text") << "yesterday" << false << QDate();
    QTest::newRow("empty") << "" << false << QDate();
}

void TestTypeOperators::readsDates()
{
    QFETCH(QString, text);
    QFETCH(bool, isDate);
    QFETCH(QDate, date);

    TestBoard board;
    QVERIFY(setBoardsDay(board));
    // Starts out invalid, so the last check proves that a failed call leaves no valid date behind.
    QDate read;
    QCOMPARE(DateTypeOperator().checkForDateString(text, &read), isDate);
    if (isDate)
        QCOMPARE(read, date);
    else
        QVERIFY(!read.isValid());
}

void TestTypeOperators::storedWordsStayInAnyLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("blank") << "(Blank)" << "(Leer)";
    QTest::newRow("not blank") << "(Not blank)" << "(Nicht leer)";
    QTest::newRow("today") << "(Today)" << "(Heute)";
    QTest::newRow("less than") << "(Less than)" << "(Kleiner als)";
    QTest::newRow("older upper-case form") << "(LESS THAN)" << "(Kleiner als)";
    QTest::newRow("not equals") << "(Not equals to)" << "(Ungleich)";
    QTest::newRow("a value") << "12" << "12";
}

// The rules keep their operators and keyword values in the settings: in
// German the screens show them in German, while the words kept and compared
// stay those a rule set up in another language holds.
void TestTypeOperators::storedWordsStayInAnyLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QTranslator german;
    // The path is built from an environment variable, so the test needs it set and the compiled
    // German catalogue present; otherwise every row stops here.
    QVERIFY(german.load(qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR") + QStringLiteral("/translations/quorvel_de.qm")));
    QCoreApplication::installTranslator(&german);
    // A failing QCOMPARE returns early, so removal sits in a guard; without it German would stay
    // installed for later rows. The guard is declared after the translator and therefore runs
    // before the translator is destroyed.
    const auto remove = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });

    // Only textForView() may translate. The checks below run with German still installed, so
    // wrapping a stored word in a translation call would make them fail.
    QCOMPARE(Op::textForView(stored), shown);
    QCOMPARE(Op::kBlankDataString(), QStringLiteral("(Blank)"));
    QCOMPARE(Op::kTodayDateString(), QStringLiteral("(Today)"));
    QCOMPARE(Op::mapOperatorTypeToString(Op::LessThan), QStringLiteral("(Less than)"));
    QCOMPARE(int(Op::mapStringToOperatorType(QStringLiteral("(Less than)"))), int(Op::LessThan));
    // A criterion kept as "(Blank)" still picks the animals without a value.
    NumericTypeOperator numeric;
    // A null value counts as blank too, and the second check makes sure that the criterion does
    // not simply match everything.
    QVERIFY(numeric.evaluate(Op::EqualsTo, QString(), QStringLiteral("(Blank)")));
    QVERIFY(!numeric.evaluate(Op::EqualsTo, QStringLiteral("12"), QStringLiteral("(Blank)")));
}

// Creates a QCoreApplication, which installTranslator() needs, without requiring a display. The
// .moc include has to follow the class because Q_OBJECT is used in a source file.
QTEST_GUILESS_MAIN(TestTypeOperators)
#include "tst_typeoperators.moc"
