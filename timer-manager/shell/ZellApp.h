#pragma once

#include <QApplication>

// The application: sets the program up and runs the main window until it closes.
class CZellApp : public QApplication {
public:
    CZellApp(int& argc, char** argv);

    int InitInstance();
};
