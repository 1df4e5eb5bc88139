// The two secondary windows that are created once at process start and kept: TForm3 (manual
// draw entry) and TForm8 (print positions). Their content comes with the features that use them.
#pragma once

#include <QDialog>

namespace tessaro::ui {

/// Manual draw entry window, shown modally with OK / Retry / Abort.
class TForm3 : public QDialog {
public:
    explicit TForm3(QWidget* parent);
};

/// Print positions window; it only carries values that are stored and restored.
class TForm8 : public QDialog {
public:
    explicit TForm8(QWidget* parent);
};

} // namespace tessaro::ui
