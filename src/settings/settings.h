#pragma once

#include "settings/isettings.h"

#include <QMap>

class QObject;

// The settings store over "SettingTable". Objects hold no data: every instance
// shares one process-wide cache, so create one wherever it is needed.
class Settings : public ISettings
{
public:
    static constexpr const char kSchemaVersion[] = "Database_SchemaVersion";
    static constexpr const char kQuorvelAppSvnRevision[] = "Database_QuorvelAppSvnRevision";
    static constexpr const char kCurrentSessionKey[] = "CurrentSessionModel_currentSession";
    static constexpr const char kNewSessionDefaultNumberCounter[] = "CreateNewSession_newSessionDefaultNumberCounter";
    static constexpr const char kAnimalTableCustomColumnCounter[] = "AnimalTableModel_customColumnCounter";
    static constexpr const char kWeightTableCustomColumnCounter[] = "WeightTableModel_customColumnCounter";
    static constexpr const char kDamEIDBaseField[] = "dameid_baseField";
    static constexpr const char kDamEIDRelationship[] = "dameid_relationship";
    static constexpr const char kDamVIDBaseField[] = "damvid_baseField";
    static constexpr const char kDamVIDRelationship[] = "damvid_relationship";
    static constexpr const char kPreviousFleeceWeightBaseField[] = "previousfleeceweight_baseField";
    static constexpr const char kPreviousFleeceWeightBaseFieldSource[] = "previousfleeceweight_baseFieldSource";
    static constexpr const char kPreviousFleeceWeightFromSessionId[] = "previousfleeceweight_fromSessionId";
    static constexpr const char kPreviousFleeceWeightFromDate[] = "previousfleeceweight_fromDate";
    static constexpr const char kPreviousFleeceWeightToDate[] = "previousfleeceweight_toDate";
    static constexpr const char kPreviousVelvetWeightBaseField[] = "previousvelvetweight_baseField";
    static constexpr const char kPreviousVelvetWeightBaseFieldSource[] = "previousvelvetweight_baseFieldSource";
    static constexpr const char kPreviousVelvetWeightFromSessionId[] = "previousvelvetweight_fromSessionId";
    static constexpr const char kPreviousVelvetWeightFromDate[] = "previousvelvetweight_fromDate";
    static constexpr const char kPreviousVelvetWeightToDate[] = "previousvelvetweight_toDate";

    Settings() = default;
    ~Settings() override = default;

    QVariant getSetting(const QString& key) const override;
    bool setSetting(const QString& key, const QVariant& value) override;
    QList<QString> getKeysByValue(const QString& value) override;

    // Stores the integer as decimal text.
    bool setSetting(const QString& key, int value);

    // Per-object keys "%1_%2": the class name of the object's meta-object and
    // a Qt property declared by that class (asserted).
    QString getStringSetting(const QObject* object, const QString& name) const;
    bool setStringSetting(const QObject* object, const QString& name, const QString& value);
    double getDoubleSetting(const QObject* object, const QString& name) const;
    // Enumeration properties only: the stored enumerator key as its value,
    // -1 when there is no row or the text is no key of the enumeration.
    int getSetting(const QObject* object, const QString& name) const;
    bool setSetting(const QObject* object, const QString& name, int value);

    // Forgets every cached value; each key is read from the table again.
    static void clearCache();

private:
    static QMap<QString, QVariant> m_settingMap;
};
