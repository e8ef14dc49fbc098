/*
 * Supplies the texts of the prompt shown before a user is deleted, putting the user name into the
 * title, the question and the confirming key.
 */
#include "mvp/users/deleteuserconfirmationtextgenerator.h"

#include <QCoreApplication>

DeleteUserConfirmationTextGenerator::DeleteUserConfirmationTextGenerator(const User& user)
    : AbstractConfirmationTextGenerator(nullptr)
    , m_user(user)
{
}

QString DeleteUserConfirmationTextGenerator::topBarTitle() const
{
    // The name is filled in after the translation lookup, so the lookup key does not vary with the
    // user. For a user named Sam the untranslated title reads: Delete "Sam".
    return QCoreApplication::translate("Treatment", "Delete \"%1\"", "Label").arg(m_user.userName());
}

QString DeleteUserConfirmationTextGenerator::mainMsg() const
{
    return QCoreApplication::translate("Treatment", "Are you sure you want to delete \"%1\" from the weigh scale?",
                                       "Label")
        .arg(m_user.userName());
}

QString DeleteUserConfirmationTextGenerator::auxMsg() const
{
    return QString();
}

QString DeleteUserConfirmationTextGenerator::cancelKeyMainText() const
{
    return QCoreApplication::translate("Common", "Cancel");
}

QString DeleteUserConfirmationTextGenerator::okKeyMainText() const
{
    return QCoreApplication::translate("Treatment", "Yes, I want to delete \"%1\".", "Softkey").arg(m_user.userName());
}
