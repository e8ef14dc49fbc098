/*
 * Keeps a text and draws it as a QR code, encoding it afresh on each paint, so setQrData has only
 * to store it and ask for a repaint.
 */
#include "qrcodehelp/qrwidget.h"

#include <qrcodegen/QrCode.hpp>

#include <QPainter>

QrWidget::QrWidget(QWidget* parent)
    : QWidget(parent)
{
}

void QrWidget::setQrData(const QString& text)
{
    m_data = text;
    update();
}

void QrWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    const QByteArray utf8 = m_data.toUtf8();
    const qrcodegen::QrCode code = qrcodegen::QrCode::encodeText(utf8.constData(), qrcodegen::QrCode::Ecc::MEDIUM);
    const int size = code.getSize() > 0 ? code.getSize() : 1;
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("white")));
    painter.drawRect(rect());
    // One module of white margin on each side.
    const double module = double(qMin(width(), height())) / double(size + 2);
    painter.setBrush(QColor(QStringLiteral("black")));
    for (int y = 0; y < size; ++y) {
        // Positions use the unrounded module size, so rounding does not add up: 21 modules in 160
        // pixels give 160/23, about 6.96, and column 20 starts at pixel 146, not 126.
        for (int x = 0; x < size; ++x) {
            if (code.getModule(x, y))
                painter.drawRect(int((x + 1) * module), int((y + 1) * module), int(module), int(module));
        }
    }
}
