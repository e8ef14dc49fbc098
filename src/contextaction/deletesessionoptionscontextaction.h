#pragma once

#include "contextaction/abstractconfirmationtextgenerator.h"
#include "contextaction/abstractcontextaction.h"
#include "contextaction/deletetablerowcontextaction.h"
#include "contextaction/iconfirmationtextgeneratorchangeable.h"

#include <QSharedPointer>

class SessionListModel;

// Deleting one session with its animals, named in double quotes.
class DeleteOneSessionAndAnimalsConfirmationTextGenerator : public AbstractConfirmationTextGenerator
{
    Q_OBJECT

public:
    DeleteOneSessionAndAnimalsConfirmationTextGenerator(const QString& sessionName, QObject* parent);

    QString topBarTitle() const override;
    QString mainMsg() const override;
    QString auxMsg() const override;
    QString cancelKeyMainText() const override;
    QString okKeyMainText() const override;

private:
    QString quotedName() const;

    QString m_sessionName;
};

// The list's "Delete session ... and animals": opens the screen that asks
// whether the session goes alone or with its animals.
class DeleteSessionOptionsContextAction : public DeleteTableRowContextAction,
                                          public IConfirmationTextGeneratorChangeable
{
    Q_OBJECT

public:
    DeleteSessionOptionsContextAction(const QString& text, const QModelIndex& index,
                                      QSharedPointer<SessionListModel> model, const QString& sessionName);

    void changeConfirmationTextGenerator(const QSharedPointer<AbstractConfirmationTextGenerator>& generator) override;

protected slots:
    void eh_deleteTableRowActionTriggered() override;

private:
    QSharedPointer<AbstractConfirmationTextGenerator> m_generator;
    QSharedPointer<SessionListModel> m_listModel;
    QString m_sessionName;
};

// An answer of the delete-options screen: asks once more, and its OK key
// deletes and goes back past both screens.
class DeleteTableRowWithConfirmationTwiceContextAction : public DeleteTableRowContextAction,
                                                         public IConfirmationTextGeneratorChangeable
{
    Q_OBJECT

public:
    DeleteTableRowWithConfirmationTwiceContextAction(const QString& text, const QModelIndex& index,
                                                     QSharedPointer<QAbstractItemModel> model);

    void changeConfirmationTextGenerator(const QSharedPointer<AbstractConfirmationTextGenerator>& generator) override;

protected slots:
    void eh_deleteTableRowActionTriggered() override;

protected:
    // The command behind the final OK key: the row alone.
    virtual QSharedPointer<AbstractContextAction> deletingAction(const QString& text) const;

private:
    QSharedPointer<AbstractConfirmationTextGenerator> m_generator;
};

// The same, deleting the session with its animals.
class DeleteTableRowAndAnimalDataWithConfirmationTwiceContextAction
    : public DeleteTableRowWithConfirmationTwiceContextAction
{
    Q_OBJECT

public:
    using DeleteTableRowWithConfirmationTwiceContextAction::DeleteTableRowWithConfirmationTwiceContextAction;

protected:
    QSharedPointer<AbstractContextAction> deletingAction(const QString& text) const override;
};

// Deletes the row's session with its animals under a progress dialog.
class ActuallyDeleteSessionAndAnimalsContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    ActuallyDeleteSessionAndAnimalsContextAction(QSharedPointer<QAbstractItemModel> model, int row,
                                                 const QString& text);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_deleteTableRowTriggered();

private:
    QSharedPointer<QAbstractItemModel> m_model;
    int m_row;
    ActionObject* m_action;
};
