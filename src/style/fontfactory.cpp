/*
 * Chooses the concrete font factory by panel type and keeps it in static guarded pointers that the
 * rest of the program shares. Initialise() has to run first, and just once, since it stores the
 * parent that later factories get. A helper turns a font into style-sheet text.
 */
#include "style/fontfactory.h"

#include "style/seveninchscreenfontfactory_1024by600.h"
#include "style/seveninchscreenfontfactory_800by480.h"

QPointer<AbstractFontFactory> FontFactory::currentConcreteFontFactory;
QPointer<QObject> FontFactory::parentOfConcreteFontFactory;

void FontFactory::Initialise(QObject* parent)
{
    QV_ASSERT(FontFactory::currentConcreteFontFactory.isNull());
    QV_ASSERT(FontFactory::parentOfConcreteFontFactory.isNull());
    parentOfConcreteFontFactory = parent;
    currentConcreteFontFactory = createFontFactory(LcdDisplay::detectLcdType());
}

AbstractFontFactory* FontFactory::createFontFactory(LcdDisplay::ScreenType type)
{
    switch (type) {
    case LcdDisplay::Screen1024by600: return new SevenInchScreenFontFactory_1024by600(parentOfConcreteFontFactory.data());
    case LcdDisplay::Screen800by480: return new SevenInchScreenFontFactory_800by480(parentOfConcreteFontFactory.data());
    }
    return nullptr;
}

void FontFactory::changeFactory(LcdDisplay::ScreenType type)
{
    // Built before the old one is deleted, so an unknown type leaves the current factory in place.
    AbstractFontFactory* factory = createFontFactory(type);
    if (!factory)
        return;
    delete currentConcreteFontFactory.data();
    currentConcreteFontFactory = factory;
}

QString FontToStyleSheetRuleFragment(const QFont& font)
{
    // One arg() call fills the strings in together, so a % in a family name is not expanded.
    return QStringLiteral("font-family: \"%1\"; font-size: %2pt; font-style: %3; font-weight: %4;")
        .arg(font.family(), QString::number(font.pointSize()), font.styleName(), QString::number(font.weight()));
}
