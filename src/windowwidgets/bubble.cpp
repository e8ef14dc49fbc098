#include "windowwidgets/bubble.h"

#include "customwidgets/customdialogbox.h"
#include "customwidgets/customtooltip.h"

#include <QApplication>
#include <QWidget>

const QColor Bubble::kHelpColour(246, 246, 185);

namespace {

constexpr int kBubbleDefaultWidth = 200;
constexpr int kBubbleDefaultHeight = 100;

// Rows of a bubble beside the target: centred on it, from the window's top
// when that would start above it, or against the window's bottom.
void bubbleVerticalPlace(int gy, int windowHeight, int cy, int height, int* top, int* bottom)
{
    const int m = qMin(height, windowHeight);
    const int v = m / 2;
    if (cy + v < windowHeight) {
        if (cy - v < 0) {
            *top = gy;
            *bottom = gy + m - 1;
        } else {
            *top = gy + cy - v;
            *bottom = gy + cy + v;
        }
    } else {
        *top = gy + windowHeight - m;
        *bottom = gy + windowHeight - 1;
    }
}

} // namespace

Bubble::Bubble(QObject* parent)
    : QObject(parent)
{
    QWidget* mainWindow = CustomDialogBox::registeredMainWindow();
    // Without a main window the tip is a window of its own, owned by the
    // bubble: a widget must never have a plain object as its parent, since
    // Qt takes any parent of a widget for a widget.
    m_toolTip = new CustomToolTip(mainWindow, kHelpColour);
    if (m_toolTip->isVisible())
        m_toolTip->hide();
}

Bubble::~Bubble()
{
    if (!m_toolTip)
        return;
    if (m_toolTip->parent())
        m_toolTip->deleteLater();
    else
        delete m_toolTip;
}

bool Bubble::isVisible() const
{
    return m_toolTip && m_toolTip->isVisible();
}

bool Bubble::hideBubbleIfShown()
{
    if (!isVisible())
        return false;
    m_toolTip->hide();
    return true;
}

QRect Bubble::bubbleRect(const QRect& window, const QRect& target, const QSize& bubbleSize)
{
    const int gx = window.left();
    const int gy = window.top();
    const int W = window.width();
    const int H = window.height();
    const int L = target.left();
    const int T = target.top();
    const int R = target.right();
    const int B = target.bottom();
    const int t = T - gy;
    const int b = B - gy;
    const int cy = (t + b) / 2;
    const int bw = bubbleSize.width();
    const int bh = bubbleSize.height();

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    if (R - gx + bw + 1 < W) {
        left = R + 1;
        right = R + bw;
        bubbleVerticalPlace(gy, H, cy, bh, &top, &bottom);
    } else if (b + bh + 1 < H || t - bh >= 0) {
        if (b + bh + 1 < H) {
            top = B + 1;
            bottom = B + bh;
        } else {
            top = T - bh;
            bottom = T - 1;
        }
        if (L - gx + bw < W) {
            left = L;
            right = L + bw - 1;
        } else {
            left = bw > W ? gx : gx + W - bw;
            right = gx + W - 1;
        }
    } else {
        const int room = L - gx;
        int height = bh;
        if (room < bw) {
            left = gx;
            height = bh + bw - room;
        } else {
            left = L - bw;
        }
        right = L - 1;
        bubbleVerticalPlace(gy, H, cy, height, &top, &bottom);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void Bubble::showBubble(const QRect& target, const QString& text, const QColor& colour)
{
    QWidget* mainWindow = CustomDialogBox::registeredMainWindow();
    if (!mainWindow)
        return;
    // The tip is drawn inside the window it shows over: a dialog open over
    // the main window, or the main window. A dialog closed since takes its
    // tip with it.
    QWidget* host = QApplication::activeModalWidget();
    if (!host)
        host = mainWindow;
    if (!m_toolTip)
        m_toolTip = new CustomToolTip(host, colour);
    if (m_toolTip->parentWidget() != host)
        m_toolTip->setParent(host);
    m_toolTip->setText(text);
    m_toolTip->setBgColour(colour);
    const QSize hint = m_toolTip->sizeHint();
    const QSize size = hint.isValid() ? hint + QSize(kBubblePadding, kBubblePadding)
                                      : QSize(kBubbleDefaultWidth, kBubbleDefaultHeight);
    const QRect window(host->mapToGlobal(QPoint(0, 0)), host->size());
    m_toolTip->setGlobalGeometry(bubbleRect(window, target, size), target);
    m_toolTip->show();
    m_toolTip->raise();
}

CustomToolTip* Bubble::toolTip() const
{
    return m_toolTip.data();
}
