/*
 * Keeps at most one warning popup for refused weights: a refusal opens it or changes its text, and
 * a recorded weight closes it.
 */
#include "weighingscreen/weightnotrecordedwarning.h"

#include "logging/debuglogger.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/infopopup.h"

#include <QCoreApplication>
#include <QIcon>

QString WeightNotRecordedWarning::text(const QString& reason)
{
    return QCoreApplication::translate("WeighScreen", "Not recorded: %1", "Popup").arg(reason);
}

InfoPopup* WeightNotRecordedWarning::popup() const
{
    return m_popup;
}

void WeightNotRecordedWarning::eh_weightNotRecorded(QString reason)
{
    QLOG(Log::Warning | Log::Gui) << "WeightNotRecordedWarning::eh_weightNotRecorded -" << reason;
    // The QPointer turns null once the popup is destroyed, so the next refusal after that builds a
    // new one instead of using a dead pointer.
    if (m_popup) {
        m_popup->setInfo(text(reason));
        return;
    }
    // No time-out: the user acknowledges it.
    m_popup = new InfoPopup(text(reason), 0, true);
    m_popup->setIcon(QIcon(QStringLiteral(":/images/yellow_alert_icon_48x48px.png")));
    // Without a current style the popup keeps its default look.
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        m_popup->setStyleSheet(style->warningPopupDialogStyleSheet());
}

void WeightNotRecordedWarning::eh_weightRecorded()
{
    if (m_popup)
        m_popup->eh_close();
}
