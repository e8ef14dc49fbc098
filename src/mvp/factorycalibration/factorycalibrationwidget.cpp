/*
 * Builds the calibration form and acts as the presenter's view. Clicks go to the presenter, and
 * what follows from them comes back through the three text setters, so the page holds no
 * calibration state of its own. Construction order matters: presenter, then controls, then the
 * first fill, then the click connections.
 */
#include "mvp/factorycalibration/factorycalibrationwidget.h"

#include "customwidgets/custombutton.h"
#include "customwidgets/widgethelper.h"
#include "logging/debuglogger.h"
#include "mvp/factorycalibration/factorycalibrationpresenter.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The same text is repeated literally in each QT_TRANSLATE_NOOP, since the translation tool reads
// the source and cannot follow a constant. The two must stay equal or the lookup misses and the
// source text is shown.
const char* const kFactoryContext = "Settings_FactoryCalibration";
} // namespace

FactoryCalibrationWidget::FactoryCalibrationWidget(QWidget* parent)
    : BasePage(parent)
{
    // Passed twice: once as the view to write to and once as the QObject parent, which ties the
    // presenter's lifetime to the page.
    m_presenter = new FactoryCalibrationPresenter(this, this);

    AbstractFontFactory* fonts = FontFactory::current();
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const QFont labelFont = fonts->factoryCalibrationLabelFont();
    const QFont fieldFont = fonts->factoryCalibrationFieldFont();
    const int fieldHeight = style->factoryCalibrationFieldHeight();

    auto* body = new QWidget(this);
    auto* master = new QVBoxLayout(body);
    auto* form = new QFormLayout();
    form->setVerticalSpacing(style->factoryCalibrationFormLayoutVerticalSpacing());
    master->addLayout(form);
    master->addStretch(1);

    // The helpers capture by reference, which holds because they are used only inside this
    // constructor.
    const auto makeLabel = [&](const char* text) {
        auto* label = new QLabel(QCoreApplication::translate(kFactoryContext, text, "Label"), body);
        label->setFont(labelFont);
        return label;
    };
    // The object name gives the field a fixed handle that does not change with the language. A
    // null text makes an empty field.
    const auto makeField = [&](const QString& name, const char* text) {
        auto* field = new QLabel(text ? QCoreApplication::translate(kFactoryContext, text, "Label") : QString(), body);
        field->setObjectName(name);
        field->setFont(fieldFont);
        field->setFixedHeight(fieldHeight);
        return field;
    };
    const auto makeButton = [&](const QString& name, const char* text) {
        auto* button = new CustomButton(body, true, false);
        button->setAlignAbsCentreText(true);
        button->setObjectName(name);
        button->setText(QCoreApplication::translate(kFactoryContext, text, "Button"));
        button->setFont(fieldFont);
        button->setFixedHeight(fieldHeight);
        // Must follow setText and setFont, because the width is measured from the button's current
        // text and font. A longer translation thus gets a wider button.
        button->setFixedWidth(calButtonWidth(button));
        return button;
    };

    // Starts empty; the presenter's initialiseView writes the first status.
    m_status = makeField(QStringLiteral("factoryCalStatus"), nullptr);
    form->addRow(makeLabel(QT_TRANSLATE_NOOP("Settings_FactoryCalibration", "Factory calibration:")), m_status);
    m_zero = makeButton(QStringLiteral("factoryCalZero"), QT_TRANSLATE_NOOP("Settings_FactoryCalibration", "DO ZERO CAL"));
    QLabel* zeroLabel = makeLabel(QT_TRANSLATE_NOOP("Settings_FactoryCalibration", "Connect 0 mV/V:"));
    // The label stands for the button as its buddy, so a shortcut in the label would move the
    // focus there.
    zeroLabel->setBuddy(m_zero);
    form->addRow(zeroLabel, m_zero);
    m_span = makeButton(QStringLiteral("factoryCalSpan"), QT_TRANSLATE_NOOP("Settings_FactoryCalibration", "DO SPAN CAL"));
    QLabel* spanLabel = makeLabel(QT_TRANSLATE_NOOP("Settings_FactoryCalibration", "Connect 2 mV/V:"));
    spanLabel->setBuddy(m_span);
    form->addRow(spanLabel, m_span);
    // This placeholder, like the one for the span result, stays visible until the presenter
    // delivers a count; without a facade initialiseView leaves it in place.
    m_zeroResult = makeField(QStringLiteral("factoryCalZeroResult"), QT_TRANSLATE_NOOP("Settings_FactoryCalibration", "not ready"));
    form->addRow(makeLabel(QT_TRANSLATE_NOOP("Settings_FactoryCalibration", "0 mV/V:")), m_zeroResult);
    m_spanResult = makeField(QStringLiteral("factoryCalSpanResult"), QT_TRANSLATE_NOOP("Settings_FactoryCalibration", "not ready"));
    form->addRow(makeLabel(QT_TRANSLATE_NOOP("Settings_FactoryCalibration", "2 mV/V:")), m_spanResult);
    setWidgetResizable(true);
    setWidget(body);

    // Has to wait until the status and both result labels exist, as the setters it calls use them
    // without a null check.
    m_presenter->initialiseView();
    connect(m_zero, &CustomButton::clicked, this, &FactoryCalibrationWidget::eh_zeroFactoryCalibrationClicked);
    connect(m_span, &CustomButton::clicked, this, &FactoryCalibrationWidget::eh_spanFactoryCalibrationClicked);
}

FactoryCalibrationWidget::~FactoryCalibrationWidget()
{
    QLOG(Log::Debug | Log::Win) << "FactoryCalibrationWidget::~FactoryCalibrationWidget()";
}

// Text width plus a margin from the style: a text of 120 pixels with a margin of 20 gives a button
// of 140.
int FactoryCalibrationWidget::calButtonWidth(const CustomButton* button)
{
    return WidgetHelper::textWidth(button->text(), button->font(), false)
           + StyleAttributeLibrary::current()->factoryCalibrationButtonMargin();
}

void FactoryCalibrationWidget::setChildWidgetFocus()
{
    // The pointer is null until the constructor has made the button, so a call before that does
    // nothing.
    if (m_zero)
        m_zero->setFocus(Qt::OtherFocusReason);
}

void FactoryCalibrationWidget::setCalibrationStatusMessage(const QString& text)
{
    m_status->setText(text);
}

void FactoryCalibrationWidget::setZeroCalResult(const QString& text)
{
    m_zeroResult->setText(text);
}

// "Two" is the 2 mV/V reading, which the page's own members call span.
void FactoryCalibrationWidget::setTwoCalResult(const QString& text)
{
    m_spanResult->setText(text);
}

// Changes nothing on the page itself; progress shows up when the facade reports a new status.
void FactoryCalibrationWidget::eh_zeroFactoryCalibrationClicked()
{
    m_presenter->zeroFactoryCalibrationClicked();
}

void FactoryCalibrationWidget::eh_spanFactoryCalibrationClicked()
{
    m_presenter->spanFactoryCalibrationClicked();
}
