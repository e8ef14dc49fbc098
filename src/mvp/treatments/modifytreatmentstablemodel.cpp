/*
 * Feeds a three-column table from a private list of row copies, filled once from the drug manager
 * and then changed by its signals. A tick in the Show column does not touch that list: setData
 * passes the wish to the manager, and the visibility slot stores the outcome. The lookup methods
 * at the end let callers turn a name, a drug or a row number into row data without going through
 * QModelIndex.
 */
#include "mvp/treatments/modifytreatmentstablemodel.h"

#include "drugs/drugmanager.h"
#include "logging/telemetrylogger.h"
#include "mvp/treatments/treatmentcontextactions.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"

#include <QCoreApplication>

namespace {

IDrugManager* listDrugManager()
{
    return TreatmentScreens::drugManager();
}

} // namespace

ModifyTreatmentsTableModel::ModifyTreatmentsTableModel()
    : QAbstractTableModel(nullptr)
{
    // Without a drug manager the model stays empty and unconnected, and no later signal can fill
    // it.
    IDrugManager* drugs = listDrugManager();
    if (!drugs)
        return;
    // The signals are taken from the concrete DrugManager, while the rows are read through the
    // IDrugManager interface, hence the two lookups.
    if (DrugManager* manager = Singleton<QuorvelApp>::instance()._drugManager()) {
        connect(manager, &DrugManager::drugInserted, this, &ModifyTreatmentsTableModel::eh_drugInserted);
        connect(manager, &DrugManager::drugUpdated, this, &ModifyTreatmentsTableModel::eh_drugUpdated);
        connect(manager, &DrugManager::drugDeleted, this, &ModifyTreatmentsTableModel::eh_drugDeleted);
        connect(manager, &DrugManager::drugVisibilityChanged, this,
                &ModifyTreatmentsTableModel::eh_drugVisibiltyChanged);
    }
    const QList<Drug> all = drugs->allDrugs(true);
    for (const Drug& drug : all) {
        // Skipping deleted drugs means a row number is not a position in allDrugs(), so later
        // calls find a drug by the id kept in its row.
        if (!drug.isDeleted())
            m_rows << rowFor(drug, drugs->drugVisible(drug));
    }
}

ModifyTreatmentsTableModel::RowData ModifyTreatmentsTableModel::rowFor(const Drug& drug, bool shown)
{
    RowData row;
    row.drugId = drug.drugId();
    row.name = drug.name();
    row.shown = shown;
    IDrugManager* drugs = listDrugManager();
    // The generated description needs the manager; without one the drug's own description stands
    // in.
    row.description = drugs ? drugs->generateTreatmentDescription(drug) : drug.description();
    return row;
}

int ModifyTreatmentsTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children, so the answer is 0.
    return parent.isValid() ? 0 : m_rows.size();
}

int ModifyTreatmentsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ModifyTreatmentsTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() < ShowColumn
        || index.column() > DescriptionColumn)
        return QVariant();
    const RowData& row = m_rows.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case ShowColumn:
            // The flag leaves as a bool under DisplayRole. Nothing is returned for
            // Qt::CheckStateRole, so the view needs a delegate that draws the box from this value.
            return row.shown;
        case NameColumn:
            return row.name;
        default:
            return row.description;
        }
    }
    if (role == Qt::FontRole) {
        AbstractFontFactory* fonts = FontFactory::current();
        if (!fonts)
            return QVariant();
        return index.column() == DescriptionColumn ? fonts->dataFieldShowHideSetupModelDescriptionFont()
                                                   : fonts->dataFieldShowHideSetupModelUsualFont();
    }
    return QVariant();
}

Qt::ItemFlags ModifyTreatmentsTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return Qt::NoItemFlags;
    if (index.column() == ShowColumn)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    if (index.column() == NameColumn || index.column() == DescriptionColumn)
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    return Qt::NoItemFlags;
}

QVariant ModifyTreatmentsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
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

bool ModifyTreatmentsTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only an edit of the Show column is accepted; another column or role is refused before the
    // manager is asked.
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() != ShowColumn || role != Qt::EditRole)
        return false;
    IDrugManager* drugs = listDrugManager();
    if (!drugs)
        return false;
    const Drug drug = drugs->getDrug(m_rows.at(index.row()).drugId);
    // A drug marked as deleted is set to hidden even if the value asks to show it. The true
    // returned next means that the request was passed on.
    drugs->setDrugVisibity(drug, drug.isDeleted() ? false : value.toBool());
    return true;
}

// The match is exact and case-sensitive, the first hit wins, and -1 means no such row.
int ModifyTreatmentsTableModel::rowIndex(const QString& name) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).name == name)
            return row;
    }
    return -1;
}

int ModifyTreatmentsTableModel::rowIndex(const Drug& drug) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).drugId == drug.drugId())
            return row;
    }
    return -1;
}

QString ModifyTreatmentsTableModel::treatmentName(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).name : QString();
}

QString ModifyTreatmentsTableModel::treatmentDescription(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).description : QString();
}

bool ModifyTreatmentsTableModel::treatmentIsShown(int row) const
{
    return row >= 0 && row < m_rows.size() && m_rows.at(row).shown;
}

// Gives -1 for a row outside the list, the same value that a fresh RowData carries as its id.
qint64 ModifyTreatmentsTableModel::treatmentDrugId(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).drugId : -1;
}

void ModifyTreatmentsTableModel::eh_drugInserted(Drug drug)
{
    IDrugManager* drugs = listDrugManager();
    // The new drug goes to the end. With 4 rows present the announced range is 4 to 4, which must
    // be given to beginInsertRows before the list grows.
    const int row = m_rows.size();
    beginInsertRows(QModelIndex(), row, row);
    m_rows << rowFor(drug, drugs && drugs->drugVisible(drug));
    endInsertRows();
}

void ModifyTreatmentsTableModel::eh_drugUpdated(Drug /*drug*/)
{
    // An edited drug shows its new texts when the list is built again.
}

void ModifyTreatmentsTableModel::eh_drugDeleted(Drug drug)
{
    const int row = rowIndex(drug.name());
    if (row < 0)
        return;
    // Views need the announcement while the row still exists, so the removal sits between the
    // begin and end calls.
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

void ModifyTreatmentsTableModel::eh_drugVisibiltyChanged(Drug drug, bool visible)
{
    const int row = rowIndex(drug);
    if (row >= 0) {
        // The check box that changed already shows the new state.
        m_rows[row] = rowFor(drug, visible);
    }
    // The event is recorded even when the drug has no row here, and skipped when no telemetry
    // logger exists.
    if (Singleton<TelemetryLogger>::exists()) {
        TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
        telemetry.addData(QStringLiteral("name"), drug.name());
        telemetry.addData(QStringLiteral("visible"), visible);
        telemetry.record(QStringLiteral("treatments"), QStringLiteral("treatment visibility changed"));
    }
}
