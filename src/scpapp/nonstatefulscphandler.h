#pragma once

#include "scp/scpmodel.h"

#include <QObject>
#include <QString>

class RESTRequester;

// The status questions and single actions of the serial protocol that need
// nothing kept between frames: a jump to the weighing screen ("KGMS", "KP"),
// the battery charge ("SBCH"), the line rate ("SEB"), the USB device mode
// ("USBMODE"), the model code ("VM") and three fixed answers ("RXSIZE", "VS",
// "ZF"). USB mode and model go through the program's own web API with a
// blocking requester, so the web server answers within the wait.
//
// One process-wide object, made by the first command and kept to the end.
class NonStatefulSCPHandler : public QObject
{
    Q_OBJECT
public:
    static inline const QString kRxSizeReply = QStringLiteral("512");
    static inline const QString kVersionReply = QStringLiteral("4");
    static inline const QString kFeaturesReply = QStringLiteral("Ethernet,MassStorage");
    static inline const QString kDefaultBaudRate = QStringLiteral("9600");

    explicit NonStatefulSCPHandler(QObject* parent = nullptr);

    // The one object (made on first use).
    static NonStatefulSCPHandler* instance();
    // Its requester; tests point it at their own server.
    RESTRequester* requester() const { return m_requester; }

    // Posts an empty body to a path of the web API; failures are logged only.
    virtual void makeRequest(const QString& path);

    static ScpModel::ScpErrorCode KGMSHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode RXSizeHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode SBCHHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode baudRateSCPHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode UsbModeHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode VMHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode VSHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode ZFHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode KPHandler(const QString& parameters, QString& reply);

    ScpModel::ScpErrorCode _KGMSHandler(const QString& parameters, QString& reply);
    ScpModel::ScpErrorCode _RXSizeHandler(const QString& parameters, QString& reply);
    ScpModel::ScpErrorCode _SBCHHandler(const QString& parameters, QString& reply);
    ScpModel::ScpErrorCode _baudRateSCPHandler(const QString& parameters, QString& reply);
    // With the mode word a change: answered 0 only when the web API took it.
    ScpModel::ScpErrorCode _UsbModeHandler(const QString& parameters, QString& reply);
    ScpModel::ScpErrorCode _VMHandler(const QString& parameters, QString& reply);
    ScpModel::ScpErrorCode _VSHandler(const QString& parameters, QString& reply);
    ScpModel::ScpErrorCode _ZFHandler(const QString& parameters, QString& reply);
    ScpModel::ScpErrorCode _KPHandler(const QString& parameters, QString& reply);

private:
    // Posts like makeRequest(); whether the web API answered without error.
    bool postEmpty(const QString& path);
    static ScpModel::ScpErrorCode fixedReply(const QString& parameters, QString& reply, const QString& text);

    RESTRequester* m_requester;
};
