#pragma once

#include "contextaction/abstractconfirmationtextgenerator.h"
#include "contextaction/abstractcontextaction.h"
#include "drugs/drug.h"
#include "drugs/treatment.h"

#include <QPointer>
#include <QSharedPointer>

class AbstractPageSwitchablePresenter;
class IDrugManager;
class ModifyTreatmentsSetupWidget;

namespace TreatmentScreens {

// The drug catalogue, or null without the application object.
IDrugManager* drugManager();
// Whether the logged-on user may make or change drugs: always with security
// off, otherwise with the role's ChangeSetup permission.
bool mayChangeTreatments();
// The same for deleting drugs and applied treatments (DeleteData).
bool mayDeleteData();
// The error pop-up for a drug that could not be written.
void showSaveFailed(const QString& name);

} // namespace TreatmentScreens

// "Modify" of the treatments list: opens the edit page of the list's current
// drug; offered only while the list has a current row.
class ModifyTreatmentContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit ModifyTreatmentContextAction(ModifyTreatmentsSetupWidget* view);

    ActionObject* actionImpl() const override;

private slots:
    void eh_actionTriggered();

private:
    QPointer<ModifyTreatmentsSetupWidget> m_view;
    ActionObject* m_action;
};

// "New" of the treatments list: opens the new-treatment wizard.
class NewTreatmentContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit NewTreatmentContextAction(ModifyTreatmentsSetupWidget* view);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    QPointer<ModifyTreatmentsSetupWidget> m_view;
    ActionObject* m_action;
};

// Marks one drug deleted; its row and id stay for the treatments given.
class DeleteTreatmentContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit DeleteTreatmentContextAction(Drug drug);

    ActionObject* actionImpl() const override;

private slots:
    void eh_actionTriggered();

private:
    Drug m_drug;
    ActionObject* m_action;
};

class DeleteTreatmentConfirmationTextGenerator : public AbstractConfirmationTextGenerator
{
    Q_OBJECT

public:
    explicit DeleteTreatmentConfirmationTextGenerator(Drug drug);

    QString topBarTitle() const override;
    QString mainMsg() const override;
    QString auxMsg() const override;
    QString cancelKeyMainText() const override;
    QString okKeyMainText() const override;

private:
    Drug m_drug;
};

// "Finish" of the rename screen: stores the new name and goes back.
class RenameTreatmentContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    RenameTreatmentContextAction(Drug drug, const QString& newName);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    Drug m_drug;
    QString m_newName;
    ActionObject* m_action;
};

// Takes one applied treatment off its weight record.
class RemoveAppliedTreatmentContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit RemoveAppliedTreatmentContextAction(Treatment treatment);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_removeTreatmentTriggered();

private:
    Treatment m_treatment;
    ActionObject* m_action;
};

class RemoveAppliedTreatmentConfirmationTextGenerator : public AbstractConfirmationTextGenerator
{
    Q_OBJECT

public:
    explicit RemoveAppliedTreatmentConfirmationTextGenerator(Treatment treatment);

    QString topBarTitle() const override;
    QString mainMsg() const override;
    QString auxMsg() const override;
    QString cancelKeyMainText() const override;
    QString okKeyMainText() const override;

private:
    // The animal's visual ID, else its EID; empty when it has neither.
    QString _id() const;
    QString drugName() const;
    QString sessionName() const;

    Treatment m_treatment;
};

// "Finish" of the new-treatment wizard: saves the drug, leaves the wizard
// and puts the treatments list's cursor on the new drug.
class FinishCreateNewTreatmentContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit FinishCreateNewTreatmentContextAction(AbstractPageSwitchablePresenter* presenter);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    QPointer<AbstractPageSwitchablePresenter> m_presenter;
    ActionObject* m_action;
    QSharedPointer<AbstractContextAction> m_popAction;
};

QSharedPointer<AbstractContextAction> finishCreateNewTreatmentAction(AbstractPageSwitchablePresenter* presenter);
