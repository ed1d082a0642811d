/*
 * Reads the display language from the command line. Arguments are scanned from the second one, a
 * later --lang value replaces an earlier one, and only exactly "en" gives 1.
 */
#include "Language.h"

int g_nLanguage = 0;

int LanguageFromArguments(const QStringList& arguments) {
    const QString option = QStringLiteral("--lang");
    QString value;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == option && i + 1 < arguments.size())
            value = arguments[++i];
        else if (argument.startsWith(option + u'='))
            value = argument.mid(option.size() + 1);
    }
    return value == QStringLiteral("en") ? 1 : 0;
}
