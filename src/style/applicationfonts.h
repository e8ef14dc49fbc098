#pragma once

#include <QString>

// Gives the family names the font factory asks for real faces from the
// installed font packages (Roboto, Roboto Condensed, Noto Sans CJK; DejaVu
// for the faces the packages lack): each name is mapped to its face by a font
// substitution, and the bold faces, which a substitution cannot pick at the
// normal weight the factory asks for, are registered under the name itself
// from a renamed copy of the packaged file. QFont::family() so answers with
// the name the program asked for, and the screen shows the real face.
class ApplicationFonts
{
public:
    ApplicationFonts() = delete;

    // The substitutions and the bold condensed Roboto face; calling it again
    // changes nothing.
    static void install();
    // The bold face of the language's own family ("ja", "zh"), registered on
    // first need, since it is large; until then that name shows the regular
    // face. Other languages need nothing.
    static void installFacesForLanguage(const QString& language);
    // Whether a renamed face is registered under the family name.
    static bool hasRegisteredFace(const QString& family);
};
