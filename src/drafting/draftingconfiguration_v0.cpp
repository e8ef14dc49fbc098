// The reader of the version-0 drafting element that earlier software wrote:
// values in child elements, rules as n-way lower limits on one field or as a
// single-field or multi-criteria rule table.

#include "drafting/draftingconfiguration.h"

#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "settings/favouritecontainer.h"

namespace {

const QString kIsDraftingEnabled = QStringLiteral("isDraftingEnabled");
const QString kV0DraftingMode = QStringLiteral("draftingMode");
const QString kArrowsButtonSelected = QStringLiteral("arrowsButtonSelected");
const QString kV0NoEIDDirection = QStringLiteral("noEIDDirection");
const QString kIsSingleFieldDrafting = QStringLiteral("isSingleFieldDrafting");
const QString kIsMultiDrafting = QStringLiteral("isMultiDrafting");
const QString kSingleFieldRuleTable = QStringLiteral("singleFieldRuleTable");
const QString kMultiCriteriaRuleTable = QStringLiteral("multiCriteriaRuleTable");
const QString kDraftBy = QStringLiteral("draftBy");
const QString kNWayDrafting = QStringLiteral("nWayDrafting");
const QString kLowerLimits = QStringLiteral("lowerLimits");
const QString kDirections = QStringLiteral("directions");
// Version 0 wrote the operator untranslated.
const QString kLegacyLessThan = QStringLiteral("(Less than)");
const char* const kReaderSignature = "virtual bool DraftingConfiguration::load_v0(FavouriteContainer*, QDomNode, bool)";
// Floor for the stored way count, so a missing, zero or negative count still yields two ways.
constexpr int kMinimumWays = 2;
// A rule table must hold these rows on top of one row per way: three ways need 3 + 2 = 5 rows.
constexpr int kHeaderRows = 2;

// What the version-0 element says about the rules.
struct LegacyRules {
    bool single = false;
    bool multi = false;
    QString draftBy;
    int ways = kMinimumWays;
    QVector<double> lowerLimits;
    QVector<QString> directions;
    DraftingConfiguration::RuleTable singleTable;
    DraftingConfiguration::RuleTable multiTable;
};

} // namespace

// Collects the child elements first and picks the rule source only after the loop, so their order
// in the element does not matter. Returns false only when the ranges name a field that cannot be
// found; an element without usable rules is logged and still counts as loaded.
bool DraftingConfiguration::load_v0(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    m_visualisation = DRAFTING_SIMPLE;
    LegacyRules legacy;
    const QString containerName = container ? container->name() : QString();

    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // Comments and text between the elements convert to a null element and are skipped.
        const QDomElement element = child.toElement();
        if (element.isNull())
            continue;
        const QString name = element.tagName();
        if (name == kIsDraftingEnabled) {
            restore(element, m_draftingEnabled);
        } else if (name == kV0DraftingMode) {
            QString mode;
            restore(element, mode);
            fromString(mode, m_draftMode);
        } else if (name == kArrowsButtonSelected) {
            restore(element, m_usesArrows);
        } else if (name == kV0NoEIDDirection) {
            restore(element, m_noEIDDirection);
        } else if (name == kIsSingleFieldDrafting) {
            restore(element, legacy.single);
        } else if (name == kIsMultiDrafting) {
            restore(element, legacy.multi);
        } else if (name == kSingleFieldRuleTable || name == kMultiCriteriaRuleTable) {
            const bool single = name == kSingleFieldRuleTable;
            RuleTable& table = single ? legacy.singleTable : legacy.multiTable;
            restore(element, table);
            if (isFavourite) {
                // False also covers a table that was repaired by padding, so the log entry shows
                // the table as it is after the repair. This must run before the labels are
                // translated, because it settles which header cell is the last.
                if (!_fixLegacyDraftRuleTable(table)) {
                    QLOG(Log::System) << kReaderSignature << (name + QStringLiteral(" node unmatched columns"))
                                      << containerName << table;
                }
                // Favourites name the criteria by label.
                translateLegacyTableLabels(table, !single);
            }
        } else if (name == kDraftBy) {
            restore(element, legacy.draftBy);
        } else if (name == kNWayDrafting) {
            restore(element, legacy.ways);
        } else if (name == kLowerLimits) {
            restore(element, legacy.lowerLimits);
        } else if (name == kDirections) {
            restore(element, legacy.directions);
        }
    }

    const int ways = qMax(legacy.ways, kMinimumWays);
    // The flags take precedence over the n-way ranges, and the single-field table wins when both
    // flags are set.
    if (legacy.single || legacy.multi) {
        m_visualisation = legacy.single ? DRAFTING_SIMPLE : DRAFTING_MULTI;
        RuleTable table = legacy.single ? legacy.singleTable : legacy.multiTable;
        // A table with another row count is dropped whole rather than cut to size. With ways = 3,
        // a table of 4 rows is cleared and the rules are set from an empty table.
        if (table.size() != ways + kHeaderRows)
            table.clear();
        m_rules = table;
        return true;
    }
    if (!legacy.draftBy.isEmpty())
        return rulesFromRanges(legacy.draftBy, ways, legacy.lowerLimits, legacy.directions, isFavourite);
    QLOG(Log::Warning | Log::Favs) << "Invalid draft configuration";
    return true;
}

// N-way ranges: way i covers lowerLimits[i] up to below lowerLimits[i + 1];
// the last way takes everything else.
bool DraftingConfiguration::rulesFromRanges(const QString& draftBy, int ways, const QVector<double>& lowerLimits,
                                            const QVector<QString>& directions, bool isFavourite)
{
    FieldPtr field = m_fieldManager ? m_fieldManager->getField(draftBy, false) : FieldPtr();
    // The name is tried first for both kinds of configuration; the label is a fallback for
    // favourites only.
    if (!field && isFavourite && m_fieldManager)
        field = m_fieldManager->getFieldByLabel(draftBy);
    if (!field) {
        QLOG(Log::Warning | Log::Favs) << "Unable to restore favourite, " << draftBy << " does not exist.";
        return false;
    }
    // Earlier versions always wrote a limit and a direction per way.
    if (directions.isEmpty() || directions.size() < ways - 1 || lowerLimits.size() < ways) {
        QLOG(Log::Warning | Log::Favs) << "Invalid draft configuration";
        return true;
    }
    // Each rule holds just an upper bound. With ways = 3 and lowerLimits 0, 40, 50 the rules are
    // "below 40", "below 50" and a last one without a limit. A value of 30 meets the first two, so
    // the ranges depend on the rules being tried in this order. lowerLimits[0] is never read, so
    // the first way also takes values below it.
    for (int i = 0; i < ways - 1; ++i) {
        DraftRule rule = m_rules.newDraftRule();
        rule.fromDraftValue(directions.at(i));
        DraftCondition& condition = rule.conditions().first();
        condition.setField(field);
        condition.setOperatorText(kLegacyLessThan);
        condition.setValue(QVariant(lowerLimits.at(i + 1)));
        m_rules.rules() << rule;
    }
    // No field, operator or value is set here, which makes this the rule for whatever the limits
    // above let through.
    DraftRule last = m_rules.newDraftRule();
    last.fromDraftValue(directions.last());
    m_rules.rules() << last;
    return true;
}

// Returns true only for a table that is not empty and has rows of equal length. A false result
// leaves either a padded header or an empty table.
bool DraftingConfiguration::_fixLegacyDraftRuleTable(RuleTable& table)
{
    if (table.isEmpty())
        return false;
    bool consistent = true;
    for (const QVector<QString>& row : table)
        consistent = consistent && row.size() == table.first().size();
    if (consistent)
        return true;
    if (table.size() > 1 && table.at(0).size() < table.at(1).size()) {
        // Blank cells go in before the last header cell, so that cell stays last. A header A, B, D
        // over a row of five cells becomes A, B, blank, blank, D. qMax keeps the index at 0 when
        // the header starts out empty.
        QVector<QString>& header = table[0];
        while (header.size() < table.at(1).size())
            header.insert(qMax(0, header.size() - 1), QString());
        return false;
    }
    // Reached when the header is not shorter than the second row, or when the table has one row
    // less than that comparison needs. The empty table then fails the row count check in load_v0.
    table.clear();
    return false;
}

void DraftingConfiguration::translateLegacyTableLabels(RuleTable& table, bool keepLastCell) const
{
    if (table.isEmpty())
        return;
    QVector<QString>& header = table[0];
    // The last header cell of a multi-criteria table is left as it stands: of four cells, the
    // first three are translated. An empty header gives -1 here and the loop does not run.
    const int count = keepLastCell ? header.size() - 1 : header.size();
    for (int column = 0; column < count; ++column) {
        // An empty cell names no field, whatever labels the fields have.
        if (header.at(column).isEmpty())
            continue;
        const FieldPtr field = m_fieldManager ? m_fieldManager->getFieldByLabel(header.at(column)) : FieldPtr();
        // A label that matches no field becomes blank, so no untranslated label is left where a
        // field name is expected.
        header[column] = field ? field->name() : QString();
    }
}
