#pragma once

#include "namingservice/inamingservice.h"

#include <QMap>
#include <QObject>

class NamingService : public INamingService, public QObject
{
public:
    explicit NamingService(QObject* parent);
    ~NamingService() override;

    void bind(QObject* object, const QString& name) override;
    void bind(QObject* object) override;
    void unbind(const QString& name) override;
    void unbind(QObject* object) override;
    QObject* resolve(const QString& name) const override;

    static NamingService* _instance;

private:
    QMap<QString, QObject*> _registry;
};
