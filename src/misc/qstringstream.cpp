#include "misc/qstringstream.h"

#include <QString>

#include <istream>
#include <ostream>
#include <string>

std::ostream& operator<<(std::ostream& stream, const QString& text)
{
    // toLatin1() turns characters outside Latin-1 into "?".
    const QByteArray bytes = text.toLatin1();
    return stream << bytes.constData();
}

std::istream& operator>>(std::istream& stream, QString& text)
{
    std::string read;
    std::istream::int_type c;
    while ((c = stream.peek()) != std::istream::traits_type::eof() && c != '<')
        read.push_back(static_cast<char>(stream.get()));
    // At the end of the stream peek() sets only eofbit: the end is never read
    // as a character.
    text = QString::fromLatin1(read.data(), static_cast<int>(read.size()));
    return stream;
}
