#pragma once

#include "contextaction/abstractcontextaction.h"
#include "windowwidgets/basepage.h"

#include <QPointer>

class SubWindow;

// Opens a page as a dialog sub-window centred on the screen, over the
// widget given as parent. When the sub-window asks to be closed it is
// deleted and the focus goes back to the widget that had it before.
class CreateDialogContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    CreateDialogContextAction(const QString& name, BasePage::PageType type, QWidget* parent);
    ~CreateDialogContextAction() override;

    ActionObject* actionImpl() const override { return m_action; }
    // The dialog while it is open.
    SubWindow* dialog() const;

private slots:
    void eh_triggered();
    void eh_closeRequested();

private:
    ActionObject* m_action;
    BasePage::PageType m_type;
    QPointer<QWidget> m_parent;
    QPointer<SubWindow> m_dialog;
    QPointer<QWidget> m_previousFocusWidget;
};
