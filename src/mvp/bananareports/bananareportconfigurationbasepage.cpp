/*
 * Builds a scrolling form of nine combo boxes in three frames and links them to a presenter that
 * it creates and owns. Towards the presenter the page speaks in column names: the setters fill a
 * box or pick its entry, the getters return the name behind the current entry, and the change
 * handlers turn an index into such a name and pass it on. Boxes, object names and handlers are
 * matched purely by position in the order of comboBoxes(). The boxes must exist before the
 * presenter starts, and the handlers are connected only after it has preset the view.
 */
#include "mvp/bananareports/bananareportconfigurationbasepage.h"

#include "customwidgets/customcombobox.h"
#include "customwidgets/widgethelper.h"
#include "layoutstrategy/bananareportslayoutstrategyhelpers.h"
#include "logging/telemetrylogger.h"
#include "mvp/bananareports/bananareportconfigurationpresenter.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The arguments of the page's combo boxes.
constexpr int kTextLeftOffset = 5;
constexpr int kArrowOffset = 10;
constexpr int kFormTopMargin = 4;
constexpr int kFormSpacing = 5;

// An index of -1, which a box reports when it loses its entries, gives an empty string, the same
// as the empty entry.
QString entryData(const QComboBox* box, int index)
{
    return box->itemData(index, Qt::UserRole).toString();
}
} // namespace

namespace bananareportconfigurationbasepageimpl {

// Clearing first lets a box be filled again, but its choice is lost and must be set anew. On a
// connected box the refill itself changes the index, so the handler would run with an empty name.
// The field pointers are dereferenced unchecked and must not be null.
void setupComboBox(QComboBox* box, const QList<QSharedPointer<Field>>& fields)
{
    box->clear();
    // The first entry added to an empty box becomes current, so a freshly filled box stands on "no
    // field".
    box->addItem(QString(), QString());
    for (const QSharedPointer<Field>& field : fields)
        box->addItem(field->longLabel(), field->dbColumn());
    // Stores a copy of the font the box has now with each entry; a later font change of the box
    // does not reach these entries.
    for (int i = 0; i < box->count(); ++i)
        box->setItemData(i, box->font(), Qt::FontRole);
}

// The first match wins. With the data "", "a", "b", the name "b" selects index 2 and an empty name
// index 0. The box must be filled beforehand, since a name that is not found leaves the choice as
// it was.
void setComboBoxCurrentItem(QComboBox* box, const QString& name)
{
    for (int i = 0; i < box->count(); ++i) {
        if (entryData(box, i) == name) {
            box->setCurrentIndex(i);
            return;
        }
    }
}

} // namespace bananareportconfigurationbasepageimpl

using namespace bananareportconfigurationbasepageimpl;

// Runs in a fixed order: build the boxes, name them, let the presenter fill and preset them,
// connect the handlers, and finally enable or disable the boxes for the user's role.
BananaReportConfigurationBasePage::BananaReportConfigurationBasePage(IFieldManager* fields,
                                                                     IFieldAttributeTable* attributes,
                                                                     IFeaturesModel* features,
                                                                     ISessionStatisticsSettingsModel* settings,
                                                                     ICurrentSettings* currentSettings, QWidget* parent)
    : BasePage(QVariant(), parent)
{
    AbstractFontFactory* fonts = FontFactory::current();
    // The frames scroll on the small panel; the focused choice is kept in view.
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    // Collects the labels of all three frames, so that they can be given one width once the last
    // frame is built.
    QList<QLabel*> labels;

    // Adds one frame with a heading and a row per pair. Each pair holds a label text and the
    // address of the member that receives the new box, so the box members stay null until their
    // section has been built.
    const auto section = [&](const char* heading, const QList<QPair<const char*, CustomComboBox**>>& rows) {
        auto* frame = new QFrame(body);
        frame->setStyleSheet(StyleAttributeLibrary::current()->subWindowGrayBackgroundStyleSheet());
        auto* frameLayout = new QVBoxLayout(frame);
        auto* title =
            new QLabel(QCoreApplication::translate("Session_Statistics", heading, "Heading"), frame);
        title->setFont(fonts->defaultHeaderFont());
        frameLayout->addWidget(title);
        auto* form = new QFormLayout();
        form->setContentsMargins(0, kFormTopMargin, 0, 0);
        form->setVerticalSpacing(kFormSpacing);
        form->setHorizontalSpacing(kFormSpacing);
        for (const auto& row : rows) {
            auto* label = new QLabel(QCoreApplication::translate("Session_Statistics", row.first, "Config"), frame);
            label->setFont(fonts->individualFieldSetupFieldFont());
            labels << label;
            auto* box = new CustomComboBox(nullptr, frame, kTextLeftOffset, false, false, false, true, kArrowOffset);
            WidgetHelper::initCtrlProperties(box, QSizePolicy::Expanding, fonts->defaultFieldFont());
            label->setBuddy(box);
            form->addRow(label, box);
            *row.second = box;
        }
        frameLayout->addLayout(form);
        layout->addWidget(frame);
    };
    // The macro only marks the heading for the translation tools and returns it unchanged; the
    // lookup happens inside the lambda.
    section(QT_TRANSLATE_NOOP("Session_Statistics", "Ribbon Report"), {{"Ribbon:", &m_ribbonReport_ribbon},
                              {"Workers:", &m_ribbonReport_workers},
                              {"Caliber:", &m_ribbonReport_caliber},
                              {"Length:", &m_ribbonReport_length}});
    section(QT_TRANSLATE_NOOP("Session_Statistics", "Rejection Report"), {{"Cause:", &m_rejectionsReport_cause}});
    section(QT_TRANSLATE_NOOP("Session_Statistics", "Lots Report"), {{"Lots:", &m_lotsReport_lots},
                            {"Workers:", &m_lotsReport_workers},
                            {"Caliber:", &m_lotsReport_caliber},
                            {"Length:", &m_lotsReport_length}});
    // Takes up spare height below, so the frames stay at the top with their natural height.
    layout->addStretch();
    // The three sections' choices start in one line.
    int labelWidth = 0;
    // Each frame has its own form layout, which lines up only its own rows. Widths of 40, 70 and
    // 55 in different frames therefore all become 70.
    for (QLabel* label : qAsConst(labels))
        labelWidth = qMax(labelWidth, label->sizeHint().width());
    for (QLabel* label : qAsConst(labels))
        label->setMinimumWidth(labelWidth);
    // Must follow the order of comboBoxes(). A box added there needs a name here and a handler
    // below at the same position.
    const QStringList names{"ribbonReportRibbon",  "ribbonReportWorkers", "ribbonReportCaliber",
                            "ribbonReportLength",  "rejectionReportCause", "lotsReportLots",
                            "lotsReportWorkers",   "lotsReportCaliber",   "lotsReportLength"};
    // Taken only after all three sections, because before that the list would hold null pointers.
    const QList<CustomComboBox*> boxes = comboBoxes();
    for (int i = 0; i < boxes.size(); ++i)
        boxes.at(i)->setObjectName(names.at(i));

    // Lets the body follow the width of the viewport, so that the expanding boxes use the room
    // there is.
    setWidgetResizable(true);
    setWidget(body);
    // The signal covers the whole application: the new widget is null when focus leaves it, and
    // may belong to another page, so both cases are filtered out. With this page as context the
    // connection ends with it.
    connect(qApp, &QApplication::focusChanged, this, [this, body](QWidget*, QWidget* now) {
        if (now && body->isAncestorOf(now))
            ensureWidgetVisible(now);
    });

    // The presenter gets this page as its view, so it comes after the boxes that the view methods
    // use without a null check.
    m_presenter = new BananaReportConfigurationPresenter(this, fields, attributes, features, settings, currentSettings);
    m_presenter->initialiseView();

    // Connected only now, so that presetting the choices writes nothing.
    const QList<void (BananaReportConfigurationBasePage::*)(int)> handlers{
        &BananaReportConfigurationBasePage::eh_ribbonReport_ribbonFieldChanged,
        &BananaReportConfigurationBasePage::eh_ribbonReport_workersFieldChanged,
        &BananaReportConfigurationBasePage::eh_ribbonReport_caliberFieldChanged,
        &BananaReportConfigurationBasePage::eh_ribbonReport_lengthFieldChanged,
        &BananaReportConfigurationBasePage::eh_rejectionsReport_causeFieldChanged,
        &BananaReportConfigurationBasePage::eh_lotsReport_lotsFieldChanged,
        &BananaReportConfigurationBasePage::eh_lotsReport_workersFieldChanged,
        &BananaReportConfigurationBasePage::eh_lotsReport_caliberFieldChanged,
        &BananaReportConfigurationBasePage::eh_lotsReport_lengthFieldChanged};
    // Pairs by position: box 4, the cause, goes with handler 4,
    // eh_rejectionsReport_causeFieldChanged.
    for (int i = 0; i < boxes.size(); ++i)
        connect(boxes.at(i), QOverload<int>::of(&QComboBox::currentIndexChanged), this, handlers.at(i));

    // Whoever reaches this page, only a user allowed to configure the
    // reports may change them.
    const bool allowed = BananaReportsLayoutStrategyHelpers::bananaReportConfigurationAllowed();
    // Disabling stops the user's input only; the setters can still change what a box shows.
    for (CustomComboBox* box : boxes)
        box->setEnabled(allowed);
    // A disabled box cannot take the focus, so without permission the page has no proxy.
    setFocusProxy(allowed ? m_ribbonReport_ribbon : nullptr);

    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("configure banana report screen loaded"));
}

// The page owns the presenter, which has no Qt parent here. It goes first, while the boxes still
// exist; those are deleted later with the page's child widgets.
BananaReportConfigurationBasePage::~BananaReportConfigurationBasePage()
{
    delete m_presenter;
}

// The one place that fixes the order on which the object names and the handlers rely. The pointers
// still belong to the page's widget tree.
QList<CustomComboBox*> BananaReportConfigurationBasePage::comboBoxes() const
{
    return {m_ribbonReport_ribbon,    m_ribbonReport_workers, m_ribbonReport_caliber,
            m_ribbonReport_length,    m_rejectionsReport_cause, m_lotsReport_lots,
            m_lotsReport_workers,     m_lotsReport_caliber,   m_lotsReport_length};
}

// The first box can speak for all nine, as they are enabled or disabled together; if it is
// disabled, the base class decides where the focus goes.
void BananaReportConfigurationBasePage::setChildWidgetFocus()
{
    if (m_ribbonReport_ribbon->isEnabled())
        m_ribbonReport_ribbon->setFocus(Qt::OtherFocusReason);
    else
        BasePage::setChildWidgetFocus();
}

// Nothing is gathered for a later save, because each change has already gone to the presenter.
QList<QWidget*> BananaReportConfigurationBasePage::findAllObjectsToSave() const
{
    return {};
}

// The getters read the column name stored with the current entry, not the visible label. The empty
// entry, or a box with no current entry, gives an empty string.
QString BananaReportConfigurationBasePage::ribbonReport_ribbonField() const { return m_ribbonReport_ribbon->currentData().toString(); }
QString BananaReportConfigurationBasePage::ribbonReport_workersField() const { return m_ribbonReport_workers->currentData().toString(); }
QString BananaReportConfigurationBasePage::ribbonReport_caliberField() const { return m_ribbonReport_caliber->currentData().toString(); }
QString BananaReportConfigurationBasePage::ribbonReport_lengthField() const { return m_ribbonReport_length->currentData().toString(); }
QString BananaReportConfigurationBasePage::rejectionsReport_causeField() const { return m_rejectionsReport_cause->currentData().toString(); }
// The lots report has its own workers, caliber and length boxes, so these values are independent
// of the ribbon report's.
QString BananaReportConfigurationBasePage::lotsReport_lotsField() const { return m_lotsReport_lots->currentData().toString(); }
QString BananaReportConfigurationBasePage::lotsReport_workersField() const { return m_lotsReport_workers->currentData().toString(); }
QString BananaReportConfigurationBasePage::lotsReport_caliberField() const { return m_lotsReport_caliber->currentData().toString(); }
QString BananaReportConfigurationBasePage::lotsReport_lengthField() const { return m_lotsReport_length->currentData().toString(); }

// The setters need the box filled first: a name that is not among its entries changes nothing,
// without notice. Once the handlers are connected, a setter that moves the index also runs the
// handler and so reaches the presenter.
void BananaReportConfigurationBasePage::ribbonReport_setRibbonField(const QString& name) { setComboBoxCurrentItem(m_ribbonReport_ribbon, name); }
void BananaReportConfigurationBasePage::ribbonReport_setWorkersField(const QString& name) { setComboBoxCurrentItem(m_ribbonReport_workers, name); }
void BananaReportConfigurationBasePage::ribbonReport_setCaliberField(const QString& name) { setComboBoxCurrentItem(m_ribbonReport_caliber, name); }
void BananaReportConfigurationBasePage::ribbonReport_setLengthField(const QString& name) { setComboBoxCurrentItem(m_ribbonReport_length, name); }
void BananaReportConfigurationBasePage::rejectionsReport_setCauseField(const QString& name) { setComboBoxCurrentItem(m_rejectionsReport_cause, name); }
void BananaReportConfigurationBasePage::lotsReport_setLotsField(const QString& name) { setComboBoxCurrentItem(m_lotsReport_lots, name); }
void BananaReportConfigurationBasePage::lotsReport_setWorkersField(const QString& name) { setComboBoxCurrentItem(m_lotsReport_workers, name); }
void BananaReportConfigurationBasePage::lotsReport_setCaliberField(const QString& name) { setComboBoxCurrentItem(m_lotsReport_caliber, name); }
void BananaReportConfigurationBasePage::lotsReport_setLengthField(const QString& name) { setComboBoxCurrentItem(m_lotsReport_length, name); }

// Filling leaves the box on the empty entry, so the matching setter has to follow to show a stored
// choice. For the same reason, calling one of these after construction reports an empty name to
// the presenter.
void BananaReportConfigurationBasePage::ribbonReport_setRibbonAvailableFields(QList<QSharedPointer<Field>> fields) { setupComboBox(m_ribbonReport_ribbon, fields); }
void BananaReportConfigurationBasePage::ribbonReport_setWorkersAvailableFields(QList<QSharedPointer<Field>> fields) { setupComboBox(m_ribbonReport_workers, fields); }
void BananaReportConfigurationBasePage::ribbonReport_setCaliberAvailableFields(QList<QSharedPointer<Field>> fields) { setupComboBox(m_ribbonReport_caliber, fields); }
void BananaReportConfigurationBasePage::ribbonReport_setLengthAvailableFields(QList<QSharedPointer<Field>> fields) { setupComboBox(m_ribbonReport_length, fields); }
void BananaReportConfigurationBasePage::rejectionsReport_setCauseAvailableFields(QList<QSharedPointer<Field>> fields) { setupComboBox(m_rejectionsReport_cause, fields); }
void BananaReportConfigurationBasePage::lotsReport_setLotsAvailableFields(QList<QSharedPointer<Field>> fields) { setupComboBox(m_lotsReport_lots, fields); }
void BananaReportConfigurationBasePage::lotsReport_setWorkersAvailableFields(QList<QSharedPointer<Field>> fields) { setupComboBox(m_lotsReport_workers, fields); }
void BananaReportConfigurationBasePage::lotsReport_setCaliberAvailableFields(QList<QSharedPointer<Field>> fields) { setupComboBox(m_lotsReport_caliber, fields); }
void BananaReportConfigurationBasePage::lotsReport_setLengthAvailableFields(QList<QSharedPointer<Field>> fields) { setupComboBox(m_lotsReport_length, fields); }

// The handlers look the name up by the index from the signal. If entry 2 holds the data "b",
// choosing it passes "b"; choosing entry 0 passes an empty string, meaning no field.
void BananaReportConfigurationBasePage::eh_ribbonReport_ribbonFieldChanged(int index) { m_presenter->eh_ribbonReport_ribbonChanged(entryData(m_ribbonReport_ribbon, index)); }
void BananaReportConfigurationBasePage::eh_ribbonReport_workersFieldChanged(int index) { m_presenter->eh_ribbonReport_workersChanged(entryData(m_ribbonReport_workers, index)); }
void BananaReportConfigurationBasePage::eh_ribbonReport_caliberFieldChanged(int index) { m_presenter->eh_ribbonReport_caliberChanged(entryData(m_ribbonReport_caliber, index)); }
void BananaReportConfigurationBasePage::eh_ribbonReport_lengthFieldChanged(int index) { m_presenter->eh_ribbonReport_lengthChanged(entryData(m_ribbonReport_length, index)); }
// The presenter's method says rejectionReport where this page says rejectionsReport; both concern
// the same single cause box.
void BananaReportConfigurationBasePage::eh_rejectionsReport_causeFieldChanged(int index) { m_presenter->eh_rejectionReport_causeChanged(entryData(m_rejectionsReport_cause, index)); }
// Each handler must read the same box it is connected to, since an index only has meaning within
// its own list. The workers, caliber and length handlers here go to the presenter's lots methods,
// separate from the ribbon ones.
void BananaReportConfigurationBasePage::eh_lotsReport_lotsFieldChanged(int index) { m_presenter->eh_lotsReport_lotChanged(entryData(m_lotsReport_lots, index)); }
void BananaReportConfigurationBasePage::eh_lotsReport_workersFieldChanged(int index) { m_presenter->eh_lotsReport_workersChanged(entryData(m_lotsReport_workers, index)); }
void BananaReportConfigurationBasePage::eh_lotsReport_caliberFieldChanged(int index) { m_presenter->eh_lotsReport_caliberChanged(entryData(m_lotsReport_caliber, index)); }
void BananaReportConfigurationBasePage::eh_lotsReport_lengthFieldChanged(int index) { m_presenter->eh_lotsReport_lengthChanged(entryData(m_lotsReport_length, index)); }
