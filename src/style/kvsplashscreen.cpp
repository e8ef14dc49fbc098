#include "style/kvsplashscreen.h"

#include "features/ifeaturesmodel.h"
#include "hardware/lcddisplay.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"

#include <QImage>
#include <QPainter>

#include <utility>

namespace {

// The logos are full-screen pictures; the status line takes the lower half.
const QRect kSplashTextRect800x480(0, 240, 800, 240);
const QRect kSplashTextRect1024x600(0, 300, 1024, 300);

QString splashLogoResource(IFeaturesModel::Model model, const char* panel)
{
    const char* name = model == IFeaturesModel::MODEL_LW7100 ? "lw7100"
        : model == IFeaturesModel::MODEL_LW7200              ? "lw7200"
                                                             : "lw7300";
    return QStringLiteral(":/images/kvlogo_%1_%2_step_5.png").arg(QLatin1String(name), QLatin1String(panel));
}

} // namespace

kvSplashScreen::kvSplashScreen()
    : QSplashScreen(QPixmap())
{
    // The unknown model shows the logo of the full model.
    const IFeaturesModel::Model model = Singleton<QuorvelApp>::exists()
        ? Singleton<QuorvelApp>::instance().featureModel()->model()
        : IFeaturesModel::MODEL_UNKNOWN;
    // A logo that is not among the resources leaves the picture empty. The
    // decoded picture becomes the pixmap itself: loading the pixmap from the
    // file would convert a copy of it, a second full-screen picture's worth
    // of fresh memory while the unit starts.
    const bool small = LcdDisplay::detectLcdType() == LcdDisplay::Screen800by480;
    QImage logo(splashLogoResource(model, small ? "800x480" : "1024x600"));
    m_textRect = small ? kSplashTextRect800x480 : kSplashTextRect1024x600;
    setPixmap(QPixmap::fromImage(std::move(logo)));
    setFont(FontFactory::current()->defaultPageTitleFont());
    m_textColor = Qt::white;
    m_alignment = Qt::AlignHCenter | Qt::AlignVCenter;
}

void kvSplashScreen::showStatusMessage(const QString& text)
{
    m_message = text;
    showMessage(m_message, m_alignment, m_textColor);
}

void kvSplashScreen::drawContents(QPainter* painter)
{
    painter->setPen(m_textColor);
    painter->drawText(m_textRect, m_alignment, m_message);
}
