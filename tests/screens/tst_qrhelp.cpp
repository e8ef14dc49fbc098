// The help key's online help: on the weighing screen's pages while the
// weight is out of range it shows "Online Help" with the QR code of the help
// address (an HTTPS address whose host is a setting), which only "Close"
// closes; anywhere else, or at a normal weight, the help key does what it
// always did. The QR code's modules are those of the symbol.

#include "customwidgets/custombutton.h"
#include "mvp/farlo/cloudservicesettings.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "qrcodehelp/qrcodehelpdialog.h"
#include "qrcodehelp/qrcodehelprouter.h"
#include "qrcodehelp/qrwidget.h"
#include "windowwidgets/subwindow.h"
#include "windowwidgets/subwindowfactory.h"

#include "screens_fixture.h"

#include <qrcodegen/QrCode.hpp>

#include <QLabel>

namespace {

QrCodeHelpDialog* shownQrDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QrCodeHelpDialog*>(widget);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* dialog = qobject_cast<QrCodeHelpDialog*>(widget);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

const QString kDefaultUrl = QStringLiteral("https://qr.help.example/q/help-overload");

} // namespace

class TestQrHelp : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void modulesAreTheSymbols_data();
    void modulesAreTheSymbols();
    void helpAddressHostIsASetting_data();
    void helpAddressHostIsASetting();
    void helpKeyOnTheWeighingScreen();

private:
    std::unique_ptr<ScreensFixture> m_fixture;
};

void TestQrHelp::cleanup()
{
    m_fixture.reset();
    QFile::remove(CloudServiceSettings::fileName());
}

void TestQrHelp::modulesAreTheSymbols_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("square") << QSize(250, 250);
    QTest::newRow("wider than high") << QSize(330, 200);
}

void TestQrHelp::modulesAreTheSymbols()
{
    QFETCH(QSize, size);
    QrWidget widget(nullptr);
    widget.resize(size);
    widget.setQrData(kDefaultUrl);
    const QImage image = widget.grab().toImage();
    const qrcodegen::QrCode code = qrcodegen::QrCode::encodeText(kDefaultUrl.toUtf8().constData(),
                                                                 qrcodegen::QrCode::Ecc::MEDIUM);
    const int n = code.getSize();
    const double module = double(qMin(size.width(), size.height())) / (n + 2);
    QVERIFY(module >= 2.0);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const QPoint centre(int((x + 1.5) * module), int((y + 1.5) * module));
            const bool dark = qGray(image.pixel(centre)) < 128;
            QVERIFY2(dark == code.getModule(x, y), qPrintable(QStringLiteral("module %1,%2").arg(x).arg(y)));
        }
    }
    // One module of white border at the left and top; the rest stays white.
    QCOMPARE(qGray(image.pixel(int(module / 2), int(module / 2))), 255);
    QCOMPARE(qGray(image.pixel(size.width() - 1, size.height() - 1)), 255);
}

void TestQrHelp::helpAddressHostIsASetting_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("url");
    QTest::newRow("built-in") << QByteArray() << kDefaultUrl;
    QTest::newRow("own host") << QByteArray(R"({"qrHelpBase": "https://help.example.org/"})")
                              << QStringLiteral("https://help.example.org/q/help-overload");
    QTest::newRow("plain HTTP refused") << QByteArray(R"({"qrHelpBase": "http://help.example.org"})") << kDefaultUrl;
}

void TestQrHelp::helpAddressHostIsASetting()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, url);
    QFile::remove(CloudServiceSettings::fileName());
    if (!file.isEmpty()) {
        QFile settings(CloudServiceSettings::fileName());
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(file);
    }
    QCOMPARE(QrCodeHelpRouter::helpUrlForRoute(QrCodeHelpRouter::WeightOutOfRange), url);
    QCOMPARE(QrCodeHelpRouter::helpUrlForRoute(QrCodeHelpRouter::NoQrHelp), QString());
}

void TestQrHelp::helpKeyOnTheWeighingScreen()
{
    m_fixture = std::make_unique<ScreensFixture>();
    MainWindow* window = m_fixture->window.get();
    if (!LiveWeightModel::_instance)
        LiveWeightModel::Initialise(window);
    LiveWeightModel* live = LiveWeightModel::_instance;
    // The live weight page, focused, as on the weighing screen.
    SubWindow* sub = SubWindowFactory::createInstance(BasePage::LiveWeightPage, window, QVariant());
    sub->setGeometry(0, 60, 400, 200);
    sub->show();
    sub->page()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(MainWindow::findSubWindowParentOfCurrFocusWidget() == sub);

    // A normal weight: no online help.
    live->eh_liveWeightMessageChanged(WeighScaleFacade::WeightValid);
    QCOMPARE(QrCodeHelpRouter::getRoute(), int(QrCodeHelpRouter::NoQrHelp));

    // Overloaded: the help key shows the code of the help address.
    live->eh_liveWeightMessageChanged(WeighScaleFacade::Overload);
    QCOMPARE(QrCodeHelpRouter::getRoute(), int(QrCodeHelpRouter::WeightOutOfRange));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    QTRY_VERIFY(shownQrDialog());
    QPointer<QrCodeHelpDialog> dialog = shownQrDialog();
    QCOMPARE(dialog->title(), QStringLiteral("Online Help"));
    QCOMPARE(dialog->message(), QStringLiteral("For online help, please scan the code, or visit: ") + kDefaultUrl);
    QCOMPARE(dialog->qrWidget()->qrData(), kDefaultUrl);
    QVERIFY(dialog->qrWidget()->isVisible());
    QTRY_VERIFY2(QApplication::focusWidget() == dialog->closeButton(),
                 QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
    if (!qEnvironmentVariableIsEmpty("QUORVEL_SHOT_DIR"))
        dialog->grab().save(qEnvironmentVariable("QUORVEL_SHOT_DIR") + QStringLiteral("/qrhelp.png"));
    // Escape does not close it; Enter on "Close" does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(dialog && dialog->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!dialog);

    // Underloaded too; but another page than the weighing screen's gets none.
    live->eh_liveWeightMessageChanged(WeighScaleFacade::Underload);
    sub->page()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(MainWindow::findSubWindowParentOfCurrFocusWidget() == sub);
    QCOMPARE(QrCodeHelpRouter::getRoute(), int(QrCodeHelpRouter::WeightOutOfRange));
    SubWindow* other = SubWindowFactory::createInstance(BasePage::DummyPage, window, QVariant());
    other->show();
    other->page()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(MainWindow::findSubWindowParentOfCurrFocusWidget() == other);
    QCOMPARE(QrCodeHelpRouter::getRoute(), int(QrCodeHelpRouter::NoQrHelp));
    delete other;
    delete sub;
}

QTEST_MAIN(TestQrHelp)
#include "tst_qrhelp.moc"
