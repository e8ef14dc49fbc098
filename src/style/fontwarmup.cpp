#include "style/fontwarmup.h"

#include "database/idleslices.h"
#include "style/abstractfontfactory.h"
#include "style/fontfactory.h"

#include <QFont>
#include <QFontMetrics>
#include <QList>

#include <memory>

namespace {

QList<QFont> fontWarmUpFonts()
{
    const AbstractFontFactory* fonts = FontFactory::current();
    // The editors' instructions ("Scan to lookup"): the italic face, which
    // the program's fonts lack, is looked for among all of the system's.
    QFont instruction = fonts->defaultWeighScreenLabelFont();
    instruction.setItalic(true);
    // A table's header measures its headings in its font made bold.
    QFont headings = fonts->dataTableHeaderFont();
    headings.setBold(true);
    return {instruction,
            headings,
            fonts->dataTableFieldFont(),
            fonts->dataTableHeaderFont(),
            fonts->dataTablePageTitleFont(),
            fonts->defaultDataTableFieldFont(),
            fonts->defaultFieldFont(),
            fonts->defaultLabelFont(),
            fonts->defaultWeighScreenLabelFont(),
            fonts->dataEntryFormDefaultFieldFont(),
            fonts->dataEntryFormFieldLabelFont(),
            fonts->dataEntryFormEditableFieldFont(),
            fonts->dataEntryFormCalculatedFieldFont(),
            fonts->dataEntryFormEidAndSessionDescriptionsFieldFont(),
            fonts->dataEntryFormBigFieldFont(),
            fonts->dataEntryFormExtraLargeFieldFont(),
            fonts->dataEntryFormHeadingFont(),
            fonts->liveWeightLabelBaseFont(),
            fonts->liveWeightLabelLongMessageBaseFont(),
            fonts->liveWeightOtherLabelFont(),
            fonts->liveWeightWeighingTypeLabelFont(),
            fonts->messageBarFont(),
            fonts->softKeyMenuFont(),
            fonts->softKeyMenuExtraDesciptionFont(),
            fonts->iconBarFont()};
}

} // namespace

namespace FontWarmUp
{

void start(QObject* context, std::function<void()> done)
{
    auto fonts = std::make_shared<QList<QFont>>(fontWarmUpFonts());
    IdleSlices::run(context, [fonts, done] {
        if (fonts->isEmpty()) {
            if (done)
                done();
            return true;
        }
        const QFont font = fonts->takeFirst();
        // What the screen's widgets ask of a font first: its face found and
        // loaded, and a text shaped in it.
        const QString sample = QStringLiteral("0123456789.,:;-+/%()=<> ABCDEFGHIJKLMNOPQRSTUVWXYZ "
                                              "abcdefghijklmnopqrstuvwxyz");
        QFontMetrics(font).horizontalAdvance(sample);
        return false;
    });
}

} // namespace FontWarmUp
