/*
 * Checks that the spreadsheet list export writes what the list shows, and that it saves, names,
 * protects, logs and hands over its file as expected. init gives every test a fresh care database
 * with three departments, an empty temporary export folder and a parent object that owns every
 * Dataset. Each test opens a dataset, calls ExcelListenExport, and reads the one workbook it left
 * back through a Python openpyxl script into a Workbook. The test then compares cells, cell types,
 * wrapping, row heights and column widths. RecordingMessages and RecordingDesktop, created at the
 * top of each test, collect the messages shown and the URLs handed to the desktop.
 */
#include "Sitzung.h"
#include "dataset.h"
#include "listenexport.h"
#include "protokollzeilen.h"
#include "recordingdesktop.h"
#include "recordingmessages.h"
#include "testdatabases.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// A workbook as a spreadsheet program reads it: the cells of the first sheet
// by name ("B4"), whether each is a text cell and whether it wraps its lines.
struct Workbook
{
    // Number of worksheets, which is also 0 when the reader failed, because readWorkbook then
    // returns a default Workbook.
    int sheets = 0;
    // True when the workbook's active sheet has the same title as its first sheet.
    bool firstSheetActive = false;
    // Cell name to value as text; cells whose value openpyxl reports as None are absent, so empty
    // cells never appear here.
    QMap<QString, QString> texts;
    // Names of cells whose openpyxl data type is anything other than "s" (string), such as a
    // number or a date.
    QStringList notText;
    // Names of cells whose alignment has wrap_text set.
    QStringList wrapped;
    QMap<int, double> rowHeights;         // rows of their own height
    QMap<QString, double> columnWidths;   // columns of their own width
};

// The cells a list of rows gives from row startRow on, by name, without the
// empty ones.
QMap<QString, QString> cellsOf(const QList<QStringList> &rows, int startRow)
{
    // Column letters are 'A' plus the column index, so the single letters A to Z cover the first
    // 26 columns. For example, rows {{"x", "", "y"}} with startRow 3 give A3 = "x" and C3 = "y",
    // and B3 is skipped because it is empty.
    QMap<QString, QString> cells;
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            if (!rows[r][c].isEmpty())
                cells.insert(QChar(u'A' + c) + QString::number(startRow + r), rows[r][c]);
        }
    }
    return cells;
}

// The cells of one row.
QMap<QString, QString> cellsInRow(const QMap<QString, QString> &cells, int row)
{
    // Captures the digits after the letters, so "B14" gives row 14; a key that does not match
    // gives an empty capture, which toInt turns into 0 and no row matches.
    static const QRegularExpression name(uR"(^[A-Z]+(\d+)$)"_s);
    QMap<QString, QString> inRow;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        if (name.match(it.key()).captured(1).toInt() == row)
            inRow.insert(it.key(), it.value());
    }
    return inRow;
}

// Debian's interpreter, where the package python3-openpyxl puts its reader,
// before any other.
QString python()
{
    // With a path list, findExecutable searches only /usr/bin; when that finds nothing, the search
    // falls back to the PATH.
    const QString debian = QStandardPaths::findExecutable(u"python3"_s, {u"/usr/bin"_s});
    return debian.isEmpty() ? QStandardPaths::findExecutable(u"python3"_s) : debian;
}

// Reads the workbook with openpyxl, as a spreadsheet program would.
Workbook readWorkbook(const QString &path)
{
    // Loads the file named by argv[1] and lists each non-empty cell of the first sheet with its
    // coordinate, value, data type and wrap flag. It adds the row heights that are set and the
    // column widths marked customWidth, and prints all of it as one JSON object; default=str turns
    // dates into strings.
    static const QString script = uR"(
import json, sys
import openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
cells = [[c.coordinate, c.value, c.data_type, bool(c.alignment.wrap_text)]
         for row in sheet.iter_rows() for c in row if c.value is not None]
heights = {r: d.height for r, d in sheet.row_dimensions.items() if d.height}
widths = {c: d.width for c, d in sheet.column_dimensions.items() if d.customWidth}
print(json.dumps({"sheets": len(book.worksheets), "active": book.active.title == sheet.title,
                  "cells": cells, "heights": heights, "widths": widths}, default=str))
)"_s;
    QProcess process;
    // The script is passed with -c, so the workbook path arrives as sys.argv[1].
    process.start(python(), {u"-c"_s, script, path});
    Workbook book;
    // On a timeout of 60 s or a non-zero exit, the reader's errors are logged and an empty
    // Workbook is returned, so the test's later comparisons are what fail.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning("%s", process.readAllStandardError().constData());
        return book;
    }
    // Output that is not valid JSON gives an empty object, and every field then keeps its default.
    const QJsonObject result = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    book.sheets = result.value(u"sheets"_s).toInt();
    book.firstSheetActive = result.value(u"active"_s).toBool();
    const QJsonArray cells = result.value(u"cells"_s).toArray();
    for (const QJsonValue &value : cells) {
        const QJsonArray cell = value.toArray();
        const QString name = cell.at(0).toString();
        // toVariant().toString() also turns numeric JSON values into text, so texts holds every
        // cell; the type check below tells them apart.
        book.texts.insert(name, cell.at(1).toVariant().toString());
        if (cell.at(2).toString() != u"s"_s)
            book.notText << name;
        if (cell.at(3).toBool())
            book.wrapped << name;
    }
    const QJsonObject heights = result.value(u"heights"_s).toObject();
    // JSON object keys are always strings, so the row numbers are turned back into ints.
    for (auto it = heights.begin(); it != heights.end(); ++it)
        book.rowHeights.insert(it.key().toInt(), it.value().toDouble());
    const QJsonObject widths = result.value(u"widths"_s).toObject();
    for (auto it = widths.begin(); it != widths.end(); ++it)
        book.columnWidths.insert(it.key(), it.value().toDouble());
    return book;
}

} // namespace

class tst_ListenExport : public QObject
{
    Q_OBJECT

private:
    // Replaced in each init, and once more inside the employee test.
    std::unique_ptr<TestDatabases> db;
    std::unique_ptr<QTemporaryDir> out;
    // Parent of every Dataset the tests create, so resetting it deletes them all.
    std::unique_ptr<QObject> owner;
    // The three Dataset pointers are owned by owner and dangle after cleanup until the next init
    // sets them again.
    Dataset *departments = nullptr;
    Dataset *searchEmployee = nullptr;
    Dataset *searchDepartment = nullptr;

    // Written to cell A1 and used as the start of the exported file's name.
    const QString title = u"Aktuelle Abteilungen-Liste"_s;

    // The windows' rule for audit ids: the employee's login name, the id's
    // digits when there is no such employee.
    GetTextHook loginName()
    {
        // Reuses one parameterised dataset for each call: it closes it, binds the id, reopens it
        // and closes it again afterwards. An id with no employee, such as 99 in department 2,
        // falls back to Dataset::formatValue(id), which the expected rows show as "99".
        return [this](const QVariant &id) {
            searchEmployee->close();
            searchEmployee->setParam(u"id"_s, id.toLongLong());
            searchEmployee->open();
            const QString text = searchEmployee->isEmpty() ? Dataset::formatValue(id)
                                                           : searchEmployee->asText(u"ma_prog_name"_s);
            searchEmployee->close();
            return text;
        };
    }

    GetTextHook departmentName()
    {
        // Same pattern as loginName, looking up abt_name in tbl_abteilungen.
        return [this](const QVariant &id) {
            searchDepartment->close();
            searchDepartment->setParam(u"id"_s, id.toLongLong());
            searchDepartment->open();
            const QString text = searchDepartment->isEmpty() ? Dataset::formatValue(id)
                                                             : searchDepartment->asText(u"abt_name"_s);
            searchDepartment->close();
            return text;
        };
    }

    static GetTextHook wholeText()
    {
        // Gives the stored value as plain text, with its line breaks kept.
        return [](const QVariant &v) { return v.toString(); };
    }

    void openLookups()
    {
        // Binds to db->care, so this must run after db is set; the employee test calls it again
        // after replacing db.
        searchEmployee = new Dataset(db->care.get(), owner.get());
        searchEmployee->setSql(u"select * from tbl_mitarbeiter\nwhere ma_id = :id ;"_s);
        searchDepartment = new Dataset(db->care.get(), owner.get());
        searchDepartment->setSql(u"select * from tbl_abteilungen\nwhere abt_id = :id ;"_s);
    }

    // Every file in the export folder, hidden ones included.
    QStringList filesInFolder(const QString &folder) const
    {
        // Hidden and System are included so that dot-files, such as half-written .vandrel-export-…
        // workbooks, are counted too.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    // The one workbook an export left in the folder, read back.
    Workbook exportedWorkbook()
    {
        // Exactly one file is expected; otherwise the files found are logged and an empty Workbook
        // is returned.
        const QStringList files = filesInFolder(out->path());
        if (files.size() != 1) {
            qWarning("%s", qPrintable(u"Statt einer Datei: "_s + files.join(u", "_s)));
            return {};
        }
        return readWorkbook(QDir(out->path()).filePath(files.first()));
    }

    QString stem(const QDateTime &time) const
    {
        // The time is formatted as yyyy-MM-dd HH-mm-ss, with hyphens between hour, minute and
        // second, matching the pattern that export_handsTheFileToTheDesktop checks.
        return title + u' ' + time.toString(u"yyyy-MM-dd HH-mm-ss"_s);
    }

private slots:
    // The rows from TestBackends::addRows are global data, so every test runs once per row.
    void initTestCase_data() { TestBackends::addRows(); }

    void initTestCase()
    {
        // Fails the whole run early when openpyxl cannot be imported, because every workbook check
        // depends on it.
        QProcess process;
        process.start(python(), {u"-c"_s, u"import openpyxl"_s});
        QVERIFY2(process.waitForFinished(60000) && process.exitCode() == 0,
                 "The workbooks are read back with openpyxl: apt-get install python3-openpyxl");
    }

    void init()
    {
        db = std::make_unique<TestDatabases>();
        out = std::make_unique<QTemporaryDir>();
        owner = std::make_unique<QObject>();
        // Department 1 has a remark split by \n and is entered by employee 1. Department 2 has a
        // \r\n remark and the employee id 99, which shows as "99". Department 3 has NULL in every
        // optional column.
        TestDatabases::run(*db->care,
            u"insert into tbl_abteilungen (abt_id, abt_name, abt_ort, abt_telefon_1, abt_bemerkung, abt_erfasst_von) values "
            "(1, 'Ambulanter Dienst', 'Bielefeld', '0521 100', 'Zeile 1\nZeile 2', 1), "
            "(2, 'Tagespflege', 'Herford', '05221 200', 'Zeile A\r\nZeile B', 99), "
            "(3, 'Wohnbereich Nord', NULL, NULL, NULL, NULL)"_s);
        // Must come before the setGetText calls, because the loginName hook reads searchEmployee
        // through this when it runs.
        openLookups();
        // Ordering by abt_name gives the query order Ambulanter Dienst, Tagespflege, Wohnbereich
        // Nord.
        departments = new Dataset(db->care.get(), owner.get());
        departments->setSql(u"select * from tbl_abteilungen\norder by abt_name ;"_s);
        // A hidden field between visible ones and one after the last visible one.
        departments->setFields({FieldDef(u"abt_name"_s, u"Abt. Name"_s, 15),
                                FieldDef(u"abt_id"_s, u"Abt. ID"_s, 5, false),
                                FieldDef(u"abt_ort"_s, u"Abt. Ort"_s, 15),
                                FieldDef(u"abt_bemerkung"_s, u"Abt. Bemerkung"_s, 50),
                                FieldDef(u"abt_erfasst_von"_s, u"erfasst von"_s),
                                FieldDef(u"abt_telefon_1"_s, u"Abt. Telefon 1"_s, 15, false)});
        departments->setGetText(u"abt_bemerkung"_s, wholeText());
        departments->setGetText(u"abt_erfasst_von"_s, loginName());
    }

    // Deleting owner first removes the datasets while their database still exists; db goes last.
    void cleanup()
    {
        owner.reset();
        out.reset();
        db.reset();
    }

    void export_writesCellsAsTheListShowsThem_data()
    {
        // An empty sort leaves the query order; the text is otherwise passed to setSort as it
        // stands.
        QTest::addColumn<QString>("sort");
        // moveFrom and moveTo go to moveField, and 0 to 0 leaves the columns in place.
        QTest::addColumn<int>("moveFrom");
        QTest::addColumn<int>("moveTo");
        // The expected cells from row 3 on, which cellsOf turns into names.
        QTest::addColumn<QList<QStringList>>("rows");

        // The hidden abt_id leaves column B empty, while the hidden telephone after the last
        // visible field adds no column, so the list spans A to E.
        const QStringList header{u"Abt. Name"_s, {}, u"Abt. Ort"_s, u"Abt. Bemerkung"_s, u"erfasst von"_s};
        const QStringList ambulant{u"Ambulanter Dienst"_s, {}, u"Bielefeld"_s, u"Zeile 1\nZeile 2"_s, u"admin"_s};
        // A line break written on Windows is one break in the cell.
        const QStringList tagespflege{u"Tagespflege"_s, {}, u"Herford"_s, u"Zeile A\nZeile B"_s, u"99"_s};
        // NULL values give empty cells, which cellsOf and the reader both leave out.
        const QStringList nord{u"Wohnbereich Nord"_s, {}, {}, {}, {}};
        QTest::newRow("query order") << QString() << 0 << 0
                                     << QList<QStringList>{header, ambulant, tagespflege, nord};
        // Sorting by town ascending puts Wohnbereich Nord first, because its town is NULL.
        QTest::newRow("title click ascending") << u"abt_ort ASC"_s << 0 << 0
                                               << QList<QStringList>{header, nord, ambulant, tagespflege};
        QTest::newRow("title click descending") << u"abt_ort DESC"_s << 0 << 0
                                                << QList<QStringList>{header, tagespflege, ambulant, nord};
        // Moving field 2 (abt_ort) to place 0 shifts the name and the hidden id one column right,
        // so the empty column becomes C.
        QTest::newRow("town dragged to the first place")
            << QString() << 2 << 0
            << QList<QStringList>{{u"Abt. Ort"_s, u"Abt. Name"_s, {}, u"Abt. Bemerkung"_s, u"erfasst von"_s},
                                  {u"Bielefeld"_s, u"Ambulanter Dienst"_s, {}, u"Zeile 1\nZeile 2"_s, u"admin"_s},
                                  {u"Herford"_s, u"Tagespflege"_s, {}, u"Zeile A\nZeile B"_s, u"99"_s},
                                  {{}, u"Wohnbereich Nord"_s, {}, {}, {}}};
    }

    void export_writesCellsAsTheListShowsThem()
    {
        QFETCH(QString, sort);
        QFETCH(int, moveFrom);
        QFETCH(int, moveTo);
        QFETCH(QList<QStringList>, rows);
        RecordingMessages messages;
        RecordingDesktop desktop;
        // The dataset is opened before setSort and moveField are applied.
        departments->open();
        if (!sort.isEmpty())
            departments->setSort(sort);
        departments->moveField(moveFrom, moveTo);

        // Writes into the test's temporary folder rather than the default export folder.
        ExcelListenExport(departments, title, out->path());

        QCOMPARE(messages.texts, QStringList());
        const Workbook book = exportedWorkbook();
        QCOMPARE(book.sheets, 1);
        QVERIFY(book.firstSheetActive);
        // The header starts at row 3 after the title in A1, so row 2 stays empty.
        QMap<QString, QString> expected = cellsOf(rows, 3);
        expected.insert(u"A1"_s, title);
        QCOMPARE(book.texts, expected);
        // Digits and towns stay texts, as the list shows them. Every column
        // is wide enough for its lines; only a remark of several lines wraps,
        // in a row tall enough to show them.
        QCOMPARE(book.notText, QStringList());
        // multiLine and tallRows collect the cells with more than one line and their rows, in the
        // map's key order.
        QStringList multiLine;
        QList<int> tallRows;
        // Each line of a non-title cell must fit its column's width, capped at 80. For example,
        // "Zeile 1\nZeile 2" in D4 has 7-character lines and needs width 7 or more; because it has
        // two lines, row 4 must also be at least 30 high.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QStringList lines = it.value().split(u'\n');
            if (it.key() != u"A1"_s) {
                for (const QString &line : lines)
                    QVERIFY2(book.columnWidths.value(it.key().left(1)) >= std::min<qsizetype>(line.size(), 80),
                             qPrintable(it.key()));
            }
            if (lines.size() < 2)
                continue;
            multiLine << it.key();
            // mid(1) works here only because every column in this list is a single letter.
            const int row = it.key().mid(1).toInt();
            tallRows << row;
            QVERIFY2(book.rowHeights.value(row) >= lines.size() * 15.0, qPrintable(it.key()));
        }
        // Only the multi-line cells wrap, and only their rows get a height of their own.
        QCOMPARE(book.wrapped, multiLine);
        QCOMPARE(book.rowHeights.keys(), tallRows);
        // The walk ends on the last record of the list's order, which stays.
        QCOMPARE(departments->currentRow(), departments->recordCount() - 1);
        QCOMPARE(departments->sort(), sort);
    }

    void export_employeesListLeavesPasswordAndHiddenColumnsEmpty()
    {
        // Replaces the database with the seeded one that includes employees, so the lookups are
        // created again against it.
        db = std::make_unique<TestDatabases>(true);
        openLookups();
        RecordingMessages messages;
        RecordingDesktop desktop;
        auto *employees = new Dataset(db->care.get(), owner.get());
        employees->setSql(u"select * from tbl_mitarbeiter\norder by ma_name, ma_vorname, ma_plz, ma_strasse ;"_s);
        // Hidden ma_kennwort and ma_prog_berechtigung sit at places 6 and 7, leaving F and G
        // empty; hidden ma_id is last and would fall into Z.
        employees->setFields({
            FieldDef(u"ma_abt"_s, u"Abt."_s), FieldDef(u"ma_anrede"_s, u"Anrede"_s, 7),
            FieldDef(u"ma_name"_s, u"Name"_s, 25), FieldDef(u"ma_vorname"_s, u"Vorname"_s, 20),
            FieldDef(u"ma_prog_name"_s, u"Anmelde-Name"_s, 20), FieldDef(u"ma_kennwort"_s, u"Kennwort"_s, 10, false),
            FieldDef(u"ma_prog_berechtigung"_s, u"Prog.-Berechtigung"_s, 0, false), FieldDef(u"ma_hdz"_s, u"HDZ"_s, 5),
            FieldDef(u"ma_geburtstag"_s, u"Geburtstag"_s, 10), FieldDef(u"ma_strasse"_s, u"Strasse"_s, 20),
            FieldDef(u"ma_plz"_s, u"PLZ"_s, 5), FieldDef(u"ma_ort"_s, u"Ort"_s, 25),
            FieldDef(u"ma_telefon_1"_s, u"Telefon 1"_s, 15), FieldDef(u"ma_telefon_2"_s, u"Telefon 2"_s, 15),
            FieldDef(u"ma_mobil_1"_s, u"Mobil 1"_s, 15), FieldDef(u"ma_mobil_2"_s, u"Mobil 2"_s, 15),
            FieldDef(u"ma_fax_1"_s, u"Fax 1"_s, 15), FieldDef(u"ma_fax_2"_s, u"Fax 2"_s, 15),
            FieldDef(u"ma_email_1"_s, u"Email 1"_s, 25), FieldDef(u"ma_email_2"_s, u"Email 2"_s, 25),
            FieldDef(u"ma_bemerkung"_s, u"Bermerkung"_s, 50), FieldDef(u"ma_geaendert_von"_s, u"geändert von"_s, 15),
            FieldDef(u"ma_geaendert_am"_s, u"geändert am"_s), FieldDef(u"ma_erfasst_von"_s, u"erfasst von"_s, 15),
            FieldDef(u"ma_erfasst_am"_s, u"erfasst am"_s), FieldDef(u"ma_id"_s, {}, 0, false)});
        employees->setGetText(u"ma_abt"_s, departmentName());
        employees->setGetText(u"ma_bemerkung"_s, wholeText());
        employees->setGetText(u"ma_geaendert_von"_s, loginName());
        employees->setGetText(u"ma_erfasst_von"_s, loginName());
        employees->open();

        ExcelListenExport(employees, u"Aktuelle Mitarbeiter-Liste"_s, out->path());

        QCOMPARE(messages.texts, QStringList());
        const Workbook book = exportedWorkbook();
        const QStringList header{u"Abt."_s, u"Anrede"_s, u"Name"_s, u"Vorname"_s, u"Anmelde-Name"_s, {}, {},
                                 u"HDZ"_s, u"Geburtstag"_s, u"Strasse"_s, u"PLZ"_s, u"Ort"_s, u"Telefon 1"_s,
                                 u"Telefon 2"_s, u"Mobil 1"_s, u"Mobil 2"_s, u"Fax 1"_s, u"Fax 2"_s, u"Email 1"_s,
                                 u"Email 2"_s, u"Bermerkung"_s, u"geändert von"_s, u"geändert am"_s,
                                 u"erfasst von"_s, u"erfasst am"_s};
        // The header row is compared in full, and Y3 must read "erfasst am", the 25th visible
        // place.
        QCOMPARE(cellsInRow(book.texts, 3), cellsOf({header}, 3));
        QCOMPARE(book.texts.value(u"Y3"_s), u"erfasst am"_s);

        // Data rows run from 4 to 3 plus the record count, which is 7 in the seeded database.
        const int last = 3 + employees->recordCount();
        QCOMPARE(employees->recordCount(), 7);
        int schulz = 0;
        for (int row = 4; row <= last; ++row) {
            // F, G and Z must stay empty in every data row.
            for (const QString &column : {u"F"_s, u"G"_s, u"Z"_s})
                QVERIFY2(!book.texts.contains(column + QString::number(row)), qPrintable(column));
            // Finds Schulz's row, because the name order decides where it lands.
            if (book.texts.value(u"C%1"_s.arg(row)) == u"Schulz"_s)
                schulz = row;
        }
        // Nothing may be written after the last record.
        QVERIFY(!book.texts.contains(u"A%1"_s.arg(last + 1)));

        // No stored password check value reaches any cell.
        QSqlQuery stored(db->care->database());
        // Every stored ma_kennwort must be non-empty, and no cell text may contain it.
        QVERIFY(stored.exec(u"select ma_kennwort from tbl_mitarbeiter"_s));
        while (stored.next()) {
            const QString hash = stored.value(0).toString();
            QVERIFY(!hash.isEmpty());
            for (const QString &text : std::as_const(book.texts))
                QVERIFY(!text.contains(hash));
        }

        QVERIFY(schulz > 0);
        // Empty entries are hidden columns or fields without a value; the birthday and entry time
        // are expected as formatted text.
        const QList<QStringList> expected{{u"Wohnbereich Sonnenhof"_s, u"Frau"_s, u"Schulz"_s, u"Martina"_s,
                                           u"mschulz"_s, {}, {}, u"MS"_s, u"14.05.1978"_s, u"Ahornweg 3"_s,
                                           u"32760"_s, u"Hagenbrück"_s, u"05247 31984"_s, {}, u"0170 4418273"_s,
                                           {}, {}, {}, u"m.schulz@example.org"_s, {},
                                           u"Wohnbereichsleitung Sonnenhof"_s, {}, {}, u"admin"_s,
                                           u"03.03.2025 10:00:00"_s}};
        QCOMPARE(cellsInRow(book.texts, schulz), cellsOf(expected, schulz));
        QCOMPARE(book.notText, QStringList());
    }

    void export_emptyDatasetWritesTitleAndHeaderOnly()
    {
        RecordingMessages messages;
        RecordingDesktop desktop;
        // With every department deleted, the export still writes the title and header and hands
        // the file to the desktop.
        TestDatabases::run(*db->care, u"delete from tbl_abteilungen"_s);
        departments->open();

        ExcelListenExport(departments, title, out->path());

        QCOMPARE(messages.texts, QStringList());
        QMap<QString, QString> expected = cellsOf(
            {{u"Abt. Name"_s, {}, u"Abt. Ort"_s, u"Abt. Bemerkung"_s, u"erfasst von"_s}}, 3);
        expected.insert(u"A1"_s, title);
        QCOMPARE(exportedWorkbook().texts, expected);
        QCOMPARE(desktop.urls.size(), 1);
    }

    void export_storesTheRecordBeingEditedFirst()
    {
        RecordingMessages messages;
        RecordingDesktop desktop;
        departments->open();
        // The town is changed but not posted; the export must post it first, so C4 (Ambulanter
        // Dienst, id 1) shows it, the state returns to Browse, and the table stores it.
        departments->edit();
        departments->setValue(u"abt_ort"_s, u"Gütersloh"_s);

        ExcelListenExport(departments, title, out->path());

        QCOMPARE(messages.texts, QStringList());
        QCOMPARE(exportedWorkbook().texts.value(u"C4"_s), u"Gütersloh"_s);
        QCOMPARE(departments->state(), Dataset::State::Browse);
        QCOMPARE(TestDatabases::scalar(*db->care, u"select abt_ort from tbl_abteilungen where abt_id = 1"_s).toString(),
                 u"Gütersloh"_s);
    }

    void export_handsTheFileToTheDesktop_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("spreadsheet program opens it") << true;
        QTest::newRow("no program opens it") << false;
    }

    void export_handsTheFileToTheDesktop()
    {
        QFETCH(bool, opened);
        RecordingMessages messages;
        RecordingDesktop desktop;
        // Whether the recorded desktop reports that a program opened the URL.
        desktop.answer = opened;
        departments->open();

        ExcelListenExport(departments, title, out->path());

        const QStringList files = filesInFolder(out->path());
        QCOMPARE(files.size(), 1);
        // The file is named after the title and the time, with a .xlsx suffix.
        static const QRegularExpression name(
            uR"(^Aktuelle Abteilungen-Liste \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.xlsx$)"_s);
        QVERIFY2(name.match(files.first()).hasMatch(), qPrintable(files.first()));
        const QString path = QDir(out->path()).filePath(files.first());
        QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
        // Care data: the workbook is for the user's eyes only.
        QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        if (opened) {
            QCOMPARE(messages.texts, QStringList());
        } else {
            // When no program opens it, exactly one information message names the saved path.
            QCOMPARE(messages.kinds, QList<MessageHandler::Kind>{MessageHandler::Kind::Information});
            QCOMPARE(messages.texts.first(),
                     u"Die Liste ist gespeichert, aber kein Tabellenprogramm hat sie geöffnet.\n\n"
                     "Bitte die Datei mit LibreOffice Calc öffnen:\n"_s + path);
        }
    }

    void export_neverReplacesAnExistingFile()
    {
        RecordingMessages messages;
        RecordingDesktop desktop;
        departments->open();
        // Earlier lists of this second and the next ones are in the folder.
        const QDateTime now = QDateTime::currentDateTime();
        QStringList earlier;
        // Pre-creates files under the names for this second and the next two, so the export cannot
        // use any of them even if the clock ticks during the run.
        for (int s = 0; s < 3; ++s) {
            const QString path = QDir(out->path()).filePath(stem(now.addSecs(s)) + u".xlsx"_s);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("frueher");
            earlier << path;
        }

        ExcelListenExport(departments, title, out->path());

        QCOMPARE(messages.texts, QStringList());
        for (const QString &path : std::as_const(earlier)) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("frueher"));
        }
        QCOMPARE(desktop.urls.size(), 1);
        const QString written = desktop.urls.first().toLocalFile();
        QVERIFY2(!earlier.contains(written), qPrintable(written));
        // The written file must carry the " (2)" suffix, the earlier files must keep "frueher" as
        // their content, and the folder must hold four files in all.
        QVERIFY2(written.endsWith(u" (2).xlsx"_s), qPrintable(written));
        QCOMPARE(readWorkbook(written).texts.value(u"A1"_s), title);
        QCOMPARE(filesInFolder(out->path()).size(), 4);
    }

    void export_removesWorkbooksLeftHalfWritten()
    {
        RecordingMessages messages;
        RecordingDesktop desktop;
        const QDir dir(out->path());
        const QDateTime now = QDateTime::currentDateTime();
        // Two leftover temporary workbooks, dated 7200 s and 60 s back; only the old one may be
        // removed.
        for (const auto &[name, age] : {std::pair{u".vandrel-export-Alt123.xlsx"_s, 7200},
                                        std::pair{u".vandrel-export-Neu123.xlsx"_s, 60}}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Pflegedaten");
            // Flushing before setFileTime means the buffered data is written now and cannot change
            // the modification time afterwards.
            QVERIFY(file.flush());
            QVERIFY(file.setFileTime(now.addSecs(-age), QFileDevice::FileModificationTime));
        }
        departments->open();

        ExcelListenExport(departments, title, out->path());

        QCOMPARE(messages.texts, QStringList());
        QVERIFY(!dir.exists(u".vandrel-export-Alt123.xlsx"_s));
        // One that young may still be written by another copy of the program.
        QVERIFY(dir.exists(u".vandrel-export-Neu123.xlsx"_s));
    }

    void export_failureShowsErrorAndLeavesNoFile_data()
    {
        QTest::addColumn<bool>("folderIsAFile");
        QTest::addColumn<int>("remarkLength");
        QTest::addColumn<int>("fileSizeLimit");
        QTest::addColumn<QString>("message");
        // %1 is filled in later with the folder in native separators.
        const QString notSaved = u"Die Excel-Liste kann im Ordner \"%1\" nicht gespeichert werden: "_s;
        QTest::newRow("folder cannot be created") << true << 0 << 0 << notSaved;
        QTest::newRow("remark longer than a cell holds")
            << false << 40000 << 0 << u"Die Zelle D4 der Excel-Liste kann nicht geschrieben werden: "_s;
        // The disk fills up while the workbook is being written.
        QTest::newRow("disk full") << false << 0 << 2000 << notSaved;
    }

    void export_failureShowsErrorAndLeavesNoFile()
    {
        QFETCH(bool, folderIsAFile);
        QFETCH(int, remarkLength);
        QFETCH(int, fileSizeLimit);
        QFETCH(QString, message);
        RecordingMessages messages;
        RecordingDesktop desktop;
        QString folder = out->path();
        // A plain file stands at the folder's path, so the folder cannot be created.
        if (folderIsAFile) {
            folder = QDir(out->path()).filePath(u"Vandrel-Exporte"_s);
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A remark of 40000 characters in department 1, which lands in D4 in query order.
        if (remarkLength > 0) {
            TestDatabases::run(*db->care, u"update tbl_abteilungen set abt_bemerkung = '%1' where abt_id = 1"_s
                                              .arg(QString(remarkLength, u'x')));
        }
        // Snapshot of the folder, hidden files included, to show that the export leaves nothing
        // behind.
        const QStringList before = filesInFolder(out->path());
        departments->open();

        // The current file-size limit is saved so it can be restored after the export.
        rlimit unlimited{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
        if (fileSizeLimit > 0) {
            // Past the limit a write fails as on a full disk instead of ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            // A soft limit of 2000 bytes, keeping the hard limit so that the old value can be set
            // again.
            const rlimit limited{rlim_t(fileSizeLimit), unlimited.rlim_max};
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        }
        ExcelListenExport(departments, title, folder);
        // Restored right after the export, so the checks that follow run without the limit.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &unlimited), 0);

        QCOMPARE(messages.kinds, QList<MessageHandler::Kind>{MessageHandler::Kind::Error});
        // Only the messages that contain %1 get the folder filled in.
        if (message.contains(u"%1"_s))
            message = message.arg(QDir::toNativeSeparators(folder));
        QVERIFY2(messages.texts.first().startsWith(message), qPrintable(messages.texts.first()));
        QCOMPARE(filesInFolder(out->path()), before);
        QCOMPARE(desktop.urls, QList<QUrl>());
        // No entry tells of a list that nobody got.
        QCOMPARE(Protokollzeilen(*db->care), QStringList());
    }

    // Each export is logged with the list's title and who took it; the
    // workbook is the user's alone even where new files are open to all.
    void export_isLoggedAndReadableByTheUserAlone()
    {
        RecordingMessages messages;
        RecordingDesktop desktop;
        // Logs in user 3, skrueger; the guard later logs out and restores the umask.
        Sitzung::anmelden(Benutzer{3, u"skrueger"_s, Rolle::Pflegeleitung});
        // A umask of 0 would leave new files open to everyone, so the owner-only mode must come
        // from the export itself.
        const mode_t umaskBefore = umask(0);
        const auto restore = qScopeGuard([umaskBefore] {
            umask(umaskBefore);
            Sitzung::abmelden();
        });
        departments->open();

        ExcelListenExport(departments, title, out->path());

        QCOMPARE(messages.texts, QStringList());
        QCOMPARE(desktop.urls.size(), 1);
        const QString path = desktop.urls.first().toLocalFile();
        // Only owner read and write may be set; ReadUser and WriteUser are the same bits seen for
        // the current user.
        QCOMPARE(QFileInfo(path).permissions(),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        // The log line holds the action, the title, the login name and the user id, separated by
        // '|'.
        QCOMPARE(Protokollzeilen(*db->care, true),
                 QStringList{u"Listenexport|Aktuelle Abteilungen-Liste|skrueger|3"_s});
    }

    // A list whose export cannot be logged is not handed out: no file, not
    // even a half-written one, and a message that says why.
    void export_thatCannotBeLoggedLeavesNoFile()
    {
        RecordingMessages messages;
        RecordingDesktop desktop;
        // Without the log table, logging fails, and the folder, including hidden temporaries, must
        // stay empty.
        TestDatabases::run(*db->care, u"drop table tbl_protokoll"_s);
        departments->open();

        ExcelListenExport(departments, title, out->path());

        QCOMPARE(messages.kinds, QList<MessageHandler::Kind>{MessageHandler::Kind::Error});
        QVERIFY2(messages.texts.value(0).startsWith(u"Die Excel-Liste wird nicht gespeichert, weil der Export nicht "
                                                    "ins Protokoll eingetragen werden kann:\n"_s),
                 qPrintable(messages.texts.value(0)));
        QCOMPARE(filesInFolder(out->path()), QStringList());
        QCOMPARE(desktop.urls, QList<QUrl>());
    }

    void exportFolder_isInDocumentsOrElseHome_data()
    {
        // A documents folder relative to the new HOME, or empty for none; folder is the expected
        // export folder relative to HOME.
        QTest::addColumn<QString>("documents");
        QTest::addColumn<QString>("folder");
        QTest::newRow("documents folder of the desktop")
            << u"Dokumente"_s << u"Dokumente/Vandrel-Exporte"_s;
        QTest::newRow("no documents folder") << QString() << u"Vandrel-Exporte"_s;
    }

    void exportFolder_isInDocumentsOrElseHome()
    {
        QFETCH(QString, documents);
        QFETCH(QString, folder);
        RecordingMessages messages;
        RecordingDesktop desktop;
        // isNull tells an unset XDG_CONFIG_HOME from an empty one, so the guard can unset it
        // again.
        const QByteArray home = qgetenv("HOME");
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", home);
            if (configHome.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", configHome);
        });
        const QDir newHome(out->path());
        // HOME points at the temporary folder and XDG_CONFIG_HOME is unset, so the user folders
        // are read from $HOME/.config/user-dirs.dirs.
        qputenv("HOME", QFile::encodeName(newHome.path()));
        qunsetenv("XDG_CONFIG_HOME");
        if (!documents.isEmpty()) {
            QVERIFY(newHome.mkpath(documents));
            QVERIFY(newHome.mkpath(u".config"_s));
            QFile dirs(newHome.filePath(u".config/user-dirs.dirs"_s));
            QVERIFY(dirs.open(QIODevice::WriteOnly));
            // A single XDG_DOCUMENTS_DIR entry relative to $HOME.
            dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/" + documents.toUtf8() + "\"\n");
        }
        // The export folder is Vandrel-Exporte inside the documents folder when one is configured,
        // and inside HOME otherwise.
        QCOMPARE(ListenExportOrdner(), newHome.filePath(folder));
        departments->open();

        // Without a folder argument the export uses this default folder, which must then exist and
        // hold the file.
        ExcelListenExport(departments, title);

        QCOMPARE(messages.texts, QStringList());
        QCOMPARE(desktop.urls.size(), 1);
        QCOMPARE(QFileInfo(desktop.urls.first().toLocalFile()).absolutePath(), newHome.filePath(folder));
        QVERIFY(QFileInfo::exists(desktop.urls.first().toLocalFile()));
    }
};

QTEST_MAIN(tst_ListenExport)
#include "tst_listenexport.moc"
