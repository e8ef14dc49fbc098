/*
 * Sizes and edits the cells of a value table. The constructor measures the parent table's font
 * once and fixes both the column width and the table's own width from it. sizeHint and columnWidth
 * then hand out that stored width, while createEditor applies the same length limit to the line
 * edit. A font change after construction does not alter the stored width.
 */
#pragma once

#include "customwidgets/customlineedit.h"
#include "customwidgets/customtabledelegate.h"
#include "logging/debuglogger.h"
#include "style/styleattributelibrary.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QTableView>

// The cells of a list-of-values table: an editor of at most maxLength
// characters that refuses "," (the stored list joins its entries with ","),
// a column just wide enough for maxLength letters, and Return or Enter left
// to the cell's editor.
class IndividualFieldSetupLOVTableViewDelegate : public CustomTableDelegate
{
public:
    IndividualFieldSetupLOVTableViewDelegate(QWidget* parent, int maxLength)
        : CustomTableDelegate(parent)
        , m_maxLength(maxLength)
    {
        auto* table = qobject_cast<QTableView*>(parent);
        // With a parent that is not a table the delegate still limits its editors, but
        // m_columnWidth stays 0.
        if (!table) {
            QLOG(Log::Debug | Log::Gui) << "Null parent or failed cast, qobject_cast<QTableView*>(parent)";
            return;
        }
        const QFontMetrics metrics(table->font());
        m_columnWidth = metrics.boundingRect(QString(maxLength, QLatin1Char('W'))).width() + 1
                        + StyleAttributeLibrary::current()->individualFieldSetupLOVTableHeaderWidthMargin();
        const QMargins margins = table->contentsMargins();
        table->setFixedWidth(margins.left() + margins.right() + m_columnWidth + table->verticalHeader()->sizeHint().width()
                             + 1);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!parent)
            return nullptr;
        QWidget* editor = CustomTableDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<CustomLineEdit*>(editor)) {
            line->setMaxInputLength(m_maxLength);
            // The pattern has to match the whole text, so "A,B" is refused at the comma while an
            // empty cell passes.
            line->QLineEdit::setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^,]*")), line));
        }
        return editor;
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = CustomTableDelegate::sizeHint(option, index);
        if (index.column() == 0)
            size.setWidth(m_columnWidth);
        return size;
    }

    // Calls QStyledItemDelegate directly, skipping any filter of CustomTableDelegate. The standard
    // filter commits and closes the editor on Return or Enter, hence the early exit for those two
    // keys; returning false lets the event travel on to the editor.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (!object || !object->isWidgetType())
            return false;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return false;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

    int columnWidth() const { return m_columnWidth; }

private:
    int m_maxLength;
    int m_columnWidth = 0;
};
