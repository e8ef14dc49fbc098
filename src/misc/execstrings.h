#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

// The strings a child's exec takes, its arguments or its environment, made in
// full before the fork: between a vfork and the exec the child may not
// allocate, so the null-ended array is ready beforehand.
class ExecStrings
{
public:
    void append(const QByteArray& bytes) { m_bytes.push_back(bytes); }
    void append(const QStringList& strings)
    {
        for (const QString& string : strings)
            m_bytes.push_back(string.toLocal8Bit());
    }

    bool isEmpty() const { return m_bytes.empty(); }
    const char* first() const { return m_bytes.empty() ? nullptr : m_bytes.front().constData(); }

    // Valid while this object lives and takes no more strings.
    char* const* data()
    {
        m_pointers.clear();
        for (QByteArray& bytes : m_bytes)
            m_pointers.push_back(bytes.data());
        m_pointers.push_back(nullptr);
        return m_pointers.data();
    }

private:
    std::vector<QByteArray> m_bytes;
    std::vector<char*> m_pointers;
};
