#include "style/kvsplashscreen.h"

#include "features/ifeaturesmodel.h"
#include "quorvelapp.h"

#include <QPainter>

namespace {

// The logos are full-screen pictures of the 800x480 panel; the status line
// takes the lower half.
const QRect kTextRect800x480(0, 240, 800, 240);

QString logoResource(IFeaturesModel::Model model)
{
    if (model == IFeaturesModel::MODEL_LW7100)
        return QStringLiteral(":/images/kvlogo_lw7100_800x480_step_5.png");
    if (model == IFeaturesModel::MODEL_LW7200)
        return QStringLiteral(":/images/kvlogo_lw7200_800x480_step_5.png");
    return QStringLiteral(":/images/kvlogo_lw7300_800x480_step_5.png");
}

} // namespace

kvSplashScreen::kvSplashScreen()
    : QSplashScreen(QPixmap())
{
    const IFeaturesModel::Model model = Singleton<QuorvelApp>::exists()
        ? Singleton<QuorvelApp>::instance().featureModel()->model()
        : IFeaturesModel::MODEL_UNKNOWN;
    // A logo that is not among the resources leaves the picture empty.
    QPixmap logo;
    logo.load(logoResource(model));
    m_textRect = kTextRect800x480;
    setPixmap(logo);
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
