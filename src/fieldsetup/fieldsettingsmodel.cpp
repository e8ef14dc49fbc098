#include "fieldsetup/fieldsettingsmodel.h"

#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "platform/systemclock.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>

namespace {

const QString kFieldSettingsCarcassWeightPercent = QStringLiteral("CarcassWeightPercent");
const QString kFieldSettingsBreedWeights = QStringLiteral("TargetWeightBreedWeights");
const QString kFieldSettingsTargetWeightInDTT = QStringLiteral("TargetWeightInDTT");
const QString kFieldSettingsTargetDate = QStringLiteral("TargetDate");
const QString kFieldSettingsBreedAges = QStringLiteral("BreedAges");
const QString kFieldSettingsBreedAgePercentages = QStringLiteral("BreedAgePercentages");
const QString kFieldSettingsFieldsDisplay = QStringLiteral("FieldsDisplay");
constexpr int kFieldSettingsDoubleDigits = 15;

const QVector<int> kFieldSettingsDefaultAges = {3, 6, 9, 15, 22, 72};
const QVector<double> kFieldSettingsDefaultFractions = {0.2, 0.3, 0.4, 0.6, 0.9, 1.0};

IFieldManager* fieldSettingsFieldManager()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
}

void fieldSettingsAppendText(QDomElement& parent, const QString& name, QString text, QDomDocument& document)
{
    QDomElement element = document.createElement(name);
    element.appendChild(document.createTextNode(FavouriteClient::escape(text)));
    parent.appendChild(element);
}

} // namespace

FieldSettingsModel* FieldSettingsModel::instance()
{
    if (Singleton<QuorvelApp>::exists())
        return Singleton<QuorvelApp>::instance().fieldSettingsModel();
    // Goes with the application; a later application gets a new one.
    static QPointer<FieldSettingsModel> model;
    if (!model)
        model = new FieldSettingsModel(QCoreApplication::instance());
    return model;
}

FieldSettingsModel::FieldSettingsModel(QObject* parent)
    : IFieldSettingsModel(parent)
    , m_targetDateMs(SystemClock::now().addMonths(1).toMSecsSinceEpoch())
{
}

void FieldSettingsModel::saveCurrentSettings()
{
    // A write in the middle of a restore would store the clients after this
    // one with the values they had before it.
    if (m_loading) {
        if (!m_savePending) {
            m_savePending = true;
            QMetaObject::invokeMethod(this, &FieldSettingsModel::eh_savePendingChange, Qt::QueuedConnection);
        }
        return;
    }
    if (Singleton<QuorvelApp>::exists() && !Singleton<QuorvelApp>::instance().saveCurrentSettings())
        QLOG(Log::Error | Log::Sys) << "FieldSettingsModel::saveCurrentSettings - the current settings could not be saved";
}

void FieldSettingsModel::eh_savePendingChange()
{
    if (!m_savePending)
        return;
    m_savePending = false;
    saveCurrentSettings();
}

void FieldSettingsModel::setCarcassWeightPercent(double percent)
{
    if (percent == m_carcassWeightPercent)
        return;
    m_carcassWeightPercent = percent;
    saveCurrentSettings();
    emit carcassWeightPercentChanged();
}

void FieldSettingsModel::setTargetWeightBreedWeights(QMap<QString, QVariant> weights)
{
    if (weights == m_breedWeights)
        return;
    m_breedWeights = weights;
    saveCurrentSettings();
    emit targetWeightBreedWeightsChanged();
}

void FieldSettingsModel::setTargetWeightInDTT(int weight)
{
    if (weight == m_targetWeightInDTT)
        return;
    m_targetWeightInDTT = weight;
    saveCurrentSettings();
    emit targetWeightInDTTChanged();
}

QDate FieldSettingsModel::targetDate() const
{
    return QDateTime::fromMSecsSinceEpoch(m_targetDateMs).date();
}

void FieldSettingsModel::setTargetDate(const QDate& date)
{
    const qint64 ms = QDateTime(date, QTime(0, 0)).toMSecsSinceEpoch();
    if (ms == m_targetDateMs)
        return;
    m_targetDateMs = ms;
    saveCurrentSettings();
    emit targetDateChanged();
}

QString FieldSettingsModel::fieldDisplaySizeToString(DisplaySize size) const
{
    switch (size) {
    case Normal:
        return QCoreApplication::translate("Settings_Field", "Normal", "Dropdown");
    case Large:
        return QCoreApplication::translate("Settings_Field", "Large", "Dropdown");
    case ExtraLarge:
        return QCoreApplication::translate("Settings_Field", "Extra Large", "Dropdown");
    }
    QV_ASSERT(false);
    return QString();
}

FieldSettingsModel::DisplaySize FieldSettingsModel::_mapInternalSizeStringToEnumSize(const QString& text)
{
    if (text == k_normalSizeString)
        return Normal;
    if (text == k_largeSizeString)
        return Large;
    if (text == k_extraLargeSizeString)
        return ExtraLarge;
    QLOG(Log::System | Log::Sys) << "FieldSettingsModel::_mapInternalSizeStringToEnumSize" << "Unknown size string" << __FILE__
                   << __LINE__;
    return Normal;
}

QString FieldSettingsModel::_mapEnumSizeToInternalSizeString(DisplaySize size)
{
    switch (size) {
    case Normal:
        return k_normalSizeString;
    case Large:
        return k_largeSizeString;
    case ExtraLarge:
        return k_extraLargeSizeString;
    }
    QLOG(Log::System | Log::Sys) << "FieldSettingsModel::_mapEnumSizeToInternalSizeString" << "Unknown size type" << __FILE__
                   << __LINE__;
    return QString();
}

void FieldSettingsModel::setFieldDisplaySize(const QString& fieldName, DisplaySize size)
{
    m_displaySizes.insert(fieldName, _mapEnumSizeToInternalSizeString(size));
}

FieldSettingsModel::DisplaySize FieldSettingsModel::getFieldDisplaySize(const QString& fieldName) const
{
    const auto found = m_displaySizes.constFind(fieldName);
    if (found == m_displaySizes.constEnd())
        return Normal;
    return _mapInternalSizeStringToEnumSize(found.value().toString());
}

void FieldSettingsModel::setTargetWeightBreedAgePercentages(QVector<int> ages, QVector<double> fractions)
{
    bool changed = false;
    if (ages != m_ages) {
        m_ages = ages;
        changed = true;
    }
    if (fractions != m_fractions) {
        m_fractions = fractions;
        changed = true;
    }
    if (!changed)
        return;
    saveCurrentSettings();
    emit targetWeightPercentagesChanged();
}

void FieldSettingsModel::resetTargetWeightBreedAgePercentages()
{
    setTargetWeightBreedAgePercentages(kFieldSettingsDefaultAges, kFieldSettingsDefaultFractions);
    emit targetWeightPercentagesReset();
}

bool FieldSettingsModel::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    QDomElement root = document.createElement(kRootNode);
    fieldSettingsAppendText(root, kFieldSettingsCarcassWeightPercent,
                            QString::number(m_carcassWeightPercent, 'g', kFieldSettingsDoubleDigits), document);
    QDomElement breedWeights = document.createElement(kFieldSettingsBreedWeights);
    store(breedWeights, m_breedWeights, document);
    root.appendChild(breedWeights);
    fieldSettingsAppendText(root, kFieldSettingsTargetWeightInDTT, QString::number(m_targetWeightInDTT), document);
    fieldSettingsAppendText(root, kFieldSettingsTargetDate, QString::number(m_targetDateMs), document);
    QDomElement ages = document.createElement(kFieldSettingsBreedAges);
    store(ages, m_ages, document);
    root.appendChild(ages);
    QDomElement fractions = document.createElement(kFieldSettingsBreedAgePercentages);
    store(fractions, m_fractions, document);
    root.appendChild(fractions);

    QMap<QString, QVariant> sizes = m_displaySizes;
    if (isFavourite) {
        // Another unit finds the user's own fields by label, the built-in
        // ones by name (a change of language renames them); a size of a
        // field that no longer exists stays here but is not passed on.
        sizes.clear();
        IFieldManager* manager = fieldSettingsFieldManager();
        for (auto it = m_displaySizes.cbegin(); it != m_displaySizes.cend(); ++it) {
            const FieldPtr field = manager ? manager->getField(it.key(), false) : FieldPtr();
            if (field)
                sizes.insert(field->isUserDefined() || field->location() == FieldLocation::TreatmentTable
                                 ? field->longLabel()
                                 : field->name(),
                             it.value());
        }
    }
    QDomElement display = document.createElement(kFieldSettingsFieldsDisplay);
    store(display, sizes, document);
    root.appendChild(display);
    parent.appendChild(root);
    return true;
}

bool FieldSettingsModel::load(FavouriteContainer* /*container*/, QDomNode node, bool isFavourite)
{
    m_loading = true;
    m_displaySizes.clear();
    m_fractions.clear();
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        QDomElement element = child.toElement();
        if (element.isNull())
            continue;
        const QString name = element.tagName();
        if (name == kFieldSettingsCarcassWeightPercent) {
            restore(element, m_carcassWeightPercent);
        } else if (name == kFieldSettingsTargetWeightInDTT) {
            restore(element, m_targetWeightInDTT);
        } else if (name == kFieldSettingsTargetDate) {
            restore(element, m_targetDateMs);
        } else if (name == kFieldSettingsBreedWeights) {
            restore(element, m_breedWeights);
        } else if (name == kFieldSettingsFieldsDisplay) {
            restore(element, m_displaySizes);
            if (isFavourite) {
                // The favourite names fields by label: each size goes to the
                // field of that name, or else of that label, on this unit.
                QMap<QString, QVariant> byName;
                IFieldManager* manager = fieldSettingsFieldManager();
                for (auto it = m_displaySizes.cbegin(); manager && it != m_displaySizes.cend(); ++it) {
                    FieldPtr field = manager->getField(it.key(), false);
                    if (!field)
                        field = manager->getFieldByLabel(it.key());
                    if (field)
                        byName.insert(field->name(), it.value());
                }
                m_displaySizes = byName;
            }
        } else if (name == kFieldSettingsBreedAges) {
            restore(element, m_ages);
        } else if (name == kFieldSettingsBreedAgePercentages) {
            restore(element, m_fractions);
        }
    }
    // The target weight needs a fraction for every age.
    if (m_fractions.isEmpty() || m_fractions.size() != m_ages.size())
        resetTargetWeightBreedAgePercentages();
    m_loading = false;
    return true;
}
