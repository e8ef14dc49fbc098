/*
 * Builds the drafting quadrant and keeps its column of counts readable in whatever room it gets.
 * populateStatItems() creates the rows through createFormItem(), which also records their parts in
 * m_statRows. fitStatItems() then looks for a size at which the rows fit, calling sizeStatRows()
 * for each try and measuring the result. It runs again when the column is resized or a count's
 * value is set, and m_fitting keeps it from being entered while it is running.
 */
#include "drafting/draftingwidget.h"

#include "abstractsessionstatmodel/abstractsessionstatmodellocator.h"
#include "contextaction/contextactionutils.h"
#include "customwidgets/customformfieldlabel.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customwidgetfactory.h"
#include "drafting/direction.h"
#include "drafting/draftingarrowwidget.h"
#include "drafting/draftingpresenter.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "weighingscreen/formfielditem.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// A count's editor draws its text 2 px inside each side of its frame.
constexpr int kStatEditorTextInset = 5;
// Besides limiting pixel fonts, this is the row height below which fitting gives up; times 0.75 it
// is the limit for fonts sized in points.
constexpr int kStatFontMinPixels = 6;
constexpr int kStatFitAttempts = 40;

// The font at its own size, or smaller so that a line of it is no taller
// than the height given.
QFont draftingFontOfHeight(QFont font, int height)
{
    // pixelSize() is -1 for a font that was set in points, so the font is reduced in the unit it
    // came with: 1 px or half a point per step. At the lower limit the loop stops, and the font
    // returned can then still be taller than the height asked for.
    const bool pixels = font.pixelSize() > 0;
    for (int guard = 0; guard < 100 && QFontMetrics(font).height() > height; ++guard) {
        if (pixels && font.pixelSize() > kStatFontMinPixels)
            font.setPixelSize(font.pixelSize() - 1);
        else if (!pixels && font.pointSizeF() > kStatFontMinPixels * 0.75)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        else
            break;
    }
    return font;
}
} // namespace

DraftingWidget::DraftingWidget(QWidget* parent)
    : BasePage(parent)
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    m_title = new QLabel(QCoreApplication::translate("WeighScreen_Drafting", "Draft", "Label"), this);
    m_title->setObjectName(QStringLiteral("draftingTitle"));
    m_title->setFont(FontFactory::current()->draftingQuadrantTitleFont());
    m_title->setFixedHeight(style->draftingQuadrantTitleHeight());

    // The title and this container are in no layout of the page; resizeEvent() places them by
    // hand. Inside the container, the arrow and the counts share the width with equal stretch.
    m_container = new QWidget(this);
    m_containerLayout = new QHBoxLayout(m_container);
    m_containerLayout->setContentsMargins(0, 0, 0, 0);
    m_containerLayout->setSpacing(0);
    m_arrow = new DraftingArrowWidget(m_container);
    m_arrow->setMinimumHeight(style->screenHeight() / 3);
    m_statForm = new QWidget(m_container);
    m_statForm->setObjectName(QStringLiteral("draftStatisticsForm"));
    m_statFormLayout = new QVBoxLayout(m_statForm);
    m_statFormLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch stays the last entry of the layout and takes up spare height, which keeps the
    // rows at the top. populateStatItems() counts on it being last.
    m_statFormLayout->addStretch(1);
    // The container's layout sets the form's size, so the form's own Resize event is what tells
    // that the room for the rows has changed.
    m_statForm->installEventFilter(this);
    m_containerLayout->addWidget(m_arrow, 1);
    m_containerLayout->addWidget(m_statForm, 1);

    // An override picked here reaches the state machine as entered data.
    QObject* machine = INamingService::isActive()
        ? INamingService::instance()->resolve(SM::ISessionStateMachine::Name())
        : nullptr;
    // The cast goes from QObject to an interface and gives null both for a null object and for one
    // of another kind. The page then works without passing overrides on.
    auto* sessionMachine = dynamic_cast<SM::ISessionStateMachine*>(machine);
    if (sessionMachine && sessionMachine->getSignaller()) {
        const bool ok = bool(connect(m_arrow, &DraftingArrowWidget::draftDirectionChanged,
                                     sessionMachine->getSignaller(), &SM::StateMachineSignaller::eh_DataEntry));
        if (!ok)
            QLOG(Log::Error | Log::Gui) << "DraftingWidget::DraftingWidget - the override is not connected";
    }

    // Comes last because the view methods use the widgets made above.
    m_presenter = new DraftingPresenter(this, this);
}

QList<QSharedPointer<AbstractContextAction>> DraftingWidget::actionList() const
{
    const QSharedPointer<AbstractContextAction> settings = changeScreenToDraftingSettingsAction();
    if (!settings)
        return {};
    return {settings};
}

void DraftingWidget::resizeEvent(QResizeEvent* event)
{
    BasePage::resizeEvent(event);
    const int titleHeight = StyleAttributeLibrary::current()->draftingQuadrantTitleHeight();
    m_title->setGeometry(0, 0, width(), titleHeight);
    // On a page lower than its title, the container gets height 0, not a negative one.
    m_container->setGeometry(0, titleHeight, width(), qMax(0, height() - titleHeight));
}

void DraftingWidget::populateStatItems(const QList<QString>& names)
{
    if (!m_container)
        return;
    // The old rows live on until the event loop deletes them, so both lists are emptied right away
    // and no later fit or value update touches a row that is about to go.
    for (FormFieldItem* item : qAsConst(m_statItems))
        item->deleteLater();
    m_statItems.clear();
    m_statRows.clear();
    for (const QString& name : names) {
        // A name without a known field gives no row and the remaining names go on.
        if (FormFieldItem* item = createFormItem(name)) {
            m_statItems.append(item);
            // Inserts just before the stretch, which keeps the rows in the order of the names:
            // with two rows present the count is 3 and the new row goes to index 2.
            m_statFormLayout->insertWidget(m_statFormLayout->count() - 1, item);
        }
    }
    fitStatItems();
}

bool DraftingWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only watched and still goes on to the base class.
    if (watched == m_statForm && event->type() == QEvent::Resize)
        fitStatItems();
    return BasePage::eventFilter(watched, event);
}

void DraftingWidget::fitStatItems()
{
    // Without rows there is nothing to divide the height by, and before the form has a size there
    // is nothing to fit into. The Resize event that brings a size starts the fit again.
    if (m_fitting || m_statRows.isEmpty() || m_statForm->width() <= 0 || m_statForm->height() <= 0)
        return;
    m_fitting = true;
    const int standard = StyleAttributeLibrary::current()->draftingQuadrantStatItemHeight();
    const int rows = m_statRows.size();
    // Crowded rows stand without gaps between them.
    if (m_statSpacing < 0)
        m_statSpacing = qMax(0, m_statFormLayout->spacing());
    // Five rows of 40 px with gaps of 6 px need 224 px. In a form 210 px high the gaps are dropped
    // and the rows keep 40 px; at 180 px they start from 36 px.
    const bool crowded = standard * rows + m_statSpacing * (rows - 1) > m_statForm->height();
    const int spacing = crowded ? 0 : m_statSpacing;
    m_statFormLayout->setSpacing(spacing);
    const int room = m_statForm->height() - spacing * (rows - 1);
    // The rows share the height; a row too wide for the column makes all of
    // them smaller alike.
    int rowHeight = qMin(standard, room / rows);
    double share = 1.0;
    int widest = 0;
    // Row height answers for too much height and share for too much width, so the two are
    // corrected separately. The attempt limit ends a search that finds no fit.
    for (int attempt = 0; attempt < kStatFitAttempts && rowHeight * share >= kStatFontMinPixels; ++attempt) {
        sizeStatRows(rowHeight, share);
        widest = 0;
        int height = 0;
        for (const StatRow& row : qAsConst(m_statRows)) {
            // The hint reflects the fonts and fixed widths that sizeStatRows() has just set, so
            // measuring has to follow that call.
            const QSize hint = row.item->sizeHint();
            widest = qMax(widest, hint.width());
            height += hint.height();
        }
        if (widest <= m_statForm->width() && height <= room)
            break;
        if (height > room)
            --rowHeight;
        if (widest > m_statForm->width())
            share = qMin(share - 0.01, share * m_statForm->width() / widest);
    }
    // The labels take what is left, so the counts end at the column's edge.
    const int left = m_statForm->width() - widest;
    if (left > 0) {
        for (const StatRow& row : qAsConst(m_statRows))
            row.label->setFixedWidth(row.label->minimumWidth() + left);
    }
    m_fitting = false;
}

// Needs at least one row, which fitStatItems() makes sure of. Sizes are worked out from the base
// fonts on each call, not from the previous try, so rows can grow again when there is more room.
void DraftingWidget::sizeStatRows(int rowHeight, double share)
{
    AbstractFontFactory* fonts = FontFactory::current();
    const QFont labelBase = fonts->dataEntryFormFieldLabelFont();
    const QFont editorBase = fonts->draftingQuadrantStatItemBaseFont();
    // The editor's frame and margins come on top of its text.
    CustomLineEdit* first = m_statRows.first().editor;
    // The first editor may still carry the smaller font of an earlier try, so it gets the base
    // font for measuring; the last loop gives it its final one.
    first->setFont(editorBase);
    const int editorExtra = qMax(0, first->sizeHint().height() - QFontMetrics(editorBase).height());
    // A label stands no taller than its count.
    const int editorHeight = int(qMin(QFontMetrics(editorBase).height(), rowHeight - editorExtra) * share);
    const QFont editorFont = draftingFontOfHeight(editorBase, editorHeight);
    const QFont labelFont = draftingFontOfHeight(labelBase, qMin(QFontMetrics(labelBase).height(), editorHeight));
    const int iconSize = qMax(1, int(rowHeight * share));
    const QFontMetrics labelMetrics(labelFont);
    // The colons stand one under the other: a row without an arrow gives
    // its label the arrow's place.
    int column = 0;
    for (const StatRow& row : qAsConst(m_statRows)) {
        const int gap = row.item->layout() ? row.item->layout()->spacing() : 0;
        column = qMax(column, labelMetrics.horizontalAdvance(row.label->text()) + (row.icon ? iconSize + gap : 0));
    }
    for (const StatRow& row : qAsConst(m_statRows)) {
        FormFieldItem* item = row.item;
        const int gap = item->layout() ? item->layout()->spacing() : 0;
        row.label->setFont(labelFont);
        row.label->setFixedSize(qMax(0, column - (row.icon ? iconSize + gap : 0)), labelMetrics.height());
        item->colonLabel()->setFont(labelFont);
        // The picture is drawn anew only when its size changes, as this runs for each try of a
        // fit.
        if (row.icon && row.icon->width() != iconSize) {
            const QIcon icon = IconFactory::createArrowIconInstance(row.iconType, iconSize, false, Qt::white);
            row.icon->setPixmap(icon.pixmap(iconSize, iconSize));
            row.icon->setFixedSize(iconSize, iconSize);
        }
        row.editor->setFont(editorFont);
        // The width is measured with the editor's own font, so the font has to be set first.
        row.editor->setFixedWidth(statEditorWidth(row.editor));
    }
}

int DraftingWidget::statEditorWidth(const CustomLineEdit* editor) const
{
    const QFontMetrics metrics(editor->font());
    // With digits 8 px wide, "7" gets the room of three digits, 24 + 5 = 29 px, while "1250" gets
    // 32 + 5 = 37 px.
    return qMax(metrics.horizontalAdvance(editor->text()),
                metrics.horizontalAdvance(QString(kStatItemEditorDigits, QLatin1Char('0'))))
        + kStatEditorTextInset;
}

// Adds the row to m_statRows for fitting, but leaves it to the caller to put the item into the
// layout and m_statItems, where setStatItemValue() looks.
FormFieldItem* DraftingWidget::createFormItem(const QString& fieldName)
{
    IFieldManager* fields = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager()
                                                            : nullptr;
    const FieldPtr field = fields ? fields->getField(fieldName, true) : FieldPtr();
    if (!field)
        return nullptr;
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    AbstractFontFactory* fonts = FontFactory::current();

    // A count's words come from the statistics that own it: the field made
    // for its name knows only the name.
    bool hasIcon = false;
    IconFactory::IconType iconType = IconFactory::IconType();
    QString text;
    if (Singleton<AbstractSessionStatModelLocator>::exists())
        text = Singleton<AbstractSessionStatModelLocator>::instance().statItemLabelNameAndIconType(fieldName, &hasIcon,
                                                                                                 &iconType);
    if (text.isEmpty())
        text = field->longLabel();
    // "Draft Left" shows as "Left" beside its arrow.
    text.remove(tr("Draft") + QLatin1Char(' '), Qt::CaseSensitive);
    CustomFormFieldLabel* label
        = CustomWidgetFactory::createLabel(text, fonts->dataEntryFormFieldLabelFont(), m_statForm, false);

    QLabel* iconLabel = nullptr;
    if (hasIcon) {
        iconLabel = CustomWidgetFactory::createIconLabel(iconType, style->draftingQuadrantStatItemHeight(), m_statForm,
                                                         Qt::white);
        label->setObjectName(Direction::mapIconTypeToDirectionString(iconType));
    }

    auto* editor = new CustomLineEdit(m_statForm, fieldName);
    editor->setObjectName(fieldName);
    editor->setFont(fonts->draftingQuadrantStatItemBaseFont());
    editor->setBorderColourWhenNoFocus(style->draftingQuadrantStatItemBorderColour());
    editor->setFixedWidth(statEditorWidth(editor));
    label->setBuddy(editor);

    auto* item = new FormFieldItem(label, iconLabel, nullptr, editor, nullptr, nullptr, field,
                                   style->draftingQuadrantStatItemSpacing(),
                                   style->draftingQuadrantStatItemTopAndBottomMargins(), Qt::AlignVCenter, m_statForm);
    // A count stands beside its colon however wide its column.
    if (item->layout())
        item->layout()->setAlignment(editor, Qt::AlignLeft | Qt::AlignVCenter);
    // A null icon marks a row without an arrow, and sizeStatRows() widens the label of such a row.
    m_statRows.append(StatRow{item, label, iconLabel, iconType, editor});
    return item;
}

void DraftingWidget::setStatItemValue(const QString& name, const QString& value)
{
    IFieldManager* fields = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager()
                                                            : nullptr;
    const FieldPtr field = fields ? fields->getField(name, true) : FieldPtr();
    if (!field)
        return;
    bool changed = false;
    // Rows are matched by field, not by name, and the search goes on after a hit, so each row that
    // edits the field gets the value.
    for (FormFieldItem* item : qAsConst(m_statItems)) {
        if (!item->editsField(field))
            continue;
        item->setEditorValue(value, field);
        changed = true;
    }
    // A count with more digits may need the rows smaller.
    if (changed)
        fitStatItems();
}
