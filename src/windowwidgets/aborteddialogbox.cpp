/*
 * Builds and fills the crash notice, and clears the abort marker when the notice is closed. The
 * constructor sets the dialog up, and contents() creates the two labels that populateDialog() then
 * fills with either the previous run's message or the given details. The text is wrapped to the
 * panel's width before the panel is fitted to it, so the order of those steps matters. A key press
 * ends in reject(), which removes the marker.
 */
#include "windowwidgets/aborteddialogbox.h"

#include "customwidgets/widgethelper.h"
#include "features/featuresmodel.h"
#include "logging/debuglogger.h"
#include "misc/buildinfo.h"
#include "platform/eeprom.h"
#include "startup/quorvelapp.h"
#include "singleton/singleton.h"
#include "style/fontfactory.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

// One flag for all notices. Closing a notice does not clear it, only destroying one does.
bool AbortedDialogBox::m_isVisible = false;

AbortedDialogBox::AbortedDialogBox()
    : CustomDialogBox(registeredMainWindow(), QString(), QString(), Qt::WindowFlags(), false)
{
    setModal(true);
    // Called from this constructor's body, where virtual calls already reach this class's
    // overrides; from the base constructor they would not.
    initialize();
}

AbortedDialogBox::~AbortedDialogBox()
{
    m_isVisible = false;
}

QWidget* AbortedDialogBox::contents()
{
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    m_headerLabel = new QLabel(body);
    m_headerLabel->setObjectName(QStringLiteral("AbortedDialogBox_header"));
    m_messageLabel = new QLabel(body);
    m_messageLabel->setObjectName(QStringLiteral("AbortedDialogBox_message"));
    for (QLabel* label : {m_headerLabel, m_messageLabel}) {
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        label->setAlignment(Qt::AlignCenter);
    }
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setFrameShape(QFrame::StyledPanel);
    m_messageLabel->setMargin(10);
    // The labels keep the default font when no font factory exists yet.
    if (AbstractFontFactory* fonts = FontFactory::current()) {
        m_headerLabel->setFont(fonts->defaultFieldFont());
        m_messageLabel->setFont(fonts->defaultNotesFont());
    }
    layout->addWidget(m_headerLabel);
    layout->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addWidget(m_messageLabel);
    return body;
}

QString AbortedDialogBox::modelName()
{
    if (Singleton<QuorvelApp>::exists())
        return Singleton<QuorvelApp>::instance().featureModel()->modelName();
    // The database notice comes before the application object: the model
    // is read from the board EEPROM directly.
    Eeprom eeprom;
    // Declared after the EEPROM object and so destroyed before it, which keeps the pointer it was
    // given valid.
    const FeaturesModel features(&eeprom, nullptr);
    return features.modelName();
}

void AbortedDialogBox::populateDialog(const QString& details)
{
    // The version of this build, not the one of the run that crashed (the
    // same one but for an update in between).
    const QString versionLine =
        QStringLiteral("\n%1%2.%3")
            .arg(QCoreApplication::translate("Settings_About", "Software Version:", "Label"),
                 QLatin1String(BuildInfo::kVersion), QLatin1String(BuildInfo::kBuildNumber));
    const QString model = modelName();
    // Empty details stand for a crash in the previous run, whose stored message is fetched; given
    // details are worded as a crash that has just happened.
    if (details.isEmpty()) {
        setTitle(QCoreApplication::translate("Popups", "%1 previously crashed", "Popup").arg(model) + versionLine);
        m_headerLabel->setText(QCoreApplication::translate("Popups",
                                                           "%1 previously crashed.\nIf this should happen again,\n"
                                                           "please contact customer support.\n\nPress any key to "
                                                           "continue.",
                                                           "Popup")
                                   .arg(model));
        setDetails(DebugLogger::previousInstanceAbortMessage());
    } else {
        setTitle(QCoreApplication::translate("Popups", "%1 has crashed", "Popup").arg(model) + versionLine);
        m_headerLabel->setText(QCoreApplication::translate("Popups",
                                                           "Unfortunately %1 has crashed.\nIf this should happen "
                                                           "again,\nplease contact customer support.\n\nPress any "
                                                           "key to continue.",
                                                           "Popup")
                                   .arg(model));
        setDetails(details);
    }
    // The last line, "Press any key to continue.", must not be cut off.
    fitPanelToContents();
}

void AbortedDialogBox::setDetails(const QString& details)
{
    // An assertion's condition or file is a word wider than the panel: it
    // breaks between its letters rather than running past the frame.
    const QMargins panel = contentsPanel()->layout()->contentsMargins();
    // The label's frame and margin take room on both sides. A panel 300 wide with side margins of
    // 10, a frame of 1 and a label margin of 10 leaves 300 - 20 - 22 = 258 pixels for the text.
    const int room = contentsPanel()->width() - panel.left() - panel.right()
                     - 2 * (m_messageLabel->frameWidth() + m_messageLabel->margin());
    m_messageLabel->setText(WidgetHelper::breakableText(details, m_messageLabel->font(), room));
}

void AbortedDialogBox::hideLable()
{
    m_headerLabel->hide();
    // The panel was sized with the heading in it, so it is fitted again without it.
    fitPanelToContents();
}

// The event is not passed to the base class, so no key has a meaning of its own here.
void AbortedDialogBox::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    reject();
}

// The marker goes first, so it is already gone when code waiting for the dialog to close
// continues. Destroying the dialog without reject() does not remove it here.
void AbortedDialogBox::reject()
{
    DebugLogger::removeAbortMarker();
    CustomDialogBox::reject();
}

void AbortedDialogBox::showEvent(QShowEvent* event)
{
    CustomDialogBox::showEvent(event);
    // Focus goes to the dialog itself, so that key presses arrive in its keyPressEvent().
    setFocus(Qt::OtherFocusReason);
    m_isVisible = true;
}
