#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class AbstractFeature;
class HistoricFeatureModel;

// The one registry from a database column name to the calculated feature
// that computes it. Owns the features registered with it. A feature's name
// may follow the fields (the one bound to the field of a given label): the
// registry takes the names again whenever the fields change.
class AbstractFeatureMapper : public QObject
{
    Q_OBJECT

public:
    // The one mapper, made on the first call with that parent; later calls
    // ignore the parent.
    static AbstractFeatureMapper* instance(QObject* parent = nullptr);

    explicit AbstractFeatureMapper(QObject* parent);
    ~AbstractFeatureMapper() override;

    // Enters the feature under its getFeatureName(). The first feature of a
    // name stays; a later one of the same name is neither entered nor owned.
    void registerAbstractFeature(AbstractFeature* feature);
    // The feature registered under exactly that name, or null.
    AbstractFeature* mapDbColumnNameToFeature(const QString& name) const;
    // The name the feature is registered under, or an empty text.
    QString nameOf(const AbstractFeature* feature) const;
    // A copy of the map, ordered by column name.
    QMap<QString, AbstractFeature*> features() const;

    // Has a historic feature made while the program runs follow the session
    // state machine's animals: opened and ended. False when there is no
    // state machine to follow yet.
    static bool connectHistoricFieldEvents(HistoricFeatureModel* feature);

    static AbstractFeatureMapper* _instance;

public slots:
    // The fields changed: each feature is entered under the name it gives
    // now, the first registered keeping a name that two give.
    void eh_fieldsChanged();

private:
    // Guarded: a feature that shares the mapper's parent may be destroyed
    // before the mapper. In the order of registration.
    QList<QPointer<AbstractFeature>> m_registered;
    QMap<QString, QPointer<AbstractFeature>> m_features;
};
