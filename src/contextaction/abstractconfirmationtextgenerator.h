#pragma once

#include <QObject>
#include <QString>

// What one kind of confirmation screen says: title, two messages and the
// texts of its cancel and OK keys.
class AbstractConfirmationTextGenerator : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    virtual QString topBarTitle() const = 0;
    virtual QString mainMsg() const = 0;
    virtual QString auxMsg() const = 0;
    virtual QString cancelKeyMainText() const = 0;
    virtual QString okKeyMainText() const = 0;
};
