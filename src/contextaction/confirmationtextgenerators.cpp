/*
 * Supplies the words of five confirmations, each as title, main message, second message, cancel
 * key and OK key. What varies, such as a count or a name, is taken at construction; the methods
 * then only build strings from it and change nothing. They can therefore be called in any order
 * and more than once.
 */
#include "contextaction/confirmationtextgenerators.h"

#include "field/ifieldmanager.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>

namespace {
// The cancel keys of all generators below take their text from here, so a change shows on each of
// these confirmations.
QString confirmationCancelText()
{
    return QCoreApplication::translate("Common", "Cancel");
}
} // namespace

// The number is fixed here: sessions added or removed while the question is on screen do not
// change the text.
DeleteAllSessionsConfirmationTextGenerator::DeleteAllSessionsConfirmationTextGenerator(qint64 sessions,
                                                                                       QObject* parent)
    : AbstractConfirmationTextGenerator(parent)
    , m_sessions(sessions)
{
}

QString DeleteAllSessionsConfirmationTextGenerator::topBarTitle() const
{
    // Context and remark ("Label" or "Softkey") are part of the lookup along with the text, so
    // changing one of them can lose an existing translation.
    return QCoreApplication::translate("Session_Delete_All_Confirmation", "Delete all sessions", "Label");
}

QString DeleteAllSessionsConfirmationTextGenerator::mainMsg() const
{
    // Number and noun are translated apart and joined. With 5 the text ends in "delete all 5
    // sessions?", with 1 in "session?"; 0 takes the plural. The space after %1 separates the two
    // parts, so translations have to keep it.
    return QCoreApplication::translate("Session_Delete_All_Confirmation", "Are you sure you want to delete all %1 ",
                                       "Label")
               .arg(m_sessions)
           + (m_sessions == 1 ? QCoreApplication::translate("Session_Delete_All_Confirmation", "session?", "Label")
                              : QCoreApplication::translate("Session_Delete_All_Confirmation", "sessions?", "Label"));
}

QString DeleteAllSessionsConfirmationTextGenerator::auxMsg() const
{
    // The compiler joins the adjacent literals into one source text, and the translation is looked
    // up by the whole of it; even a changed space at a seam makes it a different text.
    return QCoreApplication::translate("Session_Delete_All_Confirmation",
                                       "Tip: To ensure your information is not lost you should backup your sessions "
                                       "to a USB stick or PC before deleting.",
                                       "Label");
}

QString DeleteAllSessionsConfirmationTextGenerator::cancelKeyMainText() const
{
    return confirmationCancelText();
}

QString DeleteAllSessionsConfirmationTextGenerator::okKeyMainText() const
{
    return QCoreApplication::translate("Session_Delete_All_Confirmation", "Yes I want to delete all sessions.",
                                       "Softkey");
}

DeleteFieldConfirmationTextGenerator::DeleteFieldConfirmationTextGenerator(const QString& fieldName, QObject* parent)
    : AbstractConfirmationTextGenerator(parent)
    , m_fieldName(fieldName)
{
    // The application object is tested before use, so the generator also works without it: m_field
    // then stays null and the given name is shown.
    if (Singleton<QuorvelApp>::exists()) {
        if (IFieldManager* fields = Singleton<QuorvelApp>::instance().fieldManager())
            m_field = fields->getField(fieldName, true);
    }
}

QString DeleteFieldConfirmationTextGenerator::label() const
{
    // If no field was found for the name "Pen", the title reads: Delete "Pen".
    return m_field ? m_field->longLabel() : m_fieldName;
}

QString DeleteFieldConfirmationTextGenerator::topBarTitle() const
{
    // The label goes in after the translation, since the lookup needs the text with its %1. The
    // quotes belong to the translatable text here, so label() must not add its own.
    return QCoreApplication::translate("Delete_Field_Confirmation", "Delete \"%1\"", "Label").arg(label());
}

QString DeleteFieldConfirmationTextGenerator::mainMsg() const
{
    return QCoreApplication::translate("Delete_Field_Confirmation",
                                       "Are you sure you want to delete \"%1\" from the weigh scale?", "Label")
        .arg(label());
}

QString DeleteFieldConfirmationTextGenerator::auxMsg() const
{
    // This question has no second message; the empty string leaves that part of the page blank.
    return QString();
}

QString DeleteFieldConfirmationTextGenerator::cancelKeyMainText() const
{
    return confirmationCancelText();
}

QString DeleteFieldConfirmationTextGenerator::okKeyMainText() const
{
    return QCoreApplication::translate("Delete_Field_Confirmation", "Yes, I want to delete \"%1\".", "Softkey")
        .arg(label());
}

DeleteOneSessionConfirmationTextGenerator::DeleteOneSessionConfirmationTextGenerator(const QString& sessionName,
                                                                                     QObject* parent)
    : AbstractConfirmationTextGenerator(parent)
    , m_sessionName(sessionName)
{
}

QString DeleteOneSessionConfirmationTextGenerator::quotedName() const
{
    // The quotes are added here and not in the translated texts, so that an empty name does not
    // show as a bare pair of quotes. The name Spring becomes "Spring" with its quotes; an empty
    // name stays empty.
    return m_sessionName.isEmpty() ? QString() : QLatin1Char('"') + m_sessionName + QLatin1Char('"');
}

QString DeleteOneSessionConfirmationTextGenerator::topBarTitle() const
{
    return QCoreApplication::translate("Session_Delete_One_Confirmation", "Delete session", "Label");
}

QString DeleteOneSessionConfirmationTextGenerator::mainMsg() const
{
    return QCoreApplication::translate("Session_Delete_One_Confirmation", "Are you sure you want to delete session %1?",
                                       "Label")
        .arg(quotedName());
}

QString DeleteOneSessionConfirmationTextGenerator::auxMsg() const
{
    return QString();
}

QString DeleteOneSessionConfirmationTextGenerator::cancelKeyMainText() const
{
    return confirmationCancelText();
}

QString DeleteOneSessionConfirmationTextGenerator::okKeyMainText() const
{
    // Uses the same quoted form as the question, so key and message name the session alike.
    return QCoreApplication::translate("Session_Delete_One_Confirmation", "Yes I want to delete %1.", "Softkey")
        .arg(quotedName());
}

// Holds no data: the texts are the same at each use.
ShutdownConfirmationTextGenerator::ShutdownConfirmationTextGenerator(QObject* parent)
    : AbstractConfirmationTextGenerator(parent)
{
}

QString ShutdownConfirmationTextGenerator::topBarTitle() const
{
    return QCoreApplication::translate("Shutdown_Confirmation", "Shutdown", "Label");
}

QString ShutdownConfirmationTextGenerator::mainMsg() const
{
    return QCoreApplication::translate("Shutdown_Confirmation", "Completely power down the indicator.", "Label");
}

QString ShutdownConfirmationTextGenerator::auxMsg() const
{
    return QCoreApplication::translate(
        "Shutdown_Confirmation",
        "Tip: Unplug the external power connector first, otherwise the indicator will restart.", "Label");
}

QString ShutdownConfirmationTextGenerator::cancelKeyMainText() const
{
    return confirmationCancelText();
}

QString ShutdownConfirmationTextGenerator::okKeyMainText() const
{
    return QCoreApplication::translate("Shutdown_Confirmation", "Yes, I want to shutdown.", "Softkey");
}

// Keeps no animal either; the texts say "this animal", so the creator has to pair them with an OK
// action for the animal the user is looking at.
DeleteAnimalConfirmationTextGenerator::DeleteAnimalConfirmationTextGenerator(QObject* parent)
    : AbstractConfirmationTextGenerator(parent)
{
}

QString DeleteAnimalConfirmationTextGenerator::topBarTitle() const
{
    return QCoreApplication::translate("Delete_Animal_Confirmation", "Delete animal", "Label");
}

QString DeleteAnimalConfirmationTextGenerator::mainMsg() const
{
    return QCoreApplication::translate("Delete_Animal_Confirmation",
                                       "Are you sure you want to delete this animal and all its weight records?",
                                       "Label");
}

QString DeleteAnimalConfirmationTextGenerator::auxMsg() const
{
    return QCoreApplication::translate("Delete_Animal_Confirmation",
                                       "Tip: To ensure your information is not lost you should backup your animals "
                                       "to a USB stick or PC before deleting.",
                                       "Label");
}

QString DeleteAnimalConfirmationTextGenerator::cancelKeyMainText() const
{
    return confirmationCancelText();
}

QString DeleteAnimalConfirmationTextGenerator::okKeyMainText() const
{
    return QCoreApplication::translate("Delete_Animal_Confirmation", "Yes I want to delete this animal.", "Softkey");
}
