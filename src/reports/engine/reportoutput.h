#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <functional>

class QPainter;
class QPagedPaintDevice;
class ReportDocument;

namespace ReportOutput {

// The paper of the document with no margins: pages are painted from the
// paper's corner.
QPageLayout pageLayout(const ReportDocument &document);

// Paints one page on a painter whose device has dpi dots per inch, from the
// paper's top left corner, with the document's own line breaks.
void paintPage(QPainter &painter, const ReportDocument &document, int page, double dpi);

// How painting the pages on a paged device ended.
enum class PagesPainted {
    All,       // every page
    Stopped,   // progress asked to stop
    Refused,   // the device refused a new page (a full disk, a printer gone)
};

// Paints the pages on a paged device (a printer or a PDF writer) that has
// begun on painter; progress(page) is asked before each page and stops the
// output when it answers false.
PagesPainted paintPages(QPainter &painter, QPagedPaintDevice &device, const ReportDocument &document, double dpi,
                        const std::function<bool(int page)> &progress = {});

// The document as the bytes of a PDF file with the given title. Raises
// Exception with a German message when the PDF cannot be made.
QByteArray pdf(const ReportDocument &document, const QString &title);

// Writes the document as a PDF file with the given title, readable and
// writable by the user alone, as it holds care data. The file is written
// under a temporary name in the target folder and replaces fileName only
// when complete: on failure an existing file stays as it was and nothing of
// the new one is left. Raises Exception with a German message that says why
// (folder missing, no permission, disk full).
void writePdf(const ReportDocument &document, const QString &fileName, const QString &title);

} // namespace ReportOutput
