#pragma once

#include <QList>
#include <QSharedPointer>
#include <QWidget>

class AbstractContextAction;

// A full-screen widget that offers context-menu commands.
class ActionableWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual QList<QSharedPointer<AbstractContextAction>> actionList() const = 0;
};
