#include "customwidgets/customsinglecolumncontextmenu.h"

#include "customwidgets/customscrollbar.h"
#include "namingservice/inamingservice.h"
#include "style/abstractfontfactory.h"
#include "style/abstractstyleattributelibrary.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyle>

namespace {
const QString kSingleColumnContextMenuEntryIndent = QStringLiteral("  ");

int singleColumnContextMenuMainWindowWidth()
{
    QObject* found = INamingService::isActive() ? INamingService::instance()->resolve(QStringLiteral("MainWindow"))
                                                : nullptr;
    auto* window = qobject_cast<QWidget*>(found);
    return window ? window->width() : 0;
}
} // namespace

CustomSingleColumnContextMenu::CustomSingleColumnContextMenu(const QString& title, bool showHeading, QWidget* parent)
    : QWidget(parent)
    , m_heading(new QLabel(title, this))
    , m_listView(new QListView(this))
    , m_model(new QStandardItemModel(0, 1, this))
    , m_showHeading(showHeading)
{
    setFocusPolicy(Qt::NoFocus);
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    AbstractFontFactory* fonts = FontFactory::current();
    if (style)
        m_heading->setStyleSheet(style->customSingleColumnContextMenuHeadingStyleSheet());
    m_heading->setVisible(showHeading);
    m_listView->setObjectName(QStringLiteral("m_contextActionListView"));
    if (style)
        m_listView->setStyleSheet(style->customSingleColumnContextMenuListViewStyleSheet());
    if (fonts)
        m_listView->setFont(fonts->contextMenuFont());
    m_listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_listView->setVerticalScrollBar(new CustomScrollBar(m_listView));
    m_listView->setItemDelegate(new CustomSingleColumnContextMenuListDelegate(m_listView));
    m_listView->setModel(m_model);
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Keys reach the menu through the key listener; the page keeps the focus.
    m_listView->setFocusPolicy(Qt::NoFocus);
    m_listView->hide();
}

void CustomSingleColumnContextMenu::appendOptionCategoryHeading(const QString& text)
{
    auto* item = new QStandardItem;
    item->setData(text, Qt::EditRole);
    item->setData(kHeadingRowData, Qt::UserRole);
    if (AbstractFontFactory* fonts = FontFactory::current())
        item->setData(fonts->contextMenuCategoryHeadingFont(), Qt::FontRole);
    item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    m_model->appendRow(item);
}

void CustomSingleColumnContextMenu::appendContextAction(QAction* action, const QString& text, const QIcon& icon)
{
    auto* item = new QStandardItem;
    item->setData(kSingleColumnContextMenuEntryIndent + text, Qt::EditRole);
    item->setData(icon, Qt::DecorationRole);
    item->setData(m_actions.size(), Qt::UserRole);
    item->setData(m_listView->font(), Qt::FontRole);
    if (action && !action->isEnabled())
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    m_actions.append(action);
    m_model->appendRow(item);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->item(row)->flags() & Qt::ItemIsEnabled) {
            setCurrentSelectedContextAction(row);
            break;
        }
    }
}

void CustomSingleColumnContextMenu::showHideContextMenu(bool show)
{
    m_listView->setVisible(show);
}

bool CustomSingleColumnContextMenu::isContextMenuVisible() const
{
    return m_listView->isVisibleTo(const_cast<CustomSingleColumnContextMenu*>(this));
}

int CustomSingleColumnContextMenu::currentRow() const
{
    const QModelIndex current = m_listView->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CustomSingleColumnContextMenu::upDownActionSelection(bool up)
{
    const int current = currentRow();
    if (current < 0)
        return;
    const int step = up ? -1 : 1;
    for (int row = current + step; row >= 0 && row < m_model->rowCount(); row += step) {
        if (m_model->item(row)->flags() & Qt::ItemIsEnabled) {
            setCurrentSelectedContextAction(row);
            return;
        }
    }
}

void CustomSingleColumnContextMenu::executeContextAction()
{
    const int row = currentRow();
    if (row < 0)
        return;
    bool ok = false;
    const int index = m_model->item(row)->data(Qt::UserRole).toInt(&ok);
    if (!ok || index < 0 || index >= m_actions.size() || !m_actions.at(index))
        return;
    m_actions.at(index)->activate(QAction::Trigger);
}

void CustomSingleColumnContextMenu::setCurrentSelectedContextAction(int row)
{
    m_listView->setCurrentIndex(m_model->index(row, 0));
}

int CustomSingleColumnContextMenu::headingLabelWidth() const
{
    return m_heading ? m_heading->width() : 0;
}

int CustomSingleColumnContextMenu::listViewWidth() const
{
    return m_listView ? m_listView->width() : 0;
}

int CustomSingleColumnContextMenu::totalMenuHeight() const
{
    return m_listView->height() + (m_showHeading ? m_heading->height() : 0);
}

void CustomSingleColumnContextMenu::adjustFixedWidthToContents(int maxHeight)
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const QFontMetrics headingMetrics(m_heading->font());
    int headingWidth = headingMetrics.horizontalAdvance(m_heading->text())
                       + (style ? style->customSingleColumnContextMenuHeadingWidthMargin() : 0);
    int headingHeight = headingMetrics.height();

    const QFontMetrics listMetrics(m_listView->font());
    const int rowHeight = listMetrics.height();
    const int rows = m_model->rowCount();
    int listWidth = 0;
    for (int row = 0; row < rows; ++row) {
        const QStandardItem* item = m_model->item(row);
        int width = listMetrics.horizontalAdvance(item->data(Qt::DisplayRole).toString());
        const QIcon icon = item->data(Qt::DecorationRole).value<QIcon>();
        if (!icon.isNull())
            width += icon.actualSize(QSize(rowHeight, rowHeight)).width();
        listWidth = qMax(listWidth, width);
    }
    const int widthMargin = style ? style->customSingleColumnContextMenuListViewWidthMargin() : 0;
    if (widthMargin != 0)
        listWidth += widthMargin;
    int listHeight = rows * rowHeight;
    if (rows > 0 && style)
        listHeight += style->customSingleColumnContextMenuListViewHeightMargin();

    if (maxHeight <= 0) {
        headingWidth = headingHeight = listWidth = listHeight = 0;
    } else {
        const int excess = headingHeight + listHeight - maxHeight;
        if (excess > 0) {
            const int drop = rowHeight > 0 ? excess / rowHeight + 1 : rows;
            if (rowHeight > 0 && drop < rows) {
                listHeight -= drop * rowHeight;
            } else if (headingHeight > maxHeight) {
                headingWidth = headingHeight = listWidth = listHeight = 0;
            } else {
                listWidth = listHeight = 0;
            }
        }
    }
    m_heading->setFixedSize(headingWidth, headingHeight);
    listWidth = qMax(listWidth, singleColumnContextMenuMainWindowWidth() / 3);
    m_listView->setFixedSize(listWidth, listHeight);
    for (int row = 0; row < rows; ++row)
        m_model->item(row)->setData(QSize(listWidth, rowHeight), Qt::SizeHintRole);
}

void CustomSingleColumnContextMenu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_showHeading) {
        m_heading->move(0, 0);
        m_listView->move(0, m_heading->height());
    } else {
        m_listView->move(0, 0);
    }
}

void CustomSingleColumnContextMenuListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                                      const QModelIndex& index) const
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const QColor headingBackground = style ? style->customSingleColumnContextMenuOptionCategoryBgColour()
                                           : QColor(Qt::lightGray);
    const QColor headingText = style ? style->customSingleColumnContextMenuOptionCategoryTextColour()
                                     : QColor(Qt::darkGray);
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool selected = option.state & QStyle::State_Selected;
    const QVariant fontData = index.data(Qt::FontRole);
    const QFont font = fontData.canConvert<QFont>() ? fontData.value<QFont>() : option.font;
    const QVariant iconData = index.data(Qt::DecorationRole);
    const QIcon icon = iconData.canConvert<QIcon>() ? iconData.value<QIcon>() : QIcon();

    painter->save();
    const QRect row = option.rect.adjusted(0, 0, 0, -1);
    if (!enabled) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(headingBackground);
    } else if (selected) {
        painter->setPen(Qt::black);
        painter->setBrush(Qt::black);
    } else {
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::white);
    }
    painter->drawRect(row);
    if (enabled && !selected && index.model() && index.row() != index.model()->rowCount() - 1) {
        painter->setPen(headingBackground);
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    }
    painter->setPen(!enabled ? headingText : selected ? QColor(Qt::white) : QColor(Qt::black));
    QRect textRect = option.rect;
    if (!icon.isNull()) {
        const QSize size = icon.actualSize(option.rect.size());
        QImage image = icon.pixmap(size).toImage();
        if (selected)
            image.invertPixels(QImage::InvertRgb);
        const int y = option.rect.top() + qMax(0, (option.rect.height() - image.height()) / 2);
        painter->drawImage(QPoint(option.rect.left(), y), image);
        textRect.setLeft(option.rect.left() + image.width());
    }
    painter->setFont(font);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}
