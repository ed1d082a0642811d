#include "Language.h"
#include "ZellApp.h"

int main(int argc, char** argv) {
    CZellApp app(argc, argv);
    // Fixed before the first window initialises.
    g_nLanguage = LanguageFromArguments(app.arguments());
    return app.InitInstance();
}
