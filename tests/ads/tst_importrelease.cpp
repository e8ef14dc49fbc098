#include "ads/adsdocument.h"
#include "ads/sessionimportwriter.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"

#include "ads_fixture.h"

#include <QtTest>

// A large posted session document is taken apart node by node once it is
// written, the loop turning between the steps: its tree freed whole after
// the reply held the loop for one long turn. A document written in one
// transaction is left to its caller as it was.
class TestImportRelease : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();
    void slicedImportTakesItsDocumentApart_data();
    void slicedImportTakesItsDocumentApart();

private:
    AdsTest::UnitHolder m_unit;
};

void TestImportRelease::init()
{
    m_unit.prepare({});
    QVERIFY(m_unit->isOpen());
    QVERIFY(m_unit->addAnimal({{"eid", "AB12"}}) > 0);
    QVERIFY(m_unit->addAnimal({{"eid", "CD34"}}) > 0);
    const qint64 session = m_unit->addSession(QStringLiteral("Stored"), QDate(2024, 3, 1));
    QVERIFY(session > 0);
    CurrentSessionModel::_instance->setCurrentSessionId(session);
}

void TestImportRelease::cleanupTestCase()
{
    m_unit.reset();
}

void TestImportRelease::slicedImportTakesItsDocumentApart_data()
{
    QTest::addColumn<int>("slicedAbove");
    QTest::addColumn<bool>("takenApart");
    QTest::newRow("written in slices") << 1 << true;
    QTest::newRow("written in one transaction") << -1 << false;
}

void TestImportRelease::slicedImportTakesItsDocumentApart()
{
    QFETCH(int, slicedAbove);
    QFETCH(bool, takenApart);
    QByteArray animals;
    for (const QByteArray eid : {"AB12", "CD34", "AB12"})
        animals += "<ads:animal><ads:animalId><ads:eid>" + eid + "</ads:eid></ads:animalId><ads:weight>50</ads:weight>"
                                                                  "</ads:animal>";
    QDomDocument document;
    QVERIFY(ADSDocument::parsePostedBody("<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body "
                                         "xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/><ads:sessions><ads:session>"
                                         "<ads:name>New</ads:name><ads:animals>"
                                             + animals + "</ads:animals></ads:session></ads:sessions></ads:body>",
                                         &document));
    SessionImportWriter modifier(m_unit->fields(), m_unit->app()->regionalSettingsModel());
    modifier.setSlicedAbove(slicedAbove);
    QList<AVMap> records;
    QCOMPARE(modifier.importSessionsFromXML(document, records), 0);
    QCOMPARE(modifier.sessionIds().size(), 1);
    QCOMPARE(m_unit->value(QStringLiteral("SELECT COUNT(*) FROM WeightTable WHERE sessionid = ?"),
                           {modifier.sessionIds().first()})
                 .toInt(),
             3);
    // The root stays; the sessions under it are gone when taken apart.
    QVERIFY(!document.documentElement().isNull());
    QCOMPARE(document.documentElement().hasChildNodes(), !takenApart);
    QCOMPARE(document.elementsByTagName(QStringLiteral("ads:animal")).size(), takenApart ? 0 : 3);
}

QTEST_MAIN(TestImportRelease)
#include "tst_importrelease.moc"
