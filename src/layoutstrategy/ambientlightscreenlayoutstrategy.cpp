#include "layoutstrategy/ambientlightscreenlayoutstrategy.h"

#include "layoutstrategy/softkeysets.h"
#include "windowwidgets/imainlayoutwindow.h"

#include <QCoreApplication>

AmbientLightScreenLayoutStrategy::AmbientLightScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void AmbientLightScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::AmbientLightPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(optionsOnlySoftKeys());
    setTopBarTitle(QCoreApplication::translate("Settings_Service", "LCD Backlight", "Softkey"));
}

AbstractLayoutStrategy* AmbientLightScreenLayoutStrategy::cloneStrategy()
{
    return new AmbientLightScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
