#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QVariant>

// Deletes one session with its animals in one transaction: its weight,
// treatment, field-layout and session rows; the animals weighed in it lose
// their records in other sessions (kept, without animal) and are deleted.
// At most one instance per session exists, from getInstance to
// removeInstance around one deletion.
class DeleteSessionAndAnimalsUtils : public QObject
{
    Q_OBJECT

public:
    static DeleteSessionAndAnimalsUtils* getInstance(quint64 sessionId);
    static void removeInstance(quint64 sessionId);

    explicit DeleteSessionAndAnimalsUtils(quint64 sessionId, QObject* parent = nullptr);
    ~DeleteSessionAndAnimalsUtils() override;

    virtual bool createTempAnimalidTable();
    virtual bool deleteWeightTableRecord();
    virtual bool deleteTreatmentTableRecord();
    virtual bool deleteFieldLayoutTableRecord();
    virtual bool deleteSessionTableRecord();
    virtual bool updateAnimalidInWeightTable();
    virtual bool updateAnimalidInTreatmentTable();
    virtual bool deleteAnimals();
    // Everything or nothing: true when all was deleted and committed. The
    // animal the state machine holds is ended first when it goes; a deleted
    // current session is followed by a new current one.
    virtual bool run();

    QList<QVariant> animalIds() const { return m_animalIds; }

signals:
    void sessionAndAnimalsAboutToDelete();
    void sessionAndAnimalsDeleted();

private:
    bool deleteSessionRows(const QString& table);
    bool setAnimalIdNull(const QString& table);
    bool runSteps();

    quint64 m_sessionId;
    QList<QVariant> m_animalIds;
    static QMap<quint64, DeleteSessionAndAnimalsUtils*> m_deleteSessionAndAnimalsUtilsMap;
};
