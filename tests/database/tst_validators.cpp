/*
 * Checks what the input validators return for a text and how often they emit invalidData, then
 * which validator class the two DataValidator::create overloads pick. Each _data slot fills a
 * table, and Qt Test runs the slot of the same name once per row, where QFETCH reads the columns
 * back by name. The validator tests compare the returned text and the signal count together, so a
 * silent correction and a reported one are told apart. A validator and its spy live for one row
 * only, so no count carries over to the next.
 */
#include "database/datavalidator.h"
#include "database/eidvalidator.h"
#include "database/namevalidator.h"
#include "database/numbervalidator.h"
#include "database/fieldattributetablemodel.h"
#include "field/field.h"
#include "testboard.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Builds a field from just the two attributes that createForField varies. The field is handed the
// catalogue's address, so the catalogue is a function static: made at the first call, it outlives
// the fields of the tests.
FieldPtr makeField(const QString& name, const QString& typeText)
{
    // Only held by the fields built here, never read.
    static FieldAttributeTableModel catalogue(nullptr);
    const QMap<QString, QVariant> attributes{{IFieldAttributeTable::kFieldNameColumnName, name},
                                             {IFieldAttributeTable::kFieldTypeColumnName, typeText}};
    return FieldPtr::create(attributes, &catalogue);
}
} // namespace

class TestValidators : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void number_data();
    void number();
    void name_data();
    void name();
    void eid_data();
    void eid();
    void baseKeepsText();
    void createForField_data();
    void createForField();
    void createForLimits_data();
    void createForLimits();

private:
    // Made once before the first test and only kept alive from then on; no test touches it.
    std::unique_ptr<TestBoard> m_board;
};

void TestValidators::initTestCase()
{
    m_board = std::make_unique<TestBoard>();
}

void TestValidators::number_data()
{
    // typing goes to validate as its second argument. While it is true a lone "-" or "." may stay,
    // because digits can still follow; with false the same texts become empty at the cost of one
    // signal.
    QTest::addColumn<bool>("positiveOnly");
    QTest::addColumn<bool>("typing");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("beeps");

    QTest::newRow("typing: lone minus stays") << false << true << "-" << "-" << 0;
    QTest::newRow("typing: negative decimal") << false << true << "-1.5" << "-1.5" << 0;
    QTest::newRow("typing: inner minus removed") << false << true << "1-2" << "12" << 1;
    // Only the first point counts, so "1.2.3" becomes "1.23". Unlike the misplaced minus in the
    // row above, the dropped point gives no signal.
    QTest::newRow("typing: later points dropped silently") << false << true << "1.2.3" << "1.23" << 0;
    QTest::newRow("typing: lone point stays") << false << true << "." << "." << 0;
    QTest::newRow("done: lone minus removed") << false << false << "-" << "" << 1;
    QTest::newRow("done: lone point removed") << false << false << "." << "" << 1;
    QTest::newRow("done: blanks trimmed") << false << false << "  12 " << "12" << 0;
    QTest::newRow("done: trailing point kept") << false << false << "1." << "1." << 0;
    // Whether a point stands alone is judged on the text as it came in: "x." loses its letter with
    // one signal and keeps the point, while "." by itself is emptied.
    QTest::newRow("done: letter lets point stay") << false << false << "x." << "." << 1;
    QTest::newRow("minus after blanks is first") << false << false << "  -3" << "-3" << 0;
    QTest::newRow("letters removed, one signal") << false << true << "1a2b" << "12" << 1;
    // U+0663 is a decimal digit to QChar::isDigit, so this row fails if digits are accepted by
    // that test instead of by the range 0 to 9.
    QTest::newRow("non-ASCII digit removed") << false << true << QString::fromUtf8("1\u0663") << "1" << 1;
    QTest::newRow("positive: minus removed typing") << true << true << "-5" << "5" << 1;
    QTest::newRow("positive: minus removed done") << true << false << "-5" << "5" << 1;
    QTest::newRow("positive: point kept") << true << false << "2.5" << "2.5" << 0;
    QTest::newRow("empty") << false << false << "" << "" << 0;
    QTest::newRow("positive empty") << true << true << "" << "" << 0;
}

void TestValidators::number()
{
    QFETCH(bool, positiveOnly);
    QFETCH(bool, typing);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(int, beeps);

    NumberValidator validator(positiveOnly);
    QSignalSpy spy(&validator, &DataValidator::invalidData);
    // The spy has to be connected before this call, since it records only what is emitted after it
    // was made.
    QCOMPARE(validator.validate(input, typing), output);
    QCOMPARE(spy.count(), beeps);
}

void TestValidators::name_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("beeps");

    QTest::newRow("slash removed") << "Farm/1" << "Farm1" << 1;
    // The signal is counted per call, not per removed character: two slashes still make one.
    QTest::newRow("two slashes, one signal") << "a//b" << "ab" << 1;
    QTest::newRow("points kept") << "v1.2" << "v1.2" << 0;
    QTest::newRow("empty") << "" << "" << 0;
}

void TestValidators::name()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(int, beeps);

    NameValidator validator;
    QSignalSpy spy(&validator, &DataValidator::invalidData);
    QCOMPARE(validator.validate(input, true), output);
    QCOMPARE(validator.validate(input, false), output);
    // validate ran twice on the same validator, once per typing mode, so the spy holds both calls'
    // signals: 2 * 1 for "a//b".
    QCOMPARE(spy.count(), 2 * beeps);
}

void TestValidators::eid_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("beeps");

    // Here each kind of removed character signals once: a point and a slash give 2, while the two
    // points of "1.2.3" give 1.
    QTest::newRow("point and slash, two signals") << "982.000/123" << "982000123" << 2;
    QTest::newRow("only points") << "1.2.3" << "123" << 1;
    QTest::newRow("digits and blanks unchanged") << "982 000123456789" << "982 000123456789" << 0;
    QTest::newRow("empty") << "" << "" << 0;
}

void TestValidators::eid()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(int, beeps);

    EIDValidator validator;
    QSignalSpy spy(&validator, &DataValidator::invalidData);
    QCOMPARE(validator.validate(input, false), output);
    QCOMPARE(spy.count(), beeps);
}

void TestValidators::baseKeepsText()
{
    DataValidator validator;
    QSignalSpy spy(&validator, &DataValidator::invalidData);
    // The text holds blanks at both ends, a slash, a point and a minus, which the derived
    // validators act on in the tests above; the base class must pass them through.
    QCOMPARE(validator.validate(QStringLiteral(" a/b.-c "), false), QStringLiteral(" a/b.-c "));
    QCOMPARE(spy.count(), 0);
}

void TestValidators::createForField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("positiveOnly");

    // An empty className means that create must return null. The type text settles the numeric
    // rows; for a general field the name decides, so "eid" gets a validator and "vid" gets none.
    QTest::newRow("numeric") << "weight" << "numerictype" << "NumberValidator" << false;
    QTest::newRow("numeric positive") << "groupcount" << "numericpositivetype" << "NumberValidator" << true;
    QTest::newRow("session name") << "sessionname" << "generaltype" << "NameValidator" << false;
    QTest::newRow("eid") << "eid" << "generaltype" << "EIDValidator" << false;
    QTest::newRow("other general") << "vid" << "generaltype" << "" << false;
    QTest::newRow("list") << "breed" << "listofvaluetype" << "" << false;
    QTest::newRow("date") << "dob" << "datetype" << "" << false;
    QTest::newRow("unknown") << "x" << "" << "" << false;
}

void TestValidators::createForField()
{
    QFETCH(QString, name);
    QFETCH(QString, typeText);
    QFETCH(QString, className);
    QFETCH(bool, positiveOnly);

    // Owns the created validator, so it is deleted even when a failing check returns early.
    QObject parent;
    DataValidator* validator = DataValidator::create(makeField(name, typeText), &parent);
    if (className.isEmpty()) {
        QVERIFY(!validator);
        return;
    }
    QVERIFY(validator);
    QCOMPARE(QString::fromLatin1(validator->metaObject()->className()), className);
    QCOMPARE(validator->parent(), &parent);
    // The cast gives null for the other classes, so the positiveOnly column is a mere filler in
    // their rows.
    if (auto* number = qobject_cast<NumberValidator*>(validator))
        QCOMPARE(number->positiveOnly(), positiveOnly);
}

void TestValidators::createForLimits_data()
{
    QTest::addColumn<int>("limits");
    QTest::addColumn<QString>("className");

    QTest::newRow("numeric") << int(IFieldAttributeTable::NumericLimits) << "NumberValidator";
    QTest::newRow("name") << int(IFieldAttributeTable::NameLimits) << "NameValidator";
    // The limits alone yield no validator here, although a general field named "eid" gets one in
    // createForField.
    QTest::newRow("eid limits") << int(IFieldAttributeTable::EidLimits) << "";
    QTest::newRow("general") << int(IFieldAttributeTable::GeneralLimits) << "";
}

void TestValidators::createForLimits()
{
    QFETCH(int, limits);
    QFETCH(QString, className);

    // Created without a parent, so the unique_ptr must be the sole owner; the parent check below
    // holds create to that.
    std::unique_ptr<DataValidator> validator(
        DataValidator::create(static_cast<IFieldAttributeTable::LimitsType>(limits), nullptr));
    if (className.isEmpty()) {
        QVERIFY(!validator);
        return;
    }
    QVERIFY(validator);
    QCOMPARE(QString::fromLatin1(validator->metaObject()->className()), className);
    QVERIFY(!validator->parent());
    if (auto* number = qobject_cast<NumberValidator*>(validator.get()))
        QVERIFY(!number->positiveOnly());
}

QTEST_GUILESS_MAIN(TestValidators)
#include "tst_validators.moc"
