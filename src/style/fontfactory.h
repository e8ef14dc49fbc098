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

    // Makes the factory of the panel the board reports; called once.
    static void Initialise(QObject* parent);
    // A new factory for the panel type, child of the stored parent; null for
    // an unknown type.
    static AbstractFontFactory* createFontFactory(LcdDisplay::ScreenType type);

    // The current factory; it must exist.
    static AbstractFontFactory* current()
    {
        QV_ASSERT(!FontFactory::currentConcreteFontFactory.isNull());
        return currentConcreteFontFactory.data();
    }
};
