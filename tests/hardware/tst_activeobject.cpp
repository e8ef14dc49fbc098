#include "hardware/activeobject.h"
#include "hardware/kernelmoduleload.h"
#include "misc/shellscript.h"
#include "platform/simulatedboard.h"
#include "testboard.h"

#include <QFile>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>

// Kernel modules on the simulated board: the module tools are its stand-ins,
// and without a stand-in nothing of the PC's own runs.
class TestActiveObject : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void modulesLoadAndUnload();
    void missingStandInRunsNothing();
    void heldScriptsStartWhenLetGo();
    void heldScriptsWaitForNoShell();

private:
    std::unique_ptr<TestBoard> m_board;
};

void TestActiveObject::init()
{
    // The old board gives its root back before the new one takes over.
    m_board.reset();
    m_board = std::make_unique<TestBoard>();
    QVERIFY(m_board->isValid());
    QVERIFY(SimulatedBoard::prepare());
}

void TestActiveObject::modulesLoadAndUnload()
{
    QVERIFY(!ActiveObject::isKernelModuleLoaded(QStringLiteral("g_ether")));
    ActiveObject::loadKernelModule(QStringLiteral("g_ether"), {QStringLiteral("host_addr=00:00:00:00:00:01")});
    QVERIFY(ActiveObject::isKernelModuleLoaded(QStringLiteral("g_ether")));
    // A name that only begins like a loaded one is another module.
    QVERIFY(!ActiveObject::isKernelModuleLoaded(QStringLiteral("g_eth")));
    QVERIFY(!ActiveObject::unloadKernelModule(QStringLiteral("g_ether")));
    QVERIFY(!ActiveObject::isKernelModuleLoaded(QStringLiteral("g_ether")));
}

void TestActiveObject::missingStandInRunsNothing()
{
    ActiveObject::loadKernelModule(QStringLiteral("g_mass_storage"));
    QVERIFY(ActiveObject::isKernelModuleLoaded(QStringLiteral("g_mass_storage")));
    // The list is the board's, read without running "lsmod": without it no
    // module shows, whatever the PC has loaded.
    QVERIFY(QFile::remove(m_board->path(QStringLiteral("/sim/modules"))));
    QVERIFY(!ActiveObject::isKernelModuleLoaded(QStringLiteral("g_mass_storage")));
}

// At exit the teardown commands wait until the program has done its own
// part: one held before a command the program runs itself runs after it.
void TestActiveObject::heldScriptsStartWhenLetGo()
{
    const QString file = m_board->path(QStringLiteral("/order.txt"));
    KernelModuleLoad::holdDetachedShellScripts();
    QVERIFY(KernelModuleLoad::startDetachedShellScript(QStringLiteral("echo held >> '%1'").arg(file)));
    ShellScript::output(QStringLiteral("echo own >> \"$1\""), {file}, 10000);
    QVERIFY(KernelModuleLoad::startHeldShellScripts());
    const auto lines = [&file] {
        QFile text(file);
        return text.open(QIODevice::ReadOnly) ? QString::fromLatin1(text.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                              : QStringList();
    };
    QTRY_COMPARE(lines(), (QStringList{"own", "held"}));
}

// Letting the held commands go is the program's last step: it waits for no
// shell, not even one that only puts the commands in the background. The
// shell that runs them is left to the system (here still this process's
// child, reaped by the test).
void TestActiveObject::heldScriptsWaitForNoShell()
{
    const QString gate = m_board->path(QStringLiteral("/gate"));
    const QString file = m_board->path(QStringLiteral("/done.txt"));
    QCOMPARE(::mkfifo(QFile::encodeName(gate).constData(), 0600), 0);
    KernelModuleLoad::holdDetachedShellScripts();
    QVERIFY(KernelModuleLoad::startDetachedShellScript(QStringLiteral("read line < '%1'; echo done >> '%2'").arg(gate, file)));
    QVERIFY(KernelModuleLoad::startHeldShellScripts());
    QFile opening(gate);
    QVERIFY(opening.open(QIODevice::WriteOnly));
    opening.write("go\n");
    opening.close();
    // Reaped until the commands have run (an earlier test's shell may come
    // first); with a shell waited for there is no child left to reap.
    bool reapedTheirShell = false;
    int status = 0;
    while (!reapedTheirShell && ::waitpid(-1, &status, 0) > 0)
        reapedTheirShell = QFile::exists(file);
    QVERIFY2(reapedTheirShell, "the commands' shell was not left running");
    QFile done(file);
    QVERIFY(done.open(QIODevice::ReadOnly));
    QCOMPARE(done.readAll(), QByteArray("done\n"));
}

QTEST_GUILESS_MAIN(TestActiveObject)
#include "tst_activeobject.moc"
