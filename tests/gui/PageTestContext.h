// A stand-in for the main window in page tests: it owns the model over a scripted host and a
// temporary data folder with a few draws, runs operations like the window does (failed Status
// kept instead of shown) and re-renders the pages it was given.
#pragma once

#include "PageContext.h"
#include "TestSupport.h"
#include "model/Files.h"

#include <string>
#include <vector>

namespace tessaro::test {

class PageTestContext : public ui::PageContext {
public:
    ScriptedHost host;
    TempDir dir;
    MainState model{host};
    std::vector<ui::ModelPage*> pages;
    std::vector<std::string> errors;
    int runs = 0;

    PageTestContext() {
        model.files.dataFolder = dir.home();
        writeDraws(model.files.dataFolder + model.files.drawFileName,
                   {draw(ymd(2020, 1, 4), {3, 4, 5, 6, 20, 40}, 11, 3),
                    draw(ymd(2020, 1, 8), {1, 2, 17, 23, 31, 49}, 7, 5),
                    draw(ymd(2020, 1, 11), {10, 11, 12, 30, 44, 45}, 2, 8)});
    }

    MainState& state() override { return model; }
    void run(const std::function<Status()>& operation) override {
        ++runs;
        const Status s = operation();
        if (!s) {
            errors.push_back(s.message());
        }
        renderAll();
    }
    void renderAll() override {
        for (ui::ModelPage* p : pages) {
            p->render();
        }
    }
    QWidget* topWindow() override { return nullptr; }
};

} // namespace tessaro::test
