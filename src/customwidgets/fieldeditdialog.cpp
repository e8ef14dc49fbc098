/*
 * Carries a mass change of one field through two dialogs. FieldEditDialog builds an editor for the
 * field's type, and its done() refuses to close on Save until enteredValue() yields something
 * usable; then it creates a ConfirmFieldEditDialog with that value. Yes there closes the question
 * and runs the update on the model, while the model's progress signal drives a ProgressDialog.
 * Both dialogs share ownership of the field and the model, so neither goes away between the steps.
 */
#include "customwidgets/fieldeditdialog.h"

#include "customwidgets/custombutton.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/progressdialog.h"
#include "database/weightrecordinghistorymodel.h"
#include "style/fontfactory.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kFieldEditButtonWidthPx = 100;
constexpr int kFieldEditButtonHeightPx = 40;
constexpr int kFieldEditMinimumShowMs = 1000;
const char* const kFieldEditContext = "Popups";

// The context has to match the one in the QT_TRANSLATE_NOOP marks at the calls, otherwise the
// extracted texts are not found.
QString fieldEditTr(const char* text)
{
    return QCoreApplication::translate(kFieldEditContext, text);
}

CustomButton* fieldEditButton(const QString& text, QWidget* parent)
{
    auto* button = new CustomButton(parent, true, false);
    button->setText(text);
    button->setSizeHint(QSize(kFieldEditButtonWidthPx, kFieldEditButtonHeightPx));
    button->setFont(FontFactory::current()->dialogButtonFont());
    return button;
}

// Times are typed as hours and minutes, with or without seconds.
QTime fieldEditParseTime(const QString& text)
{
    // The formats are tried in turn and the first valid result wins, so 07:05:30, 07:05 and 7:05
    // are all accepted. An invalid QTime tells the caller that none matched.
    for (const char* format : {"hh:mm:ss", "h:mm:ss", "hh:mm", "h:mm"}) {
        const QTime time = QTime::fromString(text.trimmed(), QString::fromLatin1(format));
        if (time.isValid())
            return time;
    }
    return QTime();
}
} // namespace

FieldEditDialog::FieldEditDialog(const QSharedPointer<Field>& field, QSharedPointer<QAbstractTableModel> model)
    : CustomDialogBox(registeredMainWindow(), QString(), QString(), Qt::WindowFlags(), true)
    , m_field(field)
    , m_model(model)
{
}

FieldEditDialog::~FieldEditDialog() = default;

QWidget* FieldEditDialog::contents()
{
    auto* widget = new QWidget(this);
    // enteredValue() later recognises the editor by its class, so a new kind of editor needs a
    // branch there too. A null field gets a plain line edit with an empty name.
    if (m_field && m_field->type() == FieldType::Date)
        m_editor = new CustomDateEdit(widget, m_field->name());
    else
        m_editor = new CustomLineEdit(widget, m_field ? m_field->name() : QString());
    // Stays empty, on a row of its own above the editor, until done() refuses an entry.
    m_errorLabel = new QLabel(widget);
    m_errorLabel->setObjectName(QStringLiteral("FieldEditDialogError"));
    const QFont labelFont = FontFactory::current()->dataEntryFormFieldLabelFont();
    m_errorLabel->setFont(labelFont);
    auto* group = new QGroupBox(widget);
    auto* form = new QFormLayout(group);
    form->addRow(m_errorLabel);
    auto* label = new QLabel(fieldEditTr(QT_TRANSLATE_NOOP("Popups", "New Value:")), group);
    label->setFont(labelFont);
    form->addRow(label, m_editor);

    auto* buttons = new QDialogButtonBox(widget);
    buttons->addButton(fieldEditButton(fieldEditTr(QT_TRANSLATE_NOOP("Popups", "Cancel")), buttons), QDialogButtonBox::RejectRole);
    buttons->addButton(fieldEditButton(fieldEditTr(QT_TRANSLATE_NOOP("Popups", "Save")), buttons), QDialogButtonBox::AcceptRole);
    buttons->setCenterButtons(true);
    // QDialog::accept leads to done(QDialog::Accepted), where the entry is checked; Cancel arrives
    // at the same done() with another result.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(widget);
    layout->addWidget(group);
    layout->addWidget(buttons);
    setTitle(fieldEditTr(QT_TRANSLATE_NOOP("Popups", "Change field values")));
    return widget;
}

void FieldEditDialog::show()
{
    CustomDialogBox::show();
    raise();
    activateWindow();
    if (m_editor)
        m_editor->setFocus();
    // Handles the pending show and focus events before the caller goes on.
    QApplication::processEvents();
}

void FieldEditDialog::keyPressEvent(QKeyEvent* event)
{
    // Keys that the editor or a button did not use stop here, so Escape does not reject the dialog
    // and Enter does not press a default button, as QDialog would have it.
    event->accept();
}

QVariant FieldEditDialog::enteredValue() const
{
    if (auto* date = qobject_cast<CustomDateEdit*>(m_editor)) {
        const QDate day = date->date();
        // The marker date stands for "no date" and is refused like an invalid one.
        if (!day.isValid() || day == CustomDateEdit::noDateMarker())
            return QVariant();
        // Local midnight, so the number depends on the time zone: 2 January 1970 is 86400 in UTC
        // but 79200 where local time is two hours ahead.
        return QDateTime(day, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    }
    const QString text = qobject_cast<CustomLineEdit*>(m_editor) ? qobject_cast<CustomLineEdit*>(m_editor)->text()
                                                                 : QString();
    if (m_field && m_field->type() == FieldType::Time) {
        const QTime time = fieldEditParseTime(text);
        if (!time.isValid())
            return QVariant();
        // The fixed day makes the result a time of day only. In UTC 06:30 gives 23400; two hours
        // ahead of UTC, 01:00 gives -3600, so a negative value is valid.
        return QDateTime(QDate(1970, 1, 1), time, Qt::LocalTime).toSecsSinceEpoch();
    }
    // Only an empty text counts as missing; spaces are kept as typed.
    return text.isEmpty() ? QVariant() : QVariant(text);
}

void FieldEditDialog::done(int result)
{
    // Cancelling needs no valid entry.
    if (result != QDialog::Accepted) {
        CustomDialogBox::done(result);
        return;
    }
    if (!enteredValue().isValid()) {
        const FieldType type = m_field ? m_field->type() : FieldType::Unknown;
        if (type == FieldType::Date)
            m_errorLabel->setText(fieldEditTr(QT_TRANSLATE_NOOP("Popups", "Please input a valid date!")));
        else if (type == FieldType::Time)
            m_errorLabel->setText(fieldEditTr(QT_TRANSLATE_NOOP("Popups", "Please input a valid time!")));
        else
            m_errorLabel->setText(fieldEditTr(QT_TRANSLATE_NOOP("Popups", "Please input a value!")));
        // Returning without the base call keeps the dialog open with the message shown, so the
        // user can correct the entry.
        return;
    }
    CustomDialogBox::done(result);
    // Runs after the base class has closed this dialog, so the question does not appear on top of
    // it. formAccepted() reads the editor once more, which must therefore still exist after the
    // base done().
    formAccepted();
}

void FieldEditDialog::formAccepted()
{
    // The value is passed on as a QVariant, so the confirmation does not depend on this dialog's
    // editor.
    auto* confirm = new ConfirmFieldEditDialog(m_field, m_model, enteredValue());
    confirm->show();
}

ConfirmFieldEditDialog::ConfirmFieldEditDialog(const QSharedPointer<Field>& field,
                                               QSharedPointer<QAbstractTableModel> model, QVariant value)
    : CustomDialogBox(registeredMainWindow(), QString(), QString(), Qt::WindowFlags(), true)
    , m_field(field)
    , m_model(model)
    , m_value(value)
{
}

ConfirmFieldEditDialog::~ConfirmFieldEditDialog() = default;

QWidget* ConfirmFieldEditDialog::contents()
{
    auto* widget = new QWidget(this);
    auto* buttons = new QDialogButtonBox(widget);
    buttons->addButton(fieldEditButton(fieldEditTr(QT_TRANSLATE_NOOP("Popups", "Yes")), buttons), QDialogButtonBox::AcceptRole);
    CustomButton* no = fieldEditButton(fieldEditTr(QT_TRANSLATE_NOOP("Popups", "No")), buttons);
    buttons->addButton(no, QDialogButtonBox::RejectRole);
    buttons->setCenterButtons(true);
    // Remembered so that show() can put the focus on No: a key pressed in haste then does not
    // start the mass change.
    m_noButton = no;
    connect(buttons, &QDialogButtonBox::accepted, this, &ConfirmFieldEditDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setTitle(fieldEditTr(QT_TRANSLATE_NOOP("Popups", "Are you sure?")));
    setMessage(fieldEditTr(QT_TRANSLATE_NOOP("Popups", "This operation will apply to all animals in the active session. Are you sure you want "
                           "to continue?")));
    // The base class supplies the message widget; it is moved under this one so that it can share
    // a layout with the buttons.
    QWidget* message = CustomDialogBox::contents();
    message->setParent(widget);
    auto* layout = new QVBoxLayout(widget);
    layout->addWidget(message);
    layout->addWidget(buttons);
    return widget;
}

void ConfirmFieldEditDialog::show()
{
    CustomDialogBox::show();
    raise();
    activateWindow();
    if (m_noButton)
        m_noButton->setFocus();
    QApplication::processEvents();
}

void ConfirmFieldEditDialog::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

void ConfirmFieldEditDialog::accept()
{
    // Closes the question first, so that it is not left standing during the update.
    CustomDialogBox::accept();
    // The cast gives null for a model of another class as well as for no model; in both cases
    // nothing is written.
    auto* model = qobject_cast<WeightRecordingHistoryModel*>(m_model.data());
    if (!model || !m_field)
        return;
    // The connection lasts for one update only and is kept so that exactly this one can be cut
    // afterwards.
    const QMetaObject::Connection progress =
        connect(model, &WeightRecordingHistoryModel::massUpdateProgress, this, &ConfirmFieldEditDialog::updateProgress);
    {
        ProgressDialog dialog(fieldEditTr(QT_TRANSLATE_NOOP("Popups", "Update in progress...")),
                              fieldEditTr(QT_TRANSLATE_NOOP("Popups", "For large numbers of records this can take some time.")),
                              2 * model->numLoaded());
        // The dialog lives on the stack of this block. The pointer is set just for the length of
        // the update and cleared before the dialog is destroyed, so updateProgress() never reaches
        // a dead one.
        m_progress = &dialog;
        dialog.show(kFieldEditMinimumShowMs);
        model->massAnimalFieldUpdateForThisSession(m_field->name(), m_value);
        m_progress = nullptr;
    }
    disconnect(progress);
}

void ConfirmFieldEditDialog::updateProgress()
{
    // A progress signal outside the update finds a null pointer and does nothing.
    if (m_progress)
        m_progress->makeProgress();
}
