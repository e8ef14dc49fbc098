#pragma once

#include "abstractfeature/abstractfeature.h"

#include "database/idatabasetable.h"
#include "topbar/itopbarmessage.h"

#include <QString>
#include <QStringList>

// The draft direction of the animal on the platform, a calculated feature
// named after the column "draftdirection". It asks the draft rules again
// whenever the weight settles, the animal or its data change or the drafting
// setup changes, clears the direction when the weight moves and at the end
// of each animal, and keeps the override lock, the draft for a no-ID
// time-out and the top bar's drafting wait message. The value functions
// build and split a draft value: a direction code alone ("-3", "7", "S") or
// followed by a space and its label in round brackets ("-2 (No IDs)").
class DraftingModel : public AbstractFeature
{
    Q_OBJECT

public:
    static inline const QString kUnknownDirectionString = AbstractFeature::kInvalidValue;

    // The one model, made on first call with the parent; it binds itself in
    // the naming service under its class name.
    static DraftingModel* instance(QObject* parent = nullptr);
    static DraftingModel* _instance;

    ~DraftingModel() override;

    QString getFeatureName() const override;
    bool isUserEditable() const override { return true; }
    QString getValue() const override { return m_value; }
    // Ignored while the value is locked; a new value is announced, and a stop
    // code also as a draft to stop.
    void setValue(const QString& value) override;
    QString getUnits() const override { return QString(); }
    bool isCalculatedField() const override { return true; }
    // Whether drafting is on in the drafting setup.
    bool isEnabled() override;

    // Recomputes the direction now, unless the machine has frozen the weight.
    void calDraftingDirection();
    // The direction for the current situation with the ID and no-ID rules;
    // _calRuleDraftingDirection gives the draft rules' alone.
    QString calRuleDraftingDirection() const;
    QString _calRuleDraftingDirection() const;
    // The code and the label of the current value.
    QString direction() const { return direction(m_value); }
    QString label() const { return label(m_value); }
    int messagePort() const { return m_messagePort; }

    // On: locks the value to the direction. Off: unlocks it, the value stays.
    void setOverride(bool on, const QString& direction);
    // The no-ID time-out ran out: the rules' direction (with rules drafting)
    // or the configured no-ID direction, locked until the end of the animal.
    void draftForTimeout();

    // The code and the label of a value; always at least two entries.
    static QStringList directionParts(const QString& value);
    static QString direction(const QString& value);
    static QString label(const QString& value);

    // "%1 (%2)": an empty label still gives the brackets.
    static QString valueFromDirectionAndLabel(const QString& direction, const QString& label);
    // The same from the first two entries; a missing entry counts as empty.
    static QString valueFromDirectionAndLabel(const QStringList& parts);

    class WaitList;

signals:
    void draftedToStop();

public slots:
    void eh_weighScreenActivated(bool active);
    // Connected at start-up; public so that start-up can name them.
    void eh_weightStableChanged(double weight, bool stable);
    void eh_weightChanged(double weight, bool stable);
    void eh_draftingCriteriaChanged();
    void eh_abstractFeatureValueChanged();
    void eh_animalRecordOpened(qint64 animalId);
    void eh_unknownAnimal(AVMap values);
    void eh_weightRecordOpened(qint64 weightId);
    void eh_dataEnteredForAnimalTable(qint64 animalId);
    void eh_dataEnteredForWeightTable(qint64 weightId);
    void eh_noIDTimerStarted();
    void eh_noID();
    void eh_endOfAnimal(qint64 animalId);

private:
    explicit DraftingModel(QObject* parent);

    int m_messagePort = -1;
    QString m_value = kUnknownDirectionString;
    int m_noIdTimeout = 0;
    bool m_calculated = false;
    bool m_override = false;
    bool m_draftingEnabled = false;
};

// Collects what drafting waits for and posts the drafting wait message to
// the top bar when it goes out of scope; nothing is posted while no message
// mediator is bound.
class DraftingModel::WaitList
{
public:
    explicit WaitList(DraftingModel* model);
    virtual ~WaitList();
    WaitList(const WaitList&) = delete;
    WaitList& operator=(const WaitList&) = delete;

    void setShowDisabledMsg(bool show) { m_showDisabled = show; }
    QStringList items() const { return m_items; }
    // Posts an empty message unless the last one posted was empty.
    static void clearTopBarMessage(DraftingModel* model);

    static bool isPrevMsgEmpty;

private:
    void updateMsg();

    QStringList m_items;
    DraftingModel* m_model;
    bool m_showDisabled = false;
};

// The drafting wait message of the top bar.
class DraftingMsg : public TopBarMessage<DraftingMsg>
{
public:
    explicit DraftingMsg(const QString& text);
    bool isVisible() const;
};
