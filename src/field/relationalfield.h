#pragma once

#include "field/field.h"
#include "settings/settings.h"

class IFieldManager;
class ISettings;

// An animal field whose value, for an animal paired with a dam, is a copy of
// another field's value (its base field) taken from the dam's record. The base
// field and the relationship (dam or sire) are kept in the settings store
// under "<name>_baseField" and "<name>_relationship".
class RelationalField : public Field
{
public:
    enum RELATIONSHIP {
        Dam = 0,
        Sire = 1,
    };

    static inline const QString kBaseFieldKey = QStringLiteral("baseField");
    static inline const QString kRelationshipKey = QStringLiteral("relationship");
    // The stored forms of the relationship, never translated; the label
    // shows their translation.
    static constexpr const char* kRelationshipDamText = QT_TRANSLATE_NOOP("Settings_Field", "Dam");
    static constexpr const char* kRelationshipSireText = QT_TRANSLATE_NOOP("Settings_Field", "Sire");

    RelationalField(const QString& name, IFieldManager* fieldManager, IFieldAttributeTable* fat, ISettings* settings);
    RelationalField(const QString& name, IFieldManager* fieldManager, IFieldAttributeTable* fat);
    RelationalField(const AVMap& attributes, IFieldManager* fieldManager, IFieldAttributeTable* fat,
                    ISettings* settings);
    RelationalField(const AVMap& attributes, IFieldManager* fieldManager, IFieldAttributeTable* fat);
    RelationalField(const RelationalField&) = delete;
    RelationalField& operator=(const RelationalField&) = delete;
    ~RelationalField() override;

    // The value is never entered by the user.
    bool isUserEditable() const override { return false; }
    // "<relationship> <base label>", e.g. "Dam EID"; a label marked "_dup_" as it is.
    QString longLabel() const override;

    FieldPtr baseField() const { return m_baseField; }
    RELATIONSHIP relationship() const { return m_relationship; }
    // Each stores both attributes at once.
    void setBaseField(FieldPtr baseField);
    void setRelationship(RELATIONSHIP relationship);

    // True when another relational field on the same base column comes
    // before this one in the field manager's order (the relationship is not
    // compared); false without a base field.
    bool isDuplicatedRelationalField() const;

    static QString relationshipToString(RELATIONSHIP relationship);
    // Sire only for the current language's text of "Sire"; Dam otherwise.
    static RELATIONSHIP relationshipFromString(const QString& text);
    static QString kRelationshipDam();
    static QString kRelationshipSire();

private:
    void restoreAttributes();
    void saveAttributes();

    IFieldManager* m_fieldManager;
    FieldPtr m_baseField;
    RELATIONSHIP m_relationship = Dam;
    Settings m_defaultSettings;
    ISettings* m_settings;
};
