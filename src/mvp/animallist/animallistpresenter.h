#pragma once

#include "contextaction/ianimallistpresenterforidretrieval.h"
#include "customwidgets/iabstracttablepresenter.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>

class AbstractContextAction;
class AnimalListDuplicateIdBubbleMediator;
class AnimalListModel;
class IAnimalListView;
class TableModelDecoratorWithMinRows;

// Feeds the all-animals list: every animal padded to the view's height,
// the search and its running count, and the list's commands (add an
// animal, clean up animals without records).
class AnimalListPresenter : public QObject, public IAbstractTablePresenter, public IAnimalListPresenterForIDRetrieval
{
    Q_OBJECT

public:
    AnimalListPresenter(IAnimalListView* view, QObject* parent);
    ~AnimalListPresenter() override;

    void initialiseView();
    QSharedPointer<AbstractTableModelWithRowSessionId> sourceModel() const override;
    qint64 animalIdOfCurrentRow() const override;
    qint64 animalIdOfIndex(const QModelIndex& index) const override;
    // Rows of this list are animals, never weight records.
    qint64 weightIdOfIndex(const QModelIndex& index) const override;

    void setModelMinRows(int rows);
    void search(const QString& text);
    QList<QSharedPointer<AbstractContextAction>> availableActions() const;

    AnimalListModel* listModel() const { return m_model.data(); }
    TableModelDecoratorWithMinRows* displayModel() const { return m_decorator; }

signals:
    void nMatchedSearchRecords(int count);

private slots:
    void eh_searchResultChanged(int count);

private:
    IAnimalListView* m_view;
    QSharedPointer<AnimalListModel> m_model;
    TableModelDecoratorWithMinRows* m_decorator = nullptr;
    QSharedPointer<AbstractContextAction> m_insertAction;
    QSharedPointer<AbstractContextAction> m_cleanUpAction;
    AnimalListDuplicateIdBubbleMediator* m_bubbles = nullptr;
};
