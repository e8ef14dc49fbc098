// Relational fields: the base field and relationship kept in the settings
// store, and the label made from them.

#include "field/relationalfield.h"

#include "../fieldlayout/layouttestdb.h"

#include <QTranslator>
#include <QtTest>

class TestRelationalField : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void builtInDamFields();
    void attributesAreKept();
    void baseFieldNamingItselfIsRefused();
    void findsDuplicates();
    void storesTheRelationshipUntranslated();
    void relationshipTexts_data();
    void relationshipTexts();
    void labelInTheLanguage_data();
    void labelInTheLanguage();

private:
    std::unique_ptr<LayoutTestDb> m_db;
};

void TestRelationalField::init()
{
    m_db = std::make_unique<LayoutTestDb>();
    QVERIFY(m_db->isOpen());
}

void TestRelationalField::cleanup()
{
    m_db.reset();
}

void TestRelationalField::builtInDamFields()
{
    // LayoutTestDb labels each row with its name, so without this the dam's label would end in
    // "eid".
    m_db->manager()->getField(QStringLiteral("eid"), false)->setLabel(QStringLiteral("EID"));
    const QSharedPointer<RelationalField> dam
        = m_db->manager()->getField(QStringLiteral("dameid"), false).dynamicCast<RelationalField>();
    QVERIFY(dam);
    QCOMPARE(dam->baseField(), m_db->manager()->getField(QStringLiteral("eid"), false));
    QCOMPARE(dam->relationship(), RelationalField::Dam);
    QCOMPARE(dam->longLabel(), QStringLiteral("Dam EID"));
    QVERIFY(!dam->isUserEditable());
}

void TestRelationalField::attributesAreKept()
{
    Settings settings;
    // atf0009 gets no catalogue row here; the field is built from its name, with its base and
    // relationship kept under that name in the settings. Until a base is set the label is empty.
    RelationalField sire(QStringLiteral("atf0009"), m_db->manager(), m_db->fat(), &settings);
    QVERIFY(!sire.baseField());
    QCOMPARE(sire.longLabel(), QString());
    sire.setBaseField(m_db->manager()->getField(QStringLiteral("vid"), false));
    sire.setRelationship(RelationalField::Sire);
    // A null base field keeps the stored one.
    sire.setBaseField(FieldPtr());

    // A second object of the same name stands for a restart: it can know the base and the
    // relationship only from the settings.
    const RelationalField again(QStringLiteral("atf0009"), m_db->manager(), m_db->fat(), &settings);
    QCOMPARE(again.baseField()->name(), QStringLiteral("vid"));
    QCOMPARE(again.relationship(), RelationalField::Sire);
    QCOMPARE(again.longLabel(), QStringLiteral("Sire vid"));
}

void TestRelationalField::baseFieldNamingItselfIsRefused()
{
    // Stored settings that name the field as its own base must not recurse.
    Settings settings;
    QVERIFY(settings.setSetting(QStringLiteral("atf0010_") + RelationalField::kBaseFieldKey, QStringLiteral("atf0010")));
    // Looking up the base atf0010 would build atf0010 again, which would look up its base, and so
    // on without end; a null base breaks the circle.
    const RelationalField loop(QStringLiteral("atf0010"), m_db->manager(), m_db->fat(), &settings);
    QVERIFY(!loop.baseField());
}

void TestRelationalField::findsDuplicates()
{
    QVERIFY(LayoutTestDb::insertRow(QStringLiteral("atf0020"), QStringLiteral("AnimalTable"),
                                    QStringLiteral("relationaltype"), QStringLiteral("Sire EID"), false));
    IFieldManager* manager = m_db->manager();
    const auto dam = manager->getField(QStringLiteral("dameid"), false).dynamicCast<RelationalField>();
    const auto damVid = manager->getField(QStringLiteral("damvid"), false).dynamicCast<RelationalField>();
    const auto sire = manager->getField(QStringLiteral("atf0020"), true).dynamicCast<RelationalField>();
    QVERIFY(dam && damVid && sire);
    // A field without a base has nothing to be compared by, so it is no duplicate yet. The row's
    // label, "Sire EID", plays no part.
    QVERIFY2(!sire->isDuplicatedRelationalField(), "without a base field");
    sire->setBaseField(manager->getField(QStringLiteral("eid"), false));
    sire->setRelationship(RelationalField::Sire);
    // The relationship is not compared; the field manager's first one is
    // the original, the other the duplicate.
    QVERIFY(dam->isDuplicatedRelationalField() != sire->isDuplicatedRelationalField());
    // The filter keeps the order of the manager, so the first entry is the original. The base is
    // tested for null before its name is read, since a relational field may have none.
    const QList<FieldPtr> onEid = manager->getFields([](const FieldPtr& field) {
        const auto* relational = dynamic_cast<const RelationalField*>(field.data());
        return relational && relational->baseField() && relational->baseField()->name() == QLatin1String("eid");
    });
    QCOMPARE(onEid.size(), 2);
    QVERIFY(!onEid.first().dynamicCast<RelationalField>()->isDuplicatedRelationalField());
    QVERIFY(onEid.last().dynamicCast<RelationalField>()->isDuplicatedRelationalField());
    // damvid has another base than eid, so the two fields on eid leave it alone.
    QVERIFY(!damVid->isDuplicatedRelationalField());
}

void TestRelationalField::storesTheRelationshipUntranslated()
{
    Settings settings;
    RelationalField field(QStringLiteral("atf0011"), m_db->manager(), m_db->fat(), &settings);
    field.setRelationship(RelationalField::Sire);
    QCOMPARE(settings.getSetting(QStringLiteral("atf0011_relationship")).toString(), QStringLiteral("Sire"));
    RelationalField again(QStringLiteral("atf0011"), m_db->manager(), m_db->fat(), &settings);
    QCOMPARE(again.relationship(), RelationalField::Sire);
    // Back to Dam as well: since an empty text also reads as Dam, the raw stored word is compared,
    // not the getter.
    field.setRelationship(RelationalField::Dam);
    QCOMPARE(settings.getSetting(QStringLiteral("atf0011_relationship")).toString(), QStringLiteral("Dam"));
}

void TestRelationalField::relationshipTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("relationship");
    QTest::newRow("Sire") << "Sire" << int(RelationalField::Sire);
    QTest::newRow("Dam") << "Dam" << int(RelationalField::Dam);
    // A translated word, here German for father, is not recognised and falls back to Dam. Had the
    // store held it, a sire would read back as a dam.
    QTest::newRow("other language") << "Vater" << int(RelationalField::Dam);
    QTest::newRow("empty") << "" << int(RelationalField::Dam);
}

void TestRelationalField::relationshipTexts()
{
    QFETCH(QString, text);
    QFETCH(int, relationship);
    QCOMPARE(int(RelationalField::relationshipFromString(text)), relationship);
    // The way back gives one of the two fixed words, so "Vater" ends as "Dam" and not as itself.
    QCOMPARE(RelationalField::relationshipToString(RelationalField::relationshipFromString(text)),
             relationship == RelationalField::Sire ? QStringLiteral("Sire") : QStringLiteral("Dam"));
}

void TestRelationalField::labelInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("baseLabel");
    QTest::addColumn<QString>("label");
    QTest::newRow("de") << "de" << QStringLiteral("EID") << QStringLiteral("Mutter EID");
    QTest::newRow("zh") << "zh" << QStringLiteral("EID") << QStringLiteral("母畜 EID");
    // Only the relationship is translated; the base label is shown as it was set, so "Peso" comes
    // out behind "Mãe".
    QTest::newRow("pt, translated base") << "pt" << QStringLiteral("Peso") << QStringLiteral("Mãe Peso");
}

// The relationship in the label is the reader's word; what is stored is not.
void TestRelationalField::labelInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, baseLabel);
    QFETCH(QString, label);
    QTranslator translator;
    // For "de" this loads translations/quorvel_de.qm below the build directory named in the
    // environment; a missing file fails the test here rather than at the label.
    QVERIFY(translator.load(qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR")
                            + QStringLiteral("/translations/quorvel_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    const FieldPtr base = m_db->manager()->getField(QStringLiteral("eid"), false);
    base->setLabel(baseLabel);
    const FieldPtr dam = m_db->manager()->getField(QStringLiteral("dameid"), false);
    // A missing field gives an empty label, so the comparison below fails instead of the program
    // crashing on a null pointer.
    const QString shown = dam ? dam->longLabel() : QString();
    Settings settings;
    RelationalField stored(QStringLiteral("atf0012"), m_db->manager(), m_db->fat(), &settings);
    // Set while the translator is still installed, since this is the moment when a translated word
    // could reach the store.
    stored.setRelationship(RelationalField::Dam);
    // The comparisons come after the removal because a failed one leaves the function at once; by
    // then the label and the stored word are already settled.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, label);
    QCOMPARE(settings.getSetting(QStringLiteral("atf0012_relationship")).toString(), QStringLiteral("Dam"));
}

QTEST_MAIN(TestRelationalField)
#include "tst_relationalfield.moc"
