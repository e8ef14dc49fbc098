/*
 * Defines only the destructor; subclasses supply the sizes, colours and style sheets.
 */
#include "style/abstractstyleattributelibrary.h"

AbstractStyleAttributeLibrary::~AbstractStyleAttributeLibrary() = default;
