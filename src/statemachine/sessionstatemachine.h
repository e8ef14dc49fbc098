#pragma once

#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"

#include <QHash>
#include <QObject>
#include <QStateMachine>

#include <functional>

class QState;
class TimingProfiledStateMachine;

namespace SM {

// The one session state machine object: owns the Qt state machine that runs
// the chart, the signaller and the buffers in which the chart keeps the
// current animal between events; keeps the lasting buffers in the settings
// document under "SessionStateMachine".
class SessionStateMachine : public QObject, public ISessionStateMachine
{
public:
    // Makes the chart's top state in the machine and gives it back.
    using ChartBuilder = std::function<QState*(QStateMachine* machine)>;

    static SessionStateMachine* _instance;

    explicit SessionStateMachine(QObject* parent);
    ~SessionStateMachine() override;

    // The chart that start() builds and starts.
    static void setChartBuilder(ChartBuilder builder);

    // FavouriteClient.
    QString rootNode() const override { return Name(); }
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

    void start() override;
    void enqueueEventHiPri(QEvent* event) override;
    void enqueueEventNormalPri(QEvent* event) override;
    StateMachineSignaller* getSignaller() override { return &m_signaller; }
    void setTransitionEnabled(const QString& name, bool enabled) override;
    QString getCurrentState() const override;
    bool isInState(const QString& stateName) const override;

    void setData(const QString& key, const QVariant& value) override;
    void setRepeatData(const QString& key, const QVariant& value) override;
    void setAutoIncData(const QString& key, const QVariant& value, bool flag) override;
    bool setAutoIncData(const QString& key, const QVariant& value) override;
    void setAutoIncData(const AVMap& values) override;
    void setData(const AVMap& values) override;
    void setRepeatData(const AVMap& values) override;
    void setGroupCountData(const AVMap& values) override;
    void resetGroupCount() override;
    QVariant getData(const QString& key) const override { return m_data.value(key); }
    QVariant getRepeatData(const QString& key) override;
    QVariant getAutoIncData(const QString& key) override;
    AVMap getAllData() const override { return m_data; }
    AVMap getAllRepeatData() override;
    AVMap getAllAutoIncData() override;
    AVMap getGroupCountData() override;
    AVMap getCombinedData() override;
    QVariant incrementAutoIncData(const QString& key) override;
    void clearData() override;

    qint64 getAnimalID() const override { return m_animalId; }
    void setAnimalID(qint64 id) override;
    qint64 getWeightID() const override { return m_weightId; }
    void setWeightID(qint64 id) override { m_weightId = id; }
    qint64 getDamID() const override { return m_damId; }
    qint64 getDamWeightRecordID() const override { return m_damWeightRecordId; }
    void setDamID(qint64 damId, qint64 damWeightRecordId) override;
    QString getIDFieldName() const override { return m_idFieldName; }
    void setIDFieldName(const QString& name) override;
    void syncFieldAttributes() override;
    bool frozen() const override { return m_frozen; }
    void setFreeze(bool frozen) override { m_frozen = frozen; }
    bool isAutoDrafting() const override;

    QString getPrefixData(const QString& key) const override { return m_prefix.value(key).toString(); }
    AVMap getAllPrefixData() const override { return m_prefix; }
    void setPrefixData(const AVMap& values) override;
    QString getSuffixData(const QString& key) const override { return m_suffix.value(key).toString(); }
    AVMap getAllSuffixData() const override { return m_suffix; }
    void setSuffixData(const AVMap& values) override;
    AVMap getAllAutoCalculationData() override;
    void setAutoCalData(const AVMap& values) override;
    void setAutoCalData(const QString& key, const QVariant& value) override;

    bool inWeightRecordedState() const override;
    QStringList getLiveWaitingForMessage() const override;
    bool isInPEOAStartState() const override { return m_inPEOAStartState; }
    void setIsInPEOAStartState(bool in) override { m_inPEOAStartState = in; }
    bool isGroupCountEntered() override { return m_groupCountEntered; }
    bool isRecordKeyLockout() override;
    void setRecordKeyLockout(bool lockout) override { m_recordKeyLockout = lockout; }
    bool isRunning() override;

    // The auto-increment buffer as it is, without pruning.
    virtual AVMap getAutoInc() const { return m_autoInc; }
    // The group count for the weight record; at least 1.
    int groupCount() const { return m_groupCount; }

    void enqueueEvent(QEvent* event, QStateMachine::EventPriority priority);
    // How many events of that type were offered to the machine so far,
    // whether or not a running chart took them.
    int offeredEventCount(int type) const { return m_offeredEvents.value(type); }
    QString AVMapAsString(const AVMap& map) const;
    void refreshRepeatData();
    void refreshAutoIncData();
    void refreshAutoCalData();

private:
    // The signaller's inputs from the keypad, readers, live weight, drafting,
    // settings and table publishers; an input not built is logged and left.
    void connectInputs();
    // The affix rule shared by the prefix and suffix buffers.
    static void setAffixData(AVMap& buffer, const AVMap& values);
    bool saveCurrentSettings();
    // Whether the column is an ID field of animals.
    static bool isIdField(const QString& key);
    // The animal the machine holds, as one text: its record's id, or else
    // the IDs held without a record (an unknown tag); empty for none.
    QString heldAnimal() const;
    // Notes a change of the animal held, once, as it takes effect: the
    // record key judges its presses by it (RecordKeyPress).
    void noteHeldAnimal();

    TimingProfiledStateMachine* m_machine = nullptr;
    bool m_chartStarted = false;
    QHash<int, int> m_offeredEvents;
    bool m_loading = false;
    StateMachineSignaller m_signaller;
    AVMap m_data;
    AVMap m_repeat;
    AVMap m_autoInc;
    AVMap m_prefix;
    AVMap m_suffix;
    AVMap m_autoCal;
    qint64 m_animalId = -1;
    QString m_heldAnimal;
    qint64 m_weightId = -1;
    qint64 m_damId = -1;
    qint64 m_damWeightRecordId = -1;
    QString m_idFieldName;
    int m_groupCount = 1;
    bool m_groupCountEntered = false;
    bool m_frozen = false;
    bool m_inPEOAStartState = false;
    bool m_recordKeyLockout = false;
};

} // namespace SM
