/*
 * Holds the drafting setup and moves it to and from its XML element, with the rules kept in a
 * DraftingRules member. load() empties the rules and picks a reader by version; load_v1 fills the
 * settings, appends the rules and then runs two repairs for simple range setups. toXML and fromXML
 * wrap save and load in a temporary document, in the favourite form. Setters emit changed(), but
 * load_v1 and cloneFrom write the members directly, so a caller that wants listeners told has to
 * call notifyConfigurationChanged().
 */
#include "drafting/draftingconfiguration.h"

#include "database/weighttablemodel.h"
#include "drafting/abstracttypeoperator.h"
#include "settings/favouritecontainer.h"

#include <QDomDocument>
#include <QTextStream>

namespace {

const QString kConfigurationVersion = QStringLiteral("version");
const QString kDraftingEnabled = QStringLiteral("draftingEnabled");
const QString kConfigurationDraftingMode = QStringLiteral("draftingMode");
const QString kDraftVisualisation = QStringLiteral("draftVisualisation");
const QString kDraftArrows = QStringLiteral("draftArrows");
const QString kConfigurationNoEIDDirection = QStringLiteral("noEIDDirection");
constexpr int kCurrentVersion = 1;
constexpr int kTwoWays = 2;
constexpr int kDraftingXmlIndent = 1;

// A text's position is the number of its DraftMode: toString indexes the list with the enum and
// fromString casts the index back. The order here must follow the enum.
const QStringList& draftModeTexts()
{
    static const QStringList texts{
        QStringLiteral("DRAFTING_MANUAL"),
        QStringLiteral("DRAFTING_AUTO_NO_ID"),
        QStringLiteral("DRAFTING_AUTO_WITH_ID"),
        QStringLiteral("DRAFTING_AUTO_WITH_ID_TIMEOUT"),
    };
    return texts;
}

// Tied by position to DraftVisualisation in the same way.
const QStringList& visualisationTexts()
{
    static const QStringList texts{
        QStringLiteral("DRAFTING_SIMPLE"),
        QStringLiteral("DRAFTING_MULTI"),
        QStringLiteral("DRAFTING_RULES"),
    };
    return texts;
}

QString draftingBoolText(bool value)
{
    QString text = value ? QStringLiteral("true") : QStringLiteral("false");
    return FavouriteClient::escape(text);
}

// Empty text, "0" and "false" in any case are false; a missing attribute too.
bool attributeBool(const QDomElement& element, const QString& name)
{
    QString text = element.attribute(name);
    FavouriteClient::unescape(text);
    // Whatever is not listed as false is true, so "1" and "true" but also "no" read as true.
    return !(text.isEmpty() || text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

// Judges a rule by its first condition alone. A true result also tells _fixTwoWaysDrafting_v1 that
// a first condition exists before it calls first().
bool isRangeColumn(const DraftRule& rule)
{
    if (rule.conditions().isEmpty() || !rule.conditions().first().field())
        return false;
    const QString column = rule.conditions().first().field()->dbColumn();
    return column == WeightTableModel::kWeightColumnName || column == WeightTableModel::kDailyWeightGainColumnName;
}

} // namespace

DraftingConfiguration::DraftingConfiguration(IFieldManager* fieldManager, QObject* parent)
    : QObject(parent)
    , m_rules(fieldManager)
    , m_fieldManager(fieldManager)
{
}

QString DraftingConfiguration::rootNode() const
{
    return kRootNode;
}

void DraftingConfiguration::setDraftingEnabled(bool enabled)
{
    // A listener that writes the current value back ends here instead of announcing the change
    // again.
    if (m_draftingEnabled == enabled)
        return;
    m_draftingEnabled = enabled;
    notifyConfigurationChanged();
}

void DraftingConfiguration::setDraftingMode(DraftMode mode)
{
    if (m_draftMode == mode)
        return;
    m_draftMode = mode;
    notifyConfigurationChanged();
}

void DraftingConfiguration::setDraftingVisualisation(DraftVisualisation visualisation)
{
    m_visualisation = visualisation;
    notifyConfigurationChanged();
}

void DraftingConfiguration::setUsesArrows(bool arrows)
{
    if (m_usesArrows == arrows)
        return;
    m_usesArrows = arrows;
    notifyConfigurationChanged();
}

void DraftingConfiguration::setNoEIDDirection(const QString& direction)
{
    if (m_noEIDDirection == direction)
        return;
    m_noEIDDirection = direction;
    notifyConfigurationChanged();
}

void DraftingConfiguration::notifyConfigurationChanged()
{
    emit changed();
}

DraftingConfiguration::RuleTable DraftingConfiguration::asVecVecStr()
{
    return m_rules.asVectorVector(usesArrows());
}

void DraftingConfiguration::cloneFrom(const DraftingConfiguration& other)
{
    // Copied member by member, as a QObject cannot be copied whole. A new member must be added
    // here too, or the target keeps its old value.
    m_fieldManager = other.m_fieldManager;
    m_draftingEnabled = other.m_draftingEnabled;
    m_draftMode = other.m_draftMode;
    m_visualisation = other.m_visualisation;
    m_usesArrows = other.m_usesArrows;
    m_noEIDDirection = other.m_noEIDDirection;
    m_rules = other.m_rules;
}

QString DraftingConfiguration::toString(DraftMode mode)
{
    // A mode outside the list gives an empty string.
    return draftModeTexts().value(mode);
}

QString DraftingConfiguration::toString(DraftVisualisation visualisation)
{
    return visualisationTexts().value(visualisation);
}

void DraftingConfiguration::fromString(const QString& text, DraftMode& mode)
{
    // Unknown or missing text leaves the mode as it was before the call, so loading over a used
    // configuration keeps its present mode and not the default.
    const int index = draftModeTexts().indexOf(text);
    if (index >= 0)
        mode = static_cast<DraftMode>(index);
}

void DraftingConfiguration::fromString(const QString& text, DraftVisualisation& visualisation)
{
    const int index = visualisationTexts().indexOf(text);
    if (index >= 0)
        visualisation = static_cast<DraftVisualisation>(index);
}

bool DraftingConfiguration::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    QDomElement element = document.createElement(rootNode());
    element.setAttribute(kConfigurationVersion, QString::number(kCurrentVersion));
    element.setAttribute(kDraftingEnabled, draftingBoolText(m_draftingEnabled));
    element.setAttribute(kConfigurationDraftingMode, toString(m_draftMode));
    element.setAttribute(kDraftVisualisation, toString(m_visualisation));
    element.setAttribute(kDraftArrows, draftingBoolText(m_usesArrows));
    QString direction = m_noEIDDirection;
    element.setAttribute(kConfigurationNoEIDDirection, escape(direction));
    // Rules are written in list order and load_v1 appends them in document order, so the order
    // survives a save and load.
    for (DraftRule rule : m_rules.rules())
        rule.save(element, document, isFavourite);
    parent.appendChild(element);
    return true;
}

bool DraftingConfiguration::load(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    // The reader for version 1 appends to the list, so without this a setup of three rules loaded
    // twice would hold six.
    m_rules.rules().clear();
    // A missing, unreadable or unknown version reads as version 0.
    const int version = node.toElement().attribute(kConfigurationVersion, QStringLiteral("0")).toInt();
    if (version == kCurrentVersion)
        return load_v1(container, node, isFavourite);
    return load_v0(container, node, isFavourite);
}

bool DraftingConfiguration::load_v1(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    const QDomElement element = node.toElement();
    m_draftingEnabled = attributeBool(element, kDraftingEnabled);
    fromString(element.attribute(kConfigurationDraftingMode), m_draftMode);
    fromString(element.attribute(kDraftVisualisation), m_visualisation);
    m_usesArrows = attributeBool(element, kDraftArrows);
    QString direction = element.attribute(kConfigurationNoEIDDirection);
    m_noEIDDirection = unescape(direction);

    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.nodeName() != DraftRule::kRootNode)
            continue;
        DraftRule rule = m_rules.newDraftRule();
        // A rule that does not load is left out; the others still load and the result stays true.
        if (rule.load(container, child, isFavourite))
            m_rules.rules() << rule;
    }
    // Both repairs need the complete list, as they look at the number of rules or at the last one.
    _fixTwoWaysDrafting_v1();
    if (m_visualisation == DRAFTING_SIMPLE && !m_rules.rules().isEmpty())
        _fixSimpleDrafting_v1();
    return true;
}

// Two-way ranges on the weight or the daily gain were saved with a limit on
// the second way too; the second way takes everything the first does not.
void DraftingConfiguration::_fixTwoWaysDrafting_v1()
{
    QList<DraftRule>& rules = m_rules.rules();
    if (rules.size() != kTwoWays || m_visualisation != DRAFTING_SIMPLE)
        return;
    if (!isRangeColumn(rules.at(0)) || !isRangeColumn(rules.at(1)))
        return;
    DraftCondition& condition = rules[1].conditions().first();
    // With an empty operator the condition no longer compares. If the first way is less than 50, a
    // weight of 60 fails there and is met here.
    condition.setOperatorText(QStringLiteral(""));
    condition.setValue(QVariant());
}

// Range setups saved with empty operators: every way but the last is a
// less-than limit, the last way takes the rest.
void DraftingConfiguration::_fixSimpleDrafting_v1()
{
    QList<DraftRule>& rules = m_rules.rules();
    if (m_visualisation != DRAFTING_SIMPLE || rules.isEmpty())
        return;
    // One empty operator anywhere starts the repair. A repaired setup still has one in its last
    // way, and going through again gives the same result.
    bool anyEmpty = false;
    for (const DraftRule& rule : rules) {
        for (const DraftCondition& condition : rule.conditions())
            anyEmpty = anyEmpty || condition.operatorText().isEmpty();
    }
    if (!anyEmpty)
        return;
    // Three ways with limits 30, 50 and 70 and no operators become less than 30, less than 50, and
    // a last way without operator or value.
    for (DraftRule& rule : rules) {
        for (DraftCondition& condition : rule.conditions()) {
            if (condition.operatorText().isEmpty())
                condition.setOperatorText(AbstractTypeOperator::kLessThanOperatorString());
        }
    }
    // The loop above may have just made the last way a less-than limit; that is undone for its
    // first condition, while further conditions keep theirs.
    QList<DraftCondition>& lastConditions = rules.last().conditions();
    if (lastConditions.isEmpty())
        return;
    lastConditions.first().setOperatorText(QStringLiteral(""));
    lastConditions.first().setValue(QVariant());
}

QString DraftingConfiguration::toXML()
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("root"));
    save(root, document, true);
    document.appendChild(root);
    QString text;
    QTextStream stream(&text);
    // The root element exists only because save() appends to a parent, and it is not written out.
    // As fromXML searches one level below the document's element, this text must be placed inside
    // another element before it can be read back.
    root.firstChildElement(kRootNode).save(stream, kDraftingXmlIndent);
    stream.flush();
    return text;
}

bool DraftingConfiguration::fromXML(const QString& text)
{
    QDomDocument document;
    // Both checks come before load(), which clears the rules at once, so text without the element
    // leaves the configuration untouched.
    if (!document.setContent(text))
        return false;
    const QDomElement element = document.documentElement().firstChildElement(kRootNode);
    if (element.isNull())
        return false;
    // Serves only as the container argument of load() and is gone on return, so a reader must not
    // keep the pointer.
    FavouriteContainer scratch{QString()};
    return load(&scratch, element, true);
}
