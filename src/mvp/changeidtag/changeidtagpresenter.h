#pragma once

#include "changeidtagstrategy/changeidtagstrategyfactory.h"
#include "contextaction/abstractpageswitchablepresenter.h"
#include "contextaction/ichangeidtagpresenter.h"
#include "mvp/changeidtag/ichangeidtagview.h"

#include <QList>
#include <QSharedPointer>

class AbstractContextAction;
class CustomLineEdit;
class MainWindow;
class ScopedEidAndSerialDisconnector;

// Steps the change-ID-tag wizard: the ID fields of the animal offered as
// soft keys, the entry page of the chosen field, the checks of the new value
// (a value the animal or another animal has, clearing the only ID, clearing
// after a second confirmation), the change itself and a scanned tag. Bound
// in the naming service as "ChangeIdTagPresenter" while it lives.
class ChangeIdTagPresenter : public AbstractPageSwitchablePresenter, public IChangeIdTagPresenter
{
    Q_OBJECT
    Q_PROPERTY(QString IDDbColumnName READ idDbColumnName WRITE switchViewForNewIdEntry)
    Q_PROPERTY(qint64 AnimalRecordId READ animalRecordId WRITE setAnimalRecordId)
    Q_PROPERTY(bool firstPageAccessible READ firstPageAccessible WRITE setFirstPageAccessible)

public:
    // The animal id before one is given: the state machine's animal.
    static constexpr qint64 kStateMachineAnimal = -1;
    static constexpr int kSuccessPopupMs = 3000;

    ChangeIdTagPresenter(IChangeIdTagView* view, QObject* parent);
    ~ChangeIdTagPresenter() override;

    void intialiseView();
    bool checkIdEntered();
    bool checkIdEnteredRequest() { return checkIdEntered(); }
    CustomLineEdit* idEnteredWidget() const;
    void showWarningMsg(ChangeIdTagStrategy::ReturnStatus status);
    void showSuccessPopup();
    QList<QSharedPointer<AbstractContextAction>> createSoftKeyActionsForPage(IChangeIdTagView::Page page);
    QString createTopBarTitle(IChangeIdTagView::Page page) const;
    void updateSoftKeyActionsAndTitle(IChangeIdTagView::Page page);
    void updateSoftKeyWidth(IChangeIdTagView::Page page);
    void updatePageSize(IChangeIdTagView::Page page);
    void changeIdFieldList(const ChangeIdTagStrategyList& strategies);
    void initIdEntryPage(int strategyIndex);
    void switchPageTo(IChangeIdTagView::Page page);

    QString idDbColumnName() const { return m_idColumnProperty; }
    qint64 animalRecordId() const { return m_animalId; }
    bool firstPageAccessible() const { return m_firstPageAccessible; }
    IChangeIdTagView::Page currentPage() const { return m_page; }
    QString currentFieldName() const { return m_fieldName; }
    ChangeIdTagStrategyList strategies() const { return m_strategies; }

public slots:
    bool switchToPrevPage() override;
    bool switchToNextPage() override;
    bool finish() override;
    bool cancel() override;
    void switchViewForNewIdEntry(const QString& fieldName) override;
    void switchToPage(int page);
    void setAnimalRecordId(qint64 id);
    void setFirstPageAccessible(bool accessible);

private slots:
    void eh_eidReceived(QString eid);

private:
    // The strategy of the field being changed, or null.
    QSharedPointer<ChangeIdTagStrategy> currentStrategy() const;
    QString currentFieldLabel() const;
    void refreshPage();

    IChangeIdTagView* m_view;
    ChangeIdTagStrategyList m_strategies;
    IChangeIdTagView::Page m_page = IChangeIdTagView::IdSelectionPage;
    QString m_fieldName;
    MainWindow* m_mainWindow = nullptr;
    bool m_clearConfirmationPending = false;
    ScopedEidAndSerialDisconnector* m_disconnector;
    qint64 m_animalId = kStateMachineAnimal;
    bool m_firstPageAccessible = true;
    QString m_idColumnProperty;
};
