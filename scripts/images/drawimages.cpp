// Draws the program's own pictures into resources/images: the splash logos
// of each model and panel size, the check-box and radio-button images of
// the application style sheet and the check boxes, the home screen's
// icons (the Weigh entry's three panes among them) and the marks of the
// fields' data-entry attributes. Run by draw-images.sh.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextStream>

#include <cstdio>

namespace {

const QColor kBlue(0x00, 0x72, 0xBC);
const QColor kGrey(0x90, 0x90, 0x90);

bool save(const QImage& image, const QDir& dir, const QString& name)
{
    const bool ok = image.save(dir.filePath(name), "PNG");
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(dir.filePath(name)));
    return ok;
}

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The tick of a checked box, for a box of the given side.
QPainterPath tickPath(qreal side)
{
    QPainterPath path;
    path.moveTo(side * 0.24, side * 0.52);
    path.lineTo(side * 0.43, side * 0.72);
    path.lineTo(side * 0.77, side * 0.28);
    return path;
}

// A 48 x 48 house: roof, walls and a door cut out, in the given colour
// (white for the title of the dark top bar).
QImage homeIcon(const QColor& colour)
{
    QImage image = transparentImage(48, 48);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    QPainterPath house;
    house.moveTo(24, 5);
    house.lineTo(45, 24);
    house.lineTo(39, 24);
    house.lineTo(39, 43);
    house.lineTo(9, 43);
    house.lineTo(9, 24);
    house.lineTo(3, 24);
    house.closeSubpath();
    QPainterPath door;
    door.addRect(20, 30, 8, 13);
    painter.drawPath(house.subtracted(door));
    return image;
}

// A 48 x 48 map marker: a pin with a hole, black.
QImage mapMarkerIcon()
{
    QImage image = transparentImage(48, 48);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    QPainterPath pin;
    pin.moveTo(24, 45);
    pin.cubicTo(16, 32, 10, 26, 10, 18);
    pin.arcTo(10, 4, 28, 28, 180, -180);
    pin.cubicTo(38, 26, 32, 32, 24, 45);
    QPainterPath hole;
    hole.addEllipse(QPointF(24, 18), 6, 6);
    painter.drawPath(pin.subtracted(hole));
    return image;
}

// A 37 x 37 empty battery lying on its side: outline and terminal, black,
// no charge bars.
QImage emptyBatteryIcon()
{
    QImage image = transparentImage(37, 37);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(2, 10, 29, 17), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(31, 15, 4, 7));
    return image;
}

// A 37 x 37 battery of the top bar's icon bar, white on the bar's dark
// grey: outline, terminal and one bar per quarter of charge; charging adds a
// black lightning bolt across it.
QImage iconBarBatteryIcon(int level, bool charging)
{
    QImage image = transparentImage(37, 37);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(2, 10, 29, 17), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(31, 15, 4, 7));
    for (int bar = 0; bar < level; ++bar)
        painter.drawRect(QRectF(5 + bar * 6.5, 13, 5, 11));
    if (charging) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(255, 204, 0));
        painter.drawPolygon(QPolygonF({QPointF(19, 7), QPointF(11, 20), QPointF(17, 20), QPointF(14, 30),
                                       QPointF(23, 16), QPointF(17, 16)}));
    }
    return image;
}

// A 37 x 37 mains plug, white: the body and two pins.
QImage plugIcon()
{
    QImage image = transparentImage(37, 37);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(9, 14, 19, 13), 3, 3);
    painter.drawRect(QRectF(12, 6, 3, 8));
    painter.drawRect(QRectF(22, 6, 3, 8));
    painter.drawRect(QRectF(16.5, 27, 4, 7));
    return image;
}

// A 37 x 37 Bluetooth rune, white on a blue rounded square.
QImage bluetoothIcon()
{
    QImage image = transparentImage(37, 37);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 90, 200));
    painter.drawRoundedRect(QRectF(6, 2, 25, 33), 9, 9);
    painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({QPointF(12, 12), QPointF(25, 24), QPointF(18.5, 30), QPointF(18.5, 7),
                                    QPointF(25, 13), QPointF(12, 25)}));
    return image;
}

// A 33 x 33 tick, white: the recorded-weight mark of the top bar.
QImage tickIcon()
{
    QImage image = transparentImage(33, 33);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(5, 17), QPointF(13, 26), QPointF(28, 7)}));
    return image;
}

// A 50 x 40 centre-of-zero mark: a black ring around a filled dot with a
// zero below it.
QImage centreZeroIcon()
{
    QImage image = transparentImage(50, 40);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(25, 14), 11, 11);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(25, 14), 4, 4);
    painter.drawRect(QRectF(8, 31, 34, 3));
    return image;
}

// A 48 x 48 warning sign: a yellow triangle with a black rim and a black
// exclamation mark.
QImage yellowAlertIcon()
{
    QImage image = transparentImage(48, 48);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 204, 0));
    painter.drawPolygon(QPolygonF({QPointF(24, 4), QPointF(45, 43), QPointF(3, 43)}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(22, 16, 4, 16), 2, 2);
    painter.drawEllipse(QPointF(24, 37), 2.5, 2.5);
    return image;
}

// A 27 x 27 check box: a frame (focused: a filled box), ticked or not. The
// check box draws these as one-bit masks, so they are black on transparent.
QImage checkBox(bool checked, bool focused, const QColor& colour)
{
    const int side = 27;
    QImage image = transparentImage(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (focused) {
        painter.fillRect(QRect(1, 1, side - 2, side - 2), colour);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        if (!checked)
            painter.fillRect(QRect(5, 5, side - 10, side - 10), Qt::transparent);
    } else {
        painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRect(2, 2, side - 4, side - 4));
    }
    if (checked) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(focused ? QColor(Qt::transparent) : colour, 3.5, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.drawPath(tickPath(side));
    }
    return image;
}

// A 13 x 13 radio button: a ring, with a dot when checked.
QImage radioButton(bool checked)
{
    const int side = 13;
    QImage image = transparentImage(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    if (checked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRectF(3.5, 3.5, side - 7, side - 7));
    }
    return image;
}

// The weighing platform and indicator mark of the logo, in a box of the
// given height whose top left corner is the origin.
void drawScaleMark(QPainter& painter, qreal height)
{
    const qreal unit = height / 10.0;
    painter.setPen(Qt::NoPen);
    // Indicator: a rounded case with a display of four digits.
    painter.setBrush(kBlue);
    painter.drawRoundedRect(QRectF(unit * 1.0, 0, unit * 8.0, unit * 5.0), unit * 0.8, unit * 0.8);
    painter.setBrush(QColor(0x10, 0x2A, 0x40));
    painter.drawRoundedRect(QRectF(unit * 1.8, unit * 0.9, unit * 6.4, unit * 2.2), unit * 0.3, unit * 0.3);
    painter.setBrush(QColor(0x7F, 0xD3, 0xFF));
    for (int digit = 0; digit < 4; ++digit)
        painter.drawRect(QRectF(unit * (2.3 + digit * 1.45), unit * 1.3, unit * 1.0, unit * 1.4));
    painter.setBrush(Qt::white);
    for (int key = 0; key < 5; ++key)
        painter.drawEllipse(QRectF(unit * (2.0 + key * 1.25), unit * 3.6, unit * 0.7, unit * 0.7));
    // Stand and platform.
    painter.setBrush(QColor(0xB0, 0xC4, 0xD4));
    painter.drawRect(QRectF(unit * 4.6, unit * 5.0, unit * 0.8, unit * 3.0));
    painter.drawRoundedRect(QRectF(0, unit * 8.0, unit * 10.0, unit * 1.2), unit * 0.3, unit * 0.3);
    painter.drawRect(QRectF(unit * 0.6, unit * 9.2, unit * 0.8, unit * 0.8));
    painter.drawRect(QRectF(unit * 8.6, unit * 9.2, unit * 0.8, unit * 0.8));
}

// A full-screen splash logo: the mark and the model's name in the upper half,
// the lower half left dark for the status line drawn over it.
QImage splashLogo(const QString& model, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QLinearGradient background(0, 0, 0, height);
    background.setColorAt(0.0, QColor(0x0B, 0x24, 0x3A));
    background.setColorAt(0.55, QColor(0x05, 0x10, 0x1A));
    background.setColorAt(1.0, Qt::black);
    painter.fillRect(image.rect(), background);

    const qreal half = height / 2.0;
    const qreal markHeight = half * 0.62;
    const qreal top = half * 0.2;
    QFont nameFont(QStringLiteral("Roboto Condensed"));
    nameFont.setBold(true);
    nameFont.setPixelSize(int(markHeight * 0.62));
    const QFontMetricsF nameMetrics(nameFont);
    // The line under the model's name is as wide as the name.
    const QString brand = QStringLiteral("WEIGH-SCALE INDICATOR");
    QFont brandFont(QStringLiteral("Roboto Light"));
    brandFont.setPixelSize(100);
    brandFont.setPixelSize(int(100 * nameMetrics.horizontalAdvance(model) / QFontMetricsF(brandFont).horizontalAdvance(brand)));
    const qreal gap = markHeight * 0.35;
    const qreal total = markHeight + gap + nameMetrics.horizontalAdvance(model);
    const qreal left = (width - total) / 2.0;

    painter.save();
    painter.translate(left, top);
    drawScaleMark(painter, markHeight);
    painter.restore();

    const qreal textLeft = left + markHeight + gap;
    painter.setPen(Qt::white);
    painter.setFont(nameFont);
    painter.drawText(QPointF(textLeft, top + markHeight * 0.66), model);
    painter.setPen(QColor(0x7F, 0xD3, 0xFF));
    painter.setFont(brandFont);
    painter.drawText(QPointF(textLeft + 2, top + markHeight * 0.98), brand);
    // A thin rule between the logo and the status line.
    painter.setPen(QPen(kBlue, qMax<qreal>(2.0, height / 240.0)));
    painter.drawLine(QPointF(width * 0.15, half - height / 40.0), QPointF(width * 0.85, half - height / 40.0));
    return image;
}

// The marks of a field's data-entry attributes beside its editor: "+1" for
// auto-increment, a circling arrow for auto-repeat, a calculator for
// auto-calculate.
QImage autoIncrementIcon()
{
    QImage image = transparentImage(24, 24);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBlue);
    painter.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
    QFont font(QStringLiteral("Roboto Condensed"));
    font.setBold(true);
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("+1"));
    return image;
}

QImage autoRepeatIcon()
{
    QImage image = transparentImage(24, 24);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBlue);
    painter.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
    painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(6, 6, 12, 12), 60 * 16, 280 * 16);
    QPolygonF head;
    head << QPointF(13.5, 3.5) << QPointF(18.5, 6.5) << QPointF(13.0, 9.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(head);
    return image;
}

QImage autoCalculateIcon()
{
    QImage image = transparentImage(24, 31);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBlue);
    painter.drawRoundedRect(QRectF(2, 1, 20, 29), 3, 3);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(5, 4, 14, 6));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.drawRect(QRectF(5 + column * 5, 13 + row * 5, 4, 3.5));
    }
    return image;
}

// The symbol keypad's page: the letter keys in their three staggered rows,
// each with its symbol above the letter, and the page mark at the top
// right. An empty symbol leaves the key plain; "camera" draws the
// screenshot key.
QImage symbolKeypadPage(int page, const QMap<QChar, QString>& symbols)
{
    constexpr int kWidth = 637;
    constexpr int kHeight = 367;
    constexpr int kKeyWidth = 56;
    constexpr int kKeyHeight = 96;
    constexpr int kGap = 6;
    constexpr int kTop = 38;
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    image.fill(QColor(0x30, 0x30, 0x30));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont markFont(QStringLiteral("Roboto"));
    markFont.setPixelSize(20);
    markFont.setBold(true);
    painter.setFont(markFont);
    painter.setPen(Qt::white);
    painter.drawText(QRect(kWidth - 120, 6, 110, 28), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("%1 of 2").arg(page + 1));
    const QStringList rows = {QStringLiteral("QWERTYUIOP"), QStringLiteral("ASDFGHJKL"), QStringLiteral("ZXCVBNM")};
    for (int r = 0; r < rows.size(); ++r) {
        const QString& row = rows.at(r);
        const int rowWidth = row.size() * kKeyWidth + (row.size() - 1) * kGap;
        const int left = (kWidth - rowWidth) / 2 + r * (kKeyWidth / 4);
        const int top = kTop + r * (kKeyHeight + 12);
        for (int k = 0; k < row.size(); ++k) {
            const QChar letter = row.at(k);
            const QRectF key(left + k * (kKeyWidth + kGap), top, kKeyWidth, kKeyHeight);
            const QString symbol = symbols.value(letter);
            painter.setPen(QPen(QColor(0x10, 0x10, 0x10), 2));
            painter.setBrush(symbol.isEmpty() ? QColor(0xB8, 0xB8, 0xB8) : QColor(0xF4, 0xF4, 0xF4));
            painter.drawRoundedRect(key, 8, 8);
            const QRectF upper(key.left(), key.top() + 4, key.width(), key.height() * 0.55);
            if (symbol == QLatin1String("camera")) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(kBlue);
                const QPointF c = upper.center();
                painter.drawRoundedRect(QRectF(c.x() - 17, c.y() - 9, 34, 24), 4, 4);
                painter.drawRect(QRectF(c.x() - 7, c.y() - 14, 14, 6));
                painter.setBrush(Qt::white);
                painter.drawEllipse(QPointF(c.x(), c.y() + 3), 8, 8);
                painter.setBrush(kBlue);
                painter.drawEllipse(QPointF(c.x(), c.y() + 3), 5, 5);
            } else if (!symbol.isEmpty()) {
                QFont symbolFont(QStringLiteral("Roboto"));
                symbolFont.setPixelSize(34);
                symbolFont.setBold(true);
                painter.setFont(symbolFont);
                painter.setPen(kBlue);
                painter.drawText(upper, Qt::AlignCenter, symbol);
            }
            QFont letterFont(QStringLiteral("Roboto"));
            letterFont.setPixelSize(22);
            painter.setFont(letterFont);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(key.left(), key.top() + key.height() * 0.58, key.width(), key.height() * 0.38),
                             Qt::AlignCenter, QString(letter));
        }
    }
    return image;
}

QMap<QChar, QString> symbolKeypadSymbols(int page)
{
    QMap<QChar, QString> map;
    const QString letters = page == 0 ? QStringLiteral("QWERTYUIOPASDFGHJKL") : QStringLiteral("QWERTASDFG");
    const QStringList symbols = page == 0
        ? QStringList{QStringLiteral("!"), QStringLiteral("@"), QStringLiteral("#"), QStringLiteral("%"),
                      QStringLiteral("^"), QStringLiteral("&"), QStringLiteral("*"), QStringLiteral("("),
                      QStringLiteral(")"), QStringLiteral("?"), QStringLiteral(":"), QStringLiteral("_"),
                      QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("="), QStringLiteral("$"),
                      QString(QChar(0x00A3)), QString(QChar(0x00A5)), QString(QChar(0x20AC))}
        : QStringList{QString(QChar(0x00B4)), QString(QChar(0x02C6)), QStringLiteral("`"), QString(QChar(0x02DC)),
                      QString(QChar(0x00A8)), QString(QChar(0x00B8)), QString(QChar(0x00BA)),
                      QString(QChar(0x00AA)), QString(QChar(0x00AB)), QString(QChar(0x00BB))};
    for (int i = 0; i < letters.size(); ++i)
        map.insert(letters.at(i), symbols.at(i));
    if (page == 0)
        map.insert(QLatin1Char('Z'), QStringLiteral("camera"));
    return map;
}

// A 49 x 49 question mark in a black ring, the home screen's Help entry.
QImage questionIcon()
{
    QImage image = transparentImage(49, 49);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(3, 3, 43, 43));
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(32);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, 49, 49), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

// A 49 x 49 weighing screen in black: a framed screen of three panes, the
// live weight across the top and the form and the table below it, the home
// screen's Weigh entry.
QImage weighScreenIcon()
{
    QImage image = transparentImage(49, 49);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(3.5, 5.5, 42, 38), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(8, 10, 33, 13));
    painter.drawRect(QRectF(8, 26, 15, 13));
    painter.drawRect(QRectF(26, 26, 15, 13));
    return image;
}

// The pen and brush of the black menu icons.
QPainter* blackIconPainter(QImage& image, QPainter& painter)
{
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    return &painter;
}

// A 48 x 48 sheet with a plus: a new session.
QImage newSessionIcon()
{
    QImage image = transparentImage(48, 48);
    QPainter painter;
    blackIconPainter(image, painter);
    painter.drawRect(QRectF(8, 4, 26, 36));
    painter.drawLine(QPointF(36, 30), QPointF(36, 44));
    painter.drawLine(QPointF(29, 37), QPointF(43, 37));
    return image;
}

// A 48 x 48 sheet with three lines: the sessions.
QImage sessionsIcon()
{
    QImage image = transparentImage(48, 48);
    QPainter painter;
    blackIconPainter(image, painter);
    painter.drawRect(QRectF(9, 4, 30, 40));
    for (int row = 0; row < 3; ++row)
        painter.drawLine(QPointF(16, 14 + row * 9), QPointF(32, 14 + row * 9));
    return image;
}

// A 49 x 49 cow's head seen from the front: ears, horns, face and muzzle.
QImage cowIcon()
{
    QImage image = transparentImage(49, 49);
    QPainter painter;
    blackIconPainter(image, painter);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(15, 10, 19, 26));
    painter.drawEllipse(QRectF(4, 12, 12, 7));
    painter.drawEllipse(QRectF(33, 12, 12, 7));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(10, 2, 10, 12), 180 * 16, 90 * 16);
    painter.drawArc(QRectF(29, 2, 10, 12), 270 * 16, 90 * 16);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(16, 30, 17, 14));
    return image;
}

// A 49 x 49 banana: a curved crescent.
QImage bananaIcon()
{
    QImage image = transparentImage(49, 49);
    QPainter painter;
    blackIconPainter(image, painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    QPainterPath outer;
    outer.addEllipse(QRectF(4, -8, 42, 50));
    QPainterPath inner;
    inner.addEllipse(QRectF(0, -20, 44, 52));
    painter.drawPath(outer.subtracted(inner));
    return image;
}

// A 48 x 48 gear wheel: the settings.
QImage setupIcon()
{
    QImage image = transparentImage(48, 48);
    QPainter painter;
    blackIconPainter(image, painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    QPainterPath gear;
    gear.addEllipse(QPointF(24, 24), 14, 14);
    for (int tooth = 0; tooth < 8; ++tooth) {
        QTransform turn;
        turn.translate(24, 24);
        turn.rotate(tooth * 45);
        QPainterPath rect;
        rect.addRect(QRectF(-4, -21, 8, 10));
        gear = gear.united(turn.map(rect));
    }
    QPainterPath hole;
    hole.addEllipse(QPointF(24, 24), 6, 6);
    painter.drawPath(gear.subtracted(hole));
    return image;
}

// A 48 x 48 Wi-Fi mark: a dot under three arcs.
QImage wifiIcon()
{
    QImage image = transparentImage(48, 48);
    QPainter painter;
    blackIconPainter(image, painter);
    for (int arc = 1; arc <= 3; ++arc) {
        const qreal radius = arc * 11.0;
        painter.drawArc(QRectF(24 - radius, 40 - radius, 2 * radius, 2 * radius), 45 * 16, 90 * 16);
    }
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(24, 40), 2.5, 2.5);
    return image;
}

// A 48 x 48 black arrow pointing right, or left when mirrored.
QImage arrowIcon(bool right)
{
    QImage image = transparentImage(48, 48);
    QPainter painter;
    blackIconPainter(image, painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    QPainterPath arrow;
    arrow.moveTo(6, 19);
    arrow.lineTo(26, 19);
    arrow.lineTo(26, 8);
    arrow.lineTo(44, 24);
    arrow.lineTo(26, 40);
    arrow.lineTo(26, 29);
    arrow.lineTo(6, 29);
    arrow.closeSubpath();
    if (!right)
        arrow = QTransform(-1, 0, 0, 1, 48, 0).map(arrow);
    painter.drawPath(arrow);
    return image;
}

// A 64 x 64 Wi-Fi fan for a signal of 0 to 4 quarters: the dot and as many
// arcs as the level dark, the rest grey.
QImage wifiSignalIcon(int quarters)
{
    QImage image = transparentImage(64, 64);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor dark(0x20, 0x20, 0x20);
    const QColor light(0xB8, 0xB8, 0xB8);
    for (int arc = 1; arc <= 3; ++arc) {
        const qreal radius = arc * 15.0;
        painter.setPen(QPen(quarters > arc ? dark : light, 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(QRectF(32 - radius, 54 - radius, 2 * radius, 2 * radius), 45 * 16, 90 * 16);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(quarters > 0 ? dark : light);
    painter.drawEllipse(QPointF(32, 54), 5, 5);
    return image;
}

// The 48 x 48 Wi-Fi fan of an idle link: grey.
QImage wifiInactiveIcon()
{
    QImage image = transparentImage(48, 48);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kGrey, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int arc = 1; arc <= 3; ++arc) {
        const qreal radius = arc * 11.0;
        painter.drawArc(QRectF(24 - radius, 40 - radius, 2 * radius, 2 * radius), 45 * 16, 90 * 16);
    }
    painter.setBrush(kGrey);
    painter.drawEllipse(QPointF(24, 40), 2.5, 2.5);
    return image;
}

// A 38 x 38 phone: a rounded body with a screen and a button.
QImage phoneIcon()
{
    QImage image = transparentImage(38, 38);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(10, 2, 18, 34), 3, 3);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(12, 6, 14, 24));
    painter.drawEllipse(QPointF(19, 33), 1.5, 1.5);
    return image;
}

// A 38 x 38 indicator: a case with a display and a keypad.
QImage indicatorIcon()
{
    QImage image = transparentImage(38, 38);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBlue);
    painter.drawRoundedRect(QRectF(2, 6, 34, 26), 3, 3);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(5, 9, 20, 14));
    for (int row = 0; row < 3; ++row)
        painter.drawRect(QRectF(28, 10 + row * 6, 5, 3));
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawimages OUTPUT_DIR\n");
        return 64;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (const char* model : {"lw7100", "lw7200", "lw7300"}) {
        const QString name = QString::fromLatin1(model).toUpper();
        ok = save(splashLogo(name, 800, 480), dir, QStringLiteral("kvlogo_%1_800x480_step_5.png").arg(model)) && ok;
        ok = save(splashLogo(name, 1024, 600), dir, QStringLiteral("kvlogo_%1_1024x600_step_5.png").arg(model)) && ok;
    }
    ok = save(checkBox(false, false, Qt::black), dir, QStringLiteral("checkbox_unchecked.png")) && ok;
    ok = save(checkBox(true, false, Qt::black), dir, QStringLiteral("checkbox_checked.png")) && ok;
    ok = save(checkBox(false, true, Qt::black), dir, QStringLiteral("checkbox_unchecked_focus.png")) && ok;
    ok = save(checkBox(true, true, Qt::black), dir, QStringLiteral("checkbox_checked_focus.png")) && ok;
    ok = save(checkBox(false, false, kGrey), dir, QStringLiteral("checkbox_unchecked_grey.png")) && ok;
    ok = save(radioButton(false), dir, QStringLiteral("radiobutton_unchecked.png")) && ok;
    ok = save(radioButton(true), dir, QStringLiteral("radiobutton_checked.png")) && ok;
    ok = save(homeIcon(Qt::white), dir, QStringLiteral("white_home_icon_48x48px.png")) && ok;
    ok = save(mapMarkerIcon(), dir, QStringLiteral("mapmarker_48x48px.png")) && ok;
    ok = save(emptyBatteryIcon(), dir, QStringLiteral("battery_icon_37x37_0of4.png")) && ok;
    ok = save(yellowAlertIcon(), dir, QStringLiteral("yellow_alert_icon_48x48px.png")) && ok;
    for (int level = 1; level <= 4; ++level)
        ok = save(iconBarBatteryIcon(level, false), dir, QStringLiteral("battery_icon_37x37_%1of4.png").arg(level)) && ok;
    for (int level = 0; level <= 4; ++level)
        ok = save(iconBarBatteryIcon(level, true), dir,
                  QStringLiteral("battery_charging_icon_37x37_%1of4.png").arg(level)) && ok;
    ok = save(plugIcon(), dir, QStringLiteral("plug_icon_37x37px.png")) && ok;
    ok = save(bluetoothIcon(), dir, QStringLiteral("bluetooth_icon_37x37px.png")) && ok;
    ok = save(tickIcon(), dir, QStringLiteral("tick_icon_33x33px.png")) && ok;
    ok = save(centreZeroIcon(), dir, QStringLiteral("center_zero.png")) && ok;
    ok = save(autoIncrementIcon(), dir, QStringLiteral("auto_increment_24x24px.png")) && ok;
    ok = save(autoRepeatIcon(), dir, QStringLiteral("auto_repeat_24x24px.png")) && ok;
    ok = save(autoCalculateIcon(), dir, QStringLiteral("auto_calculate_24x31px.png")) && ok;
    for (int page = 0; page < 2; ++page)
        ok = save(symbolKeypadPage(page, symbolKeypadSymbols(page)), dir,
                  QStringLiteral("symcharacter_%1.png").arg(page)) && ok;
    ok = save(questionIcon(), dir, QStringLiteral("black_question_icon_49x49px.png")) && ok;
    ok = save(weighScreenIcon(), dir, QStringLiteral("black_3_square_icon_49x49px.png")) && ok;
    ok = save(newSessionIcon(), dir, QStringLiteral("session_new_48x48px.png")) && ok;
    ok = save(sessionsIcon(), dir, QStringLiteral("session_icon_48x48px.png")) && ok;
    ok = save(cowIcon(), dir, QStringLiteral("black_cow_icon_49x49px.png")) && ok;
    ok = save(bananaIcon(), dir, QStringLiteral("banana_record_icon_49x49px.png")) && ok;
    ok = save(setupIcon(), dir, QStringLiteral("setup_icon_48x48px.png")) && ok;
    ok = save(wifiIcon(), dir, QStringLiteral("wifi_48x48px.png")) && ok;
    ok = save(arrowIcon(true), dir, QStringLiteral("black_arrow_right_48x48px.png")) && ok;
    ok = save(arrowIcon(false), dir, QStringLiteral("black_arrow_left_48x48px.png")) && ok;
    const int signalLevels[] = {0, 25, 50, 75, 100};
    for (int quarters = 0; quarters <= 4; ++quarters)
        ok = save(wifiSignalIcon(quarters), dir, QStringLiteral("wifi_%1.png").arg(signalLevels[quarters])) && ok;
    ok = save(wifiInactiveIcon(), dir, QStringLiteral("wifi_inactive_48x48px.png")) && ok;
    ok = save(phoneIcon(), dir, QStringLiteral("phone_38x38px.png")) && ok;
    ok = save(indicatorIcon(), dir, QStringLiteral("7000_series_38x38px.png")) && ok;
    return ok ? 0 : 1;
}
