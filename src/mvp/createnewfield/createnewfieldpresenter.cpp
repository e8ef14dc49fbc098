#include "mvp/createnewfield/createnewfieldpresenter.h"

#include "abstractfeature/abstractfeaturemapper.h"
#include "contextaction/abstractcontextaction.h"
#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "database/animaltablemodel.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "field/fieldutils.h"
#include "field/historicfeaturemodel.h"
#include "field/historicfield.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "misc/cast.h"
#include "misc/screentitles.h"
#include "mvp/addingfielddialog/addingfielddialogpresenter.h"
#include "mvp/fieldsetup/individualfieldsetuppresenter.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/imainlayoutwindow.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

namespace {

// Translates at the time of the call, so the text follows the current language. The
// QT_TRANSLATE_NOOP around each literal only marks it for extraction, and its context has to match
// the one used here or the lookup finds nothing.
QString newFieldText(const char* text, const char* comment)
{
    return QCoreApplication::translate("Settings_Weigh_NewField", text, comment);
}

// Null when no application object exists; callers test for that before using it.
QuorvelApp* newFieldApp()
{
    return Singleton<QuorvelApp>::exists() ? &Singleton<QuorvelApp>::instance() : nullptr;
}

} // namespace

// Also serves as a marker: checkLabelNameTypedValid treats a name equal to this text as nothing
// typed.
QString LabelNameInstructionText()
{
    return newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Type to enter name"), "Placeholder");
}

QString DescriptionInstructionText()
{
    return newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Add optional description"), "Placeholder");
}

QString CanNotCreateNewFieldsWarningText()
{
    return newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Warning! You have reached the maximum number of custom fields allowed.\n"
                        "Press Cancel, then delete some unused fields."),
                        "Placeholder");
}

// --- the adding-field presenter's view -------------------------------------

CreateNewFieldPresenter::MockedAddingFieldDialog::MockedAddingFieldDialog(ICreateNewFieldView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
}

int CreateNewFieldPresenter::MockedAddingFieldDialog::tableType() const
{
    if (!m_view)
        return 2;
    // An ID chosen before the weighing choice still makes an animal field.
    if (m_view->fieldType() == ICreateNewFieldView::KindAnimalId)
        return IAddingFieldDialogView::AnimalTable;
    // A historic field counts as a weight-table field even when the weighing choice is off. A
    // plain number field with both choices off falls through to the animal table.
    if (m_view->isWeighingField() || m_view->isHistoricField())
        return IAddingFieldDialogView::WeightTable;
    return IAddingFieldDialogView::AnimalTable;
}

// --- the one-field setup presenter's view ----------------------------------

CreateNewFieldPresenter::MockedIndividualFieldSetupView::MockedIndividualFieldSetupView(
    const QString& column, ICreateNewFieldView* view, QObject* parent)
    : QObject(parent)
    , m_column(column)
    , m_view(view)
{
}

// Shared by the setters of this view, which log a warning and change nothing. The wizard's own
// view stays the only source of the values, so the setup presenter cannot write back into it.
void CreateNewFieldPresenter::MockedIndividualFieldSetupView::refuse(const char* operation)
{
    QLOG(Log::Warning | Log::Gui) << QStringLiteral("CreateNewFieldPresenter::MockedIndividualFieldSetupView::%1 - "
                                                    "do not allow setting this in the mocked view")
                                         .arg(QLatin1String(operation));
}

QString CreateNewFieldPresenter::MockedIndividualFieldSetupView::labelName() const
{
    return m_view ? m_view->labelName() : QString();
}

void CreateNewFieldPresenter::MockedIndividualFieldSetupView::setLabelName(const QString&)
{
    refuse("setLabelName");
}

// Maps the wizard's kinds to those of the setup presenter, for example KindList to ListOfValues.
// There is no default case, so a compiler that checks enum switches can point out a new kind that
// was not added here.
IIndividualFieldSetupView::FieldSetupType CreateNewFieldPresenter::MockedIndividualFieldSetupView::setupTypeOf(
    ICreateNewFieldView::FieldKind kind)
{
    switch (kind) {
    case ICreateNewFieldView::KindNumber:
        return NumericOnly;
    case ICreateNewFieldView::KindDate:
        return Date;
    case ICreateNewFieldView::KindAnimalId:
        return ID;
    case ICreateNewFieldView::KindList:
        return ListOfValues;
    case ICreateNewFieldView::KindHistoric:
        return Previous;
    case ICreateNewFieldView::KindText:
        break;
    }
    // Reached by KindText and by any value outside the enum.
    return General;
}

IIndividualFieldSetupView::FieldSetupType CreateNewFieldPresenter::MockedIndividualFieldSetupView::fieldType() const
{
    return m_view ? setupTypeOf(m_view->fieldType()) : General;
}

void CreateNewFieldPresenter::MockedIndividualFieldSetupView::setFieldType(FieldSetupType)
{
    refuse("setFieldType");
}

QList<QString> CreateNewFieldPresenter::MockedIndividualFieldSetupView::listOfValues() const
{
    return m_view ? m_view->listOfValues() : QList<QString>();
}

void CreateNewFieldPresenter::MockedIndividualFieldSetupView::setListOfValues(const QList<QString>&)
{
    refuse("setListOfValues");
}

void CreateNewFieldPresenter::MockedIndividualFieldSetupView::setRepeat(bool)
{
    refuse("setRepeat");
}

void CreateNewFieldPresenter::MockedIndividualFieldSetupView::setAutoInc(bool)
{
    refuse("setAutoInc");
}

void CreateNewFieldPresenter::MockedIndividualFieldSetupView::setDuplicatesAllowed(bool)
{
    refuse("setDuplicatesAllowed");
}

void CreateNewFieldPresenter::MockedIndividualFieldSetupView::setMandatory(bool)
{
    refuse("setMandatory");
}

void CreateNewFieldPresenter::MockedIndividualFieldSetupView::setAffixValue(const QString&)
{
    refuse("setAffixValue");
}

void CreateNewFieldPresenter::MockedIndividualFieldSetupView::setAffixType(AffixType)
{
    refuse("setAffixType");
}

QString CreateNewFieldPresenter::MockedIndividualFieldSetupView::description() const
{
    return m_view ? m_view->description() : QString();
}

void CreateNewFieldPresenter::MockedIndividualFieldSetupView::setDescription(const QString&)
{
    refuse("setDescription");
}

// Looks the column up in the application's field manager, because this view holds no manager of
// its own. The result is null without a view, an application or a manager.
QSharedPointer<Field> CreateNewFieldPresenter::MockedIndividualFieldSetupView::historicBaseField()
{
    QuorvelApp* app = newFieldApp();
    if (!m_view || !app || !app->fieldManager())
        return QSharedPointer<Field>();
    return app->fieldManager()->getField(m_view->getHistoryDataField(), true);
}

HistoricField::BASEFIELD_SOURCE CreateNewFieldPresenter::MockedIndividualFieldSetupView::historicBaseFieldSource()
{
    return m_view ? m_view->getHistoricFieldSearchType() : HistoricField::Last;
}

// Gives -1 when there is no view to ask.
qint64 CreateNewFieldPresenter::MockedIndividualFieldSetupView::historicSessionId()
{
    return m_view ? m_view->getHistorySearchSessionId() : -1;
}

QDate CreateNewFieldPresenter::MockedIndividualFieldSetupView::historicFromDate()
{
    return m_view ? m_view->getHistoryStartDate() : QDate();
}

QDate CreateNewFieldPresenter::MockedIndividualFieldSetupView::historicToDate()
{
    return m_view ? m_view->getHistoryEndDate() : QDate();
}

// --- the wizard --------------------------------------------------------------

CreateNewFieldPresenter::CreateNewFieldPresenter(ICreateNewFieldView* view, IFieldManager* fieldManager,
                                                 QObject* parent)
    : AbstractPageSwitchablePresenter(parent)
    , m_view(view)
    , m_fieldManager(fieldManager)
{
    QV_ASSERT(m_fieldManager);
    setObjectName(QStringLiteral("CreateNewFieldPresenter"));
    // The position in this list is the index that switchToPage and currentPage use, so Page3H is 3
    // and Page4 is 4. The soft keys also depend on the order: the first entry has no back key and
    // the last one has the finish key.
    m_pages << ICreateNewFieldView::Page1 << ICreateNewFieldView::Page2 << ICreateNewFieldView::Page3
            << ICreateNewFieldView::Page3H << ICreateNewFieldView::Page4;
    m_stepNumbers.insert(ICreateNewFieldView::Page1, 1);
    m_stepNumbers.insert(ICreateNewFieldView::Page2, 2);
    m_stepNumbers.insert(ICreateNewFieldView::Page3, 3);
    // Page3 and Page3H are alternatives of the same step, so the user passes only one of them and
    // both show step 3.
    m_stepNumbers.insert(ICreateNewFieldView::Page3H, 3);
    m_stepNumbers.insert(ICreateNewFieldView::Page4, 4);
    m_mockedAddingFieldDialog = new MockedAddingFieldDialog(m_view, this);
    m_addingFieldDialogPresenter = new AddingFieldDialogPresenter(m_mockedAddingFieldDialog, this);
    // The main window is optional; without it updateSoftKeyActionsAndTitle returns early and the
    // pages still switch.
    if (INamingService::isActive()) {
        if (QObject* window = INamingService::instance()->resolve(QStringLiteral("MainWindow")))
            m_mainWindow = asserting_cast<MainWindow*>(window);
    }
}

void CreateNewFieldPresenter::initialiseView()
{
    if (!m_view)
        return;
    m_view->setLabelNameInstructionText(LabelNameInstructionText());
    m_view->setDescriptionInstructionText(DescriptionInstructionText());
    // Goes to the view directly and not through this class's switchToPage, which would check the
    // still untouched name and show a warning at once.
    m_view->switchToPage(ICreateNewFieldView::Page1);
    updateSoftKeyActionsAndTitle(m_currentPage);
    // At the custom-field limit the wizard still opens, but with its first step disabled and a
    // warning in place of the hints. The soft keys set just above have no next key in that case.
    if (!fieldutils::canCreateNewFields()) {
        m_view->setLabelNameInstructionText(QString());
        m_view->setDescriptionInstructionText(QString());
        m_view->disableStep1Input();
        m_view->setLabelNameWarningMsg(CanNotCreateNewFieldsWarningText());
    }
}

// Returns the index in m_pages, not the enum value or the step number: Page4 gives 4 and Page3H
// gives 3.
int CreateNewFieldPresenter::currentPage() const
{
    return m_pages.indexOf(m_currentPage);
}

// Takes an index into m_pages and ignores one out of range. Each page change made by the next and
// previous keys ends here, so the name check and the summary are handled in one place.
void CreateNewFieldPresenter::switchToPage(int index)
{
    if (index < 0 || index >= m_pages.size())
        return;
    // Leaving Page1 needs a valid name. From later pages the check is skipped, so going back is
    // not blocked by it. A refused name leaves the page as it is, with the warning set by the
    // check.
    if (m_currentPage != ICreateNewFieldView::Page1 || checkLabelNameTypedValid()) {
        m_currentPage = m_pages.at(index);
        // The summary is built anew on each entry to Page4, so choices changed after going back
        // show up in it.
        if (m_currentPage == ICreateNewFieldView::Page4 && m_view)
            m_view->setConfirmationMsg(confirmationMessage());
        if (m_view)
            m_view->switchToPage(m_currentPage);
    }
    // Runs after a refusal too, and then sets the keys and title of the page that stayed.
    updateSoftKeyActionsAndTitle(m_currentPage);
}

// The third step depends on the historic choice made so far: Page2 leads to Page3H for a historic
// field and to Page3 otherwise. Page4 gives itself. Needs a view, which switchToNextPage checks
// first.
ICreateNewFieldView::Page CreateNewFieldPresenter::nextPage() const
{
    switch (m_currentPage) {
    case ICreateNewFieldView::Page1:
        return ICreateNewFieldView::Page2;
    case ICreateNewFieldView::Page2:
        return m_view->isHistoricField() ? ICreateNewFieldView::Page3H : ICreateNewFieldView::Page3;
    case ICreateNewFieldView::Page3:
    case ICreateNewFieldView::Page3H:
    case ICreateNewFieldView::Page4:
        break;
    }
    return ICreateNewFieldView::Page4;
}

// Mirrors nextPage, so Page4 goes back to the variant of step 3 that fits the current choice.
// Needs a view, which switchToPrevPage checks first.
ICreateNewFieldView::Page CreateNewFieldPresenter::prevPage() const
{
    switch (m_currentPage) {
    case ICreateNewFieldView::Page4:
        return m_view->isHistoricField() ? ICreateNewFieldView::Page3H : ICreateNewFieldView::Page3;
    case ICreateNewFieldView::Page3:
    case ICreateNewFieldView::Page3H:
        return ICreateNewFieldView::Page2;
    case ICreateNewFieldView::Page1:
    case ICreateNewFieldView::Page2:
        break;
    }
    return ICreateNewFieldView::Page1;
}

// True means that the request was handled, not that the page changed: with a blank name on Page1
// the warning appears, the page stays and the result is still true.
bool CreateNewFieldPresenter::switchToNextPage()
{
    if (!m_view)
        return false;
    switchToPage(m_pages.indexOf(nextPage()));
    return true;
}

// False on Page1, where there is nothing to go back to.
bool CreateNewFieldPresenter::switchToPrevPage()
{
    if (!m_view || m_currentPage == ICreateNewFieldView::Page1)
        return false;
    switchToPage(m_pages.indexOf(prevPage()));
    return true;
}

// Nothing has to be undone, because the pages only collect choices and no field is touched before
// finish.
bool CreateNewFieldPresenter::cancel()
{
    return true;
}

// Refuses the untouched hint text, an empty name and a label that a current field already has, and
// shows the reason in the view. Deleted fields with the same label do not count here; finish deals
// with them.
bool CreateNewFieldPresenter::checkLabelNameTypedValid() const
{
    if (!m_view)
        return false;
    const QString name = m_view->labelName();
    QString message;
    if (name == LabelNameInstructionText())
        message = newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Please type in a name"), "Warning");
    else if (name.isEmpty())
        message = newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "The name is blank. Please type in a name"), "Warning");
    else if (!fieldutils::currentFieldsMatchingLabelName(name, m_fieldManager).isEmpty())
        message = newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "\"%1\" already exists. Please type in another name"), "Warning").arg(name);
    if (message.isEmpty())
        return true;
    m_view->setLabelNameWarningMsg(message);
    return false;
}

QString CreateNewFieldPresenter::confirmationMessage() const
{
    if (!m_view)
        return QString();
    const bool historic = m_view->isHistoricField();
    const ICreateNewFieldView::FieldKind kind = m_view->fieldType();
    // An ID is described as an animal ID even if the weighing choice is still set, which matches
    // the table chosen in MockedAddingFieldDialog::tableType.
    const bool weighing = m_view->isWeighingField() && kind != ICreateNewFieldView::KindAnimalId;
    const QString name = m_view->labelName();
    QString text;
    if (historic) {
        // Ends without a full stop or line break, because the source and period added below
        // continue the same sentence.
        text = newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "I want to record and view \"%1\" for each animal"), "Label").arg(name);
    } else if (weighing) {
        text = newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "I want to record \"%1\" and keep a history for each animal.<br>"), "Label").arg(name);
    } else if (kind == ICreateNewFieldView::KindAnimalId) {
        text = newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "I want to record \"%1\" as an animal ID.<br>"), "Label").arg(name);
    } else {
        text = newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "I want to record \"%1\" as animal lifetime information.<br>"), "Label").arg(name);
    }

    if (kind == ICreateNewFieldView::KindHistoric) {
        // If the base field cannot be found, its clause is left out and the sentence goes on with
        // the period.
        if (const FieldPtr base = m_fieldManager->getField(m_view->getHistoryDataField(), true))
            text += newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", ", based on \"%1\""), "Label").arg(base->longLabel());
        switch (m_view->getHistoricFieldSearchType()) {
        case HistoricField::Last:
            text += newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", ", from the most recent record.<br>"), "Label");
            break;
        case HistoricField::Session: {
            // Without a session model the name between the quotes is empty.
            const QString session = SessionTableModel::_instance
                                        ? SessionTableModel::_instance->getSessionName(m_view->getHistorySearchSessionId())
                                        : QString();
            text += newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", ", from session \"%1\".<br>"), "Label").arg(session);
            break;
        }
        case HistoricField::DateRange: {
            QuorvelApp* app = newFieldApp();
            // Uses the user's date format when the regional settings are available and a fixed
            // ISO-style format otherwise.
            const QString format = app && app->regionalSettingsModel() ? app->regionalSettingsModel()->customDateFormat()
                                                                       : QStringLiteral("yyyy-MM-dd");
            text += newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", ", from the latest record between %1 and %2.<br>"), "Label")
                        .arg(m_view->getHistoryStartDate().toString(format), m_view->getHistoryEndDate().toString(format));
            break;
        }
        }
        // Adds a blank line, since the period text already ends with a break.
        text += QStringLiteral("<br>");
    } else if (kind != ICreateNewFieldView::KindAnimalId) {
        QString description;
        switch (kind) {
        case ICreateNewFieldView::KindNumber:
            description = newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "a number"), "Label");
            break;
        case ICreateNewFieldView::KindDate:
            description = newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "a date"), "Label");
            break;
        case ICreateNewFieldView::KindText:
            description = newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "any text or a mix of text and numbers"), "Label");
            break;
        case ICreateNewFieldView::KindList:
            description = newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "selected from a list"), "Label");
            break;
        default:
            QLOG(Log::Warning | Log::System) << "CreateNewFieldPresenter::updateConfirmationMessage"
                                             << "unknown FieldType?";
            break;
        }
        // Both values are filled by one arg call. Chained calls would put the description into a
        // name that itself contains a percent marker.
        text += newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "\"%1\" will be %2.<br>"), "Label").arg(name, description);
    }
    text += newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "\"%1\" will automatically be added to the weigh screen."), "Label").arg(name);
    return text;
}

// Creates the field, or reopens a deleted one with the same label, and returns whether that
// worked. When a name, limit or column problem stops it, m_finishError holds the text for the
// user. The label and the limit are checked before any field is changed.
bool CreateNewFieldPresenter::finish()
{
    m_finishError.clear();
    if (!m_addingFieldDialogPresenter || !m_view)
        return false;
    const QString name = m_view->labelName();
    // The label may have been taken on another screen since the name check.
    if (!fieldutils::currentFieldsMatchingLabelName(name, m_fieldManager).isEmpty()) {
        m_finishError = newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "\"%1\" already exists. The field was not made."), "Popup").arg(name);
        QLOG(Log::Warning | Log::Gui) << "CreateNewFieldPresenter::finish - label taken:" << name;
        return false;
    }
    const QList<FieldPtr> deleted = fieldutils::deletedFieldsMatchingLabelName(name, m_fieldManager);

    FieldPtr reopen;
    if (!deleted.isEmpty()) {
        const bool weight = m_view->isWeighingField() || m_view->isHistoricField();
        // Picks the first deleted field whose column exists in the table the new field needs. With
        // two deleted \"Fat\" fields, one in the animal table and one in the weight table, a
        // weighing field skips the first and takes the second. If that table's model does not
        // exist, none qualifies and a new column is needed.
        for (const FieldPtr& field : deleted) {
            const bool valid = weight ? WeightTableModel::_instance
                                            && WeightTableModel::_instance->isValidColumnName(field->dbColumn())
                                      : AnimalTableModel::m_instance
                                            && AnimalTableModel::m_instance->isValidColumnName(field->dbColumn());
            if (valid) {
                reopen = field;
                break;
            }
        }
    }
    // A new column may not be possible any more: the limit can be reached
    // on another screen while the wizard is open. Nothing is changed then.
    if (!reopen && !fieldutils::canCreateNewFields()) {
        m_finishError = newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "You have reached the maximum number of custom fields allowed. "
                                     "The field was not made."),
                                     "Popup");
        QLOG(Log::Warning | Log::Gui) << "CreateNewFieldPresenter::finish - custom-field limit reached";
        return false;
    }

    QString column;
    if (reopen) {
        // The chosen field is handled apart from the others: it is taken out of the list first, so
        // the postfix that frees the label goes only to the remaining deleted fields.
        fieldutils::setTempLabelName(reopen);
        QList<FieldPtr> others = deleted;
        others.removeAll(reopen);
        fieldutils::addPostfixToAllLabelName(others);
        fieldutils::reopenDeletedField(reopen);
        if (IFieldLayoutSetupModel* layouts = m_fieldManager->layouts())
            layouts->setFieldVisible(reopen, true);
        column = reopen->dbColumn();
    } else {
        // No deleted field can be reused, so all of them get the postfix before the new field is
        // requested under the label.
        fieldutils::addPostfixToAllLabelName(deleted);
        column = m_addingFieldDialogPresenter->addingFieldRequestFromView();
    }

    // An empty column name means that no field was made, so neither the setup nor the saving below
    // may run.
    if (column.isEmpty()) {
        m_finishError = newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "The field could not be made."), "Popup");
        return false;
    }
    // A reopened field takes the same path as a new one, so its type, label, list and description
    // come from the wizard and not from its earlier life.
    setUpField(column);
    m_createdFieldName = column;
    // Saved after the setup, so that the stored settings include the finished field.
    if (QuorvelApp* app = newFieldApp())
        app->saveCurrentSettings();
    return true;
}

void CreateNewFieldPresenter::setUpField(const QString& column)
{
    auto* view = new MockedIndividualFieldSetupView(column, m_view, this);
    auto* presenter = new IndividualFieldSetupPresenter(view, this);
    // The type first: it empties the list of values that the third call fills.
    presenter->fieldTypeChangedFromView();
    presenter->labelNameChangedFromView(false);
    presenter->listOfValuesChangedFromView();
    presenter->descriptionChangedFromView();

    const FieldPtr field = m_fieldManager->getField(column, true);
    // The cast is null for an ordinary field, or when the column has no field, and the whole
    // historic part is then skipped.
    if (auto* historic = dynamic_cast<HistoricField*>(field.data())) {
        // The base field, source, session and dates are set before the feature model is created
        // from the field, so the model starts from a complete field.
        historic->setBaseField(m_fieldManager->getField(m_view->getHistoryDataField(), true));
        historic->setBaseFieldSource(m_view->getHistoricFieldSearchType());
        historic->setFromSessionId(m_view->getHistorySearchSessionId());
        historic->setFromDate(m_view->getHistoryStartDate());
        historic->setToDate(m_view->getHistoryEndDate());
        // The application object is passed as owner of the feature and the mapper, not this
        // presenter, which serves a single wizard.
        QObject* owner = QCoreApplication::instance();
        if (HistoricFeatureModel* feature = HistoricFeatureModel::createInstance(field, owner)) {
            AbstractFeatureMapper* mapper = AbstractFeatureMapper::instance(owner);
            mapper->registerAbstractFeature(feature);
            AbstractFeatureMapper::connectHistoricFieldEvents(feature);
        }
    }
    // Both helpers are children of this presenter and would otherwise stay until it is destroyed.
    presenter->deleteLater();
    view->deleteLater();

    IFieldLayoutSetupModel* shared = m_fieldManager->layouts();
    if (!shared)
        return;
    shared->sortOneFieldInLayouts(column);
    // The signal belongs to the concrete model and not to the interface, hence the cast; another
    // implementation is sorted but not announced.
    if (auto* layouts = qobject_cast<FieldLayoutSetupModel*>(shared->toQObject())) {
        FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
        // Read after the sorting, so the signal carries the field's final row. A negative order
        // means the form does not contain the field, and nothing is announced.
        const int row = form.fieldOrder(column);
        if (row >= 0)
            emit layouts->dataEntryFormFieldLayoutInserted(row);
    }
}

// Sets five keys for each page, with placeholders where an action is absent, so that cancel, back
// and next keep their positions from page to page.
void CreateNewFieldPresenter::updateSoftKeyActionsAndTitle(ICreateNewFieldView::Page page)
{
    if (!m_mainWindow)
        return;
    QList<QSharedPointer<AbstractContextAction>> keys;
    keys << placeholderAction() << placeholderAction()
         << popScreenAction(QCoreApplication::translate("Common", "Cancel"));
    keys << (page == m_pages.first() ? placeholderAction() : prevPageAction(this));
    // At the limit a placeholder replaces next or finish on each page, so the keys offer no way
    // forward.
    if (fieldutils::canCreateNewFields()) {
        QSharedPointer<AbstractContextAction> last =
            page == m_pages.last() ? finishCreateNewFieldAction(this) : nextPageAction(this);
        if (ActionObject* action = last->action())
            action->setColorHighlight(ActionObject::SecondaryColorHighlight);
        keys << last;
    } else {
        keys << placeholderAction();
    }
    m_mainWindow->setSoftKeyActions(keys, true);
    m_mainWindow->setTopBarTitle(ScreenTitles::CreateNewFieldTitle() + QStringLiteral("<a></a>")
                                 + newFieldText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Step %1 of %2"), "Message bar")
                                       .arg(m_stepNumbers.value(page))
                                       .arg(m_pages.size() - 1));
}
