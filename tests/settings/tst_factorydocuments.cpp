// The factory settings documents delivered with the program: one per model,
// application mode and language, checked against what the settings clients
// write for such a unit with the labels of factorydocumentlabels.h. With
// QUORVEL_WRITE_FACTORY_DOCUMENTS=<directory> the test writes the documents
// there instead (run it with QT_HASH_SEED=0 after a settings client or a
// label changes, then copy them into resources/model_favourites).
// A document is written as the unit writes it after reading it once, so that
// reading a delivered document changes nothing.

#include "database/sqlitehandle.h"
#include "database/sqltransaction.h"
#include "drugs/drugattributetablemodel.h"
#include "settings/factorysettings.h"
#include "settings/favouritecontainer.h"

#include "factorydocumentlabels.h"

#include "../fieldlayout/layouttestdb.h"
#include "fieldlayout/tablecolumns.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "statemachine/isessionstatemachine.h"
#include "hardware/bluetoothmanager.h"

#include <QtTest>

#include <sqlite3.h>

namespace {
using Model = FieldLayoutSetupModel;

struct Column
{
    const char* name;
    const char* location;
    const char* type;
};

// The built-in columns of the records (an empty type: the one the start-up
// checks give); their labels are those of factorydocumentlabels.h.
const QList<Column>& builtInColumns()
{
    static const QList<Column> kColumns = {
        {"vid", "AnimalTable", "generaltype"},
        {"eid", "AnimalTable", "generaltype"},
        {"dob", "AnimalTable", "datetype"},
        {"breed", "AnimalTable", "listofvaluetype"},
        {"dofstartdate", "AnimalTable", "datetype"},
        {"earliestdomesticslaughterdate", "AnimalTable", ""},
        {"earliestexportslaughterdate", "AnimalTable", ""},
        {"datestamp", "WeightTable", "datetype"},
        {"timestamp", "WeightTable", "timetype"},
        {"weight", "WeightTable", "numerictype"},
        {"fleeceweight", "WeightTable", "numerictype"},
        {"velvetweight", "WeightTable", "numerictype"},
        {"weightgain", "WeightTable", "numerictype"},
        {"dailyweightgain", "WeightTable", "numerictype"},
        {"overallweightgain", "WeightTable", "numerictype"},
        {"overalldailyweightgain", "WeightTable", "numerictype"},
        {"gaindays", "WeightTable", "numerictype"},
        {"carcassweight", "WeightTable", "numerictype"},
        {"draftdirection", "WeightTable", "listofvaluetype"},
        {"groupcount", "WeightTable", "numerictype"},
        {"previousweight", "WeightTable", "numerictype"},
        {"previousweightgain", "WeightTable", "numerictype"},
        {"previousdailyweightgain", "WeightTable", "numerictype"},
        {"previousfleeceweight", "WeightTable", "historictype"},
        {"previousvelvetweight", "WeightTable", "historictype"},
        {"recalcdraftdirection", "WeightTable", ""},
        {"age", "WeightTable", ""},
        {"daysonforage", "WeightTable", ""},
        {"totaldays", "WeightTable", "numerictype"},
        {"animalnotes", "WeightTable", "generaltype"},
        {"weightondate", "WeightTable", "numerictype"},
        {"daystoweight", "WeightTable", "numerictype"},
        {"parentalstatus", "WeightTable", "generaltype"},
        {"offspringcount", "WeightTable", "numerictype"},
        {"modified", "WeightTable", "generaltype"},
        {"userstamp", "WeightTable", "generaltype"},
        {"targetweight", "WeightTable", "numerictype"},
        {"targetweightdifference", "WeightTable", "numerictype"},
        {"targetweightpercentage", "WeightTable", "numerictype"},
        {"sessionname", "SessionTable", "generaltype"},
        {"sessionstartdate", "SessionTable", "datetype"},
        {"sessionstarttime", "SessionTable", "timetype"},
        {"sessionenddate", "SessionTable", "datetype"},
        {"sessionendtime", "SessionTable", "timetype"},
        {"sessioncount", "SessionTable", "numerictype"},
        {"sessionaverage", "SessionTable", "numerictype"},
        {"sessiontotal", "SessionTable", "numerictype"},
        {"sessionmin", "SessionTable", "numerictype"},
        {"sessionmax", "SessionTable", "numerictype"},
        {"sessionnote", "SessionTable", "generaltype"},
    };
    return kColumns;
}

struct Variant
{
    QString model;  // EEPROM model record
    QString prefix; // file name prefix
    bool bananas;
    QString language;
    QString fileName() const
    {
        return prefix + QLatin1Char('_') + language + QStringLiteral("_default")
            + (bananas ? QStringLiteral("_bananas") : QString()) + FavouriteContainer::kFileExtension;
    }
};

const QList<Variant>& variants()
{
    static const QList<Variant> kVariants = [] {
        QList<Variant> all;
        for (const QString& language : factorydocumentlabels::languages()) {
            all << Variant{"LW7100,1", "lw71", false, language} << Variant{"LW7100,1", "lw71", true, language}
                << Variant{"LW7200,1", "lw72", false, language} << Variant{"LW7200,1", "lw72", true, language}
                << Variant{"LW7300,1", "lw73", false, language} << Variant{"LW7300,1", "lw73", true, language};
        }
        return all;
    }();
    return kVariants;
}

// A fresh unit of the variant with the catalogue rows of every built-in
// column, labelled with the names as the start-up checks leave them. User
// log-on is on, so that the documents also define the fields that only
// exist with it.
std::unique_ptr<LayoutTestDb> freshUnit(const Variant& variant)
{
    auto db = std::make_unique<LayoutTestDb>(variant.model);
    LayoutTestDb::setSecurity(true);
    QStringList present;
    for (const LayoutTestDb::Row& row : LayoutTestDb::builtInRows())
        present << row.name;
    for (const Column& column : builtInColumns()) {
        if (!present.contains(QLatin1String(column.name)) && *column.type != '\0')
            LayoutTestDb::insertRow(column.name, column.location, column.type, column.name, false);
    }
    if (variant.bananas)
        db->app()->generalSetupModel()->setApplicationMode(IGeneralSetupModel::APPLICATION_BANANAS);
    // A language is offered when its translation file is there.
    for (const QString& language : factorydocumentlabels::languages())
        QFile(QStringLiteral("quorvel_%1.qm").arg(language)).open(QIODevice::WriteOnly);
    db->app()->regionalSettingsModel()->setLanguage(variant.language);
    // The drug catalogue, the session state machine and the Bluetooth manager
    // are settings clients.
    Singleton<DrugAttributeTableModel>::construct(db->parent());
    db->app()->drugManager();
    SM::ISessionStateMachine::Initialise(db->parent());
    // The Bluetooth manager keeps its element in the documents.
    db->app()->bluetoothManager();
    return db;
}

// The document the unit's clients write now, with the session layouts read
// that do not depend on user log-on (the data table's does: the unit makes
// its own, even when the recording setup has corrected it meanwhile).
QDomDocument writtenDocument(LayoutTestDb& db, const QString& path)
{
    for (const QString& key : {Model::kDataEntryFormFieldLayout, Model::kDamModeSessionAnimals})
        db.layouts()->fieldLayout(key, -1);
    db.layouts()->clearFieldLayout(Model::kDataTableFieldLayout);
    FavouriteContainer container(path);
    container.setName(QStringLiteral("Factory defaults"));
    container.setDescription(QStringLiteral("Factory settings"));
    container.save(db.app()->favouriteClients(), true);
    FavouriteContainer written(path);
    written.readAll();
    return written.document();
}

// An element as text with its attributes sorted, so that documents written
// in another attribute order compare equal.
QString canonical(const QDomElement& element)
{
    QStringList attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i)
        attributes << map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue();
    attributes.sort();
    QString text = QLatin1Char('<') + element.tagName() + QLatin1Char(' ') + attributes.join(QLatin1Char(' '))
        + QLatin1Char('>');
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
        text += child.isElement() ? canonical(child.toElement()) : child.nodeValue();
    return text + QStringLiteral("</>\n");
}

QMap<QString, QString> settingsElements(const QDomDocument& document)
{
    QMap<QString, QString> elements;
    const QDomElement settings = document.documentElement().firstChildElement(FavouriteContainer::kSettings);
    for (QDomElement element = settings.firstChildElement(); !element.isNull(); element = element.nextSiblingElement())
        elements.insert(element.tagName(), canonical(element));
    return elements;
}

QString labelOf(const Column& column, const QString& language)
{
    return factorydocumentlabels::label(QLatin1String(column.name), language);
}

// Gives the built-in fields their labels in the language directly: the
// black-listed ones of the unit too.
void applyLabels(LayoutTestDb& db, const QString& language)
{
    for (const Column& column : builtInColumns()) {
        const FieldPtr field = db.manager()->getField(QLatin1String(column.name), true);
        field->setLabel(labelOf(column, language));
        const QString name = field->name();
        field->setIDType(name == QLatin1String("vid") || name == QLatin1String("eid"));
        if (*column.type != '\0')
            field->setType(Field::FATStringToFieldType(QLatin1String(column.type)));
    }
}
} // namespace

class TestFactoryDocuments : public QObject
{
    Q_OBJECT

private slots:
    void writeDocuments();
    void documents_data();
    void documents();
    void onlyTheDeliveredDocuments();
    void labelsAreComplete();
    void fieldDefinitionsCommitOnce();
};

void TestFactoryDocuments::writeDocuments()
{
    const QString target = qEnvironmentVariable("QUORVEL_WRITE_FACTORY_DOCUMENTS");
    if (target.isEmpty())
        QSKIP("QUORVEL_WRITE_FACTORY_DOCUMENTS is not set");
    for (const Variant& variant : variants()) {
        std::unique_ptr<LayoutTestDb> db = freshUnit(variant);
        applyLabels(*db, variant.language);
        // Written as the unit writes it once it has read it: reading the
        // recording setup corrects the record layouts.
        const QString first = db->board().workDir() + QStringLiteral("/first.kvfav");
        writtenDocument(*db, first);
        FavouriteContainer read(first);
        QVERIFY(read.restore(db->app()->favouriteClients(), false));
        writtenDocument(*db, db->board().workDir() + QStringLiteral("/written.kvfav"));
        QFile::remove(target + QLatin1Char('/') + variant.fileName());
        QVERIFY(QFile::copy(db->board().workDir() + QStringLiteral("/written.kvfav"),
                            target + QLatin1Char('/') + variant.fileName()));
    }
}

void TestFactoryDocuments::documents_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < variants().size(); ++i)
        QTest::newRow(qPrintable(variants().at(i).fileName())) << i;
}

void TestFactoryDocuments::documents()
{
    QFETCH(int, index);
    const Variant& variant = variants().at(index);
    std::unique_ptr<LayoutTestDb> db = freshUnit(variant);
    QVERIFY(db->isOpen());

    // The unit finds its own document among the delivered ones and loads it.
    QVERIFY(factorysettings::installFactoryFiles());
    QCOMPARE(QFileInfo(factorysettings::SettingsFilePath()).fileName(), variant.fileName());
    QVERIFY(factorysettings::applyAllFactorySettings());

    // Its labels reach the fields.
    for (const Column& column : builtInColumns()) {
        const FieldPtr field = db->manager()->getField(QLatin1String(column.name), false);
        QVERIFY2(field, column.name);
        QCOMPARE(field->longLabel(), labelOf(column, variant.language));
        QVERIFY2(tablecolumns::isColumnOf(QLatin1String(column.location), QLatin1String(column.name)), column.name);
    }
    QCOMPARE(db->manager()->getField(QStringLiteral("timestamp"), false)->type(), FieldType::Time);

    // What the unit's clients now write is what the document holds.
    FavouriteContainer delivered(QDir::current().absoluteFilePath(QStringLiteral("model_favourites/")
                                                                  + variant.fileName()));
    QVERIFY(delivered.readAll());
    const QMap<QString, QString> expected
        = settingsElements(writtenDocument(*db, db->board().workDir() + QStringLiteral("/written.kvfav")));
    const QMap<QString, QString> actual = settingsElements(delivered.document());
    for (auto it = actual.cbegin(); it != actual.cend(); ++it) {
        QVERIFY2(expected.contains(it.key()), qPrintable(it.key()));
        // Line by line, so that a failure shows the element that differs.
        const QStringList actualLines = it.value().split(QLatin1Char('\n'));
        const QStringList expectedLines = expected.value(it.key()).split(QLatin1Char('\n'));
        for (int i = 0; i < qMin(actualLines.size(), expectedLines.size()); ++i)
            QCOMPARE(actualLines.at(i), expectedLines.at(i));
        QCOMPARE(actualLines.size(), expectedLines.size());
    }
    for (const QString& name : expected.keys()) {
        if (!actual.contains(name))
            qInfo() << "not in the delivered document yet:" << name;
    }
    QVERIFY(actual.contains(Model::kRootNode));
}

void TestFactoryDocuments::onlyTheDeliveredDocuments()
{
    QStringList expected;
    for (const Variant& variant : variants())
        expected << variant.fileName();
    expected.sort();
    QStringList delivered = QDir(QStringLiteral(":/model_favourites")).entryList(QDir::Files);
    delivered.sort();
    QCOMPARE(delivered, expected);
}

// Every built-in column has a label in every language, and no two fields of
// one language share a label (lookups by label ignore case): not even with
// the texts the program gives the fields that have no column.
void TestFactoryDocuments::labelsAreComplete()
{
    const QString binaryDir = qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR");
    for (const QString& language : factorydocumentlabels::languages()) {
        QTranslator translator;
        QVERIFY(language == QLatin1String("en")
                || translator.load(binaryDir + QStringLiteral("/translations/quorvel_%1.qm").arg(language)));
        QStringList taken;
        for (const char* context : {"Animal_Summary"}) {
            for (const char* text : {"Previous weight", "Days since first weighed"}) {
                const QString translated = translator.translate(context, text, "Label");
                taken << (translated.isEmpty() ? QLatin1String(text) : translated).toLower();
            }
        }
        const QString treatments = translator.translate("Session_Animals", "Treatments");
        taken << (treatments.isEmpty() ? QStringLiteral("Treatments") : treatments).toLower();
        for (const Column& column : builtInColumns()) {
            const QString label = labelOf(column, language);
            QVERIFY2(!label.trimmed().isEmpty(), qPrintable(language + QLatin1Char(' ') + column.name));
            QVERIFY2(label.size() <= FieldLayoutSetupModel::kMaxLabelChars, qPrintable(label));
            QVERIFY2(!taken.contains(label.toLower()), qPrintable(language + QLatin1Char(' ') + label));
            taken << label.toLower();
        }
    }
}

// Each field attribute is a write of its own: one commit per attribute made
// a factory reset sync the disk hundreds of times (seconds on the unit).
void TestFactoryDocuments::fieldDefinitionsCommitOnce()
{
    std::unique_ptr<LayoutTestDb> db = freshUnit(variants().constFirst());
    QVERIFY(factorysettings::installFactoryFiles());
    sqlite3* handle = SqliteHandle::of(QSqlDatabase::database());
    QVERIFY(handle);
    int commits = 0;
    SqlTransaction::observeCommits([&commits] { ++commits; });
    const bool applied = factorysettings::applyFactoryDataFieldSettings();
    SqlTransaction::observeCommits({});
    QVERIFY(applied);
    QCOMPARE(commits, 1);
    // And the definitions were written.
    QCOMPARE(db->manager()->getField(QStringLiteral("dailyweightgain"), false)->longLabel(), QStringLiteral("ADG"));
}

QTEST_MAIN(TestFactoryDocuments)
#include "tst_factorydocuments.moc"
