/*
 * Builds the short and long notices for an ID already in use by putting the subclass's
 * duplicateValue into translated templates.
 */
#include "weighingscreen/duplicateidbubblemediator.h"

#include <QCoreApplication>

// The macro only marks the text for translation; the lookup happens at each call, so the notice
// follows the translator installed at that time.
const char* const DuplicateIdBubbleMediator::kDuplicateIdMessageStrWithPlaceholder =
    QT_TRANSLATE_NOOP("Bubbles", "\"%1\" is already used by another animal.");
const char* const DuplicateIdBubbleMediator::kDuplicateIdMessageHelpStrWithPlaceholder =
    QT_TRANSLATE_NOOP("Bubbles", "You entered \"%1\", which is already used by another animal, you must use a "
                                 "different VID for each animal. To look up %1 press back twice and re-enter.");

QString DuplicateIdBubbleMediator::bubbleText()
{
    return QCoreApplication::translate("Bubbles", kDuplicateIdMessageStrWithPlaceholder).arg(duplicateValue());
}

QString DuplicateIdBubbleMediator::bubbleHelpText()
{
    // Both placeholders name the value.
    return QCoreApplication::translate("Bubbles", kDuplicateIdMessageHelpStrWithPlaceholder).arg(duplicateValue());
}
