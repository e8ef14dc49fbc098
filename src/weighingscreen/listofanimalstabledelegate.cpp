/*
 * Builds the menu actions that tag or move the current row's record or remove its treatment, and
 * writes added tags to the record tables. Two pieces of state steer it: the add-tag mode, which
 * makes setModelData give the tag to the row's animal instead of editing the cell, and the
 * invoker's armed scan, which delivers a tag through eh_editIndex. The add-tag action sets both
 * before it opens the editor; closing the editor clears both, and moving to another cell ends the
 * scan. Animal and weight record ids come from idRetrieval().
 */
#include "weighingscreen/listofanimalstabledelegate.h"

#include "changeidtagstrategy/changeidtagstrategyfactory.h"
#include "contextaction/chainingcontextaction.h"
#include "contextaction/editmodelcontextaction.h"
#include "contextaction/signalemittercontextaction.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/iabstracttablepresenter.h"
#include "customwidgets/listofvaluestableview.h"
#include "database/abstracttablemodelwithrowsessionid.h"
#include "database/animaltablemodel.h"
#include "database/sqltransaction.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "startup/quorvelapp.h"
#include "contextaction/ianimallistpresenterforidretrieval.h"
#include "weighingscreen/tablemenuactions.h"

#include <QCoreApplication>

ListOfAnimalsTableDelegate::ListOfAnimalsTableDelegate(IViewWithTable* viewInterface, ListOfValuesTableView* view,
                                                       QAbstractTableModel* model, IAbstractTablePresenter* presenter,
                                                       bool leftAligned)
    : AnimalTableDelegate(viewInterface, view, model, presenter, leftAligned)
{
    connect(&m_invoker, &EIDEditorInvoker::startEditOnIndex, this, &ListOfAnimalsTableDelegate::eh_editIndex);
    // Added to the options the base class already offers, not replacing them.
    setAvailableOptions(availableOptions() | AvailableOptions(kAddedOptions));
    // An armed scan ends with its editor or its cell: otherwise the next
    // animal's EID would land in the old row.
    connect(this, &QAbstractItemDelegate::closeEditor, this, &ListOfAnimalsTableDelegate::eh_editorClosed);
    if (view)
        connect(view, &ListOfValuesTableView::currentCellChanged, this,
                &ListOfAnimalsTableDelegate::eh_currentCellChanged);
}

void ListOfAnimalsTableDelegate::eh_setAddTagMode()
{
    m_addTagMode = true;
}

void ListOfAnimalsTableDelegate::eh_resetAddTagMode()
{
    m_addTagMode = false;
}

void ListOfAnimalsTableDelegate::eh_initiateEidScan()
{
    m_invoker.enableEIDScanToInitateEditor(currentIndex());
}

void ListOfAnimalsTableDelegate::eh_editIndex(const QModelIndex& index, QString text)
{
    QAbstractItemModel* model = tableModel();
    // An index of another model, such as one on the other side of a proxy, is not valid for
    // setData here, so its tag is dropped.
    if (!model || index.model() != model)
        return;
    // An editor still open on the cell gives way to the scanned tag.
    if (QTableView* table = tableView()) {
        // closeEditor without commitData drops what was typed, and it also runs eh_editorClosed,
        // which disarms the scan.
        if (QWidget* editor = table->indexWidget(index))
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    m_addTagMode = false;
    // The scanned tag goes straight into the model; setModelData and its add-tag branch are not
    // run for it.
    model->setData(index, QVariant(text), Qt::EditRole);
}

void ListOfAnimalsTableDelegate::eh_editorClosed()
{
    // The add-tag mode and an armed scan last while their editor is open:
    // once the cell has its tag, or was left without one, the next EID
    // belongs to the state machine again.
    m_addTagMode = false;
    m_invoker.disarm();
}

void ListOfAnimalsTableDelegate::eh_currentCellChanged(const QModelIndex& current)
{
    // A signal for the armed cell itself keeps the scan; another cell, or no valid cell, ends it.
    if (m_invoker.isArmed() && (!current.isValid() || current != m_invoker.armedIndex()))
        m_invoker.disarm();
}

QSharedPointer<AbstractContextAction> ListOfAnimalsTableDelegate::createChangeTagAction()
{
    // An add-tag mode left on would send the next edit into the add-tag branch.
    m_addTagMode = false;
    IAnimalListPresenterForIDRetrieval* ids = idRetrieval();
    const QModelIndex index = currentIndex();
    return TableMenuActions::changeIdTag(fieldNameOfColumn(index.column()), ids ? ids->animalIdOfIndex(index) : -1);
}

QSharedPointer<AbstractContextAction> ListOfAnimalsTableDelegate::createAddAnimalTagAction()
{
    m_addTagMode = false;
    auto before = QSharedPointer<SignalEmitterContextAction>::create(QString());
    auto open = QSharedPointer<EditModelContextAction>::create(QString(), currentIndex(),
                                                               QPointer<QAbstractItemView>(tableView()));
    auto after = QSharedPointer<SignalEmitterContextAction>::create(QString());
    // Has to trigger ahead of the open action: the mode must be on by the time the editor hands
    // over its text.
    connect(before.data(), &SignalEmitterContextAction::triggered, this, &ListOfAnimalsTableDelegate::eh_setAddTagMode);
    connect(before.data(), &SignalEmitterContextAction::triggered, this,
            &ListOfAnimalsTableDelegate::eh_initiateEidScan);
    // With the editor open the mode ends when the editor closes, so that a
    // typed tag reaches the add-tag branch of setModelData.
    connect(after.data(), &SignalEmitterContextAction::triggered, this, [this]() {
        // With no editor on the current cell no closing will follow, so the mode would otherwise
        // stay on for a later edit.
        if (!tableView() || tableView()->indexWidget(currentIndex()) == nullptr)
            eh_resetAddTagMode();
    });
    return QSharedPointer<ChainingContextAction>::create(
        QList<QSharedPointer<AbstractContextAction>> {before, open, after},
        QCoreApplication::translate("Menu", "Add tag", "Popup"));
}

QSharedPointer<AbstractContextAction> ListOfAnimalsTableDelegate::createRemoveTreatmentAction()
{
    IAnimalListPresenterForIDRetrieval* ids = idRetrieval();
    const QModelIndex index = currentIndex();
    return TableMenuActions::removeAppliedTreatment(QCoreApplication::translate("Treatment", "Remove applied treatment"),
                                                    ids ? ids->weightIdOfIndex(index) : -1,
                                                    fieldNameOfColumn(index.column()));
}

QSharedPointer<AbstractContextAction> ListOfAnimalsTableDelegate::createMoveAnimalScreenAction()
{
    IAnimalListPresenterForIDRetrieval* ids = idRetrieval();
    const qint64 weightId = ids ? ids->weightIdOfIndex(currentIndex()) : -1;
    // Only the title depends on the mode; the app instance is asked for just when exists() says
    // there is one.
    const bool bananas = Singleton<QuorvelApp>::exists() && Singleton<QuorvelApp>::instance().generalSetupModel() &&
                         Singleton<QuorvelApp>::instance().generalSetupModel()->applicationMode() ==
                             IGeneralSetupModel::APPLICATION_BANANAS;
    const QString title = bananas
                              ? QCoreApplication::translate("Menu", "Move this record to another session...", "Popup")
                              : QCoreApplication::translate("Menu", "Move this animal to another session...", "Popup");
    return TableMenuActions::moveRecordToSession(title, weightId);
}

void ListOfAnimalsTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                              const QModelIndex& index) const
{
    auto* line = qobject_cast<CustomLineEdit*>(editor);
    IAnimalListPresenterForIDRetrieval* ids = idRetrieval();
    QAbstractItemModel* headers = model;
    // Field names are read from the presenter's source model when there is one; index.column() is
    // used unmapped, so both models must number their columns alike.
    if (presenter() && presenter()->sourceModel())
        headers = presenter()->sourceModel().data();
    const QString fieldName = headers ? headers->headerData(index.column(), Qt::Horizontal, Qt::UserRole).toString()
                                      : QString();
    // The base class is bypassed in this mode, so nothing is written through the model. The check
    // of ids also covers writeAddedTag, which uses it without testing.
    if (m_addTagMode) {
        // An editor left empty adds no tag (and no animal).
        if (!line || !ids || line->text().isEmpty())
            return;
        writeAddedTag(fieldName, line->text());
        return;
    }
    AnimalTableDelegate::setModelData(editor, model, index);
}

// Works on the current row. A row with an animal goes straight to the strategies; one without gets
// an animal first: record 40 with animal id -1 may get the new animal 17, which holds the tag and
// is linked from record 40 before the strategies run for 17.
void ListOfAnimalsTableDelegate::writeAddedTag(const QString& fieldName, const QString& text) const
{
    IAnimalListPresenterForIDRetrieval* ids = idRetrieval();
    const QModelIndex current = currentIndex();
    qint64 animalId = ids->animalIdOfIndex(current);
    if (animalId < 0) {
        AnimalTableModel* animals = AnimalTableModel::m_instance;
        WeightTableModel* weights = WeightTableModel::_instance;
        if (!animals || !weights) {
            QLOG(Log::Warning | Log::Win) << "ListOfAnimalsTableDelegate::setModelData - no record tables";
            return;
        }
        const qint64 weightId = ids->weightIdOfIndex(current);
        // The new animal, its tag and the record's link to it are written
        // together or not at all.
        SqlTransaction transaction;
        const qint64 newId = animals->addAnimalRecord();
        if (newId <= 0) {
            QLOG(Log::Debug | Log::Win) << "ListOfAnimalsTableDelegate::setModelData - failed to create a new animal";
            transaction.rollback();
            return;
        }
        // If the tag can't be written the link isn't tried; either failure also undoes the animal
        // added above.
        if (!animals->updateAnimalRow(newId, fieldName, text) ||
            !weights->updateWeightRow(weightId, WeightTableModel::kAnimalIdColumnName, newId)) {
            QLOG(Log::Debug | Log::Win)
                << "ListOfAnimalsTableDelegate::setModelData - failed to update animal ID for weight record."
                << weightId << newId;
            transaction.rollback();
            return;
        }
        // Returning here keeps the strategies from running for an animal that was not stored.
        if (!transaction.commit()) {
            QLOG(Log::Warning | Log::Win) << "ListOfAnimalsTableDelegate::setModelData - commit failed for weight record"
                                          << weightId;
            return;
        }
        animalId = newId;
    }
    const ChangeIdTagStrategyList strategies = ChangeAnimalIdTagToDatabaseStrategyFactory::createChangeIdTagStrategyList(
        animalId);
    // For an existing animal this is the only place here that hands on the tag, so a field without
    // a matching strategy is left unchanged. Fields are matched by name, and every match is run.
    for (const QSharedPointer<ChangeIdTagStrategy>& strategy : strategies) {
        if (strategy && strategy->field() && strategy->field()->name() == fieldName)
            strategy->changeId(text, false);
    }
}
