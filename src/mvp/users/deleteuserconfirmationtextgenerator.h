/*
 * Declares a text generator that answers each part of a deletion prompt from one stored user.
 */
#pragma once

#include "contextaction/abstractconfirmationtextgenerator.h"
#include "security/user.h"

// What the confirmation of an account's deletion says.
class DeleteUserConfirmationTextGenerator : public AbstractConfirmationTextGenerator
{
    Q_OBJECT

public:
    explicit DeleteUserConfirmationTextGenerator(const User& user);

    QString topBarTitle() const override;
    QString mainMsg() const override;
    QString auxMsg() const override;
    QString cancelKeyMainText() const override;
    QString okKeyMainText() const override;

private:
    // Held by value, so the texts do not depend on the caller's object staying alive.
    User m_user;
};
