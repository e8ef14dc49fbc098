#pragma once

class QByteArray;
class QString;

// Replaces a file so that a power cut or a failed write leaves either the old
// or the new content, never a mixture: the bytes go to a temporary file in the
// same directory, every write is checked, the data is flushed and synced, and
// only then is the temporary file renamed over the old one. The directory must
// already exist; nothing is logged, callers log the failure in their terms.
class SafeFileWriter
{
public:
    SafeFileWriter() = delete;

    // False when the file could not be replaced; the old file is then kept and
    // errorString (when given) tells why.
    static bool write(const QString& path, const QByteArray& bytes, QString* errorString = nullptr);
};
