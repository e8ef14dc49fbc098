#pragma once

#include "ads/adsdocument.h"

#include <QList>
#include <QMap>
#include <QString>

class QObject;

// The bodies that the serial command adapter posts to the program's own web
// API to create and update sessions, update animals and their per-session
// data: one record element built from a map of element or custom field names
// to values. Value objects, made on the stack for one request.
class ADSUpdatePayload : public ADSDocument
{
public:
    ADSUpdatePayload();

    // Replaces an earlier value of the same key (keys compare case-sensitively).
    void updateValue(const QString& key, const QString& value);
    // The update body; no XML declaration in front.
    QString asXML() override;

    virtual QDomElement createContainerNode(QDomDocument document) = 0;
    virtual QDomElement createUpdateNode(QDomDocument document) = 0;
    virtual QDomElement createCustomDataNode(QDomDocument document) = 0;

    const QMap<QString, QString>& values() const { return m_values; }

protected:
    // One child per value, in key order: an "ads:" element, or the custom
    // data element with the name and the value.
    void appendValueEntries(QDomDocument document, QDomElement record);

private:
    QMap<QString, QString> m_values;
};

// One animal ("ads:animals" / "ads:animal"), optionally identified by an ID
// field; custom values as lifetime data.
class ADSAnimalUpdatePayload : public ADSUpdatePayload
{
public:
    // The parent is ignored: a payload is no QObject.
    explicit ADSAnimalUpdatePayload(QObject* parent);

    void setAnimalIdFieldAndValue(const QString& field, const QString& value);
    // The filled "ads:animals" element, not attached.
    QDomElement populatedAnimalsElement(QDomDocument document);
    QString asXML() override;

    QDomElement createContainerNode(QDomDocument document) override;
    QDomElement createUpdateNode(QDomDocument document) override;
    QDomElement createCustomDataNode(QDomDocument document) override;

private:
    QString m_idFieldName;
    QString m_idValue;
};

// One session ("ads:sessions" / "ads:session"), optionally with the data of
// one animal in it.
class ADSSessionUpdatePayload : public ADSUpdatePayload
{
public:
    // The per-session data of one animal: its custom values are session data.
    class ADSAnimalSessionDataPayload : public ADSAnimalUpdatePayload
    {
    public:
        explicit ADSAnimalSessionDataPayload(QObject* parent);
        QDomElement createCustomDataNode(QDomDocument document) override;
    };

    ADSSessionUpdatePayload();

    QString asXML() override;

    QDomElement createContainerNode(QDomDocument document) override;
    QDomElement createUpdateNode(QDomDocument document) override;
    QDomElement createCustomDataNode(QDomDocument document) override;

    ADSAnimalSessionDataPayload m_animalSessionData;
    // Whether the session carries "ads:animals" with the animal's data.
    bool m_includeAnimalSessionData = true;
};

// The animals to delete, by internal identifier; the body starts with the
// XML declaration.
class ADSDeleteAnimalsPayload : public ADSDocument
{
public:
    ADSDeleteAnimalsPayload() = default;

    void reset();
    void addAnimalInternalIdToDelete(qint64 id);
    QString asXML() override;

private:
    QList<qint64> m_internalIds;
};
