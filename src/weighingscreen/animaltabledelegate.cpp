/*
 * Decides what a key press on an animal table offers and guards weights typed into it. A key on a
 * focused table is turned into a set of flags from the cell's field, its text, the record key in
 * column 0 and the state machine's dam; the flags, filtered by the delegate's options, become the
 * commands of a popup menu. The create methods build those commands from the view's current cell
 * and may return null for a command that is unavailable. When an editor closes, setModelData()
 * checks a weight against the scale's range before the base class stores it.
 */
#include "weighingscreen/animaltabledelegate.h"

#include "contextaction/abstractcontextaction.h"
#include "contextaction/chainingcontextaction.h"
#include "contextaction/editmodelcontextaction.h"
#include "contextaction/signalemittercontextaction.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/iabstracttablepresenter.h"
#include "customwidgets/listofvaluestableview.h"
#include "database/abstracttablemodelwithrowsessionid.h"
#include "database/animaltablemodel.h"
#include "database/weighttablemodel.h"
#include "features/featuresupport.h"
#include "features/ifeaturesmodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionstatemachine.h"
#include "style/styleattributelibrary.h"
#include "contextaction/ianimallistpresenterforidretrieval.h"
#include "contextaction/iviewwithtable.h"
#include "weighingscreen/tablemenuactions.h"
#include "weighscale/scalerange.h"
#include "windowwidgets/infopopup.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QTimer>

namespace {
// Returns null for an empty name and while the application or its field manager does not exist, so
// callers have to test the result.
FieldPtr animalTableFieldNamed(const QString& name)
{
    if (name.isEmpty() || !Singleton<QuorvelApp>::exists() || !Singleton<QuorvelApp>::instance().fieldManager())
        return {};
    return Singleton<QuorvelApp>::instance().fieldManager()->getField(name, false);
}

constexpr int kRefusedWeightPopupMs = 4000;

// Tells the user, once the editor has closed, that the typed weight was not
// stored.
void animalTableShowRefusedWeight(QObject* context, const QString& typed, double capacity)
{
    // The three-argument arg() fills both uses of %2 in one pass: "2500", "kg" and a capacity of
    // 2000 end in "2500 kg is outside the scale's range, 0 to 2000 kg."
    const QString text =
        QCoreApplication::translate("Session_Animals", "Weight not changed: %1 %2 is outside the scale's range, "
                                                       "0 to %3 %2.",
                                    "Popup")
            .arg(typed, FeatureSupport::weightLabel(), QString::number(capacity));
    // A zero timer runs once control is back in the event loop. The text is captured by value
    // because the caller's strings are gone by then, and the call is dropped if the context object
    // is destroyed first.
    QTimer::singleShot(0, context, [text]() {
        auto* popup = new InfoPopup(text, kRefusedWeightPopupMs, true);
        popup->setIcon(QIcon(QStringLiteral(":/images/yellow_alert_icon_48x48px.png")));
        if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
            popup->setStyleSheet(style->warningPopupDialogStyleSheet());
    });
}

// Also true when there is no state machine; a dam ID of -1 stands for no dam.
bool animalTableNoDamSet()
{
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    return !machine || machine->getDamID() == -1;
}
} // namespace

AnimalTableDelegate::AnimalTableDelegate(IViewWithTable* viewInterface, ListOfValuesTableView* view,
                                         QAbstractTableModel* model, IAbstractTablePresenter* presenter,
                                         bool leftAligned)
    : TableDelegateWithMenu(view, model, presenter, leftAligned)
    , m_viewInterface(viewInterface)
{
}

// Null when the presenter doesn't implement the ID retrieval interface, so callers need a
// fallback.
IAnimalListPresenterForIDRetrieval* AnimalTableDelegate::idRetrieval() const
{
    return dynamic_cast<IAnimalListPresenterForIDRetrieval*>(presenter());
}

QModelIndex AnimalTableDelegate::currentIndex() const
{
    return tableView() ? tableView()->currentIndex() : QModelIndex();
}

QString AnimalTableDelegate::fieldNameOfColumn(int column) const
{
    // The user role of a header gives the field name used for lookups; the display role, used in
    // createEditAction(), gives the heading the user sees.
    return tableModel() ? tableModel()->headerData(column, Qt::Horizontal, Qt::UserRole).toString() : QString();
}

// Returns true once a menu has been shown; every other path hands the key to the base class and
// returns its answer.
bool AnimalTableDelegate::keyPressEvent(QKeyEvent* event)
{
    QV_ASSERT(tableModel() != nullptr && presenter() != nullptr);
    QTableView* table = tableView();
    if (!table || !table->hasFocus())
        return TableDelegateWithMenu::keyPressEvent(event);
    const int key = event->key();
    switch (key) {
    // These keys go to the base class first, since some cells further down offer commands for
    // whatever key arrives.
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_F1:
    case Qt::Key_F3:
        return TableDelegateWithMenu::keyPressEvent(event);
    default:
        break;
    }
    const QModelIndex index = table->currentIndex();
    if (!tableModel() || !presenter() || !index.isValid() || index.row() < 0 || index.column() < 0)
        return TableDelegateWithMenu::keyPressEvent(event);

    const QString fieldName = fieldNameOfColumn(index.column());
    // A column whose field is unknown is treated as an ordinary field.
    const FieldPtr field = animalTableFieldNamed(fieldName);
    const QString text = tableModel()->data(index, Qt::DisplayRole).toString();
    // toLongLong() gives 0 for text that is empty or no number, so such a row counts as having no
    // record and can offer nothing but adding an animal.
    const qint64 recordKey = tableModel()->data(tableModel()->index(index.row(), 0), Qt::DisplayRole).toLongLong();

    QList<QSharedPointer<AbstractContextAction>> actions;
    if (recordKey == 0) {
        if (m_options.testFlag(AddAnimalOption))
            actions << createAddAnimalAction();
    } else {
        // The three flags widen step by step: Enter sets all of them, Backspace the last two,
        // Delete only actionKey. Delete on an ordinary cell can thus offer viewing, moving and
        // deleting the record, but not editing.
        const bool returnKey = key == Qt::Key_Return || key == Qt::Key_Enter;
        const bool editKey = returnKey || key == Qt::Key_Backspace;
        const bool actionKey = editKey || key == Qt::Key_Delete;
        const bool editable = tableModel()->flags(index) & Qt::ItemIsEditable;
        const bool noDam = animalTableNoDamSet();
        const bool isId = field && field->isIDType();
        const bool inTreatment = field && field->location() == FieldLocation::TreatmentTable;

        bool viewRow = actionKey;
        const bool moveRow = actionKey && layoutKey() == FieldLayoutSetupModel::kDataTableFieldLayout;
        bool addTag = false;
        bool edit = false;
        bool changeTag = false;
        bool setDam = false;
        bool reassign = false;
        bool removeTreatment = false;

        // An empty ID cell has no animal to switch or retag, so Enter offers to add a tag; the
        // record commands still follow actionKey.
        if (isId && text.isEmpty()) {
            addTag = returnKey;
        } else if (isId) {
            edit = m_options.testFlag(EditIdOption);
            changeTag = true;
            // Set regardless of the key, so on a filled ID cell even a letter key can open the
            // menu.
            viewRow = true;
            setDam = noDam;
            if (inTreatment)
                removeTreatment = editKey && editable;
        } else if (fieldName == WeightTableModel::kParentalStatusColumnName) {
            // Recognised by column name before the field type is looked at, so this column never
            // gets the reassign or edit command of the branches below.
            changeTag = true;
            viewRow = true;
            setDam = noDam;
        } else if (field && field->type() == FieldType::Relational && !text.isEmpty()) {
            // A filled relational cell is changed through the reassign command instead of the cell
            // editor; an empty one falls through to the last branch and is edited if its flags
            // allow it.
            reassign = editKey;
            if (inTreatment)
                removeTreatment = editKey && editable;
        } else if (inTreatment && !text.isEmpty()) {
            edit = editKey && editable;
            removeTreatment = editKey && editable;
        } else {
            edit = editKey && editable;
        }

        // The order of these tests is the order of the menu. A command needs both its flag from
        // the cell and its option on the delegate.
        if (setDam && m_options.testFlag(SetAsDamOption))
            actions << createSetAsDam();
        if (reassign && m_options.testFlag(EditDataOption))
            actions << createReassignDam();
        if (viewRow && m_options.testFlag(ViewOption))
            actions << createViewAction();
        if (moveRow && m_options.testFlag(MoveRecordOption))
            actions << createMoveAnimalScreenAction();
        if (addTag && m_options.testFlag(AddTagOption))
            actions << createAddAnimalTagAction();
        if (edit && (m_options.testFlag(EditDataOption) || m_options.testFlag(EditIdOption)))
            actions << createEditAction();
        if (changeTag && m_options.testFlag(ChangeTagOption))
            actions << createChangeTagAction();
        if (viewRow && m_options.testFlag(DeleteOption))
            actions << createDeleteAction();
        if (removeTreatment && m_options.testFlag(RemoveTreatmentOption))
            actions << createRemoveTreatmentAction();
    }
    // Create methods return null for commands that are unavailable, for instance
    // createViewAction() without the animal summary feature; these must go before the list is
    // tested for being empty.
    actions.removeAll(QSharedPointer<AbstractContextAction>());
    // A letter key on an ordinary cell of a stored record sets no flag, ends up here and stays
    // with the base class.
    if (actions.isEmpty())
        return TableDelegateWithMenu::keyPressEvent(event);
    displayMenu(actions);
    return true;
}

// Asks the presenter first and falls back to column 0 of the index's own model. Returns -1 when
// neither knows a weight record for the row.
qint64 AnimalTableDelegate::weightIdOfRow(const QModelIndex& index) const
{
    if (IAnimalListPresenterForIDRetrieval* ids = idRetrieval()) {
        const qint64 weightId = ids->weightIdOfIndex(index);
        if (weightId >= 0)
            return weightId;
    }
    const QAbstractItemModel* model = index.model();
    // Column 0 may hold the key of another kind of record, so its number is used only if the
    // header names it as the weight ID.
    if (!model || model->headerData(0, Qt::Horizontal, Qt::UserRole).toString() != WeightTableModel::kWeightIdColumnName)
        return -1;
    bool isNumber = false;
    const qint64 key = model->index(index.row(), 0).data(Qt::DisplayRole).toLongLong(&isNumber);
    return isNumber && key > 0 ? key : -1;
}

// Refuses a weight outside the scale's range by returning without calling the base class, which
// leaves the model as it was; everything else is stored as usual.
void AnimalTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* line = qobject_cast<CustomLineEdit*>(editor);
    QAbstractItemModel* headers = model;
    // The column's name is taken from the presenter's source model if there is one. The column
    // number is used unchanged, so both models must have their columns in the same order.
    if (presenter() && presenter()->sourceModel())
        headers = presenter()->sourceModel().data();
    const bool weightCell = line && headers
        && headers->headerData(index.column(), Qt::Horizontal, Qt::UserRole).toString()
            == WeightTableModel::kWeightColumnName;
    if (weightCell) {
        const QString typed = line->text().trimmed();
        bool isNumber = false;
        const double weight = typed.toDouble(&isNumber);
        const double capacity = ScaleRange::capacity();
        // No animal weighs less than nothing, nor more than the scale can
        // weigh: such a figure is a slip of the keys.
        if (isNumber && !ScaleRange::contains(weight)) {
            QLOG(Log::Info | Log::Win) << "AnimalTableDelegate::setModelData - typed weight" << typed
                                       << "refused, the scale's range ends at" << capacity;
            animalTableShowRefusedWeight(tableView(), typed, capacity);
            return;
        }
    }
    // The record's writer works out the gains that follow from the weight
    // in the same transaction.
    ListOfValuesTableViewDelegate::setModelData(editor, model, index);
}

// Offers the same four commands for every column, which is why the field name is ignored; without
// a presenter they get a null source model.
QList<QSharedPointer<AbstractContextAction>> AnimalTableDelegate::actionsForColumn(QString /*fieldName*/)
{
    // The column commands read the current column from the view themselves.
    QSharedPointer<AbstractTableModelWithRowSessionId> source =
        presenter() ? presenter()->sourceModel() : QSharedPointer<AbstractTableModelWithRowSessionId>();
    return {TableMenuActions::sortColumn(Qt::AscendingOrder, m_viewInterface, source),
            TableMenuActions::sortColumn(Qt::DescendingOrder, m_viewInterface, source),
            TableMenuActions::editColumn(m_viewInterface, source),
            TableMenuActions::updateCalculatedField(m_viewInterface, source)};
}

// Builds one menu command out of three chained actions: prepare the editor mode, open the editor
// on the current cell, restore the mode. Only the chain carries a title, as the parts don't appear
// in the menu themselves.
QSharedPointer<AbstractContextAction> AnimalTableDelegate::createEditAction()
{
    const QModelIndex index = currentIndex();
    const QString fieldName = fieldNameOfColumn(index.column());
    const FieldPtr field = animalTableFieldNamed(fieldName);
    QString title;
    if (field && field->isIDType()) {
        title = QCoreApplication::translate("Menu", "Switch animal", "Popup");
    } else {
        QString heading = tableModel() ? tableModel()->headerData(index.column(), Qt::Horizontal).toString() : QString();
        // A heading may be broken over several lines; "Daily" and "gain" on two lines become
        // Change "Daily gain" in the menu.
        heading.replace(QLatin1Char('\n'), QLatin1Char(' '));
        title = QCoreApplication::translate("Menu", "Change \"%1\"", "Popup").arg(heading);
    }
    auto before = QSharedPointer<SignalEmitterContextAction>::create(QString());
    auto open = QSharedPointer<EditModelContextAction>::create(QString(), index,
                                                               QPointer<QAbstractItemView>(tableView()));
    auto after = QSharedPointer<SignalEmitterContextAction>::create(QString());
    // The editor opens in append mode (the old text kept); later editors
    // truncate again.
    connect(before.data(), &SignalEmitterContextAction::triggered, this,
            &ListOfValuesTableViewDelegate::eh_enableAppendMode);
    // Only the EID column starts a scan along with the editor, and it does so before the editor
    // opens, since it hangs on the first action of the chain.
    if (field && field->name() == AnimalTableModel::kEIDColumnName)
        connect(before.data(), &SignalEmitterContextAction::triggered, this,
                [this]() { startEidScanForEdit(); });
    connect(after.data(), &SignalEmitterContextAction::triggered, this,
            &ListOfValuesTableViewDelegate::eh_enableTruncateMode);
    // The order matters: append mode has to be on when the editor opens, and truncate mode may
    // return only after that.
    return QSharedPointer<ChainingContextAction>::create(
        QList<QSharedPointer<AbstractContextAction>> {before, open, after}, title);
}

QSharedPointer<AbstractContextAction> AnimalTableDelegate::createChangeTagAction()
{
    return {};
}

// Returns null, which keyPressEvent() filters out, if the row yields no ID columns or the feature
// model reports no animal summary.
QSharedPointer<AbstractContextAction> AnimalTableDelegate::createViewAction()
{
    const QMap<QString, QVariant> ids = _idMapOfCurrentRow(m_viewInterface, tableModel());
    if (ids.isEmpty() || !Singleton<QuorvelApp>::exists() || !Singleton<QuorvelApp>::instance().featureModel() ||
        !Singleton<QuorvelApp>::instance().featureModel()->hasAnimalSummary())
        return {};
    return TableMenuActions::switchToAnimalSummary(ids);
}

QSharedPointer<AbstractContextAction> AnimalTableDelegate::createDeleteAction()
{
    return TableMenuActions::deleteRow(QCoreApplication::translate("Menu", "Delete record", "Popup"), currentIndex(),
                                       presenter() ? presenter()->sourceModel()
                                                   : QSharedPointer<AbstractTableModelWithRowSessionId>());
}

QSharedPointer<AbstractContextAction> AnimalTableDelegate::createAddAnimalAction()
{
    return {};
}

QSharedPointer<AbstractContextAction> AnimalTableDelegate::createAddAnimalTagAction()
{
    return {};
}

QSharedPointer<AbstractContextAction> AnimalTableDelegate::createRemoveTreatmentAction()
{
    return {};
}

QSharedPointer<AbstractContextAction> AnimalTableDelegate::createSetAsDam()
{
    return {};
}

QSharedPointer<AbstractContextAction> AnimalTableDelegate::createMoveAnimalScreenAction()
{
    return {};
}

// Collects the animal and session of the current row. Either stays -1 if it can't be found, and
// the command is created even then.
QSharedPointer<AbstractContextAction> AnimalTableDelegate::createReassignDam()
{
    const QModelIndex index = currentIndex();
    IAnimalListPresenterForIDRetrieval* ids = idRetrieval();
    const qint64 animalId = ids ? ids->animalIdOfIndex(index) : -1;
    qint64 sessionId = -1;
    if (presenter()) {
        if (QSharedPointer<AbstractTableModelWithRowSessionId> source = presenter()->sourceModel())
            source->hasSessionIdDefinedForEachRow(index.row(), &sessionId);
    }
    return TableMenuActions::reassignDam(animalId, sessionId);
}

// Maps the field name of each ID column to the current row's value. The result is empty without a
// view or model, when the table lacks the focus, or when no column is an ID field.
QMap<QString, QVariant> AnimalTableDelegate::_idMapOfCurrentRow(IViewWithTable* view, QAbstractTableModel* model) const
{
    QMap<QString, QVariant> ids;
    if (!view || !model || !view->tableHasFocus())
        return ids;
    const int row = view->tableCurrentRow();
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString name = model->headerData(column, Qt::Horizontal, Qt::UserRole).toString();
        const FieldPtr field = animalTableFieldNamed(name);
        if (field && field->isIDType())
            ids.insert(name, model->data(model->index(row, column), Qt::DisplayRole));
    }
    return ids;
}
