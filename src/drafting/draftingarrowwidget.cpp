/*
 * Paints the drafting model's direction over a combo box and turns a pick from its list into an
 * override on that model. Two paths stay apart: the model's valueChanged refreshes m_direction,
 * which paintEvent draws, while a change of the combo's index goes to DraftingModel::setOverride
 * and out through draftDirectionChanged. The combo's index therefore carries only the operator's
 * pick and is not what gets painted. The end of an animal puts the index back on the empty entry.
 */
#include "drafting/draftingarrowwidget.h"

#include "drafting/direction.h"
#include "drafting/draftingmodel.h"
#include "logging/debuglogger.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/draftingsetupsummary/draftingsetupwidgetutils.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "style/fontfactory.h"

#include <QPainter>
#include <QPolygon>

namespace {
const QString kDraftArrowColumnName = QStringLiteral("draftdirection");

// Null while the application object does not exist; callers then assume arrows and use direction
// codes unmapped.
DraftingSetupModel* draftArrowSetup()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().draftingSetupModel() : nullptr;
}
} // namespace

DraftingArrowWidget::DraftingArrowWidget(QWidget* parent)
    : CustomComboBox(nullptr, parent, 0, false, false, false, true, 0)
{
    setObjectName(QStringLiteral("draftDirection"));
    DraftingModel* model = DraftingModel::instance();
    m_direction = model->direction();

    const QFont font = FontFactory::current()->dataEntryFormDefaultFieldFont();
    DraftingSetupModel* setup = draftArrowSetup();
    // Filled before the signals are connected: the first entry can move a combo box's index from
    // -1 to 0, which would otherwise arrive as a pick and set an override.
    populateDirections(QFontMetrics(font).height(), !setup || setup->usesArrows());
    const int fontHeight = QFontMetrics(font).height();
    for (int i = 0; i < count(); ++i) {
        setItemData(i, font, Qt::FontRole);
        setItemData(i, QSize(4 * fontHeight, fontHeight), Qt::SizeHintRole);
    }

    bool ok = bool(connect(model, &DraftingModel::valueChanged, this,
                           &DraftingArrowWidget::eh_draftingDirectionChangedFromModel));
    QV_ASSERT(ok);
    ok = bool(connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                      &DraftingArrowWidget::eh_draftingDirectionChangedFromView));
    QV_ASSERT(ok);
    // Without the naming service, a state machine or its signaller the widget still works, but
    // nothing resets the picked entry between animals.
    QObject* machine = INamingService::isActive()
        ? INamingService::instance()->resolve(SM::ISessionStateMachine::Name())
        : nullptr;
    auto* sessionMachine = dynamic_cast<SM::ISessionStateMachine*>(machine);
    if (sessionMachine && sessionMachine->getSignaller())
        connect(sessionMachine->getSignaller(), &SM::StateMachineSignaller::endOfAnimal, this,
                &DraftingArrowWidget::eh_EOA);
}

// The empty entry, then the standard direction list of the setup.
void DraftingArrowWidget::populateDirections(int fontHeight, bool arrows)
{
    // Must stay at index 0, because eh_EOA selects that index to mean that nothing is picked.
    addItem(QIcon(), QString(), QString());
    DraftingSetupWidgetUtils::populateDraftDirectionComboBox(this, fontHeight, arrows);
}

void DraftingArrowWidget::eh_draftingDirectionChangedFromModel()
{
    // The combo's index is left alone, so a change coming from the model cannot return to it as an
    // override.
    m_direction = DraftingModel::instance()->direction();
    update();
}

void DraftingArrowWidget::eh_draftingDirectionChangedFromView()
{
    const QString code = currentData().toString();
    DraftingSetupModel* setup = draftArrowSetup();
    const QString value = setup ? setup->mapDirectionStringToDirectionWithLabelString(code) : code;
    DraftingModel::instance()->setOverride(true, value);
    emit draftDirectionChanged(kDraftArrowColumnName, value);
}

void DraftingArrowWidget::eh_EOA()
{
    // With signals live, going back to the empty entry would count as a pick and call
    // setOverride(true, ...). The earlier blocking state is put back afterwards, in case a caller
    // had already blocked the signals.
    const bool wasBlocked = blockSignals(true);
    setCurrentIndex(0);
    blockSignals(wasBlocked);
}

void DraftingArrowWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    // One pixel smaller each way, since drawRect with a one-pixel pen reaches one pixel past the
    // rectangle's width and height.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    const bool focused = hasFocus();
    const QColor ink = focused ? Qt::white : Qt::black;
    painter.setPen(focused ? Qt::black : Qt::white);
    painter.setBrush(focused ? Qt::black : Qt::white);
    painter.drawRect(frame);
    if (focused) {
        // The drop-down marker at the right.
        const int right = width() - kMarkerWidth - kMarkerWidth / 2;
        const int top = height() / 2 - kMarkerHeight / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPolygon(QPolygon({QPoint(right, top), QPoint(right + kMarkerWidth, top),
                                      QPoint(right + kMarkerWidth / 2, top + kMarkerHeight)}));
    }

    DraftingSetupModel* setup = draftArrowSetup();
    const bool arrows = !setup || setup->usesArrows();
    int angle = 0;
    bool stop = false;
    bool pen = false;
    if (arrows) {
        bool ok = false;
        // Angles are degrees clockwise from an arrow pointing up, as QPainter::rotate counts them,
        // so -90 points left.
        switch (Direction::mapStringToDirectionType(m_direction, &ok)) {
        case Direction::Top:
            angle = 0;
            break;
        case Direction::Left:
            angle = -90;
            break;
        case Direction::Right:
            angle = 90;
            break;
        case Direction::TopLeft:
            angle = -45;
            break;
        case Direction::TopRight:
            angle = 45;
            break;
        case Direction::Stop:
            stop = true;
            break;
        default:
            return;
        }
        // Tested after the switch, so text that failed to map draws nothing beyond the frame even
        // if the type returned matched a case.
        if (!ok)
            return;
    } else {
        bool isStop = false;
        if (!Direction::isStringValidPenNumberStringOrStopString(m_direction, &isStop))
            return;
        stop = isStop;
        pen = !isStop;
    }

    painter.setRenderHint(QPainter::Antialiasing);
    AbstractFontFactory* fonts = FontFactory::current();
    if (stop) {
        painter.setPen(ink);
        painter.setFont(fonts->draftQuardrantStopFont());
        painter.drawText(rect(), Qt::AlignCenter, Direction::kStopForView().left(4));
        return;
    }
    if (pen) {
        painter.setPen(ink);
        painter.setFont(fonts->draftQuardrantPenNumberFont());
        painter.drawText(rect(), Qt::AlignCenter, m_direction);
        return;
    }
    // Taken from the height alone: a height of 100 gives 45, so the upright arrow spans 90 pixels
    // and keeps a small margin.
    const int s = int(0.9 * (height() / 2.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // Moving the origin to the centre before rotating makes the arrow turn about its own middle.
    painter.translate(rect().center());
    painter.rotate(angle);
    painter.drawPolygon(QPolygon({QPoint(0, -s), QPoint(s, 0), QPoint(s / 2, 0), QPoint(s / 2, s),
                                  QPoint(-s / 2, s), QPoint(-s / 2, 0), QPoint(-s, 0)}));
}
