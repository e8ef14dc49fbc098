#pragma once

#include "weighingscreen/animaltabledelegate.h"
#include "weighingscreen/eideditorinvoker.h"

// The delegate of tables whose rows are weight records of a session or
// animals: adds tagging (typed or scanned), changing a tag, moving a record
// to another session and removing an applied treatment, and writes a tag
// added to a record without animal into a new animal.
class ListOfAnimalsTableDelegate : public AnimalTableDelegate
{
    Q_OBJECT

public:
    static constexpr int kAddedOptions =
        EditIdOption | AddTagOption | ChangeTagOption | AddAnimalOption | RemoveTreatmentOption | MoveRecordOption;

    ListOfAnimalsTableDelegate(IViewWithTable* viewInterface, ListOfValuesTableView* view, QAbstractTableModel* model,
                               IAbstractTablePresenter* presenter, bool leftAligned);

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    QSharedPointer<AbstractContextAction> createChangeTagAction() override;
    QSharedPointer<AbstractContextAction> createAddAnimalTagAction() override;
    QSharedPointer<AbstractContextAction> createRemoveTreatmentAction() override;
    QSharedPointer<AbstractContextAction> createMoveAnimalScreenAction() override;

    bool addTagMode() const { return m_addTagMode; }
    EIDEditorInvoker& eidEditorInvoker() { return m_invoker; }

public slots:
    void eh_setAddTagMode();
    void eh_resetAddTagMode();
    void eh_initiateEidScan();
    void eh_editIndex(const QModelIndex& index, QString text);

protected:
    void startEidScanForEdit() override { eh_initiateEidScan(); }

private slots:
    void eh_editorClosed();
    void eh_currentCellChanged(const QModelIndex& current);

private:
    // Gives the tag to the record's animal, making the animal first for a
    // record without one.
    void writeAddedTag(const QString& fieldName, const QString& text) const;

    bool m_addTagMode = false;
    EIDEditorInvoker m_invoker;
};
