#pragma once

// A private board whose kernel command line names the chosen panel, the
// application object (for the interface language) and the font factory and
// style library of that panel, all parented to one object that the fixture
// destroys, so that the next fixture starts afresh.

#include "hardware/lcddisplay.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include "testboard.h"

#include <QFile>

#include <memory>

class PanelFixture
{
public:
    static QByteArray commandLine(LcdDisplay::ScreenType panel)
    {
        return panel == LcdDisplay::Screen800by480 ? QByteArray("console=ttyS0,115200n8 lcdmodel=KYO_TCG070WVLPEANN\n")
                                                   : QByteArray("console=ttyS0,115200n8 lcdmodel=WSVGA_1024X600\n");
    }

    explicit PanelFixture(LcdDisplay::ScreenType panel, bool withApplication = true)
    {
        m_board.writeFile(QString::fromLatin1(LcdDisplay::kCommandLinePath), commandLine(panel));
        m_parent = std::make_unique<QObject>();
        if (withApplication)
            m_app = Singleton<QuorvelApp>::construct(m_parent.get());
        FontFactory::Initialise(m_parent.get());
        StyleAttributeLibrary::Initialise(m_parent.get());
    }

    ~PanelFixture()
    {
        m_parent.reset();
    }

    const TestBoard& board() const { return m_board; }
    QObject* parent() const { return m_parent.get(); }

    // A language is offered when its translation file is in the working
    // directory; an empty one stands for it here.
    void setLanguage(const QString& language)
    {
        QFile translation(QStringLiteral("quorvel_%1.qm").arg(language));
        if (!translation.exists())
            translation.open(QIODevice::WriteOnly);
        m_app->regionalSettingsModel()->setLanguage(language);
    }

    static AbstractFontFactory* fonts() { return FontFactory::current(); }
    static AbstractStyleAttributeLibrary* style() { return StyleAttributeLibrary::current(); }

private:
    TestBoard m_board;
    std::unique_ptr<QObject> m_parent;
    QuorvelApp* m_app = nullptr;
};
