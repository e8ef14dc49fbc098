/*
 * Picks the size library for the detected panel and holds it in static pointers shared by the
 * whole program. Initialise() must run before current() is used; changeLibrary() can swap the
 * library later.
 */
#include "style/styleattributelibrary.h"

#include "style/seveninchscreenstyleattributelibrary_1024by600.h"
#include "style/seveninchscreenstyleattributelibrary_800by600.h"

QPointer<QObject> StyleAttributeLibrary::parentOfStyleLibrary;
QPointer<AbstractStyleAttributeLibrary> StyleAttributeLibrary::currentStyleAttributeLibrary;

void StyleAttributeLibrary::Initialise(QObject* parent)
{
    QV_ASSERT(StyleAttributeLibrary::parentOfStyleLibrary.isNull());
    QV_ASSERT(StyleAttributeLibrary::currentStyleAttributeLibrary.isNull());
    // Stored before changeLibrary(), which passes it on as the new library's parent.
    parentOfStyleLibrary = parent;
    changeLibrary(LcdDisplay::detectLcdType());
}

AbstractStyleAttributeLibrary* StyleAttributeLibrary::createStyleAttributeLibrary(LcdDisplay::ScreenType type)
{
    switch (type) {
    case LcdDisplay::Screen1024by600:
        return new SevenInchScreenStyleAttributeLibrary_1024by600(parentOfStyleLibrary.data());
    case LcdDisplay::Screen800by480:
        return new SevenInchScreenStyleAttributeLibrary_800by600(parentOfStyleLibrary.data());
    }
    return nullptr;
}

void StyleAttributeLibrary::changeLibrary(LcdDisplay::ScreenType type)
{
    AbstractStyleAttributeLibrary* library = createStyleAttributeLibrary(type);
    if (!library)
        return;
    // Deleted after the replacement exists, so an unknown type leaves the old library working. On
    // the first call the pointer is null and the delete does nothing.
    delete currentStyleAttributeLibrary.data();
    currentStyleAttributeLibrary = library;
}
