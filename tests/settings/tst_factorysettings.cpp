// Factory settings: which factory document and which pre-packaged favourites
// a unit takes, what loading them changes, and the help pages.

#include "settings/factorysettings.h"

#include "../fieldlayout/layouttestdb.h"
#include "favourites/favourites.h"
#include "field/historicfeaturemodel.h"
#include "field/historicfield.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"

#include <QtTest>

namespace {
using Model = FieldLayoutSetupModel;

// Writes a file below the current directory, making its directories first and replacing a file
// already there. Without content it leaves an empty file, which is enough where only the presence
// of a file counts. False means that the file could not be opened or was not written in full.
bool touch(const QString& relativePath, const QByteArray& content = QByteArray())
{
    const QString path = QDir::current().absoluteFilePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Only builds the path, so it also serves for files that must be missing, for pack directories and
// for a bare name prefix.
QString factoryFile(const QString& name)
{
    return QDir::current().absoluteFilePath(QStringLiteral("model_favourites/") + name);
}

// Keeps the order of the list, so that a comparison also checks the order of the fields in a
// layout.
QString joined(const FieldList& list)
{
    return LayoutTestDb::names(list).join(QLatin1Char(','));
}
} // namespace

class TestFactorySettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void documentChoice_data();
    void documentChoice();
    void helpPages_data();
    void helpPages();
    void prePackagedFavourites();
    void favouriteUpdateRenewsDraftFavourites();
    void allFactorySettingsReachTheClients();
    void dataFieldDefinitionsOnly();
    void unreadableDocument();
    void previousFleeceAndVelvetShow_data();
    void previousFleeceAndVelvetShow();

private:
    void setRegion(const QString& language, const QString& country, bool bananas = false);

    // Made in init() and dropped in cleanup(), so no test or data row sees the fields, layouts or
    // settings of another.
    std::unique_ptr<LayoutTestDb> m_db;
};

// Qt Test runs this before every test function and every data row. The unit built by default takes
// documents with the prefix lw73, which is why the expected names below start with it.
void TestFactorySettings::init()
{
    m_db = std::make_unique<LayoutTestDb>();
    QVERIFY(m_db->isOpen());
    // The languages the cases choose are installed on this unit.
    for (const char* code : {"en", "de", "cz"})
        QVERIFY(touch(QStringLiteral("quorvel_%1.qm").arg(QLatin1String(code))));
}

void TestFactorySettings::cleanup()
{
    // Dropped here rather than by the next init(): the assignment there builds the new database
    // before it releases the old one, and two would exist at once.
    m_db.reset();
}

// Hands the codes to the models as they are, so that the rows can also try codes that are no
// language or country. The application mode is set on every call, to livestock unless bananas is
// given.
void TestFactorySettings::setRegion(const QString& language, const QString& country, bool bananas)
{
    m_db->app()->regionalSettingsModel()->setLanguage(language);
    m_db->app()->regionalSettingsModel()->setCountryCode(country);
    m_db->app()->generalSetupModel()->setApplicationMode(bananas ? IGeneralSetupModel::APPLICATION_BANANAS
                                                                 : IGeneralSetupModel::APPLICATION_LIVESTOCK);
}

void TestFactorySettings::documentChoice_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    QTest::addColumn<bool>("bananas");
    QTest::addColumn<QStringList>("present");
    // Empty when no document fits; SettingsFilePath() then has to return an empty string.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("logged");

    const QString preferredMissing = QStringLiteral("Preferred factory defaults file cannot be found:");
    const QString fallbackMissing = QStringLiteral("Fallback factory defaults file cannot be found:");
    const QString noneFound = QStringLiteral("Factory defaults file cannot be found:");

    // The English default is there too, but the document for the language and country comes first
    // and nothing is logged.
    QTest::newRow("preferred") << "de" << "gb" << false << QStringList{"lw73_de_gb.kvfav", "lw73_en_default.kvfav"}
                               << "lw73_de_gb.kvfav" << QStringList{};
    // A logged line: the text, then the quoted path of the file named after "|".
    QTest::newRow("only the default of the language")
        << "en" << "nz" << false << QStringList{"lw73_en_default.kvfav"} << "lw73_en_default.kvfav"
        << QStringList{preferredMissing + "|lw73_en_nz.kvfav"};
    // The whole chain: lw73_de_gb is missing, then lw73_de_default, and the English default is
    // taken. Each of the two misses leaves its own line.
    QTest::newRow("language without documents")
        << "de" << "gb" << false << QStringList{"lw73_en_default.kvfav"} << "lw73_en_default.kvfav"
        << QStringList{preferredMissing + "|lw73_de_gb.kvfav", fallbackMissing + "|lw73_de_default.kvfav"};
    // The livestock default is present but must not stand in: the search ends with the English
    // bananas default, reports that one and chooses nothing.
    QTest::newRow("bananas never takes livestock")
        << "en" << "nz" << true << QStringList{"lw73_en_default.kvfav"} << ""
        << QStringList{noneFound + "|lw73_en_default_bananas.kvfav"};
    QTest::newRow("bananas") << "de" << "gb" << true << QStringList{"lw73_de_gb_bananas.kvfav"}
                             << "lw73_de_gb_bananas.kvfav" << QStringList{};
    // The name becomes lw73_en.kvfav, without a trailing underscore, and counts as the preferred
    // document, so nothing is logged.
    QTest::newRow("empty country leaves the part out")
        << "en" << "" << false << QStringList{"lw73_en.kvfav"} << "lw73_en.kvfav" << QStringList{};
    // Neither text gets into the file name: the unit still looks for en and nz.
    QTest::newRow("unknown codes are not paths")
        << "../x" << "../../etc" << false << QStringList{"lw73_en_nz.kvfav"} << "lw73_en_nz.kvfav" << QStringList{};
}

void TestFactorySettings::documentChoice()
{
    QFETCH(QString, language);
    QFETCH(QString, country);
    QFETCH(bool, bananas);
    QFETCH(QStringList, present);
    QFETCH(QString, chosen);
    QFETCH(QStringList, logged);

    for (const QString& name : present)
        QVERIFY(touch(QStringLiteral("model_favourites/") + name));
    setRegion(language, country, bananas);
    // Measured after the region is set, so that only what the search itself logs is looked at
    // below.
    const int logBefore = LayoutTestDb::logText().size();

    QCOMPARE(factorysettings::SettingsFilePath(), chosen.isEmpty() ? QString() : factoryFile(chosen));
    const QString log = LayoutTestDb::logText().mid(logBefore);
    for (const QString& entry : logged) {
        // Builds the line as it is logged: "text|lw73_en_nz.kvfav" becomes the text, a blank and
        // the quoted absolute path in model_favourites.
        const QString line = entry.section(QLatin1Char('|'), 0, 0) + QStringLiteral(" \"")
            + factoryFile(entry.section(QLatin1Char('|'), 1)) + QLatin1Char('"');
        QVERIFY2(log.contains(line), qPrintable(line));
    }
    // This part of the text is common to all three messages, so one check rules them all out.
    if (logged.isEmpty())
        QVERIFY(!log.contains(QStringLiteral("cannot be found")));
}

void TestFactorySettings::helpPages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("fallback");

    // The preferred page lies in the directory of language and country, the fallback in that of
    // the language alone. The test makes no manual; the paths are compared as text.
    QTest::newRow("en nz") << "en" << "nz" << "helpmanual/en_nz/toc.htm" << "helpmanual/en/toc.htm";
    QTest::newRow("de gb") << "de" << "gb" << "helpmanual/de_gb/toc.htm" << "helpmanual/de/toc.htm";
    // Only the fallback turns to English; the preferred path still names the Czech directory.
    QTest::newRow("no Czech manual") << "cz" << "gb" << "helpmanual/cz_gb/toc.htm" << "helpmanual/en/toc.htm";
    // A country that is not two or three letters never reaches the path.
    QTest::newRow("country with a path") << "de" << "../x" << "helpmanual/en/toc.htm" << "helpmanual/en/toc.htm";
    QTest::newRow("four-letter country") << "de" << "abcd" << "helpmanual/en/toc.htm" << "helpmanual/en/toc.htm";
    // Unlike in the document names, an empty country is not just left out: both paths lead to the
    // English manual although the language is German.
    QTest::newRow("empty country") << "de" << "" << "helpmanual/en/toc.htm" << "helpmanual/en/toc.htm";
}

void TestFactorySettings::helpPages()
{
    QFETCH(QString, language);
    QFETCH(QString, country);
    QFETCH(QString, preferred);
    QFETCH(QString, fallback);

    setRegion(language, country);
    QCOMPARE(factorysettings::preferredHelpFileName(), preferred);
    QCOMPARE(factorysettings::fallbackHelpFileName(), fallback);
}

void TestFactorySettings::prePackagedFavourites()
{
    setRegion(QStringLiteral("en"), QString());
    // The prefix keeps its trailing underscore when the country is empty, while the settings
    // document of the same region is lw73_en.kvfav.
    QCOMPARE(factorysettings::PrePackagedFavouritesFilePath(), factoryFile(QStringLiteral("lw73_en_")));
    setRegion(QStringLiteral("en"), QStringLiteral("nz"));
    // QDir only holds the path, so it can be made before the directory exists; each exists() below
    // looks at the disk again.
    const QDir favourites(Favourites::path());

    // Neither directory exists.
    QVERIFY(!factorysettings::populateFavouritesFromPrePackagedFavourites());
    QVERIFY(LayoutTestDb::logText().contains(QStringLiteral("Update failed")));

    // The fallback: favourites only, the user's own file of the same name kept.
    QVERIFY(touch(QStringLiteral("model_favourites/lw73_en_default/Pens.kvfav"), "pack"));
    // Present on both sides with different content, "pack" and "user", so that the content shows
    // which file survived.
    QVERIFY(touch(QStringLiteral("model_favourites/lw73_en_default/Mine.kvfav"), "pack"));
    QVERIFY(touch(QStringLiteral("model_favourites/lw73_en_default/readme.txt"), "pack"));
    QVERIFY(touch(QStringLiteral("favourites/Mine.kvfav"), "user"));
    QVERIFY(factorysettings::populateFavouritesFromPrePackagedFavourites());
    QVERIFY(favourites.exists(QStringLiteral("Pens.kvfav")));
    QVERIFY(!favourites.exists(QStringLiteral("readme.txt")));
    QFile mine(favourites.absoluteFilePath(QStringLiteral("Mine.kvfav")));
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("user"));

    // An existing preferred directory wins even when it is empty.
    QVERIFY(QFile::remove(favourites.absoluteFilePath(QStringLiteral("Pens.kvfav"))));
    // Pens.kvfav is still in the default pack and was just removed from the favourites. If the
    // empty lw73_en_nz were passed over, the file would come back.
    QVERIFY(QDir().mkpath(factoryFile(QStringLiteral("lw73_en_nz"))));
    // Succeeds although there is nothing to copy.
    QVERIFY(factorysettings::populateFavouritesFromPrePackagedFavourites());
    QVERIFY(!favourites.exists(QStringLiteral("Pens.kvfav")));
    QVERIFY(LayoutTestDb::logText().contains(QStringLiteral("Updated from preferred directory")));
}

// The two draft favourites are the exception to the rule that a file of the user's is kept: the
// old ones go even if the pack has no successor. Here the one without ID is replaced, the one with
// ID disappears, and Mine.kvfav stays.
void TestFactorySettings::favouriteUpdateRenewsDraftFavourites()
{
    QVERIFY(touch(QStringLiteral("favourites/Draft by weight no ID.kvfav"), "old"));
    QVERIFY(touch(QStringLiteral("favourites/Draft by weight with ID.kvfav"), "old"));
    QVERIFY(touch(QStringLiteral("favourites/Mine.kvfav"), "user"));
    QVERIFY(touch(QStringLiteral("model_favourites/lw73_en_default/Draft by weight no ID.kvfav"), "new"));
    factorysettings::populateUpdatedFavouritePacks();

    const QDir favourites(Favourites::path());
    QFile renewed(favourites.absoluteFilePath(QStringLiteral("Draft by weight no ID.kvfav")));
    QVERIFY(renewed.open(QIODevice::ReadOnly));
    QCOMPARE(renewed.readAll(), QByteArray("new"));
    QVERIFY(!favourites.exists(QStringLiteral("Draft by weight with ID.kvfav")));
    QVERIFY(favourites.exists(QStringLiteral("Mine.kvfav")));
    QVERIFY(LayoutTestDb::logText().contains(QStringLiteral("Favourites update complete.")));
}

void TestFactorySettings::allFactorySettingsReachTheClients()
{
    // Nothing has been installed yet, so there is no document to load.
    QVERIFY(!factorysettings::applyAllFactorySettings());
    QVERIFY(factorysettings::installFactoryFiles());
    QVERIFY(QFileInfo::exists(factoryFile(QStringLiteral("lw73_en_default.kvfav"))));

    QVERIFY(factorysettings::applyAllFactorySettings());
    QVERIFY(LayoutTestDb::logText().contains(QStringLiteral("Loaded factory settings from \"")
                                             + factoryFile(QStringLiteral("lw73_en_default.kvfav")) + '"'));
    // Before the document is loaded the label is the column name in lower case, so the capitals
    // show that it came from the document.
    QCOMPARE(m_db->manager()->getField(QStringLiteral("vid"), false)->longLabel(), QStringLiteral("VID"));
    QCOMPARE(m_db->manager()->getField(QStringLiteral("dailyweightgain"), false)->longLabel(), QStringLiteral("ADG"));
    QCOMPARE(joined(m_db->layouts()->fieldLayout(Model::kDataEntryFormFieldLayout, -1)),
             QStringLiteral("vid,eid,dailyweightgain"));
    // The fields that exist only with user log-on are not defined while it is off.
    QCOMPARE(m_db->manager()->getField(QStringLiteral("userstamp"), false)->longLabel(), QStringLiteral("userstamp"));
}

void TestFactorySettings::dataFieldDefinitionsOnly()
{
    QVERIFY(factorysettings::installFactoryFiles());
    // A layout of the weight alone serves as a marker: the factory layout would replace it with
    // vid, eid and dailyweightgain.
    FieldList form(Model::kDataEntryFormFieldLayout, -1);
    form.field(QStringLiteral("weight"), true);
    m_db->layouts()->setFieldLayout(Model::kDataEntryFormFieldLayout, form, -1);

    // Switching log-on on loads the two fields it brings.
    QVERIFY(LayoutTestDb::setSecurity(true));
    // Log-on has to be on by now, since these two fields are not defined while it is off.
    QVERIFY(factorysettings::applyFactoryDataFieldSettingsWithSpecifiedFields({"userstamp", "modified"}));
    QCOMPARE(m_db->manager()->getField(QStringLiteral("userstamp"), false)->longLabel(), QStringLiteral("User"));
    QCOMPARE(m_db->manager()->getField(QStringLiteral("modified"), false)->longLabel(), QStringLiteral("Modified"));
    // The document has a label for vid too, but the field was not in the list and keeps its old
    // one.
    QCOMPARE(m_db->manager()->getField(QStringLiteral("vid"), false)->longLabel(), QStringLiteral("vid"));

    // All definitions, still no layout change.
    QVERIFY(factorysettings::applyFactoryDataFieldSettings());
    QCOMPARE(m_db->manager()->getField(QStringLiteral("vid"), false)->longLabel(), QStringLiteral("VID"));
    QCOMPARE(joined(m_db->layouts()->fieldLayout(Model::kDataEntryFormFieldLayout, -1)), QStringLiteral("weight"));
    QVERIFY(LayoutTestDb::logText().contains(QStringLiteral("Loaded data field settings from \"")));
}

void TestFactorySettings::unreadableDocument()
{
    // The file has the right name and is therefore chosen; the failure comes from reading it, not
    // from the search. Both ways of loading must return false, each with a message of its own.
    QVERIFY(touch(QStringLiteral("model_favourites/lw73_en_default.kvfav"), "not a settings document"));
    QVERIFY(!factorysettings::applyAllFactorySettings());
    QVERIFY(!factorysettings::applyFactoryDataFieldSettings());
    const QString log = LayoutTestDb::logText();
    QVERIFY(log.contains(QStringLiteral("Failed to load factory settings from \"")));
    QVERIFY(log.contains(QStringLiteral("Failed to load data field settings from \"")));
}

void TestFactorySettings::previousFleeceAndVelvetShow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("historic");
    QTest::addColumn<QString>("base");
    // The documents name the base field by its label; German defines the
    // velvet weight after the field built on it.
    for (const char* language : {"en", "de"}) {
        QTest::addRow("%s previous fleece", language)
            << QString::fromLatin1(language) << "previousfleeceweight" << "fleeceweight";
        QTest::addRow("%s previous velvet", language)
            << QString::fromLatin1(language) << "previousvelvetweight" << "velvetweight";
    }
}

// Follows the link from the document to the screen: the definition names a base field, the field
// finds it, and the value of an earlier session appears for the animal.
void TestFactorySettings::previousFleeceAndVelvetShow()
{
    QFETCH(QString, language);
    QFETCH(QString, historic);
    QFETCH(QString, base);
    QVERIFY(factorysettings::installFactoryFiles());
    // There is no delivered document for nz, so the default of the language is loaded.
    setRegion(language, QStringLiteral("nz"));
    // The link comes from the document alone: the field has none yet.
    QSharedPointer<HistoricField> field = m_db->manager()->getField(historic, false).dynamicCast<HistoricField>();
    QVERIFY(field);
    // A link left from the start of the unit would let the checks below pass without the document.
    field->setBaseField(FieldPtr());
    QVERIFY(!field->baseField());
    QVERIFY(factorysettings::applyFactoryDataFieldSettings());
    // Fetched again, so that the checks look at the field the manager holds after loading.
    field = m_db->manager()->getField(historic, false).dynamicCast<HistoricField>();
    QVERIFY(field);
    QVERIFY(field->baseField());
    QCOMPARE(field->baseField()->name(), base);

    // An animal shorn (or cut) in an earlier session: its record opened now
    // shows that weight.
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES ('Ewe 7')")));
    // The database assigns the animal's id, and the weight record and the feature both need it.
    const QVariant animal = TestSql::value(QStringLiteral("SELECT animalid FROM AnimalTable WHERE vid = 'Ewe 7'"));
    // A column name cannot be bound as a parameter, so the base field is put into the text, for
    // example fleeceweight, while the id is bound.
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, %1) VALUES (?, 1, 4.6)")
                              .arg(base),
                          {animal}));
    // The feature is created without a parent, so the pointer here has to delete it.
    std::unique_ptr<HistoricFeatureModel> feature(HistoricFeatureModel::createInstance(field, nullptr));
    QVERIFY(feature);
    // Opening the record makes the feature look up the value for this animal; getValue() then
    // gives it as text.
    feature->eh_animalRecordOpened(animal.toLongLong());
    QCOMPARE(feature->getValue(), QStringLiteral("4.6"));
}

QTEST_MAIN(TestFactorySettings)
#include "tst_factorysettings.moc"
