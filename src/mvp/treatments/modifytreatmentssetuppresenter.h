#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class AbstractContextAction;
class ConfirmationScreenContextAction;
class ModifyTreatmentsSetupWidget;
class ModifyTreatmentsTableModel;

// Drives the treatments list: the soft keys for the current row (New, Show
// or Hide, Modify, Delete), saving the settings after a drug is shown or
// hidden. Bound under its class name while it exists, where the wizard's
// Finish finds it to put the cursor on the new drug.
class ModifyTreatmentsSetupPresenter : public QObject
{
    Q_OBJECT

public:
    explicit ModifyTreatmentsSetupPresenter(ModifyTreatmentsSetupWidget* view);
    ~ModifyTreatmentsSetupPresenter() override;

    ModifyTreatmentsTableModel* model() const { return m_model; }
    // The page's menu items: New and "Modify treatment setup...".
    QList<QSharedPointer<AbstractContextAction>> menuActions() const;

    void updateSoftKeyContextActions();
    void currentIndexChangedInTableFromView(bool fromView);
    void checkBoxStateChangedInTableFromView();
    Q_INVOKABLE void changeFocusToRow(const QString& name);

private:
    ModifyTreatmentsSetupWidget* m_view;
    ModifyTreatmentsTableModel* m_model;
    QSharedPointer<AbstractContextAction> m_newAction;
    QSharedPointer<AbstractContextAction> m_modifyAction;
    QSharedPointer<ConfirmationScreenContextAction> m_deleteAction;
};
