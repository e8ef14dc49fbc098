#pragma once

#include "drafting/draftcondition.h"
#include "settings/favouriteclient.h"

#include <QList>
#include <QString>
#include <QStringList>

// One draft rule: a draft value (direction code and label) and the
// conditions that must all hold for it. A new rule holds one blank condition
// and so always holds. Saved as the "DraftRule" element of a drafting setup.
class DraftRule : public FavouriteClient
{
public:
    static inline const QString kRootNode = QStringLiteral("DraftRule");

    explicit DraftRule(IFieldManager* fieldManager);

    QString rootNode() const override;
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;
    virtual bool load_v0(FavouriteContainer* container, QDomNode node, bool isFavourite);

    // A blank condition on the rule's field manager, not added to the rule.
    DraftCondition newDraftCondition() const;

    QString direction() const { return m_direction; }
    void setDirection(const QString& direction) { m_direction = direction; }
    QString label() const { return m_label; }
    void setLabel(const QString& label) { m_label = label; }

    // "%1 (%2)" of direction and label; empty when both are empty.
    QString draftValue() const;
    // Direction and label from a draft value.
    void fromDraftValue(const QString& value);

    // The draft value when every condition holds, else a null string.
    QString draftDirection(IFieldValueModel* fieldValues, ILiveWeightModel* liveWeight, AbstractFeature* dailyGain,
                           long long animalId, long long weightId, long long sessionId) const;

    QList<DraftCondition>& conditions() { return m_conditions; }
    const QList<DraftCondition>& conditions() const { return m_conditions; }

private:
    static QString _createValueFromDirectionAndLabel(const QString& direction, const QString& label);
    static QString _createValueFromDirectionAndLabel(const QStringList& parts);
    static QStringList _directionParts(const QString& value);
    static QString _direction(const QString& value);
    static QString _label(const QString& value);

    QString m_direction;
    QString m_label;
    QList<DraftCondition> m_conditions;
    IFieldManager* m_fieldManager;
};
