/*
 * Paints solid test colours straight onto the display and rebuilds the screen when a key closes
 * the pattern. The black and white buttons stop m_timer and write one colour, while the cycling
 * button starts the timer, whose timeouts step through kLcdCycle. m_patternShowing tells a key
 * press that closes a pattern from any other press, and m_closing then blocks the buttons. Closing
 * swaps in new layout strategies from a queued call, because the painted colour covers the page
 * and the page itself is replaced.
 */
#include "mvp/lcdtester/lcdtestingwidget.h"

#include "customwidgets/custombutton.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/widgethelper.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/lcdtestingscreenlayoutstrategy.h"
#include "logging/telemetrylogger.h"
#include "mvp/lcdtester/framebufferwriter.h"
#include "namingservice/inamingservice.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kLcdIntervalMaxWidth = 150;
constexpr int kLcdIntervalMaxLength = 7;
constexpr int kLcdMargin = 10;
struct LcdColour {
    int red;
    int green;
    int blue;
};
constexpr LcdColour kLcdCycle[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}, {255, 255, 255}};
// Counted from the table, so a colour added to kLcdCycle joins the cycle without another change.
constexpr int kLcdCycleLength = int(sizeof(kLcdCycle) / sizeof(kLcdCycle[0]));

QString lcdTestText(const char* text)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks at the callers, or the lookup
    // falls back to the source text.
    return QCoreApplication::translate("Settings_Service", text);
}
} // namespace

LcdTestingWidget::LcdTestingWidget(QWidget* parent)
    : BasePage(parent)
{
    auto* body = new QWidget(this);
    QVBoxLayout* master = WidgetHelper::createMasterVBoxLayout(body);
    master->setContentsMargins(kLcdMargin, kLcdMargin, kLcdMargin, 0);
    QFormLayout* form = WidgetHelper::createFormLayout(nullptr, Qt::AlignLeft | Qt::AlignTop);
    master->addLayout(form);
    master->addStretch(1);

    auto* instructions = new QLabel(lcdTestText(QT_TRANSLATE_NOOP("Settings_Service",
                                                                  "Instructions:\nSelect an option, then press ENTER key.\n"
                                                                  "Press ENTER key again to escape back to this screen.")),
                                    body);
    instructions->setFont(FontFactory::current()->defaultLabelFont());
    form->addRow(instructions);
    m_cycling = _createButton(lcdTestText(QT_TRANSLATE_NOOP("Settings_Service", "R=>G=>B=>Black=>White cycling")));
    form->addRow(m_cycling);
    m_black = _createButton(lcdTestText(QT_TRANSLATE_NOOP("Settings_Service", "Static Black")));
    form->addRow(m_black);
    m_white = _createButton(lcdTestText(QT_TRANSLATE_NOOP("Settings_Service", "Static White")));
    form->addRow(m_white);
    m_interval = new CustomLineEdit(body, QString());
    m_interval->setObjectName(QStringLiteral("cyclingInterval"));
    WidgetHelper::initCtrlProperties(m_interval, QSizePolicy::Fixed, FontFactory::current()->defaultFieldFont());
    m_interval->setMaximumWidth(kLcdIntervalMaxWidth);
    // Seven digits reach at most 9999999 ms, about 2 hours 46 minutes, which fits an int.
    m_interval->setMaxInputLength(kLcdIntervalMaxLength);
    m_interval->setText(QString::number(m_intervalMs));
    auto* intervalLabel = new QLabel(lcdTestText(QT_TRANSLATE_NOOP("Settings_Service", "Cycling Interval (ms)")), body);
    intervalLabel->setFont(FontFactory::current()->defaultLabelFont());
    form->addRow(intervalLabel, m_interval);

    connect(m_interval, &CustomLineEdit::editingFinishedFromEditableMode, this,
            &LcdTestingWidget::eh_cyclingIntervalChanged);
    connect(m_cycling, &CustomButton::clicked, this, &LcdTestingWidget::eh_cyclingButtonClicked);
    connect(m_black, &CustomButton::clicked, this, &LcdTestingWidget::eh_blackButtonClicked);
    connect(m_white, &CustomButton::clicked, this, &LcdTestingWidget::eh_whiteButtonClicked);

    m_timer = new QTimer(this);
    m_timer->setInterval(m_intervalMs);
    connect(m_timer, &QTimer::timeout, this, &LcdTestingWidget::eh_timerTimeout);

    if (INamingService::isActive()) {
        if (auto* window = qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow"))))
            connect(window, &MainWindow::keyPressed, this, &LcdTestingWidget::eh_refreshScreen);
    }

    setWidgetResizable(true);
    setWidget(body);
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("lcd testing screen loaded"));
}

CustomButton* LcdTestingWidget::_createButton(const QString& text)
{
    auto* button = new CustomButton(this, true, false);
    button->setText(text);
    const QFont font = FontFactory::current()->defaultFieldFont();
    button->setFont(font);
    button->setFixedHeight(StyleAttributeLibrary::current()->spanCalSetupFieldHeight());
    // The hint leaves one margin on either side of the text: a text 120 wide asks for 140.
    button->setSizeHint(QSize(WidgetHelper::textWidth(text, font, false) + 2 * kLcdMargin,
                              StyleAttributeLibrary::current()->spanCalSetupFieldHeight()));
    return button;
}

void LcdTestingWidget::setChildWidgetFocus()
{
    m_cycling->setFocus(Qt::OtherFocusReason);
}

void LcdTestingWidget::eh_blackButtonClicked()
{
    // Nothing in this class clears m_closing again, so from the closing key press on this page
    // paints no further pattern.
    if (m_closing)
        return;
    m_patternShowing = true;
    // Without the stop, the next timeout of a running cycle would paint over the static colour.
    m_timer->stop();
    FrameBufferWriter::writeScreen(0, 0, 0);
}

void LcdTestingWidget::eh_whiteButtonClicked()
{
    if (m_closing)
        return;
    m_patternShowing = true;
    m_timer->stop();
    FrameBufferWriter::writeScreen(255, 255, 255);
}

void LcdTestingWidget::eh_cyclingButtonClicked()
{
    if (m_closing)
        return;
    m_patternShowing = true;
    // The timer has to run before the direct call, since eh_timerTimeout does nothing while it is
    // inactive. The call shows the first colour at once instead of one interval later.
    m_timer->start(m_intervalMs);
    eh_timerTimeout();
}

void LcdTestingWidget::eh_cyclingIntervalChanged()
{
    bool ok = false;
    int interval = m_interval->text().toInt(&ok);
    // Empty text, letters, 0 and negative numbers all end as 2000 ms, not as the previous
    // interval, and the field is rewritten to show the value in use.
    if (!ok || interval <= 0) {
        interval = kFallbackIntervalMs;
        m_interval->setText(QString::number(interval));
    }
    m_intervalMs = interval;
    m_timer->setInterval(interval);
}

void LcdTestingWidget::eh_timerTimeout()
{
    if (!m_timer->isActive())
        return;
    const LcdColour& colour = kLcdCycle[m_cyclePosition];
    FrameBufferWriter::writeScreen(colour.red, colour.green, colour.blue);
    // Wraps from the last entry to the first: position 4 gives 5 % 5 = 0. Stopping the timer does
    // not reset the position, so a later start goes on with the next colour.
    m_cyclePosition = (m_cyclePosition + 1) % kLcdCycleLength;
}

void LcdTestingWidget::eh_refreshScreen()
{
    // The ENTER press that opens a pattern also arrives here, but before the button has set the
    // flag, so it does not close what it is about to open.
    if (!m_patternShowing)
        return;
    // Stopped at once, so that no timeout paints another colour before the queued rebuild runs.
    m_timer->stop();
    m_patternShowing = false;
    // The key that closes the pattern reaches this page's buttons after
    // this signal: they must not open a pattern again.
    m_closing = true;
    QPointer<MainWindow> window =
        qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")));
    // The screen is built and painted afresh over the test colour, once the
    // key has been delivered (this page goes with the old screen).
    QTimer::singleShot(0, window.data(), [window] {
        if (!window)
            return;
        // The home screen goes first and the test screen last, so the user ends up back on the
        // test page. That page is a new object with the default interval of 1000 ms.
        window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
        window->pushNewLayoutStrategy(new LcdTestingScreenLayoutStrategy(nullptr, nullptr));
    });
}
