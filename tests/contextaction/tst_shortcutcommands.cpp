// The shortcut commands every screen or the drafting screens offer: "Take
// Screenshot" from the Options menu and the Print key (the picture in the
// working directory's "screenshots", the outcome in a pop-up, the newest
// twenty kept), and "Recalculate Draft" as a command (offered while drafting
// is on, to users who may change protected data).

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/contextmenumanager.h"
#include "drafting/recalculatedraftcontextaction.h"
#include "layoutstrategy/abstractlayoutstrategy.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/screenshotmanager/screenshotmanager.h"
#include "windowwidgets/imainlayoutwindow.h"
#include "customwidgets/customfocusablelabel.h"
#include "windowwidgets/infopopup.h"

#include "../screens/screens_fixture.h"

#include <QDir>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A screen whose last key is "Options".
class ShortcutOptionsScreen : public AbstractLayoutStrategy
{
    Q_OBJECT
public:
    using AbstractLayoutStrategy::AbstractLayoutStrategy;
    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy>) override
    {
        mainLayoutWindow()->placeBasePage(BasePage::DummyPage, IMainLayoutWindow::LayoutArea, true, QVariant());
        setSoftKeyActions({placeholderAction(), placeholderAction(), placeholderAction(), placeholderAction(),
                           showMenuAction()});
    }
    AbstractLayoutStrategy* cloneStrategy() override { return new ShortcutOptionsScreen(mainLayoutWindow(), nullptr); }
};

QString shortcutScreenshotDir()
{
    return QDir::currentPath() + QLatin1Char('/') + IScreenshotManager::k_fileDirName;
}

QStringList shortcutPictures()
{
    return QDir(shortcutScreenshotDir()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

// The text of the newest pop-up on screen.
QString shortcutPopupText()
{
    QString text;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* popup = qobject_cast<InfoPopup*>(widget);
        if (popup && popup->popupPage() && popup->popupPage()->descriptionLabel())
            text = popup->popupPage()->descriptionLabel()->text();
    }
    return text;
}

} // namespace

class TestShortcutCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void screenshotFromTheOptionsMenu();
    void screenshotFromThePrintKey();
    void keepsTheNewestTwenty();
    void failedScreenshotSaysSo();
    void recalculateDraftCommand();

private:
    ScreenshotManager* screenshots() const
    {
        return qobject_cast<ScreenshotManager*>(Singleton<QuorvelApp>::instance().screenshotManager());
    }

    std::unique_ptr<ScreensFixture> m_fixture;
};

void TestShortcutCommands::init()
{
    m_fixture = std::make_unique<ScreensFixture>();
    m_fixture->window->pushNewLayoutStrategy(new ShortcutOptionsScreen(nullptr, nullptr));
    QVERIFY(GetCurrentLayoutStrategy<ShortcutOptionsScreen>());
    QVERIFY(screenshots());
}

void TestShortcutCommands::cleanup()
{
    m_fixture.reset();
    QDir(shortcutScreenshotDir()).removeRecursively();
}

void TestShortcutCommands::screenshotFromTheOptionsMenu()
{
    QSignalSpy taken(screenshots(), &ScreenshotManager::screenshotTaken);
    m_fixture->press(Qt::Key_F8);
    ContextMenuManager* menu = m_fixture->window->contextMenuManager();
    QVERIFY(menu->isContextMenuPresent());
    // Rows: "Shortcuts", "Settings...", "Take Screenshot".
    m_fixture->press(Qt::Key_Down);
    m_fixture->press(Qt::Key_Return);
    QVERIFY(!menu->isContextMenuPresent());
    // The grab waits until the menu has gone from the screen.
    QCOMPARE(taken.count(), 0);
    QVERIFY(taken.wait(5000));
    QCOMPARE(taken.first().first().toBool(), true);
    const QStringList pictures = shortcutPictures();
    QCOMPARE(pictures.size(), 1);
    // Named after the local time of the grab.
    const QDateTime stamp =
        QDateTime::fromString(QFileInfo(pictures.first()).baseName(), QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    QVERIFY2(stamp.isValid() && qAbs(stamp.secsTo(QDateTime::currentDateTime())) < 10, qPrintable(pictures.first()));
    const QImage picture(QDir(shortcutScreenshotDir()).filePath(pictures.first()));
    // The whole screen, or (offscreen) the program's window that fills it.
    QVERIFY(picture.size() == m_fixture->window->screen()->geometry().size()
            || picture.size() == m_fixture->window->size());
    QCOMPARE(shortcutPopupText(), QStringLiteral("Screenshot saved"));
}

void TestShortcutCommands::screenshotFromThePrintKey()
{
    QSignalSpy taken(screenshots(), &ScreenshotManager::screenshotTaken);
    QTest::keyClick(m_fixture->window.get(), Qt::Key_Print);
    QVERIFY(taken.wait(5000));
    QCOMPARE(shortcutPictures().size(), 1);
}

void TestShortcutCommands::keepsTheNewestTwenty()
{
    QDir().mkpath(shortcutScreenshotDir());
    // 22 older pictures, a minute apart.
    const QDateTime first = QDateTime::currentDateTime().addDays(-1);
    QStringList older;
    for (int i = 0; i < 22; ++i) {
        older << first.addSecs(60 * i).toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")) + QStringLiteral(".png");
        QFile file(QDir(shortcutScreenshotDir()).filePath(older.last()));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QSignalSpy taken(screenshots(), &ScreenshotManager::screenshotTaken);
    screenshots()->makeScreenshot();
    QVERIFY(taken.wait(5000));
    const QStringList kept = shortcutPictures();
    QCOMPARE(kept.size(), ScreenshotManager::kScreenshotsKept);
    // The three oldest went; the new one stayed.
    QCOMPARE(kept.first(), older.at(3));
    QVERIFY(!older.contains(kept.last()));
}

void TestShortcutCommands::failedScreenshotSaysSo()
{
    // A file where the directory should be: nothing can be saved.
    QFile blocker(shortcutScreenshotDir());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSignalSpy taken(screenshots(), &ScreenshotManager::screenshotTaken);
    screenshotAction()->action()->trigger();
    QVERIFY(taken.wait(5000));
    QCOMPARE(taken.first().first().toBool(), false);
    QCOMPARE(shortcutPopupText(), QStringLiteral("Failed to take screenshot"));
    QFile::remove(shortcutScreenshotDir());
}

void TestShortcutCommands::recalculateDraftCommand()
{
    DraftingSetupModel* drafting = Singleton<QuorvelApp>::instance().draftingSetupModel();
    drafting->setDraftingEnabled(false);
    const QSharedPointer<AbstractContextAction> recalc = recalcDraftingAction();
    QVERIFY(qobject_cast<RecalculateDraftContextAction*>(recalc.data()));
    QCOMPARE(recalc->optionCategory(), AbstractContextAction::OtherOptionCategory);
    QCOMPARE(recalc->permission(), Role::EditProtectedData);
    QVERIFY(!recalc->action());
    drafting->setDraftingEnabled(true);
    QVERIFY(recalc->action());
    QCOMPARE(recalc->action()->text(), QStringLiteral("Recalculate Draft"));
    drafting->setDraftingEnabled(false);
}

QTEST_MAIN(TestShortcutCommands)
#include "tst_shortcutcommands.moc"
