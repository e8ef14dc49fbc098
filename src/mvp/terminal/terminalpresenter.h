#pragma once

#include <QObject>
#include <QPointer>

class ITerminalView;
class TerminalModel;

// Fills the terminal page from the start-up's terminal model and follows it.
class TerminalPresenter : public QObject
{
    Q_OBJECT

public:
    TerminalPresenter(ITerminalView* view, QObject* parent);

    void initialiseView();

public slots:
    void eh_terminalTextChanged(const QString& text);

private:
    ITerminalView* m_view;
    QPointer<TerminalModel> m_model;
};
