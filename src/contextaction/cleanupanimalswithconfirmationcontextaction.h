#pragma once

#include "contextaction/abstractconfirmationtextgenerator.h"
#include "contextaction/abstractcontextaction.h"
#include "contextaction/iconfirmationtextgeneratorchangeable.h"

#include <QSharedPointer>

class CleanUpAnimalsContextAction;

// The texts of the clean-up's confirmation, with the number of animals
// concerned.
class CleanUpAnimalsConfirmationTextGenerator : public AbstractConfirmationTextGenerator
{
    Q_OBJECT

public:
    CleanUpAnimalsConfirmationTextGenerator(qint64 count, QObject* parent);

    QString topBarTitle() const override;
    QString mainMsg() const override;
    QString auxMsg() const override;
    QString cancelKeyMainText() const override;
    QString okKeyMainText() const override;

private:
    qint64 m_count;
};

// "Clean Up Animals": counts the animals without weight or treatment
// records, asks on the confirmation screen, deletes them on OK and, back on
// the list, tells how many went (or that the deletion failed).
class CleanUpAnimalsWithConfirmationContextAction : public AbstractContextAction,
                                                    public IConfirmationTextGeneratorChangeable
{
    Q_OBJECT

public:
    CleanUpAnimalsWithConfirmationContextAction();
    ~CleanUpAnimalsWithConfirmationContextAction() override;

    ActionObject* actionImpl() const override { return m_action; }
    // Each trigger makes its own generator; one given here is replaced.
    void changeConfirmationTextGenerator(const QSharedPointer<AbstractConfirmationTextGenerator>& generator) override;

    int animalCount() const { return m_animalCount; }

    // The result after the deletion ran: its rows, or an error.
    static void showResult(int deleted);

private slots:
    void eh_cleanUpAnimalsActionTriggered();

private:
    ActionObject* m_action;
    QSharedPointer<CleanUpAnimalsContextAction> m_deletion;
    QSharedPointer<AbstractConfirmationTextGenerator> m_generator;
    int m_animalCount = -1;
};
