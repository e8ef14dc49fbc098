/*
 * Adds digit and Enter keys, a help tooltip and two image-only drawing modes to a check box. The
 * two modes exclude each other, and each setter clears the other mode when it switches its own on.
 * With both off, painting is left to the base class; with one on, the checked and focus states
 * choose one of four images and the mode decides only its position.
 */
#include "customwidgets/customcheckbox.h"

#include "namingservice/inamingservice.h"
#include "windowwidgets/tooltipmanager.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QPainter>

namespace {
// The images are far smaller; asking this big gives their natural size.
const QSize kCheckBoxNaturalSizeRequest(10000, 10000);
constexpr int kCheckBoxTextHeightMargin = 4;
constexpr int kCheckBoxWidthWithoutImages = 30;
} // namespace

CustomCheckBox::CustomCheckBox(QWidget* parent, bool sizeFromImages)
    : QCheckBox(parent)
    , m_checkedImage(QStringLiteral(":/images/checkbox_checked.png"))
    , m_uncheckedImage(QStringLiteral(":/images/checkbox_unchecked.png"))
    , m_checkedFocusImage(QStringLiteral(":/images/checkbox_checked_focus.png"))
    , m_uncheckedFocusImage(QStringLiteral(":/images/checkbox_unchecked_focus.png"))
    , m_sizeFromImages(sizeFromImages)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

QSize CustomCheckBox::sizeHint() const
{
    // The height never falls below the font's: a font 12 pixels high gives 16, which wins over an
    // image 13 pixels high.
    const int textHeight = fontMetrics().height() + kCheckBoxTextHeightMargin;
    if (!m_sizeFromImages)
        return QSize(kCheckBoxWidthWithoutImages, textHeight);
    // The checked focus image alone gives the size for all four states, so the images should share
    // one size.
    const QSize image = m_checkedFocusImage.actualSize(kCheckBoxNaturalSizeRequest);
    return QSize(image.width(), qMax(image.height(), textHeight));
}

void CustomCheckBox::setCentreAlignIconAndNoText(bool on)
{
    m_centreImageMode = on;
    if (on) {
        m_topImageMode = false;
        // The offset belongs to the top mode and is cleared with it. Switching the centre mode off
        // leaves a top mode that is on untouched.
        m_topOffset = 0;
    }
    update();
}

void CustomCheckBox::setHorizontalCentreAndTopAlignAndNoText(bool on, int top)
{
    m_topImageMode = on;
    if (on) {
        m_topOffset = top;
        m_centreImageMode = false;
    } else {
        m_topOffset = 0;
    }
    update();
}

bool CustomCheckBox::event(QEvent* event)
{
    // Without a tooltip text the help event takes the normal route through the base class.
    if (ToolTipManager::isCustomHelpEvent(event) && !toolTip().isEmpty()) {
        QObject* manager = INamingService::isActive()
            ? INamingService::instance()->resolve(QStringLiteral("ToolTipManager"))
            : nullptr;
        // Without the manager the help key only shows nothing.
        if (manager) {
            const QRect global(mapToGlobal(QPoint(0, 0)), mapToGlobal(QPoint(width() - 1, height() - 1)));
            // The manager is called by name, so this file needs no knowledge of its type; the
            // method name and argument types must match a slot or invokable method there, which is
            // checked only at run time.
            QMetaObject::invokeMethod(manager, "showHelpToolTipRequest", Q_ARG(QRect, global),
                                      Q_ARG(QString, toolTip()));
        }
        event->accept();
        return true;
    }
    return QCheckBox::event(event);
}

void CustomCheckBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_0:
        setChecked(false);
        // The standard handling does not take the digit: it reaches the parent.
        QCheckBox::keyPressEvent(event);
        return;
    case Qt::Key_1:
        setChecked(true);
        QCheckBox::keyPressEvent(event);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // setChecked() emits toggled() but not clicked(), so code reacting to these keys has to
        // listen for the former.
        setChecked(!isChecked());
        event->accept();
        return;
    default: QCheckBox::keyPressEvent(event);
    }
}

void CustomCheckBox::paintEvent(QPaintEvent* event)
{
    if (!m_centreImageMode && !m_topImageMode) {
        QCheckBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The base class paints nothing in these modes, so the background has to be filled here.
    painter.fillRect(rect(), Qt::white);
    painter.setPen(isEnabled() ? QColor(Qt::black) : QColor(Qt::gray));
    const QIcon& image = isChecked() ? (hasFocus() ? m_checkedFocusImage : m_checkedImage)
                                     : (hasFocus() ? m_uncheckedFocusImage : m_uncheckedImage);
    // Never larger than the image; the drawing's shape in the pen's colour.
    const QBitmap mask = image.pixmap(size()).mask();
    // A mask 13 pixels wide in a box of 30 starts at (30 - 13) / 2 = 8; the lower bound of 0 keeps
    // it from starting outside the box.
    const int x = qMax(0, (width() - mask.width()) / 2);
    const int y = m_centreImageMode ? qMax(0, (height() - mask.height()) / 2) : qMax(0, m_topOffset);
    painter.drawPixmap(x, y, mask);
}
