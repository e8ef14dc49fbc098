#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

class AbstractContextAction;

// A presenter whose screen's title, messages and soft keys can be changed
// from outside (the confirmation screen). The newest one made is the current
// one, until it is destroyed or another takes its place.
class AbstractUiChangeablePresenter : public QObject
{
    Q_OBJECT

public:
    explicit AbstractUiChangeablePresenter(QObject* parent);
    ~AbstractUiChangeablePresenter() override;

    static AbstractUiChangeablePresenter* current() { return currPresenter.data(); }
    static void registerPresenter(AbstractUiChangeablePresenter* presenter);
    static void unregisterPresenter(AbstractUiChangeablePresenter* presenter);

public slots:
    virtual void changeTitle(const QString& title) = 0;
    virtual void changeMsg(const QString& message) = 0;
    virtual void changeAuxMsg(const QString& message) = 0;
    virtual void changeSoftKeyActions(const QList<QSharedPointer<AbstractContextAction>>& actions) = 0;

private:
    static QPointer<AbstractUiChangeablePresenter> currPresenter;
};
