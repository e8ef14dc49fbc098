/*
 * Declares the presenter behind the history table and the ID heading above it. The state machine's
 * signals arrive in private slots, while the view calls initializeView() and reports the rows that
 * fit through tableViewMinNumOfRowsChanged(). The table shows the decorator, whereas sourceModel()
 * gives the model beneath it.
 */
#pragma once

#include "customwidgets/iabstracttablepresenter.h"
#include "weighingscreen/idlookuppresenter.h"

class AnimalFullHistoryModel;
class IAnimalFullHistoryView;
class PreIdLookupBubbleMediator;
class TableModelDecoratorWithMinRows;

// Chooses the animal whose records across all sessions the history table
// shows (the state machine's current animal) and pads the table to the page.
class AnimalFullHistoryPresenter : public IdLookupPresenter, public IAbstractTablePresenter
{
    Q_OBJECT

public:
    AnimalFullHistoryPresenter(IAnimalFullHistoryView* view, IdLookupView* lookupView, QObject* parent);

    void initializeView();
    QList<QSharedPointer<AbstractContextAction>> availableActions() const override;
    QSharedPointer<AbstractTableModelWithRowSessionId> sourceModel() const override;
    void tableViewMinNumOfRowsChanged(int rows);

    qint64 shownAnimalId() const { return m_animalId; }
    TableModelDecoratorWithMinRows* decorator() const { return m_decorator; }

private slots:
    void eh_animalRecordOpened(qint64 animalId);
    void eh_unknownAnimal();
    void eh_endOfAnimal(qint64 animalId);
    void eh_animalTableRowUpdated(qint64 id, QList<QString> columns);
    void eh_clearTableview();
    void eh_clearFields();
    void eh_animalIDStateChanged();

private:
    IAnimalFullHistoryView* m_view;
    QSharedPointer<AnimalFullHistoryModel> m_model;
    TableModelDecoratorWithMinRows* m_decorator;
    // Starts at 0, which initializeView() never stores: it uses a positive ID or -1. The first
    // call therefore passes the comparison and attaches the model even when there is no animal.
    qint64 m_animalId = 0;
    QSharedPointer<AbstractContextAction> m_fieldSetupAction;
    PreIdLookupBubbleMediator* m_bubbleMediator = nullptr;
};
