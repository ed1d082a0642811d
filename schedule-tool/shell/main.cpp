/*
 * Creates the application and returns what InitInstance gives back.
 */
#include "TarnwickApp.h"

int main(int argc, char** argv) {
    CTarnwickApp app(argc, argv);
    return app.InitInstance();
}
