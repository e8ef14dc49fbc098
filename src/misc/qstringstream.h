#pragma once

#include <iosfwd>

class QString;

// QString into and out of standard streams as 8-bit Latin-1 text.

// Writes the text up to its first zero character; characters outside Latin-1
// become "?". Adds no separator, quote or line end.
std::ostream& operator<<(std::ostream& stream, const QString& text);

// Reads up to, not including, the next "<" (left in the stream) or the end of
// the stream, for values in XML-like text that run up to the next tag.
std::istream& operator>>(std::istream& stream, QString& text);
