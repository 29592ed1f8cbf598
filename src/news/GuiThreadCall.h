#pragma once

#include <functional>

// Runs a piece of window work on the application's GUI thread and waits for its
// result: widgets live on that thread only, while the library's callers may be
// on any. Called on the GUI thread it runs at once. Without a QApplication (a
// QCoreApplication only, none, or one closing down) nothing runs.
class GuiThreadCall
{
public:
    // The work's result, or `withoutGui` when it could not run.
    static int run(const std::function<int()> &work, int withoutGui);
    // Whether window work can run in this process now.
    static bool available();
};
