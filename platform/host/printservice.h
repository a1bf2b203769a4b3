// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolhost_export.h"

#include <QString>

class QImage;

namespace zol {

// How a print job ended.
enum class PrintOutcome {
    Printed,
    // No default printer, or one that cannot take the page.
    PrinterError,
    // Anything else, such as an empty image.
    Failed,
};

// Prints on the system's default printer. Tests install a recording
// service instead, so that no test reaches a real printer.
class ZOLHOST_EXPORT PrintService
{
public:
    virtual ~PrintService();

    static PrintService &instance();
    // Installs a service (not owned); nullptr restores the system printer.
    static void install(PrintService *service);

    // Prints an image as one page at its physical size (its dots per metre),
    // shrunk to the printable area when it is larger.
    virtual PrintOutcome printImage(const QImage &image, const QString &documentName) = 0;
};

// Makes a service the installed one for the lifetime of this object.
class ZOLHOST_EXPORT ScopedPrintService
{
public:
    explicit ScopedPrintService(PrintService &service);
    ~ScopedPrintService();
    ScopedPrintService(const ScopedPrintService &) = delete;
    ScopedPrintService &operator=(const ScopedPrintService &) = delete;
};

} // namespace zol
