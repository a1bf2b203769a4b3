// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QStringList>

#include <functional>

// The screen reader test's windows take commands on standard input, one a
// line, and answer each on standard output once it is done. This answers
// "ready", then runs the event loop, handing each command's words to `run`
// and writing what it returns; "quit" or the end of the input (the test is
// gone) ends the loop. Returns the loop's exit code, or 1 when standard
// input cannot be read.
int serveCommands(const std::function<QString(const QStringList &words)> &run);
