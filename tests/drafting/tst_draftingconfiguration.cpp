/*
 * Takes DraftingConfiguration from its fresh values through saving, loading, copying and the
 * conversion of legacy elements. The tests give it a field manager from one shared fixture, feed
 * it XML through load() or rules built by rangeRule(), and compare the resulting rules, settings
 * and signal counts. Version 1 elements hold attributes and DraftRule children; legacy ones hold
 * child elements with bracketed lists and tables, which loading turns into the same kind of rules.
 * In the simple visualisation loading also repairs ranges, so the expected rules depend on that
 * setting. The fixture is created before the first test and must outlive the configurations, which
 * are local to the tests.
 */
#include "drafting/abstracttypeoperator.h"
#include "drafting/draftingconfiguration.h"
#include "settings/favouritecontainer.h"

#include "drafting_fixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace draftingtest;
using Config = DraftingConfiguration;

namespace {


// Parses into a document owned by the caller, so that the tree lasts as long as the returned
// element is in use. Text that is not well formed gives a null element, which load() tests for.
QDomElement parseElement(QDomDocument& document, const QString& text)
{
    if (!document.setContent(text))
        return QDomElement();
    return document.documentElement();
}

// Returns the names sorted, because a QDomNamedNodeMap promises no order of its own. The expected
// lists in the tests therefore have to be sorted too.
QStringList attributeNames(const QDomElement& element)
{
    QStringList names;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.size(); ++i)
        names << attributes.item(i).nodeName();
    // The sort is case-sensitive and puts capitals first: draftArrows, draftVisualisation, then
    // draftingEnabled.
    names.sort();
    return names;
}

} // namespace

// The drafting configuration: its values, its settings element (version 1
// written, version 0 converted) and its copy in a session environment.
class TestDraftingConfiguration : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls these two slots by name, once before the first test and once after the last.
    void initTestCase();
    void cleanupTestCase();

    void freshConfiguration();
    void freshElementAsStored();
    void savesAndLoadsBack_data();
    void savesAndLoadsBack();
    void rulesReadBackOverRestarts_data();
    void rulesReadBackOverRestarts();
    void missingAttributes();
    void settersAnnounceChanges();
    void modeAndVisualisationTexts();
    void repairsTwoWayRanges_data();
    void repairsTwoWayRanges();
    void repairsRangesWithoutOperators();
    void rulesVisualisationLoadsUnchanged();
    void sessionEnvironmentCopy();
    void cloneCopiesEverything();
    void convertsNWayRanges();
    void nWayCountsBelowTwoAsTwo();
    void moreDirectionsThanWays();
    void convertsRuleTables_data();
    void convertsRuleTables();
    void repairsFavouriteTables();
    void invalidLegacyConfiguration_data();
    void invalidLegacyConfiguration();
    void legacyTableRepair_data();
    void legacyTableRepair();

private:
    bool load(Config& config, const QString& elementText, bool favourite = false);
    DraftRule rangeRule(const QString& value, const QString& field, const QString& op, const QVariant& limit) const;

    // Held by pointer so that it can be opened and checked in initTestCase() and closed in
    // cleanupTestCase(), instead of living exactly as long as the test object.
    std::unique_ptr<Fixture> m_fixture;
};

// One board, database and catalogue for the whole run: no test changes them.
void TestDraftingConfiguration::initTestCase()
{
    m_fixture = std::make_unique<Fixture>();
    // A failure here keeps QtTest from running the tests, which could do nothing without the
    // catalogue.
    QVERIFY(m_fixture->isOpen());
}

void TestDraftingConfiguration::cleanupTestCase()
{
    m_fixture.reset();
}

// Loads a configuration from the text of one element, as a favourite or as current settings. It
// returns false for malformed text as well as for an element the configuration refuses, so a test
// that expects false has to be sure its XML is well formed.
bool TestDraftingConfiguration::load(Config& config, const QString& elementText, bool favourite)
{
    QDomDocument document;
    const QDomElement element = parseElement(document, elementText);
    if (element.isNull())
        return false;
    // The braces matter: with round brackets this line would declare a function taking a function,
    // not a container.
    FavouriteContainer scratch{QString()};
    scratch.setName(QStringLiteral("Test favourite"));
    return config.load(&scratch, element, favourite);
}

// Builds a rule with a single condition. The draft value holds direction and label in one text,
// such as "1 (Light)".
DraftRule TestDraftingConfiguration::rangeRule(const QString& value, const QString& field, const QString& op,
                                               const QVariant& limit) const
{
    DraftRule rule(m_fixture->fieldManager());
    rule.fromDraftValue(value);
    // Relies on the rule already having a condition at this point, since first() must not be
    // called on an empty list. The reference changes that condition in place.
    DraftCondition& condition = rule.conditions().first();
    // An empty name leaves the condition without a field, as the tests need for a closing rule
    // such as "S ()".
    if (!field.isEmpty())
        condition.setField(field);
    condition.setOperatorText(op);
    condition.setValue(limit);
    return rule;
}

void TestDraftingConfiguration::freshConfiguration()
{
    Config config(m_fixture->fieldManager(), nullptr);
    // Created after the configuration, so it counts signals from here on. Reading the values below
    // must not emit any.
    QSignalSpy changed(&config, &Config::changed);
    QVERIFY(!config.isDraftingEnabled());
    QCOMPARE(config.draftingMode(), Config::DRAFTING_AUTO_NO_ID);
    QCOMPARE(config.draftingVisualisation(), Config::DRAFTING_SIMPLE);
    QVERIFY(config.usesArrows());
    // The right arrow with an empty label: the brackets stay even when there is nothing in them.
    QCOMPARE(config.noEIDDirection(), QStringLiteral("-3 ()"));
    QCOMPARE(config.draftingRules().rules().size(), 3);
    QCOMPARE(config.rootNode(), QStringLiteral("DraftingSetupModel"));
    QVERIFY(config.handles(QStringLiteral("DraftingSetupModel")));
    QCOMPARE(changed.count(), 0);
}

// Pins the stored form attribute by attribute, so that a renamed, added or dropped attribute shows
// up here, and then loads the element back.
void TestDraftingConfiguration::freshElementAsStored()
{
    Config config(m_fixture->fieldManager(), nullptr);
    QDomDocument document;
    QDomElement settings = document.createElement(QStringLiteral("Settings"));
    document.appendChild(settings);
    QVERIFY(config.save(settings, document, false));

    const QDomElement element = settings.firstChildElement();
    QCOMPARE(element.tagName(), QStringLiteral("DraftingSetupModel"));
    QCOMPARE(attributeNames(element), (QStringList{"draftArrows", "draftVisualisation", "draftingEnabled",
                                                   "draftingMode", "noEIDDirection", "version"}));
    QCOMPARE(element.attribute(QStringLiteral("version")), QStringLiteral("1"));
    QCOMPARE(element.attribute(QStringLiteral("draftingEnabled")), QStringLiteral("false"));
    QCOMPARE(element.attribute(QStringLiteral("draftingMode")), QStringLiteral("DRAFTING_AUTO_NO_ID"));
    QCOMPARE(element.attribute(QStringLiteral("draftVisualisation")), QStringLiteral("DRAFTING_SIMPLE"));
    QCOMPARE(element.attribute(QStringLiteral("draftArrows")), QStringLiteral("true"));
    QCOMPARE(element.attribute(QStringLiteral("noEIDDirection")), QStringLiteral("-3 ()"));

    const QDomNodeList rules = element.childNodes();
    // The three fresh rules are written although they are still empty, each with one condition
    // that names no field.
    QCOMPARE(rules.size(), 3);
    for (int i = 0; i < rules.size(); ++i) {
        const QDomElement rule = rules.at(i).toElement();
        QCOMPARE(rule.tagName(), QStringLiteral("DraftRule"));
        QCOMPARE(attributeNames(rule), (QStringList{"direction", "label", "version"}));
        // Rules carry a version number of their own, 0, independent of the 1 on the enclosing
        // element.
        QCOMPARE(rule.attribute(QStringLiteral("version")), QStringLiteral("0"));
        // attribute() gives an empty text for a missing attribute as well, so this line alone
        // would not prove that the attribute is there. The list of names compared above does.
        QCOMPARE(rule.attribute(QStringLiteral("direction")), QString());
        QCOMPARE(rule.attribute(QStringLiteral("label")), QString());
        QCOMPARE(rule.childNodes().size(), 1);
        const QDomElement condition = rule.firstChildElement();
        QCOMPARE(condition.tagName(), QStringLiteral("DraftCondition"));
        QCOMPARE(attributeNames(condition), (QStringList{"field", "operator", "value", "version"}));
        QCOMPARE(condition.attribute(QStringLiteral("field")), QString());
        QCOMPARE(condition.attribute(QStringLiteral("operator")), QString());
        QCOMPARE(condition.attribute(QStringLiteral("value")), QString());
    }

    Config loaded(m_fixture->fieldManager(), nullptr);
    // Set against the stored value first, so that the check after loading shows that the stored
    // "false" was applied and not just the fresh value left alone.
    loaded.setDraftingEnabled(true);
    FavouriteContainer scratch{QString()};
    QVERIFY(loaded.load(&scratch, element, false));
    QVERIFY(!loaded.isDraftingEnabled());
    QCOMPARE(loaded.draftingRules().rules().size(), 3);
    QCOMPARE(loaded.noEIDDirection(), QStringLiteral("-3 ()"));
}

void TestDraftingConfiguration::savesAndLoadsBack_data()
{
    QTest::addColumn<bool>("favourite");
    QTest::newRow("current settings") << false;
    QTest::newRow("favourite") << true;
}

void TestDraftingConfiguration::savesAndLoadsBack()
{
    QFETCH(bool, favourite);

    Config config(m_fixture->fieldManager(), nullptr);
    // Each setting is moved away from its fresh value: enabled, mode, visualisation, arrows and
    // the direction for animals without a tag. One that is not saved or not loaded would then show
    // its fresh value below.
    config.setDraftingEnabled(true);
    config.setDraftingMode(Config::DRAFTING_AUTO_WITH_ID_TIMEOUT);
    config.setDraftingVisualisation(Config::DRAFTING_RULES);
    config.setUsesArrows(false);
    // The comma in the label tests the escaping, since a comma is stored with a ^ in front of it.
    config.setNoEIDDirection(QStringLiteral("7 (No tag, late)"));
    // rules() gives access to the list itself, so clearing it removes the three fresh rules before
    // the new ones are added.
    config.draftingRules().rules().clear();
    config.draftingRules().rules() << rangeRule(QStringLiteral("1 (Light)"), kWeight, kLess, QVariant("300"))
                                   << rangeRule(QStringLiteral("2 ()"), kNote, QStringLiteral("(Contains)"),
                                                QVariant("lame"))
                                   << rangeRule(QStringLiteral("S ()"), QString(), QString(), QVariant());

    QDomDocument document;
    QDomElement settings = document.createElement(QStringLiteral("Settings"));
    document.appendChild(settings);
    QVERIFY(config.save(settings, document, favourite));
    // Going through text and a second document also covers the escaping and parsing of the XML,
    // which handing over the element directly would skip.
    const QString text = document.toString();

    Config loaded(m_fixture->fieldManager(), nullptr);
    QSignalSpy changed(&loaded, &Config::changed);
    QDomDocument reread;
    QVERIFY(reread.setContent(text));
    FavouriteContainer scratch{QString()};
    QVERIFY(loaded.load(&scratch, reread.documentElement().firstChildElement(), favourite));
    // Loading replaces the values without emitting changed(), although the setters announce such
    // changes.
    QCOMPARE(changed.count(), 0);
    QVERIFY(loaded.isDraftingEnabled());
    QCOMPARE(loaded.draftingMode(), Config::DRAFTING_AUTO_WITH_ID_TIMEOUT);
    QCOMPARE(loaded.draftingVisualisation(), Config::DRAFTING_RULES);
    QVERIFY(!loaded.usesArrows());
    QCOMPARE(loaded.noEIDDirection(), QStringLiteral("7 (No tag, late)"));
    // Compares the rules of both configurations as tables of text; the checks below then look at
    // single rules, including the last one, which must still have no field.
    QCOMPARE(loaded.asVecVecStr(), config.asVecVecStr());
    const QList<DraftRule>& rules = loaded.draftingRules().rules();
    QCOMPARE(rules.size(), 3);
    QCOMPARE(rules.at(1).conditions().first().field()->name(), kNote);
    QCOMPARE(rules.at(1).conditions().first().operatorText(), QStringLiteral("(Contains)"));
    QCOMPARE(rules.at(2).draftValue(), QStringLiteral("S ()"));
    QVERIFY(!rules.at(2).conditions().first().field());
}

void TestDraftingConfiguration::rulesReadBackOverRestarts_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("favourite");

    // The ^ is itself the escape character of the stored text. Taking the escapes off once too
    // often would turn "x^^y" into "x^y", and a lone ^ has no character after it to protect.
    QTest::newRow("escape character twice") << "-1" << "x^^y" << false;
    QTest::newRow("escape character alone") << "-1" << "^" << false;
    // The text as typed contains something that looks like an XML entity. It must come back letter
    // for letter and not as "a&b".
    QTest::newRow("entity text") << "2" << "a&amp;b &lt" << false;
    QTest::newRow("list characters") << "3" << "[a,b]" << false;
    QTest::newRow("escape in the direction") << "^^7" << "" << false;
    // An empty direction must not take the label with it. The same case runs as a favourite too,
    // since favourites name their fields differently.
    QTest::newRow("label without direction") << "" << "Keep" << false;
    QTest::newRow("label without direction, favourite") << "" << "Keep" << true;
    QTest::newRow("escape in a favourite") << "-2" << "x^^y" << true;
}

void TestDraftingConfiguration::rulesReadBackOverRestarts()
{
    QFETCH(QString, direction);
    QFETCH(QString, label);
    QFETCH(bool, favourite);

    Config config(m_fixture->fieldManager(), nullptr);
    config.setDraftingVisualisation(Config::DRAFTING_RULES);
    config.draftingRules().rules().clear();
    // The rule starts from a null draft value, and direction and label are set separately, so a
    // text such as "^^7" reaches the rule without being parsed first.
    DraftRule rule = rangeRule(QString(), kNote, QStringLiteral("(Equals to)"), QVariant("lame"));
    rule.setDirection(direction);
    rule.setLabel(label);
    config.draftingRules().rules() << rule << rangeRule(QStringLiteral("S ()"), QString(), QString(), QVariant());

    // Each start reads the document the previous run wrote.
    const QString path = m_fixture->board().workDir() + QStringLiteral("/drafting.kvfav");
    // One round might hide an escaping that adds or removes a character each time. Over three
    // rounds, with the result of one written by the next, such a change would add up.
    for (int start = 1; start <= 3; ++start) {
        FavouriteContainer written(path);
        QVERIFY(written.save(&config, favourite));
        Config next(m_fixture->fieldManager(), nullptr);
        // A second container on the same path, so that the rules come from the file and not from
        // the container that wrote it.
        FavouriteContainer read(path);
        QVERIFY(read.restore(&next, favourite));
        const QList<DraftRule>& rules = next.draftingRules().rules();
        QCOMPARE(rules.size(), 2);
        QCOMPARE(rules.first().direction(), direction);
        QCOMPARE(rules.first().label(), label);
        // Checked before the field's name is read: on a null field the test ends here instead of
        // dereferencing the pointer.
        QVERIFY(rules.first().conditions().first().field());
        QCOMPARE(rules.first().conditions().first().field()->name(), kNote);
        // Hands the rules just read to the next round, which saves them again.
        config.cloneFrom(next);
    }
}

void TestDraftingConfiguration::missingAttributes()
{
    Config config(m_fixture->fieldManager(), nullptr);
    // Mode and visualisation are moved off their fresh values to show below that loading keeps
    // them rather than resetting them.
    config.setDraftingMode(Config::DRAFTING_MANUAL);
    config.setDraftingVisualisation(Config::DRAFTING_MULTI);
    QVERIFY(load(config, QStringLiteral("<DraftingSetupModel version=\"1\"/>")));
    // Missing attributes are not all treated alike: the two flags become false and the direction
    // empty, while mode and visualisation keep what they had. Arrows are on in a fresh
    // configuration, so the false here comes from loading.
    QVERIFY(!config.isDraftingEnabled());
    QVERIFY(!config.usesArrows());
    QCOMPARE(config.noEIDDirection(), QString());
    QCOMPARE(config.draftingMode(), Config::DRAFTING_MANUAL);
    QCOMPARE(config.draftingVisualisation(), Config::DRAFTING_MULTI);
    // The rules are replaced as a whole, so an element without DraftRule children leaves none, not
    // the three fresh ones.
    QVERIFY(config.draftingRules().rules().isEmpty());

    QVERIFY(load(config, QStringLiteral("<DraftingSetupModel version=\"1\" draftingEnabled=\"FALSE\" "
                                        "draftArrows=\"0\" draftingMode=\"DRAFTING_SOMETIMES\" "
                                        "draftVisualisation=\"drafting_rules\"/>")));
    // "FALSE" and "0" both read as false. An unknown mode and a name in the wrong case,
    // drafting_rules, match nothing and change nothing.
    QVERIFY(!config.isDraftingEnabled());
    QVERIFY(!config.usesArrows());
    QCOMPARE(config.draftingMode(), Config::DRAFTING_MANUAL);
    QCOMPARE(config.draftingVisualisation(), Config::DRAFTING_MULTI);

    QVERIFY(load(config, QStringLiteral("<DraftingSetupModel version=\"1\" draftingEnabled=\"yes\" "
                                        "draftArrows=\"1\" noEIDDirection=\"-1 (a^,b)\"/>")));
    // "yes" and "1" both read as true, and the ^ that protects the comma is taken off: "-1 (a^,b)"
    // becomes "-1 (a,b)".
    QVERIFY(config.isDraftingEnabled());
    QVERIFY(config.usesArrows());
    QCOMPARE(config.noEIDDirection(), QStringLiteral("-1 (a,b)"));
}

void TestDraftingConfiguration::settersAnnounceChanges()
{
    Config config(m_fixture->fieldManager(), nullptr);
    QSignalSpy changed(&config, &Config::changed);
    // These four calls set the values a fresh configuration already has, so they must stay silent.
    config.setDraftingMode(Config::DRAFTING_AUTO_NO_ID);
    config.setDraftingEnabled(false);
    config.setUsesArrows(true);
    config.setNoEIDDirection(QStringLiteral("-3 ()"));
    QCOMPARE(changed.count(), 0);
    // This setter emits even though the value stays the same, unlike the four above.
    config.setDraftingVisualisation(Config::DRAFTING_SIMPLE);
    QCOMPARE(changed.count(), 1);
    config.setDraftingMode(Config::DRAFTING_MANUAL);
    config.setDraftingEnabled(true);
    config.setUsesArrows(false);
    config.setNoEIDDirection(QStringLiteral("2 ()"));
    // One signal from the visualisation and one from each of the four real changes: 1 + 4 = 5.
    QCOMPARE(changed.count(), 5);
}

void TestDraftingConfiguration::modeAndVisualisationTexts()
{
    const QStringList modes{"DRAFTING_MANUAL", "DRAFTING_AUTO_NO_ID", "DRAFTING_AUTO_WITH_ID",
                            "DRAFTING_AUTO_WITH_ID_TIMEOUT"};
    // The index is cast to the enumeration, so the list has to name the modes in the order of
    // their values, 0 to 3.
    for (int i = 0; i < modes.size(); ++i) {
        QCOMPARE(Config::toString(static_cast<Config::DraftMode>(i)), modes.at(i));
        Config::DraftMode mode = Config::DRAFTING_MANUAL;
        Config::fromString(modes.at(i), mode);
        QCOMPARE(int(mode), i);
    }
    // 4 is one past the last mode; a value outside the enumeration gives a null text.
    QVERIFY(Config::toString(static_cast<Config::DraftMode>(4)).isNull());
    QCOMPARE(Config::toString(Config::DRAFTING_RULES), QStringLiteral("DRAFTING_RULES"));
    QVERIFY(Config::toString(static_cast<Config::DraftVisualisation>(-1)).isNull());
    Config::DraftVisualisation visualisation = Config::DRAFTING_MULTI;
    // Matching is case-sensitive, and a text that is not recognised leaves the variable as it was.
    // Callers can therefore pass in a default.
    Config::fromString(QStringLiteral("Drafting_Simple"), visualisation);
    QCOMPARE(visualisation, Config::DRAFTING_MULTI);
}

void TestDraftingConfiguration::repairsTwoWayRanges_data()
{
    QTest::addColumn<QString>("firstField");
    QTest::addColumn<QString>("secondField");
    QTest::addColumn<QString>("visualisation");
    QTest::addColumn<bool>("repaired");

    QTest::newRow("weight") << kWeight << kWeight << "DRAFTING_SIMPLE" << true;
    // Daily gain following weight is repaired just like weight following weight, whereas a score,
    // in the next row, is left alone.
    QTest::newRow("weight and daily gain") << kWeight << kDailyGain << "DRAFTING_SIMPLE" << true;
    QTest::newRow("other field") << kWeight << kScore << "DRAFTING_SIMPLE" << false;
    QTest::newRow("multi-criteria") << kWeight << kWeight << "DRAFTING_MULTI" << false;
}

// The last of two ranges has no upper limit of its own. With "less than 200" and "less than 300"
// the second rule loses operator and value, provided the visualisation is simple and the fields go
// together; otherwise it keeps both.
void TestDraftingConfiguration::repairsTwoWayRanges()
{
    QFETCH(QString, firstField);
    QFETCH(QString, secondField);
    QFETCH(QString, visualisation);
    QFETCH(bool, repaired);

    const QString text = QStringLiteral(
        "<DraftingSetupModel version=\"1\" draftVisualisation=\"%1\">"
        "<DraftRule version=\"0\" direction=\"-1\" label=\"\">"
        "<DraftCondition version=\"0\" field=\"%2\" operator=\"(Less than)\" value=\"200\"/></DraftRule>"
        "<DraftRule version=\"0\" direction=\"-2\" label=\"\">"
        "<DraftCondition version=\"0\" field=\"%3\" operator=\"(Less than)\" value=\"300\"/></DraftRule>"
        "</DraftingSetupModel>")
                             .arg(visualisation, firstField, secondField);
    Config config(m_fixture->fieldManager(), nullptr);
    QVERIFY(load(config, text));
    const QList<DraftRule>& rules = config.draftingRules().rules();
    QCOMPARE(rules.size(), 2);
    QCOMPARE(rules.at(0).conditions().first().operatorText(), kLess);
    QCOMPARE(rules.at(0).conditions().first().value(), QVariant("200"));
    const DraftCondition& second = rules.at(1).conditions().first();
    // Operator and value go together: either both are cleared or both stay.
    QCOMPARE(second.operatorText().isEmpty(), repaired);
    QCOMPARE(second.value().isNull(), repaired);
}

// Here the ranges come with limits but no operators. The first two get "less than" and keep 200
// and 300, while the last is left open and loses its 400.
void TestDraftingConfiguration::repairsRangesWithoutOperators()
{
    const QString text = QStringLiteral(
        "<DraftingSetupModel version=\"1\" draftVisualisation=\"DRAFTING_SIMPLE\">"
        "<DraftRule direction=\"-1\"><DraftCondition field=\"weight\" operator=\"\" value=\"200\"/></DraftRule>"
        "<DraftRule direction=\"-2\"><DraftCondition field=\"weight\" operator=\"\" value=\"300\"/></DraftRule>"
        "<DraftRule direction=\"-3\"><DraftCondition field=\"weight\" operator=\"\" value=\"400\"/></DraftRule>"
        "<Unrelated/></DraftingSetupModel>");
    Config config(m_fixture->fieldManager(), nullptr);
    QVERIFY(load(config, text));
    const QList<DraftRule>& rules = config.draftingRules().rules();
    // The child element of another name is skipped, so three rules remain. The rules and
    // conditions load even though they carry no version attribute.
    QCOMPARE(rules.size(), 3);
    QCOMPARE(rules.at(0).conditions().first().operatorText(), kLess);
    QCOMPARE(rules.at(1).conditions().first().operatorText(), kLess);
    QCOMPARE(rules.at(1).conditions().first().value(), QVariant("300"));
    QVERIFY(rules.at(2).conditions().first().operatorText().isEmpty());
    QVERIFY(rules.at(2).conditions().first().value().isNull());
}

// In the rules visualisation a rule is not one of a row of ranges, so nothing is repaired: the
// empty operator stays empty and the last rule keeps its limit of 300.
void TestDraftingConfiguration::rulesVisualisationLoadsUnchanged()
{
    const QString text = QStringLiteral(
        "<DraftingSetupModel version=\"1\" draftVisualisation=\"DRAFTING_RULES\">"
        "<DraftRule direction=\"-1\"><DraftCondition field=\"weight\" operator=\"\" value=\"200\"/></DraftRule>"
        "<DraftRule direction=\"-2\"><DraftCondition field=\"weight\" operator=\"(Less than)\" value=\"300\"/>"
        "</DraftRule></DraftingSetupModel>");
    Config config(m_fixture->fieldManager(), nullptr);
    QVERIFY(load(config, text));
    const QList<DraftRule>& rules = config.draftingRules().rules();
    QVERIFY(rules.at(0).conditions().first().operatorText().isEmpty());
    QCOMPARE(rules.at(1).conditions().first().operatorText(), kLess);
    QCOMPARE(rules.at(1).conditions().first().value(), QVariant("300"));
}

void TestDraftingConfiguration::sessionEnvironmentCopy()
{
    Config config(m_fixture->fieldManager(), nullptr);
    config.setDraftingEnabled(true);
    config.setUsesArrows(false);
    config.draftingRules().rules().clear();
    config.draftingRules().rules() << rangeRule(QStringLiteral("4 (Heavy)"), kNote, QStringLiteral("(Equals to)"),
                                                QVariant("lame"));
    const QString xml = config.toXML();
    QVERIFY2(xml.trimmed().startsWith(QStringLiteral("<DraftingSetupModel")), qPrintable(xml));
    // The text is put inside another document below, and XML allows a declaration only at the very
    // start of a document.
    QVERIFY(!xml.contains(QStringLiteral("<?xml")));
    // The copy travels with the session: user fields are named by label.
    QVERIFY(xml.contains(QStringLiteral("field=\"Note\"")));

    Config restored(m_fixture->fieldManager(), nullptr);
    QSignalSpy changed(&restored, &Config::changed);
    // fromXML() looks among the children of the document's element. Here the configuration is that
    // element itself, so it is not found.
    QVERIFY2(!restored.fromXML(xml), "the element must be a child of the document's element");
    // The refused text says false, so arrows still being on shows that a failed call leaves the
    // configuration untouched.
    QVERIFY(restored.usesArrows());
    QVERIFY(!restored.fromXML(QStringLiteral("<Settings><version>1</version></Settings>")));
    QVERIFY(!restored.fromXML(QStringLiteral("not xml")));
    // Still the three fresh rules after three refused texts, the last of them not even XML.
    QCOMPARE(restored.draftingRules().rules().size(), 3);

    // Wrapped in a parent element, the same text is accepted.
    const QString environment = QStringLiteral("<Settings><version>1</version>%1</Settings>").arg(xml);
    QVERIFY(restored.fromXML(environment));
    // Counts over the refused calls and the accepted one: like load(), fromXML() emits nothing, so
    // whoever calls it has to refresh what depends on the values.
    QCOMPARE(changed.count(), 0);
    QVERIFY(restored.isDraftingEnabled());
    QVERIFY(!restored.usesArrows());
    QCOMPARE(restored.draftingRules().rules().size(), 1);
    QCOMPARE(restored.draftingRules().rules().first().draftValue(), QStringLiteral("4 (Heavy)"));
    QCOMPARE(restored.draftingRules().rules().first().conditions().first().field()->name(), kNote);
}

void TestDraftingConfiguration::cloneCopiesEverything()
{
    Config config(m_fixture->fieldManager(), nullptr);
    config.setDraftingEnabled(true);
    config.setDraftingMode(Config::DRAFTING_MANUAL);
    config.setDraftingVisualisation(Config::DRAFTING_MULTI);
    config.setUsesArrows(false);
    config.setNoEIDDirection(QStringLiteral("9 ()"));
    // Leaves two of the three fresh rules, so the count in the clone tells copied rules from its
    // own.
    config.draftingRules().rules().removeLast();

    Config clone(m_fixture->fieldManager(), nullptr);
    QSignalSpy changed(&clone, &Config::changed);
    clone.cloneFrom(config);
    // Copying is silent even though each of the settings differs from the clone's fresh value.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(clone.fieldManager(), m_fixture->fieldManager());
    QVERIFY(clone.isDraftingEnabled());
    QCOMPARE(clone.draftingMode(), Config::DRAFTING_MANUAL);
    QCOMPARE(clone.draftingVisualisation(), Config::DRAFTING_MULTI);
    QVERIFY(!clone.usesArrows());
    QCOMPARE(clone.noEIDDirection(), QStringLiteral("9 ()"));
    QCOMPARE(clone.draftingRules().rules().size(), 2);
    // The copied rules must still know the field manager, not just the configuration around them.
    QCOMPARE(clone.draftingRules().fieldManager(), m_fixture->fieldManager());
}

void TestDraftingConfiguration::convertsNWayRanges()
{
    // Legacy ranges are stored by their lower limits, whereas rules hold upper ones. Each rule
    // takes the lower limit of the next range: from [0,200,300] come "less than 200" and "less
    // than 300", and the third rule stays open. The leading 0 ends up in no rule.
    const QString text = QStringLiteral(
        "<DraftingSetupModel><isDraftingEnabled>1</isDraftingEnabled><draftingMode>DRAFTING_MANUAL</draftingMode>"
        "<arrowsButtonSelected>false</arrowsButtonSelected><noEIDDirection>2 (No ID)</noEIDDirection>"
        "<draftBy>weight</draftBy><nWayDrafting>3</nWayDrafting><lowerLimits>[0,200,300]</lowerLimits>"
        "<directions>[-1 (),-2 (),-3 ()]</directions></DraftingSetupModel>");
    Config config(m_fixture->fieldManager(), nullptr);
    // Starts from another visualisation to show that the conversion itself switches to the simple
    // one.
    config.setDraftingVisualisation(Config::DRAFTING_RULES);
    QSignalSpy changed(&config, &Config::changed);
    QVERIFY(load(config, text));
    QCOMPARE(changed.count(), 0);
    QVERIFY(config.isDraftingEnabled());
    QCOMPARE(config.draftingMode(), Config::DRAFTING_MANUAL);
    QVERIFY(!config.usesArrows());
    QCOMPARE(config.noEIDDirection(), QStringLiteral("2 (No ID)"));
    QCOMPARE(config.draftingVisualisation(), Config::DRAFTING_SIMPLE);
    const QList<DraftRule>& rules = config.draftingRules().rules();
    QCOMPARE(rules.size(), 3);
    QCOMPARE(rules.at(0).draftValue(), QStringLiteral("-1 ()"));
    QCOMPARE(rules.at(0).conditions().size(), 1);
    QCOMPARE(rules.at(0).conditions().first().field()->name(), kWeight);
    QCOMPARE(rules.at(0).conditions().first().operatorText(), kLess);
    // Compared as a number, so the test does not depend on whether the limit is kept as text or as
    // a number.
    QCOMPARE(rules.at(0).conditions().first().value().toDouble(), 200.0);
    QCOMPARE(rules.at(1).draftValue(), QStringLiteral("-2 ()"));
    QCOMPARE(rules.at(1).conditions().first().value().toDouble(), 300.0);
    QCOMPARE(rules.at(2).draftValue(), QStringLiteral("-3 ()"));
    // The open range still has one condition, but that condition names no field.
    QCOMPARE(rules.at(2).conditions().size(), 1);
    QVERIFY(!rules.at(2).conditions().first().field());

    // Written back as version 1.
    QDomDocument document;
    QDomElement settings = document.createElement(QStringLiteral("Settings"));
    // The document serves here to create the nodes; the parent element does not have to be part of
    // its tree.
    QVERIFY(config.save(settings, document, false));
    QCOMPARE(settings.firstChildElement().attribute(QStringLiteral("version")), QStringLiteral("1"));
}

// A count of 1 or 0 is raised to two ways. The limits [0,250] then give one rule for less than 250
// and one open rule.
void TestDraftingConfiguration::nWayCountsBelowTwoAsTwo()
{
    for (const QString& ways : {QStringLiteral("1"), QStringLiteral("0")}) {
        const QString text = QStringLiteral("<DraftingSetupModel><draftBy>weight</draftBy><nWayDrafting>%1"
                                            "</nWayDrafting><lowerLimits>[0,250]</lowerLimits>"
                                            "<directions>[-1 (),-2 ()]</directions></DraftingSetupModel>")
                                 .arg(ways);
        Config config(m_fixture->fieldManager(), nullptr);
        QVERIFY(load(config, text));
        const QList<DraftRule>& rules = config.draftingRules().rules();
        QCOMPARE(rules.size(), 2);
        QCOMPARE(rules.at(0).conditions().first().value().toDouble(), 250.0);
        QVERIFY(!rules.at(1).conditions().first().field());
    }
}

// With more directions than ways the last rule takes the last direction in the list, not the one
// at its own position. Two ways out of three directions give -1 and -5, and the -2 in between is
// dropped.
void TestDraftingConfiguration::moreDirectionsThanWays()
{
    const QString text = QStringLiteral("<DraftingSetupModel><draftBy>weight</draftBy><nWayDrafting>2</nWayDrafting>"
                                        "<lowerLimits>[0,250,400]</lowerLimits>"
                                        "<directions>[-1 (),-2 (),-5 (Last)]</directions></DraftingSetupModel>");
    Config config(m_fixture->fieldManager(), nullptr);
    QVERIFY(load(config, text));
    const QList<DraftRule>& rules = config.draftingRules().rules();
    QCOMPARE(rules.size(), 2);
    QCOMPARE(rules.at(0).draftValue(), QStringLiteral("-1 ()"));
    QCOMPARE(rules.at(1).draftValue(), QStringLiteral("-5 (Last)"));
}

void TestDraftingConfiguration::convertsRuleTables_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("ways");
    QTest::addColumn<int>("visualisation");
    QTest::addColumn<int>("rules");
    QTest::addColumn<QString>("firstDirection");

    const QString single = QStringLiteral("<isSingleFieldDrafting>true</isSingleFieldDrafting>");
    const QString multi = QStringLiteral("<isMultiDrafting>true</isMultiDrafting>");
    // A table has a row of fields, a row of operators and then one row per way, so two ways need 2
    // + 2 = 4 rows.
    QTest::newRow("single-field table") << single << 2 << int(Config::DRAFTING_SIMPLE) << 2 << "1 ()";
    QTest::newRow("multi-criteria table") << multi << 2 << int(Config::DRAFTING_MULTI) << 2 << "-1 ()";
    // With both flags set the single-field table is read, which shows in its first direction, 1
    // instead of -1.
    QTest::newRow("both flags: single wins") << single + multi << 2 << int(Config::DRAFTING_SIMPLE) << 2 << "1 ()";
    // Three ways would need five rows, but the table has four. No rules result, yet loading
    // succeeds and the visualisation is still set.
    QTest::newRow("row count not ways + 2") << multi << 3 << int(Config::DRAFTING_MULTI) << 0 << "";
}

void TestDraftingConfiguration::convertsRuleTables()
{
    QFETCH(QString, flags);
    QFETCH(int, ways);
    QFETCH(int, visualisation);
    QFETCH(int, rules);
    QFETCH(QString, firstDirection);

    // Both tables are present in each case, so the flags alone decide which one is read. The last
    // column holds the drafting direction.
    const QString text = QStringLiteral(
        "<DraftingSetupModel>%1<nWayDrafting>%2</nWayDrafting>"
        "<singleFieldRuleTable>[[wtf3_grade,,,,Pen],[(Equals to),,,,],[Prime,,,,1 ()],[,,,,2 ()]]</singleFieldRuleTable>"
        "<multiCriteriaRuleTable>[[weight,wtf1_note,,,Arrow],[(Less than),(Contains),,,],[300,lame,,,-1 ()],"
        "[,,,,-2 ()]]</multiCriteriaRuleTable></DraftingSetupModel>")
                             .arg(flags)
                             .arg(ways);
    Config config(m_fixture->fieldManager(), nullptr);
    QVERIFY(load(config, text));
    QCOMPARE(int(config.draftingVisualisation()), visualisation);
    QCOMPARE(config.draftingRules().rules().size(), rules);
    // Nothing is left to compare, and first() must not be called on the empty list.
    if (rules == 0)
        return;
    const DraftRule& first = config.draftingRules().rules().first();
    QCOMPARE(first.draftValue(), firstDirection);
    if (visualisation == Config::DRAFTING_MULTI) {
        // The two columns without a field give no conditions, so four criteria columns leave two.
        QCOMPARE(first.conditions().size(), 2);
        QCOMPARE(first.conditions().at(1).field()->name(), kNote);
        QCOMPARE(first.conditions().at(1).operatorText(), QStringLiteral("(Contains)"));
    } else {
        QCOMPARE(first.conditions().first().field()->name(), kGrade);
        QCOMPARE(first.conditions().first().value(), QVariant("Prime"));
    }
}

void TestDraftingConfiguration::repairsFavouriteTables()
{
    // Favourites name criteria by label; this header row is one cell short.
    const QString text = QStringLiteral(
        "<DraftingSetupModel><isSingleFieldDrafting>1</isSingleFieldDrafting><nWayDrafting>2</nWayDrafting>"
        "<singleFieldRuleTable>[[Grade,,,Pen],[(Equals to),,,,],[Prime,,,,1 ()],[,,,,2 ()]]</singleFieldRuleTable>"
        "</DraftingSetupModel>");
    Config config(m_fixture->fieldManager(), nullptr);
    // The last argument loads the element as a favourite, which makes "Grade" a label to look up
    // rather than a field name.
    QVERIFY(load(config, text, true));
    const QList<DraftRule>& rules = config.draftingRules().rules();
    QCOMPARE(rules.size(), 2);
    // Once the header has been widened, "Pen" stands over the directions again and does not count
    // as a criterion.
    QCOMPARE(rules.at(0).conditions().size(), 1);
    QCOMPARE(rules.at(0).conditions().first().field()->name(), kGrade);
    QCOMPARE(rules.at(0).draftValue(), QStringLiteral("1 ()"));

    // A label that no field has leaves its column without a field.
    const QString unknownLabel = QStringLiteral(
        "<DraftingSetupModel><isMultiDrafting>1</isMultiDrafting><nWayDrafting>2</nWayDrafting>"
        "<multiCriteriaRuleTable>[[Nothing,Note,,,Arrow],[(Less than),(Contains),,,],[300,lame,,,-1 ()],"
        "[,,,,-2 ()]]</multiCriteriaRuleTable></DraftingSetupModel>");
    // Loads into the same configuration, so the rules of the first table have to be replaced, not
    // added to.
    QVERIFY(load(config, unknownLabel, true));
    QCOMPARE(config.draftingRules().rules().size(), 2);
    const DraftRule& first = config.draftingRules().rules().first();
    // The unknown column is dropped together with its operator and its 300, and the condition on
    // the note moves up to first place.
    QCOMPARE(first.conditions().size(), 1);
    QCOMPARE(first.conditions().first().field()->name(), kNote);
}

void TestDraftingConfiguration::invalidLegacyConfiguration_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("result");

    // Having nothing to convert is not an error: loading succeeds and leaves no rules.
    QTest::newRow("neither flag nor draft-by") << "<isDraftingEnabled>true</isDraftingEnabled>" << true;
    QTest::newRow("empty draft-by") << "<draftBy></draftBy><isDraftingEnabled>true</isDraftingEnabled>" << true;
    // A field name that does not exist is the one case among these rows in which loading reports
    // failure.
    QTest::newRow("draft-by names no field") << "<draftBy>nosuchfield</draftBy><isDraftingEnabled>1</isDraftingEnabled>"
                                             << false;
    // Four ways with one limit and one direction cannot be converted. The result is no rules, but
    // still success.
    QTest::newRow("lists too short") << "<draftBy>weight</draftBy><nWayDrafting>4</nWayDrafting><lowerLimits>[0]"
                                        "</lowerLimits><directions>[-1 ()]</directions>"
                                        "<isDraftingEnabled>1</isDraftingEnabled>"
                                     << true;
}

void TestDraftingConfiguration::invalidLegacyConfiguration()
{
    QFETCH(QString, content);
    QFETCH(bool, result);

    Config config(m_fixture->fieldManager(), nullptr);
    config.setDraftingMode(Config::DRAFTING_AUTO_WITH_ID);
    QCOMPARE(load(config, QStringLiteral("<DraftingSetupModel version=\"0\">%1</DraftingSetupModel>").arg(content)),
             result);
    // The three fresh rules are gone in each case, even when load() returned false.
    QVERIFY(config.draftingRules().rules().isEmpty());
    // The enabled flag is taken over before a failure is reported, so a caller cannot assume that
    // a failed load changed nothing.
    QVERIFY(config.isDraftingEnabled());
    // The content names no mode, so the one set above is kept, as with a missing attribute in
    // version 1.
    QCOMPARE(config.draftingMode(), Config::DRAFTING_AUTO_WITH_ID);
}

void TestDraftingConfiguration::legacyTableRepair_data()
{
    using Table = Config::RuleTable;
    QTest::addColumn<Table>("table");
    QTest::addColumn<bool>("consistent");
    QTest::addColumn<Table>("repaired");

    // An empty table counts as inconsistent, although there is nothing to repair.
    QTest::newRow("empty") << Table{} << false << Table{};
    QTest::newRow("consistent") << Table{{"a", "b"}, {"c", "d"}} << true << Table{{"a", "b"}, {"c", "d"}};
    // A short header is widened to the length of the operator row by blank cells before its last
    // one: two cells against four give "a", "", "", "Pen". The title thus stays over the last
    // column. The short third row is left as it is.
    QTest::newRow("short header") << Table{{"a", "Pen"}, {"x", "y", "z", ""}, {"1", "2"}} << false
                                  << Table{{"a", "", "", "Pen"}, {"x", "y", "z", ""}, {"1", "2"}};
    // A header longer than the operator row cannot be matched to its columns, so the table is
    // emptied.
    QTest::newRow("long header") << Table{{"a", "b", "c"}, {"x", "y"}} << false << Table{};
    // Header and operators agree here, but a later row is short, and the table is emptied as well.
    QTest::newRow("later row differs") << Table{{"a", "b"}, {"x", "y"}, {"1"}} << false << Table{};
}

void TestDraftingConfiguration::legacyTableRepair()
{
    QFETCH(Config::RuleTable, table);
    QFETCH(bool, consistent);
    QFETCH(Config::RuleTable, repaired);

    Config config(m_fixture->fieldManager(), nullptr);
    // The table is changed in place. The return value describes it as it was passed in, so a
    // header that was widened successfully still gives false.
    QCOMPARE(config._fixLegacyDraftRuleTable(table), consistent);
    QCOMPARE(table, repaired);
}

// Runs with a core application and no GUI, so tests added here must not create widgets or pixmaps.
QTEST_GUILESS_MAIN(TestDraftingConfiguration)
#include "tst_draftingconfiguration.moc"
