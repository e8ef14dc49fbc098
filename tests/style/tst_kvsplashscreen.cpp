// The splash screen: the logo of the model for the fitted panel, and the
// status line drawn centred in the lower half in the page-title font.

#include "platform/eeprom.h"
#include "platform/simulatedeeprom_sim.h"
#include "style/kvsplashscreen.h"

#include "panel_fixture.h"

#include <QPainter>
#include <QtTest>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The bounding box of the pixels that differ between two images of one size.
QRect changedPixels(const QImage& before, const QImage& after)
{
    QRect box;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

long pageFaults()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

QImage shown(kvSplashScreen& splash)
{
    return splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestKvSplashScreen : public QObject
{
    Q_OBJECT

private slots:
    void logoOfModelAndPanel_data();
    void logoOfModelAndPanel();
    void statusLineInTheLowerHalf();
    void logoDecodedOnce();
};

void TestKvSplashScreen::logoOfModelAndPanel_data()
{
    QTest::addColumn<QByteArray>("commandLine");
    QTest::addColumn<QString>("modelRecord");
    QTest::addColumn<QString>("logo");
    QTest::addColumn<QRect>("textRect");

    const QByteArray small = PanelFixture::commandLine(LcdDisplay::Screen800by480);
    const QByteArray large = PanelFixture::commandLine(LcdDisplay::Screen1024by600);
    QTest::newRow("LW7100, 800x480") << small << "LW7100,100001" << ":/images/kvlogo_lw7100_800x480_step_5.png"
                                     << QRect(0, 240, 800, 240);
    QTest::newRow("LW7200, 800x480") << small << "LW7200,100001" << ":/images/kvlogo_lw7200_800x480_step_5.png"
                                     << QRect(0, 240, 800, 240);
    QTest::newRow("LW7300, 800x480") << small << "LW7300,100001" << ":/images/kvlogo_lw7300_800x480_step_5.png"
                                     << QRect(0, 240, 800, 240);
    QTest::newRow("unknown model, 800x480") << small << "UNKNOWN7000,1"
                                            << ":/images/kvlogo_lw7300_800x480_step_5.png" << QRect(0, 240, 800, 240);
    QTest::newRow("LW7100, 1024x600") << large << "LW7100,100001" << ":/images/kvlogo_lw7100_1024x600_step_5.png"
                                      << QRect(0, 300, 1024, 300);
    QTest::newRow("LW7200, 1024x600") << large << "LW7200,100001" << ":/images/kvlogo_lw7200_1024x600_step_5.png"
                                      << QRect(0, 300, 1024, 300);
    QTest::newRow("unknown model, 1024x600") << large << "UNKNOWN7000,1"
                                             << ":/images/kvlogo_lw7300_1024x600_step_5.png"
                                             << QRect(0, 300, 1024, 300);
    QTest::newRow("no command line: 1024x600") << QByteArray() << "LW7100,100001"
                                               << ":/images/kvlogo_lw7100_1024x600_step_5.png"
                                               << QRect(0, 300, 1024, 300);
}

void TestKvSplashScreen::logoOfModelAndPanel()
{
    QFETCH(QByteArray, commandLine);
    QFETCH(QString, modelRecord);
    QFETCH(QString, logo);
    QFETCH(QRect, textRect);
    PanelFixture fixture(LcdDisplay::Screen1024by600);
    const QString eeprom = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
    QVERIFY(QDir().mkpath(QFileInfo(eeprom).absolutePath()));
    QVERIFY(SimulatedEeprom::writeImage(Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress),
                                        SimulatedEeprom::blankImage(modelRecord)));
    QFile::remove(fixture.board().path(QString::fromLatin1(LcdDisplay::kCommandLinePath)));
    if (!commandLine.isEmpty())
        QVERIFY(fixture.board().writeFile(QString::fromLatin1(LcdDisplay::kCommandLinePath), commandLine));

    kvSplashScreen splash;
    const QImage expected(logo);
    QVERIFY(!expected.isNull());
    QCOMPARE(splash.pixmap().size(), expected.size());
    QCOMPARE(splash.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             expected.convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(splash.textRect(), textRect);
    QCOMPARE(splash.font().family(), PanelFixture::fonts()->defaultPageTitleFont().family());
    QCOMPARE(splash.font().pointSize(), PanelFixture::fonts()->defaultPageTitleFont().pointSize());
    QCOMPARE(splash.textColor(), QColor(Qt::white));
    QCOMPARE(splash.alignment(), 0x84);
    QVERIFY(!splash.isVisible());
}

void TestKvSplashScreen::statusLineInTheLowerHalf()
{
    PanelFixture fixture(LcdDisplay::Screen800by480);
    kvSplashScreen splash;
    const QImage logo = shown(splash);

    splash.showStatusMessage(QStringLiteral("Updating session 1 of 3"));
    QCOMPARE(splash.message(), QStringLiteral("Updating session 1 of 3"));
    const QRect text = changedPixels(logo, shown(splash));
    QVERIFY(!text.isEmpty());
    QVERIFY2(QRect(0, 240, 800, 240).contains(text), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                   .arg(text.x())
                                                                   .arg(text.y())
                                                                   .arg(text.width())
                                                                   .arg(text.height())));
    // Centred both ways in the lower half.
    QVERIFY(qAbs(text.center().x() - 400) <= 2);
    QVERIFY(qAbs(text.center().y() - 360) <= 4);
    // In the page-title font: the ink is as wide as the text's advance in
    // that font, less the side bearings.
    const int width = splash.fontMetrics().horizontalAdvance(QStringLiteral("Updating session 1 of 3"));
    QVERIFY2(text.width() <= width && text.width() >= width - 10,
             qPrintable(QStringLiteral("%1 %2").arg(text.width()).arg(width)));

    // An empty text clears the line.
    splash.showStatusMessage(QString());
    QCOMPARE(shown(splash), logo);
}

// The logo is a full-screen picture: while the unit starts, each copy of it
// is that much fresh memory, a page fault a page.
void TestKvSplashScreen::logoDecodedOnce()
{
    PanelFixture fixture(LcdDisplay::Screen800by480);
    const long logoPages = 800 * 480 * 4 / ::sysconf(_SC_PAGESIZE);
    // Memory freed earlier goes back to the system, as in a program that
    // has shown no picture yet. The widget itself takes a few hundred pages
    // more; a converted copy would take the logo's pages once again.
    ::malloc_trim(0);
    const long before = pageFaults();
    kvSplashScreen splash;
    const long faults = pageFaults() - before;
    QVERIFY(!splash.pixmap().isNull());
    QVERIFY2(faults < logoPages * 2,
             qPrintable(QStringLiteral("%1 faults, the logo has %2 pages").arg(faults).arg(logoPages)));
}

QTEST_MAIN(TestKvSplashScreen)
#include "tst_kvsplashscreen.moc"
