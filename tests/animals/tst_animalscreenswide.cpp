// The animal summary, full history and lifetime screens on the 1024x600
// panel: walked with keys from the home screen over the program's own
// start-up, each page spanning the wide panel and showing the animal the
// state machine holds, with no label cut short.

#include "../weighingscreen/weighingscreen_fixture.h"

#include "animals/animaldetailsbasepagewidget.h"
#include "animals/animaldetailsformwidget.h"
#include "animals/animaldetailswidget.h"
#include "animals/animalfullhistorybasepagewidget.h"
#include "animals/animalfullhistorypresenter.h"
#include "animals/animalfullhistorywidget.h"
#include "animals/animalsummarybasepagewidget.h"
#include "animals/animalsummarypresenter.h"
#include "animals/animalsummarywidget.h"
#include "customwidgets/slidingtableview.h"
#include "database/abstracttablemodelwithrowsessionid.h"
#include "layoutstrategy/animaldetailsscreenlayoutstrategy.h"
#include "layoutstrategy/animalfullhistoryscreenlayoutstrategy.h"
#include "layoutstrategy/animalsummaryscreenlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "hardware/lcddisplay.h"
#include "statemachine/chartnames.h"
#include "style/styleattributelibrary.h"
#include "weighingscreen/abstractdataentryformitem.h"
#include "windowwidgets/subwindow.h"
#include "testsql.h"

#include <QLabel>

namespace {

// Null until a page of this type exists in some sub window, so the calls below are repeated inside
// QTRY_VERIFY.
template <class Page>
Page* widePage(MainWindow* window)
{
    for (SubWindow* sub : window->subWindowList()) {
        if (Page* found = sub->findChild<Page*>())
            return found;
    }
    return nullptr;
}

// The widget's right edge in the window.
int wideRightEdge(QWidget* widget, MainWindow* window)
{
    // Maps the point just past the widget's last column into window coordinates, so the result can
    // be compared with the panel's width however deeply the widget is nested.
    return widget->mapTo(window, QPoint(widget->width(), 0)).x();
}

// A missing or hidden label counts as fitting, since it cannot be cut short. A visible one must be
// at least as wide as its minimum size hint.
bool wideLabelFits(const QLabel* label)
{
    return !label || !label->isVisible() || label->width() >= label->minimumSizeHint().width();
}

} // namespace

// A single test walks through all three screens with one animal opened only once, so each screen
// also proves that the animal carries over from the one before.
class TestAnimalScreensWide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void summaryHistoryAndLifetimeWithKeys();

private:
    MainWindow* window() const { return m_fixture.window; }
    void press(Qt::Key key)
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window(), key);
    }

    WeighingScreenFixture m_fixture;
};

void TestAnimalScreensWide::initTestCase()
{
    // Has to be written before start(), because the panel model is taken from this command line
    // when the program comes up. The width check below confirms that the style for the 1024 pixel
    // panel was really chosen.
    QVERIFY(m_fixture.board().writeFile(QString::fromLatin1(LcdDisplay::kCommandLinePath),
                                        "console=ttyS0 lcdmodel=WSVGA_1024X600\n"));
    QVERIFY(m_fixture.start(true));
    QCOMPARE(StyleAttributeLibrary::current()->screenWidth(), 1024);
}

void TestAnimalScreensWide::cleanupTestCase()
{
    m_fixture.stop();
}

void TestAnimalScreensWide::summaryHistoryAndLifetimeWithKeys()
{
    const qint64 session = TestSql::value(QStringLiteral("SELECT MAX(sessionid) FROM SessionTable")).toLongLong();
    TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES ('WIDE1')"));
    const qint64 animal =
        TestSql::value(QStringLiteral("SELECT animalid FROM AnimalTable WHERE vid = 'WIDE1'")).toLongLong();
    // Two records, 400 ten days ago and 400 + 10 * 10 = 500 today, both at 01:00. This test does
    // not set the board's clock, so the days are counted from the current date.
    for (int daysAgo : {10, 0})
        TestSql::exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, weight, datestamp, timestamp) "
                                     "VALUES (?, ?, ?, ?, 3600)"),
                      {animal, session, 400 + 10 * (10 - daysAgo),
                       QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(0, 0)).toSecsSinceEpoch()});

    window()->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    QTRY_VERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    // In window pixels: a page's right edge must lie beyond 900 of the panel's 1024, which leaves
    // room for a margin but not for a page laid out much narrower.
    const int wideEdge = 900;

    // Summary: the animal opened by its VID typed in the heading.
    press(Qt::Key_F5);
    AnimalSummaryBasePageWidget* summaryPage = nullptr;
    QTRY_VERIFY((summaryPage = widePage<AnimalSummaryBasePageWidget>(window())) != nullptr);
    AnimalSummaryWidget* summary = summaryPage->summaryWidget();
    CustomLineEdit* vid = summary->vidLineEdit();
    vid->setFocus(Qt::OtherFocusReason);
    // Typing before the editor has the focus could lose the first keys, so the focus is waited
    // for.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(vid));
    QTest::keyClicks(vid, QStringLiteral("WIDE1"));
    QTest::keyClick(vid, Qt::Key_Return);
    QTRY_COMPARE(SM::ISessionStateMachine::instance()->getAnimalID(), animal);
    // The screen may follow later than the state machine, so the presenter's id is waited for
    // before any text is read.
    QTRY_COMPARE(summary->summaryPresenter()->shownAnimalId(), animal);
    QVERIFY2(wideRightEdge(summary, window()) > wideEdge, "the summary spans the wide panel");
    // The fifth value is the days since first weighed, 10 for the older of the two records.
    QCOMPARE(summary->fieldWidgets().at(4).value->text(), QStringLiteral("10"));
    for (const AnimalSummaryWidget::FieldWidgets& row : summary->fieldWidgets()) {
        QVERIFY2(wideLabelFits(row.label), qPrintable(row.label->text()));
        // The value's width is measured against its own text in its own font, as the label check
        // does not cover it.
        QVERIFY2(row.value->width() >= row.value->fontMetrics().horizontalAdvance(row.value->text()),
                 qPrintable(row.value->text()));
    }

    // History: the same animal, both records, padded to the taller page.
    press(Qt::Key_F5);
    QTRY_VERIFY(IsOnScreen<AnimalFullHistoryScreenLayoutStrategy>());
    AnimalFullHistoryBasePageWidget* historyPage = nullptr;
    QTRY_VERIFY((historyPage = widePage<AnimalFullHistoryBasePageWidget>(window())) != nullptr);
    AnimalFullHistoryWidget* history = historyPage->historyWidget();
    // No VID is typed here: the history has to take the animal from the state machine.
    QTRY_COMPARE(history->historyPresenter()->shownAnimalId(), animal);
    QCOMPARE(history->historyPresenter()->sourceModel()->rowCount(), 2);
    QVERIFY2(wideRightEdge(history->tableView(), window()) > wideEdge, "the table spans the wide panel");
    const AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    // The height left for rows is what remains of the page below the heading and the spacing.
    // Dividing it by the row height drops a row that fits only in part, and the allowance is then
    // subtracted.
    const int below =
        history->height() - history->headingWidget()->height() - style->dataTableFullScreenVerticalSpacing();
    // Waited for, as the number of rows depends on the table's final height, which may be settled
    // only after the page is shown.
    QTRY_COMPARE(history->tableView()->model()->rowCount(),
                 below / style->animalFullHistoryTableRowHeight() - AnimalFullHistoryWidget::kRowAllowance);

    // Lifetime: the animal's rows, every label whole.
    press(Qt::Key_F6);
    QTRY_VERIFY(IsOnScreen<AnimalDetailsScreenLayoutStrategy>());
    AnimalDetailsBasePageWidget* detailsPage = nullptr;
    QTRY_VERIFY((detailsPage = widePage<AnimalDetailsBasePageWidget>(window())) != nullptr);
    AnimalDetailsWidget* details = detailsPage->detailsWidget();
    // The form can exist before it has rows. Both are waited for, or the label loop below could
    // pass without checking anything.
    QTRY_VERIFY(details->form() != nullptr && !details->form()->formItems().isEmpty());
    QVERIFY2(wideRightEdge(details->form(), window()) > wideEdge, "the form spans the wide panel");
    for (AbstractDataEntryFormItem* row : details->form()->formItems()) {
        // A row can hold several fields, each with its own label. A label that is missing or no
        // QLabel gives null and passes.
        for (const QSharedPointer<Field>& field : row->fields()) {
            auto* label = qobject_cast<QLabel*>(row->labelWidget(field));
            QVERIFY2(wideLabelFits(label), qPrintable(label ? label->text() : QString()));
        }
    }

    // Going back from Lifetime with F4 closes the round through the three screens.
    press(Qt::Key_F4);
    QTRY_VERIFY(IsOnScreen<AnimalSummaryScreenLayoutStrategy>());
}

QTEST_MAIN(TestAnimalScreensWide)
#include "tst_animalscreenswide.moc"
