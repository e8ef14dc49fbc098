#pragma once

#include "contextaction/abstractcontextaction.h"
#include "contextaction/ianimallistpresenterforidretrieval.h"
#include "customwidgets/iabstracttablepresenter.h"
#include "database/idatabasetable.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

class ActionObject;
class AnimalListModel;
class FixTagWidget;
class MainWindow;
class TableModelDecoratorWithMinRows;

// Feeds the fix-tag screen: the animals holding the filter's ID values, its
// five keys (undo, delete, change tag, new animal, use record) rebuilt as
// the list and the undo state change, and its title.
class FixTagPresenter : public QObject, public IAbstractTablePresenter, public IAnimalListPresenterForIDRetrieval
{
    Q_OBJECT

public:
    FixTagPresenter(FixTagWidget* view, QObject* parent);
    ~FixTagPresenter() override;

    void initialiseView();
    // Called by the undo holder whenever its state changes.
    Q_INVOKABLE void updateSoftKeyActions();

    QSharedPointer<AbstractTableModelWithRowSessionId> sourceModel() const override;
    qint64 animalIdOfCurrentRow() const override;
    qint64 animalIdOfIndex(const QModelIndex& index) const override;
    qint64 weightIdOfIndex(const QModelIndex& index) const override;

    QList<QSharedPointer<AbstractContextAction>> createSoftKeyActionsForPage();
    QString createTopBarTitle() const;

    // Whether the list is of an ID that may be shared (else of every ID the
    // state machine holds, and no new animal is offered).
    bool duplicatesMode() const { return m_duplicatesMode; }
    AVMap filter() const { return m_filter; }
    TableModelDecoratorWithMinRows* displayModel() const { return m_displayModel; }

signals:
    void nMatchedSearchRecords(int count);

private slots:
    void eh_searchResultChanged(int count);
    void eh_actionTriggered();

private:
    // Gives a new animal the ID last entered when its field may be shared.
    void writeLastEnteredIdToNewAnimal();

    MainWindow* m_mainWindow = nullptr;
    FixTagWidget* m_view;
    TableModelDecoratorWithMinRows* m_displayModel = nullptr;
    QSharedPointer<AnimalListModel> m_sourceModel;
    AVMap m_stateMachineData;
    AVMap m_filter;
    bool m_duplicatesMode = true;
};

// "Use Record": the list's current animal becomes the state machine's
// animal, then the screen closes.
class FixTagUseRecordContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit FixTagUseRecordContextAction(FixTagPresenter* presenter);

    ActionObject* actionImpl() const override;
    static QString actionObjectText();
    qint64 chosenAnimalId() const { return m_animalId; }

private slots:
    void eh_encapActionObjectTriggered();

private:
    QPointer<FixTagPresenter> m_presenter;
    qint64 m_animalId = -1;
    ActionObject* m_action;
};

// "Undo": reverses the last ID action of the state machine or of the animal
// table, its text naming that action.
class FixTagUndoContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    FixTagUndoContextAction();

    ActionObject* actionImpl() const override;
    static QString actionObjectText();

private slots:
    void eh_encapActionObjectTriggered();

private:
    ActionObject* m_action;
};
