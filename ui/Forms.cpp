#include "Forms.h"

namespace tessaro::ui {

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm3");
    setWindowTitle("Ziehung eingeben");
}

TForm8::TForm8(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm8");
    setWindowTitle("Druckpositionen");
}

} // namespace tessaro::ui
