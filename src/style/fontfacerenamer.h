#pragma once

#include <QByteArray>
#include <QString>

// Makes a copy of one face of a TrueType or OpenType font file (or of a
// collection) whose naming table gives it another family name, so that the
// face can be registered under the family the program asks for. Only the
// naming table changes; the outlines and metrics stay as they are.
class FontFaceRenamer
{
public:
    FontFaceRenamer() = delete;

    // The face of `fontFile` whose family is `faceFamily` (any face of a
    // single-face file when empty) as a stand-alone font named `newFamily`,
    // keeping its style name. Empty when the data is no font, is damaged or
    // holds no such face (logged).
    static QByteArray renamedFace(const QByteArray& fontFile, const QString& faceFamily, const QString& newFamily);

    // The family names of the faces of a font file or collection, in order;
    // damaged faces are left out, so that data which is no font gives none.
    static QStringList faceFamilies(const QByteArray& fontFile);
};
