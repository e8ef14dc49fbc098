#pragma once

#include "contextaction/abstractuichangeablepresenter.h"

class IConfirmationView;

// The presenter of the confirmation page: the messages go to its view, the
// title and the soft keys to the main window. Made with its page, it is the
// current changeable presenter while its screen is shown.
class ConfirmationPresenter : public AbstractUiChangeablePresenter
{
    Q_OBJECT

public:
    ConfirmationPresenter(IConfirmationView* view, QObject* parent);

    void changeTitle(const QString& title) override;
    void changeMsg(const QString& message) override;
    void changeAuxMsg(const QString& message) override;
    void changeSoftKeyActions(const QList<QSharedPointer<AbstractContextAction>>& actions) override;

private:
    IConfirmationView* m_view;
};
