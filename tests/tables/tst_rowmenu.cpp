// A record table whose delegate turns Return on a row into a menu of that
// row's commands: exactly those commands, no heading, no common entries,
// placed under the row, run from the keypad; the focused cell blue while the
// menu is open.
#include "contextaction/abstractcontextaction.h"
#include "contextaction/actionobject.h"
#include "contextaction/contextmenumanager.h"
#include "customwidgets/custommulticolumncontextmenu.h"
#include "customwidgets/customsinglecolumncontextmenu.h"
#include "customwidgets/customtableview.h"
#include "customwidgets/customtableviewdelegatewithmenu.h"
#include "database/sqltablemodel.h"

#include "tablepage_fixture.h"

#include <QKeyEvent>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// A row command that counts its runs.
class RowMenuCountingAction : public AbstractContextAction
{
public:
    RowMenuCountingAction(const QString& text, OptionCategory category)
        : AbstractContextAction(category, Role::NoPermission)
        , m_action(new ActionObject(text, this))
    {
        QObject::connect(m_action, &QAction::triggered, m_action, [this]() { ++runs; });
    }
    ActionObject* actionImpl() const override { return m_action; }
    int runs = 0;

private:
    ActionObject* m_action;
};

// The commands of every row; a test empties the list to offer none.
class RowMenuTestDelegate : public CustomTableViewDelegateWithMenu
{
public:
    using CustomTableViewDelegateWithMenu::CustomTableViewDelegateWithMenu;
    QList<QSharedPointer<AbstractContextAction>> commands;
    QList<QSharedPointer<AbstractContextAction>> contextActions() override { return commands; }
};

// Offers each key to its delegate first, as the tables with row menus do.
class RowMenuTestTableView : public CustomTableView
{
public:
    using CustomTableView::CustomTableView;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        auto* delegate = qobject_cast<CustomTableViewDelegate*>(itemDelegate());
        if (delegate && delegate->keyPressEvent(event))
            return;
        CustomTableView::keyPressEvent(event);
    }
};

QStringList rowMenuTexts(const CustomSingleColumnContextMenu* column)
{
    QStringList texts;
    for (int row = 0; row < column->model()->rowCount(); ++row)
        texts << column->model()->item(row)->text().trimmed(); // entries are indented
    return texts;
}

} // namespace

class TestRowMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void returnOpensTheRowCommandsOnly();
    void onlyReturnAndEnterOpen_data();
    void onlyReturnAndEnterOpen();
    void focusedCellBlueWhileOpenAndCommandRuns();

private:
    ContextMenuManager* manager() const { return m_fixture->window->contextMenuManager().data(); }
    // A table of animals with the row menu; its cell (1, 1) focused.
    void makeTable();

    std::unique_ptr<TablePageFixture> m_fixture;
    std::unique_ptr<SqlTableModel> m_model;
    RowMenuTestTableView* m_view = nullptr;
    RowMenuTestDelegate* m_delegate = nullptr;
    QSharedPointer<RowMenuCountingAction> m_rename;
    QSharedPointer<RowMenuCountingAction> m_forget;
};

void TestRowMenu::init()
{
    m_fixture = std::make_unique<TablePageFixture>();
    for (int i = 0; i < 4; ++i)
        ModelsFixture::addAnimal(QStringLiteral("R%1").arg(i), QStringLiteral("Angus"));
    // A common entry that the row menu must leave out.
    manager()->appendCommonAction(
        QSharedPointer<RowMenuCountingAction>::create(QStringLiteral("Common entry"),
                                                      AbstractContextAction::OtherOptionCategory));
    m_rename = QSharedPointer<RowMenuCountingAction>::create(QStringLiteral("Rename"),
                                                             AbstractContextAction::TableOptionCategory);
    m_forget = QSharedPointer<RowMenuCountingAction>::create(QStringLiteral("Forget"),
                                                             AbstractContextAction::OtherOptionCategory);
    makeTable();
}

void TestRowMenu::cleanup()
{
    delete m_view;
    m_view = nullptr;
    m_model.reset();
    m_rename.reset();
    m_forget.reset();
    m_fixture.reset();
}

void TestRowMenu::makeTable()
{
    m_model = std::make_unique<SqlTableModel>(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName,
                                              m_fixture->models->fieldManager(), m_fixture->models->regional(),
                                              &m_fixture->models->security);
    m_model->setColumnNames({"eid", "breed"});
    m_model->select();
    m_view = new RowMenuTestTableView(nullptr);
    m_delegate = new RowMenuTestDelegate(m_view);
    m_delegate->commands = {m_rename, m_forget};
    m_view->setItemDelegate(m_delegate);
    m_view->setModel(m_model.get());
    m_fixture->place(m_view);
    m_view->setCurrentIndex(m_model->index(1, 1));
    m_view->setFocus();
    QTRY_VERIFY(m_view->hasFocus());
}

void TestRowMenu::returnOpensTheRowCommandsOnly()
{
    QVERIFY(manager()->showCommonMenuItems());
    QSignalSpy opened(manager(), &ContextMenuManager::contextMenuOpen);
    m_fixture->press(Qt::Key_Return);
    QCOMPARE(opened.count(), 1);
    CustomMultiColumnContextMenu* menu = manager()->openMenu();
    QVERIFY(menu);
    QCOMPARE(menu->columns().size(), 1);
    QCOMPARE(rowMenuTexts(menu->columns().first()), QStringList({"Rename", "Forget"}));
    // The common entries come back for the next full menu.
    QVERIFY(manager()->showCommonMenuItems());

    // Placed under the row's cell, left edges aligned.
    MainWindow* window = m_fixture->window.get();
    const QRect visual = m_view->visualRect(m_view->currentIndex());
    const QRect cell(window->mapFromGlobal(m_view->viewport()->mapToGlobal(visual.topLeft())), visual.size());
    const QRect placed = menu->columns().first()->geometry();
    QCOMPARE(placed.x(), cell.left());
    QCOMPARE(placed.y(), cell.bottom());

    // A second Return belongs to the open menu; the delegate declines it.
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QVERIFY(!m_delegate->keyPressEvent(&again));
    QCOMPARE(opened.count(), 1);
}

void TestRowMenu::onlyReturnAndEnterOpen_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("withCommands");
    QTest::newRow("Enter opens") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("digit") << int(Qt::Key_5) << true;
    QTest::newRow("Return on a row without commands") << int(Qt::Key_Return) << false;
}

void TestRowMenu::onlyReturnAndEnterOpen()
{
    QFETCH(int, key);
    QFETCH(bool, withCommands);
    if (!withCommands)
        m_delegate->commands.clear();
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    const bool used = m_delegate->keyPressEvent(&event);
    const bool opens = key == Qt::Key_Enter;
    QCOMPARE(used, opens);
    QCOMPARE(manager()->isContextMenuPresent(), opens);
    if (opens)
        QCOMPARE(rowMenuTexts(manager()->openMenu()->columns().first()), QStringList({"Rename", "Forget"}));
}

void TestRowMenu::focusedCellBlueWhileOpenAndCommandRuns()
{
    const QRect cell = m_view->visualRect(m_view->currentIndex());
    const QPoint probe = cell.topLeft() + QPoint(2, 2);
    QCOMPARE(m_view->viewport()->grab().toImage().pixelColor(probe), QColor(Qt::black));

    m_fixture->press(Qt::Key_Return);
    QVERIFY(manager()->isContextMenuPresent());
    QVERIFY(m_view->hasFocus());
    QCOMPARE(m_view->property("menuAttached").toBool(), true);
    QCOMPARE(m_view->viewport()->grab().toImage().pixelColor(probe), QColor(56, 151, 252));

    // Down to the second command, Return runs it and closes the menu.
    m_fixture->press(Qt::Key_Down);
    m_fixture->press(Qt::Key_Return);
    QCOMPARE(m_rename->runs, 0);
    QCOMPARE(m_forget->runs, 1);
    QVERIFY(!manager()->isContextMenuPresent());
    QCOMPARE(m_view->property("menuAttached").toBool(), false);
    QCOMPARE(m_view->viewport()->grab().toImage().pixelColor(probe), QColor(Qt::black));
}

QTEST_MAIN(TestRowMenu)
#include "tst_rowmenu.moc"
