#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The one relay of EIDs: every EID found on any port comes out of its
// eidReceived, for the session, the data-entry forms and the animal screens.
class ElectronicIDPortModel : public QObject
{
    Q_OBJECT
public:
    static void Initialise(QObject* parent);
    // The one instance, or null before Initialise and after its destruction.
    static ElectronicIDPortModel* instance() { return m_instance; }
    ~ElectronicIDPortModel() override;

    // Emits the next of a fixed list of EIDs (developer simulation).
    void simulateAnotherEID();

    static ElectronicIDPortModel* m_instance;

signals:
    void eidReceived(QString eid);

private slots:
    void eh_EidReceived(const QString& eid);

private:
    explicit ElectronicIDPortModel(QObject* parent);

    QStringList m_simulatedEids;
    int m_simulationIndex = 0;
};
