/*
 * Exercises the model that keeps the grouping, data field, additional fields and statistic of each
 * report under the report's name. The tests set values, save them to a DOM element, load such an
 * element or literal XML into a second model, and compare getters or flattened texts. The last
 * argument of save and load selects a favourite, in which field names are swapped for labels on
 * the way out and back again on the way in. That swap needs real fields, so every test gets its
 * own database with the extra field atf0001, labelled Coat Colour.
 */
#include "../fieldlayout/layouttestdb.h"

#include "mvp/sessionstatistics/sessionstatisticssettingsmodel.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
using StatSettings = SessionStatisticsSettingsModel;
namespace ssv = sessionstatisticsview;

// Returns the element the model appended, not the Settings parent around it, so the result can go
// straight into load. The caller supplies the document and keeps it for as long as it uses the
// element.
QDomElement statSettingsSaved(StatSettings& model, bool isFavourite, QDomDocument* document)
{
    QDomElement parent = document->createElement(QStringLiteral("Settings"));
    document->appendChild(parent);
    model.save(parent, *document, isFavourite);
    return parent.firstChildElement();
}

// Gives the document element of literal XML, in the same form that statSettingsSaved returns, so
// both can be handed to load.
QDomElement statSettingsParsed(const QString& xml, QDomDocument* document)
{
    document->setContent(xml);
    return document->documentElement();
}

// "report:child=text" for every child of every report, in document order.
QStringList statSettingsTexts(const QDomElement& root)
{
    QStringList texts;
    // Only children of a report are listed, so a value placed directly under the root would not
    // appear. All three values go into a single arg call, which keeps a percent sign followed by a
    // digit in a text from being taken for a placeholder.
    for (QDomElement report = root.firstChildElement(); !report.isNull(); report = report.nextSiblingElement()) {
        for (QDomElement e = report.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            texts << QStringLiteral("%1:%2=%3").arg(report.attribute(QStringLiteral("name")), e.tagName(), e.text());
    }
    return texts;
}
} // namespace

// How each statistics report is set up, kept in the settings documents:
// defaults, change signals, the document of both versions and the labels
// that user favourites carry in place of field names.
class TestSessionStatisticsSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsEmpty();
    void setterSignalsOnlyRealChanges();
    void savesReportsInNameOrderAndReadsThemBack();
    void favouritesCarryLabels();
    void favouritesOutliveAChangeOfLanguage();
    void readsTheFirstVersion();
    void statisticText_data();
    void statisticText();

private:
    std::unique_ptr<LayoutTestDb> m_db;
};

void TestSessionStatisticsSettings::init()
{
    m_db = std::make_unique<LayoutTestDb>();
    QVERIFY(m_db->isOpen());
    // Registers atf0001 as a field of AnimalTable with the label that the favourites tests look
    // up. The ALTER TABLE that follows adds the matching column, so the field has a place in the
    // table as well as a description.
    QVERIFY(LayoutTestDb::insertRow(QStringLiteral("atf0001"), QStringLiteral("AnimalTable"),
                                    QStringLiteral("generaltype"), QStringLiteral("Coat Colour"), false));
    QVERIFY(LayoutTestDb::exec(QStringLiteral("ALTER TABLE AnimalTable ADD atf0001 TEXT")));
    // The name contains an apostrophe, so it is bound to a placeholder instead of being written
    // into the SQL text. savesReportsInNameOrderAndReadsThemBack uses it as a data field.
    QVERIFY(LayoutTestDb::exec(QStringLiteral("INSERT INTO DrugAttributeTable (name) VALUES (?)"),
                               {QStringLiteral("O'Brien, <Drench>")}));
}

void TestSessionStatisticsSettings::cleanup()
{
    m_db.reset();
}

void TestSessionStatisticsSettings::startsEmpty()
{
    // A report that was never set answers with empty values and the Average statistic.
    StatSettings model(nullptr);
    QCOMPARE(model.groupBy1(StatSettings::kDefaultReportName), QString());
    QCOMPARE(model.dataField(StatSettings::kRibbonReport), QString());
    QCOMPARE(model.additionalFields(StatSettings::kLotsReport), QStringList());
    QCOMPARE(model.culmativeStatistic(StatSettings::kDefaultReportName), ssv::Average);
    QDomDocument document;
    const QDomElement root = statSettingsSaved(model, false, &document);
    QCOMPARE(root.tagName(), QStringLiteral("SessionStatisticsSettings"));
    QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("1"));
    // The getters above asked about three reports, yet none is saved: reading a report does not
    // create it.
    QVERIFY(!root.hasChildNodes());
}

void TestSessionStatisticsSettings::setterSignalsOnlyRealChanges()
{
    StatSettings model(nullptr);
    QSignalSpy group1(&model, &StatSettings::groupBy1Changed);
    QSignalSpy additional(&model, &StatSettings::additionalFieldsChanged);
    QSignalSpy statistic(&model, &StatSettings::culmativeStatisticChanged);
    // The second, equal call must stay silent, so the count below is one and not two.
    model.setGroupBy1(QStringLiteral("breed"), StatSettings::kRibbonReport);
    model.setGroupBy1(QStringLiteral("breed"), StatSettings::kRibbonReport);
    QCOMPARE(group1.count(), 1);
    model.setAdditionalFields({QStringLiteral("weight")}, StatSettings::kLotsReport);
    model.setAdditionalFields({QStringLiteral("weight")}, StatSettings::kLotsReport);
    // Average is what an unset report already answers, so there is no signal. The call still
    // creates the Default report, which is why it appears in the saved document below with nothing
    // else set.
    model.setCulmativeStatistic(ssv::Average);
    QCOMPARE(additional.count(), 1);
    QCOMPARE(statistic.count(), 0);
    // A value set for one report does not show through in another.
    QCOMPARE(model.groupBy1(StatSettings::kDefaultReportName), QString());

    QDomDocument document;
    // Three reports with five children each. A report that exists is written in full, its unset
    // values as empty text or "[]", and the reports come in name order although RibbonReport was
    // set first.
    QCOMPARE(statSettingsTexts(statSettingsSaved(model, false, &document)),
             QStringList({"Default:group1=", "Default:group2=", "Default:datafield=", "Default:additionalfields=[]",
                          "Default:culmativeStatistic=average", "LotsReport:group1=", "LotsReport:group2=",
                          "LotsReport:datafield=", "LotsReport:additionalfields=[weight]",
                          "LotsReport:culmativeStatistic=average", "RibbonReport:group1=breed",
                          "RibbonReport:group2=", "RibbonReport:datafield=", "RibbonReport:additionalfields=[]",
                          "RibbonReport:culmativeStatistic=average"}));
}

void TestSessionStatisticsSettings::savesReportsInNameOrderAndReadsThemBack()
{
    StatSettings model(nullptr);
    model.setGroupBy1(ssv::kBananaCauseGrouping, StatSettings::kRejectionReport);
    model.setGroupBy2(QStringLiteral("atf0001"), StatSettings::kRejectionReport);
    // The comma in this name must not split it: a data field is saved as plain text, unlike the
    // additional fields, which form a bracketed list separated by commas.
    model.setDataField(QStringLiteral("O'Brien, <Drench>"), StatSettings::kRibbonReport);
    model.setAdditionalFields({QStringLiteral("fleeceweight"), QStringLiteral("weight")}, StatSettings::kLotsReport);
    // Without a report name the setter works on the Default report. It is set last here but has to
    // come first in the saved order.
    model.setCulmativeStatistic(ssv::Total);
    QDomDocument document;
    const QDomElement root = statSettingsSaved(model, false, &document);
    QStringList names;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.attribute(QStringLiteral("name"));
    QCOMPARE(names, QStringList({"Default", "LotsReport", "RejectionReport", "RibbonReport"}));

    StatSettings read(nullptr);
    QSignalSpy anySignal(&read, &StatSettings::groupBy1Changed);
    QVERIFY(read.load(nullptr, root, false));
    // The load fills in a grouping for RejectionReport, but silently: listeners of groupBy1Changed
    // are not told about loaded values.
    QCOMPARE(anySignal.count(), 0);
    for (const QString& report : {StatSettings::kDefaultReportName, StatSettings::kRibbonReport,
                                  StatSettings::kRejectionReport, StatSettings::kLotsReport}) {
        QCOMPARE(read.groupBy1(report), model.groupBy1(report));
        QCOMPARE(read.groupBy2(report), model.groupBy2(report));
        QCOMPARE(read.dataField(report), model.dataField(report));
        QCOMPARE(read.additionalFields(report), model.additionalFields(report));
        QCOMPARE(read.culmativeStatistic(report), model.culmativeStatistic(report));
    }
    // The loop only shows that both models agree, which they would also do if both had fallen back
    // to Average. This fixes the actual value.
    QCOMPARE(read.culmativeStatistic(StatSettings::kDefaultReportName), ssv::Total);
}

void TestSessionStatisticsSettings::favouritesCarryLabels()
{
    StatSettings model(nullptr);
    model.setGroupBy1(QStringLiteral("atf0001"));
    // "Pour-on" is not the name of a field, so it has no label to be swapped for and is saved as
    // it stands.
    model.setDataField(QStringLiteral("Pour-on"));
    // The empty entry in the middle disappears on saving, so three entries become "[Coat
    // Colour,weight]".
    model.setAdditionalFields({QStringLiteral("atf0001"), QString(), QStringLiteral("weight")});
    QDomDocument document;
    const QDomElement root = statSettingsSaved(model, true, &document);
    // Only the first four texts are compared; the fifth child, the statistic, has no label to
    // translate.
    QCOMPARE(statSettingsTexts(root).mid(0, 4),
             QStringList({"Default:group1=Coat Colour", "Default:group2=", "Default:datafield=Pour-on",
                          "Default:additionalfields=[Coat Colour,weight]"}));
    // The labels go into the document only. The model must keep the field name, or it would name
    // no column after a favourite is saved.
    QCOMPARE(model.groupBy1(StatSettings::kDefaultReportName), QStringLiteral("atf0001"));

    // On this unit the label belongs to atf0001. A label no field has stays
    // as it is, and names no column: that report is left unconfigured.
    QDomDocument favourite;
    StatSettings loaded(nullptr);
    // Gives RibbonReport a value beforehand, so that the empty result below must come from the
    // load and not from a report that was never set.
    loaded.setGroupBy1(QStringLiteral("vid"), StatSettings::kRibbonReport);
    QVERIFY(loaded.load(nullptr,
                        statSettingsParsed(QStringLiteral("<SessionStatisticsSettings version=\"1\"><report "
                                                          "name=\"Default\"><group1>Coat Colour</group1><group2>"
                                                          "weight</group2><additionalfields>[Coat Colour,weight]"
                                                          "</additionalfields></report><report name=\"RibbonReport\">"
                                                          "<group1>Coat Colour</group1><group2>Horn Length</group2>"
                                                          "</report></SessionStatisticsSettings>"),
                                           &favourite),
                        true));
    QCOMPARE(loaded.groupBy1(StatSettings::kDefaultReportName), QStringLiteral("atf0001"));
    QCOMPARE(loaded.groupBy2(StatSettings::kDefaultReportName), QStringLiteral("weight"));
    QCOMPARE(loaded.additionalFields(StatSettings::kDefaultReportName), QStringList({"atf0001", "weight"}));
    // "Coat Colour" would resolve to atf0001 here as well, but "Horn Length" in the second
    // grouping does not resolve, and that clears both groupings. The Default report in the same
    // document is still loaded.
    QCOMPARE(loaded.groupBy1(StatSettings::kRibbonReport), QString());
    QCOMPARE(loaded.groupBy2(StatSettings::kRibbonReport), QString());
}

// A change of language renames the built-in fields: a favourite saved
// before it still names them on loading.
void TestSessionStatisticsSettings::favouritesOutliveAChangeOfLanguage()
{
    const FieldPtr weight = m_db->manager()->getField(QStringLiteral("weight"), false);
    // Sets the label explicitly, so the test does not depend on the one the field starts with.
    weight->setLabel(QStringLiteral("Weight"));
    StatSettings model(nullptr);
    model.setGroupBy1(QStringLiteral("atf0001"));
    model.setDataField(QStringLiteral("weight"));
    model.setAdditionalFields({QStringLiteral("weight")});
    QDomDocument document;
    const QDomElement saved = statSettingsSaved(model, true, &document);

    // From here the field no longer bears the label it had when the favourite was saved. A lookup
    // by present labels alone would not find "Weight", and the report would be left unconfigured
    // as in favouritesCarryLabels.
    weight->setLabel(QStringLiteral("Gewicht"));
    StatSettings loaded(nullptr);
    QVERIFY(loaded.load(nullptr, saved, true));
    QCOMPARE(loaded.groupBy1(StatSettings::kDefaultReportName), QStringLiteral("atf0001"));
    QCOMPARE(loaded.dataField(StatSettings::kDefaultReportName), QStringLiteral("weight"));
    QCOMPARE(loaded.additionalFields(StatSettings::kDefaultReportName), QStringList{QStringLiteral("weight")});
}

void TestSessionStatisticsSettings::readsTheFirstVersion()
{
    StatSettings model(nullptr);
    // These two values are set first to see what the document leaves alone: it has no second
    // grouping, and its statistic is one the model does not know.
    model.setGroupBy2(QStringLiteral("breed"));
    model.setCulmativeStatistic(ssv::Total);
    QDomDocument document;
    QVERIFY(model.load(nullptr,
                       statSettingsParsed(QStringLiteral("<SessionStatisticsSettings><group1>vid</group1><datafield>"
                                                         "weight</datafield><culmativeStatistic>median"
                                                         "</culmativeStatistic><report name=\"RibbonReport\"><group1>"
                                                         "eid</group1></report></SessionStatisticsSettings>"),
                                          &document),
                       false));
    // Without a version attribute the values directly under the root belong to the Default report.
    QCOMPARE(model.groupBy1(StatSettings::kDefaultReportName), QStringLiteral("vid"));
    QCOMPARE(model.dataField(StatSettings::kDefaultReportName), QStringLiteral("weight"));
    // A missing element keeps the earlier value and does not clear it.
    QCOMPARE(model.groupBy2(StatSettings::kDefaultReportName), QStringLiteral("breed"));
    // "median" is not a known statistic, so Total stays, and the load as a whole still succeeds.
    QCOMPARE(model.culmativeStatistic(StatSettings::kDefaultReportName), ssv::Total);
    // A report element is not read in this layout, so its "eid" grouping is ignored.
    QCOMPARE(model.groupBy1(StatSettings::kRibbonReport), QString());
}

void TestSessionStatisticsSettings::statisticText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("known");
    // What the output argument must hold after the call, for unknown texts too.
    QTest::addColumn<int>("statistic");
    QTest::newRow("average") << "average" << true << int(ssv::Average);
    QTest::newRow("total") << "total" << true << int(ssv::Total);
    // The match is case-sensitive: "Total" is not "total".
    QTest::newRow("other case") << "Total" << false << int(ssv::Average);
    QTest::newRow("empty") << "" << false << int(ssv::Average);
}

void TestSessionStatisticsSettings::statisticText()
{
    QFETCH(QString, text);
    QFETCH(bool, known);
    QFETCH(int, statistic);
    // Starts as Average, which is also what the rows with unknown text expect to find after the
    // failed conversion.
    ssv::CulmativeStatistic value = ssv::Average;
    QCOMPARE(StatSettings::fromString(text, value), known);
    QCOMPARE(int(value), statistic);
    // Only a known text can make the round trip; an unknown one leaves Average, which would turn
    // into "average".
    if (known)
        QCOMPARE(StatSettings::toString(value), text);
    // The number 7 matches neither of the two statistics used here and must give an empty string,
    // not the text of one of them.
    QCOMPARE(StatSettings::toString(ssv::CulmativeStatistic(7)), QString());
    // The type has to be registered under its full namespace name, not the short alias used here.
    // A lookup by a name that is not registered gives 0, which differs from the real id.
    QCOMPARE(QMetaType::type("sessionstatisticsview::CulmativeStatistic"), qMetaTypeId<ssv::CulmativeStatistic>());
}

QTEST_MAIN(TestSessionStatisticsSettings)
#include "tst_sessionstatisticssettings.moc"
