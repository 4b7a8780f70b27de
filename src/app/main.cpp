// Morvane Razezado: one window; the archives load right after it shows.

#include <QApplication>

#include "app/Form1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvane Razezado"));
    TForm1 form;
    form.show();
    return app.exec();
}
