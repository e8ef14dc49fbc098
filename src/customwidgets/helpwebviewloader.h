#pragma once

#include <QString>

class IHelpWebView;
class QWidget;

// Makes the help pages' web view from the help view library
// ("libquorvelhelp.so" beside the program's library). The web engine and
// the forty or so libraries under it are loaded with it, when the first help
// page opens, instead of with the program: no screen of the start-up needs
// them, and loading them took a tenth of the start-up's processor time.
class HelpWebViewLoader
{
public:
    HelpWebViewLoader() = delete;

    // A new view with parent; null, with the reason in error (logged), when
    // the library or its entry point cannot be had.
    static IHelpWebView* create(QWidget* parent, QString* error = nullptr);
    static QString libraryPath();
};
