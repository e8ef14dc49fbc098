#pragma once

#include <QObject>

// Base of every page memento: what a page saved of itself when its screen
// was covered. Pages recognise the mementos meant for them by their class.
class AbstractBasePageMemento : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~AbstractBasePageMemento() override = default;
};
