#pragma once

#include <QAbstractTableModel>
#include <QString>

// A table model that can tell, for each row, the session the row belongs to.
class AbstractTableModelWithRowSessionId : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;
    ~AbstractTableModelWithRowSessionId() override;

    // True when the row belongs to one session, whose id is then written
    // through the pointer (when it is not null).
    virtual bool hasSessionIdDefinedForEachRow(int row, qint64* sessionId) const = 0;
};

namespace AbstractTableModel {
// A header text without its units line: the text up to its first line feed
// when it holds "(", otherwise the text itself.
QString filterSubHeader(const QString& text);
} // namespace AbstractTableModel
