/*
 * Builds and runs a frameless dialog that pairs a QR code with the same address in text. The
 * address is kept from construction until contents() builds the widgets, and show() then puts the
 * focus on the close button.
 */
#include "qrcodehelp/qrcodehelpdialog.h"

#include "customwidgets/custombutton.h"
#include "qrcodehelp/qrwidget.h"
#include "style/fontfactory.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {
constexpr int kQrCloseWidth = 100;
constexpr int kQrCloseHeight = 40;
constexpr int kQrMinimumSide = 160;
} // namespace

QrCodeHelpDialog::QrCodeHelpDialog(const QString& url)
    : CustomDialogBox(QString(), QString(), Qt::FramelessWindowHint, true)
    , m_url(url)
{
    // Closing the dialog deletes it, so a caller must not use its pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
}

// QWidget::show() is not virtual: a call through a QWidget pointer would skip the raising and
// focusing done here.
void QrCodeHelpDialog::show()
{
    setVisible(true);
    raise();
    activateWindow();
    // The button is null until contents() has run.
    if (m_closeButton)
        m_closeButton->setFocus(Qt::OtherFocusReason);
    // Waiting events, input included, are handled before show() returns, so later code cannot
    // count on the dialog still being open.
    QCoreApplication::processEvents();
}

void QrCodeHelpDialog::keyPressEvent(QKeyEvent* event)
{
    // Keys stop here: Escape does not close the dialog, only "Close" does.
    event->accept();
}

void QrCodeHelpDialog::accept()
{
    CustomDialogBox::accept();
}

QWidget* QrCodeHelpDialog::contents()
{
    auto* body = new QWidget(this);
    m_closeButton = new CustomButton(body, true, false);
    m_closeButton->setObjectName(QStringLiteral("qrHelpClose"));
    m_closeButton->setText(QCoreApplication::translate("Popups", "Close"));
    m_closeButton->setFont(FontFactory::current()->dialogButtonFont());
    m_closeButton->setSizeHint(QSize(kQrCloseWidth, kQrCloseHeight));
    auto* buttons = new QDialogButtonBox(body);
    buttons->setCenterButtons(true);
    // AcceptRole makes a click emit accepted(), which the connection below leads to accept().
    buttons->addButton(m_closeButton, QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QrCodeHelpDialog::accept);

    m_qrWidget = new QrWidget(body);
    m_qrWidget->setMinimumSize(kQrMinimumSide, kQrMinimumSide);
    m_qrWidget->setQrData(m_url);

    setTitle(QCoreApplication::translate("Popups", "Online Help"));
    // The address replaces "%1" after translation, so each translation has to keep that mark.
    setMessage(QCoreApplication::translate("Popups", "For online help, please scan the code, or visit: %1").arg(m_url));

    auto* column = new QVBoxLayout(body);
    auto* row = new QHBoxLayout();
    row->addWidget(m_qrWidget);
    // The base class's own contents sit beside the code and, with stretch 1, take the spare width.
    row->addWidget(CustomDialogBox::contents(), 1);
    column->addLayout(row, 1);
    column->addWidget(buttons);
    return body;
}
