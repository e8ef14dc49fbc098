/*
 * Connects the field show/hide table with its soft keys: new, show or hide, modify and delete. The
 * view reports cursor moves and ticks, and each report rebuilds the whole row of keys from the
 * current row, the feature settings and the draft arrow. The long-lived actions are made once in
 * the constructor and look up the current field when they are asked, so they need no update when
 * the cursor moves. A tick also saves the settings, and a row inserted in the model draws the
 * table focus to itself.
 */
#include "mvp/datafieldshowhidesetup/datafieldshowhidesetuppresenter.h"

#include "mvp/datafieldshowhidesetup/datafieldshowhidesetupmodel.h"
#include "mvp/datafieldshowhidesetup/datafieldshowhidesetupwidget.h"
#include "contextaction/actionobject.h"
#include "contextaction/changescreentofieldsetupfromsetuptablecontextaction.h"
#include "contextaction/confirmationscreencontextaction.h"
#include "contextaction/confirmationtextgenerators.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/deletefieldcontextaction.h"
#include "contextaction/greyoutplaceholdercontextaction.h"
#include "contextaction/togglecheckboxcontextaction.h"
#include "database/ifieldattributetable.h"
#include "features/ifeaturesmodel.h"
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "field/relationalfield.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "layoutstrategy/createnewfieldscreenlayoutstrategy.h"
#include "layoutstrategy/fieldsetuplayoutstrategy.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

QString CreateNewFieldSoftKeyName()
{
    // Qt finds a translation by context, source text and the third argument together. This one is
    // spelled "Softkey" and the two below "SoftKey"; changing the spelling here alone would lose
    // the existing translation.
    return QCoreApplication::translate("Settings_Weighing_ShowHide", "New", "Softkey");
}

QString ChangeToIndividualFieldSetupSoftKeyName()
{
    return QCoreApplication::translate("Settings_Weighing_ShowHide", "Modify", "SoftKey");
}

QString ChangeToDeleteConfirmationSoftKeyName()
{
    return QCoreApplication::translate("Settings_Weighing_ShowHide", "Delete", "SoftKey");
}

namespace {

QString showHideTableToolTip()
{
    return QCoreApplication::translate("Popups", "Table of fields to display", "Popups");
}

// Null while no application object exists; each caller checks and then does without the service it
// wanted.
QuorvelApp* showHideApp()
{
    return Singleton<QuorvelApp>::exists() ? &Singleton<QuorvelApp>::instance() : nullptr;
}

// Whether the data-entry form of the current session shows the draft arrow.
bool showHideDraftArrowShown()
{
    QuorvelApp* app = showHideApp();
    IFieldManager* manager = app ? app->fieldManager() : nullptr;
    IFieldLayoutSetupModel* layouts = manager ? manager->layouts() : nullptr;
    if (!layouts)
        return false;
    FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
    const QSharedPointer<LayoutField> arrow = form.field(fieldnames::kDraftArrow, false);
    return arrow && arrow->visible();
}

} // namespace

DataFieldShowHideSetupPresenter::DataFieldShowHideSetupPresenter(DataFieldShowHideSetupWidget* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_model(new DataFieldShowHideSetupModel(this))
{
    // The model is a child of this presenter, so Qt deletes it and ends this connection along with
    // it.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &DataFieldShowHideSetupPresenter::eh_rowsInserted);

    m_modifyAction = QSharedPointer<AbstractContextAction>(new ChangeScreenToFieldSetupFromSetupTableContextAction(view));

    // Created without a text; updateSoftKeyContextActions() sets the label each time it offers the
    // key.
    m_deleteAction = QSharedPointer<ConfirmationScreenContextAction>::create(QString());
    // Deleting takes data away from the records' screens as well.
    m_deleteAction->setPermission(Role::DeleteData);
    // These callbacks ask for the current field when they run, so one action serves every row.
    // Whether the key is offered follows the stricter deleteOffered(), while triggering checks
    // only that the name is a custom one.
    m_deleteAction->availabilityCondition = [this]() { return deleteOffered(); };
    m_deleteAction->triggerCondition = [this]() { return fieldutils::isCustomFieldName(currentFieldName()); };
    m_deleteAction->okActionFactory = [this]() {
        return QSharedPointer<AbstractContextAction>(new DeleteFieldContextAction(currentFieldName()));
    };
    m_deleteAction->textGeneratorFactory = [this]() -> AbstractConfirmationTextGenerator* {
        return new DeleteFieldConfirmationTextGenerator(currentFieldName(), nullptr);
    };

    m_createAction = changeScreenAction(CreateNewFieldSoftKeyName(), new CreateNewFieldScreenLayoutStrategy(nullptr, nullptr));
    // Making a field is a change of the setup, as modifying one is.
    m_createAction->setPermission(Role::ChangeSetup);

    // Paired with the unbind in the destructor; a presenter that stayed bound would leave the
    // naming service with a dangling pointer.
    if (INamingService::isActive())
        INamingService::instance()->bind(this);
    if (m_view)
        m_view->setTableToolTip(showHideTableToolTip());
}

DataFieldShowHideSetupPresenter::~DataFieldShowHideSetupPresenter()
{
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
}

QString DataFieldShowHideSetupPresenter::currentFieldName() const
{
    // With no row selected the model's range check turns the index into an empty name.
    return m_view && m_model ? m_model->fieldName(m_view->currentTableRowIndex()) : QString();
}

bool DataFieldShowHideSetupPresenter::deleteOffered() const
{
    if (!m_model)
        return false;
    const QString name = currentFieldName();
    // Built-in fields are ruled out first, so what follows concerns custom names only.
    if (!fieldutils::isCustomFieldName(name))
        return false;
    QuorvelApp* app = showHideApp();
    IFieldManager* manager = app ? app->fieldManager() : nullptr;
    const FieldPtr field = manager ? manager->getField(name, false) : FieldPtr();
    if (field && field->type() == FieldType::Relational) {
        // Only a copy of a relational field goes; the original belongs to
        // the dam records.
        const auto* relational = dynamic_cast<const RelationalField*>(field.data());
        // Either sign of a copy is enough: the field's own flag, or "_dup_" in its label. A
        // relational field labelled "Sire_dup_1" can be deleted even when the cast fails; one
        // labelled "Sire" without the flag cannot.
        return (relational && relational->isDuplicatedRelationalField())
               || field->longLabel().contains(QLatin1String("_dup_"));
    }
    // Reached by every other custom field, and also when the manager doesn't know the name or is
    // absent.
    return true;
}

void DataFieldShowHideSetupPresenter::currentIndexChangedInTableFromView()
{
    updateSoftKeyContextActions();
}

void DataFieldShowHideSetupPresenter::checkBoxStateChangedInTableFromView()
{
    // The tick has changed what the toggle key must say, Show or Hide, so the keys are rebuilt
    // before the save. A failed save is only logged: the tick and the keys stay as they are.
    updateSoftKeyContextActions();
    // The layouts are part of the settings document.
    if (QuorvelApp* app = showHideApp()) {
        if (!app->saveCurrentSettings())
            QLOG(Log::Error | Log::Win) << "DataFieldShowHideSetupPresenter::checkBoxStateChangedInTableFromView"
                                        << "- the current settings could not be saved";
    }
}

void DataFieldShowHideSetupPresenter::navigateToSetupRequestFromView(int row)
{
    const QString name = m_model ? m_model->fieldName(row) : QString();
    QuorvelApp* app = showHideApp();
    IFieldAttributeTable* fat = app ? app->fieldAttributeTable() : nullptr;
    // An empty name means the row was out of range, so such a request ends here without a log
    // entry.
    if (name.isEmpty() || !fat)
        return;
    // A field without a catalogue row has no setup to open.
    if (fat->getAttribute(name, IFieldAttributeTable::kFieldNameColumnName).isEmpty()) {
        QLOG(Log::Info | Log::Win) << "DataFieldShowHideSetupPresenter::navigateToSetupRequestFromView - no catalogue row for"
                                   << name;
        return;
    }
    QSharedPointer<AbstractContextAction> open
        = changeScreenAction(QString(), new FieldSetupLayoutStrategy(nullptr, nullptr, name));
    // The action is activated at once, while the local shared pointer still holds it. If it offers
    // no action object, nothing opens.
    if (ActionObject* object = open->action())
        object->activate(QAction::Trigger);
}

void DataFieldShowHideSetupPresenter::changeFocusToRow(QString fieldName)
{
    if (!m_model || !m_view)
        return;
    const int row = m_model->rowIndex(fieldName);
    // An unknown field name leaves the focus where it was.
    if (row >= 0)
        m_view->setTableRowFocus(row);
}

void DataFieldShowHideSetupPresenter::eh_rowsInserted(const QModelIndex& /*parent*/, int first, int /*last*/)
{
    if (m_view)
        m_view->setTableRowFocus(first);
}

// Each block below appends exactly one entry, so the keys keep their five places: new, show/hide,
// modify, delete, placeholder. A branch that added none would shift the keys after it to other
// buttons.
void DataFieldShowHideSetupPresenter::updateSoftKeyContextActions()
{
    if (!m_view || !m_model)
        return;
    QuorvelApp* app = showHideApp();
    const IFeaturesModel* features = app ? app->featureModel() : nullptr;
    // Without a feature model creating counts as not allowed. The flag governs the delete key as
    // well as the new key.
    const bool canCreate = features && features->canCreateDataFields();
    const int row = m_view->currentTableRowIndex();

    QList<QSharedPointer<AbstractContextAction>> keys;
    // Three cases: feature off, a plain placeholder without the key's name; feature on and action
    // available, the live key; feature on but no action, the name greyed out.
    if (!canCreate)
        keys << placeholderAction();
    else if (m_createAction->action())
        keys << m_createAction;
    else
        keys << QSharedPointer<AbstractContextAction>(new GreyoutPlaceholderContextAction(CreateNewFieldSoftKeyName()));

    const QString show = QCoreApplication::translate("Settings_Weighing_ShowHide", "Show", "SoftKey");
    const QString hide = QCoreApplication::translate("Settings_Weighing_ShowHide", "Hide", "SoftKey");
    // The same condition under which the model's flags() makes this row uncheckable; change both
    // together, or the key and the check box will disagree.
    if (m_model->fieldName(row) == fieldnames::kSessionAnimalDataTable && showHideDraftArrowShown()) {
        keys << QSharedPointer<AbstractContextAction>(new GreyoutPlaceholderContextAction(show));
        m_view->setTableToolTip(QCoreApplication::translate(
            "Popups", "Session animals cannot be enabled while drafting is enabled", "Popups"));
    } else {
        // Restores the usual tooltip, which would otherwise keep the drafting message after the
        // cursor leaves the "Session animals" row.
        m_view->setTableToolTip(showHideTableToolTip());
        // The key names what pressing it will do: a shown field gets Hide, a hidden one Show. With
        // no valid row fieldIsShown() is false, so it reads Show.
        keys << QSharedPointer<AbstractContextAction>(
            new ToggleCheckBoxContextAction(m_view, m_model->fieldIsShown(row) ? hide : show));
    }

    // A null action object means the action is not available now, and the greyed key then carries
    // the same text, so the label stays put.
    if (ActionObject* modify = m_modifyAction->action()) {
        modify->setText(ChangeToIndividualFieldSetupSoftKeyName());
        keys << m_modifyAction;
    } else {
        keys << QSharedPointer<AbstractContextAction>(
            new GreyoutPlaceholderContextAction(ChangeToIndividualFieldSetupSoftKeyName()));
    }

    if (!canCreate) {
        keys << placeholderAction();
    } else if (ActionObject* remove = m_deleteAction->action()) {
        remove->setText(ChangeToDeleteConfirmationSoftKeyName());
        keys << m_deleteAction;
    } else {
        keys << QSharedPointer<AbstractContextAction>(
            new GreyoutPlaceholderContextAction(ChangeToDeleteConfirmationSoftKeyName()));
    }
    keys << placeholderAction();

    // Without a main window the keys are dropped; the tooltip set above still applies.
    if (MainWindow* window = contextActionMainWindow())
        window->setSoftKeyActions(keys, true);
}
