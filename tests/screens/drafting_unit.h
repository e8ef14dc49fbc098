#pragma once

// A private unit for the drafting setup screens: its tables with the test's
// own fields, the roles and users behind the keys, the chosen panel's fonts
// and styles, and the main window on its home screen.

#include "../database/models_fixture.h"
#include "database/database.h"
#include "layoutstrategy/draftingsetupsummarylayoutstrategy.h"
#include "layoutstrategy/setuplayoutstrategy.h"
#include "logging/telemetrylogger.h"
#include "mementos/basepagemementocaretaker.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "platform/boardpaths.h"
#include "security/roletablemodel.h"
#include "security/usertablemodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

class DraftingUnit
{
public:
    enum class Telemetry { None, Made, Recording };

    DraftingUnit(LcdDisplay::ScreenType panel, const QList<LayoutTestDb::Row>& fields, Telemetry telemetry)
    {
        const QString cmdline = BoardPaths::path(QString::fromLatin1(LcdDisplay::kCommandLinePath));
        QDir().mkpath(QFileInfo(cmdline).absolutePath());
        QFile file(cmdline);
        if (file.open(QIODevice::WriteOnly))
            file.write(panel == LcdDisplay::Screen800by480 ? "console=ttyS0 lcdmodel=KYO_TCG070WVLPEANN\n"
                                                           : "console=ttyS0 lcdmodel=WSVGA_1024X600\n");
        file.close();
        models = std::make_unique<ModelsFixture>(fields);
        QuorvelApp* app = models->db().app();
        QObject* parent = models->db().parent();
        // A unit already set up: the window opens on home, not the first-time wizard.
        app->generalSetupModel()->setFinishedFirstTimeSetupWizard(true);
        roles = RoleTableModel::Initialise(nullptr, app->fieldManager(), Database::m_instance->m_roleTablePublisher);
        users = UserTableModel::Initialise(nullptr, app->fieldManager(), Database::m_instance->m_userTablePublisher);
        FontFactory::Initialise(parent);
        StyleAttributeLibrary::Initialise(parent);
        if (telemetry != Telemetry::None && !Singleton<TelemetryLogger>::exists())
            Singleton<TelemetryLogger>::construct(parent);
        if (telemetry == Telemetry::Recording) {
            Singleton<TelemetryLogger>::instance().setEnabled(true);
            Singleton<TelemetryLogger>::instance().open();
        }
        new BasePageMementoCaretaker(parent);
    }

    ~DraftingUnit()
    {
        window.reset();
        models.reset();
        delete users;
        delete roles;
    }

    // The window comes last: a test may first give the unit its setup.
    void showWindow()
    {
        window = std::make_unique<MainWindow>(nullptr, Qt::FramelessWindowHint);
        window->show();
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("DraftingUnit - the window did not become active");
    }

    DraftingSetupModel* setup() const { return models->db().app()->draftingSetupModel(); }

    void press(Qt::Key key)
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window.get(), key);
    }

    void type(const QString& text)
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClicks(focused ? focused : window.get(), text);
    }

    // Home, Settings, Drafting.
    bool openDraftingSummary()
    {
        press(Qt::Key_F9);
        press(Qt::Key_F7);
        if (!IsOnScreen<SetupLayoutStrategy>())
            return false;
        press(Qt::Key_F6);
        return IsOnScreen<DraftingSetupSummaryLayoutStrategy>();
    }

    template <class Page>
    Page* shownPage() const
    {
        for (SubWindow* sub : window->subWindowList()) {
            if (auto* found = qobject_cast<Page*>(sub->page()))
                return found;
        }
        return nullptr;
    }

    std::unique_ptr<ModelsFixture> models;
    RoleTableModel* roles = nullptr;
    UserTableModel* users = nullptr;
    std::unique_ptr<MainWindow> window;
};
