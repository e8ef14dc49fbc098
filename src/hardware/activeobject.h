#pragma once

#include <QObject>
#include <QString>

// Base of every object that drives hardware or a kernel-level service: built
// inactive, it begins its work in start(), which start-up calls once the main
// window exists.
class ActiveObject : public QObject
{
    Q_OBJECT
public:
    explicit ActiveObject(QObject* parent);

    virtual bool connectionStatus() const;
    virtual QString getDeviceName() const;

public slots:
    virtual void start() = 0;
    virtual void stop();
};
