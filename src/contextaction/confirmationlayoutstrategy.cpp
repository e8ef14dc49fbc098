/*
 * Puts a single page with an empty text on the window; the words follow later, from outside.
 */
#include "contextaction/confirmationlayoutstrategy.h"

#include "windowwidgets/imainlayoutwindow.h"

ConfirmationLayoutStrategy::ConfirmationLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void ConfirmationLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::ConfirmationPage, IMainLayoutWindow::FullWidthThreeKeyRows, true,
                              QVariant(QString()));
}

AbstractLayoutStrategy* ConfirmationLayoutStrategy::cloneStrategy()
{
    // The copy shares the window but gets no parent, so its lifetime is up to whoever asked for
    // it.
    return new ConfirmationLayoutStrategy(mainLayoutWindow(), nullptr);
}
