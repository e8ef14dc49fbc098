/*
 * Shows the delete-options question from texts and keys stored at construction. When run, it first
 * has the window place the page and then fills the presenter that came with it.
 */
#include "contextaction/deletesessionoptionsscreen.h"

#include "contextaction/abstractuichangeablepresenter.h"
#include "windowwidgets/imainlayoutwindow.h"

DeleteSessionOptionsLayoutStrategy::DeleteSessionOptionsLayoutStrategy(
    const QString& title, const QString& mainMsg, const QString& auxMsg,
    const QList<QSharedPointer<AbstractContextAction>>& keys)
    : AbstractLayoutStrategy(nullptr, nullptr)
    , m_title(title)
    , m_mainMsg(mainMsg)
    , m_auxMsg(auxMsg)
    , m_keys(keys)
{
}

void DeleteSessionOptionsLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    // What was on screen before does not matter, since the content comes entirely from the stored
    // members.
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::DeleteSessionOptionsPage, IMainLayoutWindow::FullWidthTwoKeyRows, true,
                              QVariant(QString()));
    // The page made its presenter, which is the current one now.
    if (AbstractUiChangeablePresenter* presenter = AbstractUiChangeablePresenter::current()) {
        presenter->changeTitle(m_title);
        presenter->changeMsg(m_mainMsg);
        presenter->changeAuxMsg(m_auxMsg);
        presenter->changeSoftKeyActions(m_keys);
    }
}

AbstractLayoutStrategy* DeleteSessionOptionsLayoutStrategy::cloneStrategy()
{
    auto* copy = new DeleteSessionOptionsLayoutStrategy(m_title, m_mainMsg, m_auxMsg, m_keys);
    // The window is no constructor argument and is set separately; without one,
    // runLayoutAlgorithm() places no page. The keys are shared pointers, so both strategies use
    // the same command objects.
    copy->setMainLayoutWindow(mainLayoutWindow());
    return copy;
}
