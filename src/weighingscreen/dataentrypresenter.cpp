/*
 * Drives one data entry form through IDataEntryView. A field list comes in through
 * updateFieldList() or showFieldList(), is kept in m_fieldList, and becomes rows that are then
 * filled from calculated features, the session row and the state machine. Later changes reach the
 * same rows through the eh_ handlers, and row text passes through setViewFieldText(), which leaves
 * an ID alone while it is being typed. In the other direction, edits and shortcut keys leave as
 * signals. The presenter attaches itself to the facade when constructed and detaches when
 * destroyed, and the view pointer may be null, so methods test it first.
 */
#include "weighingscreen/dataentrypresenter.h"
#include "weighingscreen/dataentrypresenterfacade.h"
#include "weighingscreen/idataentryview.h"

#include "abstractfeature/abstractfeature.h"
#include "abstractfeature/abstractfeaturemapper.h"
#include "contextaction/abstractcontextaction.h"
#include "contextaction/actionobject.h"
#include "contextaction/changescreenlayoutcontextaction.h"
#include "contextaction/changescreentofieldsetupfromfieldcontextaction.h"
#include "contextaction/reassigndamconfirmationcontextaction.h"
#include "layoutstrategy/datafieldshowhidesetuplayoutstratagy.h"
#include "windowwidgets/mainwindow.h"
#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "drafting/draftingmodel.h"
#include "field/field.h"
#include "field/historicfield.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/recordingsetup/irecordingsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupenumutils.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/sessionstatistics/sessionstatisticsmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "statemachine/chartnames.h"
#include "statemachine/isessionstatemachine.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QRegularExpression>

namespace {

// These two columns hold dates as ISO text. setViewFieldText() replaces whatever does not parse as
// a date with the invalid-value string, so their rows are not left blank.
const QString kDataEntryEarliestDomesticSlaughter = QStringLiteral("earliestdomesticslaughterdate");
const QString kDataEntryEarliestExportSlaughter = QStringLiteral("earliestexportslaughterdate");
const QString kDataEntryMultiDampLabel = QStringLiteral("MultiDampSys");
// Upper limit on the parts of a "|" separated value that eh_featureValueChanged() hands to the
// separate lines.
constexpr int kDataEntryMaxSeparateMdoLines = 5;

// Null while the application singleton does not exist, so callers have to test the result.
IFieldManager* dataEntryFieldManager()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
}

QSharedPointer<Field> dataEntryField(const QString& name)
{
    IFieldManager* manager = dataEntryFieldManager();
    return manager ? manager->getField(name, true) : QSharedPointer<Field>();
}

// Looked up afresh on every call instead of being cached, so no stale pointer is kept. The result
// is null when the naming service is inactive or the name resolves to an object of another type.
DataEntryPresenterFacade* dataEntryFacade()
{
    if (!INamingService::isActive())
        return nullptr;
    return qobject_cast<DataEntryPresenterFacade*>(
        INamingService::instance()->resolve(DataEntryPresenterFacade::Name()));
}

// The value a calculated feature shows: "---" unless enabled and valid.
QString dataEntryFeatureText(AbstractFeature* feature)
{
    if (!feature->isEnabled() || !feature->isValueValid())
        return DataEntryPresenter::kFeatureInvalidValueString;
    return feature->getValue();
}

} // namespace

DataEntryPresenter::DataEntryPresenter(IDataEntryView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    // Stays null without an active naming service, and both context actions below are then created
    // with a null window.
    MainWindow* window = INamingService::isActive()
                             ? qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")))
                             : nullptr;
    // The screen that shows or hides the forms' fields.
    m_informationToDisplayAction.reset(new ChangeScreenLayoutContextAction(
        QCoreApplication::translate("Menu", "Information to display...", "Item"), window,
        new DataFieldShowHideSetupLayoutStratagy(nullptr, nullptr), AbstractContextAction::OtherOptionCategory,
        Role::ChangeSetup));
    m_fieldSetupAction.reset(new ChangeScreenToFieldSetupFromFieldContextAction(view, window));
    // Attached last, once the view and both actions are set, because availableActions() reads all
    // three.
    if (DataEntryPresenterFacade* facade = dataEntryFacade())
        facade->attachDataEntryPresenter(this);
}

DataEntryPresenter::~DataEntryPresenter()
{
    // If the naming service is already gone at shutdown the lookup gives null and there is nothing
    // to detach from.
    if (DataEntryPresenterFacade* facade = dataEntryFacade())
        facade->detachDataEntryPresenter(this);
}

void DataEntryPresenter::showBubble(const QString& fieldName, const QString& text, const QColor& colour)
{
    if (m_view)
        m_view->showBubble(fieldName, text, colour);
}

void DataEntryPresenter::hideBubble()
{
    if (m_view)
        m_view->hideBubble();
}

void DataEntryPresenter::updateFieldList(const QList<QSharedPointer<Field> >& fields, bool /*startsAtTop*/)
{
    // Stored before the rebuild, since reInitialiseView() and the value filling after it both read
    // m_fieldList.
    m_fieldList = fields;
    reInitialiseView();
}

void DataEntryPresenter::showFieldList(const QList<QSharedPointer<Field> >& fields, bool startsAtTop)
{
    // The lists compare by shared pointer and by order. The same Field objects in the same order
    // reuse the existing rows, while a new Field object with an identical name, or two fields
    // swapped, leads to a full rebuild.
    if (!m_built || !m_view || fields != m_fieldList) {
        updateFieldList(fields, startsAtTop);
        return;
    }
    // A new presenter starts without a pending EID's hold on the focus.
    m_avoidJumpToFirstIdField = false;
    // The reset has to come before the values are shown, or it would wipe the texts just written.
    m_view->resetFieldsToBuilt();
    showValuesOfNow();
}

bool DataEntryPresenter::showsMainForm() const
{
    // A presenter without a view counts as the main form.
    return !m_view || m_view->isViewMainForm();
}

void DataEntryPresenter::returnedToScreen()
{
    // Only registers with the facade again; no row is written here.
    if (DataEntryPresenterFacade* facade = dataEntryFacade())
        facade->attachDataEntryPresenter(this);
}

QList<QSharedPointer<AbstractContextAction> > DataEntryPresenter::availableActions() const
{
    QList<QSharedPointer<AbstractContextAction> > actions;
    // The facade's actions and the show/hide screen are offered on the main form only, while field
    // setup further down is offered on both forms. An entry whose action() is null is left out.
    if (m_view && m_view->isViewMainForm()) {
        if (DataEntryPresenterFacade* facade = dataEntryFacade())
            actions << facade->availableActions();
        if (m_informationToDisplayAction && m_informationToDisplayAction->action())
            actions << m_informationToDisplayAction;
    }
    if (m_fieldSetupAction && m_fieldSetupAction->action())
        actions << m_fieldSetupAction;
    return actions;
}

void DataEntryPresenter::reInitialiseView()
{
    if (!m_view)
        return;
    m_view->clearAllFields();
    for (const QSharedPointer<Field>& field : qAsConst(m_fieldList)) {
        if (field)
            m_view->addField(field);
    }
    // Reached only with a view. A call without one returns earlier and leaves the flag as it was,
    // so a form not yet built still gets its full build from showFieldList().
    m_built = true;
    showValuesOfNow();
}

// Fills the rows in a fixed order: features, then session fields, then the state machine's
// combined data. Where two sources know the same column the later one wins. The ID state colours
// no text and comes last.
void DataEntryPresenter::showValuesOfNow()
{
    AbstractFeatureMapper* mapper = AbstractFeatureMapper::instance();
    if (!m_view)
        return;
    QList<QString> sessionNames;
    for (const QSharedPointer<Field>& field : qAsConst(m_fieldList)) {
        if (!field)
            continue;
        const QString column = field->dbColumn();
        if (AbstractFeature* feature = mapper->mapDbColumnNameToFeature(column))
            setViewFieldText(column, dataEntryFeatureText(feature));
        // Runs after the feature lookup, so it replaces a feature text for these two columns. They
        // show the invalid-value string until the combined data below, or a later update, brings a
        // valid ISO date.
        if (column == kDataEntryEarliestDomesticSlaughter || column == kDataEntryEarliestExportSlaughter)
            setViewFieldText(column, kFeatureInvalidValueString);
        // Names are collected first so that the session row is read once for all of them, not once
        // per field.
        if (field->location() == FieldLocation::SessionTable)
            sessionNames << field->name();
    }
    updateSessionFields(sessionNames);
    if (SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance())
        eh_featuresUpdated(machine->getCombinedData());
    updateAnimalIDState();
}

void DataEntryPresenter::setViewFieldText(const QString& fieldName, const QString& text)
{
    if (!m_view)
        return;
    const QSharedPointer<Field> field = dataEntryField(fieldName);
    // An ID under edit belongs to the user, so incoming text is dropped. An empty text still
    // clears the undo buffer, which keeps undo from bringing back a value that has since been
    // cleared.
    if (field && field->isIDType() && m_view->isEditing(field)) {
        if (text.isEmpty()) {
            qDebug() << "DataEntryPresenter::setViewFieldText clearing only the undo buffer of" << fieldName
                     << "because user is editing it";
            m_view->clearFieldUndoBuffer(fieldName);
        }
        return;
    }
    QString value = text;
    if (fieldName == kDataEntryEarliestDomesticSlaughter || fieldName == kDataEntryEarliestExportSlaughter) {
        // "2024-02-28" passes, but an empty text or "2024-02-30" fails to parse and becomes the
        // invalid-value string.
        if (!QDate::fromString(text, Qt::ISODate).isValid())
            value = kFeatureInvalidValueString;
    } else if (fieldName == WeightTableModel::kRecalcDraftDirectionColumnName) {
        value = DraftingModel::direction(text);
    } else if (field && field.dynamicCast<HistoricField>() && field->type() == FieldType::Date) {
        // A historic date row ignores text that is a plain number: "20240305" converts, so the row
        // keeps what it shows. "2024-03-05" does not convert because of its hyphens and is
        // displayed, and an empty text does not convert either, so it still clears the row.
        bool isNumber = false;
        text.toULongLong(&isNumber);
        if (isNumber)
            return;
    }
    m_view->setFieldText(fieldName, value);
}

void DataEntryPresenter::eh_featuresUpdated(AVMap values)
{
    if (!m_view)
        return;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        // The map may carry columns this form has no row for, and these are skipped. A null value
        // turns into an empty string and blanks its row.
        if (m_view->hasField(it.key()))
            setViewFieldText(it.key(), it.value().toString());
    }
}

void DataEntryPresenter::eh_featureValueChanged()
{
    // Relies on sender(), so this works only as a slot connected to a feature's signal. Called
    // directly, it finds no feature and returns.
    AbstractFeature* feature = qobject_cast<AbstractFeature*>(sender());
    if (!feature || !m_view)
        return;
    const QString value = dataEntryFeatureText(feature);
    // Shown in the field the recording takes it for, and in no other: the
    // name the feature is registered under, not one it would give now.
    const QString name = AbstractFeatureMapper::instance()->nameOf(feature);
    if (name.isEmpty())
        return;
    if (m_view->hasField(name))
        setViewFieldText(name, value);
    const QSharedPointer<Field> field = dataEntryField(name);
    if (field && field->longLabel() == kDataEntryMultiDampLabel) {
        const QStringList parts = value.split(QLatin1Char('|'));
        for (int i = 0; i < parts.size() && i < kDataEntryMaxSeparateMdoLines; ++i)
            m_view->setSeparateMDOText(i, parts.at(i));
    }
}

void DataEntryPresenter::eh_featuresAvailabilityChanged(AVMap values)
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    if (!m_view || !style)
        return;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        // The map pairs a field name with its availability: true gives the icon the normal border
        // colour, false the darker grey.
        const QColor colour = it.value().toBool() ? style->customComboBoxAndCustomLineEditBorderColourWhenNoFocus()
                                                  : QColor(QString::fromLatin1(style->generalDarkerGreyColour()));
        m_view->setRhsIconColour(it.key(), colour);
    }
}

void DataEntryPresenter::updateSessionFields(const QList<QString>& names)
{
    const qint64 sessionId = CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
    SessionTableModel* sessions = SessionTableModel::_instance;
    if (!sessions || !m_view)
        return;
    // Refreshed on each call before any number is formatted, because the loop at the end rounds
    // with it.
    m_statisticsPrecision = SessionStatisticsModel::workoutPrecision(-1);
    QList<QString> shown;
    // Callers may pass columns the form does not show. Filtering first keeps the query to the
    // visible ones and avoids it altogether when none is left.
    for (const QString& name : names) {
        if (m_view->hasField(name))
            shown << name;
    }
    if (shown.isEmpty())
        return;
    AVMap values = sessions->getFields(sessionId, shown);
    const IRecordingSetupModel* recording =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().recordingSetupModel() : nullptr;
    if (recording && recording->weightRecordingType() != IRecordingSetupModel::LiveWeight) {
        // Fleece and velvet weighing show the statistics of the recorded
        // weights, not those of the live weight the session row keeps.
        const QString column = RecordingSetupEnumUtils::getWeightColumnName(-1);
        // Column and table names cannot be bound as SQL parameters, so they are inserted into the
        // text, and only the session id is bound. The order AVG, MAX, MIN, SUM must match
        // statColumns below, since the results are paired by position.
        const QString statement = QStringLiteral("SELECT AVG(%1), MAX(%1), MIN(%1), SUM(%1) FROM %2 WHERE %3 = ? "
                                                 "AND %1 IS NOT NULL")
                                      .arg(column, Database::kWeightTableName, WeightTableModel::kSessionIdColumnName);
        bool ok = false;
        const QList<QVariant> row =
            SqlUtils::execSqlSingleRowQuery(SqlUtils::parameterizedQuery(statement, sessionId), &ok);
        if (ok && row.size() == 4) {
            const QList<QString> statColumns = {SessionTableModel::kSessionAverageColumnName,
                                                SessionTableModel::kSessionMaxColumnName,
                                                SessionTableModel::kSessionMinColumnName,
                                                SessionTableModel::kSessionTotalColumnName};
            for (int i = 0; i < statColumns.size(); ++i) {
                // Only statistics the form shows are replaced; inserting the others would send
                // text for rows that do not exist.
                if (shown.contains(statColumns.at(i)))
                    values.insert(statColumns.at(i), row.at(i));
            }
        }
    }
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        QString text;
        // Only doubles are rounded: 45.678 at a precision of 1 becomes "45.7". Integers, such as
        // counts, and texts are shown as stored, and a double that cannot be converted gives an
        // empty text.
        if (QString::fromLatin1(it.value().typeName()) == QLatin1String("double")) {
            bool ok = false;
            const double number = it.value().toDouble(&ok);
            if (ok)
                text = QString::number(number, 'f', m_statisticsPrecision);
        } else {
            text = it.value().toString();
        }
        setViewFieldText(it.key(), text);
    }
}

void DataEntryPresenter::eh_sessionRowUpdated(qint64 /*id*/, QList<QString> columns)
{
    // The changed columns are passed on unfiltered, as updateSessionFields() drops those not on
    // the form.
    updateSessionFields(columns);
}

void DataEntryPresenter::eh_currentSessionIdChanged()
{
    QList<QString> names;
    for (const QSharedPointer<Field>& field : qAsConst(m_fieldList)) {
        if (field && field->location() == FieldLocation::SessionTable)
            names << field->name();
    }
    updateSessionFields(names);
}

void DataEntryPresenter::clearAllFieldsWhichAreNotBeingEdited()
{
    AbstractFeatureMapper* mapper = AbstractFeatureMapper::instance();
    for (const QSharedPointer<Field>& field : qAsConst(m_fieldList)) {
        if (!field)
            continue;
        // Calculated fields go back to the invalid-value string and the rest become blank. Session
        // fields and the weight row are left alone, because they do not belong to the animal just
        // finished. An ID being typed survives through the check in setViewFieldText().
        if (mapper->mapDbColumnNameToFeature(field->name()))
            setViewFieldText(field->name(), kFeatureInvalidValueString);
        else if (field->location() != FieldLocation::SessionTable && field->name() != WeightTableModel::kWeightColumnName)
            setViewFieldText(field->name(), QString());
    }
}

void DataEntryPresenter::eh_clearForm()
{
    clearAllFieldsWhichAreNotBeingEdited();
}

void DataEntryPresenter::eh_endOfAnimal(qint64 /*animalId*/)
{
    clearAllFieldsWhichAreNotBeingEdited();
    // The hold works once: it is set before the end of the animal, skips one jump and is dropped
    // here. The fields are cleared either way.
    if (m_avoidJumpToFirstIdField) {
        m_avoidJumpToFirstIdField = false;
        return;
    }
    // Limited to the main form, so that an auxiliary form handling the same event does not compete
    // for the focus.
    if (m_view && m_view->isViewMainForm())
        m_view->changeFocusToFirstIdFieldIfPossible();
}

void DataEntryPresenter::eh_avoidJumpToFirstIdFieldBeforeEOA()
{
    m_avoidJumpToFirstIdField = true;
}

void DataEntryPresenter::updateAnimalIDState()
{
    CustomLineEdit::IDState state = CustomLineEdit::NonIdState;
    // The first matching state decides, so the order matters if the machine reports several at
    // once: a recorded weight puts the ID back to lookup even if the record also counts as open.
    // With no machine or no match the state stays NonIdState.
    if (SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance()) {
        if (machine->isInState(SM::ChartNames::kNoCurrentAnimalRecord))
            state = CustomLineEdit::LookupIdState;
        else if (machine->isInState(SM::ChartNames::kWeightRecorded))
            state = CustomLineEdit::LookupIdState;
        else if (machine->isInState(SM::ChartNames::kUnknownID))
            state = CustomLineEdit::UnknownIdState;
        else if (machine->isInState(SM::ChartNames::kAnimalRecordOpen))
            state = CustomLineEdit::RecordOpenIdState;
    }
    if (!m_view)
        return;
    for (const QSharedPointer<Field>& field : qAsConst(m_fieldList)) {
        if (field && field->isIDType())
            m_view->setFieldIDState(field->name(), state);
    }
}

void DataEntryPresenter::eh_animalIDStateChanged()
{
    updateAnimalIDState();
}

void DataEntryPresenter::dataEntryStarted(const QString& fieldName, const QString& /*text*/)
{
    // Only ID fields announce the start of an edit; other fields are reported when completed.
    if (isIdField(fieldName))
        emit userEditStarted(fieldName);
}

void DataEntryPresenter::dataEntryCompleted(const QString& fieldName, const QString& text)
{
    emit userData(fieldName, text);
}

void DataEntryPresenter::eh_textChangedForColumn(QString fieldName, QString text)
{
    // Joins the same userData signal as dataEntryCompleted(), so receivers do not see which kind
    // of editor the value came from.
    emit userData(fieldName, text);
}

void DataEntryPresenter::eh_textChangedForField(QString fieldName, QString text)
{
    if (isIdField(fieldName))
        updatePrefix(fieldName, text);
}

// Keeps an ID at the width its prefix sets by letting typed digits use up the prefix's trailing
// zeros. With the prefix "AB000", the text "AB0001" becomes "AB001", and typing 2 after that gives
// "AB0012", which becomes "AB012". The result goes through setViewFieldText(), so it appears only
// when the view does not report an ID field as being edited.
void DataEntryPresenter::updatePrefix(const QString& fieldName, const QString& text)
{
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    const QString prefix = machine ? machine->getPrefixData(fieldName) : QString();
    // Without a machine the prefix is empty as well, so this also covers that case. A single
    // character is left as typed.
    if (prefix.isEmpty() || text.size() == 1)
        return;
    static const QRegularExpression zeros(QStringLiteral("0+$"));
    QV_ASSERT(zeros.isValid());
    // Finds the final run of zeros: in "AB000" it starts at 2 and is 3 long, giving the kernel
    // "AB" and a zero count of 3.
    const QRegularExpressionMatch trailing = zeros.match(prefix);
    // The prefix is literal text, never a pattern: an ID prefix such as
    // "A.B" or "(12" must neither match other characters nor fail to parse.
    if (!trailing.hasMatch()) {
        if (text.startsWith(prefix, Qt::CaseSensitive))
            setViewFieldText(fieldName, text);
        return;
    }
    // A text shorter than the prefix is left alone. With "AB000", the text "AB01" stays as it is,
    // where padding would put back the character just deleted.
    if (text.size() < prefix.size())
        return;
    const QString kernel = prefix.left(trailing.capturedStart());
    const int zeroCount = trailing.capturedLength();
    QString digits = text;
    if (!kernel.isEmpty() && text.startsWith(kernel, Qt::CaseSensitive)) {
        // Skips all zeros after the kernel, padding and typed ones alike, so the padding can be
        // worked out anew from the digits that remain.
        int end = kernel.size();
        while (end < text.size() && text.at(end) == QLatin1Char('0'))
            ++end;
        digits = text.mid(end);
    }
    // Negative or zero once the digits fill the width: "AB01234" leaves "1234", needs no padding
    // and becomes "AB1234", so longer numbers grow instead of being cut.
    const int pad = zeroCount - digits.size();
    if (pad > 0)
        digits.prepend(QString(pad, QLatin1Char('0')));
    setViewFieldText(fieldName, kernel + digits);
}

// With prefix "AB", suffix "X" and text "1" the result is "AB1X" and the cursor is 3, just before
// the suffix. With neither affix, or no state machine, cursorPosition is not written, so the
// caller must give it a starting value.
QString DataEntryPresenter::combineAffix(const QString& fieldName, const QString& text, int* cursorPosition) const
{
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    if (!machine)
        return text;
    const QString prefix = machine->getPrefixData(fieldName);
    const QString suffix = machine->getSuffixData(fieldName);
    QString result = text;
    // Should a field have both, the prefix leads and the suffix follows with
    // the cursor before it.
    if (!prefix.isEmpty()) {
        result = prefix + result;
        if (cursorPosition)
            *cursorPosition = result.size();
    }
    if (!suffix.isEmpty()) {
        if (cursorPosition)
            *cursorPosition = result.size();
        result += suffix;
    }
    return result;
}

void DataEntryPresenter::endOfFormReached()
{
    emit changeFocusToAnotherFormRequest();
}

void DataEntryPresenter::eh_changeFocusToThisFormRequested()
{
    if (m_view)
        m_view->changeFocusToTheFirstField();
}

bool DataEntryPresenter::isSkipField(const QString& fieldName) const
{
    // The EID column is skipped whether or not the application exists; auto-increment fields can
    // be recognised only through its attribute table.
    if (fieldName == AnimalTableModel::kEIDColumnName)
        return true;
    if (!Singleton<QuorvelApp>::exists())
        return false;
    IFieldAttributeTable* fat = Singleton<QuorvelApp>::instance().fieldAttributeTable();
    return fat && fat->isAutoIncField(fieldName);
}

bool DataEntryPresenter::isIdField(const QString& fieldName) const
{
    // Category 0 marks the ID rows here, whereas setViewFieldText() and updateAnimalIDState() ask
    // isIDType(). An unknown name gives a null field and false.
    const QSharedPointer<Field> field = dataEntryField(fieldName);
    return field && field->category() == 0;
}

bool DataEntryPresenter::isFieldEditing(QSharedPointer<Field> field) const
{
    return m_view ? m_view->isEditing(field) : false;
}

void DataEntryPresenter::setFieldFocus(QSharedPointer<Field> field)
{
    if (m_view)
        m_view->setFieldFocus(field, nullptr);
}

QSharedPointer<Field> DataEntryPresenter::fieldOfCurrFocusField(bool* found) const
{
    if (!m_view) {
        // The found pointer is optional. Without a view it is set to false here; otherwise the
        // view receives it as passed.
        if (found)
            *found = false;
        return QSharedPointer<Field>();
    }
    return m_view->fieldOfCurrFocusField(found);
}

bool DataEntryPresenter::setFocusToFirstBlankFieldInEnterKeyJumpRegion()
{
    return m_view ? m_view->setFocusToFirstBlankFieldInEnterKeyJumpRegion() : false;
}

// The shortcut handlers from here to emitRIOx() only relay a key press as a signal; none of them
// changes a row or the presenter's state.
void DataEntryPresenter::zeroKeyPressed() { emit zero(); }
void DataEntryPresenter::animalOntoPlatformKeyPressed() { emit animalOntoPlatform(); }
void DataEntryPresenter::animalOffPlatformKeyPressed() { emit animalOffPlatform(); }
void DataEntryPresenter::disconnectLoadbarKeyPressed() { emit disconnectLoadbar(); }
void DataEntryPresenter::simulateMovementKeyPressed() { emit simulateMovement(); }
void DataEntryPresenter::simulateChangeOfWeight(int delta) { emit simulateWeightChanged(delta); }
void DataEntryPresenter::emitRR() { emit RR(); }
void DataEntryPresenter::emitRH() { emit RH(); }
void DataEntryPresenter::emitRD() { emit RD(); }
void DataEntryPresenter::emitRIO() { emit RIO(); }
void DataEntryPresenter::emitRIOx(const QString& code) { emit RIOx(code); }

void DataEntryPresenter::eh_reassignDamConfirmationReceived(qint64 animalId, qint64 damId)
{
    // The animal opened already has another dam: the user is asked, and the
    // answer goes back to the state machine.
    IFieldManager* fields = dataEntryFieldManager();
    // The question needs both the field manager and a current session. Without either it is logged
    // and not asked, so no answer goes back.
    if (!fields || !CurrentSessionModel::_instance) {
        QLOG(Log::Error | Log::Gui) << "DataEntryPresenter::eh_reassignDamConfirmationReceived - cannot ask for"
                                    << animalId << damId;
        return;
    }
    // A local object that is destroyed when this method returns, so nothing may hold on to it or
    // its action after activate().
    ReassignDamConfirmationViaStateMachineContextAction confirmation(
        animalId, damId, CurrentSessionModel::_instance->currentSessionId(), fields);
    if (ActionObject* action = confirmation.action())
        action->activate(QAction::Trigger);
}
