/*
 * Connects an editable weight field to its presenter and reports typed weights through
 * weightChangedManually. The presenter writes through setWeight, which does not emit that signal
 * itself.
 */
#include "weighingscreen/editableliveweightwidget.h"

#include "logging/debuglogger.h"
#include "weighingscreen/liveweightpresenter.h"

#include <QDoubleValidator>

EditableLiveWeightWidget::EditableLiveWeightWidget(QWidget* parent)
    : CustomLineEditWithFormatter(0, parent)
{
    m_presenter = new LiveWeightPresenter(this, this);
    m_presenter->initialiseView();
    auto* validator = new QDoubleValidator(this);
    // Negative weights are refused, and standard notation rules out exponents such as 1e3.
    validator->setBottom(0);
    validator->setNotation(QDoubleValidator::StandardNotation);
    QLineEdit::setValidator(validator);
    const bool ok = bool(connect(this, &EditableLiveWeightWidget::editingFinishedFromEditableMode, this,
                                 &EditableLiveWeightWidget::eh_editingFinishedFromEditableMode));
    QV_ASSERT(ok);
}

void EditableLiveWeightWidget::setWeight(const QString& text)
{
    setText(text);
}

// Drops the italic style and the text before the presenter sets the view up again. Clearing by
// code does not finish an edit, so the empty string is emitted here to tell listeners that no
// typed weight remains.
void EditableLiveWeightWidget::reset()
{
    QFont plain = font();
    plain.setItalic(false);
    setFont(plain);
    clear();
    m_presenter->initialiseView();
    emit weightChangedManually(QString());
}

void EditableLiveWeightWidget::eh_zeroKeyPressed()
{
    m_presenter->zeroKeyPressed();
}

void EditableLiveWeightWidget::eh_editingFinishedFromEditableMode()
{
    emit weightChangedManually(displayText());
}
