/*
 * Checks the manager that keeps one shared field object per catalogue row, plus some virtual
 * fields that have no row. It is built on a catalogue model over a fresh database and makes its
 * objects from the rows it finds then; later it follows the model's events. The tests look at
 * which fields the lists leave out, which direct lookups still find, and when an object is kept or
 * replaced.
 */
#include "database/databasetableeventpublisher.h"
#include "database/fieldattributetablemodel.h"
#include "field/fieldmanager.h"
#include "field/fieldmanagerimpl.h"
#include "field/relationalfield.h"

#include "fieldtestdb.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using F = IFieldAttributeTable;

namespace {

// Keeps the order of the list, so comparisons also check ordering. Each entry is dereferenced, so
// the list must not hold a null field.
QStringList names(const QList<FieldPtr>& fields)
{
    QStringList list;
    for (const FieldPtr& field : fields)
        list << field->name();
    return list;
}

} // namespace

// The members are declared in the order they depend on each other; destruction in reverse takes
// the manager first, then the model, then the database.
class TestFieldManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void holdsOneFieldPerRowAndTheVirtualFields();
    void getFieldMakesOnlyWhenAsked();
    void findsByLabel();
    void listsByNamesLocationAndPredicate();
    void hidesBlackListedFields();
    void massUpdateRereadsCatalogue();
    void idFieldsMap_data();
    void idFieldsMap();
    void followsCatalogueEvents();
    void relationalRowsMakeRelationalFields();

private:
    std::unique_ptr<FieldTestDb> m_db;
    std::unique_ptr<FieldAttributeTableModel> m_fat;
    std::unique_ptr<FieldManager> m_manager;
};

// Seeds six rows, two of them deleted. The label "weight" on the deleted atf0001 differs only in
// case from that of the weight field, which the search by label relies on.
void TestFieldManager::init()
{
    m_db = std::make_unique<FieldTestDb>();
    QVERIFY(m_db->isOpen());
    QVERIFY(FieldTestDb::insertRow("eid", "AnimalTable", "generaltype", "EID", "true"));
    QVERIFY(FieldTestDb::insertRow("vid", "AnimalTable", "generaltype", "Visual", "true"));
    QVERIFY(FieldTestDb::insertRow("weight", "WeightTable", "numerictype", "Weight"));
    QVERIFY(FieldTestDb::insertRow("atf0001", "AnimalTable", "generaltype", "weight", "false", "true"));
    QVERIFY(FieldTestDb::insertRow("atf0002", "AnimalTable", "generaltype", "Old tag", "true", "true"));
    QVERIFY(FieldTestDb::insertRow("wtf0001", "WeightTable", "generaltype", "Scanned", "true"));
    m_fat = std::make_unique<FieldAttributeTableModel>(nullptr);
    // Made after the rows are in place, because rows inserted by SQL later are not noticed.
    m_manager = std::make_unique<FieldManager>(nullptr, m_fat.get());
}

void TestFieldManager::cleanup()
{
    m_manager.reset();
    m_fat.reset();
    m_db.reset();
}

// Six rows and six virtual fields make twelve names. The plain list has ten, since it leaves out
// the deleted atf0001 and atf0002, which fieldExists() still reports.
void TestFieldManager::holdsOneFieldPerRowAndTheVirtualFields()
{
    const QStringList all = {"@previousweight", "@totaldays", "Draft arrow", "Session animals", "atf0001",
                             "atf0002", "eid", "modified", "userstamp", "vid", "weight", "wtf0001"};
    for (const QString& name : all)
        QVERIFY2(m_manager->fieldExists(name), qPrintable(name));
    QVERIFY(!m_manager->fieldExists("draftdirection"));
    QCOMPARE(names(m_manager->getFields()), (QStringList{"@previousweight", "@totaldays", "Draft arrow",
                                                          "Session animals", "eid", "modified", "userstamp", "vid",
                                                          "weight", "wtf0001"}));
    QCOMPARE(m_manager->getField("@previousweight", false)->type(), FieldType::Numeric);
    QCOMPARE(m_manager->toQObject(), static_cast<QObject*>(m_manager.get()));
}

void TestFieldManager::getFieldMakesOnlyWhenAsked()
{
    // An empty name gives no field even when making one is allowed.
    QVERIFY(!m_manager->getField("", true));
    QVERIFY(!m_manager->fieldExists(""));
    QVERIFY(!m_manager->getField("breed", false));
    const FieldPtr made = m_manager->getField("breed", true);
    QVERIFY(made);
    // A field once made is held, so later calls return the same object, whichever way they ask.
    QCOMPARE(m_manager->getField("breed", false), made);
    QCOMPARE(m_manager->getField("breed", true), made);
    QVERIFY(m_manager->fieldExists("breed"));
    QCOMPARE(m_manager->getField("eid", false)->longLabel(), QStringLiteral("EID"));
}

void TestFieldManager::findsByLabel()
{
    QVERIFY(!m_manager->getFieldByLabel(""));
    // Deleted fields count, the case does not, and the smaller name wins.
    QCOMPARE(m_manager->getFieldByLabel("WEIGHT")->name(), QStringLiteral("atf0001"));
    QCOMPARE(m_manager->getFieldByLabel("old TAG")->name(), QStringLiteral("atf0002"));
    QVERIFY(!m_manager->getFieldByLabel("Nothing"));
}

void TestFieldManager::listsByNamesLocationAndPredicate()
{
    // The result follows the order of the request. The deleted and the empty name are dropped,
    // while "breed", which has no row, is made on the way.
    QCOMPARE(names(m_manager->getFields(QStringList{"weight", "atf0001", "", "eid", "breed"})),
             (QStringList{"weight", "eid", "breed"}));
    QCOMPARE(names(m_manager->getFields(FieldLocation::AnimalTable)), (QStringList{"eid", "vid"}));
    QCOMPARE(names(m_manager->getFields(FieldLocation::WeightTable)), (QStringList{"weight", "wtf0001"}));
    const FieldPredicate custom = [](const FieldPtr& field) { return field->isUserDefined(); };
    QCOMPARE(names(m_manager->getFields(custom)), QStringList{"wtf0001"});
    // Here the same predicate also reaches the deleted fields, which the plain list filters out
    // first.
    QCOMPARE(names(m_manager->getFieldsIncludingDeleted(custom)), (QStringList{"atf0001", "atf0002", "wtf0001"}));
    QCOMPARE(names(fieldmanagerimpl::filterFields(m_manager->getFieldsIncludingDeleted(custom),
                                                  {fieldmanagerimpl::fieldIsDeleted})),
             (QStringList{"atf0001", "atf0002"}));
}

// Black-listed fields disappear from the lists only; asking for one by name still finds it.
void TestFieldManager::hidesBlackListedFields()
{
    TestFeatures features;
    features.setSecurity(false);
    // A second manager on the same model. It keeps a pointer to the features, which are declared
    // before it and so outlive it.
    FieldManager manager(nullptr, m_fat.get(), &features);
    QVERIFY(!names(manager.getFields()).contains("userstamp"));
    QVERIFY(!names(manager.getFields(QStringList{"modified", "eid"})).contains("modified"));
    QVERIFY(manager.fieldExists("userstamp"));
    QVERIFY(manager.getField("modified", false));
    // The change shows at once, so the features are consulted for each list and not just when the
    // manager is built.
    features.setSecurity(true);
    QVERIFY(names(manager.getFields()).contains("userstamp"));
}

void TestFieldManager::massUpdateRereadsCatalogue()
{
    QVERIFY(FieldTestDb::insertRow("atf0003", "AnimalTable"));
    QVERIFY(!m_manager->fieldExists("atf0003"));
    // Switching the mode on reads the catalogue again and makes the missing objects. The new row
    // then has position 2, behind atf0001 and atf0002.
    m_manager->setMassUpdateRunning(true);
    QVERIFY(m_manager->fieldExists("atf0003"));
    QCOMPARE(m_fat->getRowid("atf0003"), 2);
    m_manager->setMassUpdateRunning(false);
    QVERIFY(FieldTestDb::insertRow("atf0004", "AnimalTable"));
    QVERIFY(!m_manager->fieldExists("atf0004"));
}

// Each ID field is entered under its label and under its name. In lower case the label "EID"
// becomes "eid" and coincides with the name, so four keys shrink to three.
void TestFieldManager::idFieldsMap_data()
{
    QTest::addColumn<bool>("lower");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("labels as shown") << false << QStringList{"EID", "Visual", "eid", "vid"};
    QTest::newRow("lower-case labels") << true << QStringList{"eid", "vid", "visual"};
}

void TestFieldManager::idFieldsMap()
{
    QFETCH(bool, lower);
    QFETCH(QStringList, keys);
    const AVMap map = m_manager->getIdFieldsMap(lower);
    QCOMPARE(QStringList(map.keys()), keys);
    // Every key leads to the field name: "Visual" gives "vid", and the others give themselves in
    // lower case.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        QCOMPARE(it.value().toString(), it.key().toLower() == "visual" ? QStringLiteral("vid") : it.key().toLower());
}

void TestFieldManager::followsCatalogueEvents()
{
    QSignalSpy labels(m_manager.get(), &FieldManager::fieldLabelChanged);
    QVERIFY(m_fat->addField({{F::kFieldNameColumnName, "atf0005"}, {F::kLocationColumnName, "AnimalTable"},
                             {F::kLabelNameColumnName, "Pen"}}));
    const FieldPtr added = m_manager->getField("atf0005", false);
    QVERIFY(added);
    QCOMPARE(added->location(), FieldLocation::AnimalTable);
    QVERIFY(m_fat->setAttribute("atf0005", F::kLabelNameColumnName, "Yard"));
    // Read through the pointer obtained before the change: an update refreshes the held object and
    // does not replace it.
    QCOMPARE(added->longLabel(), QStringLiteral("Yard"));
    QCOMPARE(m_manager->getField("atf0005", false), added);

    // Other components raise inserted and deleted rows on the catalogue's publisher.
    m_fat->publisher()->raiseRowDeleted(m_fat->getRowid("atf0005"));
    QVERIFY(!m_manager->fieldExists("atf0005"));
    m_fat->publisher()->raiseRowInserted(m_fat->getRowid("atf0005"));
    QVERIFY(m_manager->fieldExists("atf0005"));
    // No field has this position; the event is ignored.
    m_fat->publisher()->raiseRowDeleted(99);
    QVERIFY(m_manager->fieldExists("atf0005"));

    // The object made again replaces the one removed: that one is no longer held.
    const FieldPtr remade = m_manager->getField("atf0005", false);
    // The old object is kept alive by the pointer above, so the two addresses cannot coincide by
    // chance.
    QVERIFY(remade != added);
    // It has the same name as a held field but is another object. Signals are passed on only for
    // the very object held, so neither this one nor the removed one counts.
    Field stranger("atf0005", m_fat.get());
    m_manager->emitFieldLabelChanged(&stranger);
    m_manager->emitFieldIsIDChanged(&stranger);
    m_manager->emitFieldLabelChanged(added.data());
    // Zero also covers the earlier change to "Yard", which did not raise this signal by itself.
    QCOMPARE(labels.count(), 0);
    m_manager->emitFieldLabelChanged(remade.data());
    QCOMPARE(labels.count(), 1);
    QCOMPARE(labels.at(0).at(0).value<FieldPtr>(), remade);
}

void TestFieldManager::relationalRowsMakeRelationalFields()
{
    // The dam's EID copies "eid": its base field exists before it is built.
    QVERIFY(FieldTestDb::insertRow("dameid", "AnimalTable", "relationaltype", ""));
    QVERIFY(FieldTestDb::insertRow("damvid", "AnimalTable", "", ""));
    // The manager made in init() has already loaded the cache, so it must be emptied before a new
    // manager can see the two rows.
    m_fat->clearCache();
    FieldManager manager(nullptr, m_fat.get());
    const auto* dam = dynamic_cast<const RelationalField*>(manager.getField("dameid", false).data());
    QVERIFY(dam);
    QCOMPARE(dam->baseField(), manager.getField("eid", false));
    // The stored label is empty, so this text does not come from the row.
    QCOMPARE(dam->longLabel(), QStringLiteral("Dam EID"));
    QVERIFY(!dynamic_cast<const RelationalField*>(manager.getField("damvid", false).data()));
    QVERIFY(m_fat->setAttribute("damvid", F::kFieldTypeColumnName, F::kRelationalFieldType));
    // The kind of object is settled when it is made; a later change of type in the catalogue does
    // not exchange it.
    QVERIFY(!dynamic_cast<const RelationalField*>(manager.getField("damvid", false).data()));
    // A field made on request, without a row, is a plain one.
    QVERIFY(dynamic_cast<const RelationalField*>(manager.getField("damsire", true).data()) == nullptr);
}

QTEST_GUILESS_MAIN(TestFieldManager)
#include "tst_fieldmanager.moc"
