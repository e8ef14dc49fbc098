#pragma once

#include "field/field.h"
#include "settings/favouriteclient.h"

#include <QSharedPointer>
#include <QString>
#include <QVariant>

class IFieldAttributeTable;
class IFieldManager;
class QFont;

// One entry of a field layout: names a field (by column name, or by label for
// a user-defined field read from a favourite), says whether it is shown, and
// works out how many characters and pixels the field's values need.
class LayoutField : public FavouriteClient
{
public:
    static inline const QString kRootNode = QStringLiteral("Field");
    static inline const QString kNameAttribute = QStringLiteral("name");
    static inline const QString kLabelAttribute = QStringLiteral("label");
    static inline const QString kVisibleAttribute = QStringLiteral("visible");

    // Hidden, unnamed, unresolved: filled by load().
    LayoutField(IFieldAttributeTable* fat, IFieldManager* fieldManager);
    // Shown, named and labelled after the field.
    LayoutField(FieldPtr field, IFieldAttributeTable* fat, IFieldManager* fieldManager);
    // A leading "-" marks a hidden entry and is not part of the name; the
    // field is resolved (and made when unknown) at once.
    LayoutField(const QString& name, IFieldAttributeTable* fat, IFieldManager* fieldManager);
    // As above, with the visibility given.
    LayoutField(const QString& name, bool visible, IFieldAttributeTable* fat, IFieldManager* fieldManager);
    ~LayoutField() override;

    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    // The name the entry was made or read with (may be empty after load()).
    QString name() const { return m_name; }
    QString label() const { return m_label; }

    // The entry's field, made by the field manager when it does not know the
    // name yet; null when it cannot be found.
    FieldPtr field() const;
    // The same field, held by the entry and not copied: the passes over a
    // layout of many drugs ask every entry for it, and each copy of the
    // pointer cost more than the rest of the entry's look.
    const FieldPtr& fieldRef() const;
    virtual FieldPtr _getField(bool create) const;
    // Points the entry at another field object (after a retyping) and keeps
    // the rest.
    void replaceField(FieldPtr field);

    // Widens the known data length to the value's text length (General and
    // Relational fields only); true when it grew.
    bool adjustWidth(const QVariant& value);
    // Length of the longest stored value of the column, -1 when unknown.
    int maxDataChars() const;
    // The same as far as it is known without reading the records: the
    // entry's own or the recorded one; -1 when neither.
    int knownMaxDataChars() const;
    int preferredDisplayChars() const;
    int preferredDisplayWidth(const QFont& font) const;
    int maxDisplayWidth(const QFont& font) const;
    static int maxDisplayWidth(FieldPtr field, const QFont& font);
    // Pixels needed for chars characters of the field in the font.
    static int _width(FieldPtr field, const QFont& font, int chars);

    // Shows the entry when the current session holds data for the field and
    // hides it otherwise; unchanged when that cannot be told.
    void hideIfEmpty();

    QString rootNode() const override { return kRootNode; }
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

private:
    int queryMaxDataChars(const Field& field) const;

    bool m_visible = false;
    QString m_name;
    QString m_label;
    mutable FieldPtr m_field;
    mutable int m_maxDataChars = -1;
    IFieldAttributeTable* m_FAT;
    IFieldManager* m_fieldManager;
};

namespace layoutfieldimpl {
// The text without one leading "-".
QString removeOldVisibilityPrefix(const QString& name);
} // namespace layoutfieldimpl
