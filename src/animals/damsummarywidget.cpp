/*
 * Builds both pages of a stacked widget once, in the constructor, and afterwards switches between
 * them. setDamInfo makes a name and value row for each visible ID field of the layout inside
 * m_idContainer, shows page 1 and writes the offspring count; clearDamInfo goes back to page 0 and
 * destroys those rows. m_rows ties the two together: it maps a field name to its pair of labels,
 * so a repeated field updates its labels instead of getting new ones, and the labels can be found
 * again for deletion.
 */
#include "animals/damsummarywidget.h"

#include "field/field.h"
#include "fieldlayout/fieldlist.h"
#include "fieldlayout/layoutfield.h"
#include "logging/debuglogger.h"
#include "style/fontfactory.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// The argument is a variable here, so the callers wrap their literals in QT_TRANSLATE_NOOP, which
// lets lupdate find them. The context named there has to match this one, or the lookup finds no
// translation.
QString damText(const char* text)
{
    return QCoreApplication::translate("DamSummaryWidgetUi", text);
}

QString fontSheet(const QFont& font)
{
    return FontToStyleSheetRuleFragment(font);
}
} // namespace

DamSummaryWidget::DamSummaryWidget(QWidget* parent)
    : QWidget(parent)
{
    AbstractFontFactory* fonts = FontFactory::currentConcreteFontFactory.data();
    QV_ASSERT(fonts != nullptr);
    // Where there is no font factory both sheets are empty strings: the labels are still built and
    // only lack the font rule.
    const QString titleSheet = fonts ? fontSheet(fonts->defaultSetupScreenTitleFont()) : QString();
    const QString labelSheet = fonts ? fontSheet(fonts->defaultWeighScreenLabelFont()) : QString();

    setWindowTitle(damText(QT_TRANSLATE_NOOP("DamSummaryWidgetUi", "Form")));
    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_widgetStack = new QStackedWidget(this);
    m_widgetStack->setObjectName(QStringLiteral("widgetStack"));
    horizontalLayout->addWidget(m_widgetStack);

    auto* noDam = new QWidget(m_widgetStack);
    noDam->setObjectName(QStringLiteral("no_dam_page"));
    auto* verticalLayout = new QVBoxLayout(noDam);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    QLabel* title = makeLabel(QStringLiteral("titleLabel"), damText(QT_TRANSLATE_NOOP("DamSummaryWidgetUi", "Offspring Pairing - No Dam Set")), noDam, false);
    title->setFrameShape(QFrame::NoFrame);
    title->setStyleSheet(titleSheet);
    verticalLayout->addWidget(title);
    const QList<QPair<QString, QString>> steps = {
        {QStringLiteral("step1"), damText(QT_TRANSLATE_NOOP("DamSummaryWidgetUi", "1: Scan a dam, record any data then press \"Set As Dam\""))},
        {QStringLiteral("step2"), damText(QT_TRANSLATE_NOOP("DamSummaryWidgetUi", "2: Record offspring for the dam"))},
        {QStringLiteral("step3"), damText(QT_TRANSLATE_NOOP("DamSummaryWidgetUi", "3: Press \"Unset Dam\" when all offspring for current dam are recorded"))}};
    for (int i = 0; i < steps.size(); ++i) {
        QLabel* step = makeLabel(steps.at(i).first, steps.at(i).second, noDam, true);
        step->setStyleSheet(labelSheet);
        verticalLayout->addWidget(step);
        // A gap of one text line goes between steps but not after the last: with three steps, i =
        // 0 and i = 1 add one, while i = 2 does not, as 3 < 3 is false.
        if (i + 1 < steps.size())
            verticalLayout->addSpacing(step->fontMetrics().height());
    }
    verticalLayout->addStretch(1);
    // Added first, so this page gets index 0, which clearDamInfo selects; the dam page added below
    // gets index 1, which setDamInfo selects.
    m_widgetStack->addWidget(noDam);

    auto* damPage = new QWidget(m_widgetStack);
    damPage->setObjectName(QStringLiteral("dam_page"));
    auto* verticalLayout2 = new QVBoxLayout(damPage);
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    QLabel* damLabel = makeLabel(QStringLiteral("damLabel"), damText(QT_TRANSLATE_NOOP("DamSummaryWidgetUi", "Current Dam")), damPage, false);
    damLabel->setStyleSheet(titleSheet);
    verticalLayout2->addWidget(damLabel);
    // Has no layout yet: setDamInfo installs one and clearDamInfo deletes it.
    m_idContainer = new QWidget(damPage);
    m_idContainer->setObjectName(QStringLiteral("idContainer"));
    verticalLayout2->addWidget(m_idContainer);
    // Created without a parent; addLayout below hands it to the page's layout.
    auto* countRow = new QHBoxLayout();
    countRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    QLabel* offspringLabel = makeLabel(QStringLiteral("offspringLabel"), damText(QT_TRANSLATE_NOOP("DamSummaryWidgetUi", "Number of offspring:")), damPage, false);
    offspringLabel->setStyleSheet(labelSheet);
    m_offspringCount = makeLabel(QStringLiteral("offspringCount"), damText(QT_TRANSLATE_NOOP("DamSummaryWidgetUi", "0")), damPage, false);
    m_offspringCount->setStyleSheet(labelSheet);
    countRow->addWidget(offspringLabel);
    countRow->addWidget(m_offspringCount);
    countRow->addStretch(1);
    verticalLayout2->addLayout(countRow);
    verticalLayout2->addStretch(1);
    // The last step is repeated here because the list of steps sits on the other page, which is
    // hidden while a dam is shown.
    QLabel* step32 = makeLabel(QStringLiteral("step3_2"),
                               damText(QT_TRANSLATE_NOOP("DamSummaryWidgetUi", "Press \"Unset Dam\" when all offspring for current dam are recorded")), damPage,
                               true);
    step32->setStyleSheet(labelSheet);
    verticalLayout2->addWidget(step32);
    m_widgetStack->addWidget(damPage);
    m_widgetStack->setCurrentIndex(0);
}

QLabel* DamSummaryWidget::makeLabel(const QString& objectName, const QString& text, QWidget* parent, bool wrap)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setWordWrap(wrap);
    return label;
}

void DamSummaryWidget::setDamInfo(const QMap<QString, QVariant>& animalData, const QMap<QString, QVariant>& weightData,
                                  FieldList& layout)
{
    AbstractFontFactory* fonts = FontFactory::currentConcreteFontFactory.data();
    const QString labelSheet = fonts ? fontSheet(fonts->defaultWeighScreenLabelFont()) : QString();
    auto* rows = new QVBoxLayout();
    for (const QSharedPointer<LayoutField>& layoutField : layout) {
        const FieldPtr field = layoutField ? layoutField->field() : FieldPtr();
        // A null layout entry gives a null field, so the first test stops before the last one
        // dereferences layoutField.
        if (!field || !field->isIDType() || !layoutField->visible())
            continue;
        const QString key = field->name();
        // The animal record wins whenever it has the key, even with an empty value: with vid = ""
        // there and vid = "12" in weightData, the row shows no value. A key found in neither map
        // also gives an empty text.
        const QString value = animalData.contains(key) ? animalData.value(key).toString()
                                                       : weightData.value(key).toString();
        // A field that already has a row keeps its labels and place; just the value changes.
        if (m_rows.contains(key)) {
            m_rows.value(key).second->setText(value);
            continue;
        }
        auto* name = new QLabel(field->shortLabel() + QStringLiteral(":"), m_idContainer);
        auto* shown = new QLabel(value, m_idContainer);
        name->setStyleSheet(labelSheet);
        shown->setStyleSheet(labelSheet);
        auto* row = new QHBoxLayout();
        row->addWidget(name);
        row->addWidget(shown);
        row->addStretch(1);
        rows->addLayout(row);
        // Made while the page may be shown: shown at once, not on the next
        // layout pass.
        name->show();
        shown->show();
        m_rows.insert(key, qMakePair(name, shown));
    }
    rows->setContentsMargins(0, 0, 0, 0);
    // The container now owns this layout and the row layouts nested in it.
    m_idContainer->setLayout(rows);
    m_widgetStack->setCurrentIndex(1);
    // Without an offspringcount entry the label becomes empty, not the 0 it was built with.
    m_offspringCount->setText(weightData.value(QStringLiteral("offspringcount")).toString());
}

void DamSummaryWidget::clearDamInfo()
{
    m_widgetStack->setCurrentIndex(0);
    // Deleting a layout frees its nested layouts but not the labels placed in them, hence the loop
    // below. It has to go because QWidget::setLayout does not replace a layout that is still
    // installed. If no dam was shown before, layout() is null and the delete does nothing.
    delete m_idContainer->layout();
    for (const QPair<QLabel*, QLabel*>& row : qAsConst(m_rows)) {
        delete row.first;
        delete row.second;
    }
    // The pointers are dangling now; if the keys stayed, the next setDamInfo would write to
    // deleted labels.
    m_rows.clear();
}
