/*
 * Builds the table behind the field show/hide screen: a fixed run of built-in field names with the
 * user-defined fields sorted into groups between them, each row holding its field and whether the
 * data-entry form shows it. Rows are rebuilt as a whole from the field manager and the form's
 * layout, at construction and when the layouts report an inserted field. Ticking goes the other
 * way: setData() changes the row's flag and passes it on to the layouts. Labels and descriptions
 * are not copied but read from the field on request, so a change of either needs only a
 * dataChanged for its cell.
 */
#include "mvp/datafieldshowhidesetup/datafieldshowhidesetupmodel.h"

#include "database/animaltablemodel.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "field/fieldmanager.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Null while no application object exists; callers test the result, so the model can be built
// without one and then stays empty.
IFieldManager* showHideFieldManager()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
}

IFieldLayoutSetupModel* showHideLayouts()
{
    IFieldManager* manager = showHideFieldManager();
    return manager ? manager->layouts() : nullptr;
}

// Ascending by long label in the user's locale; the order of equal labels
// is left open.
void showHideSortByFieldLabel(QList<FieldPtr>& fields)
{
    std::sort(fields.begin(), fields.end(), [](const FieldPtr& a, const FieldPtr& b) {
        // The comparison must stay strictly "less than": std::sort needs false for equal labels,
        // and "<= 0" would be undefined behaviour.
        return QString::localeAwareCompare(a->longLabel(), b->longLabel()) < 0;
    });
}

void showHideAppendNames(QStringList& names, const QList<FieldPtr>& fields)
{
    for (const FieldPtr& field : fields)
        names.append(field->name());
}

// A weight column no record fills has nothing to show as a previous value;
// a failed count counts as none.
bool showHideWeightColumnHasValues(const QString& column)
{
    const WeightTableModel* weights = WeightTableModel::_instance;
    return weights && weights->nonNullCount(column) > 0;
}

} // namespace

DataFieldShowHideSetupModel::DataFieldShowHideSetupModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    IFieldManager* manager = showHideFieldManager();
    // The signals belong to the concrete classes, not to the interfaces, hence the way through
    // toQObject(). qobject_cast passes null on, so a missing manager or another implementation
    // just leaves the model without that connection.
    if (auto* fields = qobject_cast<FieldManager*>(manager ? manager->toQObject() : nullptr))
        connect(fields, &FieldManager::fieldLabelChanged, this, &DataFieldShowHideSetupModel::eh_fieldLabelChanged);
    IFieldLayoutSetupModel* shared = showHideLayouts();
    if (auto* layouts = qobject_cast<FieldLayoutSetupModel*>(shared ? shared->toQObject() : nullptr))
        connect(layouts, &FieldLayoutSetupModel::dataEntryFormFieldLayoutInserted, this,
                &DataFieldShowHideSetupModel::eh_newFieldInserted);
    _reloadRowData();
}

// Works in three steps: collect the user-defined fields, split them into five groups sorted by
// label, then lay out the built-in names with the groups between them. Without a field manager the
// groups are empty and the built-in names still come back.
QStringList DataFieldShowHideSetupModel::orderedFieldNames()
{
    QList<FieldPtr> idFields;
    QList<FieldPtr> relationalFields;
    QList<FieldPtr> historicFields;
    QList<FieldPtr> animalFields;
    QList<FieldPtr> weightFields;
    if (IFieldManager* manager = showHideFieldManager()) {
        // Only fields stored with the animal or with the weight record qualify; a user-defined
        // field located anywhere else never reaches the list.
        const QList<FieldPtr> custom = manager->getFields([](const FieldPtr& field) {
            return field && (field->location() == FieldLocation::AnimalTable || field->location() == FieldLocation::WeightTable)
                   && field->isUserDefined();
        });
        // Each field joins the first group it matches.
        for (const FieldPtr& field : custom) {
            // The order of the tests decides where a field goes. An ID-type field in the weight
            // table lands in idFields, not weightFields, because the ID test comes first; location
            // counts only for fields that are neither ID, relational nor historic.
            if (field->isIDType())
                idFields.append(field);
            else if (field->type() == FieldType::Relational)
                relationalFields.append(field);
            else if (field->type() == FieldType::Historic)
                historicFields.append(field);
            else if (field->location() == FieldLocation::AnimalTable)
                animalFields.append(field);
            else
                weightFields.append(field);
        }
    }
    // Pointers are listed because a braced list of the groups themselves would hold const copies,
    // and the sorting has to reach the originals.
    for (QList<FieldPtr>* group : {&idFields, &relationalFields, &historicFields, &animalFields, &weightFields})
        showHideSortByFieldLabel(*group);

    // From here the order of the appends is the row order on the screen, and it differs from the
    // order in which the groups are tested above: animal and weight fields come before relational
    // and historic ones.
    QStringList names{AnimalTableModel::kVIDColumnName, AnimalTableModel::kEIDColumnName};
    showHideAppendNames(names, idFields);
    names << AnimalTableModel::kBreedColumnName << AnimalTableModel::kDOBColumnName
          << AnimalTableModel::kDOFStartDateColumnName;
    showHideAppendNames(names, animalFields);
    showHideAppendNames(names, weightFields);
    names << WeightTableModel::kOffspringCountColumnName << AnimalTableModel::kDamVIDColumnName
          << AnimalTableModel::kDamEIDColumnName;
    showHideAppendNames(names, relationalFields);
    showHideAppendNames(names, historicFields);
    names << WeightTableModel::kDailyWeightGainColumnName << WeightTableModel::kOverallDailyWeightGainColumnName
          << WeightTableModel::kWeightGainColumnName << WeightTableModel::kOverallWeightGainColumnName
          << WeightTableModel::kGainDaysColumnName << WeightTableModel::kTotalDaysColumnName
          << WeightTableModel::kAgeColumnName << WeightTableModel::kRecalcDraftDirectionColumnName
          << WeightTableModel::kCarcassWeightColumnName << WeightTableModel::kDOFColumnName
          << AnimalTableModel::kEarliestDomesticSlaughterDateColumnName
          << AnimalTableModel::kEarliestExportSlaughterDateColumnName << WeightTableModel::kTargetWeightColumnName
          << WeightTableModel::kTargetWeightDifferenceColumnName << WeightTableModel::kTargetWeightPercentageColumnName
          << WeightTableModel::kDaysToWeightColumnName << WeightTableModel::kWeightOnDateColumnName;
    names << SessionTableModel::kSessionNameColumnName << fieldnames::kSessionAnimalDataTable
          << SessionTableModel::kSessionCountColumnName << SessionTableModel::kSessionAverageColumnName
          << SessionTableModel::kSessionTotalColumnName << SessionTableModel::kSessionMinColumnName
          << SessionTableModel::kSessionMaxColumnName;
    names << WeightTableModel::kPreviousWeightColumnName << WeightTableModel::kPreviousWeightGainColumnName
          << WeightTableModel::kPreviousDailyWeightGainColumnName;
    // Counted when the list is built. A first fleece weight recorded later brings the row in at
    // the next reload, not at once; the same holds for velvet below.
    if (showHideWeightColumnHasValues(WeightTableModel::kFleeceWeightColumnName))
        names << WeightTableModel::kPreviousFleeceWeightColumnName;
    if (showHideWeightColumnHasValues(WeightTableModel::kVelvetWeightColumnName))
        names << WeightTableModel::kPreviousVelvetWeightColumnName;
    names << WeightTableModel::kGroupCountColumnName;
    return names;
}

// Emits no model signal itself. Whoever calls it with a view attached must wrap it in the matching
// begin/end calls, as eh_newFieldInserted() does; the constructor needs none, since no view can be
// attached yet.
void DataFieldShowHideSetupModel::_reloadRowData()
{
    const QStringList names = orderedFieldNames();
    // Cleared before the manager is checked, so a failed reload leaves an empty table and not
    // stale rows.
    m_rows.clear();
    IFieldManager* manager = showHideFieldManager();
    IFieldLayoutSetupModel* layouts = showHideLayouts();
    if (!manager || !layouts) {
        QLOG(Log::Warning | Log::Win) << "DataFieldShowHideSetupModel::_reloadRowData - no field manager";
        return;
    }
    FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
    for (const QString& name : names) {
        RowData row;
        row.field = manager->getField(name, true);
        // Names the manager doesn't know are dropped, which gives two rules: row.field is never
        // null, so the accessors use it unchecked, and a row number is not a position in
        // orderedFieldNames(). With names A, B, C and B unknown, C is row 1.
        if (!row.field)
            continue;
        const QSharedPointer<LayoutField> entry = form.field(name, false);
        // A field with no entry in the form's layout counts as hidden.
        row.shown = entry && entry->visible();
        m_rows.append(row);
    }
}

// Reads the layout afresh on each call, so flags() follows a change of the arrow without the model
// being told of it. No layouts means no arrow.
bool DataFieldShowHideSetupModel::draftArrowShown()
{
    IFieldLayoutSetupModel* layouts = showHideLayouts();
    if (!layouts)
        return false;
    FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
    const QSharedPointer<LayoutField> arrow = form.field(fieldnames::kDraftArrow, false);
    return arrow && arrow->visible();
}

int DataFieldShowHideSetupModel::rowCount(const QModelIndex& /*parent*/) const
{
    return m_rows.size();
}

int DataFieldShowHideSetupModel::columnCount(const QModelIndex& /*parent*/) const
{
    return ColumnCount;
}

QVariant DataFieldShowHideSetupModel::data(const QModelIndex& index, int role) const
{
    // Lets through columns 0 to 2 only, which is why the default branch below can stand for the
    // description column. An index kept from before a reload may point past the end, hence the row
    // check.
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() < ShowColumn
        || index.column() > DescriptionColumn)
        return QVariant();
    const RowData& row = m_rows.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case ShowColumn:
            return row.shown;
        case NameColumn:
            return row.field->longLabel();
        default:
            return row.field->description();
        }
    }
    // Null fonts give an invalid QVariant, which leaves the view to its own default font.
    if (role == Qt::FontRole) {
        AbstractFontFactory* fonts = FontFactory::current();
        if (!fonts)
            return QVariant();
        return index.column() == DescriptionColumn ? fonts->dataFieldShowHideSetupModelDescriptionFont()
                                                   : fonts->dataFieldShowHideSetupModelUsualFont();
    }
    return QVariant();
}

bool DataFieldShowHideSetupModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Accepts an edit of the Show column under EditRole only, although the flag is read under
    // DisplayRole; a CheckStateRole write is refused.
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() != ShowColumn || role != Qt::EditRole)
        return false;
    RowData& row = m_rows[index.row()];
    const bool shown = value.toBool();
    // Returning false for an unchanged value keeps a repeated tick from touching the layouts,
    // repainting the cell or being recorded in telemetry a second time.
    if (shown == row.shown)
        return false;
    row.shown = shown;
    // The layouts are updated before dataChanged goes out, so a listener that reads them in
    // response finds the new visibility.
    if (IFieldLayoutSetupModel* layouts = showHideLayouts())
        layouts->setFieldVisible(row.field, shown);
    emit dataChanged(index, index);
    if (Singleton<TelemetryLogger>::exists()) {
        TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
        telemetry.addData(QStringLiteral("field"), fieldName(index.row()));
        telemetry.record(QStringLiteral("config"),
                         shown ? QStringLiteral("field enabled") : QStringLiteral("field disabled"));
    }
    return true;
}

QVariant DataFieldShowHideSetupModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Rows have no header text, and roles other than DisplayRole are left to the view's defaults.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case ShowColumn:
        return QCoreApplication::translate("Settings_Weigh", "Show", "Header");
    case NameColumn:
        return QCoreApplication::translate("Settings_Weigh", "Name", "Header");
    case DescriptionColumn:
        return QCoreApplication::translate("Settings_Weigh", "Description", "Header");
    default:
        return QVariant();
    }
}

Qt::ItemFlags DataFieldShowHideSetupModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return Qt::NoItemFlags;
    Qt::ItemFlags result;
    // Only the Show cell is editable and enabled; the two text cells can carry the selection flag
    // but not ItemIsEnabled.
    if (index.column() == ShowColumn)
        result = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    else if (index.column() == NameColumn || index.column() == DescriptionColumn)
        result = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    else
        return Qt::NoItemFlags;
    // "Session animals" and the draft arrow share the form's place: while
    // the arrow is shown the row cannot be ticked.
    if (fieldName(index.row()) == fieldnames::kSessionAnimalDataTable && draftArrowShown())
        result &= ~Qt::ItemIsUserCheckable;
    return result;
}

// An invalid row such as -1 gives an empty name, so the presenter can pass the view's current row
// straight in, even when nothing is selected.
QString DataFieldShowHideSetupModel::fieldName(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).field->name() : QString();
}

QString DataFieldShowHideSetupModel::fieldLabel(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).field->longLabel() : QString();
}

QString DataFieldShowHideSetupModel::fieldDescription(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).field->description() : QString();
}

// Answers from the flag held in the row, not from the layouts, so it reflects the last reload or
// setData().
bool DataFieldShowHideSetupModel::fieldIsShown(int row) const
{
    return row >= 0 && row < m_rows.size() && m_rows.at(row).shown;
}

bool DataFieldShowHideSetupModel::fieldHasSetup(int row) const
{
    return row >= 0 && row < m_rows.size() && m_rows.at(row).field->hasSetup();
}

// Linear search returning the first match, or -1. Rows move at a reload, so look the row up by
// name each time and don't keep the number.
int DataFieldShowHideSetupModel::rowIndex(const QString& name) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).field->name() == name)
            return row;
    }
    return -1;
}

void DataFieldShowHideSetupModel::eh_fieldDescriptionChanged(QString name, QString /*description*/)
{
    const int row = rowIndex(name);
    if (row >= 0)
        emit dataChanged(index(row, DescriptionColumn), index(row, DescriptionColumn));
}

// Only the cell is refreshed; the rows are not sorted again. A custom field renamed from "Alpha"
// to "Zulu" keeps its place in its group until the next reload. A null field is treated like an
// unknown one.
void DataFieldShowHideSetupModel::eh_fieldLabelChanged(FieldPtr field)
{
    const int row = field ? rowIndex(field->name()) : -1;
    if (row >= 0)
        emit dataChanged(index(row, NameColumn), index(row, NameColumn));
}

void DataFieldShowHideSetupModel::eh_newFieldInserted(int row)
{
    beginInsertRows(QModelIndex(), row, row);
    // Has to happen before endInsertRows(), which emits rowsInserted: the presenter answers that
    // by moving the focus to the new row, and the rebuilt rows must be in place by then.
    _reloadRowData();
    endInsertRows();
}
