#pragma once

#include "weighingscreen/tabledelegatewithmenu.h"

#include <QFlags>
#include <QMap>
#include <QVariant>

class IAnimalListPresenterForIDRetrieval;
class IViewWithTable;

// The base of the delegates of animal tables: the options a table offers,
// the cell menu that a key opens from them, the cell and the key, and the
// generic commands (edit or switch animal, view, delete, the column
// commands, reassign a dam).
class AnimalTableDelegate : public TableDelegateWithMenu
{
    Q_OBJECT

public:
    enum AvailableOption {
        EditDataOption = 0x001,
        EditIdOption = 0x002,
        AddTagOption = 0x004,
        ChangeTagOption = 0x008,
        ViewOption = 0x010,
        DeleteOption = 0x020,
        AddAnimalOption = 0x040,
        RemoveTreatmentOption = 0x080,
        SetAsDamOption = 0x100,
        MoveRecordOption = 0x200,
    };
    Q_DECLARE_FLAGS(AvailableOptions, AvailableOption)
    static constexpr int kDefaultOptions = EditDataOption | ViewOption | DeleteOption;

    AnimalTableDelegate(IViewWithTable* viewInterface, ListOfValuesTableView* view, QAbstractTableModel* model,
                        IAbstractTablePresenter* presenter, bool leftAligned);

    void setAvailableOptions(AvailableOptions options) { m_options = options; }
    AvailableOptions availableOptions() const { return m_options; }

    bool keyPressEvent(QKeyEvent* event) override;
    QList<QSharedPointer<AbstractContextAction>> actionsForColumn(QString fieldName) override;
    // A weight typed beyond the scale's range is refused with a message and
    // stores nothing; a stored weight edited or cleared has the gains of its
    // record and of the animal's later records worked out again.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    virtual QSharedPointer<AbstractContextAction> createEditAction();
    virtual QSharedPointer<AbstractContextAction> createChangeTagAction();
    virtual QSharedPointer<AbstractContextAction> createViewAction();
    virtual QSharedPointer<AbstractContextAction> createDeleteAction();
    virtual QSharedPointer<AbstractContextAction> createAddAnimalAction();
    virtual QSharedPointer<AbstractContextAction> createAddAnimalTagAction();
    virtual QSharedPointer<AbstractContextAction> createRemoveTreatmentAction();
    virtual QSharedPointer<AbstractContextAction> createSetAsDam();
    virtual QSharedPointer<AbstractContextAction> createReassignDam();
    virtual QSharedPointer<AbstractContextAction> createMoveAnimalScreenAction();

    // The ID values of the view's current row by field name; empty unless
    // the table has the focus.
    QMap<QString, QVariant> _idMapOfCurrentRow(IViewWithTable* view, QAbstractTableModel* model) const;

protected:
    IViewWithTable* viewInterface() const { return m_viewInterface; }
    IAnimalListPresenterForIDRetrieval* idRetrieval() const;
    QModelIndex currentIndex() const;
    // The field name of a column of the table's model.
    QString fieldNameOfColumn(int column) const;
    // The weight record behind a row: the presenter's, or the row's key when
    // the table's rows are weight records; negative for none.
    qint64 weightIdOfRow(const QModelIndex& index) const;
    // Called when the edit of an "eid" cell starts; tables that scan tags
    // into cells arm their scan here.
    virtual void startEidScanForEdit() {}

private:
    IViewWithTable* m_viewInterface;
    AvailableOptions m_options {kDefaultOptions};
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AnimalTableDelegate::AvailableOptions)
