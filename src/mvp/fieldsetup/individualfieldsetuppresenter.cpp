/*
 * Moves one field's settings between the view and the models that store them. initialiseView reads
 * the stores into the view; the handlers for view changes go the other way, looking the field up
 * again by its column name instead of keeping a pointer to it. The application and the session
 * state machine are shared globals that may be absent, so they are fetched through small helpers
 * that return null and the step that needs them is skipped. Some handlers set the view in turn,
 * which can call back into another handler, so the stores are written before the view is touched.
 */
#include "mvp/fieldsetup/individualfieldsetuppresenter.h"

#include "database/database.h"
#include "database/ifieldattributetable.h"
#include "database/weighttablemodel.h"
#include "field/historicfield.h"
#include "field/ifieldmanager.h"
#include "field/relationalfield.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/sessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "windowwidgets/errorpopup.h"

#include <QColor>
#include <QCoreApplication>

namespace {

using View = IIndividualFieldSetupView;

// One line of the table that turns a setup type into what is stored; getFieldType does the
// reverse.
struct FieldSetupTypeRow
{
    FieldType stored;
    bool isId;
    IFieldAttributeTable::LimitsType limits;
};

// The stored type, ID flag and limits each setup type stands for.
FieldSetupTypeRow fieldSetupTypeRow(View::FieldSetupType type)
{
    switch (type) {
    case View::NumericOnly:
        return {FieldType::Numeric, false, IFieldAttributeTable::NumericLimits};
    case View::ListOfValues:
        return {FieldType::List, false, IFieldAttributeTable::LovLimits};
    case View::Date:
        return {FieldType::Date, false, IFieldAttributeTable::DateLimits};
    case View::ID:
        // An ID field is stored as General with the ID flag set, so the flag alone tells View::ID
        // from View::General when the type is read back.
        return {FieldType::General, true, IFieldAttributeTable::GeneralLimits};
    case View::Previous:
        return {FieldType::Historic, false, IFieldAttributeTable::GeneralLimits};
    case View::General:
    default:
        return {FieldType::General, false, IFieldAttributeTable::GeneralLimits};
    }
}

// Asks exists() before instance(), so looking for the application cannot be what first calls for
// it. The two helpers below pass the null on.
QuorvelApp* fieldSetupApp()
{
    return Singleton<QuorvelApp>::exists() ? &Singleton<QuorvelApp>::instance() : nullptr;
}

IFieldAttributeTable* fieldSetupFat()
{
    QuorvelApp* app = fieldSetupApp();
    return app ? app->fieldAttributeTable() : nullptr;
}

IFieldManager* fieldSetupFieldManager()
{
    QuorvelApp* app = fieldSetupApp();
    return app ? app->fieldManager() : nullptr;
}

// The session state machine, when the program has made it.
SM::ISessionStateMachine* fieldSetupStateMachine()
{
    return SM::SessionStateMachine::_instance;
}

const QColor kFieldSetupBubbleColour(246, 246, 185);

} // namespace

IndividualFieldSetupPresenter::IndividualFieldSetupPresenter(IIndividualFieldSetupView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    // Single shot, and start() on a running timer begins the interval again, so a second refused
    // value keeps the bubble up for another full 3000 ms.
    m_bubbleTimer.setSingleShot(true);
    m_bubbleTimer.setInterval(kBubbleHideMs);
    connect(&m_bubbleTimer, &QTimer::timeout, this, [this]() {
        if (m_view)
            m_view->hideBubble();
    });
}

// Must not call m_view. The setup widget is both view and parent of the presenter, and Qt deletes
// children in the base class destructor, when the widget's own part is already gone. A failed save
// can only be logged here.
IndividualFieldSetupPresenter::~IndividualFieldSetupPresenter()
{
    if (QuorvelApp* app = fieldSetupApp()) {
        if (!app->saveCurrentSettings())
            QLOG(Log::Error | Log::Gui) << "IndividualFieldSetupPresenter::~IndividualFieldSetupPresenter -"
                                        << "the current settings could not be saved";
    }
}

QString IndividualFieldSetupPresenter::baseValueUsedText()
{
    return QCoreApplication::translate("Popups", "Auto Increment base value already used.", "Popup");
}

// Null when there is no field manager, when the column is empty or when the manager knows no such
// field; callers test the result.
FieldPtr IndividualFieldSetupPresenter::field(const QString& column) const
{
    IFieldManager* manager = fieldSetupFieldManager();
    return manager && !column.isEmpty() ? manager->getField(column, true) : FieldPtr();
}

// Null for a field of another class. The pointer does not keep the field alive, since the shared
// pointer ends with this method, so use it at once and do not store it.
HistoricField* IndividualFieldSetupPresenter::historicField() const
{
    const FieldPtr found = field(m_view->dbColumnName());
    return dynamic_cast<HistoricField*>(found.data());
}

void IndividualFieldSetupPresenter::writeFlag(const QString& column, const QString& attribute, bool on) const
{
    if (IFieldAttributeTable* fat = fieldSetupFat())
        fat->setAttribute(column, attribute, on ? IFieldAttributeTable::kTrueStr : IFieldAttributeTable::kFalseStr);
}

// Also runs after the page is open, following a type change or a name edit, when the view's
// signals are live. The values shown come from the stores, so a setter that reports back repeats
// what was just read.
void IndividualFieldSetupPresenter::initialiseView()
{
    const QString column = m_view->dbColumnName();
    const FieldPtr found = field(column);
    if (!found)
        return;
    m_view->setLabelName(found->longLabel());
    m_view->setFieldType(getFieldType(column));
    m_view->setListOfValues(found->listOfValues());
    m_view->setDescription(found->description());
    if (QuorvelApp* app = fieldSetupApp())
        m_view->setDisplaySize(app->fieldSettingsModel()->getFieldDisplaySize(column));
    if (IFieldAttributeTable* fat = fieldSetupFat()) {
        m_view->setRepeat(fat->isRepeatField(m_view->dbColumnName()));
        m_view->setAutoInc(fat->isAutoIncField(m_view->dbColumnName()));
        m_view->setDuplicatesAllowed(fat->isDuplicatesAllowedField(m_view->dbColumnName()));
        m_view->setMandatory(fat->isMandatoryField(m_view->dbColumnName()));
    }
    if (SM::ISessionStateMachine* machine = fieldSetupStateMachine()) {
        const QString prefix = machine->getPrefixData(m_view->dbColumnName());
        const QString suffix = machine->getSuffixData(m_view->dbColumnName());
        QString text;
        View::AffixType kind = View::None;
        if (!prefix.isEmpty()) {
            text = prefix;
            kind = View::Prefix;
        }
        // A suffix wins when both are stored.
        if (!suffix.isEmpty()) {
            text = suffix;
            kind = View::Suffix;
        }
        // The text goes in before the kind. Picking a kind in the setup widget's selector reports
        // back through affixChangedFromView, which stores the text then in the editor; in the
        // other order it would store the old text.
        m_view->setAffixValue(text);
        m_view->setAffixType(kind);
        m_view->setAutoIncrementBaseValue(machine->getAutoIncData(m_view->dbColumnName()).toString());
    }
    if (const auto* historic = dynamic_cast<const HistoricField*>(found.data())) {
        m_view->setHistoricBaseField(historic->baseField());
        m_view->setHistoricBaseFieldSource(historic->baseFieldSource());
        // Only the settings that the source uses are filled in: the session for Session, the two
        // dates for DateRange. For another source the view keeps what it had.
        if (historic->baseFieldSource() == HistoricField::Session) {
            m_view->setHistoricSessionId(historic->fromSessionId());
        } else if (historic->baseFieldSource() == HistoricField::DateRange) {
            m_view->setHistoricFromDate(historic->fromDate());
            m_view->setHistoricToDate(historic->toDate());
        }
    }
}

void IndividualFieldSetupPresenter::labelNameChangedFromView(bool checkExists)
{
    const QString column = m_view->dbColumnName();
    const QString label = m_view->labelName();
    // Null differs from empty here: a null name is logged and dropped, while an empty label
    // reaches the error message further down.
    if (column.isNull() || label.isNull()) {
        QLOG(Log::Debug | Log::Gui)
            << QStringLiteral("IndividualFieldSetupPresenter::labelNameChangedFromView - One of them is null. "
                              "dbColumnName = %1. labelName = %2")
                   .arg(column, label);
        return;
    }
    const FieldPtr found = field(column);
    if (!found)
        return;
    const QString old = found->longLabel();
    // An unchanged label skips the search, which would otherwise find the field itself: confirming
    // "Tag" on the field already called "Tag" is no duplicate.
    if (label != old && checkExists) {
        IFieldManager* manager = fieldSetupFieldManager();
        if (manager && manager->getFieldByLabel(label)) {
            ErrorPopup::showIfPossible(
                QCoreApplication::translate("Settings_Field",
                                            "ERROR: A field already exists with name \"%1\". Please choose another.",
                                            "Popup")
                    .arg(label));
            // The refused text is still in the view. The setup widget calls initialiseView after
            // this method, which puts the old label back.
            return;
        }
    }
    if (label.isEmpty()) {
        ErrorPopup::showIfPossible(
            QCoreApplication::translate("Settings_Field", "ERROR: Please supply a valid field name.", "Popup"));
        return;
    }
    if (label != old)
        found->setLabel(label);
}

void IndividualFieldSetupPresenter::descriptionChangedFromView()
{
    if (const FieldPtr found = field(m_view->dbColumnName()))
        found->setDescription(m_view->description());
}

// Gives the field a new stored type and starts its settings afresh: repeat, auto-increment and
// mandatory are switched off, both affixes emptied and the list of values cleared. The duplicates
// flag is left as it was.
void IndividualFieldSetupPresenter::fieldTypeChangedFromView()
{
    const QString column = m_view->dbColumnName();
    FieldPtr found = field(column);
    const int type = m_view->fieldType();
    // The setup types run without gaps from General (0) to Previous (5), so a range test is
    // enough; adding a type after Previous means moving the upper end.
    if (type < View::General || type > View::Previous) {
        QLOG(Log::Warning | Log::Gui) << "IndividualFieldSetupPresenter::fieldTypeChangedFromView(): unknown field type: "
                                      << type;
        return;
    }
    IFieldManager* manager = fieldSetupFieldManager();
    IFieldAttributeTable* fat = fieldSetupFat();
    if (!found || !manager || !fat)
        return;
    const FieldSetupTypeRow row = fieldSetupTypeRow(View::FieldSetupType(type));
    // The manager's answer replaces the old pointer, and the ID flag and the list below are
    // written to the field it returns.
    found = manager->changeFieldType(found, row.stored);
    if (!found)
        return;
    found->setIDType(row.isId);
    fat->setLimits(m_view->dbColumnName(), row.limits);
    const QString again = m_view->dbColumnName();
    writeFlag(again, IFieldAttributeTable::kIsRepeatColumnName, false);
    writeFlag(again, IFieldAttributeTable::kIsAutoIncColumnName, false);
    writeFlag(again, IFieldAttributeTable::kIsMandatoryColumnName, false);
    if (SM::ISessionStateMachine* machine = fieldSetupStateMachine()) {
        // Storing an empty text under the column is how an affix is removed; initialiseView treats
        // an empty prefix or suffix as none.
        const AVMap clearing{{column, QString()}};
        machine->setPrefixData(clearing);
        machine->setSuffixData(clearing);
    }
    initialiseView();
    // After the refill: the view keeps the list as it stood before.
    found->setListOfValues(QStringList());
}

void IndividualFieldSetupPresenter::listOfValuesChangedFromView()
{
    if (const FieldPtr found = field(m_view->dbColumnName()))
        found->setListOfValues(m_view->listOfValues());
}

void IndividualFieldSetupPresenter::displaySizeChangedFromView()
{
    const QString column = m_view->dbColumnName();
    if (QuorvelApp* app = fieldSetupApp())
        app->fieldSettingsModel()->setFieldDisplaySize(column, m_view->displaySize());
}

// Switching repeat on switches auto-increment off. The flag is stored before the view's box is
// cleared, because clearing it calls autoIncChangedFromView with off, which returns before it
// looks at repeat, so the two handlers do not call each other endlessly.
void IndividualFieldSetupPresenter::repeatChangedFromView(const QString& column, bool on)
{
    writeFlag(column, IFieldAttributeTable::kIsRepeatColumnName, on);
    IFieldAttributeTable* fat = fieldSetupFat();
    if (on && fat && fat->isAutoIncField(column)) {
        writeFlag(column, IFieldAttributeTable::kIsAutoIncColumnName, false);
        m_view->setAutoInc(false);
    }
}

void IndividualFieldSetupPresenter::autoIncChangedFromView(const QString& column, bool on)
{
    IFieldAttributeTable* fat = fieldSetupFat();
    if (!fat)
        return;
    // One auto-increment field at most.
    const QStringList others = fat->getAutoIncFields();
    // The list is a local copy, as the loop changes the very flags it was made from. It can
    // include the column itself, whose flag is therefore written after the loop. With A counting
    // and B switched on, A is cleared first and then B is set.
    for (const QString& other : others)
        writeFlag(other, IFieldAttributeTable::kIsAutoIncColumnName, false);
    writeFlag(column, IFieldAttributeTable::kIsAutoIncColumnName, on);
    SM::ISessionStateMachine* machine = fieldSetupStateMachine();
    if (!on) {
        if (machine && machine->getSignaller())
            machine->getSignaller()->eh_ESC();
        return;
    }
    if (fat->isRepeatField(column)) {
        writeFlag(column, IFieldAttributeTable::kIsRepeatColumnName, false);
        m_view->setRepeat(false);
    }
    // Hands over a base value that is already in the editor, so it need not be typed again after
    // the box is ticked.
    if (!m_view->autoIncrementBaseValue().isEmpty() && machine)
        machine->setAutoIncData(column, m_view->autoIncrementBaseValue(), true);
}

// Completes the typed value with the stored affix, offers it to the state machine and then shows
// what the machine holds. An empty value changes nothing.
void IndividualFieldSetupPresenter::autoIncBaseValueChangedFromView(const QString& column, const QString& baseValue)
{
    SM::ISessionStateMachine* machine = fieldSetupStateMachine();
    if (baseValue.isEmpty() || !machine)
        return;
    const QString prefix = machine->getPrefixData(column);
    const QString suffix = machine->getSuffixData(column);
    QString value = baseValue;
    // With prefix "NZ" a typed "12" becomes "NZ12", while "NZ12" stays as it is. One affix at most
    // is added; affixChangedFromView empties the other kind whenever it stores one.
    if (!prefix.isEmpty() && !value.startsWith(prefix))
        value = prefix + baseValue;
    else if (!suffix.isEmpty() && !value.endsWith(suffix))
        value = baseValue + suffix;
    // A refused value is not announced as data entry; the user sees the bubble instead.
    if (!machine->setAutoIncData(column, value)) {
        m_view->showBubble(QString(), baseValueUsedText(), kFieldSetupBubbleColour);
        m_bubbleTimer.start();
    } else if (machine->getSignaller()) {
        machine->getSignaller()->eh_DataEntry(column, value);
    }
    // Runs after acceptance and refusal alike, so the editor never keeps a text that differs from
    // the machine's value.
    m_view->setAutoIncrementBaseValue(machine->getAutoIncData(column).toString());
}

void IndividualFieldSetupPresenter::duplicatesAllowedChangedFromView(const QString& column, bool on)
{
    writeFlag(column, IFieldAttributeTable::kDuplicatesAllowedColumnName, on);
}

void IndividualFieldSetupPresenter::mandatoryChangedFromView(const QString& column, bool on)
{
    writeFlag(column, IFieldAttributeTable::kIsMandatoryColumnName, on);
}

void IndividualFieldSetupPresenter::affixChangedFromView(const QString& column, const QString& value,
                                                         IIndividualFieldSetupView::AffixType type)
{
    // The column has to exist in some table of the open database; anything else is a caller's
    // mistake and stores nothing.
    if (!Database::m_instance || !Database::m_instance->isValidColumnInAnyTable(column)) {
        QV_ASSERT(false);
        return;
    }
    SM::ISessionStateMachine* machine = fieldSetupStateMachine();
    if (!machine)
        return;
    const AVMap values{{column, value}};
    const AVMap clearing{{column, QString()}};
    // Storing one kind empties the other, so moving "NZ" from prefix to suffix leaves no prefix
    // behind. The default case, no affix, empties both and ignores the value.
    switch (type) {
    case View::Prefix:
        machine->setPrefixData(values);
        machine->setSuffixData(clearing);
        break;
    case View::Suffix:
        machine->setSuffixData(values);
        machine->setPrefixData(clearing);
        break;
    default:
        machine->setSuffixData(clearing);
        machine->setPrefixData(clearing);
        break;
    }
}

// This handler and the four after it copy one setting each from the view, and do nothing when the
// column does not belong to a HistoricField.
void IndividualFieldSetupPresenter::historicSearchFieldChangedFromView()
{
    if (HistoricField* historic = historicField())
        historic->setBaseField(m_view->historicBaseField());
}

void IndividualFieldSetupPresenter::historicSearchTypeChangedFromView()
{
    if (HistoricField* historic = historicField())
        historic->setBaseFieldSource(m_view->historicBaseFieldSource());
}

void IndividualFieldSetupPresenter::historicSessionChangedFromView()
{
    if (HistoricField* historic = historicField())
        historic->setFromSessionId(m_view->historicSessionId());
}

void IndividualFieldSetupPresenter::historicStartDateChangedFromView()
{
    if (HistoricField* historic = historicField())
        historic->setFromDate(m_view->historicFromDate());
}

void IndividualFieldSetupPresenter::historicEndDateChangedFromView()
{
    if (HistoricField* historic = historicField())
        historic->setToDate(m_view->historicToDate());
}

IIndividualFieldSetupView::FieldSetupType IndividualFieldSetupPresenter::getFieldType(const QString& column) const
{
    const FieldPtr found = field(column);
    if (!found)
        return View::General;
    // Tested by class before the stored type is looked at, so a historic field is Previous
    // whatever type() returns.
    if (dynamic_cast<const HistoricField*>(found.data()))
        return View::Previous;
    switch (found->type()) {
    case FieldType::General:
        return found->isIDType() ? View::ID : View::General;
    case FieldType::Numeric:
        return View::NumericOnly;
    case FieldType::List:
        return View::ListOfValues;
    case FieldType::Date:
        return View::Date;
    case FieldType::Historic:
        return View::Previous;
    default:
        QLOG(Log::Warning | Log::Db) << "IndividualFieldSetupPresenter::initialiseView - unknown field type";
        return View::General;
    }
}

// The types the user may choose from. Columns outside the animal and weight tables get an empty
// list.
QVector<IIndividualFieldSetupView::FieldSetupType> IndividualFieldSetupPresenter::fieldTypes(const QString& column) const
{
    const IDatabaseTable* owner = Database::m_instance ? Database::m_instance->findTableForColumn(column) : nullptr;
    const QString table = owner ? owner->tableName() : QString();
    if (table != Database::kAnimalTableName && table != Database::kWeightTableName)
        return {};
    const FieldPtr found = field(column);
    if (found && dynamic_cast<const HistoricField*>(found.data()))
        return {View::Previous};
    // ID is not offered: isFixedTypeField counts ID fields as fixed, and the setup widget shows
    // their type as plain text.
    return {View::General, View::NumericOnly, View::ListOfValues, View::Date};
}

QString IndividualFieldSetupPresenter::getLabelForFieldType(IIndividualFieldSetupView::FieldSetupType type)
{
    switch (type) {
    case View::General:
        return QCoreApplication::translate("Settings_Field", "General", "Dropdown");
    case View::NumericOnly:
        return QCoreApplication::translate("Settings_Field", "Numeric only", "Dropdown");
    case View::ListOfValues:
        return QCoreApplication::translate("Settings_Field", "List of values", "Dropdown");
    case View::Date:
        return QCoreApplication::translate("Settings_Field", "Date", "Dropdown");
    case View::ID:
        return QCoreApplication::translate("Settings_Field", "ID", "Dropdown");
    case View::Previous:
        return QCoreApplication::translate("Settings_Field", "Previous", "Dropdown");
    }
    QV_ASSERT(false);
    return QCoreApplication::translate("Settings_Field", "Unknown");
}

QString IndividualFieldSetupPresenter::affixTypeToString(IIndividualFieldSetupView::AffixType type)
{
    switch (type) {
    case View::None:
        return QCoreApplication::translate("Settings_Field", "None", "Dropdown");
    case View::Prefix:
        return QCoreApplication::translate("Settings_Field", "Prefix", "Dropdown");
    case View::Suffix:
        // The disambiguation text is part of the key by which a translation is looked up, so it
        // has to match the translation files, even though it differs from its neighbours.
        return QCoreApplication::translate("Settings_Field", "Suffix", "Postfix(Dropdown)");
    }
    QV_ASSERT(false);
    return QCoreApplication::translate("Settings_Field", "Unknown");
}

// True when the type may not be changed: historic and relational fields, fields not defined by the
// user, ID fields, and fields outside the animal and weight tables. An unknown column counts as
// fixed too, so nothing is offered for editing.
bool IndividualFieldSetupPresenter::isFixedTypeField(const QString& column) const
{
    const FieldPtr found = field(column);
    if (!found)
        return true;
    if (dynamic_cast<const HistoricField*>(found.data()) || dynamic_cast<const RelationalField*>(found.data()))
        return true;
    return !found->isUserDefined() || found->isIDType()
           || (found->location() != FieldLocation::AnimalTable && found->location() != FieldLocation::WeightTable);
}

bool IndividualFieldSetupPresenter::isHistoricField(const QString& column) const
{
    static const QStringList kPreviousColumns = {
        WeightTableModel::kPreviousDailyWeightGainColumnName, WeightTableModel::kPreviousWeightColumnName,
        WeightTableModel::kPreviousWeightGainColumnName, WeightTableModel::kPreviousFleeceWeightColumnName,
        WeightTableModel::kPreviousVelvetWeightColumnName};
    // These columns count as historical by name alone, before any field is looked up.
    if (kPreviousColumns.contains(column))
        return true;
    const FieldPtr found = field(column);
    return found && dynamic_cast<const HistoricField*>(found.data());
}

bool IndividualFieldSetupPresenter::isID(const QString& column) const
{
    const FieldPtr found = field(column);
    return found && found->isIDType();
}

bool IndividualFieldSetupPresenter::hasRepeatAttribute(const QString& column) const
{
    const FieldPtr found = field(column);
    return found && found->hasRepeatAttribute();
}

bool IndividualFieldSetupPresenter::hasAutoIncAndPrefixAttribute(const QString& column) const
{
    const FieldPtr found = field(column);
    return found && found->hasAutoIncrementAndPrefixAttribute();
}

// False for any column, so the setup widget adds no Mandatory row.
bool IndividualFieldSetupPresenter::hasMandatoryAttribute(const QString& /*column*/) const
{
    return false;
}

// Falls back to the column name, so there is a text to show even for an unknown column.
QString IndividualFieldSetupPresenter::getLabelNameForColumn(const QString& column) const
{
    const FieldPtr found = field(column);
    return found ? found->longLabel() : column;
}
