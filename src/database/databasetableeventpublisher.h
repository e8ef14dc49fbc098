#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Announces the changes made to one SQL table so that models and screens that
// show its data refresh themselves instead of polling.
class DatabaseTableEventPublisher : public QObject
{
    Q_OBJECT

public:
    explicit DatabaseTableEventPublisher(QObject* parent);
    ~DatabaseTableEventPublisher() override;

    virtual void setTableName(const QString& tableName);
    virtual void raiseRowInserted(qint64 id);
    virtual void raiseRowAboutToDelete(qint64 id);
    virtual void raiseRowDeleted(qint64 id);
    virtual void raiseRowAboutToUpdate(qint64 id, QList<QString> columns);
    virtual void raiseRowUpdated(qint64 id, QList<QString> columns);

    QString tableName() const { return m_tableName; }

signals:
    void rowInserted(qint64 id);
    void rowAboutToDelete(qint64 id);
    void rowDeleted(qint64 id);
    void rowAboutToUpdate(qint64 id, QList<QString> columns);
    void rowUpdated(qint64 id, QList<QString> columns);

private:
    QString m_tableName;
};
