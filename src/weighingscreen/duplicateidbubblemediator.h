#pragma once

#include "windowwidgets/bubblemediator.h"

// The red notice of an ID that another animal uses already, and its long
// help text on the help key.
class DuplicateIdBubbleMediator : public BubbleMediator
{
    Q_OBJECT

public:
    static const char* const kDuplicateIdMessageStrWithPlaceholder;
    static const char* const kDuplicateIdMessageHelpStrWithPlaceholder;

    using BubbleMediator::BubbleMediator;

protected:
    QString bubbleText() override;
    QString bubbleHelpText() override;
    // The ID that is used twice.
    virtual QString duplicateValue() const = 0;
};
