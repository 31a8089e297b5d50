// Waiting for slow work without freezing the window.
#pragma once

#include <QThread>

#include <functional>

// Starts the thread and serves this thread's events until it has ended.
void runworker(QThread &worker);

// The same for a plain function.
void offthread(const std::function<void()> &work);

// For long loops that must stay in the GUI thread; cheap enough to call on every turn.
void keeppainting();
