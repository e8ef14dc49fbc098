/*
 * Opens the user page that fits the stored user: the modify page for a valid one, the new-user
 * page otherwise. Without a window it does nothing at all.
 */
#include "layoutstrategy/userlayoutstrategy.h"

#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

UserLayoutStrategy::UserLayoutStrategy(IMainLayoutWindow* window, const User& user, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
    , m_user(user)
{
}

void UserLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    IMainLayoutWindow* window = mainLayoutWindow();
    if (!window)
        return;
    if (m_user.isValid()) {
        window->placeBasePage(BasePage::ModifyUserPage, IMainLayoutWindow::LayoutArea, true,
                              QVariant::fromValue<qint64>(m_user.userId()));
        setTopBarTitle(ScreenTitles::ModifyUserScreenTitle());
    } else {
        // -1 is passed in place of a user id, as there is no account yet. No title is set on this
        // branch.
        window->placeBasePage(BasePage::NewUserPage, IMainLayoutWindow::LayoutArea, true,
                              QVariant::fromValue<qint64>(-1));
    }
}

AbstractLayoutStrategy* UserLayoutStrategy::cloneStrategy()
{
    auto* clone = new UserLayoutStrategy(mainLayoutWindow(), m_user, nullptr);
    // The constructor does not take this flag, so it must be copied separately or the clone would
    // be an ordinary editor.
    clone->setMasterPasswordStep(m_masterPasswordStep);
    return clone;
}
