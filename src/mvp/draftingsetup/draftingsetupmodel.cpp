/*
 * Describes and edits the drafting setup through one source, the rule list of the base
 * configuration. Criteria, directions, way counts and the table form are worked out from it at
 * each call; the class holds no copy of its own. Editing methods change the rules in place through
 * the reference from draftingRules() and then call saveSettingsAndEmitSignal(), which the base's
 * changed() signal reaches too. The table readers share one layout: criterion names in row 0,
 * operators in row 1, rules from kFirstRuleRow on, with the draft value in the last cell.
 */
#include "mvp/draftingsetup/draftingsetupmodel.h"

#include "database/weighttablemodel.h"
#include "drafting/direction.h"
#include "drafting/draftingmodel.h"
#include "features/featuresmodel.h"
#include "logging/debuglogger.h"
#include "mvp/datafieldshowhidesetup/datafieldshowhidesetupmodel.h"
#include "platform/systemclock.h"
#include "security/isecuritymanager.h"
#include "field/ifieldmanager.h"
#include "startup/quorvelapp.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QDebug>

namespace {


// Dereferences the application's feature model, so both must exist before the drafting mode or the
// number of ways is asked for.
const IFeaturesModel& features()
{
    return *QuorvelApp::instance().featureModel();
}

} // namespace

DraftingSetupModel::DraftingSetupModel(IFieldManager* fieldManager, QObject* parent)
    : DraftingConfiguration(fieldManager, parent)
{
    // A virtual slot: the silent copy's override is the one called.
    connect(this, &DraftingConfiguration::changed, this, &DraftingSetupModel::saveSettingsAndEmitSignal);
}

// Virtual, so a subclass can silence every announcement made through it, including those of the
// editing methods below.
void DraftingSetupModel::saveSettingsAndEmitSignal()
{
    emit draftingCriteriaChanged();
}

bool DraftingSetupModel::isDraftingUsingRuleTable() const
{
    return isMultiDrafting() || isSingleFieldDrafting();
}

DraftingSetupModel::RuleTable DraftingSetupModel::draftingRuleTable() const
{
    // The flag decides whether the table is produced for arrows or for pen numbers.
    return draftingRules().asVectorVector(usesArrows());
}

DraftingSetupModel::RuleTable DraftingSetupModel::asVectorVector() const
{
    return draftingRuleTable();
}

void DraftingSetupModel::fromVectorVector(const RuleTable& table)
{
    // Replaces all the rules and announces it even when the new table equals the old one.
    draftingRules() = table;
    saveSettingsAndEmitSignal();
}

QStringList DraftingSetupModel::draftByOptionList() const
{
    return {WeightTableModel::kWeightColumnName, WeightTableModel::kDailyWeightGainColumnName};
}

bool DraftingSetupModel::isValidDraftByOption(const QString& name) const
{
    return draftByOptionList().contains(name);
}

QStringList DraftingSetupModel::weightCriteriaList() const
{
    return {WeightTableModel::kWeightColumnName,
            WeightTableModel::kCarcassWeightColumnName,
            WeightTableModel::kWeightGainColumnName,
            WeightTableModel::kDailyWeightGainColumnName,
            WeightTableModel::kOverallWeightGainColumnName,
            WeightTableModel::kOverallDailyWeightGainColumnName};
}

bool DraftingSetupModel::isDraftByWeightCriteria()
{
    // Filled but not read: the list method requires somewhere to put the operator types.
    QList<AbstractTypeOperator::OperatorType> operators;
    const QStringList weightCriteria = weightCriteriaList();
    for (const QString& criterion : draftingRuleTableCriteriaList(&operators)) {
        if (weightCriteria.contains(criterion))
            return true;
    }
    return false;
}

QStringList DraftingSetupModel::draftingRuleTableCriteriaList(QList<AbstractTypeOperator::OperatorType>* operators) const
{
    QV_ASSERT(operators);
    const RuleTable table = draftingRuleTable();
    // Needs both heading rows and a direction column beyond the criteria; otherwise there is
    // nothing to read and operators keeps its old content.
    if (table.size() < DraftingRules::kFirstRuleRow || table.at(0).size() <= DraftingRules::kMaxCriteria)
        return {};
    QStringList criteria;
    QList<AbstractTypeOperator::OperatorType> types;
    // Unused columns are kept as empty names, so a position in the list is also the column number
    // in the table.
    for (int column = 0; column < DraftingRules::kMaxCriteria; ++column) {
        criteria << table.at(0).at(column);
        // value() gives an empty string when the operator row is shorter than the name row.
        types << AbstractTypeOperator::mapStringToOperatorType(table.at(1).value(column));
    }
    if (operators)
        *operators = types;
    return criteria;
}

QStringList DraftingSetupModel::draftingRuleTableCriteriaValuesList(const QString& criterion) const
{
    const FieldPtr field = fieldManager() ? fieldManager()->getField(criterion, true) : FieldPtr();
    const bool isDate = field && field->type() == FieldType::Date;
    QList<AbstractTypeOperator::OperatorType> operators;
    // The position found here is used below as the table column.
    const int column = draftingRuleTableCriteriaList(&operators).indexOf(criterion);
    if (column < 0)
        return {};
    const RuleTable table = draftingRuleTable();
    QStringList values;
    for (int row = DraftingRules::kFirstRuleRow; row < table.size(); ++row) {
        // The same test as in translateDraftingRuleTableToDirectionList(), so entry n here belongs
        // to entry n of the direction list.
        if (table.at(row).isEmpty() || table.at(row).last().isEmpty())
            continue;
        QString value = table.at(row).value(column);
        // Resolved at the time of the call, so a list kept past midnight holds the earlier date.
        if (isDate && value == AbstractTypeOperator::kTodayDateString())
            value = SystemClock::now().date().toString(Qt::ISODate);
        values << value;
    }
    return values;
}

QStringList DraftingSetupModel::draftingRuleTablePossibleCriteriaList(ISecurityManager* securityManager,
                                                                      IFieldManager* fieldManager)
{
    QStringList names{WeightTableModel::kWeightColumnName};
    const DataFieldShowHideSetupModel shown(nullptr);
    // Without a field manager the loop does not run and weight is the one candidate left. Session
    // fields are passed over because they do not belong to an animal's record.
    for (int row = 0; fieldManager && row < shown.rowCount(); ++row) {
        const FieldPtr field = fieldManager->getField(shown.fieldName(row), true);
        if (field && field->location() != FieldLocation::SessionTable)
            names.append(field->name());
    }
    // Directions, stamps and group counts come out of the drafting or the session itself, so they
    // are taken out wherever they stood in the list.
    for (const QString& excluded : {WeightTableModel::kDraftDirectionColumnName, WeightTableModel::kDateStampColumnName,
                                    WeightTableModel::kTimeStampColumnName, WeightTableModel::kGroupCountColumnName,
                                    fieldnames::kSessionAnimalDataTable, fieldnames::kDraftArrow})
        names.removeAll(excluded);
    // A missing security manager counts as log-on being off.
    if (!securityManager || !securityManager->isSecurityFeatureEnabled()) {
        names.removeAll(WeightTableModel::kUserColumnName);
        names.removeAll(WeightTableModel::kModifiedCountColumnName);
    }
    return names;
}

QStringList DraftingSetupModel::translateDraftingRuleTableToDirectionList(const RuleTable& table)
{
    QStringList directions;
    for (int row = DraftingRules::kFirstRuleRow; row < table.size(); ++row) {
        // A rule without a draft value leaves no gap: rows ending in "1", "" and "3" give the two
        // entries "1" and "3".
        if (!table.at(row).isEmpty() && !table.at(row).last().isEmpty())
            directions << table.at(row).last();
    }
    return directions;
}

QStringList DraftingSetupModel::draftingRuleTableDirectionList() const
{
    return translateDraftingRuleTableToDirectionList(draftingRuleTable());
}

bool DraftingSetupModel::isMultiDrafting() const
{
    // The stored mode alone is not enough; without the complex drafting feature it is ignored.
    return features().canDoComplexDraft() && draftingVisualisation() == DRAFTING_MULTI;
}

bool DraftingSetupModel::isSingleFieldDrafting() const
{
    // Weight and daily gain also use the simple mode, and what separates them is the field. An
    // empty draftBy() is in neither option and so counts as single field.
    return draftingVisualisation() == DRAFTING_SIMPLE && !draftByOptionList().contains(draftBy());
}

void DraftingSetupModel::setSingleFieldDrafting()
{
    // Stores the mode alone; isSingleFieldDrafting() still depends on the field that setDraftBy()
    // put into the rules.
    storeVisualisation(DRAFTING_SIMPLE);
    saveSettingsAndEmitSignal();
}

void DraftingSetupModel::removeFieldFromAllDraftingRuleTablesAndDisableDraftingIfSingleFieldDrafting(
    const QString& fieldName)
{
    if (fieldName.isEmpty())
        return;
    // Decided before the conditions go: afterwards nothing drafts by the field.
    const bool draftsByFieldAlone = isSingleFieldDrafting() && draftBy() == fieldName;
    bool removed = false;
    for (DraftRule& rule : draftingRules().rules()) {
        QList<DraftCondition>& conditions = rule.conditions();
        // Runs backwards so that removing a condition does not shift the ones still to be checked.
        for (int i = conditions.size() - 1; i >= 0; --i) {
            const FieldPtr field = conditions.at(i).field();
            if (field && field->name() == fieldName) {
                conditions.removeAt(i);
                removed = true;
            }
        }
    }
    if (draftsByFieldAlone && isDraftingEnabled())
        setDraftingEnabled(false);
    if (removed || draftsByFieldAlone)
        saveSettingsAndEmitSignal();
}

QString DraftingSetupModel::draftBy() const
{
    for (const DraftRule& rule : draftingRules().rules()) {
        for (const DraftCondition& condition : rule.conditions()) {
            if (condition.field())
                return condition.field()->name();
        }
    }
    return QString();
}

void DraftingSetupModel::setDraftBy(const QString& fieldName)
{
    // Compares with the first field found, so when that one matches, the conditions of later rules
    // are left as they are.
    if (draftBy() == fieldName)
        return;
    const FieldPtr field = fieldManager() ? fieldManager()->getField(fieldName, true) : FieldPtr();
    for (DraftRule& rule : draftingRules().rules()) {
        // A rule without conditions gets one to carry the field, because draftBy() reads the field
        // from conditions.
        if (rule.conditions().isEmpty()) {
            DraftCondition condition = rule.newDraftCondition();
            condition.setField(field);
            rule.conditions() << condition;
            continue;
        }
        // Only the field is exchanged; operators and values of existing conditions stay.
        for (DraftCondition& condition : rule.conditions())
            condition.setField(field);
    }
    saveSettingsAndEmitSignal();
}

int DraftingSetupModel::nWayDrafting() const
{
    // Rules beyond the device's limit stay in the list but are not counted: 7 rules on a 5-way
    // device give 5.
    return qMin(draftingRules().rules().size(), features().getMaxDraftingWays());
}

void DraftingSetupModel::setNWayDrafting(int ways, bool clearFirst)
{
    // Emptying the list makes the count below 0, so asking for 3 ways of a 3-way setup builds
    // three new rules instead of returning early.
    if (clearFirst)
        draftingRules().rules().clear();
    const int current = draftingRules().rules().size();
    if (ways == current)
        return;
    if (ways < current)
        reduceToWays(ways);
    else
        extendToWays(ways);
    saveSettingsAndEmitSignal();
}

// Keeps the first ways, each with its first condition alone; the last one
// kept becomes the catch-all way.
void DraftingSetupModel::reduceToWays(int ways)
{
    QList<DraftRule>& rules = draftingRules().rules();
    // A negative number is treated as 0 and empties the list.
    const int kept = qMax(ways, 0);
    while (rules.size() > kept)
        rules.removeLast();
    for (DraftRule& rule : rules) {
        while (rule.conditions().size() > 1)
            rule.conditions().removeLast();
    }
    if (rules.isEmpty() || rules.last().conditions().isEmpty())
        return;
    // Without operator and value the way has no limit. Going from 4 ways to 2 keeps rules 0 and 1,
    // and rule 1 loses the limit it had as a middle range.
    DraftCondition& catchAll = rules.last().conditions().first();
    catchAll.setOperatorText(QStringLiteral(""));
    catchAll.setValue(QVariant());
}

void DraftingSetupModel::extendToWays(int ways)
{
    QList<DraftRule>& rules = draftingRules().rules();
    // With no more than one rule there is no last way worth repeating, so the new ones start blank
    // and receive free directions.
    if (rules.size() <= 1) {
        while (rules.size() < ways)
            rules << draftingRules().newDraftRule();
        giveWaysWithoutDirectionOne();
        return;
    }
    // A copy, because appending to the list can move the element a reference would point to.
    const DraftRule model = rules.last();
    while (rules.size() < ways) {
        DraftRule rule = draftingRules().newDraftRule();
        // Added ways repeat direction and label but not the conditions: from 2 ways to 4, rules 2
        // and 3 draft where rule 1 does.
        rule.setDirection(model.direction());
        rule.setLabel(model.label());
        rules << rule;
    }
    giveWaysWithoutDirectionOne();
}

// A way without a direction drafts nowhere (an automatic drafter gets no
// answer): each takes, in order, the first arrows (or pens) that no other way
// has; with more ways than those, they are given again from the first.
void DraftingSetupModel::giveWaysWithoutDirectionOne()
{
    // The order is the order of allocation. Stop is not among them, so no way is given it
    // automatically.
    static const QStringList kArrows = {Direction::kTop, Direction::kLeft, Direction::kRight, Direction::kTopLeft,
                                        Direction::kTopRight};
    QStringList choices = kArrows;
    if (!usesArrows()) {
        choices.clear();
        for (int pen = Direction::kFirstPen; pen <= Direction::kLastPen; ++pen)
            choices << QString::number(pen);
    }
    QList<DraftRule>& rules = draftingRules().rules();
    QStringList free = choices;
    // Directions already in use are taken out before any is handed out, so a later rule's own
    // direction is not given to an earlier one.
    for (const DraftRule& rule : qAsConst(rules))
        free.removeAll(rule.direction());
    int repeated = 0;
    for (DraftRule& rule : rules) {
        if (!rule.direction().isEmpty())
            continue;
        // With arrows and seven rules lacking a direction, the first five take the five arrows;
        // then the free list is empty and the last two get choices 0 and 1, top and left.
        rule.setDirection(free.isEmpty() ? choices.at(repeated++ % choices.size()) : free.takeFirst());
    }
}

QVector<QString> DraftingSetupModel::allRangeDirections() const
{
    QVector<QString> directions;
    for (const DraftRule& rule : draftingRules().rules())
        directions << rule.direction();
    return directions;
}

QString DraftingSetupModel::nThRangeDirection(int n) const
{
    QV_ASSERT(n >= 0);
    const QVector<QString> directions = allRangeDirections();
    // A negative n, besides being asserted against, gives the same default as one past the end.
    return n >= 0 && n < directions.size() ? directions.at(n) : kDefaultLowerRangeDirection;
}

QString DraftingSetupModel::nThRangeDirectionAndLabel(int n) const
{
    QV_ASSERT(n >= 0);
    const QList<DraftRule>& rules = draftingRules().rules();
    return n >= 0 && n < rules.size() ? rules.at(n).draftValue() : kDefaultLowerRangeDirection;
}

QString DraftingSetupModel::mapDirectionStringToDirectionWithLabelString(const QString& direction)
{
    // The list has one entry per rule in rule order, so a position in it is also the rule's
    // number.
    const int index = allRangeDirections().indexOf(direction);
    return index >= 0 ? nThRangeDirectionAndLabel(index) : direction;
}

QStringList DraftingSetupModel::draftingDirections(bool arrows)
{
    QStringList directions;
    if (arrows) {
        // Walks the enumeration by number, so Top to Stop must stay contiguous and in the order
        // the choices are to be offered.
        for (int type = Direction::Top; type <= Direction::Stop; ++type)
            directions << Direction::mapDirectionTypeToString(static_cast<Direction::DirectionType>(type), true);
        return directions;
    }
    for (int pen = Direction::kFirstPen; pen <= Direction::kLastPen; ++pen)
        directions << QString::number(pen);
    // Stop is no pen number and is appended after the pens.
    directions << Direction::kStopForView();
    return directions;
}

void QAbstractItemModelToVVS(const QAbstractItemModel& model, QVector<QVector<QString>>& table)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        QVector<QString> cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            const QVariant data = model.data(model.index(row, column), Qt::DisplayRole);
            // Null data becomes an empty cell rather than being skipped, which keeps each later
            // cell in its column.
            cells << (data.isValid() && !data.isNull() ? data.toString() : QString());
        }
        table << cells;
    }
}

void VVSToQAbstractItemModel(const QVector<QVector<QString>>& table, QAbstractItemModel& model)
{
    for (int row = 0; row < table.size(); ++row) {
        for (int column = 0; column < table.at(row).size(); ++column) {
            const QString& text = table.at(row).at(column);
            // The model is not resized here, so it needs its rows and columns beforehand. A
            // refused cell does not stop the rest from being written.
            if (!model.setData(model.index(row, column), QVariant(text), Qt::DisplayRole))
                qDebug() << "VVSToQAbstractItemModel - failed to setData =" << text << "in model";
        }
    }
}

QDebug operator<<(QDebug debug, const QVector<QVector<QString>>& table)
{
    // Puts the caller's spacing and quoting back on return, since nospace() and noquote() would
    // otherwise stay in force for the rest of the stream.
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "\n ";
    for (const QVector<QString>& row : table) {
        QStringList quoted;
        for (const QString& cell : row)
            quoted << QLatin1Char('"') + cell + QLatin1Char('"');
        debug << "QVector(" << quoted.join(QStringLiteral(", ")) << ")\n";
    }
    return debug;
}
