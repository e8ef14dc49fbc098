#include "contextaction/deletesessionoptionsscreen.h"

#include "contextaction/contextactionutils.h"
#include "style/fontfactory.h"
#include "windowwidgets/imainlayoutwindow.h"
#include "windowwidgets/mainwindow.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

DeleteSessionOptionsLayoutStrategy::DeleteSessionOptionsLayoutStrategy(
    const QString& title, const QString& mainMsg, const QString& auxMsg,
    const QList<QSharedPointer<AbstractContextAction>>& keys)
    : AbstractLayoutStrategy(nullptr, nullptr)
    , m_title(title)
    , m_mainMsg(mainMsg)
    , m_auxMsg(auxMsg)
    , m_keys(keys)
{
}

void DeleteSessionOptionsLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::DeleteSessionOptionsPage, IMainLayoutWindow::FullWidthTwoKeyRows, true,
                              QVariant(QString()));
    // The page made its presenter, which is the current one now.
    if (AbstractUiChangeablePresenter* presenter = AbstractUiChangeablePresenter::current()) {
        presenter->changeTitle(m_title);
        presenter->changeMsg(m_mainMsg);
        presenter->changeAuxMsg(m_auxMsg);
        presenter->changeSoftKeyActions(m_keys);
    }
}

AbstractLayoutStrategy* DeleteSessionOptionsLayoutStrategy::cloneStrategy()
{
    auto* copy = new DeleteSessionOptionsLayoutStrategy(m_title, m_mainMsg, m_auxMsg, m_keys);
    copy->setMainLayoutWindow(mainLayoutWindow());
    return copy;
}

DeleteSessionOptionsWidget::DeleteSessionOptionsWidget(QWidget* parent)
    : BasePage(parent)
    , m_mainLabel(new QLabel(this))
    , m_auxLabel(new QLabel(this))
{
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    m_mainLabel->setObjectName(QStringLiteral("mainMessage"));
    m_auxLabel->setObjectName(QStringLiteral("auxMessage"));
    m_mainLabel->setWordWrap(true);
    m_auxLabel->setWordWrap(true);
    int spacing = 0;
    if (AbstractFontFactory* fonts = FontFactory::current()) {
        const QFont mainFont = fonts->defaultSetupScreenFieldFont();
        m_mainLabel->setFont(mainFont);
        m_auxLabel->setFont(fonts->defaultDescriptionFont());
        spacing = QFontMetrics(mainFont).height();
    }
    layout->addWidget(m_mainLabel);
    layout->addSpacing(spacing);
    layout->addWidget(m_auxLabel);
    layout->addStretch();
    setWidgetResizable(true);
    setWidget(body);
    m_presenter = new DeleteSessionOptionsPresenter(this, this);
}

void DeleteSessionOptionsWidget::setMainMsg(const QString& message)
{
    m_mainLabel->setText(message);
}

void DeleteSessionOptionsWidget::setAuxMsg(const QString& message)
{
    m_auxLabel->setText(message);
}

QString DeleteSessionOptionsWidget::mainMsg() const
{
    return m_mainLabel->text();
}

QString DeleteSessionOptionsWidget::auxMsg() const
{
    return m_auxLabel->text();
}

DeleteSessionOptionsPresenter::DeleteSessionOptionsPresenter(IConfirmationView* view, QObject* parent)
    : AbstractUiChangeablePresenter(parent)
    , m_view(view)
{
}

void DeleteSessionOptionsPresenter::changeTitle(const QString& title)
{
    if (MainWindow* window = contextActionMainWindow())
        window->setTopBarTitle(title);
}

void DeleteSessionOptionsPresenter::changeMsg(const QString& message)
{
    if (m_view)
        m_view->setMainMsg(message);
}

void DeleteSessionOptionsPresenter::changeAuxMsg(const QString& message)
{
    if (m_view)
        m_view->setAuxMsg(message);
}

void DeleteSessionOptionsPresenter::changeSoftKeyActions(const QList<QSharedPointer<AbstractContextAction>>& actions)
{
    if (MainWindow* window = contextActionMainWindow())
        window->setSoftKeyActions(actions, true);
}
