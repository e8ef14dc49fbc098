/*
 * Lets a caller run the reachability, account, farm and upload steps through virtual calls and
 * learn of progress and outcomes through signals, so that it depends on no concrete uploader.
 */
#pragma once

#include <QObject>
#include <QString>

// A forward declaration is enough here, since the payload is passed only as a pointer.
class QIODevice;

// The network steps of a cloud upload run for one account and service.
class ICSVUploader : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool testReachable() = 0;
    virtual bool validateAccount() = 0;
    virtual bool getFarms() = 0;
    virtual bool getDefaultFarm() = 0;
    virtual bool upload(const QString& farmName, const QString& session, QIODevice* payload) = 0;
    virtual void abort() = 0;

signals:
    void progress(qint64 bytesWritten, qint64 bytesTotal);
    void success();
    void partialSuccess(QString errorMessage);
    void failed(QString errorMessage);
    void accountAuthenticated();
    void hostReached();
    void hostNotReachable(QString errorMessage);
    void getFarmsFinished();
    void getDefaultFarmFinished();
    void accountInvalid(QString errorMessage);
};
