/*
 * Keeps a drug's table row, its Drug value in m_cache, its treatment fields with their visibility,
 * and the session state machine in step. A new drug goes from makeDrug() through _realizeDrug(),
 * which creates its fields, to saveDrug(), which writes the row and then updates cache, labels and
 * listeners. Between beginDocument() and endDocument() visibility, type announcements and the
 * settings save collect in m_document and are carried out once at the outermost end.
 * beginSlicedDocument() and endSlicedDocument() span several such documents and put the settings
 * save off further. Both pairs nest, so each begin needs its matching end.
 */
#include "drugs/drugmanager.h"

#include "database/database.h"
#include "database/sqlutils.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/drugdocumentwriter.h"
#include "drugs/treatmenttablemodel.h"
#include "field/field.h"
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlist.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "misc/cast.h"
#include "namingservice/inamingservice.h"
#include "settings/favouritecontainer.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionstatemachine.h"

#include <QCoreApplication>
#include <QHash>
#include <QScopedValueRollback>
#include <QSet>
#include <QSignalBlocker>

namespace {

using DrugColumns = DrugAttributeTableModel;

// The five per-drug fields: treatment column, label pattern, type, repeat.
struct DrugFieldTemplate
{
    // Held by reference, so the string a template is built from has to outlive the list; a
    // temporary would not do.
    const QString& suffix;
    // The pattern is only marked for translation here. drugFieldLabel() translates it when a label
    // is made, so the label follows the language in use at that moment.
    const char* label;
    FieldType type;
    bool repeat;
};

QList<DrugFieldTemplate> drugFieldTemplates()
{
    return {{TreatmentTableModel::kDrugDosageColumnName, QT_TRANSLATE_NOOP("Treatment", "%1 Dosage"),
             FieldType::NumericPositive, false},
            {TreatmentTableModel::kDrugBatchColumnName, QT_TRANSLATE_NOOP("Treatment", "%1 Batch"), FieldType::General,
             true},
            {TreatmentTableModel::kDrugExpiryColumnName, QT_TRANSLATE_NOOP("Treatment", "%1 Batch Expiry Date"),
             FieldType::Date, true},
            {TreatmentTableModel::kDomesticSlaughterWithholdingDateColumnName,
             QT_TRANSLATE_NOOP("Treatment", "%1 WHP Date"), FieldType::Date, false},
            {TreatmentTableModel::kExportSlaughterWithholdingDateColumnName,
             QT_TRANSLATE_NOOP("Treatment", "%1 ESI Date"), FieldType::Date, false}};
}

QString drugFieldLabel(const DrugFieldTemplate& field, const Drug& drug)
{
    // The name goes in after the translation and is not translated itself: the untranslated
    // pattern "%1 Dosage" with a drug called "Drench" gives "Drench Dosage".
    return QCoreApplication::translate("Treatment", field.label).arg(drug.name());
}

IFieldManager* drugFieldManager()
{
    return QuorvelApp::instance().fieldManager();
}

} // namespace

DrugManager::DrugManager(QObject* parent)
    : QObject(parent)
{
    // The application's field manager has to exist before this object does, since it is asked for
    // the catalogue columns' fields at once.
    IFieldManager* fields = drugFieldManager();
    m_nameField = fields->getField(DrugColumns::kNameColumnName, true);
    m_typeField = fields->getField(DrugColumns::kTypeColumnName, true);
    m_dosageField = fields->getField(DrugColumns::kDosageColumnName, true);
    m_isProRataField = fields->getField(DrugColumns::kIsProrataColumnName, true);
    m_whpDaysField = fields->getField(DrugColumns::kDomesticSlaughterWithholdingDaysColumnName, true);
    m_esiDaysField = fields->getField(DrugColumns::kExportSlaughterWithholdingDaysColumnName, true);
    m_descriptionField = fields->getField(DrugColumns::kDescriptionColumnName, true);
    m_dosageIncrementField = fields->getField(DrugColumns::kDosageIncrementColumnName, true);
}

DrugManager::~DrugManager() = default;

Drug DrugManager::getDrug(QSharedPointer<Field> field)
{
    // The drug's id is encoded in the name of its treatment field. Fields of other tables are
    // turned away before their name is parsed, and a negative id means that the name belongs to no
    // drug.
    if (!field || field->location() != FieldLocation::TreatmentTable)
        return Drug::null();
    const qint64 id = fieldutils::fieldNameToDrugId(field->name());
    return id < 0 ? Drug::null() : getDrug(static_cast<long long>(id));
}

Drug DrugManager::getDrug(long long id)
{
    if (id == -1)
        return Drug::null();
    const auto cached = m_cache.constFind(id);
    if (cached != m_cache.cend())
        return *cached;

    const AVMap row = Singleton<DrugAttributeTableModel>::instance().getAllFieldsExceptForeignKeys(id);
    Drug drug;
    drug.setDrugId(id);
    drug.setDrugName(row.value(DrugColumns::kNameColumnName).toString());
    drug.setDrugType(row.value(DrugColumns::kTypeColumnName).toString());
    drug.setUnits(row.value(DrugColumns::kUnitsColumnName).toString());
    drug.setDescription(row.value(DrugColumns::kDescriptionColumnName).toString());
    drug.setDosage(row.value(DrugColumns::kDosageColumnName).toDouble());
    // The flags are stored as text, and just the exact "true" counts: a null column, or the text
    // in other capitals, reads as false. A null dosage or increment likewise becomes 0.
    drug.setProRata(row.value(DrugColumns::kIsProrataColumnName).toString() == QLatin1String("true"));
    drug.setIsDeleted(row.value(DrugColumns::kIsDeletedColumnName).toString() == QLatin1String("true"));
    drug.setDosageIncrement(row.value(DrugColumns::kDosageIncrementColumnName).toDouble());
    // Null columns are absent from the row, which keeps "no withholding period" apart from a
    // period of 0 days: a stored 0 is present and is set as 0, while a null takes the other
    // branch.
    if (row.contains(DrugColumns::kDomesticSlaughterWithholdingDaysColumnName))
        drug.setDomesticSlaughterWithholdingDays(row.value(DrugColumns::kDomesticSlaughterWithholdingDaysColumnName).toInt());
    else
        drug.setNoDomesticSlaughterWithholdingDays();
    if (row.contains(DrugColumns::kExportSlaughterWithholdingDaysColumnName))
        drug.setExportSlaughterWithholdingDays(row.value(DrugColumns::kExportSlaughterWithholdingDaysColumnName).toInt());
    else
        drug.setNoExportSlaughterWithholdingDays();
    m_cache.insert(id, drug);
    return drug;
}

// Deleted drugs are found as well, since the query does not look at the deleted flag. load()
// relies on this to restore a deleted drug instead of making a second one of the same name.
Drug DrugManager::getDrug(const QString& name)
{
    // The statement is prepared on the first call and kept; later calls just bind another name,
    // which spares the parsing when a long document looks up each of its drugs.
    if (!m_idByNameQuery) {
        m_idByNameQuery = std::make_unique<QSqlQuery>(SqlUtils::parameterizedQuery(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1;")
                .arg(DrugColumns::kDrugIdColumnName, Database::kDrugAttributeTableName, DrugColumns::kNameColumnName),
            name));
    } else {
        // An empty name is bound as NULL, and since a comparison with NULL is not true in SQL, it
        // matches no row.
        m_idByNameQuery->bindValue(0, name.isEmpty() ? QVariant(QVariant::String) : QVariant(name));
    }
    bool ok = false;
    const qint64 id = SqlUtils::execSqlScalarInteger64Query(*m_idByNameQuery, &ok);
    // The flag, not the number, decides whether a drug was found, so a failed query is not taken
    // for an id.
    return ok ? getDrug(static_cast<long long>(id)) : Drug::null();
}

bool DrugManager::drugExists(const QString& name)
{
    const QString statement = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?;")
                                  .arg(Database::kDrugAttributeTableName, DrugColumns::kNameColumnName);
    // Counts deleted drugs too, so a name stays taken after its drug has been marked as deleted.
    return SqlUtils::execSqlScalarInteger64Query(SqlUtils::parameterizedQuery(statement, name)) > 0;
}

QList<Drug> DrugManager::allDrugs(bool excludeDeleted)
{
    QList<Drug> drugs;
    const QList<qint64> ids = Singleton<DrugAttributeTableModel>::instance().primaryKeys();
    // Each drug comes through the cache, so after refresh() the first listing reads every row once
    // and later ones read just the list of ids.
    for (qint64 id : ids) {
        const Drug drug = getDrug(static_cast<long long>(id));
        if (!excludeDeleted || !drug.isDeleted())
            drugs.append(drug);
    }
    return drugs;
}

Drug DrugManager::newDrug()
{
    Drug drug;
    QSet<QString> names;
    for (const Drug& cached : qAsConst(m_cache))
        names.insert(cached.name());
    for (int n = 1;; ++n) {
        const QString name = QCoreApplication::translate("Treatment", "New Treatment %1").arg(n);
        if (!names.contains(name)) {
            drug.setDrugName(name);
            break;
        }
    }
    return makeDrug(drug, nullptr);
}

Drug DrugManager::makeDrug(Drug drug, bool* saved)
{
    const qint64 id = Singleton<DrugAttributeTableModel>::instance().addRecord();
    // On this way out *saved is left untouched, so a caller that reads it has to set it
    // beforehand, as load() does.
    if (id < 0) {
        QLOG(Log::Error | Log::Db) << "DrugManager::newDrug - no row for a new drug";
        return Drug::null();
    }
    // The id must be set before the fields are made, because their names are built from it.
    drug.setDrugId(id);
    drug.setIsDeleted(false);
    // The drug is returned with its id even when its columns could not be written; that case shows
    // in *saved alone.
    const bool written = _realizeDrug(drug);
    if (saved)
        *saved = written;
    return drug;
}

bool DrugManager::saveDrug(const Drug& drug)
{
    // Days that are not set are passed as a null integer and not as 0, so that getDrug() finds the
    // column absent and again reports no period.
    const QVariant noDays(QVariant::Int);
    // The deleted flag is not among these columns: markDrugAsDeleted() writes it. The cache below
    // does take the flag from the given drug, so a caller must have it set to what the row holds.
    const AVMap values{
        {DrugColumns::kNameColumnName, drug.name()},
        {DrugColumns::kTypeColumnName, drug.type()},
        {DrugColumns::kDosageColumnName, drug.dosage()},
        {DrugColumns::kUnitsColumnName, drug.units()},
        {DrugColumns::kIsProrataColumnName, drug.isProRata() ? QStringLiteral("true") : QStringLiteral("false")},
        {DrugColumns::kDomesticSlaughterWithholdingDaysColumnName,
         drug.hasDomesticSlaughterWithholdingDays() ? QVariant(drug.domesticSlaughterWithholdingDays()) : noDays},
        {DrugColumns::kExportSlaughterWithholdingDaysColumnName,
         drug.hasExportSlaughterWithholdingDays() ? QVariant(drug.exportSlaughterWithholdingDays()) : noDays},
        {DrugColumns::kDescriptionColumnName, drug.description()},
        {DrugColumns::kDosageIncrementColumnName, drug.dosageIncrement()}};
    // Cache, labels and listeners follow only a row that was written: a
    // failed write must not show values the database does not hold.
    if (!Singleton<DrugAttributeTableModel>::instance().updateRow(drug.drugId(), values)) {
        QLOG(Log::Error | Log::Db) << "DrugManager::saveDrug - drug row not written" << drug.drugId();
        return false;
    }
    m_cache.insert(drug.drugId(), drug);
    // The labels contain the drug's name, so a renamed drug needs all five of them again. Fields
    // that do not exist are passed over.
    for (const DrugFieldTemplate& field : drugFieldTemplates())
        _renameDrugField(drug, field.suffix, drugFieldLabel(field, drug));
    // A document saves them once, for all its drugs.
    if (inDocument())
        m_document.settingsChanged = true;
    else
        QuorvelApp::instance().saveCurrentSettings();
    const QString description = generateTreatmentDescription(drug);
    for (const FieldPtr& field : {drug.dosageField(), drug.batchField(), drug.expiryField()}) {
        if (field)
            field->setDescription(description);
    }
    emit drugUpdated(drug);
    return true;
}

void DrugManager::markDrugAsDeleted(Drug* drug, bool deleted)
{
    QV_ASSERT(drug);
    // Visibility is switched before the flag is written, and in a document it is just noted for
    // the end. The caller's Drug is changed along with the cached one, so both carry the new flag
    // when the signals go out.
    setDrugVisibity(*drug, !deleted);
    Singleton<DrugAttributeTableModel>::instance().markDrugAsDeleted(drug->drugId(), deleted);
    drug->setIsDeleted(deleted);
    m_cache.insert(drug->drugId(), *drug);
    if (deleted)
        emit drugDeleted(*drug);
    else
        emit drugUpdated(*drug);
    // A restored drug doses itself again only when its dosage field says so.
    setStateMachineAutoCalculation(*drug, !deleted && drugAutoCalculation(*drug));
    if (deleted && TelemetryLogger::exists()) {
        TelemetryLogger::instance().addData(QStringLiteral("name"), drug->name());
        TelemetryLogger::instance().record(QStringLiteral("treatments"), QStringLiteral("treatment deleted"));
    }
}

void DrugManager::refresh()
{
    // Needed whenever rows may have changed other than through this class, a rollback included:
    // getDrug() would otherwise go on answering with the old values.
    m_cache.clear();
}

void DrugManager::beginDocument()
{
    // Only the outermost document starts the deferral; an inner one joins the collection already
    // under way.
    if (m_document.depth++ == 0)
        Singleton<DrugAttributeTableModel>::instance().deferLayoutWidths();
}

void DrugManager::endDocument(bool apply)
{
    QV_ASSERT(m_document.depth > 0);
    if (m_document.depth <= 0)
        return;
    // A refusal sticks: when an inner document ends with false and the outer one with true, the
    // whole is still refused, and nothing collected is applied.
    m_document.refused = m_document.refused || !apply;
    if (--m_document.depth > 0)
        return;
    // Taken first: what the writes below ask is answered by the layouts.
    const Document document = m_document;
    m_document = Document();
    // This has to run for a refused document too, since it is what ends the deferral of widths
    // begun in beginDocument(); the argument decides whether they are applied or dropped.
    Singleton<DrugAttributeTableModel>::instance().endLayoutWidths(!document.refused);
    if (document.refused)
        return;
    IFieldLayoutSetupModel* layouts = drugFieldManager()->layouts();
    // Each run of fields shown, or hidden, together, in the document's order.
    for (int first = 0; first < document.visibility.size();) {
        const bool visible = document.visibility.at(first).second;
        QStringList names;
        int next = first;
        for (; next < document.visibility.size() && document.visibility.at(next).second == visible; ++next)
            names << document.visibility.at(next).first;
        layouts->setFieldsVisible(names, visible);
        first = next;
    }
    // This one announcement stands for those that _addDrugField() held back.
    if (document.typesChanged)
        drugFieldManager()->emitFieldTypeChanged();
    // Within a sliced document the wish to save is only passed on, and endSlicedDocument() acts on
    // it once for all slices. A refused document has returned above and so asks for nothing.
    if (document.settingsChanged && m_slicedDocuments > 0)
        m_slicedSettingsChanged = true;
    else if (document.settingsChanged)
        QuorvelApp::instance().saveCurrentSettings();
    emit documentApplied();
}

void DrugManager::beginSlicedDocument()
{
    // The data table's columns are made again once, after the last slice.
    if (m_slicedDocuments++ == 0) {
        IFieldLayoutSetupModel* layouts = drugFieldManager()->layouts();
        // The object that was told to hold is remembered, so that the release goes to the same
        // one.
        m_heldLayouts = layouts ? layouts->toQObject() : nullptr;
        if (layouts)
            layouts->holdLayoutAnnouncements();
    }
}

void DrugManager::endSlicedDocument()
{
    QV_ASSERT(m_slicedDocuments > 0);
    // A document written while the loop turned between another's slices
    // (a posted one while a favourite is used) leaves the save to the
    // outermost.
    if (m_slicedDocuments <= 0 || --m_slicedDocuments > 0)
        return;
    if (m_heldLayouts) {
        if (auto* layouts = dynamic_cast<IFieldLayoutSetupModel*>(m_heldLayouts.data()))
            layouts->releaseLayoutAnnouncements();
        m_heldLayouts.clear();
    }
    // The wish is cleared below whether or not it is acted on; during a favourite's restore the
    // save is left to the restore, and no old wish carries over into the next document.
    const bool save = m_slicedSettingsChanged && !m_settingsSaveLeftToRestore;
    m_slicedSettingsChanged = false;
    if (save)
        QuorvelApp::instance().saveCurrentSettings();
    emit slicedDocumentEnded();
}

bool DrugManager::deferVisibility(const QStringList& names, bool visible)
{
    // False tells the caller that nothing was noted and that it has to change the layouts itself.
    if (!inDocument())
        return false;
    for (const QString& name : names) {
        // The list keeps every change in order for endDocument(), while the map keeps the latest
        // state of a name for questions asked meanwhile: a field shown and then hidden has two
        // entries in the list and reads as hidden in the map.
        m_document.visibility << qMakePair(name, visible);
        m_document.changedOnForm.insert(name, visible);
    }
    return true;
}

void DrugManager::setDrugVisibity(const Drug& drug, bool visible)
{
    // The dosage field stands for all five fields, which are switched together. A drug already in
    // the wanted state is left alone, without a layout write or a signal.
    if (!drug.dosageField() || drugVisible(drug) == visible)
        return;
    const QStringList names{drug.dosageField()->name(), drug.batchField()->name(), drug.expiryField()->name(),
                            drug.whpField()->name(), drug.esiField()->name()};
    if (!deferVisibility(names, visible)) {
        IFieldLayoutSetupModel* layouts = drugFieldManager()->layouts();
        for (const QString& name : names)
            layouts->setFieldVisible(name, visible);
    }
    // In a document this signal comes before the layouts are changed. A listener that calls
    // drugVisible() still gets the new state, from the changes noted in m_document.
    emit drugVisibilityChanged(drug, visible);
}

namespace {
FieldList dataEntryFormLayout()
{
    return drugFieldManager()->layouts()->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
}

bool shownOn(FieldList& layout, const Drug& drug)
{
    if (!drug.dosageField())
        return false;
    const QSharedPointer<LayoutField> entry = layout.field(drug.dosageField()->name(), false);
    return entry && entry->visible();
}

// The form's fields by name, shown or not. The first entry of a name counts,
// as FieldList::field finds it.
QHash<QString, bool> shownByName(const FieldList& layout)
{
    QHash<QString, bool> shown;
    for (const QSharedPointer<LayoutField>& entry : layout) {
        const FieldPtr field = entry ? entry->field() : FieldPtr();
        if (field && !shown.contains(field->name()))
            shown.insert(field->name(), entry->visible());
    }
    return shown;
}
} // namespace

bool DrugManager::shownInDocument(const QString& name)
{
    // The document's own changes take precedence over the form as it was read, since the layouts
    // do not show them until the end.
    const auto changed = m_document.changedOnForm.constFind(name);
    if (changed != m_document.changedOnForm.cend())
        return changed.value();
    // Nothing but the document changes the layouts while it is written.
    if (!m_document.formRead) {
        // The snapshot lives in m_document and goes with it when the outermost document ends, so
        // each slice reads the form anew and sees what was applied before it. A name missing from
        // it counts as hidden.
        m_document.form = shownByName(dataEntryFormLayout());
        m_document.formRead = true;
    }
    return m_document.form.value(name, false);
}

bool DrugManager::drugVisible(const Drug& drug)
{
    if (!drug.dosageField())
        return false;
    if (inDocument())
        return shownInDocument(drug.dosageField()->name());
    FieldList layout = dataEntryFormLayout();
    return shownOn(layout, drug);
}

QList<Drug> DrugManager::visibleDrugs()
{
    if (inDocument()) {
        QList<Drug> visible;
        for (const Drug& drug : allDrugs(true)) {
            if (drug.dosageField() && shownInDocument(drug.dosageField()->name()))
                visible << drug;
        }
        return visible;
    }
    // Checking the form's layout costs as much as the catalogue is long: it
    // is read once for all the drugs, not once for each.
    const QHash<QString, bool> shown = shownByName(dataEntryFormLayout());
    QList<Drug> visible;
    for (const Drug& drug : allDrugs(true)) {
        if (drug.dosageField() && shown.value(drug.dosageField()->name(), false))
            visible << drug;
    }
    return visible;
}

void DrugManager::setDrugRepeat(const Drug& drug, bool repeat)
{
    if (!drug.dosageField())
        return;
    drug.dosageField()->setCanRepeat(repeat);
    drugFieldManager()->saveField(drug.dosageField());
}

bool DrugManager::drugRepeat(const Drug& drug)
{
    return drug.dosageField() && drug.dosageField()->canRepeat();
}

void DrugManager::setDrugAutoCalculation(const Drug& drug, bool autoCalculation)
{
    if (!drug.dosageField())
        return;
    drug.dosageField()->setCanAutoCalculate(autoCalculation);
    drugFieldManager()->saveField(drug.dosageField());
    // The setting is saved in the field first, so it holds for later sessions even when no state
    // machine is there to be told.
    setStateMachineAutoCalculation(drug, autoCalculation);
}

bool DrugManager::drugAutoCalculation(const Drug& drug)
{
    return drug.dosageField() && drug.dosageField()->canAutoCalculate();
}

QString DrugManager::generateTreatmentDescription(Drug drug) const
{
    return drug.description().isEmpty() ? drug.defaultSummary() : drug.description();
}

void DrugManager::setStateMachineAutoCalculation(const Drug& drug, bool autoCalculation)
{
    // Without a naming service or a machine there is no one to tell, which is not an error: the
    // dosage field keeps the setting. The value is passed under that field's name.
    if (!drug.dosageField() || !INamingService::isActive())
        return;
    // The machine's buffer exists once the machine does.
    auto* found = INamingService::instance()->resolve(SM::ISessionStateMachine::Name());
    if (!found)
        return;
    auto* machine = asserting_cast<SM::ISessionStateMachine*>(found);
    if (machine)
        machine->setAutoCalData(AVMap{{drug.dosageField()->name(), autoCalculation}});
}

bool DrugManager::_realizeDrug(const Drug& drug)
{
    QStringList made;
    // The fields come before saveDrug(), which labels and describes them and passes over those it
    // cannot find. A field that could not be made is left out of the names to show, and the others
    // go on.
    for (const DrugFieldTemplate& field : drugFieldTemplates()) {
        const QString name =
            _addDrugField(drug, field.suffix, drugFieldLabel(field, drug), static_cast<int>(field.type), field.repeat);
        if (!name.isEmpty())
            made << name;
    }
    // Shown together: each layout is checked and written once for the drug,
    // not once for each of its fields (in a document, once for all its drugs).
    if (!deferVisibility(made, true))
        drugFieldManager()->layouts()->setFieldsVisible(made, true);
    // After a successful write listeners get drugUpdated, sent by saveDrug(), before drugInserted.
    const bool saved = saveDrug(drug);
    emit drugInserted(drug);
    return saved;
}

QString DrugManager::_addDrugField(const Drug& drug, const QString& suffix, const QString& label, int type,
                                   bool repeat)
{
    IFieldManager* fields = drugFieldManager();
    const QString name = fieldutils::generateCustomDrugFieldName(drug.drugId(), suffix);
    const FieldPtr field = fields->addNamedField(FieldLocation::TreatmentTable, name);
    if (!field) {
        QLOG(Log::Error | Log::Db) << "DrugManager::_addDrugField - field not created" << name;
        return QString();
    }
    field->setLabel(label);
    // A field that already has the wanted type takes the other branch and leaves typesChanged
    // alone, so a document that changes no type makes no announcement at its end.
    if (inDocument() && field->type() != static_cast<FieldType>(type)) {
        // The machine starts its animal again for each change of a field's
        // type: told once for all the document's new fields, at its end.
        const QSignalBlocker quiet(fields->toQObject());
        field->setType(static_cast<FieldType>(type));
        m_document.typesChanged = true;
    } else {
        field->setType(static_cast<FieldType>(type));
    }
    field->setCanRepeat(repeat);
    fields->saveField(field);
    return name;
}

void DrugManager::_renameDrugField(const Drug& drug, const QString& suffix, const QString& label)
{
    IFieldManager* fields = drugFieldManager();
    const FieldPtr field = fields->getField(fieldutils::generateCustomDrugFieldName(drug.drugId(), suffix), true);
    if (!field)
        return;
    field->setLabel(label);
    fields->saveField(field);
}

bool DrugManager::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    // Drugs belong to favourites only; for other documents having nothing to write counts as
    // success.
    if (!isFavourite)
        return true;
    QDomElement root = document.createElement(rootNode());
    QDomElement drugs = document.createElement(QStringLiteral("Drugs"));
    // Deleted drugs are left out, so a favourite can add or restore drugs on another unit but does
    // not delete any there.
    for (Drug drug : allDrugs(true))
        drug.save(drugs, document, true);
    root.appendChild(drugs);
    parent.appendChild(root);
    return true;
}

bool DrugManager::load(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    if (!isFavourite)
        return true;
    // The whole list is read and filtered before the first write, so an unusable entry is skipped
    // instead of failing the slice it would have been in.
    const QList<Drug> drugs = favouriteDrugs(container, node);
    // Saved in the middle of the restore, the settings would hold the
    // favourite's drugs on the form and nothing else of it, for a power cut
    // or a later refusal to leave.
    const QScopedValueRollback<bool> saveLeft(m_settingsSaveLeftToRestore,
                                              m_settingsSaveLeftToRestore || (container && container->isRestoring()));
    // The same document path as a posted one: a favourite carries the whole
    // catalogue of the unit that saved it, and drug by drug each drug read
    // the catalogue, wrote the layouts and saved the settings, so that a
    // favourite of a few hundred drugs held the unit for minutes.
    DrugDocumentWriter writer(this, "DrugManager::load");
    const int code = writer.write(drugs.size(), 1, [this, &drugs](int index) {
        Drug loaded = drugs.at(index);
        // Looked up at its turn: the catalogue may change between slices.
        Drug existing = getDrug(loaded.name());
        // Three cases follow: an unknown name is made new, an existing drug in use stays as it is
        // and the favourite's values for it are ignored, and a deleted one is restored with the
        // favourite's values.
        if (existing.drugId() == -1) {
            // Made as it is: its fields are labelled and its row written
            // once, not first as a new drug and then again.
            bool saved = false;
            return makeDrug(loaded, &saved).drugId() != -1 && saved ? 0 : 1;
        }
        if (!existing.isDeleted())
            return 0;
        markDrugAsDeleted(&existing, false);
        // The restored drug keeps its old id, so its row is overwritten and its existing fields
        // and treatments still belong to it. The flag is set as well because saveDrug() puts this
        // Drug into the cache.
        loaded.setDrugId(existing.drugId());
        loaded.setIsDeleted(false);
        return saveDrug(loaded) ? 0 : 1;
    });
    if (code != 0) {
        QLOG(Log::Error | Log::Favs) << "DrugManager::load - the favourite's drugs were not all written:"
                                     << writer.drugsWritten() << "of" << drugs.size();
        // The container is optional, and the whole element is noted even if earlier slices were
        // committed and their drugs remain.
        if (container)
            container->noteElementNotStored(rootNode());
        return false;
    }
    return true;
}

QList<Drug> DrugManager::favouriteDrugs(FavouriteContainer* container, const QDomNode& node)
{
    QList<Drug> drugs;
    QSet<QString> names;
    for (QDomElement list = node.firstChildElement(QStringLiteral("Drugs")); !list.isNull();
         list = list.nextSiblingElement(QStringLiteral("Drugs"))) {
        for (QDomElement element = list.firstChildElement(QStringLiteral("Drug")); !element.isNull();
             element = element.nextSiblingElement(QStringLiteral("Drug"))) {
            Drug loaded;
            if (!loaded.load(container, element, true))
                continue;
            // A favourite is outside input: the name must suit the screens'
            // editor.
            loaded.setDrugName(loaded.name().trimmed());
            // The length is checked after trimming, so surrounding blanks do not count against the
            // limit, and a name of blanks alone is refused as empty.
            if (loaded.name().isEmpty() || loaded.name().size() > kMaxFavouriteNameLength) {
                QLOG(Log::Warning | Log::Favs) << "DrugManager::load - drug skipped, unusable name" << loaded.name();
                continue;
            }
            // A name given again would find the drug its first made.
            if (names.contains(loaded.name()))
                continue;
            names.insert(loaded.name());
            drugs << loaded;
        }
    }
    return drugs;
}
