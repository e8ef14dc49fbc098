/*
 * Every write here follows one sequence: an update is announced beforehand, the row is written,
 * layoutservices is told to forget the drug, and only after a successful write do the layout
 * widths and the closing event follow. The forgetting comes before the success check, so it
 * happens for a failed update too. Between deferLayoutWidths() and endLayoutWidths() the width
 * step merely collects one value per column in m_widestValues, while the row events still go out
 * with each write.
 */
#include "drugs/drugattributetablemodel.h"

#include "database/database.h"
#include "database/databasetable.h"
#include "database/databasetableeventpublisher.h"
#include "database/sqlutils.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutservices.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"

#include <utility>

DrugAttributeTableModel::DrugAttributeTableModel(QObject* parent)
    : QObject(nullptr)
    , m_table(std::make_unique<DatabaseTable>(Database::kDrugAttributeTableName,
                                              QuorvelApp::instance().fieldManager(), nullptr))
{
    Q_UNUSED(parent)
}

DrugAttributeTableModel::~DrugAttributeTableModel() = default;

DatabaseTableEventPublisher* DrugAttributeTableModel::publisher() const
{
    QV_ASSERT(Database::m_instance != nullptr);
    return Database::m_instance->m_drugAttributeTablePublisher;
}

qint64 DrugAttributeTableModel::addRecord()
{
    const qint64 id = SqlUtils::insertEmptyRow(Database::kDrugAttributeTableName, kDrugIdColumnName);
    // Without a row there is no id to announce, so a failed insert raises no event and the caller
    // sees just the -1.
    if (id == -1)
        return -1;
    layoutservices::forgetDrug(id);
    publisher()->raiseRowInserted(id);
    return id;
}

bool DrugAttributeTableModel::updateRow(qint64 id, const AVMap& values)
{
    const QList<QString> columns = values.keys();
    publisher()->raiseRowAboutToUpdate(id, columns);
    const bool written = m_table->updateOneRow(id, values);
    layoutservices::forgetDrug(id);
    if (!written)
        return false;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        adjustLayouts(it.key(), it.value());
    publisher()->raiseRowUpdated(id, columns);
    return true;
}

bool DrugAttributeTableModel::updateRow(qint64 id, const QString& column, const QVariant& value)
{
    publisher()->raiseRowAboutToUpdate(id, {column});
    const bool written = m_table->updateOneField(id, column, value);
    layoutservices::forgetDrug(id);
    if (!written)
        return false;
    adjustLayouts(column, value);
    publisher()->raiseRowUpdated(id, {column});
    return true;
}

bool DrugAttributeTableModel::markDrugAsDeleted(qint64 id, bool deleted)
{
    return updateRow(id, kIsDeletedColumnName, deleted ? QStringLiteral("true") : QStringLiteral("false"));
}

void DrugAttributeTableModel::deferLayoutWidths()
{
    m_widthsDeferred = true;
}

void DrugAttributeTableModel::endLayoutWidths(bool apply)
{
    // The flag must drop before the loop below: adjustLayouts() would otherwise collect the values
    // again instead of widening anything.
    m_widthsDeferred = false;
    // The collection is emptied on both ways out, so that values of a rolled-back document cannot
    // widen columns at the end of the next one.
    const QHash<QString, QVariant> widest = std::exchange(m_widestValues, {});
    if (!apply)
        return;
    for (auto it = widest.cbegin(); it != widest.cend(); ++it)
        adjustLayouts(it.key(), it.value());
}

void DrugAttributeTableModel::adjustLayouts(const QString& column, const QVariant& value)
{
    // A column is only ever widened: its widest value widens it as far as
    // all of them one after another.
    if (m_widthsDeferred) {
        const auto widest = m_widestValues.constFind(column);
        // Width is judged by the number of characters: after "12.5" (4) a "7" is passed over and
        // "100.25" (6) replaces it. Of equally long values the first stays, and a null is not
        // collected.
        if (!value.isNull()
            && (widest == m_widestValues.cend() || value.toString().length() > widest.value().toString().length()))
            m_widestValues.insert(column, value);
        return;
    }
    IFieldManager* fields = QuorvelApp::instance().fieldManager();
    const FieldPtr field = fields->getField(column, true);
    // Every layout (-1) is adjusted: that includes the current session's.
    if (field)
        fields->layouts()->adjustAllLayouts(-1, field, value);
}

AVMap DrugAttributeTableModel::getAllFieldsExceptForeignKeys(qint64 id) const
{
    return m_table->getAllFieldsExceptForeignKeys(id);
}

QList<qint64> DrugAttributeTableModel::primaryKeys() const
{
    return m_table->primaryKeys();
}
