// The field layouts in settings documents: "FieldLayoutSetup" written into
// favourites (version 2) and read from documents of versions 0 to 2.

#include "fieldlayout/fieldlayoutsetupmodel.h"

#include "layouttestdb.h"
#include "database/animaltablemodel.h"
#include "field/fieldutils.h"
#include "field/relationalfield.h"
#include "serialport/serialportmanager.h"
#include "serialport/serialportmanagercompatability.h"
#include "settings/favouritecontainer.h"

#include <QtTest>

namespace {
using Model = FieldLayoutSetupModel;

// One line per layout for comparing: "vid,-eid" is a shown vid followed by a hidden eid, in the
// order of the list.
QString joined(const FieldList& list)
{
    return LayoutTestDb::names(list).join(QLatin1Char(','));
}

// Gives the element the model wrote below a Settings root, or a null element when it wrote none.
// The document belongs to the caller, so the tree lives on while the element is examined.
QDomElement savedElement(Model* model, bool isFavourite, QDomDocument& document)
{
    QDomElement settings = document.createElement(QStringLiteral("Settings"));
    document.appendChild(settings);
    model->save(settings, document, isFavourite);
    return settings.firstChildElement(Model::kRootNode);
}

// False stands for text that is no XML as well as for a load the model reports as failed. The
// model gets the FieldLayoutSetup element itself, and no favourite container, so refused
// definitions show only in the log and in the fields.
bool loadElement(Model* model, const QString& text, bool isFavourite)
{
    QDomDocument document;
    if (!document.setContent(text))
        return false;
    return model->load(nullptr, document.documentElement(), isFavourite);
}

// Wraps definitions in a version 2 element without any layouts, so that a test sees the effect of
// the definitions alone.
QString dataFieldsElement(const QString& definitions)
{
    return QStringLiteral("<FieldLayoutSetup version=\"2\"><DataFields>%1</DataFields></FieldLayoutSetup>")
        .arg(definitions);
}

// Every catalogue row as "name:label:type:location:isID", in name order.
QStringList catalogueRows()
{
    // Read by SQL and not through the catalogue model, so the rows show what the database holds,
    // whatever the model has cached. Descriptions and value lists are not among the columns; a
    // test about those has to look elsewhere.
    QStringList rows;
    QSqlQuery query;
    query.exec(QStringLiteral("SELECT fieldname, labelname, fieldtype, location, isID FROM FieldAttributeTable "
                              "ORDER BY fieldname"));
    while (query.next()) {
        QStringList row;
        // Five matches the columns of the query above; a column added there needs a higher bound
        // here, or it is left out of the comparison.
        for (int i = 0; i < 5; ++i)
            row << query.value(i).toString();
        rows << row.join(QLatin1Char(':'));
    }
    return rows;
}

// Asks SQLite's schema table, so it sees the index itself rather than the flag that calls for it.
bool indexExists(const QString& name)
{
    return LayoutTestDb::value(
               QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = '%1'").arg(name))
               .toInt()
        == 1;
}

// Searches by label because custom fields are written without a name. The result is a null element
// when there is no such label, which the tests use to show that a field was left out.
QDomElement dataFieldNamed(const QDomElement& root, const QString& label)
{
    const QDomElement fields = root.firstChildElement(Model::kDataFields);
    for (QDomElement field = fields.firstChildElement(); !field.isNull(); field = field.nextSiblingElement()) {
        if (field.attribute(QStringLiteral("label")) == label)
            return field;
    }
    return QDomElement();
}
} // namespace

class TestFieldLayoutDocument : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writtenIntoFavouritesOnly();
    void favouriteLoadsBack();
    void versionZeroLayouts_data();
    void versionZeroLayouts();
    void definitionsThatCannotApply_data();
    void definitionsThatCannotApply();
    void reopensDeletedFieldOfSameLabel();
    void newCustomFieldWithinTheLimit_data();
    void newCustomFieldWithinTheLimit();
    void unknownVersionReadsNothing_data();
    void unknownVersionReadsNothing();
    void oldDocumentsRouteSerialInput();
    void builtInFieldsKeepWhatTheyHold_data();
    void builtInFieldsKeepWhatTheyHold();
    void customFieldIsRetyped();
    void recordTimeColumnsMayBecomeTimeFields_data();
    void recordTimeColumnsMayBecomeTimeFields();
    void emptyLabelMatchesNothing_data();
    void emptyLabelMatchesNothing();
    void refusesOversizedDefinitions_data();
    void refusesOversizedDefinitions();
    void emptyLayoutKeepsTheCurrentOne_data();
    void emptyLayoutKeepsTheCurrentOne();
    void sireFieldBesideDamField();
    void definitionsTheDatabaseRefuses_data();
    void definitionsTheDatabaseRefuses();

private:
    std::unique_ptr<LayoutTestDb> m_db;
};

void TestFieldLayoutDocument::init()
{
    m_db = std::make_unique<LayoutTestDb>();
    QVERIFY(m_db->isOpen());
    QVERIFY(LayoutTestDb::insertRow(QStringLiteral("atf0001"), QStringLiteral("AnimalTable"),
                                    QStringLiteral("listofvaluetype"), QStringLiteral("Tag colour"), false));
    // insertRow writes to the table behind the catalogue model, which was already made with
    // LayoutTestDb; without this the model could go on without atf0001.
    m_db->fat()->clearCache();
}

void TestFieldLayoutDocument::cleanup()
{
    m_db.reset();
}

void TestFieldLayoutDocument::writtenIntoFavouritesOnly()
{
    Model* model = m_db->layouts();
    // Asking for the two layouts brings them into memory, where save takes them from. One is kept
    // per session, the other is global, so the document must hold exactly one order.
    model->fieldLayout(Model::kDataEntryFormFieldLayout, -1);
    model->fieldLayout(Model::kAllSessionsList, -1);
    m_db->manager()->getField(QStringLiteral("atf0001"), false)->setListOfValues({"red", "blue"});

    QDomDocument current;
    // Outside a favourite nothing is written at all, not even an empty element.
    QVERIFY(savedElement(model, false, current).isNull());

    QDomDocument favourite;
    const QDomElement root = savedElement(model, true, favourite);
    QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("2"));
    QCOMPARE(root.firstChildElement().tagName(), QStringLiteral("DataFields"));
    QCOMPARE(root.lastChildElement().tagName(), QStringLiteral("FieldOrders"));

    // Built-in fields by name, custom fields by label only; virtual fields not at all.
    QCOMPARE(dataFieldNamed(root, QStringLiteral("vid")).attribute(QStringLiteral("name")), QStringLiteral("vid"));
    QCOMPARE(dataFieldNamed(root, QStringLiteral("vid")).attribute(QStringLiteral("isID")), QStringLiteral("true"));
    const QDomElement custom = dataFieldNamed(root, QStringLiteral("Tag colour"));
    QVERIFY(!custom.isNull());
    // The name of a custom field is a matter of the unit that made it: atf0001 may be another
    // field elsewhere. Its label is what carries over.
    QVERIFY(!custom.hasAttribute(QStringLiteral("name")));
    QCOMPARE(custom.firstChildElement(QStringLiteral("list_of_values")).text(), QStringLiteral("[red,blue]"));
    QVERIFY(dataFieldNamed(root, QStringLiteral("Draft arrow")).isNull());
    QVERIFY(!dataFieldNamed(root, QStringLiteral("sessionname")).isNull());

    // Only the per-session layouts held in memory, never the global ones.
    const QDomElement orders = root.firstChildElement(Model::kDataFieldOrders);
    QCOMPARE(orders.elementsByTagName(QStringLiteral("FieldOrder")).size(), 1);
    const QDomElement order = orders.firstChildElement();
    QCOMPARE(order.attribute(QStringLiteral("key")), Model::kDataEntryFormFieldLayout);
    QCOMPARE(order.elementsByTagName(QStringLiteral("Field")).size(), 3);
    QCOMPARE(order.firstChildElement().attribute(QStringLiteral("visible")), QStringLiteral("true"));
}

void TestFieldLayoutDocument::favouriteLoadsBack()
{
    Model* model = m_db->layouts();
    FieldManager* manager = m_db->manager();
    FieldList form = model->fieldLayout(Model::kDataEntryFormFieldLayout, -1);
    // True lets the list make an entry for a field it does not hold yet.
    form.field(QStringLiteral("atf0001"), true);
    form.field(QStringLiteral("eid"), false)->setVisible(false);
    // Sorting puts hidden entries behind the shown ones, which is why the list expected after
    // loading ends in "-eid".
    form.sort();
    model->setFieldLayout(Model::kDataEntryFormFieldLayout, form, -1);
    manager->getField(QStringLiteral("vid"), false)->setLabel(QStringLiteral("Visual ID"));
    manager->getField(QStringLiteral("atf0001"), false)->setDescription(QStringLiteral("Ear tag colour"));

    // Through a real favourite file.
    const QString path = m_db->board().workDir() + QStringLiteral("/favourite.kvfav");
    FavouriteContainer saved(path);
    QVERIFY(saved.save(model, true));

    // Change what the favourite holds, then load it.
    manager->getField(QStringLiteral("vid"), false)->setLabel(QStringLiteral("vid"));
    // Label, description and layout are all moved away from the saved state, as otherwise a load
    // that did nothing would pass.
    manager->getField(QStringLiteral("atf0001"), false)->setDescription(QString());
    FieldList other(Model::kDataEntryFormFieldLayout, -1);
    other.field(QStringLiteral("weight"), true);
    model->setFieldLayout(Model::kDataEntryFormFieldLayout, other, -1);

    FavouriteContainer loaded(path);
    // A second container on the same path, so the content comes from the file and not from the one
    // that saved it. The file has to be read before anything can be restored from it.
    QVERIFY(loaded.readAll());
    QVERIFY(loaded.restore(model, true));
    QCOMPARE(manager->getField(QStringLiteral("vid"), false)->longLabel(), QStringLiteral("Visual ID"));
    // The custom field came back by label, onto the field of this unit.
    QCOMPARE(manager->getField(QStringLiteral("atf0001"), false)->description(), QStringLiteral("Ear tag colour"));
    // An unmatched label would have led to a second custom field beside atf0001.
    QVERIFY(!manager->fieldExists(QStringLiteral("atf0002")));
    QCOMPARE(joined(model->fieldLayout(Model::kDataEntryFormFieldLayout, -1)),
             QStringLiteral("vid,dailyweightgain,atf0001,-eid"));
    // Stored for the current session, and the record time is a time field again.
    QCOMPARE(LayoutTestDb::value(QStringLiteral("SELECT count(*) FROM FieldLayoutTable WHERE sessionid = 1 AND "
                                                "layoutkey = 'DataEntryFormFieldLayout'"))
                 .toInt(),
             3);
    QCOMPARE(m_db->fat()->getAttribute(QStringLiteral("timestamp"), IFieldAttributeTable::kFieldTypeColumnName),
             QStringLiteral("timetype"));
}

void TestFieldLayoutDocument::versionZeroLayouts_data()
{
    QTest::addColumn<bool>("isFavourite");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("expected");

    // An element without a version attribute counts as version 0. Its layouts are bracketed lists
    // in which "-" hides an entry, and the same list is read by name in a factory document but by
    // label in a favourite.
    QTest::newRow("factory document: names") << false << "[-eid,vid]" << "vid,-eid";
    // "Nothing" matches no label and is dropped, while the two known entries still make up the
    // layout.
    QTest::newRow("favourite: labels") << true << "[-Electronic,Visual,Nothing]" << "vid,-eid";
    // A layout without one known field leaves the current one.
    QTest::newRow("favourite: names are not labels") << true << "[vid_x]" << "unchanged";
}

void TestFieldLayoutDocument::versionZeroLayouts()
{
    QFETCH(bool, isFavourite);
    QFETCH(QString, list);
    QFETCH(QString, expected);

    // LayoutTestDb gives each field its name as label; these differ, so that a lookup by the wrong
    // one finds nothing.
    m_db->manager()->getField(QStringLiteral("vid"), false)->setLabel(QStringLiteral("Visual"));
    m_db->manager()->getField(QStringLiteral("eid"), false)->setLabel(QStringLiteral("Electronic"));
    Model* model = m_db->layouts();
    // The current layout is put in place of the word before the load, since afterwards there would
    // be nothing left to compare with.
    if (expected == QLatin1String("unchanged"))
        expected = joined(model->fieldLayout(Model::kDataEntryFormFieldLayout, -1));
    QVERIFY(loadElement(model,
                        QStringLiteral("<FieldLayoutSetup><DataEntryFormFieldLayout>%1</DataEntryFormFieldLayout>"
                                       "</FieldLayoutSetup>")
                            .arg(list),
                        isFavourite));
    QCOMPARE(joined(model->fieldLayout(Model::kDataEntryFormFieldLayout, -1)), expected);
}

void TestFieldLayoutDocument::definitionsThatCannotApply_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("logged");

    QTest::newRow("location outside the records")
        << "<DataField version=\"1\" name=\"dosage\" label=\"Dose\" fieldType=\"numerictype\" "
           "location=\"DrugAttributeTable\"/>"
        << "FieldLayoutSetupModel::load: Unknown field location 'DrugAttributeTable')";
    // The label names the field, so Tag colour cannot be made in the weight table while atf0001 in
    // the animal table has it; neither a second field nor a move is allowed.
    QTest::newRow("label taken in another table")
        << "<DataField version=\"1\" label=\"Tag colour\" fieldType=\"generaltype\" location=\"WeightTable\"/>"
        << "because it already exists in a different table";
}

void TestFieldLayoutDocument::definitionsThatCannotApply()
{
    QFETCH(QString, definition);
    QFETCH(QString, logged);

    const int fieldsBefore = m_db->manager()->getFields().size();
    // The log runs on through the test, set-up included, so its length is noted here and only the
    // text added later is searched.
    const int logBefore = LayoutTestDb::logText().size();
    // A definition that cannot apply is logged and skipped; the load as a whole still succeeds.
    QVERIFY(loadElement(m_db->layouts(),
                        QStringLiteral("<FieldLayoutSetup version=\"2\"><DataFields>%1</DataFields></FieldLayoutSetup>")
                            .arg(definition),
                        true));
    QVERIFY2(LayoutTestDb::logText().mid(logBefore).contains(logged), qPrintable(logged));
    QCOMPARE(m_db->manager()->getFields().size(), fieldsBefore);
    QCOMPARE(m_db->manager()->getField(QStringLiteral("atf0001"), false)->location(), FieldLocation::AnimalTable);
}

void TestFieldLayoutDocument::reopensDeletedFieldOfSameLabel()
{
    // The last argument marks the row as deleted, as a field that was once removed.
    QVERIFY(LayoutTestDb::insertRow(QStringLiteral("atf0002"), QStringLiteral("AnimalTable"),
                                    QStringLiteral("generaltype"), QStringLiteral("Paddock"), false, true));
    m_db->fat()->clearCache();
    QVERIFY(loadElement(m_db->layouts(),
                        QStringLiteral("<FieldLayoutSetup version=\"2\"><DataFields>"
                                       "<DataField version=\"1\" label=\"Paddock\" description=\"Where\" "
                                       "fieldType=\"generaltype\" location=\"AnimalTable\"/>"
                                       "</DataFields></FieldLayoutSetup>"),
                        true));
    // Looked up under the old name: the definition reopens atf0002 and sets its description, where
    // a new column of the same label might have been made.
    const FieldPtr paddock = m_db->manager()->getField(QStringLiteral("atf0002"), false);
    QVERIFY(paddock);
    QVERIFY(!paddock->deleted());
    QCOMPARE(paddock->longLabel(), QStringLiteral("Paddock"));
    QCOMPARE(paddock->description(), QStringLiteral("Where"));
}

void TestFieldLayoutDocument::newCustomFieldWithinTheLimit_data()
{
    QTest::addColumn<int>("customFields");
    QTest::addColumn<bool>("created");
    // atf0001 and wtf0002 to wtf0099 make 1 + 98 = 99 custom fields, so the loaded one is the
    // hundredth and still fits. With wtf0100 there are 100 already, and no more are taken.
    QTest::newRow("room for one more") << 99 << true;
    QTest::newRow("limit reached") << 100 << false;
}

void TestFieldLayoutDocument::newCustomFieldWithinTheLimit()
{
    QFETCH(int, customFields);
    QFETCH(bool, created);

    // Custom columns already made (atf0001 is one of them).
    for (int i = 2; i <= customFields; ++i) {
        // Padded to four digits, 2 gives wtf0002. The labels differ from each other and from
        // Paddock, so only the number of fields can stand in the way.
        QVERIFY(LayoutTestDb::insertRow(QStringLiteral("wtf%1").arg(i, 4, 10, QLatin1Char('0')),
                                        QStringLiteral("WeightTable"), QStringLiteral("generaltype"),
                                        QStringLiteral("Extra %1").arg(i), false));
    }
    m_db->fat()->clearCache();
    // New columns go into the animal table through its table model; atf0001 is taken.
    const std::unique_ptr<AnimalTableModel> animals(
        AnimalTableModel::Initialise(m_db->parent(), m_db->manager(), m_db->fat(),
                                     Database::m_instance->m_animalTablePublisher, m_db->app()->featureModel()));
    // insertRow does not touch the counter for custom animal columns, so it is set by hand to
    // agree with atf0001.
    Settings().setSetting(QString::fromLatin1(Settings::kAnimalTableCustomColumnCounter), QStringLiteral("1"));
    const int logBefore = LayoutTestDb::logText().size();
    QVERIFY(loadElement(m_db->layouts(),
                        QStringLiteral("<FieldLayoutSetup version=\"2\"><DataFields>"
                                       "<DataField version=\"1\" label=\"Paddock\" fieldType=\"listofvaluetype\" "
                                       "location=\"AnimalTable\"><list_of_values>[North,South]</list_of_values>"
                                       "</DataField></DataFields></FieldLayoutSetup>"),
                        true));
    // The document gives no name, so the test finds the field by its label.
    const FieldPtr paddock = m_db->manager()->getFieldByLabel(QStringLiteral("Paddock"));
    QCOMPARE(!paddock.isNull(), created);
    if (created) {
        QVERIFY(paddock->isUserDefined());
        QCOMPARE(paddock->location(), FieldLocation::AnimalTable);
        QCOMPARE(paddock->type(), FieldType::List);
        QCOMPARE(paddock->listOfValues(), (QStringList{"North", "South"}));
    } else {
        QVERIFY(LayoutTestDb::logText().mid(logBefore).contains(QStringLiteral("update field")));
    }
}

void TestFieldLayoutDocument::unknownVersionReadsNothing_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("later version") << "3";
    // A plain toInt gives 0 for this text and for the next row's, and 0 is the version whose
    // layouts are still read; such texts must not be taken for it.
    QTest::newRow("no number") << "two";
    QTest::newRow("too large for a number") << "99999999999";
}

void TestFieldLayoutDocument::unknownVersionReadsNothing()
{
    QFETCH(QString, version);
    const int logBefore = LayoutTestDb::logText().size();
    // The element holds a definition and a layout of kinds that known versions read, yet it is
    // skipped whole. The load still reports success, so the log has to tell of it.
    QVERIFY(loadElement(m_db->layouts(),
                        QStringLiteral("<FieldLayoutSetup version=\"%1\"><DataFields>"
                                       "<DataField version=\"1\" name=\"vid\" label=\"New\" fieldType=\"generaltype\" "
                                       "location=\"AnimalTable\"/></DataFields>"
                                       "<DataEntryFormFieldLayout>[eid]</DataEntryFormFieldLayout></FieldLayoutSetup>")
                            .arg(version),
                        false));
    QCOMPARE(m_db->manager()->getField(QStringLiteral("vid"), false)->longLabel(), QStringLiteral("vid"));
    QVERIFY(LayoutTestDb::logText().mid(logBefore).contains(QStringLiteral("element skipped")));
    // The record time is put right after any load.
    QCOMPARE(m_db->manager()->getField(QStringLiteral("timestamp"), false)->type(), FieldType::Time);
}

void TestFieldLayoutDocument::oldDocumentsRouteSerialInput()
{
    m_db->manager()->getField(QStringLiteral("vid"), false)->setLabel(QStringLiteral("Visual"));
    // Version 1 definitions carry the list of serial ports that feed the field. Loading has to
    // hand it on to the serial port manager, as the mapping from port to field is kept there.
    QVERIFY(loadElement(m_db->layouts(),
                        QStringLiteral("<FieldLayoutSetup version=\"1\"><DataFields>"
                                       "<DataField version=\"1\" name=\"vid\" label=\"Visual\" isID=\"true\" "
                                       "fieldType=\"generaltype\" location=\"AnimalTable\">"
                                       "<serialInputPortIndexList><value>0</value></serialInputPortIndexList>"
                                       "</DataField></DataFields></FieldLayoutSetup>"),
                        false));
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Settings"));
    // The manager's routing is read through its own settings document, so the check covers what
    // would be saved for the unit.
    QVERIFY(m_db->app()->serialPortManager()->save(root, document, false));
    // Stays false when no mapping names vid; with several, the last one decides. The port is
    // compared by the name that portIndexToName gives for index 0, since mappings store names and
    // the old list stores indexes.
    bool routed = false;
    const QDomNodeList mappings = root.elementsByTagName(QStringLiteral("PortToFieldMapping"));
    for (int i = 0; i < mappings.size(); ++i) {
        const QDomElement mapping = mappings.at(i).toElement();
        if (mapping.attribute(QStringLiteral("field")) == QLatin1String("vid"))
            routed = mapping.attribute(QStringLiteral("port")) == SerialPortManagerCompatability::portIndexToName(0);
    }
    QVERIFY(routed);
}

void TestFieldLayoutDocument::builtInFieldsKeepWhatTheyHold_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("refused");

    // Each row gets one attribute of eid wrong and the other two right, so the log message tells
    // which check refused it.
    QTest::newRow("electronic ID as a date")
        << "fieldType=\"datetype\" isID=\"true\" location=\"AnimalTable\"" << "type";
    QTest::newRow("electronic ID as a plain field")
        << "fieldType=\"generaltype\" isID=\"false\" location=\"AnimalTable\"" << "ID flag";
    QTest::newRow("electronic ID in the weight table")
        << "fieldType=\"generaltype\" isID=\"true\" location=\"WeightTable\"" << "table";
}

void TestFieldLayoutDocument::builtInFieldsKeepWhatTheyHold()
{
    QFETCH(QString, attributes);
    QFETCH(QString, refused);
    // The ID indexes follow the catalogue through the animal table model.
    const std::unique_ptr<AnimalTableModel> animals(
        AnimalTableModel::Initialise(m_db->parent(), m_db->manager(), m_db->fat(),
                                     Database::m_instance->m_animalTablePublisher, m_db->app()->featureModel()));
    // The index must be there beforehand, or finding it after the load would not show that it was
    // kept.
    QVERIFY(indexExists(QStringLiteral("eidIdx")));
    const int logBefore = LayoutTestDb::logText().size();

    QVERIFY(loadElement(m_db->layouts(),
                        dataFieldsElement(QStringLiteral("<DataField version=\"1\" name=\"eid\" label=\"Tag\" %1/>")
                                              .arg(attributes)),
                        false));
    const FieldPtr eid = m_db->manager()->getField(QStringLiteral("eid"), false);
    // The label is the user's to choose; what the column holds is not.
    QCOMPARE(eid->longLabel(), QStringLiteral("Tag"));
    QCOMPARE(eid->type(), FieldType::General);
    QVERIFY(eid->isIDType());
    QCOMPARE(eid->location(), FieldLocation::AnimalTable);
    // The same facts are checked in the field object, the catalogue and the table row, because a
    // change refused in one could still have reached another.
    QCOMPARE(m_db->fat()->getAttribute(QStringLiteral("eid"), IFieldAttributeTable::kFieldTypeColumnName),
             IFieldAttributeTable::kGeneralFieldType);
    QCOMPARE(LayoutTestDb::value(QStringLiteral("SELECT fieldtype || ':' || location || ':' || isID "
                                                "FROM FieldAttributeTable WHERE fieldname = 'eid'"))
                 .toString(),
             QStringLiteral("generaltype:AnimalTable:true"));
    QVERIFY(indexExists(QStringLiteral("eidIdx")));
    QVERIFY2(LayoutTestDb::logText().mid(logBefore).contains(
                 QStringLiteral("may not change the %1 of field eid").arg(refused)),
             qPrintable(refused));

    // A new electronic ID is stored as given.
    const qint64 animal = animals->addAnimalRecord();
    // Fifteen digits have to come back as the same text; a column treated as another type, such as
    // a date, could hold something else.
    QVERIFY(animals->updateEID(animal, QStringLiteral("982000000000001")));
    const QString stored = QStringLiteral("SELECT eid FROM AnimalTable WHERE animalid = %1").arg(animal);
    QCOMPARE(LayoutTestDb::value(stored).toString(), QStringLiteral("982000000000001"));
}

void TestFieldLayoutDocument::customFieldIsRetyped()
{
    // Type and ID flag may change here, unlike those of a built-in field: the same kind of
    // definition is refused for eid.
    QVERIFY(loadElement(m_db->layouts(),
                        dataFieldsElement(QStringLiteral("<DataField version=\"1\" name=\"atf0001\" "
                                                         "label=\"Tag colour\" fieldType=\"numerictype\" "
                                                         "isID=\"true\" location=\"AnimalTable\"/>")),
                        false));
    const FieldPtr custom = m_db->manager()->getField(QStringLiteral("atf0001"), false);
    QCOMPARE(custom->type(), FieldType::Numeric);
    QVERIFY(custom->isIDType());
    QCOMPARE(m_db->fat()->getAttribute(QStringLiteral("atf0001"), IFieldAttributeTable::kFieldTypeColumnName),
             IFieldAttributeTable::kNumericFieldType);

    // Its column stays in the table its name belongs to.
    const int logBefore = LayoutTestDb::logText().size();
    // Only the location differs from the first load, so the message that follows can come from
    // nothing else.
    QVERIFY(loadElement(m_db->layouts(),
                        dataFieldsElement(QStringLiteral("<DataField version=\"1\" name=\"atf0001\" "
                                                         "label=\"Tag colour\" fieldType=\"numerictype\" "
                                                         "isID=\"true\" location=\"WeightTable\"/>")),
                        false));
    QCOMPARE(m_db->manager()->getField(QStringLiteral("atf0001"), false)->location(), FieldLocation::AnimalTable);
    const QString logged = LayoutTestDb::logText().mid(logBefore);
    QVERIFY(logged.contains(QStringLiteral("may not change the table of field atf0001")));
}

void TestFieldLayoutDocument::recordTimeColumnsMayBecomeTimeFields_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("expected");
    // sessionstarttime starts as a general field. Time is the one change let through in these
    // rows; a date is refused and leaves the field general.
    QTest::newRow("time, as older documents make them") << "timetype" << int(FieldType::Time);
    QTest::newRow("date refused") << "datetype" << int(FieldType::General);
}

void TestFieldLayoutDocument::recordTimeColumnsMayBecomeTimeFields()
{
    QFETCH(QString, type);
    QFETCH(int, expected);
    // The starting type is checked first, since the refused row expects to find it unchanged.
    QCOMPARE(m_db->manager()->getField(QStringLiteral("sessionstarttime"), true)->type(), FieldType::General);
    QVERIFY(loadElement(m_db->layouts(),
                        dataFieldsElement(QStringLiteral("<DataField version=\"1\" name=\"sessionstarttime\" "
                                                         "label=\"Start Time\" fieldType=\"%1\" "
                                                         "location=\"SessionTable\"/>")
                                              .arg(type)),
                        false));
    QCOMPARE(int(m_db->manager()->getField(QStringLiteral("sessionstarttime"), false)->type()), expected);
}

void TestFieldLayoutDocument::emptyLabelMatchesNothing_data()
{
    QTest::addColumn<QString>("definition");
    // Each definition asks for another type than the unlabelled row of its table has: dob would
    // turn numeric, animalnotes would turn into a date, if two empty labels counted as equal.
    QTest::newRow("no name, empty label")
        << "<DataField version=\"1\" label=\"\" fieldType=\"numerictype\" isID=\"true\" location=\"AnimalTable\"/>";
    QTest::newRow("unknown name, empty label")
        << "<DataField version=\"1\" name=\"atf0099\" label=\"\" fieldType=\"datetype\" location=\"WeightTable\"/>";
}

void TestFieldLayoutDocument::emptyLabelMatchesNothing()
{
    QFETCH(QString, definition);
    // As on a fresh unit: rows without a label.
    QVERIFY(LayoutTestDb::insertRow(QStringLiteral("dob"), QStringLiteral("AnimalTable"), QStringLiteral("datetype"),
                                    QString(), false));
    QVERIFY(LayoutTestDb::insertRow(QStringLiteral("animalnotes"), QStringLiteral("WeightTable"),
                                    QStringLiteral("generaltype"), QString(), false));
    m_db->fat()->clearCache();
    // All rows are compared, not just the two unlabelled ones, so neither a changed field nor an
    // added one goes unnoticed.
    const QStringList before = catalogueRows();
    const int logBefore = LayoutTestDb::logText().size();

    QVERIFY(loadElement(m_db->layouts(), dataFieldsElement(definition), false));
    QCOMPARE(catalogueRows(), before);
    QCOMPARE(m_db->manager()->getField(QStringLiteral("dob"), false)->type(), FieldType::Date);
    QVERIFY(LayoutTestDb::logText().mid(logBefore).contains(QStringLiteral("without name or label")));
}

void TestFieldLayoutDocument::refusesOversizedDefinitions_data()
{
    QTest::addColumn<QString>("definition");

    // 1 << 20 is 1048576 characters, far beyond the limits, to see that neither the catalogue nor
    // the log takes such a text.
    const QString megabyte(1 << 20, QLatin1Char('x'));
    QTest::newRow("name of a megabyte")
        << QStringLiteral("<DataField version=\"1\" name=\"%1\" label=\"Huge\" fieldType=\"generaltype\" "
                          "location=\"AnimalTable\"/>").arg(megabyte);
    QTest::newRow("label of a megabyte, built-in field")
        << QStringLiteral("<DataField version=\"1\" name=\"vid\" label=\"%1\" fieldType=\"generaltype\" isID=\"true\" "
                          "location=\"AnimalTable\"/>").arg(megabyte);
    QTest::newRow("label of a megabyte, new field")
        << QStringLiteral("<DataField version=\"1\" label=\"%1\" fieldType=\"generaltype\" location=\"AnimalTable\"/>")
               .arg(megabyte);
    // One character over the limit, to pin where refusal starts; the rows of a megabyte alone
    // would pass with a much higher limit.
    QTest::newRow("label one past the limit")
        << QStringLiteral("<DataField version=\"1\" name=\"vid\" label=\"%1\" fieldType=\"generaltype\" isID=\"true\" "
                          "location=\"AnimalTable\"/>").arg(QString(Model::kMaxLabelChars + 1, QLatin1Char('v')));
    QTest::newRow("description of a megabyte")
        << QStringLiteral("<DataField version=\"1\" name=\"vid\" label=\"vid\" description=\"%1\" "
                          "fieldType=\"generaltype\" isID=\"true\" location=\"AnimalTable\"/>").arg(megabyte);
    // The placeholder is filled in twice below: with one overlong value, and with too many short
    // ones, so length and count are each exceeded on their own.
    const QString listField = QStringLiteral("<DataField version=\"1\" name=\"atf0001\" label=\"Tag colour\" "
                                             "fieldType=\"listofvaluetype\" location=\"AnimalTable\">"
                                             "<list_of_values>[%1]</list_of_values></DataField>");
    QTest::newRow("value list of 100000 characters") << listField.arg(QString(100000, QLatin1Char('r')));
    QStringList many;
    // Running up to and including kMaxListValues gives one value more than that, as it starts from
    // 0.
    for (int i = 0; i <= Model::kMaxListValues; ++i)
        many << QString::number(i);
    QTest::newRow("one value more than the list takes") << listField.arg(many.join(QLatin1Char(',')));
}

void TestFieldLayoutDocument::refusesOversizedDefinitions()
{
    QFETCH(QString, definition);
    const QStringList before = catalogueRows();
    const int logBefore = LayoutTestDb::logText().size();

    QVERIFY(loadElement(m_db->layouts(), dataFieldsElement(definition), false));
    QCOMPARE(catalogueRows(), before);
    // catalogueRows leaves out value lists, so the list is looked at separately. atf0001 has none
    // to begin with; a shortened list taken over in part would show here.
    QVERIFY(m_db->manager()->getField(QStringLiteral("atf0001"), false)->listOfValues().isEmpty());
    const QString logged = LayoutTestDb::logText().mid(logBefore);
    QVERIFY(logged.contains(QStringLiteral("refused")));
    // The log gets a line about it, not the megabyte.
    QVERIFY2(logged.size() < 10000, qPrintable(QString::number(logged.size())));
}

void TestFieldLayoutDocument::emptyLayoutKeepsTheCurrentOne_data()
{
    QTest::addColumn<QString>("order");
    // Both rows end with a layout of no entries, the second only after its unknown field has been
    // dropped. Taken as it is, that would leave the data table without columns.
    QTest::newRow("no entries") << "<FieldOrder key=\"DataTableFieldLayout\"/>";
    QTest::newRow("only unknown fields")
        << "<FieldOrder key=\"DataTableFieldLayout\"><Field name=\"nosuch\" label=\"Nothing\" visible=\"true\"/>"
           "</FieldOrder>";
}

void TestFieldLayoutDocument::emptyLayoutKeepsTheCurrentOne()
{
    QFETCH(QString, order);
    Model* model = m_db->layouts();
    // Noted before the load, as the expected value is whatever this layout happens to be.
    const QString current = joined(model->fieldLayout(Model::kDataTableFieldLayout, -1));
    const int logBefore = LayoutTestDb::logText().size();

    const QString element =
        QStringLiteral("<FieldLayoutSetup version=\"2\"><FieldOrders>%1</FieldOrders></FieldLayoutSetup>").arg(order);
    QVERIFY(loadElement(model, element, false));
    QCOMPARE(joined(model->fieldLayout(Model::kDataTableFieldLayout, -1)), current);
    QVERIFY(LayoutTestDb::logText().mid(logBefore).contains(QStringLiteral("empty layout")));
}

void TestFieldLayoutDocument::sireFieldBesideDamField()
{
    const std::unique_ptr<AnimalTableModel> animals(
        AnimalTableModel::Initialise(m_db->parent(), m_db->manager(), m_db->fat(),
                                     Database::m_instance->m_animalTablePublisher, m_db->app()->featureModel()));
    // Names of the animal fields that have eid as base and the given relationship. damvid is left
    // out by its base, and a field without a base is skipped before its name would be read.
    auto relationalFields = [this](RelationalField::RELATIONSHIP relationship) {
        QStringList names;
        for (const FieldPtr& field : m_db->manager()->getFields(FieldLocation::AnimalTable)) {
            const QSharedPointer<RelationalField> relational = field.dynamicCast<RelationalField>();
            if (relational && relational->relationship() == relationship && relational->baseField()
                && relational->baseField()->name() == QLatin1String("eid"))
                names << field->name();
        }
        return names;
    };
    QCOMPARE(relationalFields(RelationalField::Dam), QStringList{QStringLiteral("dameid")});
    QVERIFY(relationalFields(RelationalField::Sire).isEmpty());

    const int logBefore = LayoutTestDb::logText().size();
    // Both definitions have eid as base and a new label. No sire field exists, so the first makes
    // one; dameid already covers the dam, so the second is refused in spite of its label.
    QVERIFY(loadElement(m_db->layouts(),
                        dataFieldsElement(QStringLiteral(
                            "<DataField version=\"1\" label=\"Sire EID\" fieldType=\"relationaltype\" "
                            "baseField=\"eid\" relationship=\"Sire\" location=\"AnimalTable\"/>"
                            "<DataField version=\"1\" label=\"Second dam EID\" fieldType=\"relationaltype\" "
                            "baseField=\"eid\" relationship=\"Dam\" location=\"AnimalTable\"/>")),
                        false));
    QCOMPARE(relationalFields(RelationalField::Sire).size(), 1);
    // The new field got a name of the custom kind, and not one from the document, which gives
    // none.
    QVERIFY(fieldutils::isCustomFieldName(relationalFields(RelationalField::Sire).constFirst()));
    // Another field for the same relationship is still refused.
    QCOMPARE(relationalFields(RelationalField::Dam), QStringList{QStringLiteral("dameid")});
    QVERIFY(LayoutTestDb::logText().mid(logBefore).contains(QStringLiteral("relational field already exists")));
}

QTEST_MAIN(TestFieldLayoutDocument)
// A database too full for a document's definitions: a favourite's document
// is told, so that the favourite is put back; the unit's own documents carry
// on with what they hold.
void TestFieldLayoutDocument::definitionsTheDatabaseRefuses_data()
{
    QTest::addColumn<bool>("isFavourite");
    QTest::newRow("favourite") << true;
    QTest::newRow("the unit's own") << false;
}

void TestFieldLayoutDocument::definitionsTheDatabaseRefuses()
{
    QFETCH(bool, isFavourite);
    // New list fields, each of as many values as a field takes: more than
    // the pages the database may still grow by.
    const std::unique_ptr<AnimalTableModel> animals(
        AnimalTableModel::Initialise(m_db->parent(), m_db->manager(), m_db->fat(),
                                     Database::m_instance->m_animalTablePublisher, m_db->app()->featureModel()));
    // Each list is as large as the limits allow, but not larger: kMaxListValues values, each
    // padded with x to the length in kLovLimits. The definitions are therefore valid, and only the
    // database can refuse them.
    QStringList values;
    for (int i = 0; i < FieldLayoutSetupModel::kMaxListValues; ++i)
        values << QStringLiteral("Colour %1").arg(i).leftJustified(IFieldAttributeTable::kLovLimits.first,
                                                                   QLatin1Char('x'));
    QString definitions;
    // Eight fields with different labels, since equal labels would meet the same field again.
    for (int i = 0; i < 8; ++i)
        definitions += QStringLiteral("<DataField version=\"1\" label=\"Paddock %1\" fieldType=\"listofvaluetype\" "
                                      "location=\"AnimalTable\"><list_of_values>[%2]</list_of_values></DataField>")
                           .arg(i)
                           .arg(values.join(QLatin1Char(',')));
    QDomDocument document;
    QVERIFY(document.setContent(dataFieldsElement(definitions)));
    // Set only now, after the table model and the document are ready, so that the load is the
    // first to run out of room.
    const TestSqlPageLimit full(0);
    QVERIFY(full.isSet());
    // No file of this name is read or written; the container is there to collect what could not be
    // stored.
    FavouriteContainer container(QStringLiteral("unused.kvfav"));
    m_db->layouts()->load(&container, document.documentElement(), isFavourite);
    // The whole element is listed once, however many of its eight definitions failed. For the
    // unit's own documents the list stays empty, though the same load ran out of room.
    QCOMPARE(container.elementsNotStored(), isFavourite ? QStringList{Model::kRootNode} : QStringList());
}

#include "tst_fieldlayoutdocument.moc"
