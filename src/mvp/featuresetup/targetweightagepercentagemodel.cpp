/*
 * Presents two parallel lists of the field settings, ages and fractions, as an editable table.
 * Nothing is cached: data() fetches the lists on each call, and setData() copies both, changes one
 * entry and writes both back. Percentages are stored as fractions from 0 to 1 and are multiplied
 * or divided by 100 only at this border. A reset signal from the settings makes the attached views
 * read everything again.
 */
#include "mvp/featuresetup/targetweightagepercentagemodel.h"

#include "fieldsetup/ifieldsettingsmodel.h"
#include "logging/debuglogger.h"

namespace {

constexpr double kPercent = 100.0;
constexpr int kAgeColumn = 0;
constexpr int kColumns = 2;

// A whole number, the "%" signs left out; nothing for any other text.
bool wholeNumber(const QVariant& value, int* number)
{
    QString text = value.toString();
    // The sign is removed because data() shows it: "65%" and "65 %" both give 65, whereas "65.5%"
    // is refused.
    text.remove(QLatin1Char('%'));
    bool ok = false;
    *number = text.trimmed().toInt(&ok, 10);
    return ok;
}

} // namespace

TargetWeightAgePercentageModel::TargetWeightAgePercentageModel(IFieldSettingsModel* settings, QObject* parent)
    : QAbstractTableModel(parent)
    , m_settings(settings)
{
    QV_ASSERT(m_settings);
    connect(m_settings, &IFieldSettingsModel::targetWeightPercentagesReset, this,
            &TargetWeightAgePercentageModel::eh_dataReset);
}

int TargetWeightAgePercentageModel::rowCount(const QModelIndex& parent) const
{
    // The ages alone set the number of rows. A table model has no children, hence 0 below a valid
    // parent.
    return parent.isValid() ? 0 : m_settings->targetWeightAges().size();
}

int TargetWeightAgePercentageModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant TargetWeightAgePercentageModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    const int row = index.row();
    if (index.column() == kAgeColumn) {
        const QVector<int> ages = m_settings->targetWeightAges();
        return row < ages.size() ? ages.at(row) : 0;
    }
    const QVector<double> fractions = m_settings->targetWeightPercentages();
    // The lists may differ in length: a row without a fraction shows 0%.
    const double fraction = row < fractions.size() ? fractions.at(row) : 0.0;
    // arg() writes six significant digits by default, which hides binary rounding: 0.57 times 100
    // is slightly below 57 but appears as "57%".
    return QStringLiteral("%1%").arg(fraction * kPercent);
}

bool TargetWeightAgePercentageModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    if (!index.isValid())
        return false;
    QVector<int> ages = m_settings->targetWeightAges();
    QVector<double> fractions = m_settings->targetWeightPercentages();
    const int row = index.row();
    // An entry is changed only where both lists reach, so the pair written back keeps its lengths.
    if (row >= ages.size() || row >= fractions.size())
        return false;
    // Only whole numbers are taken: anything else keeps the old value.
    int number = 0;
    if (!wholeNumber(value, &number) || number < 0)
        return false;
    if (index.column() == kAgeColumn) {
        ages[row] = number;
    } else {
        const double fraction = number / kPercent;
        // 100 becomes 1.0 and is accepted; 101 becomes 1.01 and is refused before anything is
        // stored.
        if (fraction > 1)
            return false;
        fractions[row] = fraction;
    }
    m_settings->setTargetWeightBreedAgePercentages(ages, fractions);
    // Sent after the settings are written, since views answer it by calling data(), which reads
    // from there.
    emit dataChanged(index, index);
    return true;
}

QVariant TargetWeightAgePercentageModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == kAgeColumn ? QStringLiteral("Months") : QStringLiteral("Percentage");
}

Qt::ItemFlags TargetWeightAgePercentageModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

void TargetWeightAgePercentageModel::eh_dataReset()
{
    // There is no own data to renew between the two calls. A full reset also covers a changed
    // number of rows, which dataChanged would not.
    beginResetModel();
    endResetModel();
}
