/*
 * Keeps the recording options, stores them as XML and brings the field layouts into line with
 * them. Setters write a cell and signal a real change; loading fills the cells first and then
 * calls the two enumeration setters for their layout work. A change of mode rearranges the layouts
 * at once, while a change of weight type only sets a flag that the next inserted weight record
 * acts on. That correction shows the needed column immediately and hides the others after the
 * session's records have been surveyed.
 */
#include "mvp/recordingsetup/recordingsetupmodel.h"

#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/weighttablemodel.h"
#include "field/fieldmanager.h"
#include "field/ifieldmanager.h"
#include "field/relationalfield.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlayouttable.h"
#include "fieldlayout/layoutservices.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"

#include <QDomDocument>

#include <memory>

namespace {
// These names are the stored format, shared by save and load_v1. If one is renamed, load_v1 passes
// over that element in setups saved earlier and the option keeps the value it had.
const QString kRecordingVersionAttribute = QStringLiteral("version");
const QString kRecordingVersion = QStringLiteral("1");
const QString kRecordingTypeElement = QStringLiteral("weightRecordingType");
const QString kRecordingModeElement = QStringLiteral("weightRecording");
const QString kRecordingNoEidTimeoutEnabledElement = QStringLiteral("isNoEidTimeoutEnabled");
const QString kRecordingNoEidTimeoutValueElement = QStringLiteral("noEidTimeoutTimeValue");
const QString kRecordingIdEntryCreatesRecordElement = QStringLiteral("idEntryCreatesFileRecord");
const QString kRecordingUseExistingRecordsElement = QStringLiteral("useExistingRecords");
const QString kRecordingRepeatValueOverwritesElement = QStringLiteral("repeatValueOverwrites");
const QString kRecordingForceReturnToZeroElement = QStringLiteral("forceReturnToZeroBetweenRecords");
const QString kRecordingMandatoryIdFieldElement = QStringLiteral("mandatoryIDField");

// The stored words, in the order of the values.
const QStringList& recordingModeWords()
{
    // The position in the list is the enumeration value: weight_recording_auto_with_id_timeout
    // stands at position 3 and is mode 3. Inserting or reordering words would make saved setups
    // load as a different mode, so a new word belongs at the end, with a matching new value.
    static const QStringList kWords {
        QStringLiteral("weight_recording_manual"),
        QStringLiteral("weight_recording_auto_no_id"),
        QStringLiteral("weight_recording_auto_with_id"),
        QStringLiteral("weight_recording_auto_with_id_timeout"),
        QStringLiteral("weight_recording_offspring_pairing"),
        QStringLiteral("weight_recording_auto_with_mandatory_id"),
    };
    return kWords;
}

const QStringList& recordingTypeWords()
{
    static const QStringList kWords {QStringLiteral("live_weight"), QStringLiteral("fleece_weight"),
                                     QStringLiteral("velvet_weight")};
    return kWords;
}

// The field layouts, when there is a unit to keep them for.
FieldLayoutSetupModel* recordingLayouts()
{
    // Callers have to check for null, because both the application and the database must exist
    // before layouts can be reached.
    if (!Singleton<QuorvelApp>::exists() || !Database::m_instance)
        return nullptr;
    return Singleton<QuorvelApp>::instance()._fieldManager(false)->layouts();
}
} // namespace

QString IRecordingSetupModel::toString(WeightRecording mode)
{
    const int index = static_cast<int>(mode);
    // The range check keeps a value cast from a bad number from indexing past the list: with six
    // words, 6 gives a null string.
    return index >= 0 && index < recordingModeWords().size() ? recordingModeWords().at(index) : QString();
}

bool IRecordingSetupModel::fromString(QString text, WeightRecording& mode)
{
    const int index = recordingModeWords().indexOf(text);
    // The match is exact and case-sensitive. On failure mode is left untouched, so a caller can
    // preset its default and ignore the result.
    if (index < 0)
        return false;
    mode = static_cast<WeightRecording>(index);
    return true;
}

QString IRecordingSetupModel::toString(WeightRecordingType type)
{
    const int index = static_cast<int>(type);
    // An unknown type gives an empty string that is not null, unlike the mode version above.
    // isEmpty treats both alike, isNull does not.
    return index >= 0 && index < recordingTypeWords().size() ? recordingTypeWords().at(index)
                                                              : QStringLiteral("");
}

bool IRecordingSetupModel::fromString(QString text, WeightRecordingType& type)
{
    const int index = recordingTypeWords().indexOf(text);
    if (index < 0)
        return false;
    type = static_cast<WeightRecordingType>(index);
    return true;
}

RecordingSetupModel::RecordingSetupModel(QObject* parent)
    : QObject(parent)
{
    // The names are registered with the RecordingSetupModel prefix although the enumerations
    // belong to the interface. Lookups by name have to use this spelling.
    qRegisterMetaType<IRecordingSetupModel::WeightRecording>("RecordingSetupModel::WeightRecording");
    qRegisterMetaType<IRecordingSetupModel::WeightRecordingType>("RecordingSetupModel::WeightRecordingType");
    // The connection is tried only here, so the database and its publisher must exist before the
    // model is built. Otherwise the failure is logged and the model still works, but new weight
    // records do not trigger the layout correction.
    DatabaseTableEventPublisher* weights = Database::m_instance ? Database::m_instance->m_weightTablePublisher : nullptr;
    const bool ok = weights
        && connect(weights, &DatabaseTableEventPublisher::rowInserted, this,
                   &RecordingSetupModel::eh_fixWeightFieldsLayout);
    if (!ok)
        QLOG(Log::System) << "RecordingSetupModel" << "Failed";
}

bool RecordingSetupModel::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    QDomElement root = document.createElement(rootNode());
    root.setAttribute(kRecordingVersionAttribute, kRecordingVersion);
    // The element is attached to root before its value is written. That works because a
    // QDomElement is a handle to a shared node, so what is later put into the returned copy
    // appears in the tree.
    const auto child = [&root, &document](const QString& name) {
        QDomElement element = document.createElement(name);
        root.appendChild(element);
        return element;
    };
    // The two enumerations are stored as words through toString, not as numbers, so the file
    // depends on the word lists above.
    m_weightRecordingType.save(child(kRecordingTypeElement), document, &IRecordingSetupModel::toString);
    m_weightRecording.save(child(kRecordingModeElement), document, &IRecordingSetupModel::toString);
    m_isNoEidTimeoutEnabled.save(child(kRecordingNoEidTimeoutEnabledElement), document, isFavourite);
    m_noEidTimeoutTimeValue.save(child(kRecordingNoEidTimeoutValueElement), document, isFavourite);
    m_idEntryCreatesFileRecord.save(child(kRecordingIdEntryCreatesRecordElement), document, isFavourite);
    m_useExistingRecords.save(child(kRecordingUseExistingRecordsElement), document, isFavourite);
    m_repeatValueOverwrites.save(child(kRecordingRepeatValueOverwritesElement), document, isFavourite);
    m_forceReturnToZeroBetweenRecords.save(child(kRecordingForceReturnToZeroElement), document, isFavourite);
    m_mandatoryIDField.save(child(kRecordingMandatoryIdFieldElement), document, isFavourite);
    // The finished root joins the caller's node last. The result is true in every case, so it says
    // nothing about the single values.
    parent.appendChild(root);
    return true;
}

bool RecordingSetupModel::load(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    bool numeric = false;
    // A missing attribute reads as "0" and goes to load_v0, as does text that is not a number. "1"
    // goes to load_v1, and so does any other nonzero number, such as "2".
    const int version = node.toElement().attribute(kRecordingVersionAttribute, QStringLiteral("0")).toInt(&numeric);
    if (!numeric || version == 0)
        return load_v0(container, node, isFavourite);
    return load_v1(container, node, isFavourite);
}

bool RecordingSetupModel::load_v0(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    // The type is reset first because load_v1 leaves a cell alone when its element is absent, and
    // the previous setup's type would otherwise remain. The setter then finds no difference, but
    // still marks the layouts for correction. A type element in the node overrides the reset
    // afterwards.
    m_weightRecordingType.setValue(LiveWeight);
    setWeightRecordingType(LiveWeight);
    return load_v1(container, node, isFavourite);
}

bool RecordingSetupModel::load_v1(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    // The enumerations go straight into the cells; the setters then see no
    // change and run only their unconditional steps.
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // Text and comment nodes are skipped. Elements with unknown names fall through all
        // branches without effect, and elements are handled in document order.
        if (!child.isElement())
            continue;
        const QString name = child.nodeName();
        if (name == kRecordingTypeElement) {
            m_weightRecordingType.load(container, child, &IRecordingSetupModel::fromString, isFavourite);
            // Passing the loaded value back looks idle but is needed: it sets m_layoutPending and
            // emits weightRecordingTypeUpdated.
            setWeightRecordingType(weightRecordingType());
        } else if (name == kRecordingModeElement) {
            m_weightRecording.load(container, child, &IRecordingSetupModel::fromString, isFavourite);
            // This call rewrites the layouts through _fixRelationalLayouts, even when the loaded
            // mode equals the former one.
            setWeightRecording(weightRecording());
        } else if (name == kRecordingNoEidTimeoutEnabledElement) {
            // From here on the values go into their cells without the setters, so this method
            // emits none of the setters' change signals for them.
            m_isNoEidTimeoutEnabled.load(container, child, isFavourite);
        } else if (name == kRecordingNoEidTimeoutValueElement) {
            m_noEidTimeoutTimeValue.load(container, child, isFavourite);
        } else if (name == kRecordingIdEntryCreatesRecordElement) {
            m_idEntryCreatesFileRecord.load(container, child, isFavourite);
        } else if (name == kRecordingUseExistingRecordsElement) {
            m_useExistingRecords.load(container, child, isFavourite);
        } else if (name == kRecordingRepeatValueOverwritesElement) {
            m_repeatValueOverwrites.load(container, child, isFavourite);
        } else if (name == kRecordingForceReturnToZeroElement) {
            m_forceReturnToZeroBetweenRecords.load(container, child, isFavourite);
        } else if (name == kRecordingMandatoryIdFieldElement) {
            m_mandatoryIDField.load(container, child, isFavourite);
        }
    }
    return true;
}

bool RecordingSetupModel::isIdRequiredForAWR() const
{
    // Every mode is listed and there is no default label, so adding a mode means deciding here
    // whether it waits for an ID.
    switch (weightRecording()) {
    case WeightRecordingAutoWithId:
    case WeightRecordingAutoWithIdTimeout:
    case WeightRecordingAutoWithMandatoryId:
        return true;
    case WeightRecordingManual:
    case WeightRecordingAutoNoId:
    case WeightRecordingOffspringPairing:
        break;
    }
    return false;
}

bool RecordingSetupModel::isNoEidTimeoutEnabledForAWR() const
{
    // The timeout mode implies the timeout whatever the separate flag says: in that mode the
    // answer is true even with the flag off. In all other modes the flag decides.
    return weightRecording() == WeightRecordingAutoWithIdTimeout || m_isNoEidTimeoutEnabled.value();
}

QString RecordingSetupModel::weightRecordingFieldName() const
{
    // The same mapping stands in RecordingSetupEnumUtils::getWeightColumnName, and
    // weightFieldChanges lists the same three columns. A new weight type has to be added in all
    // three places.
    switch (weightRecordingType()) {
    case FleeceWeight: return WeightTableModel::kFleeceWeightColumnName;
    case VelvetWeight: return WeightTableModel::kVelvetWeightColumnName;
    case LiveWeight: break;
    }
    return WeightTableModel::kWeightColumnName;
}

void RecordingSetupModel::setWeightRecording(WeightRecording mode)
{
    // The value is stored before the signal, so a directly connected listener reads the new mode.
    // The layouts are corrected only after that and still have their old state during the signal.
    if (mode != weightRecording()) {
        m_weightRecording.setValue(mode);
        emit weightRecordingChanged();
    }
    // This stands outside the condition because load_v1 has already written the cell and the
    // comparison then finds no change. Moved inside, a loaded setup would leave the layouts as
    // they were.
    _fixRelationalLayouts();
}

void RecordingSetupModel::setWeightRecordingType(WeightRecordingType type)
{
    if (type != weightRecordingType()) {
        m_weightRecordingType.setValue(type);
        emit weightRecordingTypeChanged();
    }
    // The layouts are not touched here; eh_fixWeightFieldsLayout corrects them when the next
    // weight record is inserted. The flag is set even for an unchanged type, so loading a setup
    // also leads to a check.
    m_layoutPending = true;
    emit weightRecordingTypeUpdated();
}

void RecordingSetupModel::setNoEidTimeoutValue(double seconds)
{
    // An equal value returns before the signal, so a listener that writes the same value back ends
    // here instead of starting another round. The other setters below follow the same rule.
    if (seconds == noEidTimeout())
        return;
    m_noEidTimeoutTimeValue.setValue(seconds);
    emit noEidTimeoutTimeValueChanged();
}

void RecordingSetupModel::setNoEidTimeoutEnabled(bool on)
{
    if (on != m_isNoEidTimeoutEnabled.value())
        setNoEidTimeoutEnabledToRecordingModel(on);
}

void RecordingSetupModel::setNoEidTimeoutEnabledToRecordingModel(bool on)
{
    // The comparison is repeated because this method can also be called directly, and then too an
    // unchanged value must not emit the signal.
    if (on == m_isNoEidTimeoutEnabled.value())
        return;
    m_isNoEidTimeoutEnabled.setValue(on);
    emit noEidTimeoutEnabledChanged();
}

void RecordingSetupModel::setIdEntryCreatesFileRecord(bool on)
{
    if (on == idEntryCreatesFileRecord())
        return;
    m_idEntryCreatesFileRecord.setValue(on);
    emit idEntryCreatesFileRecordChanged();
}

void RecordingSetupModel::setMandatoryIDFieldValue(QString name)
{
    if (name == getMandatoryIDFieldValue())
        return;
    m_mandatoryIDField.setValue(name);
    emit mandatoryIDFieldChanged();
}

void RecordingSetupModel::setUseExistingRecords(bool on)
{
    if (on == useExistingRecords())
        return;
    m_useExistingRecords.setValue(on);
    // This signal and repeatValueOverwritesChanged carry the new value, whereas listeners to the
    // other change signals read it from the model.
    emit useExistingRecordsChanged(on);
}

void RecordingSetupModel::setRepeatValueOverwrites(bool on)
{
    if (on == repeatValueOverwrites())
        return;
    m_repeatValueOverwrites.setValue(on);
    emit repeatValueOverwritesChanged(on);
}

QList<QPair<QString, bool>> RecordingSetupModel::weightFieldChanges(FieldLayoutSetupModel* layouts) const
{
    // Exactly one of the three columns is wanted. Live weight is defined as neither of the other
    // two, so an unexpected type still keeps one column shown. For fleece the list is weight off,
    // fleece on, velvet off; if fleece is already shown everywhere and only weight is still
    // visible somewhere, the result is the single entry weight off.
    const WeightRecordingType type = weightRecordingType();
    const QList<QPair<QString, bool> > wanted{
        {WeightTableModel::kWeightColumnName, type != FleeceWeight && type != VelvetWeight},
        {WeightTableModel::kFleeceWeightColumnName, type == FleeceWeight},
        {WeightTableModel::kVelvetWeightColumnName, type == VelvetWeight}};
    // A column every layout already shows, or one to hide that no layout
    // shows, is left alone.
    QList<QPair<QString, bool> > changes;
    for (const QPair<QString, bool>& field : wanted) {
        // The two tests differ on purpose of the result: a column shown in two of three layouts
        // needs a change whether it is to be shown or hidden.
        if (field.second ? !layouts->showsFieldEverywhere(field.first) : layouts->showsFieldAnywhere(field.first))
            changes << field;
    }
    return changes;
}

void RecordingSetupModel::changeWeightFields(FieldLayoutSetupModel* layouts, const QList<QPair<QString, bool>>& changes)
{
    // Returning early avoids starting a width deferral, and the measuring that ends it, when there
    // is nothing to change.
    if (changes.isEmpty())
        return;
    // A column shown for the first time has its widest value measured over
    // every record: after this record, in slices, unless start-up's measuring
    // is still to come or under way.
    const bool measuringLater = FieldLayoutTable::widthsDeferred();
    // Deferral must begin before the first column is made visible. Whoever began it also ends it:
    // if it was already active, this method neither starts nor finishes it.
    if (!measuringLater)
        FieldLayoutTable::deferWidths();
    for (const QPair<QString, bool>& field : changes)
        layouts->setFieldVisible(field.first, field.second);
    if (!measuringLater)
        FieldLayoutTable::measureDeferredWidths(this);
}

void RecordingSetupModel::eh_fixWeightFieldsLayout()
{
    // The slot runs for each inserted weight record, so this test keeps the usual case, with no
    // type waiting to be applied, down to one comparison.
    if (!m_layoutPending)
        return;
    FieldLayoutSetupModel* layouts = recordingLayouts();
    // Returning here leaves the flag set, so the next inserted record tries again.
    if (!layouts)
        return;
    // Every start marks the correction.
    m_layoutPending = false;
    // The flag is cleared before any layout is changed, so a type set from now on raises it again
    // and gets its own check at a later record. The changes are then split, because showing can be
    // done now while hiding has to wait for the survey.
    QList<QPair<QString, bool> > shown;
    QStringList hidden;
    for (const QPair<QString, bool>& field : weightFieldChanges(layouts)) {
        if (field.second)
            shown << field;
        else
            hidden << field.first;
    }
    // The record itself (its serial output, its row) shows the type's column
    // at once.
    changeWeightFields(layouts, shown);
    if (hidden.isEmpty())
        return;
    // Hiding a shown column asks whether the session holds its values: on a
    // full session one such question read every record in the record key's
    // turn. The session's records are read in slices first; the columns are
    // hidden in the turn of the last slice, as the weighing type asks then.
    const qint64 session = layoutservices::currentSessionId();
    // True from the start of the survey until its callback runs, which marks the time in which
    // columns due to be hidden can still be visible.
    m_layoutCorrecting = true;
    layoutservices::surveySessionWeightColumns(
        session, hidden, this, [this, session, hidden](bool ok, const QSet<QString>& withData) {
            // Cleared before the checks below, so the early return cannot leave the correction
            // marked as running.
            m_layoutCorrecting = false;
            // The layouts are fetched again instead of being captured, since the application or
            // the database may have gone while the slices were read.
            FieldLayoutSetupModel* layouts = recordingLayouts();
            if (!layouts)
                return;
            // The survey's answers are held until the callback ends and therefore outlast
            // changeWeightFields. If the survey failed, the pointer stays null and the layouts are
            // changed without them.
            std::unique_ptr<layoutservices::SurveyedSessionColumns> known;
            if (ok)
                known.reset(new layoutservices::SurveyedSessionColumns(session, hidden, withData));
            // The changes are worked out afresh because the type may have changed during the
            // survey. If fleece was set and then live weight again, the weight column is no longer
            // in the list to hide.
            changeWeightFields(layouts, weightFieldChanges(layouts));
        });
}

void RecordingSetupModel::_fixRelationalLayouts()
{
    FieldLayoutSetupModel* layouts = recordingLayouts();
    if (!layouts)
        return;
    IFieldManager* fieldManager = Singleton<QuorvelApp>::instance().fieldManager();

    // The fields shown on the data-entry form.
    QStringList visibleNames;
    // The names are collected before any layout is changed, and the rest of the method decides by
    // this one snapshot of the form.
    const FieldList shownOnForm = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1).onlyVisible();
    for (const QSharedPointer<LayoutField>& entry : shownOnForm) {
        // An entry without a field is skipped, since there is no name to take from it.
        if (const FieldPtr field = entry->field())
            visibleNames << field->name();
    }

    // The dam and sire fields of shown ID fields, then the parental status.
    QList<FieldPtr> pairingFields = fieldManager->getFields([&visibleNames](const FieldPtr& field) {
        // A relational field qualifies when its base field has a database column found among the
        // form's names. A base field without a column is ruled out, and so is a relational field
        // without a base.
        if (field->type() != FieldType::Relational)
            return false;
        const auto* relational = dynamic_cast<const RelationalField*>(field.data());
        const FieldPtr base = relational ? relational->baseField() : FieldPtr();
        return base && !base->dbColumn().isEmpty() && visibleNames.contains(base->dbColumn());
    });
    // The parental status is added whether or not the form shows an ID field. If the field does
    // not exist, the list simply stays without it.
    if (const FieldPtr parentalStatus = fieldManager->getField(WeightTableModel::kParentalStatusColumnName, false))
        pairingFields << parentalStatus;

    FieldList damMode = layouts->fieldLayout(FieldLayoutSetupModel::kDamModeSessionAnimals, -1);
    FieldList dataTable = layouts->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, -1);
    const bool offspring = weightRecording() == WeightRecordingOffspringPairing;

    // This pass hides relational fields in the data table that the form does not show. It has to
    // come before the pairing loop, which may make some of them visible again for offspring
    // pairing. The entries are shared pointers, so they can be changed although the list is read
    // as const.
    for (const QSharedPointer<LayoutField>& entry : qAsConst(dataTable)) {
        const FieldPtr field = entry->field();
        if (field && field->type() == FieldType::Relational && !visibleNames.contains(field->dbColumn()))
            entry->setVisible(false);
    }
    for (const FieldPtr& field : qAsConst(pairingFields)) {
        // The loop goes over pointers so that toFront works on the two local lists themselves.
        // Copies in the braces would lose the new order before the lists are stored.
        for (FieldList* list : {&damMode, &dataTable}) {
            // A layout without this field gives null and is passed over; nothing is added to it.
            const QSharedPointer<LayoutField> entry = list->field(field, true);
            if (!entry)
                continue;
            entry->setVisible(offspring);
            list->toFront(entry);
        }
    }
    // Shown entries stay ahead of hidden ones: out of offspring pairing the
    // hidden pairing fields go behind the shown fields.
    damMode.sort();
    dataTable.sort();
    // Both lists are stored only after visibility and order are final, and this happens on every
    // call, even if nothing changed.
    layouts->setFieldLayout(FieldLayoutSetupModel::kDamModeSessionAnimals, damMode, -1);
    layouts->setFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, dataTable, -1);

    // Offspring pairing records weights: the weight joins the form. The
    // whole layout is stored, so that the hidden fields stay in it.
    if (offspring && !visibleNames.contains(WeightTableModel::kWeightColumnName)) {
        FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
        // If the layout has no weight entry, the form is not stored and stays as it is.
        const QSharedPointer<LayoutField> weight = form.field(WeightTableModel::kWeightColumnName, true);
        if (weight) {
            // Visibility is set before the entry is sorted. Nothing in this method takes the
            // weight off the form again when offspring pairing ends.
            weight->setVisible(true);
            form.sortIndividualField(WeightTableModel::kWeightColumnName);
            layouts->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, form, -1);
        }
    }
}

QString RecordingSetupModel::toXML() const
{
    // Only the weight type is written, not the other options, and its element is the document's
    // root. The word is escaped before it becomes text, and fromXML passes such text through
    // restore when reading.
    QDomDocument document;
    QDomElement element = document.createElement(kRecordingTypeElement);
    QString word = IRecordingSetupModel::toString(weightRecordingType());
    element.appendChild(document.createTextNode(FavouriteClient::escape(word)));
    document.appendChild(element);
    return document.toString(1);
}

IRecordingSetupModel::WeightRecordingType RecordingSetupModel::fromXML(const QString& text) const
{
    // Works on a local document and a local type, so the model's own setting does not change. If
    // the text is empty or not valid XML there is no root element, the loop does not run and live
    // weight is returned.
    QDomDocument document;
    document.setContent(text);
    WeightRecordingType type = LiveWeight;
    // Only direct children of the root are examined. A child weightRecordingType holding
    // fleece_weight gives FleeceWeight, and if several hold known words the last one counts.
    for (QDomNode node = document.documentElement().firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull() || element.tagName() != kRecordingTypeElement)
            continue;
        QString word;
        FavouriteClient::restore(element, word);
        // An unknown word leaves the value as it was.
        IRecordingSetupModel::fromString(word, type);
    }
    return type;
}
