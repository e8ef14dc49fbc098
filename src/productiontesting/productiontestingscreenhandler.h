#pragma once

#include "scp/scpmodel.h"

#include <QString>

class QWidget;

// "KVSCR": covers the whole screen with a colour (a colour name or "#rrggbb")
// or with a picture file of the working directory, above every other window;
// without a parameter the cover goes and the application shows again.
class ProductionTestingScreenHandler
{
public:
    ProductionTestingScreenHandler() = default;

    static ScpModel::ScpErrorCode screenHandler(const QString& parameters, QString& reply);

    // A plain name of a file in the working directory: no directory part, no
    // "." or "..", and nothing that would end the style sheet's quoted text.
    static bool isPlainWorkingFileName(const QString& name);

    // The cover, made on first use and kept until the program ends.
    static QWidget* fullScreenWidget;
};
