// The regional settings: the languages of the installed translation files,
// the setters and their signals, the element in the settings document (its
// older layout included) and what a document may not set.

#include "../fieldlayout/layouttestdb.h"

#include "mvp/regionalsettings/regionalsettingsmodel.h"

#include <QDomDocument>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A directory of translation files for the codes.
bool regionalTranslationFiles(const QTemporaryDir& dir, const QStringList& files)
{
    // Opening for writing creates the file, and nothing is put into it: the tests depend on the
    // file names alone. One failed open ends the loop with false, which makes initTestCase fail,
    // and Qt Test then runs none of the test functions.
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

// Saves the model under a throwaway root and flattens the element it appends: the tag name comes
// first, then one "tag=text" entry per child in document order, such as "Language=en". The order
// is part of what callers compare. The optional version receives the attribute, or an empty string
// if the element has none.
QStringList regionalSaved(RegionalSettingsModel& model, QString* version = nullptr)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Settings"));
    model.save(root, document, false);
    const QDomElement element = root.firstChildElement();
    if (version)
        *version = element.attribute(QStringLiteral("version"));
    QStringList children {element.tagName()};
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children << child.tagName() + QLatin1Char('=') + child.text();
    return children;
}

// Text that is not well-formed XML returns false before the model sees it, so true means that both
// parsing and loading succeeded. The model is given the document element itself, not a parent
// around it as in regionalSaved.
bool regionalLoad(RegionalSettingsModel& model, const QString& text)
{
    QDomDocument document;
    if (!document.setContent(text))
        return false;
    return model.load(nullptr, document.documentElement(), false);
}
} // namespace

// Qt Test runs the private slots in declaration order, so moving a slot here changes when it runs.
// Every test but dateFormats builds its own models with a null first argument, so m_translations
// is all they share, and no test changes it after initTestCase has filled it.
class TestRegionalSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshModel();
    void languagesOfTheTranslationFiles();
    void languageMustBeInstalled();
    void timeFormatFollowsTheClock();
    void conversions_data();
    void conversions();
    void savedSettingsReadBack();
    void olderDocumentGetsTheSlashedFormat();
    void unknownUnitsAreKeptAndTold();
    void documentChoosesOnlyOfferedValues_data();
    void documentChoosesOnlyOfferedValues();
    // Last: the unit's own board takes over the log.
    void dateFormats();

private:
    // Lives as long as the test object, because the models are built on its path in nearly every
    // test. QTemporaryDir deletes the directory and its files when the test object is destroyed.
    QTemporaryDir m_translations;
};

void TestRegionalSettings::initTestCase()
{
    // Comes before any model is built, since documentChoosesOnlyOfferedValues later reads the log
    // to tell a refused value from an accepted one.
    TestSupport::ensureLogger();
    QVERIFY(regionalTranslationFiles(m_translations, {"quorvel_pt.qm", "quorvel_en.qm", "quorvel_en_us.qm",
                                                      "quorvel_EN_BANANAS.qm", "quorvel_es_bananas.qm",
                                                      "quorvel_fr_bananas.qm", "other_de.qm"}));
}

void TestRegionalSettings::freshModel()
{
    RegionalSettingsModel model(nullptr, m_translations.path());
    QCOMPARE(model.language(), QStringLiteral("en"));
    QCOMPARE(model.countryCode(), QStringLiteral("nz"));
    QCOMPARE(model.customDateFormat(), QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(model.timeFormat(), QStringLiteral("hh:mm ap"));
    QVERIFY(!model.showTime24());
    QCOMPARE(model.weightUnits(), units::weight::Kilograms);
    QString version;
    // The clock is saved apart from the format: timeFormat() answers "hh:mm ap" here, yet the
    // document holds "hh:mm" with Time24Hour as false. The list comparison also fixes the order of
    // the children and rules out extra ones.
    QCOMPARE(regionalSaved(model, &version),
             (QStringList {"RegionalSettings", "Language=en", "CountryCode=nz",
                           "SupportedDateFormats=[dd/MM/yyyy,dd-MM-yyyy,dd-MM-yy,yyyy-MM-dd,MM-dd-yyyy]",
                           "DateFormat=dd/MM/yyyy", "TimeFormat=hh:mm", "Time24Hour=false", "WeightUnits=kg"}));
    QCOMPARE(version, QStringLiteral("1"));
}

void TestRegionalSettings::languagesOfTheTranslationFiles()
{
    // Seven files give three languages. The plain en_us, both en and es with the bananas suffix,
    // and the file without the quorvel prefix are left out. The fr file keeps its suffix in the
    // code, and the result is in alphabetical order although pt was created first.
    RegionalSettingsModel model(nullptr, m_translations.path());
    // By file name ignoring case; only other banana files count as languages.
    QCOMPARE(model.supportedLanguages(), (QStringList {"en", "fr_bananas", "pt"}));
    // With no translation files the list is empty; the default language en is not added to it.
    QTemporaryDir empty;
    QVERIFY(RegionalSettingsModel(nullptr, empty.path()).supportedLanguages().isEmpty());
}

void TestRegionalSettings::languageMustBeInstalled()
{
    RegionalSettingsModel model(nullptr, m_translations.path());
    QSignalSpy language(&model, &RegionalSettingsModel::langaugeChanged);
    // Two different reasons for silence: "fr" is not a listed language, as only "fr_bananas" is
    // installed, while "en" is already the current one. Neither may emit the signal.
    model.setLanguage(QStringLiteral("fr"));
    model.setLanguage(QStringLiteral("en"));
    QCOMPARE(language.count(), 0);
    model.setLanguage(QStringLiteral("pt"));
    QCOMPARE(model.language(), QStringLiteral("pt"));
    QCOMPARE(language.count(), 1);
    QCOMPARE(language.at(0).at(0).toString(), QStringLiteral("pt"));
}

void TestRegionalSettings::dateFormats()
{
    LayoutTestDb db;
    QVERIFY(db.isOpen());
    // Takes the application's own model instead of a bare one, because the test also checks what a
    // new format does to the field attribute table of the open database.
    RegionalSettingsModel* model = db.app()->regionalSettingsModel();
    QSignalSpy changed(model, &RegionalSettingsModel::dateFormatChanged);
    // The first format is not among those offered and the second is already in use, so the spy has
    // to stay at zero after both calls.
    model->setDateFormat(QStringLiteral("dd.MM.yyyy"));
    model->setDateFormat(QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(changed.count(), 0);
    model->setDateFormat(QStringLiteral("dd-MM-yy"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("dd-MM-yy"));
    // The display width of the date of birth field follows the format: "dd-MM-yy" is eight
    // characters long, so the attribute table must now hold "8".
    QCOMPARE(db.fat()->getAttribute(QStringLiteral("dob"), IFieldAttributeTable::kMaxNumOfDisplayCharsColumnName),
             QStringLiteral("8"));
    QCOMPARE(model->isoToCustomDate(QStringLiteral("2021-03-04")), QStringLiteral("04-03-21"));
}

void TestRegionalSettings::timeFormatFollowsTheClock()
{
    RegionalSettingsModel model(nullptr, m_translations.path());
    QSignalSpy format(&model, &RegionalSettingsModel::timeFormatChanged);
    // Three calls, two signals: the repeated true changes nothing. The signal carries the new
    // format text and not the flag, first "hh:mm" and then "hh:mm ap".
    model.setTime24(true);
    model.setTime24(true);
    model.setTime24(false);
    QCOMPARE(format.count(), 2);
    QCOMPARE(format.at(0).at(0).toString(), QStringLiteral("hh:mm"));
    QCOMPARE(format.at(1).at(0).toString(), QStringLiteral("hh:mm ap"));

    // This spy has the same name as the units namespace. That compiles because a name in front of
    // :: is looked up among namespaces and types only, so units::weight::Pounds below still means
    // the enumerator.
    QSignalSpy units(&model, &RegionalSettingsModel::weightUnitsUpdated);
    model.setWeightUnits(units::weight::Pounds);
    model.setWeightUnits(units::weight::Pounds);
    QCOMPARE(units.count(), 1);
    QCOMPARE(model.weightUnitsStr(), QStringLiteral("lb"));
}

void TestRegionalSettings::conversions_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("iso");
    QTest::addColumn<QString>("custom");
    // The fourth of March is useful here: with day and month swapped it is still a valid date, so
    // a mix-up shows as a wrong text and not as a failed conversion.
    QTest::newRow("US") << "MM-dd-yyyy" << "2021-03-04" << "03-04-2021";
    QTest::newRow("slashes") << "dd/MM/yyyy" << "2021-03-04" << "04/03/2021";
    QTest::newRow("empty") << "dd/MM/yyyy" << "" << "";
}

void TestRegionalSettings::conversions()
{
    QFETCH(QString, format);
    QFETCH(QString, iso);
    QFETCH(QString, custom);
    RegionalSettingsModel model(nullptr, m_translations.path());
    model.setDateFormat(format);
    QCOMPARE(model.isoToCustomDate(iso), custom);
    QCOMPARE(model.customToISODate(custom), iso);
    // Must come back empty in each row. Under the slashed format the text fits the pattern but
    // February has no day 31; under the US format the separators do not fit either. QCOMPARE
    // treats a null and an empty QString as equal.
    QCOMPARE(model.customToISODate(QStringLiteral("31/02/2021")), QString());
}

void TestRegionalSettings::savedSettingsReadBack()
{
    RegionalSettingsModel model(nullptr, m_translations.path());
    // Each value set here differs from the default of a new model, so an element that load skipped
    // would show up as a difference when the two saved lists are compared.
    model.setLanguage(QStringLiteral("pt"));
    model.setCountryCode(QStringLiteral("br"));
    model.setDateFormat(QStringLiteral("yyyy-MM-dd"));
    model.setTime24(true);
    model.setWeightUnits(units::weight::Pounds);
    const QStringList saved = regionalSaved(model);
    QVERIFY(saved.contains(QStringLiteral("TimeFormat=hh:mm")));
    QVERIFY(saved.contains(QStringLiteral("Time24Hour=true")));

    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Settings"));
    // Saved a second time because regionalSaved returns only strings, while load needs the DOM
    // element.
    model.save(root, document, false);
    RegionalSettingsModel back(nullptr, m_translations.path());
    // The spies are attached before load, as a signal emitted earlier would be missed and the zero
    // below would prove nothing.
    QSignalSpy language(&back, &RegionalSettingsModel::langaugeChanged);
    QSignalSpy country(&back, &RegionalSettingsModel::countryCodeChanged);
    QVERIFY(back.load(nullptr, root.firstChildElement(), false));
    QCOMPARE(regionalSaved(back), saved);
    // Loading never announces a language or a country.
    QCOMPARE(language.count() + country.count(), 0);
}

void TestRegionalSettings::olderDocumentGetsTheSlashedFormat()
{
    RegionalSettingsModel model(nullptr, m_translations.path());
    QSignalSpy changed(&model, &RegionalSettingsModel::dateFormatChanged);
    QVERIFY(regionalLoad(model, QStringLiteral("<RegionalSettings>"
                                               "<SupportedDateFormats>[dd-MM-yyyy,dd-MM-yy]</SupportedDateFormats>"
                                               "<DateFormat>dd-MM-yyyy</DateFormat></RegionalSettings>")));
    // An element without a version attribute gets "dd/MM/yyyy" put in front of its own list, and
    // that format also replaces the one the document chose.
    QCOMPARE(model.supportedDateFormats(), (QStringList {"dd/MM/yyyy", "dd-MM-yyyy", "dd-MM-yy"}));
    QCOMPARE(model.customDateFormat(), QStringLiteral("dd/MM/yyyy"));
    // Listeners hear both steps: first the "dd-MM-yyyy" read from the document, then the slashed
    // format that overrides it. The last signal therefore matches what customDateFormat() answers.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("dd-MM-yyyy"));
    QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("dd/MM/yyyy"));

    // The same element with a version is taken as it is.
    RegionalSettingsModel current(nullptr, m_translations.path());
    QVERIFY(regionalLoad(current, QStringLiteral("<RegionalSettings version=\"1\">"
                                                 "<SupportedDateFormats>[dd-MM-yyyy,dd-MM-yy]</SupportedDateFormats>"
                                                 "<DateFormat>dd-MM-yyyy</DateFormat></RegionalSettings>")));
    QCOMPARE(current.customDateFormat(), QStringLiteral("dd-MM-yyyy"));
}

void TestRegionalSettings::unknownUnitsAreKeptAndTold()
{
    RegionalSettingsModel model(nullptr, m_translations.path());
    // Pounds is not the default, so finding it after the load shows that the old value was kept
    // and not reset to kilograms. The spy is made after this call, so its signal is not counted.
    model.setWeightUnits(units::weight::Pounds);
    QSignalSpy units(&model, &RegionalSettingsModel::weightUnitsUpdated);
    QVERIFY(regionalLoad(model, QStringLiteral("<RegionalSettings version=\"1\"><WeightUnits>stone</WeightUnits>"
                                               "</RegionalSettings>")));
    QCOMPARE(model.weightUnits(), units::weight::Pounds);
    // Unlike setWeightUnits, which is silent when the value stays the same, a load with an unknown
    // unit emits the signal and passes the unit still in force.
    QCOMPARE(units.count(), 1);
    QCOMPARE(units.at(0).at(0).toInt(), int(units::weight::Pounds));
}

void TestRegionalSettings::documentChoosesOnlyOfferedValues_data()
{
    QTest::addColumn<QString>("element");
    // One entry that regionalSaved must contain after the load: the value from the document if it
    // was taken, otherwise the default. The refused column tells whether the log must report a
    // refusal.
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("refused");
    QTest::newRow("installed language") << "<Language>pt</Language>" << "Language=pt" << false;
    QTest::newRow("language not installed") << "<Language>de</Language>" << "Language=en" << true;
    QTest::newRow("language as a path") << "<Language>../../tmp/x</Language>" << "Language=en" << true;
    QTest::newRow("supported country") << "<CountryCode>us</CountryCode>" << "CountryCode=us" << false;
    // An empty country code is accepted and saved as empty; it does not count as an unsupported
    // one and does not fall back to "nz".
    QTest::newRow("other country") << "<CountryCode></CountryCode>" << "CountryCode=" << false;
    QTest::newRow("unsupported country") << "<CountryCode>xx' OR '1'='1</CountryCode>" << "CountryCode=nz" << true;
    QTest::newRow("offered date format") << "<DateFormat>MM-dd-yyyy</DateFormat>" << "DateFormat=MM-dd-yyyy"
                                         << false;
    QTest::newRow("date format not offered") << "<DateFormat>dd.MM.yyyy</DateFormat>" << "DateFormat=dd/MM/yyyy"
                                             << true;
    // A list in the document may bring formats that the model did not start with, such as "d M
    // yyyy", and it then replaces the whole default list.
    QTest::newRow("format list of safe formats")
        << "<SupportedDateFormats>[dd/MM/yyyy,dd.MM.yy,d M yyyy]</SupportedDateFormats>"
        << "SupportedDateFormats=[dd/MM/yyyy,dd.MM.yy,d M yyyy]" << false;
    // One unacceptable entry refuses the list as a whole. The valid "dd/MM/yyyy" next to it is not
    // taken alone: all five default formats stay.
    QTest::newRow("format list with quoted text")
        << "<SupportedDateFormats>[dd/MM/yyyy,'x'yyyy]</SupportedDateFormats>"
        << "SupportedDateFormats=[dd/MM/yyyy,dd-MM-yyyy,dd-MM-yy,yyyy-MM-dd,MM-dd-yyyy]" << true;
    QTest::newRow("empty format list") << "<SupportedDateFormats>[]</SupportedDateFormats>"
                                       << "SupportedDateFormats=[dd/MM/yyyy,dd-MM-yyyy,dd-MM-yy,yyyy-MM-dd,MM-dd-yyyy]"
                                       << true;
}

void TestRegionalSettings::documentChoosesOnlyOfferedValues()
{
    QFETCH(QString, element);
    QFETCH(QString, saved);
    QFETCH(bool, refused);
    RegionalSettingsModel model(nullptr, m_translations.path());
    // The log keeps growing from row to row, so its length is noted first and only the text added
    // after this point is searched. Without that, one refused row would make later accepted rows
    // fail.
    const int logBefore = TestSupport::logText().size();
    // The load succeeds even when a value is refused: a refusal drops that value only, not the
    // document.
    QVERIFY(regionalLoad(model, QStringLiteral("<RegionalSettings version=\"1\">") + element
                                    + QStringLiteral("</RegionalSettings>")));
    QVERIFY2(regionalSaved(model).contains(saved), qPrintable(regionalSaved(model).join(QLatin1Char(' '))));
    QCOMPARE(TestSupport::logText().mid(logBefore).contains(QStringLiteral("RegionalSettingsModel::load - refused")),
             refused);
}

// Written out so that a TestBoard exists for the whole run beside the application object. Locals
// are destroyed in reverse order, so the test object and its temporary directory go first, then
// the board, then the application.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    TestBoard board;
    TestRegionalSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_regionalsettings.moc"
