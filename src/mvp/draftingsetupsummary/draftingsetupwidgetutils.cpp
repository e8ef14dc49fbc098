/*
 * Fills and builds the combo boxes in which a draft direction is chosen, as arrows or as pen
 * numbers. Both lists carry the stored direction code as item data and end with stop, and the
 * digit key mapping relies on stop being last.
 */
#include "mvp/draftingsetupsummary/draftingsetupwidgetutils.h"

#include "drafting/direction.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QComboBox>

namespace {
constexpr int kDirectionTextLeftOffset = 5;
constexpr int kDirectionArrowOffset = 10;
constexpr int kDirectionChooserWidth = 90;
// The icons leave a little room inside the field's height.
constexpr int kDirectionIconInset = 4;
} // namespace

CustomDirectionComboBox::CustomDirectionComboBox()
    : CustomComboBox(nullptr, nullptr, kDirectionTextLeftOffset, false, false, false, true, kDirectionArrowOffset)
{
}

// With the five arrows and stop, last is 5: key 5 gives index 4, key 6 gives -1 because stop
// answers to 0 alone, and key 0 gives 5. An empty box gives -1 for every key.
int CustomDirectionComboBox::mapKeyPressToIndex(Qt::Key key)
{
    const int last = count() - 1;
    if (last < 0)
        return -1;
    if (key == Qt::Key_0)
        return last;
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        const int index = key - Qt::Key_1;
        return index < last ? index : -1;
    }
    return -1;
}

void DraftingSetupWidgetUtils::populateDraftDirectionComboBox(QComboBox* box, int iconSize, bool arrows)
{
    if (!box)
        return;
    if (arrows) {
        // Walks the enum by value, so the types from Top to Stop must stay consecutive, with Stop
        // at the end.
        for (int type = Direction::Top; type <= Direction::Stop; ++type) {
            const auto directionType = static_cast<Direction::DirectionType>(type);
            const QIcon icon = Direction::mapDirectionTypeToIcon(directionType, iconSize, Qt::white);
            const QString code = Direction::mapDirectionTypeToString(directionType, false);
            // A type without an icon falls back to its text, so no entry looks blank.
            if (icon.isNull())
                box->addItem(Direction::mapDirectionTypeToString(directionType, true), code);
            else
                box->addItem(icon, QString(), code);
        }
        return;
    }
    for (int pen = Direction::kFirstPen; pen <= Direction::kLastPen; ++pen)
        box->addItem(QString::number(pen), QString::number(pen));
    // The text on screen and the stored code for stop come from separate functions, so look
    // entries up by item data and not by text.
    box->addItem(Direction::kStopForView(), Direction::kStopForDB);
}

CustomDirectionComboBox* DraftingSetupWidgetUtils::createDirectionComboBox(bool arrows)
{
    auto* box = new CustomDirectionComboBox();
    const int height = StyleAttributeLibrary::current()->draftingSetupFieldHeight();
    populateDraftDirectionComboBox(box, height - kDirectionIconInset, arrows);
    box->setFixedHeight(height);
    box->setMinimumWidth(kDirectionChooserWidth);
    box->setMaximumWidth(kDirectionChooserWidth);
    const QFont font = FontFactory::current()->draftingSetupFieldFont();
    box->setFont(font);
    // Must follow the filling, as it sets the font and size on each existing item; entries added
    // later would lack both.
    for (int i = 0; i < box->count(); ++i) {
        box->setItemData(i, font, Qt::FontRole);
        box->setItemData(i, QSize(kDirectionChooserWidth, height), Qt::SizeHintRole);
    }
    return box;
}
