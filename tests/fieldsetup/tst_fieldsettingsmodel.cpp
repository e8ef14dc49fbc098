// The field settings as the "FieldSettings" element of the settings
// documents: what a fresh model writes, what loading each kind of element
// does (as a table), the display sizes keyed by label in a favourite, the
// setters' saves and signals, and the save of a curve reset inside a load
// that waits for the restore to end.

#include "../fieldlayout/layouttestdb.h"

#include "database/animaltablemodel.h"
#include "fieldsetup/fieldsettingsmodel.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The caller supplies the document, so the tree around the returned element lives as long as the
// caller keeps it. The element is null if the model wrote no "FieldSettings".
QDomElement fieldSettingsSaved(FieldSettingsModel& model, bool favourite, QDomDocument& document)
{
    QDomElement root = document.createElement(QStringLiteral("Settings"));
    document.appendChild(root);
    model.save(root, document, favourite);
    return root.firstChildElement(QStringLiteral("FieldSettings"));
}

// The inner text must be well-formed XML, as it is parsed together with the element around it. The
// caller keeps the document for the same reason as in fieldSettingsSaved().
QDomElement fieldSettingsParsed(const QString& inner, QDomDocument& document)
{
    document.setContent(QStringLiteral("<FieldSettings>%1</FieldSettings>").arg(inner));
    return document.documentElement();
}

QString fieldSettingsSizeText(const QDomElement& element, const QString& key)
{
    const QDomElement map = element.firstChildElement(QStringLiteral("FieldsDisplay")).firstChildElement(QStringLiteral("map"));
    for (QDomElement value = map.firstChildElement(QStringLiteral("value")); !value.isNull();
         value = value.nextSiblingElement(QStringLiteral("value"))) {
        if (value.attribute(QStringLiteral("key")) == key)
            return value.text();
    }
    // Reached when no value has the key. QString() compares equal to an empty text too, so a check
    // against it also holds for a value element without content.
    return QString();
}

QString fieldSettingsSettingsFile()
{
    // Resolved against the current directory at each call, so the path follows the directory in
    // force when a test asks for it.
    return QDir::current().absoluteFilePath(QuorvelApp::kCurrentSettingsFile);
}

} // namespace

class TestFieldSettingsModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void freshModelWrites();
    void loads_data();
    void loads();
    void displaySizesRoundTrip();
    void favouriteKeysByLabel();
    void favouriteOutlivesAChangeOfLanguage();
    void settersSaveAndSignal();
    void resetAtDefaultOnlySignals();
    void resetInsideLoadSavedAfterRestore();
    void oneModelForTheApplication();

private:
    // Gives each test function and data row its own application objects. Tests that go through
    // app() therefore start from a model that no earlier test has changed.
    std::unique_ptr<LayoutTestDb> m_db;
};

void TestFieldSettingsModel::init()
{
    m_db = std::make_unique<LayoutTestDb>();
    QVERIFY(m_db->isOpen());
}

void TestFieldSettingsModel::cleanup()
{
    m_db.reset();
}

void TestFieldSettingsModel::freshModelWrites()
{
    // The default target date is one month from the moment the model is built. Readings taken on
    // both sides of the constructor bracket it without needing an exact time.
    const qint64 before = QDateTime::currentDateTime().addMonths(1).toMSecsSinceEpoch();
    FieldSettingsModel model;
    const qint64 after = QDateTime::currentDateTime().addMonths(1).toMSecsSinceEpoch();
    QDomDocument document;
    const QDomElement element = fieldSettingsSaved(model, false, document);
    QVERIFY(!element.isNull());
    QVERIFY(!element.hasAttribute(QStringLiteral("version")));
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names << child.tagName();
    // The comparison covers the order of the elements as well as their presence.
    QCOMPARE(names, (QStringList{"CarcassWeightPercent", "TargetWeightBreedWeights", "TargetWeightInDTT", "TargetDate",
                                 "BreedAges", "BreedAgePercentages", "FieldsDisplay"}));
    QCOMPARE(element.firstChildElement(QStringLiteral("CarcassWeightPercent")).text(), QStringLiteral("50"));
    QCOMPARE(element.firstChildElement(QStringLiteral("TargetWeightInDTT")).text(), QStringLiteral("100"));
    const qint64 date = element.firstChildElement(QStringLiteral("TargetDate")).text().toLongLong();
    QVERIFY(date >= before && date <= after);
    // A fresh model writes empty vectors, not the default curve. Loading them back is the "empty
    // vectors" row of loads_data().
    QCOMPARE(element.firstChildElement(QStringLiteral("BreedAges")).text(), QStringLiteral("[]"));
    QCOMPARE(element.firstChildElement(QStringLiteral("BreedAgePercentages")).text(), QStringLiteral("[]"));
    const QDomElement weights = element.firstChildElement(QStringLiteral("TargetWeightBreedWeights"));
    QVERIFY(!weights.firstChildElement(QStringLiteral("map")).isNull());
    // With no breed weights the map element is still written, just without children.
    QVERIFY(!weights.firstChildElement(QStringLiteral("map")).hasChildNodes());
    QVERIFY(!element.firstChildElement(QStringLiteral("FieldsDisplay")).firstChildElement(QStringLiteral("map")).isNull());
}

void TestFieldSettingsModel::loads_data()
{
    QTest::addColumn<QString>("inner");
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("dtt");
    QTest::addColumn<QString>("ages");
    QTest::addColumn<QString>("fractions");
    QTest::addColumn<bool>("reset");
    // The curve every row with a reset must end with: six ages paired by position with six
    // fractions, so 3 goes with 0.2 and 72 with 1.
    const QString defaultAges = QStringLiteral("3,6,9,15,22,72");
    const QString defaultFractions = QStringLiteral("0.2,0.3,0.4,0.6,0.9,1");
    // The element has no curve, so the curve is reset, while the 120 set before the load stays
    // because nothing replaces it.
    QTest::newRow("only the carcass percentage")
        << "<CarcassWeightPercent>60</CarcassWeightPercent>" << 60.0 << 120 << defaultAges << defaultFractions << true;
    // Three ages and three fractions have equal lengths, so the curve is taken as it is and no
    // reset is signalled, although it is shorter than the default one.
    QTest::newRow("three points kept")
        << "<BreedAges>[3,6,9]</BreedAges><BreedAgePercentages>[0.2,0.5,1]</BreedAgePercentages>" << 55.0 << 120
        << "3,6,9" << "0.2,0.5,1" << false;
    // Three ages against two fractions cannot be paired, so both vectors are replaced by the
    // defaults and not just the short one.
    QTest::newRow("fractions missing one")
        << "<BreedAges>[3,6,9]</BreedAges><BreedAgePercentages>[0.2,0.5]</BreedAgePercentages>" << 55.0 << 120
        << defaultAges << defaultFractions << true;
    QTest::newRow("empty vectors as a fresh model writes")
        << "<BreedAges>[]</BreedAges><BreedAgePercentages>[]</BreedAgePercentages>" << 55.0 << 120 << defaultAges
        << defaultFractions << true;
    // Text that is not a number loads as 0. The element is present, so the earlier 120 is not
    // kept.
    QTest::newRow("a number that is none") << "<TargetWeightInDTT>heavy</TargetWeightInDTT>" << 55.0 << 0 << defaultAges
                                           << defaultFractions << true;
    QTest::newRow("unknown elements ignored")
        << "<Other>1</Other><TargetWeightInDTT>80</TargetWeightInDTT>" << 55.0 << 80 << defaultAges << defaultFractions
        << true;
}

void TestFieldSettingsModel::loads()
{
    QFETCH(QString, inner);
    QFETCH(double, percent);
    QFETCH(int, dtt);
    QFETCH(QString, ages);
    QFETCH(QString, fractions);
    QFETCH(bool, reset);
    FieldSettingsModel model;
    // These values differ from those of a fresh model, 50 and 100, so the checks can tell a value
    // kept by the load from one put back to its default.
    model.setCarcassWeightPercent(55.0);
    model.setTargetWeightInDTT(120);
    model.setTargetWeightBreedWeights({{QStringLiteral("Angus"), 600}});
    model.setFieldDisplaySize(QStringLiteral("breed"), FieldSettingsModel::Large);
    // Attached after the setters, so its count covers the signals of the load alone.
    QSignalSpy resets(&model, &IFieldSettingsModel::targetWeightPercentagesReset);
    QDomDocument document;
    QVERIFY(model.load(nullptr, fieldSettingsParsed(inner, document), false));
    QCOMPARE(model.carcassWeightPercent(), percent);
    QCOMPARE(model.targetWeightInDTT(), dtt);
    // No row contains breed weights, so the entry for "Angus" has to survive each load.
    QCOMPARE(model.targetWeightBreedWeights().value(QStringLiteral("Angus")).toInt(), 600);
    // The display sizes are cleared by every load.
    QCOMPARE(model.getFieldDisplaySize(QStringLiteral("breed")), FieldSettingsModel::Normal);
    QStringList ageTexts;
    for (int age : model.targetWeightAges())
        ageTexts << QString::number(age);
    QStringList fractionTexts;
    for (double fraction : model.targetWeightPercentages())
        fractionTexts << QString::number(fraction);
    QCOMPARE(ageTexts.join(QLatin1Char(',')), ages);
    QCOMPARE(fractionTexts.join(QLatin1Char(',')), fractions);
    QCOMPARE(resets.count(), reset ? 1 : 0);
}

void TestFieldSettingsModel::displaySizesRoundTrip()
{
    FieldSettingsModel model;
    QCOMPARE(model.getFieldDisplaySize(QStringLiteral("breed")), FieldSettingsModel::Normal);
    model.setFieldDisplaySize(QStringLiteral("breed"), FieldSettingsModel::ExtraLarge);
    model.setFieldDisplaySize(QStringLiteral("dob"), FieldSettingsModel::Large);
    QDomDocument document;
    const QDomElement element = fieldSettingsSaved(model, false, document);
    // Sizes are stored as words, not as enum numbers. A renamed word would make older documents
    // fall back to normal, as "huge" does below.
    QCOMPARE(fieldSettingsSizeText(element, QStringLiteral("breed")), QStringLiteral("extra_large"));
    QCOMPARE(fieldSettingsSizeText(element, QStringLiteral("dob")), QStringLiteral("large"));
    FieldSettingsModel reread;
    QVERIFY(reread.load(nullptr, element, false));
    QCOMPARE(reread.getFieldDisplaySize(QStringLiteral("breed")), FieldSettingsModel::ExtraLarge);
    QCOMPARE(reread.getFieldDisplaySize(QStringLiteral("dob")), FieldSettingsModel::Large);
    // An unknown size text shows as normal.
    QDomDocument other;
    QVERIFY(reread.load(nullptr,
                        fieldSettingsParsed(QStringLiteral("<FieldsDisplay><map><value key=\"dob\">huge</value></map>"
                                                           "</FieldsDisplay>"),
                                            other),
                        false));
    QCOMPARE(reread.getFieldDisplaySize(QStringLiteral("dob")), FieldSettingsModel::Normal);
}

void TestFieldSettingsModel::favouriteKeysByLabel()
{
    IFieldManager* manager = m_db->app()->fieldManager();
    // New columns go into the animal table through its table model.
    const std::unique_ptr<AnimalTableModel> animals(
        AnimalTableModel::Initialise(nullptr, m_db->manager(), m_db->fat(), Database::m_instance->m_animalTablePublisher,
                                     m_db->app()->featureModel()));
    // The new field gets a name of its own that differs from the label "Colour". The test works
    // through colour->name() and does not assume what it is.
    const FieldPtr colour = manager->addField(FieldLocation::AnimalTable, QStringLiteral("Colour"));
    QVERIFY(colour);
    FieldSettingsModel model;
    model.setFieldDisplaySize(colour->name(), FieldSettingsModel::Large);
    // A size can be set for a name that no field has. The model keeps it, but a favourite has no
    // label to write it under.
    model.setFieldDisplaySize(QStringLiteral("nosuchcolumn"), FieldSettingsModel::ExtraLarge);
    QDomDocument document;
    const QDomElement element = fieldSettingsSaved(model, true, document);
    QCOMPARE(fieldSettingsSizeText(element, QStringLiteral("Colour")), QStringLiteral("large"));
    // For this added field the favourite uses the label as its key, so the name must not appear as
    // a second one.
    QCOMPARE(fieldSettingsSizeText(element, colour->name()), QString());
    QCOMPARE(fieldSettingsSizeText(element, QStringLiteral("nosuchcolumn")), QString());
    // What is not in the document stays in memory.
    QCOMPARE(model.getFieldDisplaySize(QStringLiteral("nosuchcolumn")), FieldSettingsModel::ExtraLarge);

    // Another unit: its field of that label (any case) gets the size under
    // its own name; a label matching nothing is dropped; a name is kept.
    QDomDocument other;
    // A second model on the same field manager plays the other unit, so "COLOUR" is looked up
    // among the same fields.
    FieldSettingsModel unit;
    QVERIFY(unit.load(nullptr,
                      fieldSettingsParsed(QStringLiteral("<FieldsDisplay><map><value key=\"COLOUR\">extra_large</value>"
                                                         "<value key=\"Horns\">large</value>"
                                                         "<value key=\"breed\">large</value></map></FieldsDisplay>"),
                                          other),
                      true));
    // "COLOUR" matches the label "Colour" without regard to case, and the size is then found under
    // the field's name.
    QCOMPARE(unit.getFieldDisplaySize(colour->name()), FieldSettingsModel::ExtraLarge);
    QCOMPARE(unit.getFieldDisplaySize(QStringLiteral("breed")), FieldSettingsModel::Large);
    QCOMPARE(unit.getFieldDisplaySize(QStringLiteral("Horns")), FieldSettingsModel::Normal);
    QDomDocument again;
    // An ordinary save writes the keys as the model holds them. A label left in memory as a key,
    // such as "Horns", would show up here even if reading its size looked normal.
    const QDomElement current = fieldSettingsSaved(unit, false, again);
    QCOMPARE(fieldSettingsSizeText(current, QStringLiteral("Horns")), QString());
    QCOMPARE(fieldSettingsSizeText(current, QStringLiteral("COLOUR")), QString());
}

// A change of language renames the built-in fields: a favourite saved
// before it keys them by name, so that it still finds them.
void TestFieldSettingsModel::favouriteOutlivesAChangeOfLanguage()
{
    const FieldPtr breed = m_db->app()->fieldManager()->getField(QStringLiteral("breed"), false);
    QVERIFY(breed);
    // Sets a known label first, so that the later change to "Rasse" is a real change whatever
    // label the field had at the start.
    breed->setLabel(QStringLiteral("Breed"));
    FieldSettingsModel model;
    model.setFieldDisplaySize(QStringLiteral("breed"), FieldSettingsModel::Large);
    QDomDocument document;
    const QDomElement element = fieldSettingsSaved(model, true, document);
    // Renamed between save and load. A favourite keyed by the label "Breed" would now match no
    // field and the size would be dropped.
    breed->setLabel(QStringLiteral("Rasse"));
    FieldSettingsModel unit;
    QVERIFY(unit.load(nullptr, element, true));
    QCOMPARE(unit.getFieldDisplaySize(QStringLiteral("breed")), FieldSettingsModel::Large);
}

void TestFieldSettingsModel::settersSaveAndSignal()
{
    // The application's own model, so the effect of a setter can be seen in the settings file.
    FieldSettingsModel* model = m_db->app()->fieldSettingsModel();
    QSignalSpy percent(model, &IFieldSettingsModel::carcassWeightPercentChanged);
    QSignalSpy date(model, &IFieldSettingsModel::targetDateChanged);
    // A file left from the setup would make the existence checks below meaningless, so it goes
    // first.
    QFile::remove(fieldSettingsSettingsFile());
    // 50 is already the value of a fresh model, so nothing changes: no signal and no save.
    model->setCarcassWeightPercent(50.0);
    QCOMPARE(percent.count(), 0);
    QVERIFY(!QFile::exists(fieldSettingsSettingsFile()));
    model->setCarcassWeightPercent(47.5);
    QCOMPARE(percent.count(), 1);
    QVERIFY(QFile::exists(fieldSettingsSettingsFile()));
    // Checks that the file was there and clears it in one step, so the next existence check speaks
    // for the next setter alone.
    QVERIFY(QFile::remove(fieldSettingsSettingsFile()));

    // The default date carries a time of day; a set date is local midnight.
    const QDate day(2027, 3, 14);
    model->setTargetDate(day);
    QCOMPARE(date.count(), 1);
    QCOMPARE(model->targetDate(), day);
    QVERIFY(QFile::remove(fieldSettingsSettingsFile()));
    // The same day gives the same midnight, so the value is unchanged. The spy adds up over the
    // whole test, and its count stays at 1.
    model->setTargetDate(day);
    QCOMPARE(date.count(), 1);
    QVERIFY(!QFile::exists(fieldSettingsSettingsFile()));
    // A display size waits for the next save.
    model->setFieldDisplaySize(QStringLiteral("breed"), FieldSettingsModel::Large);
    QVERIFY(!QFile::exists(fieldSettingsSettingsFile()));
}

void TestFieldSettingsModel::resetAtDefaultOnlySignals()
{
    FieldSettingsModel* model = m_db->app()->fieldSettingsModel();
    // Puts the default curve in place and saves it; a fresh model still has empty vectors. The
    // tested call is the second one, which finds the default already there.
    model->resetTargetWeightBreedAgePercentages();
    // Fails if the first reset saved nothing. It also clears the file, so that a save by the
    // second reset would be noticed.
    QVERIFY(QFile::remove(fieldSettingsSettingsFile()));
    QSignalSpy changed(model, &IFieldSettingsModel::targetWeightPercentagesChanged);
    QSignalSpy reset(model, &IFieldSettingsModel::targetWeightPercentagesReset);
    model->resetTargetWeightBreedAgePercentages();
    // The two signals are separate: a reset that changes nothing is still reported as a reset, but
    // not as a change of the percentages.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(reset.count(), 1);
    QVERIFY(!QFile::exists(fieldSettingsSettingsFile()));
}

void TestFieldSettingsModel::resetInsideLoadSavedAfterRestore()
{
    FieldSettingsModel* model = m_db->app()->fieldSettingsModel();
    QFile::remove(fieldSettingsSettingsFile());
    QDomDocument document;
    // The document has no curve, so the load resets it to the default, and that change has to be
    // saved.
    QVERIFY(model->load(nullptr, fieldSettingsParsed(QStringLiteral("<CarcassWeightPercent>60</CarcassWeightPercent>"),
                                                     document),
                        false));
    // Not while the document is still being restored ...
    QVERIFY(!QFile::exists(fieldSettingsSettingsFile()));
    // ... but once the restore has returned to the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(fieldSettingsSettingsFile()), 10000);
    // Opened only after the wait has seen the file, and read as raw bytes because the checks look
    // for literal pieces of the XML.
    QFile file(fieldSettingsSettingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.contains("<BreedAges>[3,6,9,15,22,72]</BreedAges>"), text.constData());
    // The loaded 60 is in the same file as the default curve, so the save took the state after the
    // load and did not write the old percentage back.
    QVERIFY(text.contains("<CarcassWeightPercent>60</CarcassWeightPercent>"));
}

void TestFieldSettingsModel::oneModelForTheApplication()
{
    QuorvelApp* app = m_db->app();
    // The static accessor and the application must return the same object, or settings changed
    // through one would not be seen through the other.
    QCOMPARE(FieldSettingsModel::instance(), app->fieldSettingsModel());
    QCOMPARE(app->fieldSettingsModel()->parent(), m_db->parent());
    bool listed = false;
    // Favourites are saved and restored through this list. The cast gives the address of the
    // model's FavouriteClient base, the type of pointer the list holds, so the comparison is
    // between like pointers.
    for (FavouriteClient* client : app->favouriteClients())
        listed = listed || client == static_cast<FavouriteClient*>(app->fieldSettingsModel());
    QVERIFY(listed);
}

QTEST_MAIN(TestFieldSettingsModel)
#include "tst_fieldsettingsmodel.moc"
