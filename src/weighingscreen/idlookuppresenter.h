#pragma once

#include "customwidgets/customlineedit.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>

class AbstractContextAction;
class IdLookupView;

// The base of the animal screens' presenters: fills their ID heading from
// the session state machine and hands the heading's edits to it.
class IdLookupPresenter : public QObject
{
    Q_OBJECT

public:
    IdLookupPresenter(IdLookupView* view, QObject* parent);
    ~IdLookupPresenter() override;

    virtual QList<QSharedPointer<AbstractContextAction>> availableActions() const;

    CustomLineEdit::IDState getCurrentIdStateFromStateMachine() const;
    void updateAnimalIDStateInLookupView();
    QList<QString> idFieldNamesInLookupView() const;
    void updateIdValuesInLookupView();
    void clearAllIdValuesInLookupView();
    void valueChangedFromView(const QString& column, const QString& value);
    void dataEntryStarted(const QString& column);

signals:
    void userData(QString column, QString value);
    void userEditStarted(QString column);

private:
    IdLookupView* m_view;
    QSharedPointer<AbstractContextAction> m_changeIdTagAction;
};
