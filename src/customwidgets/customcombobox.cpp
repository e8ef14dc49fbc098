/*
 * Draws a combo box by hand and gives it a keypad-style key scheme, with its list in a custom
 * view. While the list is closed, keys arrive in keyPressEvent(); while it is open, they go to the
 * view and are caught by the event filter installed on it. Both ways turn digits into entry
 * positions through one mapping, and the popup signals tell the owner how the list was closed.
 * Text position, width hints and painting all rest on textArea(), so that a change of offset or
 * arrow reaches them together.
 */
#include "customwidgets/customcombobox.h"

#include "customwidgets/abstractcomboboxheadingfinder.h"
#include "customwidgets/customlistdelegate.h"
#include "customwidgets/customlistview.h"
#include "customwidgets/customscrollbar.h"
#include "namingservice/inamingservice.h"
#include "style/abstractstyleattributelibrary.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/tooltipmanager.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDebug>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {
constexpr int kComboTriangleHalfWidth = CustomComboBox::kTriangleHalfWidth;
constexpr int kComboTriangleHalfHeight = CustomComboBox::kTriangleHalfHeight;
constexpr int kComboDotIndex = 10;

// Looked up anew on each use, so no pointer is kept that could outlive the manager; null while the
// naming service is inactive.
QObject* comboBoxToolTipManager()
{
    return INamingService::isActive() ? INamingService::instance()->resolve(QStringLiteral("ToolTipManager"))
                                      : nullptr;
}
} // namespace

// The finder may be null; otherwise the box becomes its parent. A style library must be current
// before a box is built, since it supplies the border colour and the number of visible entries.
CustomComboBox::CustomComboBox(AbstractComboBoxHeadingFinder* finder, QWidget* parent, int textLeftOffset,
                               bool shrinkRight, bool shrinkBottom, bool topLine, bool leftAligned, int arrowOffset)
    : QComboBox(parent)
    , m_textLeftOffset(textLeftOffset)
    , m_leftAligned(leftAligned)
    , m_arrowOffset(arrowOffset)
    , m_borderColourNoFocus(StyleAttributeLibrary::current()->customComboBoxAndCustomLineEditBorderColourWhenNoFocus())
    , m_headingFinder(finder)
    , m_shrinkRight(shrinkRight)
    , m_shrinkBottom(shrinkBottom)
    , m_topLine(topLine)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, sizePolicy().verticalPolicy());
    setMaxVisibleItems(StyleAttributeLibrary::current()->customComboBoxMaxVisibleItems());
    m_listView = new CustomListView(this);
    m_listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_listView->setVerticalScrollBar(new CustomScrollBar(m_listView));
    m_listView->setItemDelegate(new CustomListDelegate(m_listView, textLeftOffset, leftAligned));
    setView(m_listView);
    // Without this filter the open list would handle the keys itself, and the digits, Return and
    // the popup signals would not work there.
    m_listView->installEventFilter(this);
    if (m_headingFinder)
        m_headingFinder->setParent(this);
}

void CustomComboBox::addItems(const QStringList& texts, const QFont& font)
{
    for (const QString& text : texts) {
        addItem(text);
        // The font is stored with the entry, at the index the append has just created.
        setItemData(count() - 1, font, Qt::FontRole);
    }
}

void CustomComboBox::setTextLeftAlignOffset(int offset)
{
    if (offset == m_textLeftOffset)
        return;
    m_textLeftOffset = offset;
    update();
}

void CustomComboBox::setBackgroundColourWhenNoFocus(const QColor& colour)
{
    m_backgroundColourNoFocus = colour;
    update();
}

void CustomComboBox::setBorderColourWhenNoFocus(const QColor& colour)
{
    m_borderColourNoFocus = colour;
    update();
}

void CustomComboBox::setDisplayStrOfInvalidIndex(const QString& text)
{
    m_invalidIndexText = text;
    update();
}

QString CustomComboBox::shownText() const
{
    const int current = currentIndex();
    // With no current entry, as with index -1, the replacement text is shown.
    return current >= 0 && current < count() ? itemText(current) : m_invalidIndexText;
}

QString CustomComboBox::headingNameStr() const
{
    return m_headingFinder ? m_headingFinder->headingNameStr() : QString();
}

bool CustomComboBox::isPopUpVisible() const
{
    return view() && view()->isVisible();
}

// The result tells the caller whether there was an open list to close; with none open, nothing
// changes and no signal goes out.
bool CustomComboBox::acceptUserSelectionAndForceDropdownToClose()
{
    if (!isPopUpVisible())
        return false;
    hidePopUpAndSetCurrentIndexAndEmitSignal();
    return true;
}

bool CustomComboBox::ignoreUserSelectionAndForceDropdownToClose()
{
    if (!isPopUpVisible())
        return false;
    hidePopUpAndEmitSignalWithNoCurrentIndexChange();
    return true;
}

void CustomComboBox::hidePopUpAndEmitSignalWithNoCurrentIndexChange()
{
    hidePopup();
    emit popupDestroyedByEscKey();
}

void CustomComboBox::hidePopUpAndSetCurrentIndexAndEmitSignal()
{
    QAbstractItemView* popupView = view();
    // The highlighted row is taken while the list is still open. It is -1 when nothing is
    // highlighted, and the box then keeps its entry.
    const int row = popupView ? popupView->currentIndex().row() : -1;
    hidePopup();
    if (popupView && popupView->model() && row >= 0 && row < popupView->model()->rowCount()) {
        setCurrentIndex(row);
    } else {
        qDebug() << QStringLiteral("CustomComboBox::hidePopUpAndSetCurrentIndexAndEmitSignal - out of bound: %1").arg(row);
    }
    // Sent even when no row was taken, because it reports the closing of the list, not a change of
    // entry.
    emit popupDestroyedByEnterOrEditKey();
}

void CustomComboBox::showToolTip()
{
    QObject* manager = comboBoxToolTipManager();
    if (!manager)
        return;
    // Global coordinates are needed because the open list is a separate window; its rectangle is
    // joined to the box's so that the request covers both.
    QRect global(mapToGlobal(QPoint(0, 0)), mapToGlobal(QPoint(width() - 1, height() - 1)));
    if (isPopUpVisible()) {
        QAbstractItemView* popupView = view();
        global |= QRect(popupView->mapToGlobal(QPoint(0, 0)), popupView->size());
    }
    QMetaObject::invokeMethod(manager, "showHelpToolTipRequest", Q_ARG(QRect, global), Q_ARG(QString, toolTip()));
}

void CustomComboBox::showPopup()
{
    if (readOnly)
        return;
    // The list opens in a window of its own, which takes no font from the
    // box under the style sheet: without its own, entries that carry no font
    // would be laid out and drawn in the small default face.
    if (QAbstractItemView* list = view())
        list->setFont(font());
    QComboBox::showPopup();
    // With no entry chosen, the first row is highlighted to give the arrow keys and Return a
    // starting point. Only the view's index moves; the box's own stays at -1 until a row is
    // accepted.
    if (currentIndex() < 0 && view() && view()->model())
        view()->setCurrentIndex(view()->model()->index(0, 0));
}

void CustomComboBox::popup()
{
    showPopup();
}

// Digits are zero-based positions: 0 picks the first entry, 7 the eighth, and the full stop the
// eleventh. In the AM/PM box 1 therefore picks PM. Callers must still compare the result with the
// number of entries.
int CustomComboBox::mapKeyPressToIndex(Qt::Key key)
{
    if (key == Qt::Key_Period)
        return kComboDotIndex;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    return -1;
}

bool CustomComboBox::event(QEvent* event)
{
    if (ToolTipManager::isCustomHelpEvent(event) && !toolTip().isEmpty()) {
        showToolTip();
        event->accept();
        return true;
    }
    return QComboBox::event(event);
}

// Returning true swallows an event and false lets the list have it.
bool CustomComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != view())
        return QComboBox::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        if (key == Qt::Key_Escape) {
            // The signal goes out first; the key is then passed on, and the standard handling
            // closes the list.
            emit popupDestroyedByEscKey();
            return false;
        }
        if (key >= Qt::Key_0 && key <= Qt::Key_9) {
            const int index = mapKeyPressToIndex(Qt::Key(key));
            if (index == -1)
                return false;
            // A digit beyond the last entry is swallowed and the list stays open.
            if (view()->model() && index < view()->model()->rowCount()) {
                hidePopup();
                setCurrentIndex(index);
            }
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            hidePopUpAndSetCurrentIndexAndEmitSignal();
            return true;
        }
        // The arrow keys are left to the list so that it can move its highlight.
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right)
            return false;
        // Swallowing the remaining keys also keeps the list's own search by typed letters from
        // starting.
        return true;
    }
    if (ToolTipManager::isCustomHelpEvent(event)) {
        // Passed to the box rather than handled here, so that event() checks for a tooltip text
        // and showToolTip() covers box and list together. The event queue takes ownership of the
        // new event.
        if (comboBoxToolTipManager())
            QApplication::postEvent(this, ToolTipManager::createHelpEvent());
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void CustomComboBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        showPopup();
        return;
    // Backspace clears the choice by moving to a blank entry; a list without one, or a box already
    // blank, stays as it is.
    case Qt::Key_Backspace: {
        event->accept();
        if (currentText().isEmpty())
            return;
        const int blank = findText(QString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (blank >= 0) {
            setCurrentIndex(blank);
            emit activated(blank);
        }
        return;
    }
    // Escape is the page's: it travels on to the parent.
    case Qt::Key_Escape: event->ignore(); return;
    default: break;
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Period) {
        event->accept();
        const int index = mapKeyPressToIndex(Qt::Key(key));
        if (index != -1 && index < count()) {
            setCurrentIndex(index);
            // setCurrentIndex() does not emit activated(), so it is sent by hand to make the key
            // count as a choice by the user.
            emit activated(index);
            emit gotoNextField();
        }
        return;
    }
    // The other keys that get here stop at the box: Up and Down neither change the entry of a
    // closed box nor reach the parent.
    event->accept();
}

// The part of the box left for icon and text. The triangle lies on the right when the text is
// left-aligned and on the left otherwise, and a read-only box has none, so its text gets the full
// width. For a left-aligned box 100 pixels wide with an arrow offset of 10 and no shrinking, right
// is 98, the triangle's centre 88, and the text ends two half-widths before that.
QRect CustomComboBox::textArea() const
{
    const int right = width() - (m_shrinkRight ? 3 : 2);
    const int bottom = height() - (m_shrinkBottom ? 3 : 2);
    QRect area(QPoint(m_textLeftOffset, 0), QPoint(right, bottom));
    if (readOnly)
        return area;
    // The triangle and a gap as wide as its half keep the text's end clear.
    const int triangleLeft = right - m_arrowOffset - kComboTriangleHalfWidth;
    const int triangleRight = m_arrowOffset + kComboTriangleHalfWidth;
    if (m_leftAligned)
        area.setRight(qMin(area.right(), triangleLeft - kComboTriangleHalfWidth));
    else
        area.setLeft(qMax(area.left(), triangleRight + kComboTriangleHalfWidth));
    return area;
}

int CustomComboBox::widthForText(const QString& text) const
{
    // The box's width less the text area's is the space taken by everything else. The current
    // width cancels out, so the result does not depend on how wide the box is now. One space is
    // added as slack.
    return width() - textArea().width() + fontMetrics().horizontalAdvance(text)
        + fontMetrics().horizontalAdvance(QLatin1Char(' '));
}

QSize CustomComboBox::sizeHint() const
{
    return widenedForEntries(QComboBox::sizeHint());
}

QSize CustomComboBox::minimumSizeHint() const
{
    return widenedForEntries(QComboBox::minimumSizeHint());
}

// Shared by both size hints so that a layout cannot squeeze the box below its longest entry. It
// only ever widens the hint, and other size policies keep the standard one.
QSize CustomComboBox::widenedForEntries(QSize hint) const
{
    if (sizeAdjustPolicy() != QComboBox::AdjustToContents)
        return hint;
    for (int i = 0; i < count(); ++i)
        hint.setWidth(qMax(hint.width(), widthForText(itemText(i))));
    return hint;
}

void CustomComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The outline is drawn one pixel past the rectangle: at a width of 100, right is 98 and the
    // border falls on column 99, the last one. Shrinking moves it to 98. textArea() uses the same
    // sums, so change both together.
    const int right = width() - (m_shrinkRight ? 3 : 2);
    const int bottom = height() - (m_shrinkBottom ? 3 : 2);
    const QRect frame(QPoint(0, 0), QPoint(right, bottom));
    painter.setPen(QPen(Qt::black, 1));
    QColor textColour;
    QColor triangleFill;
    // Focus inverts the box to white on black; the colours set by the owner apply only without it.
    if (hasFocus()) {
        painter.setBrush(Qt::black);
        textColour = Qt::white;
        triangleFill = Qt::white;
    } else {
        painter.setPen(QPen(m_borderColourNoFocus, 1));
        painter.setBrush(m_backgroundColourNoFocus);
        textColour = isEnabled() ? QColor(Qt::black) : QColor(Qt::gray);
        triangleFill = Qt::black;
    }
    painter.drawRect(frame);
    painter.setPen(QPen(textColour, 1));

    if (!readOnly) {
        const QRect triangle = triangleRect();
        // Two upper corners and the middle of the lower edge make a triangle pointing down,
        // outlined in the text's colour.
        const QPoint corners[3] = {triangle.topLeft(), triangle.topRight(),
                                   QPoint(triangle.center().x(), triangle.bottom())};
        painter.setBrush(triangleFill);
        painter.drawPolygon(corners, 3);
    }

    QRect area = textArea();
    const int current = currentIndex();
    const QIcon icon = current >= 0 ? itemIcon(current) : QIcon();
    if (!icon.isNull()) {
        const QSize size = icon.actualSize(area.size());
        int top = area.top();
        if (size.height() < area.height())
            top += (area.height() - size.height()) / 2;
        // The icon stands at the end where the text begins: left for left-aligned text, right
        // otherwise. The area is then narrowed by the icon's width so that the text does not run
        // over it.
        const int left = m_leftAligned ? area.left() : area.right() - size.width();
        painter.drawPixmap(QRect(QPoint(left, top), size),
                           icon.pixmap(size, hasFocus() ? QIcon::Selected : QIcon::Normal));
        if (m_leftAligned)
            area.setLeft(area.left() + size.width());
        else
            area.setRight(area.right() - size.width());
    }
    QString text = shownText();
    // Shortened only after the icon has taken its share, so that the width is what is really left.
    if (elidesText)
        text = painter.fontMetrics().elidedText(text, Qt::ElideRight, area.width());
    painter.drawText(area, (m_leftAligned ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, text);

    // Drawn last because it covers the frame's top edge: white hides the edge without focus, black
    // keeps it with focus. It starts at column 1 and leaves the left border's top pixel in place.
    if (m_topLine) {
        painter.setPen(hasFocus() ? QColor(Qt::black) : QColor(Qt::white));
        painter.drawLine(1, 0, width() - 1, 0);
    }
}
