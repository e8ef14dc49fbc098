/*
 * Checks the plain table widgets: opening an editor, help texts, cell painting and the header with
 * its heading buttons. Tests that need records build a model with animalModel() and put a view on
 * the fixture's page, while several painting and header tests work on images or bare objects with
 * no window at all. Small helper classes record or count what the widgets do. Since column 0 of a
 * record model is the id, the first requested name is column 1.
 */
#include "customwidgets/customheaderview.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customselectableheaderview.h"
#include "customwidgets/customtabledelegate.h"
#include "customwidgets/customtableview.h"
#include "customwidgets/customtableviewdelegate.h"
#include "customwidgets/pushbuttonwithtooltip.h"
#include "database/sqltablemodel.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/keylistener.h"
#include "windowwidgets/tooltipmanager.h"

#include "tablepage_fixture.h"

#include <QIcon>
#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// Stands in for the help balloon's owner and records what it is asked.
class TableViewHelpRecorder : public QObject
{
    Q_OBJECT

public:
    QString text;
    // Counted apart from the text, so that a test can tell one request from several that carry the
    // same text.
    int requests = 0;

public slots:
    void showHelpToolTipRequest(const QRect& /*globalRect*/, const QString& helpText)
    {
        text = helpText;
        ++requests;
    }
};

// A delegate whose rows are bold on request.
class TableViewBoldDelegate : public CustomTableViewDelegate
{
public:
    using CustomTableViewDelegate::CustomTableViewDelegate;
    // Read through shouldBeBold() at each paint, so a test can change it between two renderings
    // with the same delegate.
    bool bold = false;
    bool shouldBeBold(const QModelIndex&) const override { return bold; }
};

// A header that counts how often it measures a heading.
class TableViewCountingHeader : public CustomHeaderView
{
public:
    using CustomHeaderView::CustomHeaderView;
    // Mutable because the measuring function it is counted in is const.
    mutable int measured = 0;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        ++measured;
        // The size still comes from the base class, so counting does not alter the layout under
        // test.
        return CustomHeaderView::sectionSizeFromContents(logicalIndex);
    }
};

// Gives a rough measure of how much ink is on an image: pixels with a grey value below 100 count,
// a white background does not. Meant for comparing two renderings, as the exact number depends on
// the font.
int tableViewDarkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 100;
    return count;
}

} // namespace

class TestTableView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void returnOpensEditorOnlyOnACell_data();
    void returnOpensEditorOnlyOnACell();
    void helpShowsColumnHeading_data();
    void helpShowsColumnHeading();
    void draftDirectionTexts_data();
    void draftDirectionTexts();
    void cellsPaintFocusBarOnSelectedRow();
    void cellsPaintBoldRowsAndDraftArrows();
    void smallTableBackground_data();
    void smallTableBackground();
    void headerWithoutTableNamesSection();
    void headerSizeFollowsItsHeadingsNotItsRows();

    void headingKeysFollowKeyNavigation_data();
    void headingKeysFollowKeyNavigation();
    void headerRebuildKeepsFocusedColumn();
    void headerRebuildPutsSectionsBack();
    void zeroSizeSectionHidesItsWidget();

private:
    // The caller owns the model and has to let go of it before cleanup(), since it keeps pointers
    // into the fixture's models.
    std::unique_ptr<SqlTableModel> animalModel(const QStringList& columns);

    std::unique_ptr<TablePageFixture> m_fixture;
};

void TestTableView::init()
{
    m_fixture = std::make_unique<TablePageFixture>(
        LcdDisplay::Screen800by480,
        QList<LayoutTestDb::Row>{{"draftdirection", "WeightTable", "generaltype", false}});
    // Row 2 and its neighbours have to exist for the painting test, so several records are added
    // before each test.
    for (int i = 0; i < 5; ++i)
        ModelsFixture::addAnimal(QStringLiteral("A%1").arg(i), QStringLiteral("Angus"));
}

void TestTableView::cleanup()
{
    m_fixture.reset();
}

std::unique_ptr<SqlTableModel> TestTableView::animalModel(const QStringList& columns)
{
    auto model = std::make_unique<SqlTableModel>(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName,
                                                 m_fixture->models->fieldManager(), m_fixture->models->regional(),
                                                 &m_fixture->models->security);
    // The names are set before select(), so the rows are loaded with the right columns: {"eid",
    // "breed"} gives eid at 1 and breed at 2.
    model->setColumnNames(columns);
    model->select();
    return model;
}

void TestTableView::returnOpensEditorOnlyOnACell_data()
{
    QTest::addColumn<bool>("withCell");
    QTest::newRow("no current cell") << false;
    QTest::newRow("current cell") << true;
}

void TestTableView::returnOpensEditorOnlyOnACell()
{
    QFETCH(bool, withCell);
    auto model = animalModel({"eid", "breed"});
    auto* view = new CustomTableView(nullptr);
    view->setItemDelegate(new CustomTableDelegate(view));
    view->setModel(model.get());
    m_fixture->place(view);
    if (withCell)
        view->setCurrentIndex(model->index(1, 1));
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    m_fixture->press(Qt::Key_Return);
    // The editor is created somewhere below the view, so finding a line edit there means that
    // editing has started. Without a current cell, Return must not create one.
    QCOMPARE(view->findChild<CustomLineEdit*>() != nullptr, withCell);
    delete view;
}

void TestTableView::helpShowsColumnHeading_data()
{
    QTest::addColumn<bool>("withCell");
    QTest::addColumn<QString>("expected");
    QTest::newRow("current cell in eid") << true << QStringLiteral("Values of eid here");
    // Without a current cell the %1 is replaced by an empty text, which leaves two spaces in a
    // row.
    QTest::newRow("no current cell") << false << QStringLiteral("Values of  here");
}

void TestTableView::helpShowsColumnHeading()
{
    QFETCH(bool, withCell);
    QFETCH(QString, expected);
    TableViewHelpRecorder recorder;
    // The view finds its help receiver by this name, so the recorder has to be bound before the
    // event is sent.
    INamingService::instance()->bind(&recorder, QStringLiteral("ToolTipManager"));
    auto model = animalModel({"eid", "breed"});
    auto* view = new CustomTableView(nullptr);
    view->setModel(model.get());
    view->setToolTip(QStringLiteral("Values of %1 here"));
    m_fixture->place(view);
    if (withCell)
        view->setCurrentIndex(model->index(0, 1));
    QHelpEvent* help = ToolTipManager::createHelpEvent();
    QVERIFY(QApplication::sendEvent(view, help));
    // sendEvent() does not take over the event, so it has to be deleted here.
    delete help;
    // Unbound before the comparisons: a failing QCOMPARE returns at once and would leave the name
    // pointing at a recorder that has gone out of scope.
    INamingService::instance()->unbind(QStringLiteral("ToolTipManager"));
    QCOMPARE(recorder.requests, 1);
    QCOMPARE(recorder.text, expected);
    delete view;
}

void TestTableView::draftDirectionTexts_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("icon");
    QTest::newRow("empty") << QString() << QString() << false;
    // The label in brackets comes first and the word for S follows after a comma; without a label
    // the word stands alone.
    QTest::newRow("stop with label") << QStringLiteral("S (Gate 2)") << QStringLiteral("Gate 2,Stop") << false;
    QTest::newRow("plain stop") << QStringLiteral("S") << QStringLiteral("Stop") << false;
    // A negative number is shown as an arrow. Its text is the label alone, or empty when there is
    // none.
    QTest::newRow("arrow without label") << QStringLiteral("-1") << QString() << true;
    QTest::newRow("arrow with label") << QStringLiteral("-3 (Heavy)") << QStringLiteral("Heavy") << true;
    // A positive number gets no arrow and is shown unchanged, with its label and brackets if it
    // has them.
    QTest::newRow("pen without label") << QStringLiteral("7") << QStringLiteral("7") << false;
    QTest::newRow("pen with label") << QStringLiteral("7 (Light)") << QStringLiteral("7 (Light)") << false;
}

void TestTableView::draftDirectionTexts()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(bool, icon);
    // Starts as a null icon, so it is non-null afterwards only if the call has filled it in.
    QIcon arrow;
    QCOMPARE(CustomTableViewDelegate::mapDraftDirectionStrToDisplayText(value, 20, &arrow, Qt::white), text);
    QCOMPARE(!arrow.isNull(), icon);
}

void TestTableView::cellsPaintFocusBarOnSelectedRow()
{
    auto model = animalModel({"eid", "breed"});
    auto* view = new CustomTableView(nullptr);
    auto* delegate = new CustomTableViewDelegate(view);
    delegate->setTableView(view);
    view->setItemDelegate(delegate);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setModel(model.get());
    m_fixture->place(view);
    view->setCurrentIndex(model->index(0, 1));
    // Moves the selection to row 2 and leaves the current cell in row 0. The probe in row 2 thus
    // shows that the bar follows the selection and not the current cell.
    view->selectionModel()->select(model->index(2, 1), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QRect cell = view->visualRect(model->index(2, 2));
    // Two pixels in from the corner: inside the focus bar, and away from the text of the cell.
    const QPoint probe = cell.topLeft() + QPoint(2, 2);

    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    QCOMPARE(view->viewport()->grab().toImage().pixelColor(probe), QColor(Qt::black));

    // The row stays selected when the focus leaves, but the bar goes: the same pixel has the
    // ordinary background. Row 2 is even and so has the first of the alternating colours.
    m_fixture->window->setFocus();
    QTRY_VERIFY(!view->hasFocus());
    QCOMPARE(view->viewport()->grab().toImage().pixelColor(probe),
             StyleAttributeLibrary::current()->customTableViewAlternatingRowFirstColour());
    delete view;
}

void TestTableView::cellsPaintBoldRowsAndDraftArrows()
{
    ModelsFixture::addRecord(1, 1);
    // There is no WHERE clause, so each weight record gets the value and row 0 can be used without
    // looking up its id.
    TestSql::exec(QStringLiteral("UPDATE WeightTable SET draftdirection = ?"), {QStringLiteral("-1")});
    auto weights = std::make_unique<SqlTableModel>(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName,
                                                   m_fixture->models->fieldManager(), m_fixture->models->regional(),
                                                   &m_fixture->models->security);
    weights->setColumnNames({"draftdirection"});
    weights->select();
    // Makes sure that the model hands out the raw value. The arrow is the delegate's work, and the
    // checks below depend on this input.
    QCOMPARE(weights->data(weights->index(0, 1)).toString(), QStringLiteral("-1"));
    auto animals = animalModel({"eid"});

    TableViewBoldDelegate delegate(nullptr);
    // Captures the delegate by reference, so setting bold later affects the next call. Painting
    // goes straight to an image, with no view involved.
    const auto render = [&delegate](const QModelIndex& index) {
        QImage image(120, 30, QImage::Format_RGB32);
        // A new QImage has undefined contents, so it is filled before the dark pixels can be
        // counted.
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        delegate.paint(&painter, option, index);
        return image;
    };
    const int plain = tableViewDarkPixels(render(animals->index(0, 1)));
    delegate.bold = true;
    // Compares with the plain rendering of the same cell, since an absolute number would depend on
    // the font.
    QVERIFY2(tableViewDarkPixels(render(animals->index(0, 1))) > plain, "a bold row is darker");
    // The arrow is drawn in the row colour on the cell's right; no text.
    const QImage arrow = render(weights->index(0, 1));
    QVERIFY(tableViewDarkPixels(arrow) > 0);
    // The left half of the 120 pixel cell must stay empty: the arrow sits on the right, and the
    // value "-1" is not written as text.
    QVERIFY(tableViewDarkPixels(arrow.copy(0, 0, 60, 30)) == 0);
}

void TestTableView::smallTableBackground_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("unfocused") << false << QColor(Qt::white);
    QTest::newRow("focused") << true << QColor(Qt::black);
}

void TestTableView::smallTableBackground()
{
    QFETCH(bool, focused);
    QFETCH(QColor, expected);
    QStandardItemModel model(1, 1);
    // A brush without a pattern paints nothing, although it carries a colour. The expected result
    // is white and not red, so the colour alone must not be used.
    model.setData(model.index(0, 0), QBrush(Qt::red, Qt::NoBrush), Qt::BackgroundRole);
    CustomTableDelegate delegate(nullptr);
    QImage image(40, 20, QImage::Format_RGB32);
    // Green is neither of the expected colours, so a delegate that paints no background at all
    // fails the test.
    image.fill(Qt::green);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    // The focus is passed as a style flag; the delegate needs no real widget with the focus for
    // this.
    if (focused)
        option.state |= QStyle::State_HasFocus;
    delegate.paint(&painter, option, model.index(0, 0));
    // Ends the painting before the pixels are read from the image.
    painter.end();
    QCOMPARE(image.pixelColor(1, 1), expected);
}

void TestTableView::headerWithoutTableNamesSection()
{
    CustomHeaderView header(Qt::Horizontal, nullptr);
    // With no model to ask, the text falls back to the section number and a question mark, so that
    // a section is never nameless.
    QCOMPARE(header.sectionText(0), QStringLiteral("0?"));
}

// The table asks for the header's size each time rows come: the headings are
// measured again only when one of them, or the columns, change.
void TestTableView::headerSizeFollowsItsHeadingsNotItsRows()
{
    QStandardItemModel model(1, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("EID"), QStringLiteral("Breed")});
    QTableView view;
    auto* header = new TableViewCountingHeader(Qt::Horizontal, &view);
    view.setHorizontalHeader(header);
    view.setModel(&model);
    // The first call measures the headings. The counter is then set to zero, so that what follows
    // counts only repeated work.
    const QSize before = header->sizeHint();
    header->measured = 0;

    // One row comes and another goes. The headings are untouched, so the next size request has to
    // be answered without measuring.
    model.appendRow({new QStandardItem(QStringLiteral("1")), new QStandardItem(QStringLiteral("2"))});
    model.removeRows(0, 1);
    QCOMPARE(header->sizeHint(), before);
    QCOMPARE(header->measured, 0);

    // A longer heading has to discard the remembered size, or the header would stay too narrow for
    // it.
    model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Breed of the animal's sire and dam"));
    QVERIFY(header->sizeHint().width() > before.width());
    QVERIFY(header->measured > 0);
    header->measured = 0;
    model.insertColumn(2);
    model.setHeaderData(2, Qt::Horizontal, QStringLiteral("Third"));
    // Called for its measuring alone; the size itself is not of interest after a column has been
    // added.
    header->sizeHint();
    QVERIFY(header->measured > 0);
}

void TestTableView::headingKeysFollowKeyNavigation_data()
{
    QTest::addColumn<bool>("navigation");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("lefts");
    QTest::addColumn<int>("rights");
    QTest::newRow("enabled, Left") << true << Qt::Key_Left << 1 << 0;
    QTest::newRow("enabled, Right") << true << Qt::Key_Right << 0 << 1;
    // With key navigation off, the heading still takes the focus and reports its column, but the
    // arrow keys send no signal.
    QTest::newRow("disabled, Left") << false << Qt::Key_Left << 0 << 0;
    QTest::newRow("disabled, Right") << false << Qt::Key_Right << 0 << 0;
}

void TestTableView::headingKeysFollowKeyNavigation()
{
    QFETCH(bool, navigation);
    QFETCH(Qt::Key, key);
    QFETCH(int, lefts);
    QFETCH(int, rights);
    auto model = animalModel({"eid", "breed"});
    auto* view = new CustomTableView(nullptr);
    auto* header = new CustomSelectableHeaderView(view);
    view->setHorizontalHeader(header);
    view->setModel(model.get());
    m_fixture->place(view);
    header->setKeyNavigationEnabled(navigation);
    // The spies are attached before the button gets the focus, because columnSelected is sent by
    // that focus change.
    QSignalSpy left(header, &CustomWidgetHeaderView::moveColumnSelectionLeft);
    QSignalSpy right(header, &CustomWidgetHeaderView::moveColumnSelectionRight);
    QSignalSpy selected(header, &CustomWidgetHeaderView::columnSelected);
    QWidget* button = header->widgetForSection(1);
    QVERIFY(button);
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    QCOMPARE(selected.count(), 1);
    // The signal carries the section number: 1 for eid.
    QCOMPARE(selected.first().first().toInt(), 1);
    // The header's own handling of the key; with the key listener on, the
    // arrows move the focus from heading to heading before it.
    m_fixture->window->keyListener()->disable();
    m_fixture->press(key);
    m_fixture->window->keyListener()->enable();
    QCOMPARE(left.count(), lefts);
    QCOMPARE(right.count(), rights);
    delete view;
}

void TestTableView::headerRebuildKeepsFocusedColumn()
{
    auto model = animalModel({"eid", "breed"});
    auto* view = new CustomTableView(nullptr);
    auto* header = new CustomSelectableHeaderView(view);
    view->setHorizontalHeader(header);
    view->setModel(model.get());
    m_fixture->place(view);
    // A QPointer turns null when its widget is deleted, which is how the test tells a kept button
    // from a replaced one.
    QPointer<QWidget> before = header->widgetForSection(2);
    before->setFocus();
    QTRY_VERIFY(before->hasFocus());

    // Same columns and headings: the buttons stay.
    model->select();
    QCOMPARE(header->widgetForSection(2), before.data());
    QVERIFY(before->hasFocus());

    // A heading that changes: new buttons, and the focus stays on the column.
    m_fixture->models->fieldManager()->getField(QStringLiteral("breed"), true)->setLabel(QStringLiteral("Breed"));
    // The names are the same as before; only the label of breed differs, and that is enough to
    // make the header build new buttons.
    model->setColumnNames({"eid", "breed"});
    model->select();
    // Waits, because the old button may be deleted only when the event loop runs again.
    QTRY_VERIFY(before.isNull());
    auto* after = qobject_cast<PushButtonWithToolTip*>(header->widgetForSection(2));
    QVERIFY(after);
    QCOMPARE(after->text(), QStringLiteral("Breed"));
    // The object name is made from the section number, so a rebuilt button can be found under the
    // same name.
    QCOMPARE(after->objectName(), QStringLiteral("section2Header"));
    // The focused widget was destroyed in the rebuild, so the header has to give the focus to the
    // new button of that column.
    QVERIFY(after->hasFocus());
    delete view;
}

void TestTableView::headerRebuildPutsSectionsBack()
{
    auto model = animalModel({"eid", "breed"});
    auto* view = new CustomTableView(nullptr);
    auto* header = new CustomSelectableHeaderView(view);
    view->setHorizontalHeader(header);
    view->setModel(model.get());
    m_fixture->place(view);
    // moveSection() takes visual positions: section 2 moves to place 1 and section 1 to place 2.
    header->moveSection(2, 1);
    QCOMPARE(header->visualIndex(2), 1);
    // Section 0 is left without a widget, so the reset also has to cope with a gap among the
    // headings.
    header->setWidgetForSection(nullptr, 0, false, false);
    header->resetHeader();
    // After the reset, each section is back at the place of its own number, which undoes the move
    // above.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(header->visualIndex(i), i);
    delete view;
}

void TestTableView::zeroSizeSectionHidesItsWidget()
{
    auto model = animalModel({"eid", "breed"});
    auto* view = new CustomTableView(nullptr);
    auto* header = new CustomSelectableHeaderView(view);
    view->setHorizontalHeader(header);
    view->setModel(model.get());
    m_fixture->place(view);
    QWidget* button = header->widgetForSection(1);
    header->resizeSection(1, 0);
    // isHidden() reads the button's own hidden state, so the result does not depend on whether the
    // window around it is visible.
    QVERIFY(button->isHidden());
    header->resizeSection(1, 80);
    QVERIFY(!button->isHidden());
    // Coming back from zero, the button needs its place again and not just its visibility: it must
    // cover its section over the full height of the header.
    QCOMPARE(button->geometry(), QRect(header->sectionPosition(1), 0, 80, header->height()));
    delete view;
}

QTEST_MAIN(TestTableView)
#include "tst_tableview.moc"
