#include "platform/boardpaths.h"

#include <QDir>

#include <cstring>

QString BoardPaths::s_root = QStringLiteral("/");

void BoardPaths::setRoot(const QString& root)
{
    if (root.isEmpty() || root == QLatin1String("/")) {
        s_root = QStringLiteral("/");
        return;
    }
    s_root = QDir::cleanPath(QDir(root).absolutePath());
}

QString BoardPaths::root()
{
    return s_root;
}

bool BoardPaths::isSimulatedRoot()
{
    return s_root != QLatin1String("/");
}

QString BoardPaths::path(const QString& absolutePath)
{
    if (!absolutePath.startsWith(QLatin1Char('/')) || s_root == QLatin1String("/"))
        return absolutePath;
    return s_root + absolutePath;
}

bool BoardPaths::takeRootArgument(int& argc, char** argv)
{
    const size_t optionLength = std::strlen(kBoardRootOption);
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        int consumed = 0;
        QString value;
        if (std::strcmp(arg, kBoardRootOption) == 0) {
            if (i + 1 >= argc)
                return false;
            value = QString::fromLocal8Bit(argv[i + 1]);
            consumed = 2;
        } else if (std::strncmp(arg, kBoardRootOption, optionLength) == 0 && arg[optionLength] == '=') {
            value = QString::fromLocal8Bit(arg + optionLength + 1);
            consumed = 1;
        } else {
            continue;
        }
        if (value.isEmpty())
            return false;
        setRoot(value);
        for (int j = i; j + consumed <= argc; ++j)
            argv[j] = argv[j + consumed];
        argc -= consumed;
        return true;
    }
    return true;
}
