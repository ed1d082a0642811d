#pragma once

#include <QString>
#include <QStringList>

// The display language of every window: 0 Chinese, 1 English. Fixed before the first window
// initialises; each window reads it once, when it initialises.
extern int g_nLanguage;

// 1 when the command line asks for English with "--lang en" (or "--lang=en"), otherwise 0.
// arguments[0] is the program.
int LanguageFromArguments(const QStringList& arguments);

// The Chinese text for language 0, the English one for any other.
inline QString LanguageText(int language, const QString& chinese, const QString& english) {
    return language == 0 ? chinese : english;
}
