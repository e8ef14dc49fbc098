// QUORVEL_TEST_TIMEZONES
// The keypad editors on a page of the real main window, at both panel
// sizes, driven through the key listener: the time editor keeps Left and
// Right while it edits, the multi-line editor keeps Up and Down while its
// cursor can move, and the main window's way out of an edit (before the
// record key) drops an edit on a page that is no data-entry form.
//
// With QUORVEL_EDITORS_SHOT_DIR set the page is also saved as a PNG there.

#include "customwidgets/ampmselector.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customtextedit.h"
#include "customwidgets/customtimeedit.h"
#include "customwidgets/eidlineeditwidget.h"
#include "customwidgets/fieldwidgets.h"
#include "customwidgets/noteslineeditwidget.h"
#include "customwidgets/sessionlineeditwidget.h"
#include "customwidgets/vidlineeditwidget.h"
#include "layoutstrategy/abstractlayoutstrategy.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "windowwidgets/basepage.h"
#include "windowwidgets/subwindow.h"

#include "../screens/screens_fixture.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// A page holding one of each editor in a form.
class EditorsTestPage : public BasePage
{
    Q_OBJECT
public:
    explicit EditorsTestPage(QWidget* parent)
        : BasePage(parent)
    {
        auto* form = new QFormLayout(this);
        eid = new EIDLineEditWidget(this);
        vid = new VIDLineEditWidget(this);
        session = new SessionLineEditWidget(this);
        notesLine = new NotesLineEditWidget(this);
        time = new CustomTimeEdit(this);
        amPm = new AmPmSelector(this);
        date = new CustomDateEdit(this, QString());
        notes = new NotesEditorWidget(this, 3);
        notes->setPlaceholder(QStringLiteral("Notes about the session"));
        breed = FieldWidgets::createWidgetFromField(QStringLiteral("breed"), false, true);
        auto* clock = new QHBoxLayout;
        clock->addWidget(time);
        clock->addWidget(amPm);
        clock->addStretch();
        form->addRow(QStringLiteral("EID"), eid);
        form->addRow(QStringLiteral("VID"), vid);
        form->addRow(QStringLiteral("Session"), session);
        form->addRow(QStringLiteral("Note"), notesLine);
        form->addRow(QStringLiteral("Time"), clock);
        form->addRow(QStringLiteral("Date"), date);
        form->addRow(QStringLiteral("Breed"), breed);
        form->addRow(QStringLiteral("Notes"), notes);
        setFocusProxy(eid);
        time->setTime(QTime(14, 30));
        amPm->setCurrentIndex(1);
        connect(amPm, QOverload<int>::of(&QComboBox::currentIndexChanged), time, &CustomTimeEdit::eh_apChanged);
        eid->setText(QStringLiteral("982000123456789"));
        vid->setText(QStringLiteral("A1042"));
        session->setText(QStringLiteral("Autumn weaning"));
        date->setISODate(QStringLiteral("2026-03-15"));
    }
    PageType pageType() const override { return DummyPage; }
    // A page that scrolls itself takes every Up and Down offered to it.
    bool processUpDownArrowKeyForScrolling(bool) override
    {
        ++scrollRequests;
        return true;
    }

    int scrollRequests = 0;
    EIDLineEditWidget* eid;
    VIDLineEditWidget* vid;
    SessionLineEditWidget* session;
    NotesLineEditWidget* notesLine;
    CustomTimeEdit* time;
    AmPmSelector* amPm;
    CustomDateEdit* date;
    NotesEditorWidget* notes;
    QWidget* breed;
};

class EditorsScreen : public AbstractLayoutStrategy
{
    Q_OBJECT
public:
    using AbstractLayoutStrategy::AbstractLayoutStrategy;
    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy>) override
    {
        auto* window = dynamic_cast<MainWindow*>(mainLayoutWindow());
        auto* frame = new SubWindow(window, true);
        frame->insertClientAreaChildWidget(new EditorsTestPage(nullptr));
        window->setSubWindowGeometry(frame, IMainLayoutWindow::LayoutArea);
        frame->show();
        frame->setBasePageFocus();
        setTopBarTitle(QStringLiteral("Editors"));
    }
    AbstractLayoutStrategy* cloneStrategy() override { return new EditorsScreen(mainLayoutWindow(), nullptr); }
};

} // namespace

class TestEditorsPage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void onThePanel_data();
    void onThePanel();
    void timeEditorKeepsLeftAndRight();
    void textEditorKeepsUpAndDown();
    void endingAnEditBeforeTheRecordKey();

private:
    EditorsTestPage* openPage(LcdDisplay::ScreenType panel);
    void focus(QWidget* widget)
    {
        widget->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), widget);
    }

    std::unique_ptr<ScreensFixture> m_fixture;
};

EditorsTestPage* TestEditorsPage::openPage(LcdDisplay::ScreenType panel)
{
    m_fixture = std::make_unique<ScreensFixture>(panel);
    Singleton<QuorvelApp>::instance().regionalSettingsModel()->setTime24(false);
    m_fixture->window->pushNewLayoutStrategy(new EditorsScreen(nullptr, nullptr));
    return m_fixture->window->findChild<EditorsTestPage*>();
}

void TestEditorsPage::cleanup()
{
    m_fixture.reset();
}

void TestEditorsPage::onThePanel_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QSize>("window");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480) << QSize(800, 480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600) << QSize(1024, 600);
}

void TestEditorsPage::onThePanel()
{
    QFETCH(int, panel);
    QFETCH(QSize, window);
    EditorsTestPage* page = openPage(LcdDisplay::ScreenType(panel));
    QVERIFY(page);
    QCOMPARE(m_fixture->window->size(), window);
    QCOMPARE(QApplication::focusWidget(), page->eid);
    // Every editor lies inside the page, none overlapping the next.
    const QList<QWidget*> editors{page->eid,  page->vid,  page->session, page->notesLine,
                                  page->time, page->date, page->breed,   page->notes};
    QWidget* previous = nullptr;
    for (QWidget* editor : editors) {
        QVERIFY2(editor->isVisible(), editor->metaObject()->className());
        const QRect inPage(editor->mapTo(page, QPoint(0, 0)), editor->size());
        QVERIFY2(page->rect().contains(inPage), editor->metaObject()->className());
        if (previous)
            QVERIFY(previous->mapTo(page, QPoint(0, previous->height())).y() <= inPage.top());
        previous = editor;
    }
    QCOMPARE(page->time->text(), QStringLiteral("02:30"));
    QCOMPARE(page->amPm->currentText(), QStringLiteral("pm"));
    QVERIFY(qobject_cast<CustomComboBox*>(page->breed));

    // Typing over the EID in capitals, committed with Return.
    m_fixture->press(Qt::Key_A);
    m_fixture->press(Qt::Key_Return);
    QCOMPARE(page->eid->text(), QStringLiteral("A"));

    const QByteArray shots = qgetenv("QUORVEL_EDITORS_SHOT_DIR");
    if (!shots.isEmpty()) {
        focus(page->notes);
        QTest::qWait(50);
        const QString file = QStringLiteral("%1/editors_%2x%3.png")
                                 .arg(QString::fromLocal8Bit(shots))
                                 .arg(window.width())
                                 .arg(window.height());
        QVERIFY(m_fixture->window->grab().save(file, "PNG"));
    }
}

void TestEditorsPage::timeEditorKeepsLeftAndRight()
{
    EditorsTestPage* page = openPage(LcdDisplay::Screen800by480);
    focus(page->time);
    // Display mode: the arrows are not the editor's; they move the focus on.
    m_fixture->press(Qt::Key_Right);
    QVERIFY(!page->time->editingEnabled());
    QVERIFY(!page->time->hasFocus());
    focus(page->time);
    m_fixture->press(Qt::Key_Return);
    QVERIFY(page->time->editingEnabled());
    m_fixture->press(Qt::Key_Right);
    m_fixture->press(Qt::Key_Right);
    QCOMPARE(page->time->cursorPosition(), 3);
    m_fixture->press(Qt::Key_4);
    m_fixture->press(Qt::Key_5);
    m_fixture->press(Qt::Key_Left);
    m_fixture->press(Qt::Key_Left);
    QCOMPARE(page->time->cursorPosition(), 3);
    m_fixture->press(Qt::Key_Return);
    // The afternoon is kept in the 12-hour form.
    QCOMPARE(page->time->time(), QTime(14, 45));
    QCOMPARE(QApplication::focusWidget(), page->time);

    // The selector beside it takes the morning.
    focus(page->amPm);
    m_fixture->press(Qt::Key_0);
    QCOMPARE(page->time->time(), QTime(2, 45));
}

void TestEditorsPage::textEditorKeepsUpAndDown()
{
    EditorsTestPage* page = openPage(LcdDisplay::Screen1024by600);
    focus(page->notes);
    // One paragraph that wraps over several lines.
    const QString text = QStringLiteral("heavy lambs to the left pen ").repeated(8).trimmed();
    page->notes->setText(text);
    m_fixture->press(Qt::Key_Return);
    QVERIFY(page->notes->isEditing());
    int lines = 0;
    int line = -1;
    page->notes->findNLinesAndCursorLineNumber(&lines, &line);
    QVERIFY2(lines >= 2, qPrintable(QString::number(lines)));
    QCOMPARE(line, lines - 1);
    // On the last line Down is the page's.
    m_fixture->press(Qt::Key_Down);
    QCOMPARE(page->scrollRequests, 1);
    // Up climbs line by line to the first one, the page not asked.
    for (int expected = lines - 2; expected >= 0; --expected) {
        m_fixture->press(Qt::Key_Up);
        page->notes->findNLinesAndCursorLineNumber(nullptr, &line);
        QCOMPARE(line, expected);
        QCOMPARE(QApplication::focusWidget(), page->notes);
    }
    QCOMPARE(page->scrollRequests, 1);
    QVERIFY(!page->notes->isEditingModeAndCursorNotOnFirstLine());
    // On the first line Up is the page's again.
    m_fixture->press(Qt::Key_Up);
    QCOMPARE(page->scrollRequests, 2);
    page->notes->findNLinesAndCursorLineNumber(nullptr, &line);
    QCOMPARE(line, 0);
    const int position = page->notes->textCursor().position();
    m_fixture->press(Qt::Key_Left);
    QCOMPARE(page->notes->textCursor().position(), position - 1);
    m_fixture->press(Qt::Key_Down);
    page->notes->findNLinesAndCursorLineNumber(nullptr, &line);
    QCOMPARE(line, 1);
    QCOMPARE(page->scrollRequests, 2);
    m_fixture->press(Qt::Key_Return);
    QVERIFY(!page->notes->isEditing());
    QCOMPARE(page->notes->text(), text);
    // In display mode the arrows are never the editor's.
    m_fixture->press(Qt::Key_Up);
    QCOMPARE(page->scrollRequests, 3);
}

void TestEditorsPage::endingAnEditBeforeTheRecordKey()
{
    EditorsTestPage* page = openPage(LcdDisplay::Screen800by480);
    // Nothing edited: nothing to end.
    QVERIFY(!MainWindow::endActiveEditingOfDataFields());

    // This page is no data-entry form: an edit in progress is dropped.
    focus(page->vid);
    m_fixture->press(Qt::Key_B);
    m_fixture->press(Qt::Key_7);
    QVERIFY(page->vid->isEditing());
    QVERIFY(!MainWindow::endActiveEditingOfDataFields());
    QVERIFY(!page->vid->isEditing());
    QCOMPARE(page->vid->text(), QStringLiteral("A1042"));

    focus(page->time);
    m_fixture->press(Qt::Key_1);
    QVERIFY(!MainWindow::endActiveEditingOfDataFields());
    QVERIFY(!page->time->editingEnabled());
    QCOMPARE(page->time->text(), QStringLiteral("02:30"));
    QCOMPARE(page->time->time(), QTime(14, 30));

    focus(page->date);
    m_fixture->press(Qt::Key_2);
    QVERIFY(page->date->editingEnabled());
    QVERIFY(!MainWindow::endActiveEditingOfDataFields());
    QVERIFY(!page->date->editingEnabled());
    QCOMPARE(page->date->isoDateStr(), QStringLiteral("2026-03-15"));
}

QTEST_MAIN(TestEditorsPage)
#include "tst_editorspage.moc"
