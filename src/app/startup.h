#pragma once
// The windows of the program, created once in the fixed start-up order
// (each window's creation work runs at that moment). The first one, the
// login form, is the main form.

#include <QWidget>
#include <memory>
#include <vector>

namespace app {

// Creates every window and sets its global instance; `forms` owns them,
// first created first.
void CreateForms(std::vector<std::unique_ptr<QWidget>>& forms);

// Destroys the windows, last created first, after hiding every one of them:
// a window that still has the focus loses it while hidden, when its
// handlers (an edit's exit handler) can still run on a whole window, not
// in the middle of its destruction.
void DestroyForms(std::vector<std::unique_ptr<QWidget>>& forms);

}  // namespace app
