/*
 * Keeps one plain pointer to the registered screen side and hands out a built-in fallback while it
 * is null, so callers of instance() need no null check. The pointer is not owned here: a screen
 * has to be withdrawn with setInstance(nullptr) before it is destroyed.
 */
#include "statemachine/isessionscreen.h"

#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlist.h"
#include "fieldlayout/layoutfield.h"
#include "startup/quorvelapp.h"

namespace SM {

namespace {

// Until a screen answers: the weighing screen with the form as its layout
// lists it.
class SessionScreenDefault : public ISessionScreen
{
public:
    bool isWeighingScreenActive() const override { return true; }
    QStringList fieldsShownOnDataEntryForm() const override
    {
        QStringList shown;
        // Without the application object, or without its layouts below, the answer is an empty
        // list, which a caller cannot tell from a form with no visible fields.
        if (!Singleton<QuorvelApp>::exists())
            return shown;
        IFieldLayoutSetupModel* layouts = Singleton<QuorvelApp>::instance().fieldManager()->layouts();
        if (!layouts)
            return shown;
        const FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
        for (const QSharedPointer<LayoutField>& entry : form) {
            if (entry && entry->visible())
                shown << entry->name();
        }
        return shown;
    }
    bool isFieldBeingEdited() const override { return false; }
};

ISessionScreen* g_sessionScreen = nullptr;

} // namespace

ISessionScreen* ISessionScreen::instance()
{
    static SessionScreenDefault fallback;
    return g_sessionScreen ? g_sessionScreen : &fallback;
}

ISessionScreen* ISessionScreen::registered()
{
    return g_sessionScreen;
}

void ISessionScreen::setInstance(ISessionScreen* screen)
{
    g_sessionScreen = screen;
}

} // namespace SM
