#pragma once

#include "fieldlayout/layoutfield.h"
#include "settings/favouriteclient.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

// One named field layout: the ordered entries that a screen shows as form rows
// or table columns, for one layout key and (for per-session layouts) one
// session. Position is field order; shown entries are kept ahead of hidden
// ones. Copies share their entries, so a visibility change made through one
// copy is seen by every holder.
class FieldList : public FavouriteClient, public QList<QSharedPointer<LayoutField> >
{
public:
    static inline const QString kRootNode = QStringLiteral("FieldOrder");

    FieldList(const QString& key = QString(), qint64 sessionId = -1);
    FieldList(const FieldList&) = default;
    FieldList& operator=(const FieldList&) = default;
    ~FieldList() override;

    QString key() const { return m_key; }
    void setKey(const QString& key) { m_key = key; }
    qint64 sessionId() const { return m_sessionId; }
    void setSessionId(qint64 sessionId) { m_sessionId = sessionId; }

    // The first entry of that field name; with create, a shown entry is
    // inserted at its rule position when there is none. Null for an empty name.
    QSharedPointer<LayoutField> field(const QString& name, bool create);
    // The first entry whose field is that very object; with create, a shown
    // entry made from the field is inserted when there is none.
    QSharedPointer<LayoutField> field(FieldPtr field, bool create);
    int fieldOrder(const QString& name);
    int fieldOrder(const QSharedPointer<LayoutField>& entry) const;

    FieldList onlyVisible() const;
    // Stable: shown entries first, otherwise the order is kept.
    FieldList& sort();
    FieldList& sortIndividualField(const QString& name);
    FieldList& swap(const QSharedPointer<LayoutField>& a, const QSharedPointer<LayoutField>& b);
    FieldList& bringForward(const QSharedPointer<LayoutField>& entry);
    FieldList& sendBack(const QSharedPointer<LayoutField>& entry);
    FieldList& toFront(const QSharedPointer<LayoutField>& entry);
    FieldList& toBack(const QSharedPointer<LayoutField>& entry);

    // Each removes every entry whose field is the same object as the argument's.
    FieldList& remove(const QSharedPointer<LayoutField>& entry);
    FieldList& remove(const LayoutField& entry);
    FieldList& removeIfEmpty(const LayoutField& entry);
    FieldList& removeDeletedFields();
    // Drops session columns and session statistics columns.
    FieldList& removeSessionRelatedFields();

    // Same field names in the same order; visibility, key and session aside.
    bool operator==(const FieldList& other) const;
    bool operator!=(const FieldList& other) const { return !(*this == other); }

    QString rootNode() const override { return kRootNode; }
    // Appends one entry per child whose field can be found, skipping repeated
    // names of this call.
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

private:
    void removeField(const FieldPtr& field);

    QString m_key;
    qint64 m_sessionId;
};

namespace fieldlistprivate {
// Inserts the entry where the layout rules place it: a shown ID field ahead of
// the first shown non-ID field, any other entry after the shown ones.
void insertIntoFieldList(const QSharedPointer<LayoutField>& entry, FieldList& list);
void insertIntoFieldList(const QString& name, FieldList& list);
// The entry that insertIntoFieldList(name, list) would insert.
QSharedPointer<LayoutField> newEntry(const QString& name);
} // namespace fieldlistprivate

// Writes the layout for the debug log: field names in layout order joined with
// ",", a shown entry marked "*", entries without a field left out.
QDebug operator<<(QDebug debug, const FieldList& list);
