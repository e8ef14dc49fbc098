#pragma once

#include "contextaction/placeholdercontextaction.h"

// A greyed key: visible with its text, disabled, so that presses are ignored.
class GreyoutPlaceholderContextAction : public PlaceholderContextAction
{
    Q_OBJECT

public:
    explicit GreyoutPlaceholderContextAction(const QString& text);
};
