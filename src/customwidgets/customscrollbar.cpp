#include "customwidgets/customscrollbar.h"

#include "logging/debuglogger.h"
#include "style/abstractstyleattributelibrary.h"
#include "style/styleattributelibrary.h"

#include <QPainter>

CustomScrollBar::CustomScrollBar(QWidget* parent)
    : QScrollBar(parent)
{
}

void CustomScrollBar::reDefineSliderCoOrd(int* start, int* end, int max) const
{
    if (!start || !end)
        return;
    if (*end > max)
        *end = max;
    const int length = *end - *start + 1;
    if (length < 0)
        return;
    const int minimum = StyleAttributeLibrary::current()->customScrollBarSliderMinLength();
    if (length >= minimum)
        return;
    if (*start + minimum > max) {
        *start = max + 1 - minimum;
        *end = max;
    } else {
        *end = *start + minimum - 1;
    }
}

void CustomScrollBar::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    const bool vertical = orientation() == Qt::Vertical;
    const QPalette::ColorGroup group = isEnabled() ? (isActiveWindow() ? QPalette::Active : QPalette::Inactive)
                                                   : QPalette::Disabled;
    const QColor window = palette().color(group, QPalette::Window);
    const QColor text = palette().color(group, QPalette::WindowText);
    // Rectangles below are corner to corner, both inclusive.
    auto drawBox = [](QPainter& painter, int x1, int y1, int x2, int y2) {
        painter.drawRect(x1, y1, x2 - x1, y2 - y1);
    };

    QPainter painter(this);
    painter.fillRect(QRect(QPoint(0, 0), QPoint(w - 1, h - 1)), window);
    painter.setPen(text);
    painter.setBrush(window);
    if (vertical)
        drawBox(painter, 1, 0, w - 2, h - 2);
    else
        drawBox(painter, 0, 1, w - 2, h - 2);

    const int length = vertical ? h : w;
    const int docLength = maximum() - minimum() + pageStep();
    // An empty document has no slider to place.
    if (docLength <= 0)
        return;
    // The slider is placed by the value's distance from the minimum.
    const qint64 offset = qint64(value()) - minimum();
    int start = int(length * offset / docLength);
    int end = int(length * (offset + pageStep()) / docLength);
    reDefineSliderCoOrd(&start, &end, length - 1);
    painter.setBrush(text);
    if (vertical)
        drawBox(painter, 3, start, w - 4, end - 1);
    else
        drawBox(painter, start, 3, end - 1, h - 4);
    if (vertical)
        QLOG(Log::Debug | Log::Data) << "CustomScrollBar value:" << value() << "min:" << minimum() << "max:"
                                     << maximum() << "doclength:" << docLength << "pagestep:" << pageStep()
                                     << "height:" << h << "y1:" << start << "y2:" << end;
}
