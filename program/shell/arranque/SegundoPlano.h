#pragma once
// Work of start-up that must not hold the interface thread: checking and
// upgrading the user database may read a file of a gigabyte, and the splash
// has to keep painting meanwhile.

#include <functional>

// Runs `trabajo` on a thread of its own while this thread keeps processing
// window events; returns when it is over. The library's connection is one per
// thread, so the work opens its own handles, and they are closed before the
// thread ends. A fault of the work is raised again here. The work must not
// touch windows; the library's messages reach the user through the
// interface thread (MensajesLibreria.h).
void EnSegundoPlano(const std::function<void()>& trabajo);
