#pragma once

// A whole screen frame on a private board: a database (for the security
// manager behind every soft key), the chosen panel's fonts and styles, the
// application object, the memento store, the telemetry log and the main
// window with its first screen, shown and active so that focus moves as on
// the unit.

#include "hardware/lcddisplay.h"
#include "logging/telemetrylogger.h"
#include "mementos/basepagemementocaretaker.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "platform/boardpaths.h"
#include "platform/eeprom.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"

#include "../security/security_fixture.h"
#include "testshots.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <memory>

// How often the telemetry log names an action so far.
inline int telemetryCount(const QString& text)
{
    QFile log(Singleton<TelemetryLogger>::instance().currentFilePath());
    return log.open(QIODevice::ReadOnly) ? log.readAll().count(text.toUtf8()) : 0;
}


class ScreensFixture
{
public:
    // With security on the master account has a password, as on a unit
    // where security could be switched on; without one the unit starts on
    // the master-password step.
    explicit ScreensFixture(LcdDisplay::ScreenType panel = LcdDisplay::Screen800by480, bool withWindow = true,
                            bool securityOn = false, bool masterPassword = true)
    {
        m_security = std::make_unique<SecurityFixture>();
        if (securityOn)
            writeSecurityOn();
        if (securityOn && masterPassword) {
            User master = m_security->model->getUser(QStringLiteral("Master"));
            master.setPassword(QStringLiteral("Fixture-Master-1"));
            m_security->model->saveUser(master);
        }
        const QString cmdline = BoardPaths::path(QString::fromLatin1(LcdDisplay::kCommandLinePath));
        QDir().mkpath(QFileInfo(cmdline).absolutePath());
        QFile file(cmdline);
        if (file.open(QIODevice::WriteOnly))
            file.write(panel == LcdDisplay::Screen800by480 ? "console=ttyS0 lcdmodel=KYO_TCG070WVLPEANN\n"
                                                           : "console=ttyS0 lcdmodel=WSVGA_1024X600\n");
        file.close();
        m_parent = std::make_unique<QObject>();
        Singleton<QuorvelApp>::construct(m_parent.get());
        FontFactory::Initialise(m_parent.get());
        StyleAttributeLibrary::Initialise(m_parent.get());
        if (!Singleton<TelemetryLogger>::exists())
            Singleton<TelemetryLogger>::construct(m_parent.get());
        caretaker = new BasePageMementoCaretaker(m_parent.get());
        if (withWindow)
            openWindow();
    }

    ~ScreensFixture()
    {
        window.reset();
        m_parent.reset();
        m_security.reset();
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

    // The widget keys go to: the focus widget, or the window.
    QWidget* keyTarget() const
    {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused : window.get();
    }

    void press(Qt::Key key) { QTest::keyClick(keyTarget(), key); }

    // The database's roles and users, for tests that log someone on.
    SecurityFixture* security() const { return m_security.get(); }

    BasePageMementoCaretaker* caretaker = nullptr;
    std::unique_ptr<MainWindow> window;

    // The board EEPROM with a model record and the two security flags,
    // read into the process-wide cache.
    static void writeSecurityFlags(bool offered, bool on)
    {
        QByteArray image(Eeprom::kDeviceSize, '\xFF');
        const auto put = [&image](int offset, const QByteArray& record) {
            const QByteArray terminated = record + '\0';
            image.replace(offset, terminated.size(), terminated);
        };
        put(Eeprom::kModelOffset, "model=LW7300,1");
        put(Eeprom::kSecurityOffset, QByteArray("security=") + (offered ? "1" : "0") + "," + (on ? "1" : "0"));
        const QString file = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile device(file);
        if (device.open(QIODevice::WriteOnly | QIODevice::Truncate))
            device.write(image);
        device.close();
        const Eeprom reread;
    }

private:
    static void writeSecurityOn() { writeSecurityFlags(true, true); }

    std::unique_ptr<SecurityFixture> m_security;
    std::unique_ptr<QObject> m_parent;
};
