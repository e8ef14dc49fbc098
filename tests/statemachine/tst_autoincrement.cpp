// Auto-increment values: how the next value of a field is counted, which
// values are legal, and the extended-state accessors beside them.

#include "../database/models_fixture.h"

#include "statemachine/extendedstate.h"

#include <QtTest>

#include <memory>

namespace {
// No field has this name: nothing is ever taken for it.
const QString kFreeField = QStringLiteral("nosuchfield");
} // namespace

// Checks the counting functions against a small set of animals that is stored once and never
// changed. A TestStateMachine stands behind the SM functions, so a test can give a field a suffix
// and read or set the IDs directly.
class TestAutoIncrement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void leadingZeros_data();
    void leadingZeros();
    void increment_data();
    void increment();
    void legalValues_data();
    void legalValues();
    void runTooLongToCountIsRefused_data();
    void runTooLongToCountIsRefused();
    void extendedStateForwardsToTheMachine();

private:
    // Null if the machine is of another class, which is why initTestCase() checks it.
    TestStateMachine* machine() const { return dynamic_cast<TestStateMachine*>(m_fixture->signaller()->machine()); }

    std::unique_ptr<ModelsFixture> m_fixture;
};

void TestAutoIncrement::initTestCase()
{
    TestSupport::ensureLogger();
    m_fixture = std::make_unique<ModelsFixture>();
    QVERIFY(m_fixture->isOpen());
    // These are the IDs the "taken" rows run into. Their mixed letter case, leading zeros, blank
    // and trailing letter each serve one of those rows.
    for (const char* vid : {"a10", "A11", "0100", "TAG 10", "X01x"})
        QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES (?)"), {QLatin1String(vid)}));
    QVERIFY(machine());
}

// increment() sets a suffix per field, and a left-over one would change the results of the next
// row.
void TestAutoIncrement::init()
{
    machine()->suffixes.clear();
}

// The width is a minimum: shorter values are padded, longer ones are never cut, and 0 or less
// changes nothing.
void TestAutoIncrement::leadingZeros_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("result");
    QTest::newRow("padded") << "7" << 3 << "007";
    QTest::newRow("as long") << "123" << 3 << "123";
    QTest::newRow("longer") << "1234" << 3 << "1234";
    QTest::newRow("width 0") << "7" << 0 << "7";
    QTest::newRow("negative width") << "7" << -2 << "7";
}

void TestAutoIncrement::leadingZeros()
{
    QFETCH(QString, value);
    QFETCH(int, width);
    QFETCH(QString, result);
    QCOMPARE(SM::addLeadingZeros(value, width), result);
}

// The last run of digits is raised by one and keeps its width until it overflows: "009" gives
// "010", "999" gives "1000". A suffix is set aside first and put back afterwards, so "A01X" with
// suffix "X" gives "A02X". For an ID field, counting goes on while the result is held: "A9" gives
// A10, held as "a10", then A11, also held, then "A12".
void TestAutoIncrement::increment_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("next");
    QTest::newRow("empty") << kFreeField << "" << "" << "1";
    QTest::newRow("no digits") << kFreeField << "" << "ABC" << "ABC1";
    QTest::newRow("letters before") << kFreeField << "" << "A9" << "A10";
    QTest::newRow("leading zeros kept") << kFreeField << "" << "009" << "010";
    QTest::newRow("leading zero used up") << kFreeField << "" << "0099" << "0100";
    QTest::newRow("run grows") << kFreeField << "" << "999" << "1000";
    QTest::newRow("only the last run") << kFreeField << "" << "12AB34" << "12AB35";
    QTest::newRow("letters around") << kFreeField << "" << "X007Y" << "X008Y";
    QTest::newRow("legal value still counts") << kFreeField << "" << "A1" << "A2";
    QTest::newRow("suffix kept") << kFreeField << "X" << "A01X" << "A02X";
    QTest::newRow("suffix not ending the value") << kFreeField << "X" << "A01" << "A02";
    QTest::newRow("suffix only") << kFreeField << "X" << "X" << "1X";
    // vid is an ID field; a10, A11, 0100 and TAG 10 are held by animals.
    QTest::newRow("taken in any case") << "vid" << "" << "A9" << "A12";
    QTest::newRow("taken with leading zeros") << "vid" << "" << "0099" << "0101";
    QTest::newRow("taken with a blank") << "vid" << "" << "Tag 9" << "Tag 11";
    QTest::newRow("taken with suffix") << "vid" << "x" << "X00x" << "X02x";
    QTest::newRow("free ID") << "vid" << "" << "B9" << "B10";
}

void TestAutoIncrement::increment()
{
    QFETCH(QString, field);
    QFETCH(QString, suffix);
    QFETCH(QString, value);
    QFETCH(QString, next);
    // The suffix is looked up by field name, so it must be stored under the field the row counts.
    if (!suffix.isEmpty())
        machine()->suffixes.insert(field, suffix);
    QCOMPARE(SM::incrementVal(value, field), next);
}

// A legal value comes back unchanged and an illegal one is counted up to the next legal one. "A10"
// is held as "a10" and A11 is held too, so it becomes "A12".
void TestAutoIncrement::legalValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("legal");
    QTest::addColumn<QString>("converted");
    QTest::newRow("digits") << kFreeField << "A1" << true << "A1";
    QTest::newRow("no digits") << kFreeField << "ABC" << false << "ABC1";
    QTest::newRow("empty") << kFreeField << "" << false << "1";
    // A digit of another script counts as text, so a 1 is appended, as with "ABC". The escape
    // takes exactly four hex digits, so the final 1 in the expected text is a character of its
    // own.
    QTest::newRow("other scripts' digits") << kFreeField << QString::fromUtf8("\u0663") << false
                                           << QString::fromUtf8("\u06631");
    QTest::newRow("taken ID") << "vid" << "A10" << false << "A12";
    QTest::newRow("free ID") << "vid" << "A13" << true << "A13";
    // The text is held by an animal as its vid, but only ID fields are checked for values already
    // taken.
    QTest::newRow("non-ID field never taken") << "breed" << "a10" << true << "a10";
}

void TestAutoIncrement::legalValues()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, legal);
    QFETCH(QString, converted);
    QCOMPARE(SM::isLegal(value, field), legal);
    QCOMPARE(SM::convertToLegalAutoIncValue(value, field), converted);
}

// The limit is 18446744073709551615, the largest unsigned 64-bit number, and it applies to the
// result. Counting up to it works, counting on from it is refused. The value decides, not the
// number of digits: a long run of zeros before a 7 still counts to 8.
void TestAutoIncrement::runTooLongToCountIsRefused_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("next");
    QTest::newRow("largest count") << "A18446744073709551614" << "A18446744073709551615";
    QTest::newRow("long run of zeros") << "000000000000000000000000007" << "000000000000000000000000008";
    QTest::newRow("one past the largest") << "A18446744073709551615" << "";
    QTest::newRow("twenty-one digits") << "999999999999999999999" << "";
}

void TestAutoIncrement::runTooLongToCountIsRefused()
{
    QFETCH(QString, value);
    QFETCH(QString, next);
    const QString result = SM::incrementVal(value, kFreeField);
    QCOMPARE(result, next);
    // Refused is never a legal value: nothing is stored from it.
    QCOMPARE(result.isNull(), next.isEmpty());
    if (next.isEmpty())
        QVERIFY(!SM::isLegal(result, kFreeField));
}

// Checks the free functions in both directions: what they set arrives in the machine, and what is
// set in the machine is what they return.
void TestAutoIncrement::extendedStateForwardsToTheMachine()
{
    TestStateMachine* sm = machine();
    SM::setAnimalID(12);
    SM::setWeightID(34);
    QCOMPARE(sm->animalId, qint64(12));
    QCOMPARE(SM::getAnimalID(), qint64(12));
    QCOMPARE(SM::getWeightID(), qint64(34));
    sm->damId = 5;
    sm->damWeightId = 6;
    QCOMPARE(SM::getDamID(), qint64(5));
    QCOMPARE(SM::getDamWeightRecordID(), qint64(6));
    sm->idFieldName = QStringLiteral("vid");
    QVERIFY(SM::isSameIDField(QStringLiteral("vid")));
    // Field names are compared with their letter case, unlike the ID values above.
    QVERIFY(!SM::isSameIDField(QStringLiteral("VID")));
    QVERIFY(SM::isTreatmentField(QStringLiteral("ttf0012_drugdosage")));
    QVERIFY(!SM::isTreatmentField(QStringLiteral("vid")));
    // init() resets the suffixes only, so the current animal and record are put back here.
    sm->animalId = -1;
    sm->weightId = -1;
}

QTEST_MAIN(TestAutoIncrement)
#include "tst_autoincrement.moc"
