/*
 * Measures and paints column headings with one shared source for the text, sectionText(), so that
 * the room reserved and the words drawn agree. The size hint is computed once over all columns and
 * kept until something that could change a heading's size clears it: a signal of the model,
 * connected in setModel(), or a font, style or language event caught in event().
 */
#include "customwidgets/customheaderview.h"

#include "style/styleattributelibrary.h"

#include <QEvent>
#include <QPainter>
#include <QTableView>
#include <QTableWidget>
#include <QTextOption>

CustomHeaderView::CustomHeaderView(Qt::Orientation orientation, QWidget* parent)
    : CustomHeaderView(orientation, Qt::AlignRight | Qt::AlignTop, parent)
{
}

CustomHeaderView::CustomHeaderView(Qt::Orientation orientation, Qt::Alignment alignment, QWidget* parent)
    : QHeaderView(orientation, parent)
    , m_alignment(alignment)
{
}

QSize CustomHeaderView::sizeHint() const
{
    if (!model())
        return QHeaderView::sizeHint();
    // A hint of 0 by 0 counts as valid in Qt, so a model without columns is kept too; only the
    // default QSize() means "measure again".
    if (m_sizeHint.isValid())
        return m_sizeHint;
    QSize hint(0, 0);
    for (int i = 0; i < model()->columnCount(); ++i) {
        const QSize size = sectionSizeFromContents(i);
        hint.setWidth(std::max(hint.width(), size.width()));
        hint.setHeight(std::max(hint.height(), size.height()));
    }
    m_sizeHint = hint;
    return hint;
}

void CustomHeaderView::setModel(QAbstractItemModel* newModel)
{
    if (newModel == model()) {
        // The same model again keeps its connections; going further would only drop them and make
        // them anew.
        QHeaderView::setModel(newModel);
        return;
    }
    // A replaced model may live on, and its signals would otherwise still clear the hint kept for
    // the new one.
    for (const QMetaObject::Connection& connection : qAsConst(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    // Forgotten before the sections are made: the table measures the new
    // headings while they are.
    invalidateSizeHint();
    QHeaderView::setModel(newModel);
    if (!newModel)
        return;
    // The headings are the columns' own: rows coming and going, as a list
    // growing in batches does, leave them as they were.
    using M = QAbstractItemModel;
    const auto forget = [this] { invalidateSizeHint(); };
    m_modelConnections << connect(newModel, &M::headerDataChanged, this, forget)
                       << connect(newModel, &M::columnsInserted, this, forget)
                       << connect(newModel, &M::columnsRemoved, this, forget)
                       << connect(newModel, &M::columnsMoved, this, forget)
                       << connect(newModel, &M::modelReset, this, forget)
                       << connect(newModel, &M::layoutChanged, this, forget);
}

bool CustomHeaderView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LanguageChange:
    case QEvent::LocaleChange:
    case QEvent::LayoutDirectionChange:
        invalidateSizeHint();
        break;
    default:
        break;
    }
    return QHeaderView::event(event);
}

int CustomHeaderView::textInset() const
{
    // Half a space rounded up: a space of 7 pixels gives (7 + 1) / 2 = 4, one of 3 gives 2.
    return qMax(kTextInset, (fontMetrics().horizontalAdvance(QLatin1Char(' ')) + 1) / 2);
}

QSize CustomHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    // A text of 50 pixels with an inset of 4 asks for 50 + 8 + 1 = 59; sectionTextRect() takes 8
    // off again and leaves 51, so the heading does not wrap.
    if (orientation() == Qt::Horizontal)
        size.setWidth(qMax(size.width(), fontMetrics().horizontalAdvance(sectionText(logicalIndex)) + 2 * textInset() + 1));
    return size;
}

QString CustomHeaderView::sectionText(int logicalIndex) const
{
    // Tested before QTableView, from which QTableWidget derives: here a column without a header
    // item gives an empty heading, where the model would give its number.
    if (auto* table = qobject_cast<QTableWidget*>(parentWidget())) {
        const QTableWidgetItem* item = table->horizontalHeaderItem(logicalIndex);
        return item ? item->text() : QString();
    }
    if (auto* view = qobject_cast<QTableView*>(parentWidget())) {
        if (view->model())
            return view->model()->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    return QStringLiteral("%1?").arg(logicalIndex);
}

void CustomHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // The header paints its sections with one painter, so the pen must not leak into the next.
    painter->save();
    painter->fillRect(rect, StyleAttributeLibrary::current()->customTableHeaderViewBackgroundColour());
    painter->setPen(Qt::black);
    painter->drawLine(rect.topLeft(), rect.topRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    QTextOption option(m_alignment);
    option.setWrapMode(QTextOption::WordWrap);
    painter->drawText(QRectF(sectionTextRect(rect)), sectionText(logicalIndex), option);
    painter->restore();
}
