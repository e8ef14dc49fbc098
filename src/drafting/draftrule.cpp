/*
 * Holds one rule's direction, label and conditions, tests them against an animal and stores them
 * as an XML element. The conditions do the testing and store themselves as children of that
 * element. How direction and label are joined into a draft value and split again is left to
 * DraftingModel.
 */
#include "drafting/draftrule.h"

#include "drafting/draftingmodel.h"
#include "logging/debuglogger.h"

namespace {
const QString kRuleVersion = QStringLiteral("version");
const QString kDirection = QStringLiteral("direction");
const QString kLabel = QStringLiteral("label");
} // namespace

DraftRule::DraftRule(IFieldManager* fieldManager)
    : m_fieldManager(fieldManager)
{
    QV_ASSERT(m_fieldManager);
    // Code that wants only its own conditions has to clear this blank one first, as load_v0()
    // does.
    m_conditions << newDraftCondition();
}

QString DraftRule::rootNode() const
{
    return kRootNode;
}

DraftCondition DraftRule::newDraftCondition() const
{
    return DraftCondition(m_fieldManager);
}

QString DraftRule::draftValue() const
{
    // Gives an empty but not null string, which differs from the null string draftDirection()
    // returns for a rule that does not hold.
    if (m_direction.isEmpty() && m_label.isEmpty())
        return QStringLiteral("");
    return _createValueFromDirectionAndLabel(m_direction, m_label);
}

void DraftRule::fromDraftValue(const QString& value)
{
    // Both parts are read by index, so the split has to yield at least two, also for an empty
    // value.
    const QStringList parts = _directionParts(value);
    m_direction = parts.at(0);
    m_label = parts.at(1);
}

QString DraftRule::draftDirection(IFieldValueModel* fieldValues, ILiveWeightModel* liveWeight,
                                  AbstractFeature* dailyGain, long long animalId, long long weightId,
                                  long long sessionId) const
{
    // Every condition is evaluated, also after one has failed.
    bool allHold = true;
    for (const DraftCondition& condition : m_conditions) {
        if (!condition.conditionSatisfied(fieldValues, liveWeight, dailyGain, animalId, weightId, sessionId))
            allHold = false;
    }
    return allHold ? draftValue() : QString();
}

bool DraftRule::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    QDomElement element = document.createElement(rootNode());
    element.setAttribute(kRuleVersion, QStringLiteral("0"));
    // Escaped as the reader unescapes them, so that "^" and "&" read back as written.
    QString direction = m_direction;
    QString label = m_label;
    element.setAttribute(kDirection, escape(direction));
    element.setAttribute(kLabel, escape(label));
    for (DraftCondition condition : m_conditions)
        condition.save(element, document, isFavourite);
    parent.appendChild(element);
    return true;
}

bool DraftRule::load(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    // Every version so far reads as version 0.
    return load_v0(container, node, isFavourite);
}

bool DraftRule::load_v0(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    // Drops the constructor's blank condition, and also the conditions of an earlier load, which
    // would otherwise pile up.
    m_conditions.clear();
    const QDomElement element = node.toElement();
    QString direction = element.attribute(kDirection);
    QString label = element.attribute(kLabel);
    m_direction = unescape(direction);
    m_label = unescape(label);
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // Child nodes of other names are passed over, not treated as errors.
        if (child.nodeName() != DraftCondition::kRootNode)
            continue;
        DraftCondition condition = newDraftCondition();
        // A condition that reports failure is not added, and the rule itself still counts as
        // loaded.
        if (condition.load(container, child, isFavourite))
            m_conditions << condition;
    }
    return true;
}

QString DraftRule::_createValueFromDirectionAndLabel(const QString& direction, const QString& label)
{
    return DraftingModel::valueFromDirectionAndLabel(direction, label);
}

QString DraftRule::_createValueFromDirectionAndLabel(const QStringList& parts)
{
    return DraftingModel::valueFromDirectionAndLabel(parts);
}

QStringList DraftRule::_directionParts(const QString& value)
{
    return DraftingModel::directionParts(value);
}

QString DraftRule::_direction(const QString& value)
{
    return DraftingModel::direction(value);
}

QString DraftRule::_label(const QString& value)
{
    return DraftingModel::label(value);
}
