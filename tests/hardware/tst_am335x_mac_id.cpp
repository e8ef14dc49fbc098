/*
 * Builds an image of physical memory under the test board's root and checks the MAC address that
 * readMac() puts together from it. The data rows give the image size, the two stored words and the
 * expected text, which is empty where no address can be read.
 */
#include "hardware/am335x_mac_id.h"
#include "testboard.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestAm335xMacId : public QObject
{
    Q_OBJECT

private slots:
    void readsTheControlModule_data();
    void readsTheControlModule();
};

void TestAm335xMacId::readsTheControlModule_data()
{
    QTest::addColumn<int>("imageSize"); // -1: no memory device
    QTest::addColumn<QByteArray>("words"); // lo word then hi word, as stored (little-endian)
    QTest::addColumn<QString>("mac");

    const int fullSize = int(AM335X_MAC_ID::kControlModuleBase + AM335X_MAC_ID::kMapSize);
    QTest::newRow("no device") << -1 << QByteArray() << QString();
    QTest::newRow("image too short to map") << 4096 << QByteArray() << QString();
    // The high word's bytes 11 22 33 44 come first although it is stored second, then the low
    // word's first two bytes, 55 66.
    QTest::newRow("bytes in order") << fullSize << QByteArray::fromHex("5566000011223344")
                                    << QStringLiteral("11:22:33:44:55:66");
    // The ff ff in the low word's upper half must not show up in the address.
    QTest::newRow("zeros and letters") << fullSize << QByteArray::fromHex("0d0cffffb0a00000")
                                       << QStringLiteral("b0:a0:00:00:0d:0c");
}

void TestAm335xMacId::readsTheControlModule()
{
    QFETCH(int, imageSize);
    QFETCH(QByteArray, words);
    QFETCH(QString, mac);

    TestBoard board;
    if (imageSize >= 0) {
        QVERIFY(QDir().mkpath(board.path(QStringLiteral("/dev"))));
        // A sparse image of physical memory: only the control module's page holds data.
        QFile memory(board.path(QStringLiteral("/dev/mem")));
        QVERIFY(memory.open(QIODevice::ReadWrite));
        QVERIFY(memory.resize(imageSize));
        if (!words.isEmpty()) {
            QVERIFY(memory.seek(AM335X_MAC_ID::kControlModuleBase + AM335X_MAC_ID::kMacIdLowOffset));
            QCOMPARE(memory.write(words), qint64(words.size()));
        }
    }
    // The image file was closed at the end of its block, so the written words have left QFile's
    // buffer by now.
    QCOMPARE(AM335X_MAC_ID::readMac(), mac);
}

QTEST_GUILESS_MAIN(TestAm335xMacId)
#include "tst_am335x_mac_id.moc"
