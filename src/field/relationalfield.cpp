/*
 * Computes a field's label and link from two stored settings, the base field's name and the
 * relationship. The constructors restore both through the field manager, and each setter writes
 * both back. Restoring can construct the base field, which may itself be relational and restore in
 * turn, so a set of names shared by all instances stops loops.
 */
#include "field/relationalfield.h"

#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"

#include <QCoreApplication>
#include <QSet>

RelationalField::RelationalField(const QString& name, IFieldManager* fieldManager, IFieldAttributeTable* fat,
                                 ISettings* settings)
    : Field(name, fat)
    , m_fieldManager(fieldManager)
    , m_settings(settings)
{
    QV_ASSERT(m_fieldManager);
    // Runs after the Field constructor because the settings keys and the loop check need name().
    restoreAttributes();
}

RelationalField::RelationalField(const QString& name, IFieldManager* fieldManager, IFieldAttributeTable* fat)
    : Field(name, fat)
    , m_fieldManager(fieldManager)
    , m_settings(&m_defaultSettings)
{
    QV_ASSERT(m_fieldManager);
    // m_settings points at this object's own m_defaultSettings here, one reason the class cannot
    // be copied.
    restoreAttributes();
}

RelationalField::RelationalField(const AVMap& attributes, IFieldManager* fieldManager, IFieldAttributeTable* fat,
                                 ISettings* settings)
    : Field(attributes, fat)
    , m_fieldManager(fieldManager)
    , m_settings(settings)
{
    QV_ASSERT(m_fieldManager);
    restoreAttributes();
}

RelationalField::RelationalField(const AVMap& attributes, IFieldManager* fieldManager, IFieldAttributeTable* fat)
    : Field(attributes, fat)
    , m_fieldManager(fieldManager)
    , m_settings(&m_defaultSettings)
{
    QV_ASSERT(m_fieldManager);
    restoreAttributes();
}

RelationalField::~RelationalField() = default;

QString RelationalField::longLabel() const
{
    const QString ownLabel = Field::longLabel();
    // The "_dup_" mark is looked for in the field's own label, since the label composed below
    // would not contain it.
    if (ownLabel.contains(QLatin1String("_dup_")))
        return ownLabel;
    if (m_baseField)
        return relationshipToString(m_relationship) + QLatin1Char(' ') + m_baseField->longLabel();
    return QString();
}

void RelationalField::setBaseField(FieldPtr baseField)
{
    m_baseField = baseField;
    saveAttributes();
}

void RelationalField::setRelationship(RELATIONSHIP relationship)
{
    m_relationship = relationship;
    saveAttributes();
}

QString RelationalField::relationshipToString(RELATIONSHIP relationship)
{
    return relationship == Dam ? kRelationshipDam() : kRelationshipSire();
}

RelationalField::RELATIONSHIP RelationalField::relationshipFromString(const QString& text)
{
    return text == kRelationshipSire() ? Sire : Dam;
}

QString RelationalField::kRelationshipDam()
{
    return QCoreApplication::translate("Settings_Field", kRelationshipDamText);
}

QString RelationalField::kRelationshipSire()
{
    return QCoreApplication::translate("Settings_Field", kRelationshipSireText);
}

void RelationalField::restoreAttributes()
{
    if (!m_settings || !m_fieldManager)
        return;
    const QString baseName = getSetting(m_settings, kBaseFieldKey).toString();
    // Stored settings can name the field itself or close a loop through other
    // relational fields; following them would never end.
    static QSet<QString> s_beingRestored;
    // Suppose A is based on B and B on A. Restoring A puts A in the set and asks for B; if that
    // constructs B, B finds A in the set and gets no base field, while A still gets B.
    if (baseName == name() || s_beingRestored.contains(baseName)) {
        QLOG(Log::Warning | Log::Data) << "RelationalField::restoreAttributes - base field" << baseName << "of"
                                       << name() << "refers back to itself; no base field";
    } else if (!baseName.isEmpty()) {
        s_beingRestored.insert(name());
        // May construct the base field, and so re-enter this method for another object before it
        // returns.
        m_baseField = m_fieldManager->getField(baseName, true);
        s_beingRestored.remove(name());
    }
    // Stored untranslated; a text written in the current language is read too.
    const QString stored = getSetting(m_settings, kRelationshipKey).toString();
    // An empty or unknown text ends as Dam.
    m_relationship = stored == QLatin1String(kRelationshipSireText) ? Sire : relationshipFromString(stored);
}

void RelationalField::saveAttributes()
{
    if (!m_settings)
        return;
    // Without a base field the stored base name is left as it was, and the relationship alone is
    // written.
    if (m_baseField)
        setSetting(m_settings, kBaseFieldKey, m_baseField->name());
    // Untranslated, so that a change of language keeps the relationship.
    setSetting(m_settings, kRelationshipKey,
               QLatin1String(m_relationship == Dam ? kRelationshipDamText : kRelationshipSireText));
}

bool RelationalField::isDuplicatedRelationalField() const
{
    if (!m_baseField)
        return false;
    // Base fields are compared by column rather than by object, so two objects for one column
    // count as the same base.
    const QString baseColumn = m_baseField->dbColumn();
    const QList<FieldPtr> sameBase = m_fieldManager->getFields([&baseColumn](const FieldPtr& field) {
        if (!field || field->type() != FieldType::Relational)
            return false;
        const auto* relational = dynamic_cast<const RelationalField*>(field.data());
        return relational && relational->baseField() && relational->baseField()->dbColumn() == baseColumn;
    });
    // The manager lists by name, so of two fields "a1" and "a2" on one base the answer is false
    // for "a1" and true for "a2".
    return sameBase.size() >= 2 && sameBase.first().data() != this;
}
