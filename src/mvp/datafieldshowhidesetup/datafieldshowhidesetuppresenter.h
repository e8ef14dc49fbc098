#pragma once

#include <QModelIndex>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class AbstractContextAction;
class ConfirmationScreenContextAction;
class DataFieldShowHideSetupModel;
class DataFieldShowHideSetupWidget;

QString CreateNewFieldSoftKeyName();
QString ChangeToIndividualFieldSetupSoftKeyName();
QString ChangeToDeleteConfirmationSoftKeyName();

// Drives the show/hide list: the soft keys for the current row (New, Show
// or Hide, Modify, Delete), saving the settings after a row is shown or
// hidden, and opening a field's setup screen. At most one exists at a time:
// it is bound under its class name, where the new-field wizard finds it.
class DataFieldShowHideSetupPresenter : public QObject
{
    Q_OBJECT

public:
    DataFieldShowHideSetupPresenter(DataFieldShowHideSetupWidget* view, QObject* parent);
    ~DataFieldShowHideSetupPresenter() override;

    DataFieldShowHideSetupModel* model() const { return m_model; }

    void currentIndexChangedInTableFromView();
    void checkBoxStateChangedInTableFromView();
    void navigateToSetupRequestFromView(int row);
    Q_INVOKABLE void changeFocusToRow(QString fieldName);
    void updateSoftKeyContextActions();

private slots:
    void eh_rowsInserted(const QModelIndex& parent, int first, int last);

private:
    QString currentFieldName() const;
    bool deleteOffered() const;

    DataFieldShowHideSetupWidget* m_view;
    DataFieldShowHideSetupModel* m_model;
    QSharedPointer<AbstractContextAction> m_createAction;
    QSharedPointer<AbstractContextAction> m_modifyAction;
    QSharedPointer<ConfirmationScreenContextAction> m_deleteAction;
};
