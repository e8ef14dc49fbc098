// Layout entries: names and visibility, the "Field" element, data widths and
// display sizes.

#include "fieldlayout/layoutfield.h"

#include "layouttestdb.h"

#include <QFontMetrics>
#include <QtTest>

class TestLayoutField : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nameConstructor_data();
    void nameConstructor();
    void loadAndSave_data();
    void loadAndSave();
    void adjustWidth_data();
    void adjustWidth();
    void maxDataCharsFromStoredValues();
    void displaySizes();
    void hideIfEmpty_data();
    void hideIfEmpty();

private:
    // Replaced for each test function and data row, so stored animals, weights and catalogue
    // changes do not add up from row to row.
    std::unique_ptr<LayoutTestDb> m_db;
};

void TestLayoutField::init()
{
    m_db = std::make_unique<LayoutTestDb>();
    QVERIFY(m_db->isOpen());
}

void TestLayoutField::cleanup()
{
    m_db.reset();
}

void TestLayoutField::nameConstructor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("visible");

    QTest::newRow("plain name") << "vid" << "vid" << true;
    QTest::newRow("one leading minus: hidden") << "-vid" << "vid" << false;
    // One minus is read as the prefix and the rest is the name, so "--vid" gives a hidden entry
    // called "-vid".
    QTest::newRow("two leading minus keep one") << "--vid" << "-vid" << false;
    QTest::newRow("empty") << "" << "" << true;
}

void TestLayoutField::nameConstructor()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(bool, visible);

    LayoutField entry(text, m_db->fat(), m_db->manager());
    QCOMPARE(entry.name(), name);
    QCOMPARE(entry.visible(), visible);
    // The free function has to strip exactly what the constructor strips, one minus at most.
    QCOMPARE(layoutfieldimpl::removeOldVisibilityPrefix(text), name);
    // The flag form takes the visibility as given.
    QCOMPARE(LayoutField(text, true, m_db->fat(), m_db->manager()).visible(), true);
}

void TestLayoutField::loadAndSave_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("fieldName");

    // The label "x" belongs to no field here, so the row also shows that the name decides when
    // both are present.
    QTest::newRow("by name, shown") << "<Field name=\"vid\" label=\"x\" visible=\"true\"/>" << true << true << "vid";
    // The comparison is case-sensitive: "TRUE" is not "true", so the entry is found but hidden.
    QTest::newRow("visible TRUE is hidden") << "<Field name=\"vid\" visible=\"TRUE\"/>" << true << false << "vid";
    QTest::newRow("custom field by label") << "<Field label=\"Tag colour\" visible=\"true\"/>" << true << true
                                           << "atf0001";
    // For a field that is not found, visible keeps the value true and the field name column is not
    // used.
    QTest::newRow("unknown label") << "<Field label=\"Nothing\" visible=\"true\"/>" << false << true << "";
    QTest::newRow("unknown name is not made") << "<Field name=\"nosuch\" visible=\"true\"/>" << false << true << "";
}

void TestLayoutField::loadAndSave()
{
    QFETCH(QString, element);
    QFETCH(bool, found);
    QFETCH(bool, visible);
    QFETCH(QString, fieldName);

    QVERIFY(LayoutTestDb::insertRow(QStringLiteral("atf0001"), QStringLiteral("AnimalTable"),
                                    QStringLiteral("generaltype"), QStringLiteral("Tag colour"), false));
    // The row was written straight to the database, so the catalogue has to drop what it has
    // cached before it can see "atf0001".
    m_db->fat()->clearCache();
    // Fetched before the load so that the manager knows the field when an element names it by its
    // label "Tag colour" alone.
    m_db->manager()->getField(QStringLiteral("atf0001"), true);

    QDomDocument document;
    QVERIFY(document.setContent(element));
    LayoutField entry(m_db->fat(), m_db->manager());
    QCOMPARE(entry.load(nullptr, document.documentElement(), false), found);
    QCOMPARE(entry.visible(), visible);
    if (!found) {
        // A failed load must not leave a field behind in the manager as a side effect of the
        // lookup.
        QVERIFY(!m_db->manager()->fieldExists(QStringLiteral("nosuch")));
        // The checks below dereference entry.field(), which needs a load that found its field.
        return;
    }
    QCOMPARE(entry.field()->name(), fieldName);

    // A favourite names custom fields by label only.
    for (bool favourite : {true, false}) {
        QDomDocument saved;
        QDomElement root = saved.createElement(QStringLiteral("root"));
        QVERIFY(entry.save(root, saved, favourite));
        const QDomElement field = root.firstChildElement(QStringLiteral("Field"));
        // The name is missing in one case out of four: "atf0001" saved as a favourite. "vid" keeps
        // its name both times, and "atf0001" keeps it in an ordinary save.
        QCOMPARE(field.hasAttribute(QStringLiteral("name")), !(favourite && fieldName.startsWith(QLatin1String("atf"))));
        // The label comes from the field and not from the loaded element, so the "x" of the first
        // row is not written back.
        QCOMPARE(field.attribute(QStringLiteral("label")), entry.field()->longLabel());
        QCOMPARE(field.attribute(QStringLiteral("visible")), visible ? QStringLiteral("true") : QStringLiteral("false"));
    }
}

void TestLayoutField::adjustWidth_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("grew");
    QTest::addColumn<int>("width");

    QTest::newRow("null value") << "animalnotes" << QVariant() << false << 6;
    // The -1 tells adjustWidth() to skip the width check. For a numeric field the row checks just
    // that the value does not count as growth.
    QTest::newRow("numeric field") << "weight" << QVariant(QStringLiteral("1234567")) << false << -1;
    QTest::newRow("shorter text") << "animalnotes" << QVariant(QStringLiteral("abc")) << false << 6;
    // Seven characters against the six of "abcdef" set beforehand: the call reports growth and the
    // width becomes 7.
    QTest::newRow("longer text") << "animalnotes" << QVariant(QStringLiteral("abcdefg")) << true << 7;
}

void TestLayoutField::adjustWidth()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(bool, grew);
    QFETCH(int, width);

    LayoutField entry(name, m_db->fat(), m_db->manager());
    // Sets the starting width to 6, the number the null and shorter rows expect to find unchanged.
    entry.adjustWidth(QStringLiteral("abcdef"));
    QCOMPARE(entry.adjustWidth(value), grew);
    if (width >= 0)
        QCOMPARE(entry.maxDataChars(), width);
}

void TestLayoutField::maxDataCharsFromStoredValues()
{
    QVERIFY(LayoutTestDb::exec(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES ('12345678901')")));
    LayoutField entry(QStringLiteral("vid"), m_db->fat(), m_db->manager());
    // Nothing is in the catalogue yet, so the length is measured from the stored values:
    // "12345678901" has 11 characters.
    QCOMPARE(entry.maxDataChars(), 11);
    // The catalogue remembers it once the layout table writer stores it.
    QVERIFY(m_db->fat()->setAttribute(QStringLiteral("vid"), IFieldAttributeTable::kActualMaxDataWidthColumnName,
                                      QStringLiteral("4")));
    // The catalogue value 4 wins although the stored value is still 11 characters long. A new
    // entry is used, so a length kept by the first one cannot play a part.
    QCOMPARE(LayoutField(QStringLiteral("vid"), m_db->fat(), m_db->manager()).maxDataChars(), 4);
    // A field without a column of its own has no data length.
    QCOMPARE(LayoutField(QStringLiteral("@previousweight"), m_db->fat(), m_db->manager()).maxDataChars(), -1);
}

void TestLayoutField::displaySizes()
{
    const QFont font;
    const QFontMetrics metrics(font);
    // The margin added to each display width. It is integer pixels, so the halving must be done
    // the same way here for the sums to match exactly.
    const int halfNine = metrics.horizontalAdvance(QLatin1Char('9')) / 2;

    // The EID column always shows its full 16 characters.
    QVERIFY(LayoutTestDb::exec(QStringLiteral("INSERT INTO AnimalTable (eid) VALUES ('982')")));
    LayoutField eid(QStringLiteral("eid"), m_db->fat(), m_db->manager());
    QCOMPARE(eid.preferredDisplayChars(), 16);
    QCOMPARE(eid.preferredDisplayWidth(font), metrics.horizontalAdvance(QString(16, QLatin1Char('0'))) + halfNine);

    // A list field is as wide as its longest entry.
    const FieldPtr breed = m_db->manager()->getField(QStringLiteral("breed"), true);
    breed->setListOfValues({QStringLiteral("A"), QStringLiteral("ABC"), QStringLiteral("AB")});
    // The character count of 0 is ignored for a field with a list of values: the width comes from
    // "ABC", the longest of the three.
    QCOMPARE(LayoutField::_width(breed, font, 0), metrics.horizontalAdvance(QStringLiteral("ABC")) + halfNine);
    QCOMPARE(LayoutField(breed, m_db->fat(), m_db->manager()).preferredDisplayChars(), 3);

    // Zero characters of a numeric field: half a "9".
    QCOMPARE(LayoutField::_width(m_db->manager()->getField(QStringLiteral("weight"), true), font, 0), halfNine);

    // A general column without stored values measures 0 characters.
    LayoutField status(QStringLiteral("parentalstatus"), m_db->fat(), m_db->manager());
    // No animal has been stored with this field, so there is no length to measure and the result
    // is 0, not a default width.
    QCOMPARE(status.preferredDisplayChars(), 0);

    // The date width follows the user's date format.
    const FieldPtr dob = m_db->manager()->getField(QStringLiteral("dob"), true);
    QCOMPARE(LayoutField(dob, m_db->fat(), m_db->manager()).preferredDisplayChars(), 10);
}

void TestLayoutField::hideIfEmpty_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("visible");

    // Session 1 is the one that counts here; the next row stores the same note under session 2 and
    // expects the field to be hidden.
    QTest::newRow("weight value in the session") << "animalnotes" << "INSERT INTO WeightTable (sessionid, animalnotes) "
                                                                   "VALUES (1, 'lame')"
                                                 << true;
    QTest::newRow("value only in another session") << "animalnotes" << "INSERT INTO WeightTable (sessionid, animalnotes) "
                                                                     "VALUES (2, 'lame')"
                                                   << false;
    // The date of birth is in the animal's own row, so the weight record only links animal 7 to
    // session 1. The stored date is 0, which still counts as a value.
    QTest::newRow("animal value of a session animal")
        << "dob" << "INSERT INTO WeightTable (sessionid, animalid) VALUES (1, 7)" << true;
    QTest::newRow("drug not applied in the session") << "ttf0003_drugdosage" << "" << false;
}

void TestLayoutField::hideIfEmpty()
{
    QFETCH(QString, name);
    QFETCH(QString, record);
    QFETCH(bool, visible);

    // Animal 7 belongs to no session by itself. Without a weight record its date of birth would
    // not make the field visible.
    QVERIFY(LayoutTestDb::exec(QStringLiteral("INSERT INTO AnimalTable (animalid, vid, dob) VALUES (7, 'A7', 0)")));
    if (!record.isEmpty())
        QVERIFY(LayoutTestDb::exec(record));
    // Treatment fields need a catalogue row of their own. It is inserted directly, so the cache
    // has to be cleared before the entry is made.
    if (name.startsWith(QLatin1String("ttf")))
        QVERIFY(LayoutTestDb::insertRow(name, QStringLiteral("TreatmentTable"), QStringLiteral("numerictype"), name,
                                        false));
    m_db->fat()->clearCache();
    // Starts with the opposite of the expected visibility, so hideIfEmpty() has to act in each
    // row: it must show a hidden field that has values as well as hide a shown one without.
    LayoutField entry(name, !visible, m_db->fat(), m_db->manager());
    entry.hideIfEmpty();
    QCOMPARE(entry.visible(), visible);
}

QTEST_MAIN(TestLayoutField)
#include "tst_layoutfield.moc"
