/*
 * Checks the top bar's icon strip against the values that drivers push into it. The naming
 * service, application, fonts and style library are set up once for the run, and the tests each
 * make their own IconBarWidget on top of them. Two tests resolve the presenter by name, invoke it
 * through the meta-object system and read the result from the widget. The third calls the widget's
 * setters directly and compares its repaint counter. Both lookups come after the widget is made,
 * because the presenter found has to be the one that belongs to that bar.
 */
#include "hardware/lcddisplay.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "testboard.h"
#include "topbar/iconbarpresenter.h"
#include "topbar/iconbarwidget.h"

#include <QtTest>

#include <memory>

// The icon bar: the battery picture by level, external power and full
// charge, the Bluetooth symbol over several links, and repaints only on a
// change; the drivers reach it by name.
class TestIconBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void batteryPicture_data();
    void batteryPicture();
    void bluetoothOverSeveralLinks();
    void repeatedValuesDoNotRepaint();

private:
    // Made before m_root and reset after it, so the board is there for as long as the objects set
    // up with the root.
    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<QObject> m_root;
};

void TestIconBar::initTestCase()
{
    m_board = std::make_unique<TestBoard>();
    m_root = std::make_unique<QObject>();
    if (!INamingService::isActive())
        createT<INamingService>(m_root.get());
    Singleton<QuorvelApp>::construct(m_root.get());
    FontFactory::Initialise(m_root.get());
    StyleAttributeLibrary::Initialise(m_root.get());
}

void TestIconBar::cleanupTestCase()
{
    m_root.reset();
    m_board.reset();
}

void TestIconBar::batteryPicture_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("externalPower");
    QTest::addColumn<bool>("fullyCharged");
    QTest::addColumn<QString>("picture");

    QTest::newRow("level 2 on battery") << 2 << false << false << ":/images/battery_icon_37x37_2of4.png";
    QTest::newRow("level 2 charging") << 2 << true << false << ":/images/battery_charging_icon_37x37_2of4.png";
    QTest::newRow("level 0 on battery") << 0 << false << false << ":/images/battery_icon_37x37_0of4.png";
    QTest::newRow("level 4 charging") << 4 << true << false << ":/images/battery_charging_icon_37x37_4of4.png";
    // Full charge wins over the level: level 1 with power connected would otherwise ask for a
    // charging picture.
    QTest::newRow("full shows the plug") << 1 << true << true << ":/images/plug_icon_37x37px.png";
    // Levels outside 0 to 4 fall back to the 4of4 picture, and external power does not turn that
    // into the charging one, as the -1 row shows.
    QTest::newRow("level 5 is full battery") << 5 << false << false << ":/images/battery_icon_37x37_4of4.png";
    QTest::newRow("level -1 is full battery") << -1 << true << false << ":/images/battery_icon_37x37_4of4.png";
}

void TestIconBar::batteryPicture()
{
    QFETCH(int, level);
    QFETCH(bool, externalPower);
    QFETCH(bool, fullyCharged);
    QFETCH(QString, picture);

    IconBarWidget bar(nullptr);
    QObject* presenter = INamingService::instance()->resolve(QStringLiteral("IconBarPresenter"));
    QCOMPARE(presenter, bar.presenter());
    // As the battery drivers report, by name.
    QVERIFY(QMetaObject::invokeMethod(presenter, "setBatteryLevel", Q_ARG(int, level)));
    // invokeMethod() returns false when no invokable method has this name and argument type, so a
    // renamed slot fails here. In the same thread the call runs at once, which is why the picture
    // can be compared without waiting.
    QVERIFY(QMetaObject::invokeMethod(presenter, "setExternalPowerConnected", Q_ARG(bool, externalPower)));
    QVERIFY(QMetaObject::invokeMethod(presenter, "setBatteryfullycharged", Q_ARG(bool, fullyCharged)));
    QCOMPARE(bar.determineBatteryIconPath(), picture);
    // A path that leads to no image loads as a null pixmap; the string comparison alone would not
    // notice a missing picture.
    QVERIFY2(!QPixmap(picture).isNull(), qPrintable(picture));
    // It paints without complaint at the bar's size.
    bar.resize(StyleAttributeLibrary::current()->softKeyMenuNormalWidth(), 40);
    QVERIFY(!bar.grab().isNull());
}

void TestIconBar::bluetoothOverSeveralLinks()
{
    IconBarWidget bar(nullptr);
    QObject* presenter = INamingService::instance()->resolve(QStringLiteral("IconBarPresenter"));
    const auto report = [presenter](const char* link, bool connected) {
        return QMetaObject::invokeMethod(presenter, "setBluetoothIconVisibility",
                                         Q_ARG(QString, QString::fromLatin1(link)), Q_ARG(bool, connected));
    };
    QVERIFY(report("/dev/rfcomm0", false));
    QVERIFY(!bar.isBluetoothIconVisible());
    QVERIFY(report("/dev/rfcomm1", true));
    QVERIFY(bar.isBluetoothIconVisible());
    // A link reported down must not hide the symbol while rfcomm1 is still up. Keeping just the
    // latest report would fail here.
    QVERIFY(report("/dev/rfcomm0", false));
    QVERIFY(bar.isBluetoothIconVisible());
    QVERIFY(report("/dev/rfcomm1", false));
    QVERIFY(!bar.isBluetoothIconVisible());
    QVERIFY(report("/dev/rfcomm0", true));
    QVERIFY(bar.isBluetoothIconVisible());
}

void TestIconBar::repeatedValuesDoNotRepaint()
{
    IconBarWidget bar(nullptr);
    const int before = bar.repaintRequests();
    bar.setBatteryLevel(3);
    bar.setBatteryLevel(3);
    bar.setExternalPower(true);
    bar.setExternalPower(true);
    bar.setBluetoothIconVisibility(true);
    bar.setBluetoothIconVisibility(true);
    // Three values are each set twice, so three requests are due and the repeats add none. The
    // difference is taken because building the bar may already have counted some.
    QCOMPARE(bar.repaintRequests() - before, 3);
}

QTEST_MAIN(TestIconBar)
#include "tst_iconbar.moc"
