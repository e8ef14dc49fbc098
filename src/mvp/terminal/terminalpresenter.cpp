/*
 * Connects a terminal view to the shared model, found by name once, at construction. The
 * constructor leaves the view alone, so a view may create its presenter before its widgets;
 * initialiseView must wait until they exist.
 */
#include "mvp/terminal/terminalpresenter.h"

#include "mvp/terminal/iterminalview.h"
#include "mvp/terminal/terminalmodel.h"
#include "namingservice/inamingservice.h"

TerminalPresenter::TerminalPresenter(ITerminalView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    if (INamingService::isActive())
        m_model = qobject_cast<TerminalModel*>(INamingService::instance()->resolve(QStringLiteral("TerminalModel")));
    if (m_model) {
        connect(m_model, &TerminalModel::terminalTextChanged, this, &TerminalPresenter::eh_terminalTextChanged);
        m_model->setTerminalActive(true);
    }
}

void TerminalPresenter::initialiseView()
{
    // Null when the lookup gave no TerminalModel or the model has since been destroyed.
    if (!m_model)
        return;
    m_view->setTerminalText(m_model->terminalText());
    m_view->moveCursorToBottom();
}

void TerminalPresenter::eh_terminalTextChanged(const QString& text)
{
    m_view->setTerminalText(text);
}
