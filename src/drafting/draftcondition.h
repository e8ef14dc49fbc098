#pragma once

#include "field/field.h"
#include "settings/favouriteclient.h"

#include <QString>
#include <QVariant>

class AbstractFeature;
class IFieldManager;
class IFieldValueModel;
class ILiveWeightModel;

// One test of a draft rule: a data field of the animal on the platform, its
// weight record or the session, compared with a value by an operator
// ("(Less than)" ...). Without a field or an operator it always holds.
// Saved as the "DraftCondition" element of a draft rule.
class DraftCondition : public FavouriteClient
{
public:
    static inline const QString kRootNode = QStringLiteral("DraftCondition");

    explicit DraftCondition(IFieldManager* fieldManager);

    QString rootNode() const override;
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;
    virtual bool load_v0(FavouriteContainer* container, QDomNode node, bool isFavourite);

    void setField(FieldPtr field);
    // Looks the field up by name, creating it from its catalogue row.
    void setField(const QString& fieldName);
    FieldPtr field() const { return m_field; }

    QString operatorText() const { return m_operator; }
    void setOperatorText(const QString& text) { m_operator = text; }
    QVariant value() const { return m_value; }
    void setValue(const QVariant& value) { m_value = value; }

    // True for a condition on an animal-table field: it can only be decided
    // for an identified animal.
    bool requiresID() const;

    // Whether the condition holds for the animal, weight record and session
    // (-1 when not known). The daily-gain feature may be null.
    bool conditionSatisfied(IFieldValueModel* fieldValues, ILiveWeightModel* liveWeight, AbstractFeature* dailyGain,
                            long long animalId, long long weightId, long long sessionId) const;

private:
    QString currentValue(IFieldValueModel* fieldValues, long long animalId, long long weightId,
                         long long sessionId) const;

    QString m_operator;
    QVariant m_value;
    FieldPtr m_field;
    IFieldManager* m_fieldManager;
};
