/*
 * Exercises the report engine: line breaking by the fixed-pitch measurer, layout of bands into
 * pages, band events, group headers, grown bands with frames and column lines, PDF output, the
 * preview window, printing and failed saves. Most tests build a ReportDefinition on setUpPage's
 * A4-landscape page, feed it through ProgramRecords and lay it out with layout(), whose fixed
 * measurer and print time make layouts of equal data dump alike. Each band is tinted with its own
 * colour, so pieces() can cut a page into band boxes and what follows them. Real files are read
 * through pdfinfo and pdftotext; SmallDisk needs root, or its tests skip.
 */
#include "recordingmessages.h"
#include "report.h"
#include "reportdefinition.h"
#include "reportdocument.h"
#include "reportlayout.h"
#include "reportoutput.h"
#include "reportpreview.h"
#include "reportprinter.h"
#include "scripteddialogs.h"
#include "textmeasurer.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinterInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Millimetre tolerance for positions compared in the layout.
constexpr double eps = 0.01;

// The care plan's page: A4 landscape, 20 mm margin above, 10 mm elsewhere,
// a 30.2 mm page header and a footer of 8.7 + 5.6 mm.
constexpr double topMargin = 20;
constexpr double headerHeight = 30.2;
constexpr double footerHeight = 8.7;
// 210 - 10 - 8.7 - 5.6 = 185.7 mm: the footer sits above its 5.6 mm child and the 10 mm bottom
// margin of the 210 mm high page.
constexpr double footerTop = 210 - 10 - footerHeight - 5.6;
// 20 + 30.2 = 50.2 mm; the body therefore holds 185.7 - 50.2 = 135.5 mm.
constexpr double bodyTop = topMargin + headerHeight;

// Every band gets a background of its own, so each placed piece of a band is
// a box the test can attribute; what the layout emits after a box belongs to it.
const QStringList bandNames{u"Kopf"_s,   u"KopfKind"_s, u"Gruppe"_s, u"Spalten"_s,
                            u"Eintraege"_s, u"Detail"_s, u"Fuss"_s,   u"FussKind"_s};

// Blue is 200 plus the band's index in bandNames: "Detail" at index 5 gives blue 205; a name not
// in the list gives 199, which pieces() maps back to an empty band name.
QColor colour(const QString &band)
{
    return QColor(200, 220, 200 + int(bandNames.indexOf(band)));
}

// Uses the band's own name, so that name must be in bandNames; returns the band so calls can be
// chained.
ReportBand *tinted(ReportBand *band)
{
    band->background = colour(band->name);
    return band;
}

// The page header, page footer and their children; every other band belongs to the body.
bool isPageBand(const QString &band)
{
    return band == "Kopf"_L1 || band == "KopfKind"_L1 || band == "Fuss"_L1 || band == "FussKind"_L1;
}

// Records the test drives, one row of named texts per record.
class ProgramRecords : public ReportRecords
{
public:
    using Row = QHash<QString, QString>;
    explicit ProgramRecords(QList<Row> rows) : m_rows(std::move(rows)) {}
    // Moves to the first row and reports whether there is one; with no rows the report sees no
    // records.
    bool first() override
    {
        m_at = 0;
        return !m_rows.isEmpty();
    }
    // Reports false once the position passes the last row.
    bool next() override { return ++m_at < m_rows.size(); }
    // Before first(), past the last row or for an unknown field the text is empty, since value()
    // returns a default.
    QString text(const QString &field) const override { return m_rows.value(m_at).value(field); }
    // Other records for the next run, as a query read anew gives them.
    void replace(QList<Row> rows)
    {
        // Resets to before the first row, so the next run starts again with first().
        m_rows = std::move(rows);
        m_at = -1;
    }

private:
    QList<Row> m_rows;
    qsizetype m_at = -1;
};

// The report takes ownership; the returned pointer stays usable while the report keeps these
// records, for breakValue lambdas and replace().
ProgramRecords *setRows(ReportDefinition &report, QList<ProgramRecords::Row> rows)
{
    auto records = std::make_unique<ProgramRecords>(std::move(rows));
    ProgramRecords *raw = records.get();
    report.setRecords(std::move(records));
    return raw;
}

// "prefix 1\nprefix 2 ..." as separate paragraphs.
QString numbered(const QString &prefix, int count)
{
    // numbered("Zeile", 3) gives "Zeile 1\nZeile 2\nZeile 3"; a count of 0 gives an empty text.
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << u"%1 %2"_s.arg(prefix).arg(i);
    return lines.join(u'\n');
}

// Builds the page the constants above describe: landscape, margins of 10 mm with 20 mm above, a
// header with a title label and a footer with "Seite", the page number and a child band with one
// small line.
void setUpPage(ReportDefinition &report)
{
    report.orientation = QPageLayout::Landscape;
    report.margins = QMarginsF(10, topMargin, 10, 10);
    ReportBand *header = tinted(report.setPageHeader(u"Kopf"_s, headerHeight));
    header->addLabel(u"TitelLabel"_s, 119.9, 0.8, 60, 5, u"Vandrel"_s, {12, true});
    ReportBand *footer = tinted(report.setPageFooter(u"Fuss"_s, footerHeight));
    footer->addLabel(u"SeiteLabel"_s, 240, 1, 12, 4, u"Seite"_s, {8});
    // Right-aligned, so the number ends at the field's right edge, 255 + 20 = 275 mm, whatever its
    // digits.
    footer->addSystemField(ReportItem::Kind::PageNumber, u"SeiteNr"_s, 255, 1, 20, 4, {8})->alignment =
        Qt::AlignRight;
    tinted(footer->addChild(u"FussKind"_s, 5.6))
        ->addLabel(u"ErstelltLabel"_s, 230, 1, 45, 3, u"Erstellt mit Vandrel Tessaro"_s, {6, false, true});
}

// A band of one wrapping text column 100 mm (50 characters) wide, 4 mm a
// line, growing from 8 mm; framed all round with two column lines.
void addEntries(ReportBand *band)
{
    // The field starts 1 mm inside and is 2 mm shorter than the band, so its text stays inside the
    // frame; the column lines lie 59 and 120.7 mm from the band's left edge.
    tinted(band);
    band->frame = Qt::LeftEdge | Qt::RightEdge | Qt::TopEdge | Qt::BottomEdge;
    band->addField(u"TextMemo"_s, 1, 1, 100, band->height - 2, u"text"_s)->wordWrap = true;
    band->addVerticalLine(u"Linie1"_s, 59.0);
    band->addVerticalLine(u"Linie2"_s, 120.7);
}

ReportDocument layout(ReportDefinition &report)
{
    // A fixed print time keeps dumps identical between layouts, which tests compare text for text.
    const FixedPitchTextMeasurer measurer;
    return layoutReport(report, measurer, QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
}

// The band named by a box's colour, that box, and the primitives drawn after it on the page.
struct Piece
{
    QString band;
    QRectF rect;
    std::vector<const ReportDocument::Primitive *> content;

    // Only text primitives, in drawing order.
    QStringList texts() const
    {
        QStringList result;
        for (const auto *p : content) {
            if (p->kind == ReportDocument::Kind::Text)
                result << p->text;
        }
        return result;
    }
};

// The band pieces of a page in the order they were laid out.
QList<Piece> pieces(const ReportDocument &document, int page)
{
    QList<Piece> result;
    // The pointers point into the document's page, so a piece list must not outlive the document.
    for (const ReportDocument::Primitive &p : document.page(page)) {
        // Each box opens a new piece; the blue part of its colour minus 200 is the index into
        // bandNames.
        if (p.kind == ReportDocument::Kind::Box) {
            const QColor c(p.color);
            result.append({bandNames.value(c.blue() - 200), p.rect, {}});
        } else if (result.isEmpty()) {
            result.append({QString(), QRectF(), {}});
            result.last().content.push_back(&p);
        } else {
            result.last().content.push_back(&p);
        }
    }
    return result;
}

bool inside(const QRectF &inner, const QRectF &outer)
{
    // Normalized first, so a line drawn upwards or leftwards still has a positive size.
    const QRectF r = inner.normalized();
    return r.left() >= outer.left() - eps && r.right() <= outer.right() + eps && r.top() >= outer.top() - eps
        && r.bottom() <= outer.bottom() + eps;
}

QString describe(const Piece &piece)
{
    return u"%1 (%2..%3)"_s.arg(piece.band).arg(piece.rect.top(), 0, 'f', 2).arg(piece.rect.bottom(), 0, 'f', 2);
}

// The first rule of the page a document breaks, or an empty text: page
// header first at the top, footer at one height with "Seite" and the page's
// number, body bands above the footer, no two pieces overlapping, every
// text and line inside its band.
QString pageRuleViolation(const ReportDocument &document)
{
    for (int page = 0; page < document.pageCount(); ++page) {
        const QString where = u"Seite %1: "_s.arg(page + 1);
        const QList<Piece> list = pieces(document, page);
        // The first piece must be the page header at the 20 mm top margin; a page without pieces
        // fails too.
        if (list.isEmpty() || list.first().band != "Kopf"_L1 || qAbs(list.first().rect.top() - topMargin) > eps)
            return where + u"Seitenkopf nicht zuerst oben"_s;
        bool footer = false;
        for (const Piece &piece : list) {
            if (piece.band.isEmpty())
                return where + u"Inhalt ohne Band"_s;
            if (piece.band == "Fuss"_L1) {
                footer = true;
                // The footer must start at 185.7 mm on every page.
                if (qAbs(piece.rect.top() - footerTop) > eps)
                    return where + u"Seitenfuß auf anderer Höhe: "_s + describe(piece);
                // Exactly two texts: "Seite" and the page number counted from 1.
                if (piece.texts() != QStringList{u"Seite"_s, QString::number(page + 1)})
                    return where + u"Seitenfuß zeigt "_s + piece.texts().join(u' ');
            } else if (piece.band == "FussKind"_L1) {
                // The footer's child starts right below the footer, at 185.7 + 8.7 = 194.4 mm.
                if (qAbs(piece.rect.top() - footerTop - footerHeight) > eps)
                    return where + u"Fußzeile auf anderer Höhe: "_s + describe(piece);
            } else if (!isPageBand(piece.band) && piece.rect.bottom() > footerTop + eps) {
                return where + u"Band ragt in den Seitenfuß: "_s + describe(piece);
            }
            for (const auto *p : piece.content) {
                if (!inside(p->rect, piece.rect))
                    return where + u"\"%1\" außerhalb von "_s.arg(p->text) + describe(piece);
            }
        }
        if (!footer)
            return where + u"kein Seitenfuß"_s;
        // Every pair of pieces; touching edges give a zero height or width and are allowed, only a
        // common area wider and higher than eps counts.
        for (qsizetype i = 0; i < list.size(); ++i) {
            for (qsizetype j = i + 1; j < list.size(); ++j) {
                const QRectF overlap = list[i].rect.intersected(list[j].rect);
                if (overlap.height() > eps && overlap.width() > eps)
                    return where + describe(list[i]) + u" überlappt "_s + describe(list[j]);
            }
        }
    }
    // A document without pages gives no violation.
    return {};
}

// The texts of the body bands, page by page, in reading order.
QList<QStringList> bodyTexts(const ReportDocument &document)
{
    // Header and footer texts are left out, so what the records printed can be compared alone.
    QList<QStringList> result;
    for (int page = 0; page < document.pageCount(); ++page) {
        QStringList texts;
        for (const Piece &piece : pieces(document, page)) {
            if (!isPageBand(piece.band))
                texts << piece.texts();
        }
        result << texts;
    }
    return result;
}

QString withoutBlanks(QString text)
{
    // Removes all whitespace, line breaks included, so texts compare whatever line breaking did.
    return text.remove(QRegularExpression(u"\\s"_s));
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Failure gives an empty string, so pdfInfo then reports 0 pages and a 0 by 0 size.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PdfFacts
{
    int pages = 0;
    QSize points;
};

PdfFacts pdfInfo(const QString &file)
{
    const QString info = run(u"pdfinfo"_s, {file});
    PdfFacts facts;
    // Without anchors the first "Pages:" anywhere in the output counts.
    facts.pages = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info).captured(1).toInt();
    const auto size = QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s).match(info);
    facts.points = QSize(qRound(size.captured(1).toDouble()), qRound(size.captured(2).toDouble()));
    return facts;
}

QString pdfPageText(const QString &file, int page)
{
    const QString n = QString::number(page);
    // -f and -l with the same number select one page, counted from 1.
    return run(u"pdftotext"_s, {u"-layout"_s, u"-f"_s, n, u"-l"_s, n, file, u"-"_s});
}

// One page per group: three groups make three pages whatever the fonts.
ProgramRecords *setUpThreePages(ReportDefinition &report, const QString &lastEntry = u"- schläft unruhig"_s)
{
    // newPage puts each group on its own page; breakValue is read per record, so a change of
    // "gruppe" starts a group. The records are returned so a test can replace them.
    setUpPage(report);
    ProgramRecords *records = setRows(report, {{{u"gruppe"_s, u"Ernährung"_s}, {u"text"_s, u"- isst wenig"_s}},
                                               {{u"gruppe"_s, u"Mobilität"_s}, {u"text"_s, u"- Sturzgefahr"_s}},
                                               {{u"gruppe"_s, u"Schlafen"_s}, {u"text"_s, lastEntry}}});
    ReportBand *group = tinted(report.setGroupHeader(u"Gruppe"_s, 7.9));
    group->newPage = true;
    group->breakValue = [records] { return QVariant(records->text(u"gruppe"_s)); };
    group->addField(u"GruppeLabel"_s, 1, 1, 100, 5, u"gruppe"_s, {12, true});
    addEntries(report.setDetail(u"Detail"_s, 8));
    return records;
}

// As many pages as groups, one short entry each.
void setUpPages(ReportDefinition &report, int count)
{
    // The same build as setUpThreePages for any number of groups, where a test needs many pages.
    setUpPage(report);
    QList<ProgramRecords::Row> rows;
    for (int i = 1; i <= count; ++i)
        rows.append({{u"gruppe"_s, u"Gruppe %1"_s.arg(i)}, {u"text"_s, u"- Eintrag der Gruppe %1"_s.arg(i)}});
    ProgramRecords *records = setRows(report, rows);
    ReportBand *group = tinted(report.setGroupHeader(u"Gruppe"_s, 7.9));
    group->newPage = true;
    group->breakValue = [records] { return QVariant(records->text(u"gruppe"_s)); };
    group->addField(u"GruppeLabel"_s, 1, 1, 100, 5, u"gruppe"_s, {12, true});
    addEntries(report.setDetail(u"Detail"_s, 8));
}

QByteArray contents(const QString &file)
{
    QFile f(file);
    // A file that cannot be opened gives empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entries(const QString &folder)
{
    // Hidden and system entries are included, so a leftover temporary file shows; "." and ".." are
    // not.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A folder on a disk of its own of the given size, which a test can fill
// to the last byte. Mounting it needs the administrator; where it cannot be
// mounted, reason() says why.
class SmallDisk
{
public:
    // Each branch leaves either m_mounted true or a reason; mount gets 10 seconds.
    explicit SmallDisk(const QString &size)
    {
        if (!m_dir.isValid()) {
            m_reason = u"no temporary folder"_s;
        } else if (::geteuid() != 0) {
            m_reason = u"mounting a small tmpfs needs root"_s;
        } else {
            QProcess mount;
            // "size=" limits the tmpfs to the given size, such as "1m" or "64k"; the device name
            // only labels the mount.
            mount.start(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size="_s + size, u"vandrel-test"_s, m_dir.path()});
            if (mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0)
                m_mounted = true;
            else
                m_reason = u"mount -t tmpfs refused: "_s + QString::fromLocal8Bit(mount.readAllStandardError());
        }
    }
    // The unmount runs in the destructor body, before m_dir is destroyed and removes the folder.
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(u"umount"_s, {m_dir.path()});
    }

    bool mounted() const { return m_mounted; }
    QString reason() const { return m_reason; }
    QString path() const { return m_dir.path(); }

    // Writes a filler file until the disk refuses another byte.
    void fill() const
    {
        // If the filler cannot be created, nothing is written.
        QFile filler(QDir(m_dir.path()).filePath(u"filler"_s));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        // Writes 512-byte blocks and flushes after each, so a full disk shows up as a short write
        // or a failed flush; the loop stops at the first one.
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_reason;
};

} // namespace

// Each slot builds its own report; the only shared state is the printer output file and the
// working folder, which tests reset with scope guards.
class tst_ReportEngine : public QObject
{
    Q_OBJECT

private slots:
    // columnChars is the column width in characters; wrap false keeps each paragraph on one line
    // however long.
    void lineBreaking_keepsEveryCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columnChars");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("passt") << u"eins zwei"_s << 9 << true << QStringList{u"eins zwei"_s};
        QTest::newRow("bricht an Leerzeichen")
            << u"eins zwei drei vier fünf"_s << 9 << true
            << QStringList{u"eins zwei"_s, u"drei vier"_s, u"fünf"_s};
        // A word longer than the column is cut every 10 characters: 23 letters give 10, 10 and 3.
        QTest::newRow("zu langes Wort zwischen Zeichen")
            << u"Oberschenkelhalsfraktur"_s << 10 << true
            << QStringList{u"Oberschenk"_s, u"elhalsfrak"_s, u"tur"_s};
        // The long word starts a line of its own, and its rest shares the last line with the word
        // after it.
        QTest::newRow("zu langes Wort zwischen Wörtern")
            << u"bei Oberschenkelhalsfraktur links"_s << 10 << true
            << QStringList{u"bei"_s, u"Oberschenk"_s, u"elhalsfrak"_s, u"tur links"_s};
        // "\r\n" counts as one break, and an empty paragraph stays as an empty line.
        QTest::newRow("Zeilenumbrüche bleiben")
            << u"- Problem\n\n--------\r\n- Ressource"_s << 40 << true
            << QStringList{u"- Problem"_s, QString(), u"--------"_s, u"- Ressource"_s};
        QTest::newRow("Umbruch und Absatz")
            << u"eins zwei drei\nvier"_s << 9 << true << QStringList{u"eins zwei"_s, u"drei"_s, u"vier"_s};
        // Leading blanks stay on the first line; "  - eins" is exactly 8 characters.
        QTest::newRow("Einrückung bleibt")
            << u"  - eins zwei"_s << 8 << true << QStringList{u"  - eins"_s, u"zwei"_s};
        QTest::newRow("ohne Umbruch eine Zeile je Absatz")
            << u"eins zwei drei\nvier"_s << 4 << false << QStringList{u"eins zwei drei"_s, u"vier"_s};
    }

    void lineBreaking_keepsEveryCharacter()
    {
        QFETCH(QString, text);
        QFETCH(int, columnChars);
        QFETCH(bool, wrap);
        QFETCH(QStringList, lines);
        // 10 pt: two millimetres a character.
        const FixedPitchTextMeasurer measurer;
        // The width passed is columnChars times 2 mm, so 9 characters give 18 mm.
        QCOMPARE(measurer.lines(text, u"Arial"_s, ReportFont{}, columnChars * 2.0, wrap), lines);
    }

    void pageHeaderFillingThePage_stillEndsWithEveryLine()
    {
        ReportDefinition report;
        setUpPage(report);
        // An organisation name so long that the header leaves no body.
        report.pageHeader()->addLabel(u"OrgNameLabel"_s, 1, 1, 40, 4, numbered(u"Name"_s, 60))->wordWrap = true;
        // The header label holds 60 wrapped paragraphs above a detail band of three lines.
        addEntries(report.setDetail(u"Detail"_s, 8));
        setRows(report, {{{u"text"_s, numbered(u"Zeile"_s, 3)}}});
        const ReportDocument document = layout(report);
        // The layout must end after a few pages, and each of the three detail lines is printed
        // exactly once.
        QVERIFY(document.pageCount() <= 4);
        const QString dump = document.dump();
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(dump.count(u"\"Zeile %1\""_s.arg(i)), 1);
    }

    void grownText_pushesTheTextBelowItDownButNotItsNeighbour()
    {
        ReportDefinition report;
        setUpPage(report);
        // Name and first name are 20 mm wide, 10 characters a line; the place sits in a second
        // column at 30 mm.
        ReportBand *detail = report.setDetail(u"Detail"_s, 12.7);
        detail->addField(u"NameText"_s, 1, 0.8, 20, 4.3, u"name"_s)->wordWrap = true;
        detail->addField(u"VornameText"_s, 1, 6.6, 20, 4.3, u"vorname"_s)->wordWrap = true;
        detail->addField(u"OrtText"_s, 30, 6.6, 20, 4.3, u"ort"_s)->wordWrap = true;
        // The first record's surname has 15 characters and wraps into two lines; all texts of the
        // second record fit on one.
        setRows(report, {{{u"name"_s, u"Kampmann-Rüther"_s}, {u"vorname"_s, u"Ingrid"_s}, {u"ort"_s, u"Lindholz"_s}},
                         {{u"name"_s, u"Graf"_s}, {u"vorname"_s, u"Otto"_s}, {u"ort"_s, u"Hagenbrück"_s}}});
        const ReportDocument document = layout(report);

        // Keyed by text; all texts here differ, so no entry overwrites another.
        QHash<QString, QRectF> at;
        for (const ReportDocument::Primitive &p : document.page(0)) {
            if (p.kind == ReportDocument::Kind::Text)
                at.insert(p.text, p.rect);
        }
        // Two lines of the name: the first name keeps its designed 1.5 mm below the second.
        QVERIFY(at.contains(u"üther"_s));
        // The designed gap: the first name's top at 6.6 mm minus the name's bottom at 0.8 + 4.3 =
        // 5.1 mm gives 1.5 mm.
        QCOMPARE(at[u"Ingrid"_s].top(), at[u"üther"_s].bottom() + 1.5);
        // The place lies in another column and is not pushed; it keeps its designed 6.6 - 0.8 =
        // 5.8 mm below the name's top.
        QCOMPARE(at[u"Lindholz"_s].top(), at[u"Kampmann-R"_s].top() + 5.8);
        // The grown block ends below the pushed text and the next one starts there.
        QVERIFY(at[u"Graf"_s].top() >= at[u"Ingrid"_s].bottom());
        // In the unwrapped second record the first name again sits 5.8 mm below the name.
        QCOMPARE(at[u"Otto"_s].top(), at[u"Graf"_s].top() + 5.8);
    }

    void layout_keepsBandsInsideTheBodyAndEveryLineOnce_data()
    {
        QTest::addColumn<QStringList>("texts");   // one record each
        QTest::addColumn<bool>("printIfEmpty");
        QTest::addColumn<int>("pages");

        // n copies of text, one record each.
        const auto times = [](int n, const QString &text) { return QStringList(qsizetype(n), text); };
        QStringList growing;
        // Records of 1 to 5 lines in turn, so bands of different heights meet the page breaks at
        // varying places.
        for (int i = 0; i < 40; ++i)
            growing << numbered(u"Datensatz %1 Zeile"_s.arg(i), i % 5 + 1);
        // printIfEmpty decides between one page of header and footer and no page at all.
        QTest::newRow("ohne Datensätze") << QStringList() << true << 1;
        QTest::newRow("ohne Datensätze nicht drucken") << QStringList() << false << 0;
        QTest::newRow("ein Datensatz") << QStringList{u"Zeile 1"_s} << true << 1;
        // 16 one-line records take 16 x 8 = 128 mm of the 135.5 mm body.
        QTest::newRow("Seite voll") << times(16, u"kurz"_s) << true << 1;
        // A 17th record needs 136 mm and goes to page 2.
        QTest::newRow("einer mehr als passt") << times(17, u"kurz"_s) << true << 2;
        QTest::newRow("wachsende Bänder") << growing << true << 5;
        // An 80-line record, 4 x 80 + 2 = 322 mm, must be split across pages between short
        // records.
        QTest::newRow("Band länger als eine Seite")
            << times(5, u"davor"_s) + QStringList{numbered(u"Zeile"_s, 80)} + times(5, u"danach"_s) << true << 4;
        // 170 characters without a blank in a 50-character column are cut into 50, 50, 50 and 20.
        QTest::newRow("Wort breiter als die Spalte") << QStringList{QString(170, u'x')} << true << 1;
    }

    void layout_keepsBandsInsideTheBodyAndEveryLineOnce()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, printIfEmpty);
        QFETCH(int, pages);

        ReportDefinition report;
        setUpPage(report);
        report.printIfEmpty = printIfEmpty;
        QList<ProgramRecords::Row> rows;
        for (const QString &text : texts)
            rows.append({{u"text"_s, text}});
        setRows(report, rows);
        addEntries(report.setDetail(u"Detail"_s, 8));

        const ReportDocument document = layout(report);
        QCOMPARE(document.pageCount(), pages);
        const QString violation = pageRuleViolation(document);
        QVERIFY2(violation.isEmpty(), qPrintable(violation));
        QStringList printed;
        for (const QStringList &page : bodyTexts(document))
            printed << page;
        // Every character of the records is printed exactly once across all pages, whitespace
        // aside.
        QCOMPARE(withoutBlanks(printed.join(QString())), withoutBlanks(texts.join(QString())));
        // No printed line exceeds the 50 characters of the 100 mm column.
        for (const QString &line : std::as_const(printed))
            QVERIFY2(line.size() <= 50, qPrintable(line));
    }

    void withoutRecords_printsTheBandsOnce()
    {
        ReportDefinition report;
        setUpPage(report);
        // No setRows: a report without records still prints its detail band once.
        tinted(report.setDetail(u"Detail"_s, 8))->addLabel(u"Einmal"_s, 1, 1, 50, 5, u"Einmal"_s);
        const ReportDocument document = layout(report);
        QCOMPARE(bodyTexts(document), QList<QStringList>{{u"Einmal"_s}});
    }

    void bandEvents_vetoTakesNoSpaceAndAfterPrintRunsOncePerPrintedBand_data()
    {
        QTest::addColumn<QString>("vetoed");   // 'x' refuses the record's band

        QTest::newRow("keiner") << u"............"_s;
        QTest::newRow("jeder zweite") << u"x.x.x.x.x.x."_s;
        QTest::newRow("langer abgelehnt") << u"....x......."_s;
        QTest::newRow("alle") << u"xxxxxxxxxxxx"_s;
    }

    void bandEvents_vetoTakesNoSpaceAndAfterPrintRunsOncePerPrintedBand()
    {
        QFETCH(QString, vetoed);

        // Some records are longer than a page, so split bands count as well.
        QList<ProgramRecords::Row> all, kept;
        for (int i = 0; i < vetoed.size(); ++i) {
            // Every fourth record (0, 4, 8) has 45 lines, 4 x 45 + 2 = 182 mm, more than the 135.5
            // mm body, so it is split.
            const ProgramRecords::Row row{{u"text"_s, numbered(u"Datensatz %1 Zeile"_s.arg(i), i % 4 == 0 ? 45 : 3)},
                                          {u"veto"_s, vetoed.mid(i, 1)}};
            all << row;
            if (vetoed.at(i) != u'x')
                kept << row;
        }
        // Builds the same report for any row list; the counters are passed by pointer so the
        // lambdas count into the test's locals.
        const auto build = [](ReportDefinition &report, const QList<ProgramRecords::Row> &rows, int *asked,
                              int *printed, int *headers, int *footers) {
            setUpPage(report);
            ProgramRecords *records = setRows(report, rows);
            ReportBand *detail = report.setDetail(u"Detail"_s, 8);
            addEntries(detail);
            // Asked for every record; refuses the band when the row's "veto" is "x".
            detail->beforePrint = [records, asked] {
                ++*asked;
                return records->text(u"veto"_s) != "x"_L1;
            };
            detail->afterPrint = [printed] { ++*printed; };
            report.pageHeader()->afterPrint = [headers] { ++*headers; };
            report.pageFooter()->afterPrint = [footers] { ++*footers; };
        };

        int asked = 0, printed = 0, headers = 0, footers = 0;
        ReportDefinition report;
        build(report, all, &asked, &printed, &headers, &footers);
        const ReportDocument document = layout(report);

        // The counts of the reference report are not checked; unused takes them.
        int unused[4] = {};
        ReportDefinition expected;
        build(expected, kept, &unused[0], &unused[1], &unused[2], &unused[3]);
        // With vetoes the layout must equal that of the kept rows alone: a refused band leaves no
        // gap and moves nothing.
        QCOMPARE(document.dump(), layout(expected).dump());
        // Asked once per record, printed once per printed band even when it is split over pages,
        // header and footer once per page.
        QCOMPARE(asked, int(vetoed.size()));
        QCOMPARE(printed, int(kept.size()));
        QCOMPARE(headers, document.pageCount());
        QCOMPARE(footers, document.pageCount());
    }

    void groupHeader_printsOnChangeAndStartsItsPage_data()
    {
        QTest::addColumn<QStringList>("groups");   // of each record
        QTest::addColumn<bool>("newPage");
        QTest::addColumn<QString>("vetoed");       // the group its event refuses
        QTest::addColumn<QString>("pages");        // body texts, pages separated by "|"

        const QStringList aabba{u"A"_s, u"A"_s, u"B"_s, u"B"_s, u"A"_s};
        const QStringList aabc{u"A"_s, u"A"_s, u"B"_s, u"C"_s};
        // Without newPage a group header prints only when the value changes, so A prints again
        // after B.
        QTest::newRow("nur bei Wechsel") << aabba << false << QString() << u"A 1 2 B 3 4 A 5"_s;
        QTest::newRow("neue Seite je Gruppe") << aabc << true << QString() << u"A 1 2 | B 3 | C 4"_s;
        // B's header is refused, so B starts no page and record 3 follows on A's page; C still
        // starts one.
        QTest::newRow("abgelehnte Gruppe beginnt keine Seite") << aabc << true << u"B"_s << u"A 1 2 3 | C 4"_s;
        // A's header is refused, so records 1 and 2 print on the first page without a group line.
        QTest::newRow("erste Gruppe abgelehnt") << aabc << true << u"A"_s << u"1 2 | B 3 | C 4"_s;
    }

    void groupHeader_printsOnChangeAndStartsItsPage()
    {
        QFETCH(QStringList, groups);
        QFETCH(bool, newPage);
        QFETCH(QString, vetoed);
        QFETCH(QString, pages);

        ReportDefinition report;
        setUpPage(report);
        QList<ProgramRecords::Row> rows;
        for (qsizetype i = 0; i < groups.size(); ++i)
            rows.append({{u"gruppe"_s, groups[i]}, {u"text"_s, QString::number(i + 1)}});
        ProgramRecords *records = setRows(report, rows);
        ReportBand *group = tinted(report.setGroupHeader(u"Gruppe"_s, 7.9));
        group->newPage = newPage;
        group->breakValue = [records] { return QVariant(records->text(u"gruppe"_s)); };
        // With vetoed empty no group matches, so none is refused.
        group->beforePrint = [records, vetoed] { return records->text(u"gruppe"_s) != vetoed; };
        group->addField(u"GruppeLabel"_s, 1, 1, 100, 5, u"gruppe"_s, {12, true});
        addEntries(report.setDetail(u"Detail"_s, 8));

        const ReportDocument document = layout(report);
        QStringList perPage;
        for (const QStringList &page : bodyTexts(document))
            perPage << page.join(u' ');
        // Pages are joined with " | ", the texts of a page with blanks, as in "A 1 2 | B 3 | C 4".
        QCOMPARE(perPage.join(u" | "_s), pages);
        const QString violation = pageRuleViolation(document);
        QVERIFY2(violation.isEmpty(), qPrintable(violation));
    }

    void grownBand_frameAndColumnLinesSpanTheGrownHeight_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("firstHeight");   // of the band's first piece

        // One line keeps the 8 mm design height; ten lines take 4 x 10 + 2 = 42 mm.
        QTest::newRow("Entwurfshöhe") << 1 << 8.0;
        QTest::newRow("gewachsen") << 10 << 42.0;
        // Its first piece fills the body (135.5 mm) below the 8 mm record before it.
        QTest::newRow("über Seiten gewachsen") << 80 << 127.5;
    }

    void grownBand_frameAndColumnLinesSpanTheGrownHeight()
    {
        QFETCH(int, lines);
        QFETCH(double, firstHeight);

        ReportDefinition report;
        setUpPage(report);
        // A one-line record before and after the grown one.
        setRows(report, {{{u"text"_s, u"davor"_s}}, {{u"text"_s, numbered(u"Zeile"_s, lines)}}, {{u"text"_s, u"danach"_s}}});
        addEntries(report.setDetail(u"Detail"_s, 8));
        const ReportDocument document = layout(report);
        const QString violation = pageRuleViolation(document);
        QVERIFY2(violation.isEmpty(), qPrintable(violation));

        QList<Piece> grown;
        for (int page = 0; page < document.pageCount(); ++page) {
            for (const Piece &piece : pieces(document, page)) {
                // Detail pieces holding "Zeile" belong to the grown record, one per page it
                // covers.
                if (piece.band == "Detail"_L1 && piece.texts().join(u' ').contains(u"Zeile"_s))
                    grown << piece;
            }
        }
        QVERIFY(!grown.isEmpty());
        // The grown band starts one 8 mm record below the body's top, at 58.2 mm.
        QCOMPARE(grown.first().rect.top(), bodyTop + 8);
        QVERIFY2(qAbs(grown.first().rect.height() - firstHeight) < eps, qPrintable(describe(grown.first())));
        for (const Piece &piece : std::as_const(grown)) {
            const QRectF box = piece.rect;
            QList<double> verticals;
            int horizontals = 0;
            for (const auto *p : piece.content) {
                if (p->kind != ReportDocument::Kind::Line)
                    continue;
                const QRectF line = p->rect.normalized();
                // Vertical lines must run from the piece's top to its bottom; their offset from
                // the piece's left is collected.
                if (qAbs(line.width()) < eps) {
                    QVERIFY2(qAbs(line.top() - box.top()) < eps && qAbs(line.bottom() - box.bottom()) < eps,
                             qPrintable(describe(piece)));
                    verticals << line.left() - box.left();
                } else {
                    // Horizontal lines lie on the top or bottom edge and span the whole piece.
                    QVERIFY(qAbs(line.top() - box.top()) < eps || qAbs(line.top() - box.bottom()) < eps);
                    QVERIFY(qAbs(line.width() - box.width()) < eps);
                    ++horizontals;
                }
            }
            std::sort(verticals.begin(), verticals.end());
            // Four verticals, the frame at 0, the column lines at 59 and 120.7 mm and the frame at
            // the right edge, plus two horizontals: every piece of a split band is framed all
            // round.
            QCOMPARE(verticals.size(), 4);
            QVERIFY(qAbs(verticals[1] - 59.0) < eps && qAbs(verticals[2] - 120.7) < eps);
            QVERIFY(qAbs(verticals[0]) < eps && qAbs(verticals[3] - box.width()) < eps);
            QCOMPARE(horizontals, 2);
        }
    }

    void bandThatFitsAFreshPage_movesWhole_data()
    {
        QTest::addColumn<int>("before");      // one-line records before the long one
        QTest::addColumn<int>("lines");       // of the long one
        QTest::addColumn<int>("firstPage");   // of its lines
        QTest::addColumn<int>("lastPage");

        // The body holds 135.5 mm; one-line records take 8 mm, n lines 4 n + 2.
        QTest::newRow("passt in den Rest") << 5 << 20 << 1 << 1;
        // The row above fits page 1, since 5 records (40 mm) plus 20 lines (82 mm) make 122 mm.
        // Here 12 records take 96 mm and the 82 mm no longer fit, but fit an empty page, so the
        // whole band moves to page 2.
        QTest::newRow("passt nur auf eine neue Seite") << 12 << 20 << 2 << 2;
        // 40 lines need 162 mm, more than any page holds, so the band starts on page 1 under the
        // short records and continues on page 2.
        QTest::newRow("passt auf keine Seite") << 12 << 40 << 1 << 2;
    }

    void bandThatFitsAFreshPage_movesWhole()
    {
        QFETCH(int, before);
        QFETCH(int, lines);
        QFETCH(int, firstPage);
        QFETCH(int, lastPage);

        ReportDefinition report;
        setUpPage(report);
        QList<ProgramRecords::Row> rows(before, ProgramRecords::Row{{u"text"_s, u"kurz"_s}});
        rows.append({{u"text"_s, numbered(u"Zeile"_s, lines)}});
        rows.append({{u"text"_s, u"danach"_s}});
        setRows(report, rows);
        addEntries(report.setDetail(u"Detail"_s, 8));

        const ReportDocument document = layout(report);
        const QString violation = pageRuleViolation(document);
        QVERIFY2(violation.isEmpty(), qPrintable(violation));
        const QList<QStringList> texts = bodyTexts(document);
        int first = 0, last = 0;
        for (int page = 0; page < texts.size(); ++page) {
            if (texts[page].contains(u"Zeile 1"_s))
                first = page + 1;
            if (texts[page].contains(u"Zeile %1"_s.arg(lines)))
                last = page + 1;
        }
        QCOMPARE(first, firstPage);
        QCOMPARE(last, lastPage);
        // What follows goes on right under it.
        QCOMPARE(texts[last - 1].indexOf(u"danach"_s), texts[last - 1].indexOf(u"Zeile %1"_s.arg(lines)) + 1);
    }

    void longEntries_continueUnderPageHeaderWithTheGroupName()
    {
        ReportDefinition report;
        setUpPage(report);
        // 200 lines, 802 mm, make each of the first two groups span several pages.
        const QList<ProgramRecords::Row> rows{{{u"gruppe"_s, u"Ernährung"_s}, {u"text"_s, numbered(u"Zeile"_s, 200)}},
                                              {{u"gruppe"_s, u"Mobilität"_s}, {u"text"_s, numbered(u"Zeile"_s, 200)}},
                                              {{u"gruppe"_s, u"Schlafen"_s}, {u"text"_s, u"Zeile 1"_s}}};
        ProgramRecords *records = setRows(report, rows);
        // A page-header child showing the group's name; disabled at first, so the first page does
        // not show it.
        ReportBand *groupName = tinted(report.pageHeader()->addChild(u"KopfKind"_s, 7.1));
        groupName->enabled = false;
        groupName->frame = Qt::LeftEdge | Qt::RightEdge | Qt::TopEdge | Qt::BottomEdge;
        groupName->addField(u"KopfGruppeLabel"_s, 1, 1, 100, 5, u"gruppe"_s, {12, true});
        ReportBand *group = tinted(report.setGroupHeader(u"Gruppe"_s, 7.9));
        group->newPage = true;
        group->breakValue = [records] { return QVariant(records->text(u"gruppe"_s)); };
        // The group header disables the child before it prints, so a page that starts a group
        // shows only the group header; after it prints the child is enabled, so pages continuing
        // the group repeat its name below the header.
        group->beforePrint = [groupName] {
            groupName->enabled = false;
            return true;
        };
        group->afterPrint = [groupName] { groupName->enabled = true; };
        group->addField(u"GruppeLabel"_s, 1, 1, 100, 5, u"gruppe"_s, {12, true});
        // Column captions under the group header and entries under the captions, each a child of
        // the band before.
        tinted(group->addChild(u"Spalten"_s, 11.1))->addLabel(u"Ueberschrift"_s, 1, 1, 50, 5, u"Probleme"_s);
        addEntries(group->child()->addChild(u"Eintraege"_s, 11.1));

        const ReportDocument document = layout(report);
        const QString violation = pageRuleViolation(document);
        QVERIFY2(violation.isEmpty(), qPrintable(violation));

        QStringList entries;
        QString current;
        for (int page = 0; page < document.pageCount(); ++page) {
            const QList<Piece> list = pieces(document, page);
            const bool startsGroup = std::any_of(list.begin(), list.end(),
                                                 [](const Piece &p) { return p.band == "Gruppe"_L1; });
            // A page with a group header has it right after the page header, as the second piece;
            // its first text becomes the current group.
            if (startsGroup) {
                QVERIFY2(list.value(1).band == "Gruppe"_L1, qPrintable(describe(list.value(1))));
                current = list.value(1).texts().value(0);
            } else {
                // A continuation: the group's name in the grey band, the entries right below.
                QCOMPARE(list.value(1).band, u"KopfKind"_s);
                // The header child sits at the body's top, 50.2 mm, and shows the current group;
                // the entries start 7.1 mm lower, below its height.
                QCOMPARE(list.value(1).rect.top(), bodyTop);
                QCOMPARE(list.value(1).texts(), QStringList{current});
                QCOMPARE(list.value(2).band, u"Eintraege"_s);
                QCOMPARE(list.value(2).rect.top(), bodyTop + 7.1);
            }
            for (const Piece &piece : list) {
                if (piece.band == "Eintraege"_L1)
                    entries << current + u':' + piece.texts().join(u',');
            }
        }
        // The last page belongs to the last group.
        QCOMPARE(current, u"Schlafen"_s);

        QStringList expected, printed;
        // Expected per record: its group, a colon and its lines separated by commas.
        for (const ProgramRecords::Row &row : rows)
            expected << row.value(u"gruppe"_s) + u':' + row.value(u"text"_s).split(u'\n').join(u',');
        // Pieces of one group joined again must give its lines once, in order.
        for (const QString &piece : std::as_const(entries)) {
            const QString group = piece.section(u':', 0, 0);
            if (!printed.isEmpty() && printed.last().startsWith(group + u':'))
                printed.last() += u',' + piece.section(u':', 1);
            else
                printed << piece;
        }
        QCOMPARE(printed, expected);
    }

    void writePdf_landscapePagesCarryTheirTextsInsideTheColumn()
    {
        // Measured with the real fonts, as the program prints.
        ReportDefinition report;
        const QString longEntry = u"- braucht Hilfe beim Waschen am Morgen und am Abend, beim Ankleiden, beim "
                                  "Aufstehen aus dem Bett und beim Gang zur Toilette; Angehörige unterstützen "
                                  "an den Wochenenden, der Pflegedienst kommt dreimal täglich und dokumentiert "
                                  "Hautzustand, Trinkmenge und Stimmung"_s;
        setUpThreePages(report, longEntry);
        // Measured with the installed fonts; the current time is fine, since no dump is compared.
        const FontTextMeasurer measurer;
        const ReportDocument document = layoutReport(report, measurer, QDateTime::currentDateTime());
        // Three groups with newPage give three pages whatever the font widths.
        QCOMPARE(document.pageCount(), 3);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(u"pflegeplan.pdf"_s);
        ReportOutput::writePdf(document, file, u"Pflegeplanung"_s);
        const PdfFacts facts = pdfInfo(file);
        QCOMPARE(facts.pages, 3);
        // 842 by 595 points is A4 landscape.
        QCOMPARE(facts.points, QSize(842, 595));
        const QStringList groups{u"Ernährung"_s, u"Mobilität"_s, u"Schlafen"_s};
        const QStringList entries{u"- isst wenig"_s, u"- Sturzgefahr"_s, longEntry};
        for (int page = 1; page <= 3; ++page) {
            const QString text = pdfPageText(file, page);
            QVERIFY2(text.contains(u"Vandrel"_s), qPrintable(text));
            QVERIFY2(text.contains(groups[page - 1]), qPrintable(text));
            // The long entry wraps, so blanks are removed before comparing.
            QVERIFY2(withoutBlanks(text).contains(withoutBlanks(entries[page - 1])), qPrintable(text));
            QVERIFY2(text.contains(QRegularExpression(u"Seite\\s+%1\\b"_s.arg(page))), qPrintable(text));
            QVERIFY2(text.contains(u"Erstellt mit Vandrel Tessaro"_s), qPrintable(text));
        }

        // The entry's column ends 10 + 1 + 100 mm from the paper's edge; the
        // words left of it are the group's name and the wrapped entry.
        const double columnEnd = 111 / 25.4 * 72;
        // columnEnd is 111 / 25.4 x 72, about 314.6 points; -bbox-layout writes each word of page
        // 3 with its box in points.
        const QString boxes = run(u"pdftotext"_s, {u"-bbox-layout"_s, u"-f"_s, u"3"_s, u"-l"_s, u"3"_s, file, u"-"_s});
        const QRegularExpression word(u"<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\"[^>]*>([^<]*)<"_s);
        int inColumn = 0;
        for (auto it = word.globalMatch(boxes); it.hasNext();) {
            const auto match = it.next();
            // Words starting right of the column end belong to other texts and are skipped.
            if (match.captured(1).toDouble() >= columnEnd)
                continue;
            ++inColumn;
            // A word that starts in the column must end there, with 0.5 point to spare.
            QVERIFY2(match.captured(2).toDouble() <= columnEnd + 0.5,
                     qPrintable(match.captured(3) + u" endet bei "_s + match.captured(2)));
        }
        // More than 30 words checked, so the long entry was really laid out in the column.
        QVERIFY(inColumn > 30);
    }

    void preview_opensOnceAtHundredPercentAndTurnsPages()
    {
        Report report;
        setUpThreePages(report.definition());
        const QString title = u"Vandrel - Vorschau"_s;
        report.preview(title, nullptr);
        ReportPreview *preview = report.previewWindow();
        QVERIFY(preview);
        // Deletes the window if a check returns early; after closing, previewWindow() is null and
        // deleting null does nothing.
        const auto closing = qScopeGuard([&] { delete report.previewWindow(); });
        // Waits for activation, so the key presses below reach the focused widget.
        QVERIFY(QTest::qWaitForWindowActive(preview));

        QCOMPARE(preview->windowTitle(), title);
        QCOMPARE(preview->size(), QSize(1000, 750));
        QCOMPARE(preview->zoomPercent(), 100);
        QCOMPARE(preview->ZoomCombo->currentText(), u"100 %"_s);
        QCOMPARE(preview->SeitenzahlLabel->text(), u"von 3"_s);
        const QList<QWidget *> views = preview->findChildren<QWidget *>();
        const auto view = std::find_if(views.begin(), views.end(),
                                       [](QWidget *w) { return w->accessibleName() == "Seite"_L1; });
        QVERIFY(view != views.end());
        // At 100 % the page view is as wide as the A4 landscape paper at the widget's resolution:
        // at 96 dpi 297 / 25.4 x 96 is about 1122.5, rounded to 1123.
        QCOMPARE((*view)->width(), qRound(297 / 25.4 * (*view)->logicalDpiX()));

        // PageDown and PageUp turn pages wherever the focus is when the window opens.
        const auto press = [&](Qt::Key key) {
            // Sends the key to whichever widget has the focus, or to the preview when none has.
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : preview, key);
        };
        // currentPage counts from 0; a PageDown on the last page stays on page 2.
        press(Qt::Key_PageDown);
        QCOMPARE(preview->currentPage(), 1);
        press(Qt::Key_PageDown);
        press(Qt::Key_PageDown);
        QCOMPARE(preview->currentPage(), 2);
        press(Qt::Key_PageUp);
        QCOMPARE(preview->currentPage(), 1);

        // Each button and the page it must show; "next" on the last page stays there, and the spin
        // box shows the page counted from 1.
        const QList<std::pair<QPushButton *, int>> clicks{{preview->ErsteSeiteBtn, 0},
                                                          {preview->NaechsteSeiteBtn, 1},
                                                          {preview->LetzteSeiteBtn, 2},
                                                          {preview->NaechsteSeiteBtn, 2},
                                                          {preview->VorherigeSeiteBtn, 1}};
        for (const auto &[button, page] : clicks) {
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(preview->currentPage(), page);
            QCOMPARE(preview->SeiteSpin->value(), page + 1);
        }

        // A second preview call reuses the window, so only one preview is visible.
        report.preview(title, nullptr);
        QCOMPARE(report.previewWindow(), preview);
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        QCOMPARE(int(std::count_if(windows.begin(), windows.end(),
                                   [](QWidget *w) { return qobject_cast<ReportPreview *>(w) && w->isVisible(); })),
                 1);

        QTest::mouseClick(preview->SchliessenBtn, Qt::LeftButton);
        // previewWindow() is cleared after closing, possibly only once events are processed, hence
        // QTRY_VERIFY.
        QTRY_VERIFY(!report.previewWindow());
    }

    void preview_requestWhileOpenShowsTheReportAsItRunsNow()
    {
        // Finds the child whose accessible name is "Seite", the page view; null when there is
        // none.
        const auto pageView = [](ReportPreview *preview) {
            const QList<QWidget *> views = preview->findChildren<QWidget *>();
            const auto view = std::find_if(views.begin(), views.end(),
                                           [](QWidget *w) { return w->accessibleName() == "Seite"_L1; });
            return view == views.end() ? nullptr : *view;
        };
        const QList<ProgramRecords::Row> zwei{{{u"gruppe"_s, u"Atmen"_s}, {u"text"_s, u"- Atemnot bei Belastung"_s}},
                                              {{u"gruppe"_s, u"Ruhen"_s}, {u"text"_s, u"- schläft tagsüber"_s}}};
        Report report;
        ProgramRecords *records = setUpThreePages(report.definition());
        report.preview(u"Vandrel - Vorschau"_s, nullptr);
        ReportPreview *preview = report.previewWindow();
        QVERIFY(preview);
        const auto closing = qScopeGuard([&] { delete report.previewWindow(); });
        QTest::mouseClick(preview->LetzteSeiteBtn, Qt::LeftButton);
        // The zoom combo holds the percent as item data; 75 % is chosen to see that a refresh
        // keeps it.
        preview->ZoomCombo->setCurrentIndex(preview->ZoomCombo->findData(75));

        // Meanwhile the report's records are others: two groups now.
        records->replace(zwei);
        // Two groups instead of three; this call must lay the report out anew in the open window.
        report.preview(u"Vandrel - Vorschau"_s, nullptr);
        QCOMPARE(report.previewWindow(), preview);
        const QString dump = preview->document().dump();
        QVERIFY2(dump.contains(u"Atemnot"_s) && !dump.contains(u"Sturzgefahr"_s), qPrintable(dump));
        QCOMPARE(preview->SeitenzahlLabel->text(), u"von 2"_s);
        QCOMPARE(preview->SeiteSpin->maximum(), 2);
        // The refresh returns to the first page and shows 2 pages, but keeps the zoom.
        QCOMPARE(preview->currentPage(), 0);
        QVERIFY(preview->NaechsteSeiteBtn->isEnabled());
        QCOMPARE(preview->zoomPercent(), 75);

        // What the window paints is the new report: a preview opened on it
        // afresh paints the same page.
        Report fresh;
        // A second report with the same two groups, previewed at the same zoom, gives the
        // reference image.
        setUpThreePages(fresh.definition())->replace(zwei);
        fresh.preview(u"Vandrel - Vorschau"_s, nullptr);
        // The unique_ptr owns the second window, so it is deleted at the end.
        const std::unique_ptr<ReportPreview> other(fresh.previewWindow());
        other->ZoomCombo->setCurrentIndex(other->ZoomCombo->findData(75));
        QWidget *shown = pageView(preview);
        QWidget *expected = pageView(other.get());
        QVERIFY(shown && expected);
        QCOMPARE(shown->size(), expected->size());
        // Same size and same pixels in both page views.
        QCOMPARE(shown->grab().toImage(), expected->grab().toImage());
    }

    void preview_printWithoutPrinterTellsAndWritesNothing()
    {
        // Only meaningful without a default printer.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a printer");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString previous = QDir::currentPath();
        // The working folder is the empty temporary one, so any file written to a relative path
        // would show in the listing below; the guard restores the old folder.
        QDir::setCurrent(dir.path());
        const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
        RecordingMessages messages;
        Report report;
        setUpThreePages(report.definition());
        report.preview(u"Vandrel - Vorschau"_s, nullptr);
        const std::unique_ptr<ReportPreview> preview(report.previewWindow());

        QTest::mouseClick(preview->DruckenBtn, Qt::LeftButton);
        // Exactly one message, an error.
        QCOMPARE(messages.kinds, QList<MessageHandler::Kind>{MessageHandler::Kind::Error});
        QVERIFY2(messages.texts.value(0).startsWith(u"Es ist kein Drucker eingerichtet!"_s),
                 qPrintable(messages.texts.value(0)));
        // No file was written.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    }

    void preview_printAndSaveWriteEveryPage()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString printed = dir.filePath(u"gedruckt.pdf"_s);
        const QString saved = dir.filePath(u"gespeichert.pdf"_s);
        // Printing writes into printed, saving into saved, which the scripted file dialog returns.
        ReportPrinter::setOutputFile(printed);
        const auto restore = qScopeGuard([] { ReportPrinter::setOutputFile(QString()); });
        RecordingMessages messages;
        ScriptedDialogs dialogs;
        dialogs.files << saved;
        Report report;
        setUpThreePages(report.definition());
        report.preview(u"Vandrel - Vorschau"_s, nullptr);
        const std::unique_ptr<ReportPreview> preview(report.previewWindow());

        QTest::mouseClick(preview->DruckenBtn, Qt::LeftButton);
        QTest::mouseClick(preview->PdfSpeichernBtn, Qt::LeftButton);
        // Neither printing nor saving raises a message; the dialog is asked once, and its request
        // ends with the PDF filter and suffix.
        QCOMPARE(messages.texts, QStringList());
        QCOMPARE(dialogs.fileRequests.size(), 1);
        QVERIFY2(dialogs.fileRequests[0].endsWith(u"|PDF-Dateien (*.pdf)|pdf"_s), qPrintable(dialogs.fileRequests[0]));

        for (const QString &file : {printed, saved}) {
            const PdfFacts facts = pdfInfo(file);
            QCOMPARE(facts.pages, 3);
            QCOMPARE(facts.points, QSize(842, 595));
        }
        // The printout shows what the saved file shows, line for line.
        for (int page = 1; page <= 3; ++page) {
            const QString text = pdfPageText(printed, page);
            QVERIFY2(text.contains(QRegularExpression(u"Seite\\s+%1\\b"_s.arg(page))), qPrintable(text));
            // Print and saved file carry the same text on every page.
            QCOMPARE(text, pdfPageText(saved, page));
        }
    }

    // The report hands back what it was about with each print that went
    // out: every page, or the pages before the user stopped.
    void print_reportsWhatWentToThePrinter_data()
    {
        // The progress value at which cancel is pressed; -1 means never.
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<QList<bool>>("printed");
        QTest::newRow("every page") << -1 << QList<bool>{true};
        QTest::newRow("stopped on the way") << 1 << QList<bool>{false};
    }

    void print_reportsWhatWentToThePrinter()
    {
        QFETCH(int, stopAt);
        QFETCH(QList<bool>, printed);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ReportPrinter::setOutputFile(dir.filePath(u"gedruckt.pdf"_s));
        const auto restore = qScopeGuard([] { ReportPrinter::setOutputFile(QString()); });
        RecordingMessages messages;
        Report report;
        // Eight groups give eight pages, enough for the cancel to land before the end.
        setUpPages(report.definition(), 8);
        // The subject comes back as the first argument of each printed signal.
        report.setSubject(u"Klient Nr. 7"_s);
        // The progress lets events through while it is shown over a window.
        QWidget fenster;
        fenster.show();
        // Records every printed signal: the subject and whether the print was complete.
        QSignalSpy spy(&report, &Report::printed);
        // Presses "Abbrechen" once the progress shows page stopAt.
        QTimer abbrechen;
        // Cancels any progress dialog that reached stopAt; with interval 0 the timer fires
        // whenever the event loop runs, which it does while the progress is shown.
        connect(&abbrechen, &QTimer::timeout, this, [stopAt] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *progress = qobject_cast<QProgressDialog *>(w); progress && progress->value() >= stopAt)
                    progress->cancel();
            }
        });
        if (stopAt >= 0)
            abbrechen.start(0);

        // print returns true only when every page went out.
        QCOMPARE(report.print(u"Vandrel"_s, &fenster), stopAt < 0);

        QList<bool> complete;
        for (const QList<QVariant> &signal : std::as_const(spy)) {
            QCOMPARE(signal.at(0).toString(), u"Klient Nr. 7"_s);
            complete << signal.at(1).toBool();
        }
        // One signal either way; its second argument tells complete from stopped.
        QCOMPARE(complete, printed);
        // A stopped print tells the user once.
        QCOMPARE(messages.texts.size(), stopAt < 0 ? 0 : 1);
    }

    void preview_saveThatFailsSaysWhyAndLeavesTheExistingFile_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("grund");

        QTest::newRow("Ordner fehlt") << u"weg"_s << u"existiert nicht"_s;
        QTest::newRow("Ordner ist eine Datei") << u"datei"_s << u"ist kein Ordner"_s;
        QTest::newRow("Name ist ein Ordner") << u"ordner"_s << u"gibt es bereits einen Ordner"_s;
        QTest::newRow("Datenträger voll") << u"voll"_s << u"nicht genug Platz"_s;
    }

    void preview_saveThatFailsSaysWhyAndLeavesTheExistingFile()
    {
        QFETCH(QString, fall);
        QFETCH(QString, grund);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        std::unique_ptr<SmallDisk> disk;
        QString folder = dir.path();
        // "weg": the folder is never created.
        if (fall == "weg"_L1) {
            folder = dir.filePath(u"weg"_s);
        } else if (fall == "datei"_L1) {
            folder = dir.filePath(u"datei"_s);
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (fall == "ordner"_L1) {
            // "ordner": a folder carries the target file's name.
            QVERIFY(QDir(dir.path()).mkdir(u"plan.pdf"_s));
        } else {
            // "voll": a 1 MB disk; without root or a working mount the case skips with the reason.
            disk = std::make_unique<SmallDisk>(u"1m"_s);
            if (!disk->mounted())
                QSKIP(qPrintable(disk->reason()));
            folder = disk->path();
        }
        const QString target = QDir(folder).filePath(u"plan.pdf"_s);

        RecordingMessages messages;
        ScriptedDialogs dialogs;
        Report report;
        setUpThreePages(report.definition());
        report.preview(u"Vandrel - Vorschau"_s, nullptr);
        const std::unique_ptr<ReportPreview> preview(report.previewWindow());

        QByteArray before;
        // Only on the small disk: a first save must succeed and write a PDF, then the disk is
        // filled to the last byte.
        if (disk) {
            // A plan saved earlier, and then the disk runs full.
            dialogs.files << target;
            QTest::mouseClick(preview->PdfSpeichernBtn, Qt::LeftButton);
            QCOMPARE(messages.texts, QStringList());
            before = contents(target);
            QVERIFY(before.startsWith("%PDF"));
            disk->fill();
        }
        // Snapshot of the test folder before the failing save.
        const QStringList present = entries(dir.path());

        dialogs.files << target;
        QTest::mouseClick(preview->PdfSpeichernBtn, Qt::LeftButton);
        // One error message, naming the file and the reason, with a hint after a blank line.
        QCOMPARE(messages.kinds, QList<MessageHandler::Kind>{MessageHandler::Kind::Error});
        const QString text = messages.texts.value(0);
        QVERIFY2(text.startsWith(u"Die PDF-Datei \"plan.pdf\" konnte nicht gespeichert werden"_s), qPrintable(text));
        QVERIFY2(text.contains(grund), qPrintable(text));
        QVERIFY2(text.contains(u"\n\nBitte "_s), qPrintable(text));
        // Nothing is left of the failed file, and what was there stays as it was.
        QCOMPARE(entries(dir.path()), present);
        if (disk) {
            // On the full disk only the filler and the earlier file remain, byte for byte, and the
            // message says the file is unchanged.
            QCOMPARE(entries(disk->path()), (QStringList{u"filler"_s, u"plan.pdf"_s}));
            QCOMPARE(contents(target), before);
            QVERIFY2(text.contains(u"unverändert"_s), qPrintable(text));
        }
    }

    void writePdf_fileIsReadableByTheUserOnly_data()
    {
        QTest::addColumn<bool>("vorhanden");
        QTest::newRow("neue Datei") << false;
        QTest::newRow("ersetzt eine für alle lesbare Datei") << true;
    }

    void writePdf_fileIsReadableByTheUserOnly()
    {
        QFETCH(bool, vorhanden);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(u"plan.pdf"_s);
        // An earlier file readable by group and others, whose permissions saving must not keep.
        if (vorhanden) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            QVERIFY(old.write("alter Plan") > 0);
            old.close();
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                    | QFile::ReadOther));
        }
        ReportDefinition report;
        setUpThreePages(report);
        ReportOutput::writePdf(layout(report), file, u"Pflegeplanung"_s);
        QCOMPARE(pdfInfo(file).pages, 3);
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;
        // No group or other permission bit stays set, whether the file is new or replaced.
        QCOMPARE(QFile::permissions(file) & others, QFile::Permissions());
        QVERIFY(QFile::permissions(file) & QFile::ReadOwner);
        // Only the target remains in the folder, so no temporary file is left.
        QCOMPARE(entries(dir.path()), QStringList{u"plan.pdf"_s});
    }

    void preview_printThatFailsOnTheWaySaysSo()
    {
        // A 64 KB disk, filled before printing, so the printout of 120 pages fails; without root
        // the test skips.
        SmallDisk disk(u"64k"_s);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.reason()));
        disk.fill();
        ReportPrinter::setOutputFile(QDir(disk.path()).filePath(u"gedruckt.pdf"_s));
        const auto restore = qScopeGuard([] { ReportPrinter::setOutputFile(QString()); });
        RecordingMessages messages;
        Report report;
        setUpPages(report.definition(), 120);
        report.preview(u"Vandrel - Vorschau"_s, nullptr);
        const std::unique_ptr<ReportPreview> preview(report.previewWindow());

        // Printing from the preview shows one error message.
        QTest::mouseClick(preview->DruckenBtn, Qt::LeftButton);
        QCOMPARE(messages.kinds, QList<MessageHandler::Kind>{MessageHandler::Kind::Error});
        QVERIFY2(messages.texts.value(0).startsWith(u"Der Bericht konnte nicht vollständig gedruckt werden."_s),
                 qPrintable(messages.texts.value(0)));
        // print() called directly also returns false on the full disk.
        QVERIFY(!report.print(u"Vandrel"_s, nullptr));
    }
};

QTEST_MAIN(tst_ReportEngine)
#include "tst_reportengine.moc"
