#pragma once

// What the weighing, trade and calibration screens' tests share: the page
// shown in a main window, the simulated board's EEPROM image and the trade
// warning dialog.

#include "mvp/wandmsetup/wandmdialogwidget.h"
#include "namingservice/inamingservice.h"
#include "platform/eeprom.h"
#include "platform/simulatedeeprom_sim.h"
#include "windowwidgets/mainwindow.h"
#include "windowwidgets/subwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace ScreensService {

// The first page of that class among the window's sub-windows, or null.
template <class Page>
Page* shownPage(MainWindow* window)
{
    for (SubWindow* sub : window->subWindowList()) {
        if (auto* page = qobject_cast<Page*>(sub->page()))
            return page;
    }
    return nullptr;
}

// Lets the focus arrive on a page's first editor; the callers check it.
inline void waitForFocus(QWidget* widget)
{
    if (!QTest::qWaitFor([widget] { return widget->hasFocus(); }))
        qWarning("ScreensService::waitForFocus - %s has no focus yet", qPrintable(widget->objectName()));
}

inline WAndMDialogWidget* tradeDialog()
{
    return qobject_cast<WAndMDialogWidget*>(INamingService::instance()->resolve(QStringLiteral("WAndMDialogWidget")));
}

// A blank EEPROM image of a trade-capable model, read back at once.
inline void writeBlankEeprom()
{
    const QString eeprom = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
    QDir().mkpath(QFileInfo(eeprom).absolutePath());
    SimulatedEeprom::writeImage(eeprom, SimulatedEeprom::blankImage(QStringLiteral("LW7300,100001")));
    const Eeprom reread;
}

// A directory in the image's place makes every EEPROM write fail.
inline void blockEeprom(bool blocked)
{
    const QString image = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
    const QString aside = image + QStringLiteral(".aside");
    if (blocked) {
        QVERIFY(QFile::rename(image, aside));
        QVERIFY(QDir().mkpath(image + QStringLiteral("/occupied")));
    } else {
        QVERIFY(QDir(image).removeRecursively());
        QVERIFY(QFile::rename(aside, image));
    }
}

} // namespace ScreensService
