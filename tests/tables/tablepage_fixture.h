#pragma once

// A table page in the real main window of a private unit: the record tables
// on a real SQLite file (see ModelsFixture), the chosen panel's fonts and
// styles, and a plain page widget over the window's layout area for the
// table under test.

#include "../database/models_fixture.h"
#include "hardware/lcddisplay.h"
#include "logging/telemetrylogger.h"
#include "mementos/basepagemementocaretaker.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "platform/boardpaths.h"
#include "security/roletablemodel.h"
#include "security/usertablemodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"

#include <QApplication>
#include <QtTest>

#include <memory>

class TablePageFixture
{
public:
    explicit TablePageFixture(LcdDisplay::ScreenType panel = LcdDisplay::Screen800by480,
                              const QList<LayoutTestDb::Row>& rows = {})
    {
        models = std::make_unique<ModelsFixture>(rows);
        const QString cmdline = BoardPaths::path(QString::fromLatin1(LcdDisplay::kCommandLinePath));
        QDir().mkpath(QFileInfo(cmdline).absolutePath());
        QFile file(cmdline);
        if (file.open(QIODevice::WriteOnly))
            file.write(panel == LcdDisplay::Screen800by480 ? "console=ttyS0 lcdmodel=KYO_TCG070WVLPEANN\n"
                                                           : "console=ttyS0 lcdmodel=WSVGA_1024X600\n");
        file.close();
        m_parent = std::make_unique<QObject>();
        // The key listener asks the security manager, which reads the users.
        m_roles = RoleTableModel::Initialise(nullptr, models->fieldManager(), Database::m_instance->m_roleTablePublisher);
        m_users = UserTableModel::Initialise(nullptr, models->fieldManager(), Database::m_instance->m_userTablePublisher);
        FontFactory::Initialise(m_parent.get());
        StyleAttributeLibrary::Initialise(m_parent.get());
        if (!Singleton<TelemetryLogger>::exists())
            Singleton<TelemetryLogger>::construct(m_parent.get());
        new BasePageMementoCaretaker(m_parent.get());
        // A unit already set up: the window opens on home, not the first-time wizard.
        Singleton<QuorvelApp>::instance().generalSetupModel()->setFinishedFirstTimeSetupWizard(true);
        window = std::make_unique<MainWindow>(nullptr, Qt::FramelessWindowHint);
        AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
        page = new QWidget(window.get());
        page->setGeometry(style->softKeyMenuNormalWidth(), style->topMessageBarHeight(),
                          style->screenWidth() - style->softKeyMenuNormalWidth(),
                          style->screenHeight() - style->topMessageBarHeight());
        page->show();
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    ~TablePageFixture()
    {
        window.reset();
        m_parent.reset();
        delete m_users;
        delete m_roles;
        models.reset();
    }

    // The table fills the page.
    void place(QWidget* table)
    {
        table->setParent(page);
        table->setGeometry(page->rect());
        table->show();
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : window.get(), key, modifiers);
    }

    std::unique_ptr<ModelsFixture> models;
    std::unique_ptr<MainWindow> window;
    QWidget* page = nullptr;

private:
    std::unique_ptr<QObject> m_parent;
    RoleTableModel* m_roles = nullptr;
    UserTableModel* m_users = nullptr;
};
