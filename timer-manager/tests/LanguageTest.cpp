/*
 * Tests which command lines select English (flag 1) and which leave the default language 0.
 */
#include "Language.h"

#include <gtest/gtest.h>

namespace {

// The first argument is the program's name. Only an exact lowercase "en" after --lang selects
// English, and a later --lang overrides an earlier one.
TEST(LanguageFromArguments, OnlyLangEnChoosesEnglish) {
    const struct {
        QStringList arguments;
        int language;
    } cases[] = {
        {{"brisola"}, 0},
        {{"brisola", "--lang", "en"}, 1},
        {{"brisola", "--lang=en"}, 1},
        {{"brisola", "--lang", "zh"}, 0},
        {{"brisola", "--lang", "EN"}, 0},
        {{"brisola", "--lang"}, 0},
        {{"brisola", "en"}, 0},
        {{"--lang", "en"}, 0}, // the program's own name is not an option
        {{"brisola", "--lang", "en", "--lang", "zh"}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageFromArguments(c.arguments), c.language)
            << c.arguments.join(u' ').toStdString();
}

} // namespace
