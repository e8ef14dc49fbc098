#pragma once

#include <QtGlobal>

#include <string>
#include <vector>

struct sqlite3_stmt;

// Puts the rows of a list in the order that SQLite's "ORDER BY value IS NULL,
// value COLLATE ALPHA_NUMERIC_MIXED_NO_CASE_UTF8, key" (or "value COLLATE ...
// DESC, key DESC") gives them, in memory: each value is taken apart for the
// collation once, where SQLite's sorter takes both texts apart at every
// comparison. Numbers sort before texts and by value, as in SQLite; a blob
// cannot be ordered here.
class RowOrderKeys
{
public:
    explicit RowOrderKeys(size_t expectedRows = 0);

    // Adds the next row: its key and the value in the statement's column.
    // False, and nothing added, when the value is a blob.
    bool add(qint64 key, sqlite3_stmt* statement, int column);
    // The same for a text value given as UTF-8 bytes (null: NULL).
    void addText(qint64 key, const unsigned char* text, int length);
    void addNull(qint64 key);
    void addInteger(qint64 key, qint64 value);
    void addReal(qint64 key, double value);
    // Adds a row with the value of the row at the position (added before).
    void addValueOf(qint64 key, size_t position);

    size_t size() const { return m_rows.size(); }
    // The positions of the rows from first on (counted from first), sorted.
    std::vector<quint32> order(bool descending, size_t first = 0) const;

    // -1, 0 or +1 as the collation compares the two texts (for tests: the
    // keys must order texts exactly as the collation does).
    static int compareTexts(const unsigned char* a, int lengthA, const unsigned char* b, int lengthB);

private:
    enum class Kind : quint8 { Null, Integer, Real, Text };
    struct Row
    {
        qint64 key = 0;
        // Integer value, or the text's head offset in m_heads.
        qint64 integer = 0;
        // Real value, or the number that ends the text.
        double real = 0.0;
        // The text's head length; -1 when the whole text is a number.
        int headLength = -1;
        Kind kind = Kind::Null;
    };

    // The value's order without the key: negative, zero or positive.
    int compareValues(const Row& a, const Row& b) const;

    std::vector<Row> m_rows;
    // The upper-case heads of every text, one after another.
    std::string m_heads;
};
