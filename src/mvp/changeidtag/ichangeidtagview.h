#pragma once

#include <QString>

class CustomLineEdit;
class SubWindow;

// The change-ID-tag wizard's page as its presenter drives it: a page to
// choose the field (by soft keys) and a page with the instruction and the
// editor of the new value.
class IChangeIdTagView
{
public:
    enum Page {
        IdSelectionPage = 0,
        IdEntryPage = 1,
    };

    virtual ~IChangeIdTagView() = default;

    // The editor's text; empty without an editor.
    virtual QString idEntered() const = 0;
    virtual void setIdEntered(const QString& text) = 0;
    virtual void createWidgetForThisNewId(const QString& fieldName, const QString& hint) = 0;
    virtual void switchToPage(Page page) = 0;
    virtual void setNormalInstructionMsg(const QString& text) = 0;
    virtual void setWarningInstructionMsg(const QString& text) = 0;
    // The sub-window that holds the page.
    virtual SubWindow* subWindow() const = 0;
    // Whether the editor's text changed since the flag was last cleared.
    virtual bool idTextChangedFlag() const = 0;
    virtual void clearIdTextChangedFlag() = 0;
    virtual CustomLineEdit* idEnteredWidget() const = 0;
};
