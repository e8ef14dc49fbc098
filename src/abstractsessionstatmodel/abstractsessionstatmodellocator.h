#pragma once

#include "singleton/singleton.h"
#include "windowwidgets/iconfactory.h"

#include <QMap>
#include <QObject>
#include <QString>

class AbstractSessionStatModel;

// The process-wide owner of the live statistics models: one shared model per
// session, type and instance, counted by its users and deleted with the last
// release; answers the label, icon, type and width of any stat item name by
// asking the model that owns it.
class AbstractSessionStatModelLocator : public QObject, public Singleton<AbstractSessionStatModelLocator>
{
    Q_OBJECT

public:
    enum StatModelType {
        DraftStatistics = 0,
        FieldStatistics = 1,
    };

    struct Value
    {
        AbstractSessionStatModel* model = nullptr;
        int users = 0;
    };

    explicit AbstractSessionStatModelLocator(QObject* parent);
    ~AbstractSessionStatModelLocator() override;

    // "draftstat" for draft statistics; the field name (or "default") followed
    // by the filter for field statistics; empty for any other type.
    static QString genInstanceName(StatModelType type, const QString& fieldName, const QString& filter);

    // The shared model, or null for a negative session id or an unknown type.
    // The requester releases it with the same session id and never deletes it.
    AbstractSessionStatModel* requestAbstractSessionStatModel(qint64 sessionId, StatModelType type,
                                                              const QString& fieldName, const QString& filter);
    void releaseAbstractSessionStatModel(qint64 sessionId, AbstractSessionStatModel* model);

    AbstractSessionStatModel* searchForModel(const QString& statItemName) const;
    QString statItemLabelNameAndIconType(const QString& statItemName, bool* hasIcon,
                                         IconFactory::IconType* iconType) const;
    int statItemFieldType(const QString& statItemName, bool* ok) const;
    int statItemMaxNumOfDisplayChars(const QString& statItemName, bool* ok) const;

private:
    QMap<qint64, QMap<StatModelType, QMap<QString, Value>>> m_models;
    QMap<QString, StatModelType> m_typeOfClass;
};
