/*
 * Takes every value apart once, as its row is added, and later sorts row positions by comparing
 * the prepared parts. A text becomes an upper-case head in one shared buffer plus the number that
 * ends it. Rows refer to their heads by offset, not by pointer, because the buffer may move while
 * it grows.
 */
#include "database/roworderkeys.h"

#include "database/alphanumericcollation.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <numeric>

namespace {

template <typename T>
int rowOrderSign(T a, T b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// An integer against a real exactly, as SQLite compares them.
int rowOrderIntegerAgainstReal(qint64 i, double r)
{
    // 2^63 as a double.
    constexpr double kTwoToThe63 = 9223372036854775808.0;
    // Both bounds are tested before the cast below, since converting a double outside the qint64
    // range is undefined. -2^63 itself fits and 2^63 does not, hence < here and >= there.
    if (r < -kTwoToThe63)
        return 1;
    if (r >= kTwoToThe63)
        return -1;
    const qint64 truncated = qint64(r);
    // Comparing as integers keeps large values exact: 2^53 + 1 against the real 2^53 gives 1,
    // though as doubles both would be equal. When the whole parts match, the fraction decides: 2
    // against 2.5 gives -1, -2 against -2.5 gives 1.
    if (i != truncated)
        return i < truncated ? -1 : 1;
    return rowOrderSign(double(i), r);
}

} // namespace

RowOrderKeys::RowOrderKeys(size_t expectedRows)
{
    m_rows.reserve(expectedRows);
}

bool RowOrderKeys::add(qint64 key, sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: addNull(key); return true;
    case SQLITE_INTEGER: addInteger(key, sqlite3_column_int64(statement, column)); return true;
    case SQLITE_FLOAT: addReal(key, sqlite3_column_double(statement, column)); return true;
    case SQLITE_TEXT: {
        // The text is fetched before its length: the call may convert the value to UTF-8, and the
        // byte count must be that of the converted text.
        const unsigned char* text = sqlite3_column_text(statement, column);
        addText(key, text, sqlite3_column_bytes(statement, column));
        return true;
    }
    default: return false;
    }
}

void RowOrderKeys::addNull(qint64 key)
{
    Row row;
    row.key = key;
    m_rows.push_back(row);
}

void RowOrderKeys::addInteger(qint64 key, qint64 value)
{
    Row row;
    row.key = key;
    row.kind = Kind::Integer;
    row.integer = value;
    m_rows.push_back(row);
}

void RowOrderKeys::addReal(qint64 key, double value)
{
    Row row;
    row.key = key;
    row.kind = Kind::Real;
    row.real = value;
    m_rows.push_back(row);
}

void RowOrderKeys::addValueOf(qint64 key, size_t position)
{
    // A copied text row shares the head bytes of the first one, so m_heads does not grow. A
    // position not yet added makes at() throw.
    Row row = m_rows.at(position);
    row.key = key;
    m_rows.push_back(row);
}

void RowOrderKeys::addText(qint64 key, const unsigned char* text, int length)
{
    if (!text) {
        addNull(key);
        return;
    }
    Row row;
    row.key = key;
    row.kind = Kind::Text;
    int headEnd = -1;
    row.real = AlphaNumericCollation::splitStrIntoAlphaAndNumericPart(text, length, headEnd);
    // headEnd is the index of the head's last byte, so 2 means three bytes; a negative one marks a
    // text that is a number as a whole.
    row.headLength = headEnd < 0 ? -1 : headEnd + 1;
    // The offset must be taken before the loop appends this head.
    row.integer = qint64(m_heads.size());
    // The collation compares the heads' bytes after toupper, one by one: the
    // same bytes compared with memcmp give the same order.
    for (int i = 0; i < row.headLength; ++i)
        m_heads.push_back(char(static_cast<unsigned char>(std::toupper(text[i]))));
    m_rows.push_back(row);
}

int RowOrderKeys::compareValues(const Row& a, const Row& b) const
{
    // Integers and reals share a rank, so that they are compared by value with each other.
    const auto rank = [](Kind kind) { return kind == Kind::Null ? 0 : (kind == Kind::Text ? 2 : 1); };
    if (rank(a.kind) != rank(b.kind))
        return rank(a.kind) < rank(b.kind) ? -1 : 1;
    switch (a.kind) {
    case Kind::Null: return 0;
    case Kind::Integer:
        return b.kind == Kind::Integer ? rowOrderSign(a.integer, b.integer)
                                       : rowOrderIntegerAgainstReal(a.integer, b.real);
    case Kind::Real:
        // The helper takes the integer first, so the operands are swapped and the sign is turned
        // back.
        return b.kind == Kind::Real ? rowOrderSign(a.real, b.real) : -rowOrderIntegerAgainstReal(b.integer, a.real);
    case Kind::Text: break;
    }
    if (a.headLength < 0 && b.headLength < 0)
        return rowOrderSign(a.real, b.real);
    if (a.headLength < 0)
        return -1;
    if (b.headLength < 0)
        return 1;
    // Only the shared length is compared, as heads are stored without a terminator. Equal heads
    // are decided by their numbers; if one head begins the other, the shorter sorts first whatever
    // the numbers are.
    const int common = std::min(a.headLength, b.headLength);
    const int heads = std::memcmp(m_heads.data() + a.integer, m_heads.data() + b.integer, size_t(common));
    if (heads != 0)
        return heads < 0 ? -1 : 1;
    if (a.headLength == b.headLength)
        return rowOrderSign(a.real, b.real);
    return a.headLength < b.headLength ? -1 : 1;
}

std::vector<quint32> RowOrderKeys::order(bool descending, size_t first) const
{
    // A first beyond the end is cut to the row count and gives an empty result. Positions count
    // from first: with first = 3, position 0 is row 3.
    const Row* rows = m_rows.data() + std::min(first, m_rows.size());
    std::vector<quint32> positions(m_rows.size() - std::min(first, m_rows.size()));
    std::iota(positions.begin(), positions.end(), 0u);
    const auto before = [this, rows, descending](quint32 x, quint32 y) {
        const Row& a = rows[x];
        const Row& b = rows[y];
        // NULL last both ways: ascending by "IS NULL" first, descending as
        // the smallest value.
        const bool nullA = a.kind == Kind::Null;
        const bool nullB = b.kind == Kind::Null;
        if (nullA != nullB)
            return nullB;
        const int values = compareValues(a, b);
        if (values != 0)
            return descending ? values > 0 : values < 0;
        if (a.key != b.key)
            return descending ? a.key > b.key : a.key < b.key;
        // Rows alike in value and key keep the order they were added in, in both directions.
        // std::sort is not stable, so without this their order would be unspecified.
        return x < y;
    };
    std::sort(positions.begin(), positions.end(), before);
    return positions;
}

int RowOrderKeys::compareTexts(const unsigned char* a, int lengthA, const unsigned char* b, int lengthB)
{
    RowOrderKeys keys(2);
    keys.addText(0, a, lengthA);
    keys.addText(1, b, lengthB);
    return keys.compareValues(keys.m_rows[0], keys.m_rows[1]);
}
