#include "mvp/regionalsettings/weightunitsconversion.h"

#include "drafting/draftingconfiguration.h"
#include "field/field.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "logging/debuglogger.h"

#include <QtMath>

namespace weightunitsconversion {

namespace {
constexpr double kKilogramsPerPound = 0.45359237;
// Limits of weights keep a tenth, of gains per day a thousandth.
constexpr int kWeightDecimals = 1;
constexpr int kRateDecimals = 3;
} // namespace

double factor(units::weight::WeightUnits from, units::weight::WeightUnits to)
{
    if (from == to)
        return 1.0;
    return to == units::weight::Pounds ? 1.0 / kKilogramsPerPound : kKilogramsPerPound;
}

QString convertedText(const QString& text, double factor, int decimals)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !qIsFinite(value))
        return text;
    QString converted = QString::number(value * factor, 'f', decimals);
    // "881.8", not "881.800"; a whole number keeps no point.
    if (converted.contains(QLatin1Char('.'))) {
        while (converted.endsWith(QLatin1Char('0')))
            converted.chop(1);
        if (converted.endsWith(QLatin1Char('.')))
            converted.chop(1);
    }
    return converted;
}

int convertDraftingLimits(DraftingConfiguration& drafting, const QString& newUnitsLabel, double factor)
{
    int converted = 0;
    for (DraftRule& rule : drafting.draftingRules().rules()) {
        for (DraftCondition& condition : rule.conditions()) {
            const FieldPtr field = condition.field();
            if (!field || condition.value().isNull())
                continue;
            const QString units = field->units();
            int decimals = -1;
            if (units == newUnitsLabel)
                decimals = kWeightDecimals;
            else if (units.startsWith(newUnitsLabel + QLatin1Char('/')))
                decimals = kRateDecimals;
            if (decimals < 0)
                continue;
            const QString before = condition.value().toString();
            const QString after = convertedText(before, factor, decimals);
            if (after == before)
                continue;
            QLOG(Log::Debug | Log::Favs) << "weightunitsconversion::convertDraftingLimits -" << field->name() << before
                                         << "->" << after << newUnitsLabel;
            condition.setValue(after);
            ++converted;
        }
    }
    if (converted > 0)
        drafting.notifyConfigurationChanged();
    return converted;
}

void convertTargetWeights(FieldSettingsModel& settings, double factor)
{
    QMap<QString, QVariant> weights = settings.targetWeightBreedWeights();
    for (auto it = weights.begin(); it != weights.end(); ++it)
        it.value() = convertedText(it.value().toString(), factor, kWeightDecimals);
    settings.setTargetWeightBreedWeights(weights);
    settings.setTargetWeightInDTT(int(qRound(settings.targetWeightInDTT() * factor)));
}

} // namespace weightunitsconversion
