#pragma once

#include "scp/scpmodel.h"

#include <QObject>
#include <QString>

// The serial commands of an automatic drafter ("RR", "RH", "RD", "RW",
// "RAW", "RI", "SSWR"), registered in the one command table so that every
// port carries them. Parameters are checked and immediate replies given
// here; the rest goes to the session state machine as signals, and its
// answers come back through the three slots, which send the deferred
// replies to the port that asked.
class AutoDrafting : public QObject
{
    Q_OBJECT

public:
    static AutoDrafting* m_instance;
    // Makes the one instance and registers the commands; a second call is a
    // programming error.
    static void Initialise(QObject* parent);
    ~AutoDrafting() override;

    void initiateAutoDrafterUseCase();
    void resetRHScpCommand();
    bool isRHPending() const { return m_rhPending; }
    bool isRDExpected() const { return m_rdExpected; }

    static ScpModel::ScpErrorCode scpRRHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode scpRHHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode scpRDHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode scpRWHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode scpRAWHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode scpRIHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode scpSSWRHandler(const QString& parameters, QString& reply);

public slots:
    void eh_RHscpResponseAvailable(QString code);
    void eh_RDscpResponseAvailable(bool recorded);
    void eh_RIscpResponseAvaiable(QString code);

signals:
    void scpRR();
    void scpRH();
    void scpRH1();
    void scpRD();
    void scpRI();
    void scpRI0x(QString code);
    void draftingSetupCommandReceived();

private:
    explicit AutoDrafting(QObject* parent);
    // Whether the live weight may be drafted on now.
    static bool isWeightUsable();

    bool m_rhPending = false;
    bool m_rdExpected = false;
    QString m_deferralPort;
};
