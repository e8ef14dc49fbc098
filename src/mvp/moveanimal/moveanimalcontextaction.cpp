#include "mvp/moveanimal/moveanimalcontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/namedpresenterinvoke.h"
#include "customwidgets/progressdialog.h"
#include "mvp/moveanimal/moveanimalmodel.h"
#include "mvp/moveanimal/moveanimalpresenter.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/infopopup.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>
#include <QIcon>

namespace {
constexpr int kMoveProgressMinimumMs = 2000;
// The move's progress bar counts in hundredths.
constexpr int kMoveProgressSteps = 100;
}

MoveAnimalContextAction::MoveAnimalContextAction()
    : AbstractContextAction(UntitledOptionCategory, Role::EditProtectedData)
    , m_action(new ActionObject(QCoreApplication::translate("Menu", "Move", "softkey"), this))
{
    connect(m_action, &QAction::triggered, this, &MoveAnimalContextAction::eh_actionTriggered);
}

void MoveAnimalContextAction::eh_actionTriggered()
{
    auto* presenter = qobject_cast<MoveAnimalPresenter*>(contextActionNamedObject(QStringLiteral("MoveAnimalPresenter")));
    if (!presenter)
        return;
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    // Refused before anything moves: the reason stays until it is
    // acknowledged, and the screen stays for another choice.
    const QString refusal = presenter->unitsRefusal();
    if (!refusal.isEmpty()) {
        auto* popup = new InfoPopup(refusal, 0, true);
        popup->setIcon(QIcon(QStringLiteral(":/images/yellow_alert_icon_48x48px.png")));
        if (style)
            popup->setStyleSheet(style->warningPopupDialogStyleSheet());
        return;
    }
    bool moved = false;
    QString target;
    {
        // The dialog takes the keys while the move's slices let the loop turn.
        ProgressDialog wait(QCoreApplication::translate("Popups", "Moving...Please Wait."),
                            QCoreApplication::translate(
                                "Popups", "For large numbers of animals, this could take up to a minute."),
                            kMoveProgressSteps);
        const QMetaObject::Connection progress = connect(
            MoveAnimalModel::instance(), &MoveAnimalModel::progressed, &wait, [&wait](int done, int total) {
                wait.setProgress(total > 0 ? int(qint64(done) * kMoveProgressSteps / total) : 0);
            });
        wait.show(kMoveProgressMinimumMs);
        moved = presenter->moveAnimalRequest();
        disconnect(progress);
        target = presenter->getTargetSessionName();
        // The screen goes whatever the result; the presenter with it.
        if (MainWindow* window = contextActionMainWindow())
            window->popSavedLayoutStrategy(1);
        // The wait dialog closes (after its minimum time) before the result
        // shows, so that the result stays up for its whole time.
    }
    if (moved) {
        auto* popup = new InfoPopup(
            QCoreApplication::translate("SessionScreen", "Animal moved to \"%1\" ", "Popup").arg(target),
            kResultPopupMs, true);
        popup->setIcon(QIcon(QStringLiteral(":/images/tick_icon_33x33px.png")));
        if (style)
            popup->setStyleSheet(style->infoPopupDialogStyleSheet());
    } else {
        auto* popup = new InfoPopup(QCoreApplication::translate("SessionScreen", "Moving animal failed", "Popup"),
                                    kResultPopupMs, true);
        popup->setIcon(QIcon(QStringLiteral(":/images/yellow_alert_icon_48x48px.png")));
        if (style)
            popup->setStyleSheet(style->warningPopupDialogStyleSheet());
    }
}
