/*
 * Turns a laid-out ReportDocument into paint calls, PDF bytes and PDF files. paint draws one
 * page's boxes, lines and texts, scaled from the document's resolution to the device's. paintPages
 * repeats that page by page on a paged device, and pdf drives it into an in-memory PDF writer.
 * writePdf saves those bytes through QSaveFile and turns each failure into an Exception whose
 * German message warumNicht and nichtGespeichert build.
 */
#include "reportoutput.h"

#include "exception.h"
#include "reportdocument.h"
#include "textmeasurer.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStorageInfo>

#include <vector>

using namespace Qt::StringLiterals;

namespace ReportOutput {

namespace {

// Frames and column lines are a quarter millimetre wide.
constexpr double lineWidthMm = 0.25;

// A document font with its ascent, measured once so that texts can be placed on their baseline.
struct PaintFont
{
    QFont font;
    double ascent;
};

// One entry per document font, in the same order, so a primitive's font index points straight into
// the vector.
std::vector<PaintFont> paintFonts(const ReportDocument &document)
{
    std::vector<PaintFont> fonts;
    for (const ReportFont &f : document.fonts()) {
        QFont font = ReportUnits::font(document.fontFamily(), f);
        fonts.push_back({font, QFontMetricsF(font).ascent()});
    }
    return fonts;
}

void paint(QPainter &painter, const ReportDocument &document, const std::vector<PaintFont> &fonts, int page,
           double dpi)
{
    // k converts millimetres to document units, and the scale maps document dots to device dots;
    // with the device at ReportUnits::dpi the scale is 1.
    constexpr double k = ReportUnits::perMm;
    painter.save();
    painter.scale(dpi / ReportUnits::dpi, dpi / ReportUnits::dpi);
    QPen pen(Qt::black, lineWidthMm * k);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    // -1 forces setFont before the first text; after that the font changes only when the next text
    // uses another one.
    int currentFont = -1;
    for (const ReportDocument::Primitive &p : document.page(page)) {
        const QRectF r(p.rect.x() * k, p.rect.y() * k, p.rect.width() * k, p.rect.height() * k);
        switch (p.kind) {
        case ReportDocument::Kind::Box:
            painter.fillRect(r, QColor(p.color));
            break;
        case ReportDocument::Kind::Line:
            // A line's rect runs from its start to its end point, so a vertical line has zero
            // width.
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        case ReportDocument::Kind::Text:
            if (currentFont != p.font) {
                currentFont = p.font;
                painter.setFont(fonts[p.font].font);
            }
            // The rect's top is the text's top; adding the ascent gives the baseline that drawText
            // expects.
            painter.drawText(QPointF(r.x(), r.y() + fonts[p.font].ascent), p.text);
            break;
        }
    }
    painter.restore();
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Why fileName, of size bytes, cannot be written where it was asked for.
QString warumNicht(const QString &fileName, qint64 size)
{
    // The checks run from folder to file to disk and the first one that matches wins; the last
    // message stands when none does.
    const QFileInfo target(fileName);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return u"Der Ordner \"%1\" existiert nicht."_s.arg(nativePath(folder.absoluteFilePath()));
    if (!folder.isDir())
        return u"\"%1\" ist kein Ordner."_s.arg(nativePath(folder.absoluteFilePath()));
    if (target.isDir())
        return u"Unter diesem Namen gibt es bereits einen Ordner."_s;
    if (target.exists() && !target.isWritable())
        return u"Die vorhandene Datei ist schreibgeschützt."_s;
    if (!folder.isWritable())
        return u"In den Ordner \"%1\" darf nicht geschrieben werden."_s.arg(nativePath(folder.absoluteFilePath()));
    const QStorageInfo disk(folder.absoluteFilePath());
    // Compares the free space with the size of the whole PDF, and only where the volume could be
    // queried.
    if (disk.isValid() && disk.bytesAvailable() < size)
        return u"Auf dem Datenträger ist nicht genug Platz."_s;
    if (disk.isValid() && disk.isReadOnly())
        return u"Der Datenträger ist schreibgeschützt."_s;
    return u"Die Datei lässt sich nicht vollständig schreiben."_s;
}

QString nichtGespeichert(const QString &fileName, qint64 size, bool replaces)
{
    const QString name = QFileInfo(fileName).fileName();
    QString text = u"Die PDF-Datei \"%1\" konnte nicht gespeichert werden: %2"_s.arg(name, warumNicht(fileName, size));
    if (replaces)
        text += u"\nDie vorhandene Datei \"%1\" ist unverändert."_s.arg(name);
    return text + u"\n\nBitte einen anderen Ordner oder Dateinamen wählen und erneut versuchen ..."_s;
}

} // namespace

QPageLayout pageLayout(const ReportDocument &document)
{
    const QSizeF paper = document.paperSize();
    // The paper size is taken as landscape when it is wider than high; QPageSize gets the upright
    // size and the layout the orientation, so 297×210 becomes 210×297 in landscape.
    const bool landscape = paper.width() > paper.height();
    return QPageLayout(QPageSize(landscape ? paper.transposed() : paper, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}

void paintPage(QPainter &painter, const ReportDocument &document, int page, double dpi)
{
    paint(painter, document, paintFonts(document), page, dpi);
}

PagesPainted paintPages(QPainter &painter, QPagedPaintDevice &device, const ReportDocument &document, double dpi,
                        const std::function<bool(int page)> &progress)
{
    const std::vector<PaintFont> fonts = paintFonts(document);
    for (int page = 0; page < document.pageCount(); ++page) {
        // progress is asked before every page, the first included, while newPage is only called
        // between pages.
        if (progress && !progress(page))
            return PagesPainted::Stopped;
        if (page > 0 && !device.newPage())
            return PagesPainted::Refused;
        paint(painter, document, fonts, page, dpi);
    }
    return PagesPainted::All;
}

QByteArray pdf(const ReportDocument &document, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // The writer's resolution equals the document's, so paint draws at scale 1.
    writer.setResolution(int(ReportUnits::dpi));
    writer.setPageLayout(pageLayout(document));
    writer.setTitle(title);
    writer.setCreator(u"Vandrel Tessaro"_s);
    QPainter painter;
    bool made = painter.begin(&writer);
    if (made) {
        made = paintPages(painter, writer, document, ReportUnits::dpi) == PagesPainted::All;
        // Once painting has begun, end is always called, and the PDF counts as made only if
        // painting and ending both succeeded.
        made = painter.end() && made;
    }
    if (!made)
        throw Exception(u"Der Bericht lässt sich nicht als PDF aufbereiten.\n\n"
                        "Bitte den Bericht erneut aufrufen und noch einmal versuchen ..."_s);
    return bytes;
}

void writePdf(const ReportDocument &document, const QString &fileName, const QString &title)
{
    const QByteArray bytes = pdf(document, title);
    // Read before writing, so the message can say whether an existing file was kept.
    const bool replaces = QFileInfo(fileName).isFile();
    // The reason is read while a partly written file still takes its room.
    const auto failed = [&] { return Exception(nichtGespeichert(fileName, bytes.size(), replaces)); };

    // Written beside the target and renamed over it only when complete.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw failed();
    // Care data are the user's alone, also where an earlier file was open to
    // others. A file system without owners (a stick, some network drives)
    // refuses this; its own access rules apply there.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write or a failed flush throws before commit; QSaveFile drops its uncommitted
    // temporary file when it is destroyed.
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw failed();
    if (!file.commit())
        throw failed();
}

} // namespace ReportOutput
