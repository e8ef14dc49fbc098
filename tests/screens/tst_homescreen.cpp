// The home screen as the program starts on it: the first screen, its title
// with the home icon in the top bar, the clock, the wide soft-key column,
// the right-hand column's Help and Weigh entries, with their descriptions
// and icons, and "You are home" label in their places, the empty
// places of the menu entries whose screens are not there yet, the
// telemetry record, and the forgetting of saved page states and loaded
// favourites; on both panels.

#include "customwidgets/elidedlabel.h"
#include "favourites/favourites.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "platform/systemclock.h"
#include "topbar/messagebarwidget.h"
#include "topbar/messagewithhyperlinkswidget.h"
#include "topbar/topbarwidget.h"
#include "windowwidgets/homewidget.h"
#include "windowwidgets/softkeymenuwidget.h"
#include "windowwidgets/softkeywidget.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"

#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <utility>

class TestHomeScreen : public QObject
{
    Q_OBJECT

private slots:
    void firstScreen_data();
    void firstScreen();
    void rightColumnEntries_data();
    void rightColumnEntries();
    void telemetryRecord();
    void clockFollowsTheSystemClock();
    void titleLayout();
    void nextMessageOnTheSameLabels_data();
    void nextMessageOnTheSameLabels();
    void shortenedDescriptionEndsInView_data();
    void shortenedDescriptionEndsInView();
};

void TestHomeScreen::firstScreen_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestHomeScreen::firstScreen()
{
    QFETCH(int, panel);
    ScreensFixture fixture{LcdDisplay::ScreenType(panel)};
    MainWindow* window = fixture.window.get();
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();

    QCOMPARE(window->layoutStrategyStack().size(), 1);
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());

    // One page, the home page, with no visible area.
    const QList<SubWindow*> windows = window->subWindowList();
    QCOMPARE(windows.size(), 1);
    QVERIFY(qobject_cast<HomeWidget*>(windows.first()->page()));
    QVERIFY(windows.first()->geometry().isEmpty());

    // The title, centred with its icon, and the clock.
    MessageBarWidget* bar = window->topBar()->messageBar();
    const QList<QWidget*> parts = bar->mainMessage()->parts();
    QCOMPARE(parts.size(), 1);
    QCOMPARE(parts.first()->property("text").toString(), QStringLiteral("Home"));
    QCOMPARE(bar->mainMessage()->alignment(), MessageBarPresenter::Centre);
    QVERIFY(!bar->dateTimeLabel()->isHidden());
    QVERIFY(!bar->dateTimeLabel()->text().isEmpty());
    const int centre = bar->mainMessage()->mapTo(window, parts.first()->geometry().center()).x();
    QVERIFY2(qAbs(centre - style->screenWidth() / 2) < style->screenWidth() / 10, qPrintable(QString::number(centre)));

    // The wide soft-key column with the five menu entries.
    QCOMPARE(window->softKeyMenuWidget()->width(), style->softKeyMenuWideWidth());
    QCOMPARE(window->softKeyMenuWidget()->keys().size(), style->softKeyMenuNumItems());
    // Five places and the space below them.
    QCOMPARE(window->softKeyMenuWidget()->layout()->count(), style->softKeyMenuNumItems() + 1);

    // The right-hand column: "Help" in the first place, "Weigh" in the
    // second, "You are home" in the third, unframed.
    SoftKeyMenuWidget* right = window->softKeyMenuWidgetRHS();
    right->layout()->activate();
    QVERIFY(!right->isHidden());
    QCOMPARE(right->keys().size(), 3);
    QCOMPARE(right->keys().first()->text(), QStringLiteral("Help"));
    QCOMPARE(right->layout()->indexOf(right->keys().first()), 0);
    QCOMPARE(right->keys().at(1)->text(), QStringLiteral("Weigh"));
    QCOMPARE(right->layout()->indexOf(right->keys().at(1)), 1);
    SoftKeyWidget* home = right->keys().last();
    QCOMPARE(home->text(), QStringLiteral("You are home"));
    QCOMPARE(right->layout()->indexOf(home), 2);
    QCOMPARE(home->highlight(), ActionObject::NoBackgroundColorHighlight);
    QCOMPARE(home->frameStyle(), int(QFrame::NoFrame));
    QCOMPARE(home->width(), style->softKeyMenuWidthOnHomeScreen());
    const int keyTop = right->mapTo(window, home->geometry().topLeft()).y();
    const int row = (style->screenHeight() - style->topMessageBarHeight()) / style->softKeyMenuNumItems();
    QVERIFY2(keyTop > style->topMessageBarHeight() + row, qPrintable(QString::number(keyTop)));

    // Going home forgets saved page states and the favourites loaded.
    fixture.caretaker->insertMemento(QStringLiteral("SomeScreen"),
                                     QSharedPointer<AbstractBasePageMemento>(new AbstractBasePageMemento()));
    Favourites* favourites = Singleton<QuorvelApp>::instance().favouritesModel();
    favourites->pushToLoadStack(QStringLiteral("Drench"));
    favourites->pushToLoadStack(QStringLiteral("Weaning"));
    fixture.press(Qt::Key_F9);
    QCOMPARE(fixture.caretaker->count(), 0);
    QCOMPARE(favourites->popFromLoadStack(), QString());
}

void TestHomeScreen::rightColumnEntries_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description"); // "": none
    QTest::addColumn<QString>("icon");
    for (const auto& [panel, name] : {std::make_pair(LcdDisplay::Screen800by480, "800x480"),
                                      std::make_pair(LcdDisplay::Screen1024by600, "1024x600")}) {
        QTest::addRow("%s Help", name) << int(panel) << "Help" << "Learn how to use the device"
                                       << HomeWidget::kHelpIcon;
        QTest::addRow("%s Weigh", name) << int(panel) << "Weigh" << "Go to the weigh screen" << HomeWidget::kWeighIcon;
        QTest::addRow("%s You are home", name) << int(panel) << "You are home" << "" << HomeWidget::kYouAreHomeIcon;
    }
}

void TestHomeScreen::rightColumnEntries()
{
    QFETCH(int, panel);
    QFETCH(QString, text);
    QFETCH(QString, description);
    QFETCH(QString, icon);
    ScreensFixture fixture{LcdDisplay::ScreenType(panel)};
    SoftKeyMenuWidget* right = fixture.window->softKeyMenuWidgetRHS();
    right->layout()->activate();
    SoftKeyWidget* key = nullptr;
    for (SoftKeyWidget* candidate : right->keys()) {
        if (candidate->text() == text)
            key = candidate;
    }
    QVERIFY2(key, qPrintable(text));
    QVERIFY(key->isVisible());

    // The description line under the key's text, whole.
    auto* line = key->findChild<ElidedLabel*>();
    if (description.isEmpty()) {
        QVERIFY(!line);
    } else {
        QVERIFY2(line, qPrintable(text));
        QVERIFY(line->isVisible());
        QCOMPARE(line->text(), description);
        QVERIFY(!line->isElided());
        QVERIFY(line->geometry().bottom() < key->contentsRect().bottom() + 1);
    }

    // The key shows its own drawing: the picture of the resource, not an
    // empty place.
    const QImage expected = QIcon(icon).pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!expected.isNull(), qPrintable(icon));
    QImage shown;
    for (QLabel* label : key->findChildren<QLabel*>()) {
        const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
        if (!pixmap.isNull() && label->isVisible())
            shown = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    }
    QVERIFY2(!shown.isNull(), qPrintable(text + QStringLiteral(": no icon shown")));
    QCOMPARE(shown, expected);
}

void TestHomeScreen::telemetryRecord()
{
    ScreensFixture fixture(LcdDisplay::Screen800by480, false);
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.setEnabled(true);
    telemetry.open();
    fixture.openWindow();
    QFile log(telemetry.currentFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    QVERIFY2(text.contains("\"navigate\"") && text.contains("home screen loaded"), text.constData());
}

// The clock shows the minute of the board's clock at the next tick, also when
// the clock is set away from second 0 (a tick at second 0 alone would leave
// the old minute up until the next one). The test gives the tick itself, so
// that a busy machine's late timer does not decide it.
void TestHomeScreen::clockFollowsTheSystemClock()
{
    ScreensFixture fixture(LcdDisplay::Screen800by480);
    MessageBarWidget* bar = fixture.window->topBar()->messageBar();
    QLabel* label = bar->dateTimeLabel();
    for (const int second : {30, 5}) {
        const QDateTime pc = QDateTime::currentDateTime();
        // An hour and a minute the PC clock is not showing.
        const QDateTime set(pc.date(), QTime((pc.time().hour() + 7) % 24, (pc.time().minute() + 23) % 60, second));
        struct timeval time {};
        time.tv_sec = time_t(set.toSecsSinceEpoch());
        QString error;
        QVERIFY2(SystemClock::setTimeOfDay(time, &error), qPrintable(error));
        const QString minute = set.toString(QStringLiteral(":mm"));
        QVERIFY(QMetaObject::invokeMethod(bar->presenter(), "eh_dateTimeout"));
        QVERIFY2(label->text().contains(minute), qPrintable(label->text() + " " + minute));
    }
}

void TestHomeScreen::titleLayout()
{
    ScreensFixture fixture(LcdDisplay::Screen800by480);
    MessageBarWidget* bar = fixture.window->topBar()->messageBar();
    MessageBarPresenter* presenter = bar->presenter();
    MessageWithHyperLinksWidget* message = bar->mainMessage();
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();

    // Left-aligned: the part after the (empty) hyperlink ends at the right.
    presenter->setSimpleTitle(QStringLiteral("Settings<a></a>Page 2"));
    QList<QWidget*> parts = message->parts();
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts.at(0)->property("text").toString(), QStringLiteral("Settings"));
    QCOMPARE(parts.at(0)->geometry().left(), style->messageBarLeftSpace());
    QCOMPARE(parts.at(2)->geometry().right() + 1, message->width() - style->messageBarLeftSpace());

    // The same text centred: one run, the parts kept.
    presenter->setSimpleTitle(QStringLiteral("Settings<a></a>Page 2"), MessageBarPresenter::Centre, QIcon());
    QCOMPARE(message->parts(), parts);
    QCOMPARE(parts.at(2)->geometry().left(), parts.at(0)->geometry().right() + 1);

    // An empty text is never red. The bar paints its category's background:
    // a pixel near its top as the category's brush fills the bar.
    const auto shown = [bar] { return bar->grab().toImage().pixelColor(bar->width() - 2, 1); };
    const auto filled = [bar, style](MessageCategory::Category category) {
        QImage image(bar->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(image.rect(), style->messageBarBackgroundBrush(category));
        return image.pixelColor(bar->width() - 2, 1);
    };
    presenter->updateMessage(QString(), MessageCategory::Red);
    QCOMPARE(bar->category(), MessageCategory::Normal);
    QCOMPARE(shown(), filled(MessageCategory::Normal));
    presenter->updateMessage(QStringLiteral("Overload"), MessageCategory::Red);
    QCOMPARE(bar->category(), MessageCategory::Red);
    QCOMPARE(shown(), filled(MessageCategory::Red));
    QVERIFY(shown() != filled(MessageCategory::Normal));
}

void TestHomeScreen::nextMessageOnTheSameLabels_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QStringList>("shown"); // the next message's parts
    QTest::newRow("three parts, then one") << "Settings<a>Help</a>Page 2" << "Weight recorded"
                                           << QStringList{"Weight recorded"};
    QTest::newRow("one part, then three") << "Weight recorded" << "Settings<a>Help</a>Page 2"
                                          << QStringList{"Settings", "Help", "Page 2"};
    QTest::newRow("a message, then none") << "Weight recorded" << "" << QStringList{};
}

void TestHomeScreen::nextMessageOnTheSameLabels()
{
    QFETCH(QString, first);
    QFETCH(QString, next);
    QFETCH(QStringList, shown);
    ScreensFixture fixture(LcdDisplay::Screen800by480);
    MessageBarWidget* bar = fixture.window->topBar()->messageBar();
    MessageWithHyperLinksWidget* message = bar->mainMessage();
    bar->presenter()->updateMessage(first, MessageCategory::Normal);
    QList<QPointer<QWidget>> earlier;
    for (QWidget* part : message->parts())
        earlier << part;
    bar->presenter()->updateMessage(next, MessageCategory::Normal);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QStringList texts;
    for (QWidget* part : message->parts()) {
        texts << qobject_cast<QLabel*>(part)->text();
        QVERIFY(part->isVisible());
    }
    QCOMPARE(texts, shown);
    // Only the next message's parts show.
    int visible = 0;
    for (QLabel* label : message->findChildren<QLabel*>())
        visible += label->isVisible() && label != message->iconLabel() ? 1 : 0;
    QCOMPARE(visible, shown.size());
    // Its parts are the labels the first message had, as far as they go.
    for (int i = 0; i < std::min(earlier.size(), shown.size()); ++i)
        QVERIFY2(!earlier.at(i).isNull() && message->parts().contains(earlier.at(i).data()), qPrintable(shown.at(i)));
}

void TestHomeScreen::shortenedDescriptionEndsInView_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("lines");
    QTest::newRow("right, one line") << int(Qt::AlignRight) << 1;
    QTest::newRow("right, two lines") << int(Qt::AlignRight) << 2;
    QTest::newRow("left, two lines") << int(Qt::AlignLeft) << 2;
}

// A key's description too long for its lines ends in an ellipsis at the
// label's edge: its last line fills the width from the left edge on, on the
// right-hand keys too.
void TestHomeScreen::shortenedDescriptionEndsInView()
{
    QFETCH(int, alignment);
    QFETCH(int, lines);
    // A word too long for a line follows a short one: the line before it
    // is short, the text left for the last line long.
    ElidedLabel label(QStringLiteral("Help %1 more").arg(QString(40, QLatin1Char('W'))), nullptr);
    label.setAlignment(Qt::Alignment(alignment));
    const QFontMetrics metrics(label.font());
    label.resize(240, lines * metrics.lineSpacing() + metrics.lineSpacing() / 2);
    const QImage image = label.grab().toImage();
    QVERIFY(label.isElided());
    // The columns with ink on the last line.
    int left = image.width();
    int right = -1;
    for (int y = (lines - 1) * metrics.lineSpacing(); y < lines * metrics.lineSpacing(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    QVERIFY2(left < label.width() / 8, qPrintable(QStringLiteral("the last line starts at %1").arg(left)));
    QVERIFY2(right > label.width() - 3 * metrics.horizontalAdvance(QLatin1Char('.')),
             qPrintable(QStringLiteral("the last line ends at %1").arg(right)));
    QVERIFY2(right < label.width() - 1, qPrintable(QStringLiteral("the last line runs to the edge, %1").arg(right)));
}

QTEST_MAIN(TestHomeScreen)
#include "tst_homescreen.moc"
