#pragma once

// A unit for the field setup screens: sessions 1 (current) and 2, the
// roles, users and weight table on a real database, the chosen panel's
// fonts and styles, and the main window opened on demand; with the key path
// to "Information to display and record".

#include "../fieldlayout/layouttestdb.h"

#include "database/animaltablemodel.h"
#include "database/weighttablemodel.h"
#include "hardware/lcddisplay.h"
#include "layoutstrategy/datafieldshowhidesetuplayoutstratagy.h"
#include "layoutstrategy/setuplayoutstrategy.h"
#include "logging/telemetrylogger.h"
#include "mementos/basepagemementocaretaker.h"
#include "mvp/datafieldshowhidesetup/datafieldshowhidesetupmodel.h"
#include "mvp/datafieldshowhidesetup/datafieldshowhidesetuppresenter.h"
#include "mvp/datafieldshowhidesetup/datafieldshowhidesetupwidget.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "platform/boardpaths.h"
#include "security/roletablemodel.h"
#include "security/usertablemodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"
#include "windowwidgets/subwindow.h"

#include "screens_keys.h"

#include <QApplication>
#include <QtTest>

#include <memory>

namespace {

// A unit with sessions 1 (current) and 2, the weight table and the main
// window on its home screen.
class ShowHideUnit
{
public:
    explicit ShowHideUnit(LcdDisplay::ScreenType panel = LcdDisplay::Screen800by480)
        : db(std::make_unique<LayoutTestDb>())
    {
        const QString cmdline = BoardPaths::path(QString::fromLatin1(LcdDisplay::kCommandLinePath));
        QDir().mkpath(QFileInfo(cmdline).absolutePath());
        QFile file(cmdline);
        if (file.open(QIODevice::WriteOnly))
            file.write(panel == LcdDisplay::Screen800by480 ? "console=ttyS0 lcdmodel=KYO_TCG070WVLPEANN\n"
                                                           : "console=ttyS0 lcdmodel=WSVGA_1024X600\n");
        file.close();
        QuorvelApp* app = db->app();
        roles = RoleTableModel::Initialise(nullptr, app->fieldManager(), Database::m_instance->m_roleTablePublisher);
        users = UserTableModel::Initialise(nullptr, app->fieldManager(), Database::m_instance->m_userTablePublisher);
        // New columns go into the record tables through their table models.
        animals = AnimalTableModel::Initialise(nullptr, db->manager(), app->fieldAttributeTable(),
                                               Database::m_instance->m_animalTablePublisher, app->featureModel());
        weights = WeightTableModel::Initialise(nullptr, app->fieldManager(), app->fieldAttributeTable(),
                                               Database::m_instance->m_weightTablePublisher, nullptr,
                                               app->featureModel());
        FontFactory::Initialise(db->parent());
        StyleAttributeLibrary::Initialise(db->parent());
        if (!Singleton<TelemetryLogger>::exists())
            Singleton<TelemetryLogger>::construct(db->parent());
        new BasePageMementoCaretaker(db->parent());
    }

    ~ShowHideUnit()
    {
        window.reset();
        delete weights;
        WeightTableModel::_instance = nullptr;
        delete animals;
        AnimalTableModel::m_instance = nullptr;
        db.reset();
        delete users;
        delete roles;
    }

    void openWindow()
    {
        // A unit already set up: the window opens on home, not the first-time wizard.
        Singleton<QuorvelApp>::instance().generalSetupModel()->setFinishedFirstTimeSetupWizard(true);
        window = std::make_unique<MainWindow>(nullptr, Qt::FramelessWindowHint);
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Home, Settings, "Information to display and record".
    void openShowHide()
    {
        if (!window)
            openWindow();
        press(Qt::Key_F9);
        press(Qt::Key_F7);
        QVERIFY(IsOnScreen<SetupLayoutStrategy>());
        press(Qt::Key_F5);
        QVERIFY(IsOnScreen<DataFieldShowHideSetupLayoutStratagy>());
        QVERIFY(page());
    }

    void press(Qt::Key key)
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window.get(), key);
    }

    DataFieldShowHideSetupWidget* page() const { return pageOf<DataFieldShowHideSetupWidget>(); }

    template <class Page>
    Page* pageOf() const
    {
        for (SubWindow* sub : window->subWindowList()) {
            if (auto* found = qobject_cast<Page*>(sub->page()))
                return found;
        }
        return nullptr;
    }

    DataFieldShowHideSetupModel* model() const { return page() ? page()->presenter()->model() : nullptr; }

    // Moves the table's current row to the field's with Down presses.
    bool goToRow(const QString& name)
    {
        const int row = model()->rowIndex(name);
        if (row < 0)
            return false;
        int guard = model()->rowCount() + 1;
        while (page()->currentTableRowIndex() < row && guard-- > 0)
            press(Qt::Key_Down);
        while (page()->currentTableRowIndex() > row && guard-- > 0)
            press(Qt::Key_Up);
        return page()->currentTableRowIndex() == row;
    }

    FieldPtr addField(FieldLocation location, const QString& label) const
    {
        return db->app()->fieldManager()->addField(location, label);
    }

    bool formShows(const QString& name) const
    {
        FieldList form = db->layouts()->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
        const QSharedPointer<LayoutField> entry = form.field(name, false);
        return entry && entry->visible();
    }

    QString keys() const { return screensShownKeys(window.get()); }

    std::unique_ptr<LayoutTestDb> db;
    RoleTableModel* roles = nullptr;
    UserTableModel* users = nullptr;
    AnimalTableModel* animals = nullptr;
    WeightTableModel* weights = nullptr;
    std::unique_ptr<MainWindow> window;
};

} // namespace
