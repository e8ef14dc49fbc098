// The session-animals screen (page 16) in the real main window: it keeps
// EIDs from the state machine while open and puts a scanned one into its
// search box, shows the session last viewed, and answers a search with a
// count or a no-match pop-up.
#include "customwidgets/customlineedit.h"
#include "customwidgets/customfocusablelabel.h"
#include "customwidgets/sessionselectorwidget.h"
#include "customwidgets/slidingtableview.h"
#include "customwidgets/widgethelper.h"
#include "database/imodelsessionswitchable.h"
#include "database/sessiontablemodel.h"
#include "style/fontfactory.h"
#include "weighingscreen/datatablefullscreenbasepagewidget.h"
#include "weighingscreen/datatablefullscreenpresenter.h"
#include "weighingscreen/datatablefullscreenwidget.h"
#include "windowwidgets/infopopup.h"

#include "sessiontable_fixture.h"

#include <QtTest>

namespace {

class FullScreenTestScreen : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    explicit FullScreenTestScreen(IMainLayoutWindow* window)
        : AbstractLayoutStrategy(window, nullptr)
    {
    }
    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy>) override
    {
        mainLayoutWindow()->placeBasePage(BasePage::DataTableFullScreenPage, IMainLayoutWindow::FullWidthLayoutArea,
                                          true, QVariant());
    }
    AbstractLayoutStrategy* cloneStrategy() override { return new FullScreenTestScreen(mainLayoutWindow()); }
};

} // namespace

class TestFullScreenTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scannedEidGoesToTheSearchBox();
    void showsTheSessionLastViewed();
    void searchAnswers_data();
    void searchAnswers();
    void selectorWidthFollowsEntries();

private:
    DataTableFullScreenWidget* open();

    std::unique_ptr<SessionTableFixture> m_fixture;
};

// Session 1 gets three Angus animals and session 2 one Hereford. The search and session tests
// count on this split.
void TestFullScreenTable::init()
{
    m_fixture = std::make_unique<SessionTableFixture>();
    const qint64 angus = ModelsFixture::addAnimal(QStringLiteral("982000000000001"), QStringLiteral("Angus"));
    ModelsFixture::addRecord(angus, 1, 410.0);
    ModelsFixture::addRecord(ModelsFixture::addAnimal(QStringLiteral("982000000000002"), QStringLiteral("Angus")), 1,
                             420.0);
    ModelsFixture::addRecord(ModelsFixture::addAnimal(QStringLiteral("982000000000003"), QStringLiteral("Angus")), 1,
                             430.0);
    ModelsFixture::addRecord(ModelsFixture::addAnimal(QStringLiteral("982000000000004"), QStringLiteral("Hereford")), 2,
                             440.0);
    m_fixture->startHistory();
    // This model is reached through a static pointer, so a session chosen in one test could still
    // be remembered in the next. Setting -1 makes it forget; the pointer may be null if no such
    // model exists.
    if (SessionTableModel::_instance)
        SessionTableModel::_instance->setLastViewedSession(-1);
}

void TestFullScreenTable::cleanup()
{
    m_fixture.reset();
}

// Pushes a new screen and returns the table widget inside its page, or null if the page did not
// appear. The pointer holds until that screen is left, so a test that reopens the screen has to
// take the new one.
DataTableFullScreenWidget* TestFullScreenTable::open()
{
    m_fixture->window()->pushNewLayoutStrategy(new FullScreenTestScreen(m_fixture->window()));
    auto* page = m_fixture->page<DataTableFullScreenBasePageWidget>();
    return page ? page->widget() : nullptr;
}

void TestFullScreenTable::scannedEidGoesToTheSearchBox()
{
    QVERIFY(m_fixture->eidsReachMachine());
    DataTableFullScreenWidget* widget = open();
    QVERIFY(widget);
    // Opening the screen is enough to keep EIDs from the state machine; no field has to be focused
    // first.
    QVERIFY(!m_fixture->eidsReachMachine());
    emit ElectronicIDPortModel::instance()->eidReceived(QStringLiteral("982000000000777"));
    CustomLineEditWithBuddy* search = widget->searchBox();
    QCOMPARE(search->text(), QStringLiteral("982000000000777"));
    // The EID has 15 digits, so the cursor stands behind the last one and typing would go on from
    // there.
    QCOMPARE(search->cursorPosition(), 15);
    QTRY_VERIFY(search->hasFocus());
    QVERIFY(search->isEditing());
    // Leaving the screen gives the state machine its EIDs back.
    m_fixture->window()->popSavedLayoutStrategy(1);
    QTRY_VERIFY(m_fixture->eidsReachMachine());
}

void TestFullScreenTable::showsTheSessionLastViewed()
{
    DataTableFullScreenWidget* widget = open();
    QVERIFY(widget);
    // The session functions are in an interface beside the model's own class, so they are reached
    // by a dynamic_cast, which gives null for a source model that lacks them.
    auto* source = dynamic_cast<IModelSessionSwitchable*>(widget->presenter()->sourceModel().data());
    QVERIFY(source);
    // None viewed yet: the current session.
    QCOMPARE(widget->sessionSelector()->currentData().toLongLong(), qint64(1));
    QCOMPARE(source->sessionIdOfThisModel(), qint64(1));
    const int other = widget->sessionSelector()->findData(qint64(2));
    QVERIFY(other >= 0);
    // Choosing an entry in the selector has to switch the model underneath at once, not just
    // change the name shown.
    widget->sessionSelector()->setCurrentIndex(other);
    QCOMPARE(source->sessionIdOfThisModel(), qint64(2));
    // Closes the screen and opens a new one. Widget and source model are then fetched again, and
    // both must already be on session 2, so the choice was kept outside the widget.
    m_fixture->window()->popSavedLayoutStrategy(1);
    widget = open();
    QCOMPARE(widget->sessionSelector()->currentData().toLongLong(), qint64(2));
    source = dynamic_cast<IModelSessionSwitchable*>(widget->presenter()->sourceModel().data());
    QCOMPARE(source->sessionIdOfThisModel(), qint64(2));
}

void TestFullScreenTable::searchAnswers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("popupText");
    // The count covers the session shown, which is session 1 with its three Angus records.
    QTest::newRow("three records") << "Angus" << "3 item(s) found";
    QTest::newRow("none") << "Shorthorn"
                          << "Your search \"Shorthorn\" did not match any items in the session.";
}

void TestFullScreenTable::searchAnswers()
{
    QFETCH(QString, text);
    QFETCH(QString, popupText);
    IFieldLayoutSetupModel* layouts = m_fixture->table->models->fieldManager()->layouts();
    Q_UNUSED(layouts)
    DataTableFullScreenWidget* widget = open();
    QVERIFY(widget);
    widget->searchBox()->setText(text);
    // Setting the text from code does not count as finishing an edit, so the handler for that is
    // called directly.
    widget->eh_searchEditingFinished();
    QTRY_VERIFY(widget->popup());
    QCOMPARE(widget->popup()->popupPage()->descriptionLabel()->text(), popupText);
    // The pop-up with the count is left alone here; just the no-match one is checked for how it
    // closes.
    if (popupText.startsWith("Your search")) {
        // It stays until a key, then the search box has the focus.
        QTest::qWait(50);
        QVERIFY(widget->popup());
        // A plain letter will do: the pop-up is not waiting for Return or Escape.
        m_fixture->press(Qt::Key_A);
        QTRY_VERIFY(!widget->popup());
        QTRY_VERIFY(widget->searchBox()->hasFocus());
    }
}

void TestFullScreenTable::selectorWidthFollowsEntries()
{
    DataTableFullScreenWidget* widget = open();
    QVERIFY(widget);
    SessionSelectorWidget* selector = widget->sessionSelector();
    // Starts from an empty list, so the width can come just from the entries added below.
    selector->clear();
    // The number 7 is simply a key for the list here; the fixture adds no records to such a
    // session.
    widget->addSessionNameToList(7, QStringLiteral("A"));
    const QFont font = FontFactory::current()->dataTablePageTitleFont();
    const int added = StyleAttributeLibrary::current()->dataTableSessionSelectionAddedWidth();
    QCOMPARE(selector->minimumWidth(), WidgetHelper::textWidth("A", font, false) + added);
    // The entry carries the font its width was measured with, so the list draws the name at the
    // size that was reckoned with.
    QCOMPARE(selector->itemData(selector->count() - 1, Qt::FontRole).value<QFont>(), font);
    // Renaming has to widen the selector as well, or the longer name would be cut off at the width
    // of "A".
    widget->setSessionName(7, QStringLiteral("A much longer session name"));
    QCOMPARE(selector->minimumWidth(),
             WidgetHelper::textWidth("A much longer session name", font, false) + added);
    // A session already listed is not added twice.
    widget->addSessionNameToList(7, QStringLiteral("again"));
    // Session 7 is already listed, so the second call is dropped although its name is new.
    // Changing a name is left to setSessionName().
    QCOMPARE(selector->findText("again"), -1);
}

QTEST_MAIN(TestFullScreenTable)
#include "tst_fullscreentable.moc"
