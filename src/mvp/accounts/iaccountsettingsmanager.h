/*
 * Declares an abstract store of cloud accounts in which each value is read and written singly,
 * keyed by account name. AccountSettingsManager implements it and adds what callers here do not
 * see: the passphrases for stored secrets, and loading from and saving to the settings document.
 */
#pragma once

#include "mvp/accounts/farmdata.h"

#include <QList>
#include <QString>

// The named cloud accounts through which sessions are uploaded. Every operation
// takes the account name first; on a name the store does not hold nothing
// changes and the result is false or empty.
class IAccountSettingsManager
{
public:
    // Lets an implementation be deleted through a pointer to this interface with its own members
    // destroyed too.
    virtual ~IAccountSettingsManager() = default;

    virtual QList<QString> accountNames() const = 0;
    virtual bool createNewAccount(const QString& account) = 0;
    virtual bool removeAccount(const QString& account) = 0;
    // An empty text can mean an unknown account or a value that is not set; accountNames() tells
    // the two apart.
    virtual QString userName(const QString& account) const = 0;
    virtual QString farmName(const QString& account) const = 0;
    virtual QString farmID(const QString& account) const = 0;
    virtual QString defaultFarmName(const QString& account) const = 0;
    virtual QString defaultFarmID(const QString& account) const = 0;
    virtual QString password(const QString& account) const = 0;
    // The upload address with the farm identifier in place of its "%1".
    virtual QString URL(const QString& account) const = 0;
    // The spelling with three c's is part of the contract: implementations override this exact
    // name, so a rename has to change them together.
    virtual QString acccountValidateURL(const QString& account) const = 0;
    virtual QString farmsURL(const QString& account) const = 0;
    virtual QString usersURL(const QString& account) const = 0;
    virtual QString testReachableURL(const QString& account) const = 0;
    virtual QList<FarmData> availableFarms(const QString& account) const = 0;
    virtual QString accessToken(const QString& account) const = 0;
    virtual QString refreshToken(const QString& account) const = 0;
    virtual bool setUserName(const QString& account, const QString& text) = 0;
    virtual bool setFarmName(const QString& account, const QString& text) = 0;
    virtual bool setFarmID(const QString& account, const QString& text) = 0;
    virtual bool setPassword(const QString& account, const QString& text) = 0;
    // Takes the address with its "%1" still in it, whereas URL() returns it filled in: "up/%1"
    // with farm 42 reads as "up/42". Writing that result back would lose the placeholder.
    virtual bool setURL(const QString& account, const QString& text) = 0;
    virtual bool setAccountValidateURL(const QString& account, const QString& text) = 0;
    virtual bool setFarmsURL(const QString& account, const QString& text) = 0;
    virtual bool setUsersURL(const QString& account, const QString& text) = 0;
    virtual bool setTestReachableURL(const QString& account, const QString& text) = 0;
    virtual bool setAvailableFarms(const QString& account, const QList<FarmData>& farms) = 0;
    virtual FarmData getFarmData(const QString& account, const QString& farmName) const = 0;
    virtual bool setDefaultFarm(const QString& account, const QString& text) = 0;
    virtual bool setDefaultFarmID(const QString& account, const QString& text) = 0;
    virtual bool setAccessToken(const QString& account, const QString& text) = 0;
    virtual bool setRefreshToken(const QString& account, const QString& text) = 0;
};
