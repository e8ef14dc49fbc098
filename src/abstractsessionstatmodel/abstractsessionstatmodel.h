#pragma once

#include "windowwidgets/iconfactory.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

// The live statistics of one session published as named values (stat items):
// the common base of the draft and field statistics models. A full item name
// is "<class>_<session id>_<instance>_<item>" and can be used as a field name.
class AbstractSessionStatModel : public QObject
{
    Q_OBJECT

public:
    // A negative session id is kept as -1, with an empty instance name.
    AbstractSessionStatModel(qint64 sessionId, const QString& instanceName, QObject* parent);
    ~AbstractSessionStatModel() override;

    qint64 sessionId() const { return m_sessionId; }
    QString instanceName() const { return m_instanceName; }

    // The full names of the current items, in display order.
    virtual QList<QString> statItemNameList() const = 0;
    // Invalid for a name that is not the model's.
    virtual QVariant statItemValue(const QString& statItemName) const = 0;
    // Either out-parameter may be null.
    virtual QString statItemLabelNameAndIconType(const QString& statItemName, bool* hasIcon,
                                                 IconFactory::IconType* iconType) const = 0;
    // The FieldType of the item's value; ok tells whether the name is the model's.
    virtual int statItemFieldType(const QString& statItemName, bool* ok) const = 0;
    virtual int statItemMaxNumOfDisplayChars(const QString& statItemName, bool* ok) const = 0;

    // "<class>_<session id>_<instance>_".
    QString genStatItemPrefix() const;
    QString genStatItemName(const QString& item) const;
    // The name with this model's prefix removed.
    QString itemNameOfStatItemName(const QString& statItemName) const;
    QVariant statItemValueUsingItemComponentName(const QString& item) const;

    // A name of exactly four "_"-separated parts gives its components; any
    // other gives session id -1 and empty texts, as does a second part that
    // is no decimal number (session id only). Every pointer may be null.
    static void splitStatItemNameToComponentNames(const QString& statItemName, QString* className, qint64* sessionId,
                                                  QString* instanceName, QString* itemName);

signals:
    void statItemValueChanged(QList<QString> statItemNameListOfChangedValue);
    void statItemNameListChanged();

private:
    qint64 m_sessionId;
    QString m_instanceName;
};
