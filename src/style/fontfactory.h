#pragma once

#include "hardware/lcddisplay.h"
#include "logging/debuglogger.h"
#include "style/abstractfontfactory.h"

#include <QPointer>

// Keeps the font factory of the fitted panel, where every widget and model
// finds its fonts.
class FontFactory
{
public:
    FontFactory() = delete;

    // Null until Initialise(); guarded, so that a factory destroyed with its
    // parent is no longer handed out.
    static QPointer<AbstractFontFactory> currentConcreteFontFactory;
    static QPointer<QObject> parentOfConcreteFontFactory;

    // Makes the factory of the panel the board reports; called once (with no
    // parent on the corrupt-database path).
    static void Initialise(QObject* parent);
    // A new factory for the panel type, child of the stored parent; null for
    // an unknown type.
    static AbstractFontFactory* createFontFactory(LcdDisplay::ScreenType type);
    // Replaces the current factory by one for the panel type; an unknown type
    // changes nothing. Fonts handed out before keep their values.
    static void changeFactory(LcdDisplay::ScreenType type);

    // The current factory; it must exist.
    static AbstractFontFactory* current()
    {
        QV_ASSERT(!FontFactory::currentConcreteFontFactory.isNull());
        return currentConcreteFontFactory.data();
    }
};

// The style-sheet declarations of the font, for widgets styled by a style
// sheet: family (as asked for), point size, style name and weight (0 to 99).
QString FontToStyleSheetRuleFragment(const QFont& font);
