#pragma once

#include "hardware/lcddisplay.h"
#include "logging/debuglogger.h"
#include "style/abstractstyleattributelibrary.h"

#include <QPointer>

// Keeps the style attribute library of the fitted panel, where every widget
// finds its sizes, colours and style sheets.
class StyleAttributeLibrary
{
public:
    StyleAttributeLibrary() = delete;

    // Null until Initialise(); guarded, so that a library destroyed with its
    // parent is no longer handed out.
    static QPointer<QObject> parentOfStyleLibrary;
    static QPointer<AbstractStyleAttributeLibrary> currentStyleAttributeLibrary;

    // Makes the library of the panel the board reports; called once, right
    // after FontFactory::Initialise with the same parent (none on the
    // corrupt-database path).
    static void Initialise(QObject* parent);
    // A new library for the panel type, child of the stored parent; null for
    // an unknown type.
    static AbstractStyleAttributeLibrary* createStyleAttributeLibrary(LcdDisplay::ScreenType type);
    // Replaces (and deletes) the current library by one for the panel type;
    // an unknown type changes nothing.
    static void changeLibrary(LcdDisplay::ScreenType type);

    // The current library; it must exist. Read it at each use: a replaced
    // library is deleted at once.
    static AbstractStyleAttributeLibrary* current()
    {
        QV_ASSERT(!StyleAttributeLibrary::currentStyleAttributeLibrary.isNull());
        return currentStyleAttributeLibrary.data();
    }
};
