#pragma once

#include "customwidgets/iabstracttablepresenter.h"
#include "contextaction/ianimallistpresenterforidretrieval.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>

class AbstractContextAction;
class IViewWithTable;
class TableModelDecoratorWithMinRows;
class WeightRecordingHistoryModel;

// Feeds the weighing screen's session table: its own copy of the session's
// records behind a decorator that keeps at least four rows, the ids of the
// rows for the cell commands, and the table's row commands.
class DataTablePresenter : public QObject, public IAbstractTablePresenter, public IAnimalListPresenterForIDRetrieval
{
    Q_OBJECT

public:
    static constexpr int kMinRows = 4;

    DataTablePresenter(IViewWithTable* view, QSharedPointer<WeightRecordingHistoryModel> model, QObject* parent);
    ~DataTablePresenter() override;

    void intialiseView();
    QList<QSharedPointer<AbstractContextAction>> availableActions() const;
    TableModelDecoratorWithMinRows* decorator() const { return m_decorator; }

    QSharedPointer<AbstractTableModelWithRowSessionId> sourceModel() const override;
    qint64 animalIdOfCurrentRow() const override;
    qint64 animalIdOfIndex(const QModelIndex& index) const override;
    qint64 weightIdOfIndex(const QModelIndex& index) const override;

private:
    IViewWithTable* m_view;
    QSharedPointer<WeightRecordingHistoryModel> m_model;
    TableModelDecoratorWithMinRows* m_decorator;
    QSharedPointer<AbstractContextAction> m_insertRowAction;
    QSharedPointer<AbstractContextAction> m_deleteRowAction;
    QSharedPointer<AbstractContextAction> m_fieldSetupAction;
};
