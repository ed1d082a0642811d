#pragma once

#include <QApplication>

// The application: sets the program up and runs the main window until it closes.
class CTarnwickApp : public QApplication {
public:
    CTarnwickApp(int& argc, char** argv);

    int InitInstance();
};
