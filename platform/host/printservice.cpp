// SPDX-License-Identifier: LGPL-2.1-or-later
#include "printservice.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace zol {

namespace {

constexpr double metresPerInch = 0.0254;

// Prints through Qt's print support on the default printer. Qt falls back
// to PDF output when it has no printer; that writes no page, so it counts
// as a printer error like a missing printer.
class SystemPrinter : public PrintService
{
public:
    PrintOutcome printImage(const QImage &image, const QString &documentName) override
    {
        if (image.isNull())
            return PrintOutcome::Failed;
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return PrintOutcome::PrinterError;
        QPrinter printer(info, QPrinter::HighResolution);
        if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat)
            return PrintOutcome::PrinterError;
        printer.setDocName(documentName);
        printer.setFullPage(false);
        QPainter painter;
        if (!painter.begin(&printer))
            return PrintOutcome::PrinterError;
        painter.drawImage(placement(image, printer), image);
        return painter.end() ? PrintOutcome::Printed : PrintOutcome::PrinterError;
    }

private:
    // The image at its physical size in the top left corner of the printable
    // area, scaled down to fit when it is larger.
    static QRectF placement(const QImage &image, QPrinter &printer)
    {
        const double resolution = printer.resolution();
        const double dpiX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * metresPerInch : resolution;
        const double dpiY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * metresPerInch : resolution;
        QSizeF size(image.width() * resolution / dpiX, image.height() * resolution / dpiY);
        const QSizeF printable = printer.pageLayout().paintRectPixels(printer.resolution()).size();
        if (size.width() > printable.width() || size.height() > printable.height())
            size.scale(printable, Qt::KeepAspectRatio);
        return QRectF(QPointF(0, 0), size);
    }
};

PrintService *&installedService()
{
    static PrintService *service = nullptr;
    return service;
}

} // namespace

PrintService::~PrintService() = default;

PrintService &PrintService::instance()
{
    if (PrintService *service = installedService())
        return *service;
    static SystemPrinter system;
    return system;
}

void PrintService::install(PrintService *service) { installedService() = service; }

ScopedPrintService::ScopedPrintService(PrintService &service) { PrintService::install(&service); }

ScopedPrintService::~ScopedPrintService() { PrintService::install(nullptr); }

} // namespace zol
