#include "abstractfeature/abstractfeaturemapper.h"

#include "abstractfeature/abstractfeature.h"

AbstractFeatureMapper* AbstractFeatureMapper::_instance = nullptr;

AbstractFeatureMapper* AbstractFeatureMapper::instance(QObject* parent)
{
    if (!_instance)
        _instance = new AbstractFeatureMapper(parent);
    return _instance;
}

AbstractFeatureMapper::AbstractFeatureMapper(QObject* parent)
    : QObject(parent)
{
}

AbstractFeatureMapper::~AbstractFeatureMapper()
{
    if (_instance == this)
        _instance = nullptr;
    const QMap<QString, QPointer<AbstractFeature>> features = m_features;
    m_features.clear();
    for (const QPointer<AbstractFeature>& feature : features)
        delete feature.data();
}

void AbstractFeatureMapper::registerAbstractFeature(AbstractFeature* feature)
{
    if (!feature)
        return;
    const QString name = feature->getFeatureName();
    if (!m_features.contains(name))
        m_features.insert(name, feature);
}

AbstractFeature* AbstractFeatureMapper::mapDbColumnNameToFeature(const QString& name) const
{
    return m_features.value(name).data();
}

QMap<QString, AbstractFeature*> AbstractFeatureMapper::features() const
{
    QMap<QString, AbstractFeature*> copy;
    for (auto it = m_features.cbegin(); it != m_features.cend(); ++it) {
        if (it.value())
            copy.insert(it.key(), it.value().data());
    }
    return copy;
}
