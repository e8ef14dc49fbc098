#pragma once

#include "drafting/abstracttypeoperator.h"
#include "drafting/draftingconfiguration.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class IFieldManager;
class ISecurityManager;

class QAbstractItemModel;
class QDebug;

// The live drafting setup in the operator's terms: what animals are drafted
// by, into how many ways, with which direction and label per way, and the
// rules in their table form. Every change is announced with
// draftingCriteriaChanged(); the settings document is written by the
// application's settings save, not here.
class DraftingSetupModel : public DraftingConfiguration
{
    Q_OBJECT

public:
    DraftingSetupModel(IFieldManager* fieldManager, QObject* parent);

    virtual bool isDraftingUsingRuleTable() const;
    virtual RuleTable draftingRuleTable() const;
    // "weight" and "dailyweightgain".
    virtual QStringList draftByOptionList() const;
    // The table's criterion names (columns 0 to 3) and, through operators,
    // their operator types; empty (operators untouched) without criterion rows.
    virtual QStringList draftingRuleTableCriteriaList(QList<AbstractTypeOperator::OperatorType>* operators) const;
    // The values of one criterion over the rule rows that have a draft value;
    // "(Today)" in a date criterion becomes today's ISO date.
    virtual QStringList draftingRuleTableCriteriaValuesList(const QString& criterion) const;
    virtual QStringList draftingRuleTableDirectionList() const;
    // The weight and gain columns.
    virtual QStringList weightCriteriaList() const;
    virtual bool isDraftByWeightCriteria();
    virtual RuleTable asVectorVector() const;
    virtual void fromVectorVector(const RuleTable& table);
    virtual bool isSingleFieldDrafting() const;
    virtual void setSingleFieldDrafting();
    virtual bool isMultiDrafting() const;
    // The field of the first condition that has one; empty when none has.
    virtual QString draftBy() const;
    virtual void setDraftBy(const QString& fieldName);
    // The number of rules, at most the device's drafting ways.
    virtual int nWayDrafting() const;
    virtual void setNWayDrafting(int ways, bool clearFirst);
    // Every rule's direction code (without label), in rule order.
    virtual QVector<QString> allRangeDirections() const;
    // Entry n of allRangeDirections(); "-3 ()" beyond the rules.
    virtual QString nThRangeDirection(int n) const;
    // The draft value of rule n; "-3 ()" beyond the rules.
    virtual QString nThRangeDirectionAndLabel(int n) const;
    // The draft value of the first rule with that direction, or the code.
    virtual QString mapDirectionStringToDirectionWithLabelString(const QString& direction);

    bool isValidDraftByOption(const QString& name) const;

    // For a field being deleted: no rule keeps a condition on the field any
    // longer, and drafting that was by the field alone is switched off.
    void removeFieldFromAllDraftingRuleTablesAndDisableDraftingIfSingleFieldDrafting(const QString& fieldName);

    // The directions offered for the draft-direction field: the five arrows
    // and the stop text, or the pens "1" to "9" and the stop text.
    static QStringList draftingDirections(bool arrows);
    // The last cell of every rule row that has one, in row order.
    static QStringList translateDraftingRuleTableToDirectionList(const RuleTable& table);
    // The names drafting rules may use as criteria: "weight", then the
    // record fields of the show/hide list in its order; the user and time
    // stamps only while user log-on is in force.
    static QStringList draftingRuleTablePossibleCriteriaList(ISecurityManager* securityManager,
                                                             IFieldManager* fieldManager);

public slots:
    virtual void saveSettingsAndEmitSignal();

signals:
    void draftingCriteriaChanged();

private:
    void reduceToWays(int ways);
    void extendToWays(int ways);
    void giveWaysWithoutDirectionOne();
};

// The cells of an item model (display role, empty for invalid or null data)
// appended to a rule table, one row per model row.
void QAbstractItemModelToVVS(const QAbstractItemModel& model, QVector<QVector<QString>>& table);
// Offers every cell of the table to the model; refusals are logged.
void VVSToQAbstractItemModel(const QVector<QVector<QString>>& table, QAbstractItemModel& model);
// A rule table, one row per line.
QDebug operator<<(QDebug debug, const QVector<QVector<QString>>& table);
