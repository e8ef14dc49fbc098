/*
 * Loads an image once at construction and paints it over the label, whose width and size hint come
 * from that image.
 */
#include "customwidgets/fieldattributeiconlabel.h"

#include "customwidgets/widgethelper.h"

#include <QPaintEvent>
#include <QPainter>

FieldAttributeIconLabel::FieldAttributeIconLabel(const QString& fileName, QWidget* parent)
    : QLabel(parent)
    , m_image(fileName)
    , m_fileName(fileName)
{
    WidgetHelper::applyAppStyleSheet(this);
    // An image that failed to load would otherwise fix the width at 0; paintEvent draws nothing
    // for it.
    if (!m_image.isNull())
        setFixedWidth(m_image.width());
}

QSize FieldAttributeIconLabel::sizeHint() const
{
    return m_image.size();
}

void FieldAttributeIconLabel::paintEvent(QPaintEvent* event)
{
    if (m_image.isNull())
        return;
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(QPoint(0, event->rect().height() - m_image.height()), m_image);
}
