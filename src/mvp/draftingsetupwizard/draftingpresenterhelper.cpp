/*
 * Builds what the drafting setup screens show: the summary text, direction codes translated
 * between arrows and pens, and a table model filled from a configuration. Both translations rest
 * on one map, read forwards for pens and searched backwards for arrows, and swap just the code in
 * front of a label. Field details come from the application singleton, and the criteria helpers
 * fall back to text or empty lists when it does not exist. The table model gets its possible
 * criteria first and its rules afterwards.
 */
#include "mvp/draftingsetupwizard/draftingpresenterhelper.h"

#include "drafting/abstracttypeoperator.h"
#include "drafting/abstracttypeoperatorfactory.h"
#include "drafting/direction.h"
#include "drafting/draftingconfiguration.h"
#include "drafting/draftingmodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>
#include <QDebug>

#include <memory>

namespace {

// The pen given to a direction that has no entry in the arrow map.
const QString kDefaultPen = QStringLiteral("1");
const QString kSummaryWeightField = QStringLiteral("weight");
const QString kSummaryDailyGainField = QStringLiteral("dailyweightgain");

QString summaryTr(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("Settings_Drafting", text, comment);
}

// The field of the rule's first condition; null when it has none.
FieldPtr summaryFirstField(const DraftRule& rule)
{
    return rule.conditions().isEmpty() ? FieldPtr() : rule.conditions().first().field();
}

// The value with its code replaced; a labelled value keeps its label.
QString withCode(const QString& value, const QString& code)
{
    // If the first part equals the whole value there is no label, and the new code is the complete
    // answer. The second part is read only for a labelled value.
    const QStringList parts = DraftingModel::directionParts(value);
    if (parts.at(0) == value)
        return code;
    return DraftingModel::valueFromDirectionAndLabel(code, parts.at(1));
}

} // namespace

QMap<QString, QString> DraftingPresenterHelper::arrowToPenNumberMap()
{
    // Each pen occurs once, which keeps the backward search unambiguous. Pens 6 to 9 have no arrow
    // here.
    return {
        {Direction::kTop, QStringLiteral("1")},
        {Direction::kLeft, QStringLiteral("2")},
        {Direction::kRight, QStringLiteral("3")},
        {Direction::kTopLeft, QStringLiteral("4")},
        {Direction::kTopRight, QStringLiteral("5")},
    };
}

QString DraftingPresenterHelper::translateArrowToValidPenNumberString(const QString& arrow)
{
    // The result is a pen, and translating it again would give the default pen, so a value may be
    // translated only once per switch.
    const QString code = DraftingModel::direction(arrow);
    return withCode(arrow, arrowToPenNumberMap().value(code, kDefaultPen));
}

QString DraftingPresenterHelper::translatePenNumberToValidArrowString(const QString& pen)
{
    const QString code = DraftingModel::direction(pen);
    const QMap<QString, QString> map = arrowToPenNumberMap();
    // Searches the map by value. Pen "4" finds the top left arrow, while pen "7" finds nothing and
    // ends as the top arrow; switching back then gives pen "1", not "7".
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.value() == code)
            return withCode(pen, it.key());
    }
    return withCode(pen, Direction::kTop);
}

QString DraftingPresenterHelper::createSummaryMsg(DraftingConfiguration* configuration, bool noIdTimeoutEnabled,
                                                  double noIdTimeoutSeconds, const QString& criterionName)
{
    Q_UNUSED(criterionName)
    if (!configuration)
        return QString();
    if (!configuration->isDraftingEnabled())
        return summaryTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Drafting turned off. Press button below to step through drafting configuration."));

    const QList<DraftRule>& rules = configuration->draftingRules().rules();
    QString criterion;
    switch (configuration->draftingVisualisation()) {
    case IDraftingConfiguration::DRAFTING_MULTI:
        criterion = summaryTr(QT_TRANSLATE_NOOP("Settings_Drafting", "multiple criteria"), "message");
        break;
    case IDraftingConfiguration::DRAFTING_RULES:
        criterion = summaryTr(QT_TRANSLATE_NOOP("Settings_Drafting", "rules"), "message");
        break;
    case IDraftingConfiguration::DRAFTING_SIMPLE:
        if (rules.isEmpty())
            QLOG(Log::System) << "createSummaryMsg" << "DRAFTING_SIMPLE" << "draftingRules().isEmpty";
        // The first rule whose first condition has a field names the criterion, and rules before
        // it are passed over. If there is none, the criterion stays empty and the sentence is
        // built without it.
        for (const DraftRule& rule : rules) {
            if (rule.conditions().isEmpty())
                continue;
            const FieldPtr field = summaryFirstField(rule);
            if (!field) {
                QLOG(Log::System) << "createSummaryMsg" << "DRAFTING_SIMPLE"
                                  << "draftingRules().first().conditions.isEmpty().isEmpty";
                continue;
            }
            // Weight and daily gain have their own translated wording; another field shows its
            // long label in quotes.
            if (field->name() == kSummaryWeightField)
                criterion = summaryTr(QT_TRANSLATE_NOOP("Settings_Drafting", "weight"), "message");
            else if (field->name() == kSummaryDailyGainField)
                criterion = summaryTr(QT_TRANSLATE_NOOP("Settings_Drafting", "average daily gain"), "message");
            else
                criterion = QLatin1Char('"') + field->longLabel() + QLatin1Char('"');
            // Leaves the loop over the rules; the break after it leaves the switch.
            break;
        }
        break;
    }

    const bool arrows = configuration->usesArrows();
    // Three rules on weight with arrows read "Drafting 3 ways by weight. Showing draft direction
    // as arrows. ", with the last space there for the sentence that follows. The texts go into a
    // single arg call, which fills the places in one pass, so a "%1" inside a field label is not
    // taken for a place.
    QString text = summaryTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Drafting %1 ways by %2. Showing draft direction as %3. "))
                       .arg(QString::number(rules.size()), criterion,
                            arrows ? summaryTr(QT_TRANSLATE_NOOP("Settings_Drafting", "arrows"), "message") : summaryTr(QT_TRANSLATE_NOOP("Settings_Drafting", "pens"), "message"));

    // The automatic mode without ID adds no sentence, as there is nothing to wait for.
    switch (configuration->draftingMode()) {
    case IDraftingConfiguration::DRAFTING_MANUAL:
        text += summaryTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Wait until record key is pressed."), "message");
        break;
    case IDraftingConfiguration::DRAFTING_AUTO_WITH_ID:
    case IDraftingConfiguration::DRAFTING_AUTO_WITH_ID_TIMEOUT:
        // The time-out mode always waits a while for the ID; the other waits
        // only when its time-out is switched on.
        if (configuration->draftingMode() == IDraftingConfiguration::DRAFTING_AUTO_WITH_ID && !noIdTimeoutEnabled) {
            text += summaryTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Wait until ID received."), "message");
            break;
        }
        // One decimal is shown even for whole seconds: 12 reads as "12.0".
        text += summaryTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Wait for ID for %1 seconds. ")).arg(noIdTimeoutSeconds, 0, 'f', 1);
        if (arrows) {
            text += summaryTr(QT_TRANSLATE_NOOP("Settings_Drafting", "If no ID received animal will be drafted to "));
            bool ok = false;
            // The label is cut off before the code is mapped to an arrow type. If the code maps to
            // none, the sentence ends without an image.
            const Direction::DirectionType type =
                Direction::mapStringToDirectionType(DraftingModel::direction(configuration->noEIDDirection()), &ok);
            if (ok)
                text += QStringLiteral("<img src=\"%1\">").arg(Direction::mapDirectionTypeToIconPath(type));
        } else {
            text += summaryTr(QT_TRANSLATE_NOOP("Settings_Drafting", "If no ID received animal will be drafted to pen %1")).arg(configuration->noEIDDirection());
        }
        break;
    case IDraftingConfiguration::DRAFTING_AUTO_NO_ID:
        break;
    }
    return text;
}

bool DraftingPresenterHelper::isValidBasicDraftingPenNumber(const QString& text)
{
    bool isNumber = false;
    // Arrow codes parse as numbers too and fail the range: "-3", "0" and "10" are refused, "7" is
    // accepted. A labelled pen such as "3 (Heavy)" is not a number and is refused as well.
    const int pen = text.toInt(&isNumber, 10);
    if (isNumber)
        return pen >= 1 && pen <= 9;
    return text == Direction::kStopForDB;
}

int DraftingPresenterHelper::determineWeightPrecision()
{
    // The name stays empty without an application, without rules or without a field in the first
    // rule's first condition; all three end in one decimal.
    QString name;
    if (Singleton<QuorvelApp>::exists()) {
        const DraftingSetupModel* setup = Singleton<QuorvelApp>::instance().draftingSetupModel();
        const QList<DraftRule>& rules = setup->draftingRules().rules();
        if (!rules.isEmpty()) {
            const FieldPtr field = summaryFirstField(rules.first());
            if (field)
                name = field->name();
        }
    }
    if (name.isEmpty())
        return 1;
    // Daily gain is recognised by name, before the field is looked up, because the type alone
    // would give it one decimal.
    if (name == kSummaryDailyGainField)
        return 2;
    // A name is set only when the application exists, so instance() needs no second check here. An
    // unknown field counts as not a date and gets one decimal.
    const FieldPtr field = Singleton<QuorvelApp>::instance().fieldManager()->getField(name, true);
    return field && field->type() == FieldType::Date ? 0 : 1;
}

int DraftingPresenterHelper::advancedDraftingSetupCriteriaType(const QString& name)
{
    IFieldManager* fields = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
    const FieldPtr field = fields ? fields->getField(name, true) : FieldPtr();
    if (!field)
        return 0;
    switch (field->type()) {
    case FieldType::General:
        return 0;
    case FieldType::Numeric:
        return 1;
    case FieldType::List:
        return 2;
    case FieldType::Date:
        return 3;
    default:
        break;
    }
    // Only a type outside the four handled above gets here; it is logged and treated as text, so
    // the criterion can still be used.
    qDebug() << QStringLiteral("DraftingPresenterHelper::advancedDraftingSetupCriteriaType - unknwon type: %1. Making "
                               "it default to be TEXT")
                    .arg(int(field->type()));
    return 0;
}

QStringList DraftingPresenterHelper::advancedDraftingSetupCriteriaListOfValues(const QString& name)
{
    IFieldManager* fields = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
    const FieldPtr field = fields ? fields->getField(name, true) : FieldPtr();
    return field ? field->listOfValues(true, false) : QStringList();
}

QList<AdvancedDraftingSetupCriteriaTypeInfo> DraftingPresenterHelper::advancedDraftingSetupCriteriaTypeInfo()
{
    QList<AdvancedDraftingSetupCriteriaTypeInfo> infos;
    if (!Singleton<QuorvelApp>::exists())
        return infos;
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    // The order of these names matters, because the table model refers to a criterion by its place
    // in the resulting list.
    const QStringList names =
        DraftingSetupModel::draftingRuleTablePossibleCriteriaList(app.securityManager(), app.fieldManager());
    for (const QString& name : names) {
        AdvancedDraftingSetupCriteriaTypeInfo info;
        info.name = name;
        info.kind = advancedDraftingSetupCriteriaType(name);
        info.listOfValues = advancedDraftingSetupCriteriaListOfValues(name);
        // The operator object is needed just for its list of strings and is deleted at the end of
        // each pass. Without one the list stays empty and the criterion has no default operator.
        std::unique_ptr<AbstractTypeOperator> typeOperator(
            AbstractTypeOperatorFactory::createAbstractTypeOperator(app.fieldManager(), name, nullptr));
        if (typeOperator)
            info.possibleOperators = typeOperator->possibleOperatorStringList();
        infos.append(info);
    }
    return infos;
}

AdvancedDraftingSetupTableModel* DraftingPresenterHelper::createDraftingSetupTableModel(
    DraftingConfiguration* configuration, QObject* parent)
{
    // The number of ways is fixed when the model is made. A null configuration gives a table with
    // just its two heading rows.
    const int ways = configuration ? configuration->draftingRules().rules().size() : 0;
    auto* model = new AdvancedDraftingSetupTableModel(advancedDraftingSetupCriteriaTypeInfo(), ways, parent);
    if (configuration)
        VVSToQAbstractItemModel(configuration->asVecVecStr(), *model);
    return model;
}
