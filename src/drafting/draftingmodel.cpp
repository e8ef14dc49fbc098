#include "drafting/draftingmodel.h"

#include "abstractfeature/ifieldvaluemodel.h"
#include "database/weighttablemodel.h"
#include "drafting/direction.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/liveweight/iliveweightmodel.h"
#include "namingsevice/inamingservice.h"
#include "quorvelapp.h"
#include "statemachine/extendedstate.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The code runs to the first white space; the label is everything between
// the first "(" after one or more spaces and the last ")".
const QRegularExpression& valuePattern()
{
    static const QRegularExpression pattern(QStringLiteral("([^\\s]*)(?: +\\((.*)\\))?"));
    return pattern;
}

constexpr int kPartCount = 2;

const QString kDraftingModelName = QStringLiteral("DraftingModel");

} // namespace

DraftingModel* DraftingModel::_instance = nullptr;

DraftingModel* DraftingModel::instance(QObject* parent)
{
    if (!_instance)
        _instance = new DraftingModel(parent);
    return _instance;
}

DraftingModel::DraftingModel(QObject* parent)
    : AbstractFeature(parent)
{
    if (INamingService::isActive())
        INamingService::instance()->bind(this, kDraftingModelName);
}

DraftingModel::~DraftingModel()
{
    if (INamingService::isActive() && INamingService::instance()->resolve(kDraftingModelName) == this)
        INamingService::instance()->unbind(kDraftingModelName);
    if (_instance == this)
        _instance = nullptr;
}

QString DraftingModel::getFeatureName() const
{
    return WeightTableModel::kDraftDirectionColumnName;
}

void DraftingModel::setValue(const QString& value)
{
    if (m_override || value == m_value)
        return;
    m_value = value;
    emit valueChanged();
    bool isStop = false;
    if (Direction::isStringValidPenNumberStringOrStopString(value.split(QLatin1Char(' ')).value(0), &isStop) && isStop)
        emit draftedToStop();
}

bool DraftingModel::isEnabled()
{
    if (!Singleton<QuorvelApp>::exists())
        return false;
    DraftingSetupModel* setup = Singleton<QuorvelApp>::instance().draftingSetupModel();
    return setup && setup->isDraftingEnabled();
}

void DraftingModel::setOverride(bool on, const QString& direction)
{
    if (!on) {
        m_override = false;
        return;
    }
    m_override = false;
    setValue(direction);
    m_override = true;
}

void DraftingModel::draftForTimeout()
{
    DraftingSetupModel* setup = Singleton<QuorvelApp>::instance().draftingSetupModel();
    if (!setup) {
        QLOG(Log::Error | Log::State) << "DraftingModel::draftForTimeout - no drafting setup";
        return;
    }
    QString value;
    if (setup->draftingVisualisation() == IDraftingConfiguration::DRAFTING_RULES) {
        const qint64 session = CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
        value = setup->draftingRules().draftDirection(IFieldValueModel::instance(), ILiveWeightModel::instance(),
                                                      nullptr, SM::getAnimalID(), SM::getWeightID(), session);
        if (value.isEmpty())
            value = kUnknownDirectionString;
    } else {
        value = valueFromDirectionAndLabel(
            setup->noEIDDirection(),
            QCoreApplication::translate("Settings_Drafting", "No IDs", "Maximum 6 characters"));
    }
    m_override = false;
    setValue(value);
    m_override = true;
}

QStringList DraftingModel::directionParts(const QString& value)
{
    const QRegularExpressionMatch match =
        valuePattern().match(value, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
    QStringList parts;
    if (match.hasMatch())
        parts << match.captured(1) << match.captured(2);
    while (parts.size() < kPartCount)
        parts << QString();
    return parts;
}

QString DraftingModel::direction(const QString& value)
{
    return directionParts(value).at(0);
}

QString DraftingModel::label(const QString& value)
{
    return directionParts(value).at(1);
}

QString DraftingModel::valueFromDirectionAndLabel(const QString& direction, const QString& label)
{
    return QStringLiteral("%1 (%2)").arg(direction, label);
}

QString DraftingModel::valueFromDirectionAndLabel(const QStringList& parts)
{
    return valueFromDirectionAndLabel(parts.value(0), parts.value(1));
}
