/*
 * Shows a message panel in the middle of a screen-sized dialog that dims its parent. The
 * constructors just store texts and flags; setVisible has initialize build the heading, the
 * contents and the panel before the first showing. Until then the label pointers are null, so
 * setTitle and setMessage store the text and touch a label only if it exists. fitPanelToContents
 * can enlarge the panel once it is built.
 */
#include "customwidgets/customdialogbox.h"

#include "namingservice/inamingservice.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

CustomDialogBox::CustomDialogBox()
    : QDialog(nullptr)
{
}

CustomDialogBox::CustomDialogBox(QWidget* parent, const QString& message, Qt::WindowFlags flags, bool wordWrap)
    : QDialog(parent, flags)
    , m_message(message)
    , m_wordWrap(wordWrap)
{
}

CustomDialogBox::CustomDialogBox(QWidget* parent, const QString& message, const QString& title,
                                 Qt::WindowFlags flags, bool wordWrap)
    : QDialog(parent, flags)
    , m_message(message)
    , m_title(title)
    , m_wordWrap(wordWrap)
{
}

CustomDialogBox::CustomDialogBox(const QString& message, const QString& title, Qt::WindowFlags flags, bool wordWrap)
    : QDialog(registeredMainWindow(), flags)
    , m_message(message)
    , m_title(title)
    , m_wordWrap(wordWrap)
{
}

// Gives null when the naming service is inactive or the registered object is no MainWindow; the
// dialog then has no parent and paints no dimming.
QWidget* CustomDialogBox::registeredMainWindow()
{
    if (!INamingService::isActive())
        return nullptr;
    return qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")));
}

void CustomDialogBox::setTitle(const QString& title)
{
    m_title = title;
    if (m_headingLabel) {
        m_headingLabel->setVisible(!title.isEmpty());
        m_headingLabel->setText(title);
    }
}

void CustomDialogBox::setMessage(const QString& message)
{
    m_message = message;
    if (m_messageLabel) {
        m_messageLabel->setText(message);
        // Paints at once instead of waiting for the event loop, so the new message shows even if
        // the caller goes on with long work.
        m_messageLabel->repaint();
    }
}

QWidget* CustomDialogBox::contents()
{
    // Created on the first call and returned again afterwards; the layout in initialize moves it
    // from the dialog into the panel.
    if (!m_messageLabel) {
        m_messageLabel = new QLabel(m_message, this);
        m_messageLabel->setObjectName(QStringLiteral("CustomDialogMessage"));
        if (AbstractFontFactory* fonts = FontFactory::current())
            m_messageLabel->setFont(fonts->addingFieldDialogFieldFont());
        m_messageLabel->setWordWrap(m_wordWrap);
        m_messageLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
    return m_messageLabel;
}

void CustomDialogBox::setVisible(bool visible)
{
    // The widgets are built once, and before the base call, because setWindowFlags in initialize
    // hides a widget that is already shown.
    if (visible && !m_contentsPanel)
        initialize();
    QDialog::setVisible(visible);
}

void CustomDialogBox::initialize()
{
    if (m_contentsPanel)
        return;
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    setWindowTitle(m_title);
    // Replaces the flags from the constructor. No window type is among the new ones, so a dialog
    // with a parent becomes a child widget and its geometry counts from the parent's corner.
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setSizeGripEnabled(false);
    setGeometry(0, 0, style->screenWidth(), style->screenHeight());
    setProperty("bypassKeyListener", true);

    m_headingLabel = new QLabel(m_title, this);
    m_headingLabel->setObjectName(QStringLiteral("CustomDialogHeading"));
    if (AbstractFontFactory* fonts = FontFactory::current())
        m_headingLabel->setFont(fonts->contextMenuCategoryHeadingFont());
    m_headingLabel->setWordWrap(false);
    m_headingLabel->setStyleSheet(style->messageBarBgColourStyleSheet());
    m_headingLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_headingLabel->setAlignment(Qt::AlignHCenter);
    m_headingLabel->setVisible(!m_title.isEmpty());

    m_contentsPanel = new QWidget(this, Qt::FramelessWindowHint);
    m_contentsPanel->setObjectName(QStringLiteral("CustomDialogContents"));
    m_contentsPanel->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(m_contentsPanel);
    layout->addWidget(m_headingLabel);
    // The stretch of 1 gives spare height to the contents; the heading keeps its own.
    layout->addWidget(contents(), 1);

    const int w = width();
    const int h = height();
    // Two thirds of each side, centred: 800 by 480 gives a panel of 532 by 320 at 134, 80.
    const int panelWidth = (w / 3) * 2;
    const int panelHeight = (h / 3) * 2;
    m_contentsPanel->setGeometry((w - panelWidth) / 2, (h - panelHeight) / 2, panelWidth, panelHeight);
    m_contentsPanel->setFocus(Qt::OtherFocusReason);
}

void CustomDialogBox::fitPanelToContents()
{
    if (!m_contentsPanel)
        return;
    QLayout* layout = m_contentsPanel->layout();
    // Drops the cached size hints, so that the measurement reflects the present contents.
    layout->invalidate();
    const int panelWidth = m_contentsPanel->width();
    // Wrapped text grows taller as it gets narrower, so its height is asked for at the panel's
    // width.
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(panelWidth)
                                                   : layout->totalSizeHint().height();
    // The panel grows but never shrinks, and stops at the dialog's height: in a 480 high dialog a
    // 320 panel needing 400 moves to y 40, one needing 600 gets 480, and one needing 200 stays as
    // it is.
    const int panelHeight = qBound(m_contentsPanel->height(), needed, height());
    if (panelHeight == m_contentsPanel->height())
        return;
    m_contentsPanel->setGeometry((width() - panelWidth) / 2, (height() - panelHeight) / 2, panelWidth, panelHeight);
}

void CustomDialogBox::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (QWidget* owner = parentWidget()) {
        QPainter painter(this);
        // Black at alpha 100 of 255 leaves the parent visible underneath; the panel, a child
        // widget, is painted over it.
        painter.fillRect(QRect(QPoint(0, 0), owner->size()), QColor(0, 0, 0, 100));
    }
}

void CustomDialogBox::keyPressEvent(QKeyEvent* event)
{
    // Accepting each key keeps it from the parent, and as QDialog's handler is not called, Return
    // presses no default button.
    event->accept();
    if (event->key() == Qt::Key_Escape)
        reject();
}
