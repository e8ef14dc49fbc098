/*
 * Runs the screen on which an operator settles which animal an ID value belongs to. The presenter
 * takes its filter from the application's shared filter source or, when that is empty, from the
 * IDs in the session state machine, then searches the animal list with it. Each search result and
 * each triggered undo, delete or insert rebuilds the soft keys, whose set depends on the rows, the
 * current row and the duplicates mode. Two actions defined here work on shared state: one loads
 * the current animal into the state machine and closes the screen, the other reverses what the
 * undo source has recorded.
 */
#include "mvp/fixtag/fixtagpresenter.h"

#include "animals/fixtagfiltersource.h"
#include "animals/fixtaglastenteredid.h"
#include "animals/fixtagundosource.h"
#include "contextaction/actionobject.h"
#include "contextaction/changeidtagcontextaction.h"
#include "contextaction/confirmationtextgenerators.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/deletetablerowwithconfirmationcontextaction.h"
#include "contextaction/greyoutplaceholdercontextaction.h"
#include "contextaction/inserttablerowcontextaction.h"
#include "database/animaltablemodel.h"
#include "database/tablemodeldecoratorwithminrows.h"
#include "database/weighttablemodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "mvp/animallist/animallistmodel.h"
#include "mvp/fixtag/fixtagwidget.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

namespace {

QuorvelApp& fixTagApp()
{
    return Singleton<QuorvelApp>::instance();
}

// Gives a null pointer for an empty column name or when there is no field manager, so callers test
// the field before they use it.
FieldPtr fixTagField(const QString& column)
{
    IFieldManager* fields = fixTagApp().fieldManager();
    return fields && !column.isEmpty() ? fields->getField(column, false) : FieldPtr();
}

bool fixTagIsIdField(const FieldPtr& field)
{
    return field && field->isIDType();
}

// False for a null field and for a field that is not an ID, whatever its own duplicates setting
// says.
bool fixTagAllowsDuplicates(const FieldPtr& field)
{
    return fixTagIsIdField(field) && field->duplicatesAllowed();
}

// Adds a note behind the present ones with a slash: "lame" and "new tag" give "lame/new tag". With
// no present note the new one stands alone, without a leading slash.
QString fixTagJoinedNote(const QString& present, const QString& note)
{
    return present.isEmpty() ? note : present + QLatin1Char('/') + note;
}

} // namespace

// ---- FixTagPresenter ----

FixTagPresenter::FixTagPresenter(FixTagWidget* view, QObject* parent)
    : QObject(parent)
    , m_mainWindow(contextActionMainWindow())
    , m_view(view)
{
    QV_ASSERT(m_mainWindow);
    // The destructor unbinds this same name, so the naming service does not keep a deleted
    // presenter under it.
    if (INamingService::isActive())
        INamingService::instance()->bind(this, FixTagUndoSource::kFixTagPresenterName);

    QuorvelApp& app = fixTagApp();
    m_sourceModel = QSharedPointer<AnimalListModel>::create(app.fieldManager(), app.regionalSettingsModel(),
                                                            app.securityManager(), nullptr);
    // Connected before the search at the end of this constructor, so that a result reported during
    // that first search is not missed.
    const bool ok = connect(m_sourceModel.data(), &SqlTableModel::searchResultChanged, this,
                            &FixTagPresenter::eh_searchResultChanged);
    QV_ASSERT(ok);
    m_displayModel = new TableModelDecoratorWithMinRows(m_sourceModel.data(), this);

    FixTagFilterSource* filterSource = app.fixTagFilterSource();
    // Stays true when the filter source already holds ID data; only the fallback to IDs that may
    // not be shared turns it off.
    m_duplicatesMode = true;
    if (filterSource->getIdData().isEmpty()) {
        // Opened from the weighing screen: the animals equal to the IDs the
        // state machine holds, those that may be shared first.
        SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
        m_stateMachineData = machine ? machine->getAllData() : AVMap();
        for (auto it = m_stateMachineData.cbegin(); it != m_stateMachineData.cend(); ++it) {
            // With an ID A that may be shared and an ID B that may not, only A enters the filter
            // and the mode stays on duplicates. With B alone this loop adds nothing and the next
            // one takes B.
            if (fixTagAllowsDuplicates(fixTagField(it.key())))
                m_filter.insert(it.key(), it.value());
        }
        // No shared ID was found, so every ID field of the session data goes into the filter. The
        // mode is switched off, which greys out "New Animal" and leaves the ID out of the title.
        if (m_filter.isEmpty()) {
            m_duplicatesMode = false;
            for (auto it = m_stateMachineData.cbegin(); it != m_stateMachineData.cend(); ++it) {
                if (fixTagIsIdField(fixTagField(it.key())))
                    m_filter.insert(it.key(), it.value());
            }
        }
        filterSource->setFilter(m_filter);
    } else {
        m_filter = filterSource->getIdData();
    }
    // The search reads the filter back from the shared source, so both branches above end in the
    // same place: in the first the source has just been given the filter, in the second it held it
    // already.
    m_sourceModel->filterExact(filterSource->getIdData());
}

FixTagPresenter::~FixTagPresenter()
{
    if (INamingService::isActive())
        INamingService::instance()->unbind(FixTagUndoSource::kFixTagPresenterName);
}

// Called by the widget once the constructor has returned. The table gets its model before the soft
// keys are built, because building them may select the first row, and the view ignores a selection
// while its table has no model.
void FixTagPresenter::initialiseView()
{
    if (m_view) {
        m_view->setTableModel(m_displayModel);
        m_view->setTableFocus();
    }
    if (m_mainWindow) {
        m_mainWindow->setSoftKeyActions(createSoftKeyActionsForPage(), true);
        m_mainWindow->setTopBarTitle(createTopBarTitle());
    }
}

void FixTagPresenter::updateSoftKeyActions()
{
    if (m_mainWindow)
        m_mainWindow->setSoftKeyActions(createSoftKeyActionsForPage(), true);
}

QSharedPointer<AbstractTableModelWithRowSessionId> FixTagPresenter::sourceModel() const
{
    return m_sourceModel;
}

// Gives -1 without a view, a model or a current row. The row number of the view goes unchanged to
// the source model, so the display model between them must keep the source rows at the same
// positions.
qint64 FixTagPresenter::animalIdOfCurrentRow() const
{
    if (!m_view || !m_sourceModel)
        return -1;
    const int row = m_view->tableCurrentRow();
    return row >= 0 ? m_sourceModel->animalIdOfRow(row) : -1;
}

qint64 FixTagPresenter::animalIdOfIndex(const QModelIndex& index) const
{
    return m_sourceModel && index.isValid() ? m_sourceModel->animalIdOfRow(index.row()) : -1;
}

// The rows stand for animals, not weighings, so there is no weight ID to give and the answer is -1
// for every index.
qint64 FixTagPresenter::weightIdOfIndex(const QModelIndex& index) const
{
    Q_UNUSED(index)
    return -1;
}

// Passes the count on to listeners and rebuilds the keys, since delete, change tag and use record
// depend on whether there are rows.
void FixTagPresenter::eh_searchResultChanged(int count)
{
    emit nMatchedSearchRecords(count);
    updateSoftKeyActions();
}

// Runs when the undo, delete or insert key is triggered. For undo, the action connects its own
// handler in its constructor and thus earlier; Qt calls direct connections in that order, so the
// undo state is already cleared when the keys are rebuilt.
void FixTagPresenter::eh_actionTriggered()
{
    updateSoftKeyActions();
}

// Returns five keys in a fixed order: undo, delete, change tag, new animal, use record. A command
// that does not apply is replaced by a greyed placeholder with the same text, so the others keep
// their positions. The call can also change the view, as it selects a row when none is current.
QList<QSharedPointer<AbstractContextAction>> FixTagPresenter::createSoftKeyActionsForPage()
{
    const bool hasRows = m_sourceModel && m_sourceModel->rowCount() > 0;
    // With rows but no current one, the first row is selected at column 1, so that delete and
    // change tag have an animal to act on.
    if (hasRows && m_view && m_view->tableCurrentRow() < 0)
        m_view->setTableCurrentIndex(0, 1);
    // The current row is asked for again because the selection above has no effect while the table
    // has no model. In that case the placeholders are used until the keys are next built.
    const bool onRow = hasRows && m_view && m_view->tableCurrentRow() >= 0;

    QList<QSharedPointer<AbstractContextAction>> keys;
    auto undo = QSharedPointer<FixTagUndoContextAction>::create();
    if (ActionObject* object = undo->action())
        connect(object, &QAction::triggered, this, &FixTagPresenter::eh_actionTriggered);
    keys << undo;

    const QString deleteText = QCoreApplication::translate("Menu", "Delete animal", "Item");
    if (onRow) {
        // An animal goes with its records, so it is asked first.
        auto remove = QSharedPointer<DeleteTableRowWithConfirmationContextAction>::create(deleteText, m_view,
                                                                                         m_sourceModel);
        remove->changeConfirmationTextGenerator(QSharedPointer<DeleteAnimalConfirmationTextGenerator>::create(nullptr));
        if (ActionObject* object = remove->action())
            connect(object, &QAction::triggered, this, &FixTagPresenter::eh_actionTriggered);
        keys << remove;
        keys << QSharedPointer<AbstractContextAction>(new ChangeIdTagContextAction(this));
    } else {
        keys << QSharedPointer<AbstractContextAction>(new GreyoutPlaceholderContextAction(deleteText));
        keys << QSharedPointer<AbstractContextAction>(
            new GreyoutPlaceholderContextAction(ChangeIdTagContextAction::actionObjectText()));
    }

    const QString newText = QCoreApplication::translate("Menu", "New Animal", "Item");
    // A further animal may be given the same ID only if the field allows duplicates, so the key is
    // live in that mode alone.
    if (m_duplicatesMode) {
        auto insert = QSharedPointer<InsertTableRowContextAction>::create(newText, m_view, m_sourceModel);
        // The callback is stored in the action, which may outlive this presenter. The QPointer
        // becomes null when the presenter is deleted, and the callback then does nothing.
        QPointer<FixTagPresenter> self(this);
        insert->m_rowInsertedCallback = [self]() {
            if (self)
                self->writeLastEnteredIdToNewAnimal();
        };
        if (ActionObject* object = insert->action())
            connect(object, &QAction::triggered, this, &FixTagPresenter::eh_actionTriggered);
        keys << insert;
    } else {
        keys << QSharedPointer<AbstractContextAction>(new GreyoutPlaceholderContextAction(newText));
    }

    // Needs no placeholder: this action enables or disables itself by the row count whenever its
    // action object is asked for.
    keys << QSharedPointer<AbstractContextAction>(new FixTagUseRecordContextAction(this));
    return keys;
}

// Runs after a row has been inserted and writes to the current row, so it relies on the new animal
// being the current one by then.
void FixTagPresenter::writeLastEnteredIdToNewAnimal()
{
    FixTagLastEnteredId* last = fixTagApp().fixTagLastEnteredId();
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    if (!animals || last->getIdData().isEmpty())
        return;
    const QString column = last->getColumnName();
    // The last ID entered may belong to another field than the filter does, so its own field is
    // checked here; an ID that may not be shared is not copied to a second animal.
    if (!fixTagAllowsDuplicates(fixTagField(column)))
        return;
    const qint64 id = animalIdOfCurrentRow();
    if (id < 0)
        return;
    // A failed write is only logged. The inserted animal is not removed here and is left without
    // the ID.
    if (!animals->updateAnimalRow(id, column, last->getValue()))
        QLOG(Log::Warning | Log::Data) << "FixTagPresenter::writeLastEnteredIdToNewAnimal - ID not written" << id;
}

// The plain title is used outside duplicates mode, with no last ID, and when the column has no
// known field. Otherwise the ID follows it: a field labelled "Tag" with value 12 adds "Tag = 12".
QString FixTagPresenter::createTopBarTitle() const
{
    QString title = QCoreApplication::translate("Menu", "Fix identification tag", "FixTag");
    FixTagLastEnteredId* last = fixTagApp().fixTagLastEnteredId();
    if (!m_duplicatesMode || last->getIdData().isEmpty())
        return title;
    const FieldPtr field = fixTagField(last->getColumnName());
    if (!field)
        return title;
    title += QStringLiteral("<a></a>");
    // Both values go into one arg() call, which fills the places in a single pass, so a percent
    // sign and digit inside the label is not taken for a place marker.
    title += QCoreApplication::translate("Menu", "%1 = %2", "FixTag")
                 .arg(field->longLabel(), last->getValue().toString());
    return title;
}

// ---- FixTagUseRecordContextAction ----

FixTagUseRecordContextAction::FixTagUseRecordContextAction(FixTagPresenter* presenter)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_presenter(presenter)
    , m_action(new ActionObject(actionObjectText(), this))
{
    connect(m_action, &QAction::triggered, this, &FixTagUseRecordContextAction::eh_encapActionObjectTriggered);
}

QString FixTagUseRecordContextAction::actionObjectText()
{
    return QCoreApplication::translate("Menu", "Use Record", "FixTag");
}

// The enabled state is worked out each time the action is asked for, from the row count alone. The
// presenter is held by a QPointer, so once it is deleted the action is disabled rather than
// reaching a dead object.
ActionObject* FixTagUseRecordContextAction::actionImpl() const
{
    if (!m_action)
        return nullptr;
    const bool hasRows = m_presenter && m_presenter->sourceModel() && m_presenter->sourceModel()->rowCount() > 0;
    m_action->setEnabled(hasRows);
    return m_action;
}

// Takes the animal ID, replaces the session data with that animal's columns and closes the screen.
// With no current animal the session is left as it was, but the screen closes all the same.
void FixTagUseRecordContextAction::eh_encapActionObjectTriggered()
{
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    if (machine && m_presenter) {
        // Kept in a member so that chosenAnimalId() can report the choice afterwards; it is -1
        // when no row was current.
        m_animalId = m_presenter->animalIdOfCurrentRow();
        if (m_animalId != -1 && AnimalTableModel::m_instance) {
            machine->setAnimalID(m_animalId);
            // Cleared before the new data is set, so that no value of the earlier session data
            // stays among those of the chosen animal.
            machine->clearData();
            machine->setData(AnimalTableModel::m_instance->getAllDataOfAvailableColumns(m_animalId));
        }
    }
    // The tag that brought the operator here is used through the state
    // machine only: no record is written.
    if (MainWindow* window = contextActionMainWindow())
        window->popSavedLayoutStrategy(1);
}

// ---- FixTagUndoContextAction ----

FixTagUndoContextAction::FixTagUndoContextAction()
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_action(new ActionObject(actionObjectText(), this))
{
    // Forgetting a look-up writes nothing; the other undos write an ID.
    const UndoAnimalActionType state = fixTagApp().fixTagUndoSource()->getUndoCurrentState();
    // The permission is fixed when the action is created, as its text is. After a change of the
    // undo state a new action is therefore needed, which the presenter makes by rebuilding its
    // keys.
    if (state == IdSaved || state == IdDeleted || state == TagChanged)
        setPermission(Role::EditProtectedData);
    connect(m_action, &QAction::triggered, this, &FixTagUndoContextAction::eh_encapActionObjectTriggered);
}

QString FixTagUndoContextAction::actionObjectText()
{
    switch (fixTagApp().fixTagUndoSource()->getUndoCurrentState()) {
    case IdLookup: return QCoreApplication::translate("Menu", "Undo - ID LOOKUP", "FixTag");
    case IdSaved: return QCoreApplication::translate("Menu", "Undo - ID SAVED", "FixTag");
    case IdDeleted: return QCoreApplication::translate("Menu", "Undo - ID DELETED", "FixTag");
    case TagChanged: return QCoreApplication::translate("Menu", "Undo - TAG CHANGED", "FixTag");
    case NoUndo: break;
    }
    return QCoreApplication::translate("Menu", "Undo", "FixTag");
}

// Refreshes only the enabled state, from the shared undo source; the text remains the one chosen
// at construction.
ActionObject* FixTagUndoContextAction::actionImpl() const
{
    if (!m_action)
        return nullptr;
    m_action->setEnabled(fixTagApp().fixTagUndoSource()->getUndoCurrentState() != NoUndo);
    return m_action;
}

// Copies what the undo source recorded, reverses it according to the recorded state and then
// clears the source. Only the first entry of the recorded data is used, as the column and its
// earlier value. Without a state machine or an animal table nothing is reversed, yet the record is
// still cleared.
void FixTagUndoContextAction::eh_encapActionObjectTriggered()
{
    FixTagUndoSource* undo = fixTagApp().fixTagUndoSource();
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    const AVMap data = undo->getUndoData();
    // An empty map has no first entry to read, so the column and value stay empty. The field is
    // then null, and the cases that write an ID do nothing.
    const QString column = data.isEmpty() ? QString() : data.firstKey();
    const QVariant value = data.isEmpty() ? QVariant() : data.first();
    const qint64 animalId = undo->getAnimalId();
    const FieldPtr field = fixTagField(column);
    if (machine && animals) {
        switch (undo->getUndoCurrentState()) {
        case IdLookup:
            // A look-up only made an animal current in the session, so dropping that animal ID is
            // enough and no table is touched.
            machine->setAnimalID(-1);
            break;
        case IdSaved:
            // An ID that was saved is taken back by blanking the column of that animal, provided
            // the field may hold duplicates.
            if (fixTagAllowsDuplicates(field))
                animals->updateAnimalRow(animalId, column, QString());
            break;
        case IdDeleted:
            // Writes the recorded value back into the column it was deleted from.
            if (fixTagIsIdField(field))
                animals->updateAnimalRow(animalId, column, value);
            break;
        case TagChanged: {
            // Read before the column is overwritten below, because the note must name the tag that
            // is being replaced. If the animal now holds "B" and "A" was recorded, the note says
            // the field changed from "B", and then "A" is written.
            const QString present = animals->getOneField(animalId, column).toString();
            if (!present.isEmpty() && field) {
                const QString note =
                    QCoreApplication::translate("Animal_ChangeIdWizard", "\"%1\" changed from \"%2\"",
                                                "Animal Note for Change of ID")
                        .arg(field->longLabel(), present);
                WeightTableModel* weights = WeightTableModel::_instance;
                // If the animal is the current one and the session has no weight ID, the note is
                // joined to the session's notes and sent through the signaller. Otherwise it goes
                // into a stored weight record.
                if (machine->getAnimalID() == animalId && machine->getWeightID() == -1) {
                    const QString notes = machine->getAllData().value(WeightTableModel::kAnimalNotesColumnName).toString();
                    machine->getSignaller()->eh_ScannedDataEntry(WeightTableModel::kAnimalNotesColumnName,
                                                                 fixTagJoinedNote(notes, note));
                } else if (weights) {
                    const QList<QVariant> ids =
                        weights->colValuesForThisAnimal(animalId, WeightTableModel::kWeightIdColumnName, false);
                    // The note goes to the first weight ID in the returned list; an animal without
                    // weight records gets no note, though its tag is still restored.
                    if (!ids.isEmpty()) {
                        const qint64 weightId = ids.constFirst().toLongLong();
                        const QString notes =
                            weights->getWeightData(weightId, WeightTableModel::kAnimalNotesColumnName).toString();
                        weights->updateWeightRow(weightId, WeightTableModel::kAnimalNotesColumnName,
                                                 fixTagJoinedNote(notes, note));
                    }
                }
            }
            // Stands outside the note handling, so the old tag is written back even if the present
            // one is empty or no note could be stored.
            if (fixTagIsIdField(field))
                animals->updateAnimalRow(animalId, column, value);
            break;
        }
        case NoUndo:
            break;
        }
    }
    // Comes last because the switch above reads the state from the source. Afterwards the state
    // can no longer be undone a second time.
    undo->clear();
}
