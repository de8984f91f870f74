/*
 * Exercises Dataset against a care database that init builds anew for each test row and cleanup
 * releases, with every test repeated for each backend row that initTestCase_data adds. A test sets
 * the statement, and optionally parameters, declared fields, stamp fields or a master link, then
 * calls open. It then navigates, edits, posts, cancels or removes, and checks both the rows held
 * in memory and a separate read of the database. Helpers open the department list, count rows with
 * a scalar query, open a second connection that acts as another workstation, and write or reread
 * department 1 through a Dataset of their own. Write failures are told apart by the exception type
 * caught: DatabaseAccessError, DatabaseError, RowChangedError or the general Exception.
 */
#include "dataset.h"
#include "exception.h"
#include "testdatabases.h"
#include "transaction.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

// Each private slot is a test; the private helpers share the db member, which is valid only
// between init and cleanup.
class tst_Dataset : public QObject
{
    Q_OBJECT

private:
    // Recreated in init and reset in cleanup, so no rows or open datasets carry over from one test
    // row to the next.
    std::unique_ptr<TestDatabases> db;

    // With init's rows the name order is Ambulanter Dienst (id 2), Tagespflege (id 3), Wohnbereich
    // Nord (id 1), and the tests expect the first of these to be current right after open. The
    // parent owns the dataset, so callers pass a QObject on the stack that deletes it when the
    // test ends.
    Dataset *departments(QObject *parent)
    {
        auto *ds = new Dataset(db->care.get(), parent);
        ds->setSql(u"select * from tbl_abteilungen\norder by abt_name ;"_s);
        ds->open();
        return ds;
    }

    // Reads the single value on the main connection and converts it with toInt, so a null or
    // non-numeric result reads as 0.
    int count(const QString &sql) { return TestDatabases::scalar(*db->care, sql).toInt(); }

    // A second workstation on the same care database.
    std::unique_ptr<DbConnection> otherWorkstation()
    {
        // A separate DbConnection opened on the same path. Writes made through it land behind the
        // back of any dataset that is already open on the main connection.
        auto connection = std::make_unique<DbConnection>();
        connection->open(db->carePath());
        return connection;
    }

    // Stores value in column of department 1 through the program's own
    // dataset on connection, as a workstation saves it.
    static void store(DbConnection *connection, const QString &column, const QVariant &value)
    {
        // A local Dataset that goes away when store returns. The edit, setValue and post sequence
        // has to have written the value by then for the following checks to see it.
        Dataset ds(connection);
        ds.setSql(u"select * from tbl_abteilungen\nwhere abt_id = 1 ;"_s);
        ds.open();
        ds.edit();
        ds.setValue(column, value);
        ds.post();
    }

    // Whether two values of a column are the same (empty ones alike).
    static bool same(const QVariant &a, const QVariant &b)
    {
        // A null matches only another null, so QVariant() and an empty string count as different
        // here. The "text to empty" case relies on this when it checks that the stored place is
        // really null.
        if (a.isNull() || b.isNull())
            return a.isNull() == b.isNull();
        // Non-null values compare by their formatted text, so two QVariants of different types
        // that format alike count as the same.
        return Dataset::formatValue(a) == Dataset::formatValue(b);
    }

    // What the database holds in column of department 1, read anew.
    QVariant stored(const QString &column)
    {
        // A new dataset on the main connection reads the row straight from the database,
        // independent of any list the test already has open.
        Dataset ds(db->care.get());
        ds.setSql(u"select * from tbl_abteilungen\nwhere abt_id = 1 ;"_s);
        ds.open();
        return ds.value(column);
    }

    // The field's values of all rows, in list order.
    static QStringList texts(const Dataset *ds, const QString &field)
    {
        // Reads by row index through valueAt, so the current row stays where it was. A null turns
        // into an empty string through toString.
        QStringList result;
        for (int r = 0; r < ds->recordCount(); ++r)
            result << ds->valueAt(r, ds->fieldPosition(field)).toString();
        return result;
    }

private slots:
    // Global data for QtTest: every test below runs once for each row added here, so each
    // assertion is checked on every engine those rows name.
    void initTestCase_data() { TestBackends::addRows(); }

    void init()
    {
        // Each test row gets its own care database before the three departments are inserted.
        db = std::make_unique<TestDatabases>();
        // Department 1 has a name, place and timestamp, department 2 only a name, and department 3
        // a name and place. Several tests rely on exactly these nulls.
        TestDatabases::run(*db->care,
            u"insert into tbl_abteilungen (abt_id, abt_name, abt_ort, abt_erfasst_am) values "
            "(1, 'Wohnbereich Nord', 'Bielefeld', '2026-03-01 08:15:00'), (2, 'Ambulanter Dienst', NULL, NULL), "
            "(3, 'Tagespflege', 'Herford', NULL)"_s);
        // Rows written with their own keys; new rows follow them on every engine.
        db->care->setKeyCounter(u"tbl_abteilungen"_s, 3);
    }

    // Also runs after a test row that stopped early on a failed check, so the next row still
    // starts fresh.
    void cleanup() { db.reset(); }

    // Walks the state machine: cancel restores the value read, post writes only to the current id,
    // and cancelling an append removes the blank row, so the row count goes 3, 4, 3.
    void states_followEditPostAndCancel()
    {
        QObject owner;
        Dataset *ds = departments(&owner);
        QSignalSpy states(ds, &Dataset::stateChanged);
        QCOMPARE(ds->state(), Dataset::State::Browse);
        QCOMPARE(ds->asText(u"abt_name"_s), u"Ambulanter Dienst"_s);

        ds->edit();
        ds->setValue(u"abt_name"_s, u"Ambulante Pflege"_s);
        QCOMPARE(ds->state(), Dataset::State::Edit);
        QVERIFY(ds->isModified());
        ds->cancel();
        QCOMPARE(ds->state(), Dataset::State::Browse);
        QCOMPARE(ds->asText(u"abt_name"_s), u"Ambulanter Dienst"_s);

        ds->edit();
        ds->setValue(u"abt_name"_s, u"Ambulante Pflege"_s);
        ds->post();
        QCOMPARE(ds->asText(u"abt_name"_s), u"Ambulante Pflege"_s);
        QCOMPARE(count(u"select count(*) from tbl_abteilungen where abt_name = 'Ambulante Pflege' and abt_id = 2"_s), 1);
        // Tagespflege is still stored once, which shows that post changed only the current row.
        QCOMPARE(count(u"select count(*) from tbl_abteilungen where abt_name = 'Tagespflege'"_s), 1);

        ds->append();
        QCOMPARE(ds->state(), Dataset::State::Insert);
        QCOMPARE(ds->recordCount(), 4);
        ds->cancel();
        QCOMPARE(ds->recordCount(), 3);
        // Cancelling the append makes the row that was current before it current again.
        QCOMPARE(ds->asText(u"abt_name"_s), u"Ambulante Pflege"_s);

        // Six changes for three edit-or-append steps, each followed by one post or cancel. A
        // setValue within Edit emits none, and post and cancel each emit exactly one change back
        // to Browse.
        const QList<Dataset::State> expected = {Dataset::State::Edit, Dataset::State::Browse, Dataset::State::Edit,
                                                Dataset::State::Browse, Dataset::State::Insert, Dataset::State::Browse};
        QCOMPARE(states.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(states.at(i).at(0).value<Dataset::State>(), expected.at(i));
    }

    // The test never sets ma_id: post fills in the assigned key and the stored defaults, and two
    // posts in a row get consecutive keys, first and first + 1.
    void post_insertHoldsAssignedKeyAndStoredDefaults()
    {
        QObject owner;
        auto *ds = new Dataset(db->care.get(), &owner);
        ds->setSql(u"select * from tbl_mitarbeiter ;"_s);
        ds->open();
        ds->append();
        ds->setValue(u"ma_name"_s, u"Neumann"_s);
        ds->post();
        const qint64 first = ds->asInteger(u"ma_id"_s);
        QVERIFY(first > 1);
        // The database's own default is shown at once, not only after reopening.
        QCOMPARE(ds->isNull(u"ma_prog_berechtigung"_s), false);
        ds->append();
        ds->setValue(u"ma_name"_s, u"Okafor"_s);
        ds->post();
        QCOMPARE(ds->asInteger(u"ma_id"_s), first + 1);
        QCOMPARE(count(u"select count(*) from tbl_mitarbeiter where ma_id = %1 and ma_name = 'Okafor'"_s.arg(first + 1)), 1);
    }

    // The test stores a row for client 1, problem 7 and group 10. Only the row that repeats both
    // client 1 and group 10 collides with it, and changing either value lets the new row in.
    void post_refusedDuplicateRaisesDatabaseError_data()
    {
        QTest::addColumn<int>("client");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("refused");
        QTest::newRow("same client, same group") << 1 << 10 << true;
        QTest::newRow("other client") << 2 << 10 << false;
        QTest::newRow("other activity group") << 1 << 11 << false;
    }

    // A refused post raises DatabaseError whose message mentions the unique rule. It leaves the
    // dataset in Insert, so the row can still be corrected, and cancel brings the list back to the
    // one stored row. A successful post leaves two rows.
    void post_refusedDuplicateRaisesDatabaseError()
    {
        QFETCH(int, client);
        QFETCH(int, group);
        QFETCH(bool, refused);
        TestDatabases::run(*db->care,
            u"insert into tbl_klienten_probleme (klientprob_klient_id, klientprob_problem_id, "
            "klientprob_aktivitaeten_gruppe, klientprob_problem_pos) values (1, 7, 10, 1)"_s);
        QObject owner;
        auto *ds = new Dataset(db->care.get(), &owner);
        // The two named parameters limit the list to the client and group under test, so in the
        // refused case it holds only the row inserted above.
        ds->setSql(u"select * from tbl_klienten_probleme\nwhere\nklientprob_klient_id = :klient_id and\n"
                   "klientprob_aktivitaeten_gruppe = :aktivitaet\norder by\nklientprob_problem_pos"_s);
        ds->setParam(u"klient_id"_s, client);
        ds->setParam(u"aktivitaet"_s, group);
        ds->open();
        ds->append();
        ds->setValue(u"klientprob_klient_id"_s, client);
        ds->setValue(u"klientprob_problem_id"_s, 7);
        ds->setValue(u"klientprob_aktivitaeten_gruppe"_s, group);
        ds->setValue(u"klientprob_problem_pos"_s, 2);
        bool databaseError = false;
        QString message;
        try {
            ds->post();
        } catch (const DatabaseError &e) {
            databaseError = true;
            message = e.message();
        }
        QCOMPARE(databaseError, refused);
        if (refused) {
            QVERIFY2(message.contains(u"unique"_s, Qt::CaseInsensitive), qPrintable(message));
            QCOMPARE(ds->state(), Dataset::State::Insert);
            ds->cancel();
            QCOMPARE(ds->recordCount(), 1);
        }
        QCOMPARE(count(u"select count(*) from tbl_klienten_probleme"_s), refused ? 1 : 2);
    }

    // Opening an unknown table, removing from an empty list, reading an unknown field and posting
    // while nothing is being edited each raise a plain Exception with a message, never a
    // DatabaseError.
    void failuresOtherThanPost_raiseGeneralException()
    {
        QObject owner;
        auto *ds = new Dataset(db->care.get(), &owner);
        ds->setSql(u"select * from tbl_gibt_es_nicht ;"_s);
        // DatabaseError is caught first, so "exception" means an Exception that is not a
        // DatabaseError, and "none" means nothing was thrown.
        auto kindOf = [](auto &&action) {
            try {
                action();
            } catch (const DatabaseError &) {
                return u"database error"_s;
            } catch (const Exception &e) {
                return e.message().isEmpty() ? u"empty"_s : u"exception"_s;
            }
            return u"none"_s;
        };
        QCOMPARE(kindOf([&] { ds->open(); }), u"exception"_s);
        // No department has id 99, so open succeeds with an empty list, which the calls below then
        // act on.
        ds->setSql(u"select * from tbl_abteilungen where abt_id = 99 ;"_s);
        ds->open();
        QCOMPARE(kindOf([&] { ds->remove(); }), u"exception"_s);
        QCOMPARE(kindOf([&] { ds->value(u"abt_gibt_es_nicht"_s); }), u"exception"_s);
        QCOMPARE(kindOf([&] { ds->post(); }), u"exception"_s);
    }

    // Field names match regardless of letter case, and locate accepts the key as an int or as
    // text. A null reads as an empty string, 0 or an invalid QDateTime. displayText shows a
    // timestamp day first with seconds.
    void fields_readByNameWithoutLetterCase()
    {
        QObject owner;
        Dataset *ds = departments(&owner);
        QVERIFY(ds->locate(u"abt_id"_s, 1));
        QCOMPARE(ds->asText(u"ABT_Name"_s), u"Wohnbereich Nord"_s);
        QCOMPARE(ds->asDateTime(u"abt_erfasst_am"_s), QDateTime(QDate(2026, 3, 1), QTime(8, 15)));
        QCOMPARE(ds->displayText(u"abt_erfasst_am"_s), u"01.03.2026 08:15:00"_s);
        QVERIFY(ds->locate(u"abt_id"_s, u"2"_s));
        QCOMPARE(ds->asText(u"abt_ort"_s), QString());
        // Department 2 never had this column set, so its null reads as 0.
        QCOMPARE(ds->asInteger(u"abt_erfasst_von"_s), 0);
        QVERIFY(!ds->asDateTime(u"abt_erfasst_am"_s).isValid());
        QVERIFY(!ds->locate(u"abt_id"_s, 42));
        // The failed locate for id 42 left the current row on id 2.
        QCOMPARE(ds->asInteger(u"abt_id"_s), 2);
    }

    // setSort reorders the rows already fetched, keeps the same record current and reports the
    // sort back. An empty sort returns to the statement's order by name, and an unknown column
    // raises Exception.
    void sort_reordersFetchedRowsAndKeepsCurrent()
    {
        TestDatabases::run(*db->care, u"insert into tbl_abteilungen (abt_id, abt_name) values (4, 'Ärztlicher Dienst')"_s);
        QObject owner;
        Dataset *ds = departments(&owner);
        auto names = [ds] { return texts(ds, u"abt_name"_s); };
        QVERIFY(ds->locate(u"abt_name"_s, u"Tagespflege"_s));
        ds->setSort(u"abt_name DESC"_s);
        // Ä sorts as A, so Ärztlicher falls after Ambulanter on the second letter (r after m) and
        // not after Z.
        QCOMPARE(names(), QStringList({u"Wohnbereich Nord"_s, u"Tagespflege"_s, u"Ärztlicher Dienst"_s, u"Ambulanter Dienst"_s}));
        QCOMPARE(ds->asText(u"abt_name"_s), u"Tagespflege"_s);
        QCOMPARE(ds->sort(), u"abt_name DESC"_s);
        ds->setSort(u"abt_ort ASC"_s);
        // Departments 2 and 4 have no place, and ascending puts the nulls first, so row 0 holds a
        // null.
        QCOMPARE(ds->valueAt(0, ds->fieldPosition(u"abt_ort"_s)), QVariant());
        ds->setSort(QString());
        QCOMPARE(names(), QStringList({u"Ambulanter Dienst"_s, u"Ärztlicher Dienst"_s, u"Tagespflege"_s, u"Wohnbereich Nord"_s}));
        bool refused = false;
        try {
            ds->setSort(u"abt_gibt_es_nicht ASC"_s);
        } catch (const Exception &) {
            refused = true;
        }
        QVERIFY(refused);
    }

    void order_textsAsGermanReadersExpect_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("expected");
        // Case does not count at the first level, so lowercase adler comes first, and Ö and Ü sort
        // with O and U.
        QTest::newRow("names") << QStringList{u"Zander"_s, u"Özdemir"_s, u"Müller"_s, u"adler"_s, u"Lindner"_s, u"Bauer"_s}
                               << QStringList{u"adler"_s, u"Bauer"_s, u"Lindner"_s, u"Müller"_s, u"Özdemir"_s, u"Zander"_s};
        QTest::newRow("departments")
            << QStringList{u"Zentrale"_s, u"ambulant Nord"_s, u"Tagespflege"_s, u"Ärztehaus"_s, u"Ambulant"_s}
            << QStringList{u"Ambulant"_s, u"ambulant Nord"_s, u"Ärztehaus"_s, u"Tagespflege"_s, u"Zentrale"_s};
        // ß compares as ss: Strauß reads as Strauss, which follows Strausberg because b comes
        // before s at the seventh letter. Strasser leads because s comes before u at the fifth
        // letter.
        QTest::newRow("ß as ss") << QStringList{u"Strauß"_s, u"Strausberg"_s, u"Straub"_s, u"Strasser"_s}
                                 << QStringList{u"Strasser"_s, u"Straub"_s, u"Strausberg"_s, u"Strauß"_s};
        // Übel reads as Ubel and comes before Uhl because b precedes h. In the same way Éclair
        // follows Ebert because b precedes c.
        QTest::newRow("Ü with U, accents with base letter")
            << QStringList{u"Uhl"_s, u"Übel"_s, u"Ulbrich"_s, u"Éclair"_s, u"Ebert"_s, u"Fink"_s}
            << QStringList{u"Ebert"_s, u"Éclair"_s, u"Fink"_s, u"Übel"_s, u"Uhl"_s, u"Ulbrich"_s};
        // Equal but for case and umlaut: a fixed order by the exact letters.
        QTest::newRow("same letters") << QStringList{u"Müller"_s, u"MÜLLER"_s, u"Muller"_s, u"müller"_s}
                                      << QStringList{u"Muller"_s, u"MÜLLER"_s, u"Müller"_s, u"müller"_s};
    }

    // The statement's order by, the title-click sort and the order of a list
    // whose rows came in any order are all the same German order.
    void order_textsAsGermanReadersExpect()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, expected);
        // The table is refilled in the row's stored order with ids following that order, so any
        // match with expected has to come from sorting and not from insert order.
        TestDatabases::run(*db->care, u"delete from tbl_abteilungen"_s);
        for (int i = 0; i < stored.size(); ++i)
            TestDatabases::run(*db->care, u"insert into tbl_abteilungen (abt_id, abt_name) values (%1, '%2')"_s.arg(i + 1).arg(stored.at(i)));
        QObject owner;
        Dataset *ds = departments(&owner);
        auto names = [ds] { return texts(ds, u"abt_name"_s); };
        QCOMPARE(names(), expected);
        ds->setSort(u"abt_name DESC"_s);
        QStringList descending = expected;
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(names(), descending);
        ds->setSort(u"abt_name ASC"_s);
        QCOMPARE(names(), expected);
        // Sorting by id first moves the list out of name order, so clearing the sort afterwards
        // has to restore that order rather than find it already in place.
        ds->setSort(u"abt_id ASC"_s);
        ds->setSort(QString());
        QCOMPARE(names(), expected);

        // Several columns: numbers by value first, then the texts.
        auto *clients = new Dataset(db->care.get(), &owner);
        // Each client's department is its position in stored modulo 2, and all share the same
        // first name, so the statement's order by groups clients by department and then by name.
        QStringList rows;
        for (int i = 0; i < stored.size(); ++i)
            rows << u"(%1, %2, '%3', 'Anna')"_s.arg(i + 1).arg(i % 2).arg(stored.at(i));
        TestDatabases::run(*db->care, u"insert into tbl_klienten_stamm (klient_id, klient_abt, klient_name, klient_vorname) values "_s
                                          + rows.join(u", "_s));
        clients->setSql(u"select * from tbl_klienten_stamm\norder by klient_abt , klient_name, klient_vorname, klient_geburtstag ;"_s);
        // Only klient_name is declared, while the order by also names columns that are not loaded.
        clients->setFields({FieldDef(u"klient_name"_s)});
        clients->open();
        QStringList byDepartment;
        // For the names row, stored positions 0, 2 and 4 go to department 0 and positions 1, 3 and
        // 5 to department 1. Each group keeps the expected German order, and department 0 comes
        // first.
        for (int abt : {0, 1})
            for (const QString &name : expected)
                if (stored.indexOf(name) % 2 == abt)
                    byDepartment << name;
        QCOMPARE(texts(clients, u"klient_name"_s), byDepartment);
    }

    // Rows written by another tool (sqlite3 on a file, psql on the server)
    // keep their German order in the program, and the file stays sound for both.
    void order_holdsForRowsWrittenByOtherTools()
    {
        // An empty path means the tool is not on the PATH, so the test is skipped rather than
        // failed.
        const QString program = QStandardPaths::findExecutable(db->onServer() ? u"psql"_s : u"sqlite3"_s);
        if (program.isEmpty())
            QSKIP("the engine's command-line tool (sqlite3, psql) is not installed");
        QObject owner;
        Dataset *ds = departments(&owner);
        // One name goes in through the program first, so the final list mixes rows from both
        // writers.
        ds->append();
        ds->setValue(u"abt_name"_s, u"Ärztehaus"_s);
        ds->post();
        // The program holds no connection while the tool runs; it reopens the database afterwards.
        db->care->close();
        // The departments get no ids here, so the engine assigns them. The select is the only
        // statement that prints anything, so the output should be exactly 1.
        const QString statements = u"insert into tbl_abteilungen (abt_name) values ('ambulant Nord'), ('Zentrale');"
                                   "insert into tbl_mitarbeiter (ma_prog_name) values ('Öztürk');"
                                   "select count(*) from tbl_mitarbeiter where ma_prog_name = 'admin';"_s;
        QProcess tool;
        // For psql, -q is quiet, -t prints rows only, -A unaligned, and ON_ERROR_STOP makes a
        // failing statement end with a non-zero exit code; carePath serves as the database name.
        // For sqlite3 the path is the file and the statements are the command.
        tool.start(program, db->onServer() ? QStringList{u"-qtA"_s, u"-v"_s, u"ON_ERROR_STOP=1"_s, u"-d"_s, db->carePath(), u"-c"_s, statements}
                                           : QStringList{db->carePath(), statements});
        QVERIFY(tool.waitForFinished());
        QCOMPARE(tool.exitCode(), 0);
        QCOMPARE(tool.readAllStandardOutput().trimmed(), QByteArray("1"));
        db->care->open(db->carePath());
        ds = departments(&owner);
        // ambulant Nord comes first: case does not count, and the space after "ambulant" sorts
        // before the e of Ambulanter.
        QCOMPARE(texts(ds, u"abt_name"_s), QStringList({u"ambulant Nord"_s, u"Ambulanter Dienst"_s, u"Ärztehaus"_s, u"Tagespflege"_s,
                                     u"Wohnbereich Nord"_s, u"Zentrale"_s}));
        // The name the tool wrote in mixed case with umlauts is found by an all-uppercase literal,
        // so this column compares without regard to case on rows the tool wrote too.
        QCOMPARE(TestDatabases::scalar(*db->care, u"select count(*) from tbl_mitarbeiter where ma_prog_name = 'ÖZTÜRK'"_s).toInt(), 1);
        // Only the file engine has a file to check, so the server run ends here.
        if (db->onServer())
            return;
        db->care->close();
        // integrity_check prints ok when it finds no damage in the file after both the program and
        // the tool have written it.
        tool.start(u"sqlite3"_s, {db->carePath(), u"PRAGMA integrity_check;"_s});
        QVERIFY(tool.waitForFinished());
        QCOMPARE(tool.readAllStandardOutput().trimmed(), QByteArray("ok"));
    }

    // Each failure as the engine brings it about: a full disk on the server
    // is its SQLSTATE, raised by a trigger.
    void writeFailures_tellDuplicatesFromOtherFailures_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("serverSetup");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");
        // 200000 characters is more than the file can take once max_page_count is pinned to its
        // current page count, so this insert has to fail.
        const QString longText = QString(200000, u'x');
        // Needs no setup: the unique index created in the test already holds Tagespflege.
        QTest::newRow("duplicate") << QString() << QString() << u"Tagespflege"_s << u"duplicate"_s << u"unique"_s;
        QTest::newRow("read-only file") << u"PRAGMA query_only = 1"_s << u"SET default_transaction_read_only = on"_s
                                        << u"Neu"_s << u"access"_s << u"schreibgeschützt"_s;
        QTest::newRow("disk full") << u"PRAGMA max_page_count = %1"_s
                                   << u"create function f_test() returns trigger language plpgsql as $$ begin raise "
                                      "exception 'Testfehler' using errcode = 'disk_full'; end $$;\n"
                                      "create trigger t_test before insert on tbl_abteilungen for each row execute "
                                      "function f_test()"_s
                                   << longText << u"access"_s << u"voll"_s;
        // On the file a trigger aborts the insert, and on the server a check constraint refuses
        // the same name. Both must come out as access errors, not duplicates.
        QTest::newRow("other broken rule") << u"create trigger t_test before insert on tbl_abteilungen "
                                              "begin select raise(abort, 'Testfehler'); end"_s
                                           << u"alter table tbl_abteilungen add constraint c_test check (abt_name <> 'Neu')"_s
                                           << u"Neu"_s << u"access"_s << u"Regel der Tabelle"_s;
    }

    // Only a unique rule counts as a duplicate (DatabaseError). A read-only session, a full disk
    // and any other broken rule must come out as DatabaseAccessError, whose message says which
    // kind of failure happened.
    void writeFailures_tellDuplicatesFromOtherFailures()
    {
        QFETCH(QString, setup);
        QFETCH(QString, serverSetup);
        QFETCH(QString, text);
        QFETCH(QString, kind);
        QFETCH(QString, says);
        // The index is created after init's rows exist, so Tagespflege is already taken when the
        // duplicate row posts.
        TestDatabases::run(*db->care, u"create unique index idx_test_abt_name on tbl_abteilungen (abt_name)"_s);
        QObject owner;
        Dataset *ds = departments(&owner);
        if (db->onServer()) {
            // Splitting at a semicolon followed by a line break keeps the function body whole,
            // because its inner semicolon "; end" is followed by a space.
            for (const QString &statement : serverSetup.split(u";\n"_s, Qt::SkipEmptyParts))
                QVERIFY2(QSqlQuery(db->care->database()).exec(statement), qPrintable(statement));
        } else if (!setup.isEmpty()) {
            // page_count is read after the index exists, so the limit set from it leaves no room
            // for the file to grow. Only the disk-full setup holds %1.
            const int pages = TestDatabases::scalar(*db->care, u"PRAGMA page_count"_s).toInt();
            QSqlQuery(db->care->database()).exec(setup.contains(u"%1") ? setup.arg(pages) : setup);
        }
        ds->append();
        // The long text fills a file past its page limit; a server column
        // holds at most 255 letters, and the server's trigger needs no length.
        ds->setValue(u"abt_name"_s, db->onServer() ? text.left(255) : text);
        // DatabaseAccessError is caught before DatabaseError. The first matching handler wins, so
        // an access failure is reported as "access" even if it is also a DatabaseError.
        QString caught, message;
        try {
            ds->post();
        } catch (const DatabaseAccessError &e) {
            caught = u"access"_s;
            message = e.message();
        } catch (const DatabaseError &e) {
            caught = u"duplicate"_s;
            message = e.message();
        }
        QCOMPARE(caught, kind);
        QVERIFY2(message.contains(says, Qt::CaseInsensitive), qPrintable(message));
        // Whatever the failure, cancel drops the unsaved row, and the three departments remain.
        ds->cancel();
        QCOMPARE(ds->recordCount(), 3);
    }

    // Two workstations read department 1; the other one changes a column
    // and saves; then this one saves its own value of that column.
    void update_refusedWhereAnotherWorkstationChangedTheColumn_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<QVariant>("theirs");
        QTest::addColumn<QVariant>("mine");
        // The expected values are built from this one timestamp: one second later for theirs, and
        // 31 days later for mine.
        const QDateTime morning(QDate(2026, 3, 1), QTime(8, 15));
        QTest::newRow("text") << u"abt_name"_s << QVariant(u"Tagespflege"_s) << QVariant(u"Tagespflege Süd"_s)
                              << QVariant(u"Tagespflege Nord"_s);
        QTest::newRow("memo") << u"abt_bemerkung"_s << QVariant(u"Zeile 1\nZeile 2"_s) << QVariant(u"Zeile 1"_s)
                              << QVariant(u"neu"_s);
        // A difference of one second must still count as a change by another user.
        QTest::newRow("date, one second later") << u"abt_erfasst_am"_s << QVariant(morning)
                                                << QVariant(morning.addSecs(1)) << QVariant(morning.addDays(31));
        QTest::newRow("integer") << u"abt_erfasst_von"_s << QVariant(3) << QVariant(4) << QVariant(5);
        // Refused although the other workstation stored the same value this one sets, because the
        // column no longer holds what this list read.
        QTest::newRow("flag set to what I set") << u"abt_deaktiviert"_s << QVariant(false) << QVariant(true)
                                                << QVariant(true);
        // A change from null to false counts as a change too.
        QTest::newRow("flag from empty") << u"abt_deaktiviert"_s << QVariant() << QVariant(false) << QVariant(true);
        QTest::newRow("empty to text") << u"abt_ort"_s << QVariant() << QVariant(u"Herford"_s)
                                       << QVariant(u"Bielefeld"_s);
        QTest::newRow("text to empty") << u"abt_ort"_s << QVariant(u"Herford"_s) << QVariant()
                                       << QVariant(u"Bünde"_s);
    }

    // Both workstations start from before, and this list reads it. The other workstation then
    // stores theirs, so posting mine must raise RowChangedError, leave theirs stored, write not
    // even the untouched street column, and return to Browse on the row as it is stored now.
    void update_refusedWhereAnotherWorkstationChangedTheColumn()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, before);
        QFETCH(QVariant, theirs);
        QFETCH(QVariant, mine);
        const std::unique_ptr<DbConnection> other = otherWorkstation();
        // Written through the other connection before this list opens, so before is exactly what
        // the list reads.
        store(other.get(), column, before);
        QObject owner;
        Dataset *ds = departments(&owner);
        QVERIFY(ds->locate(u"abt_id"_s, 1));
        // Stored after the list has read the row, which leaves the list's copy out of date.
        store(other.get(), column, theirs);

        ds->edit();
        ds->setValue(column, mine);
        // A column nobody else touched is not written either.
        ds->setValue(u"abt_strasse"_s, u"Hauptstraße 1"_s);
        QString message;
        try {
            ds->post();
        } catch (const RowChangedError &e) {
            message = e.message();
        }
        QVERIFY2(message.contains(u"von einem anderen Benutzer geändert"_s), qPrintable(message));
        QVERIFY2(same(stored(column), theirs), qPrintable(Dataset::formatValue(stored(column))));
        QVERIFY(stored(u"abt_strasse"_s).isNull());
        // The list shows the record as it is stored now.
        QCOMPARE(ds->state(), Dataset::State::Browse);
        QCOMPARE(ds->asInteger(u"abt_id"_s), 1);
        QVERIFY2(same(ds->value(column), theirs), qPrintable(ds->displayText(column)));
        QVERIFY(ds->isNull(u"abt_strasse"_s));
    }

    // Values written by other tools in their own spellings read back as
    // what the list holds: an unchanged column is no change of another user.
    void update_storesWhereTheColumnStillHoldsWhatWasRead_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("literal");
        QTest::addColumn<QVariant>("mine");
        const QVariant date(QDateTime(QDate(2026, 5, 2), QTime(9, 30)));
        QTest::newRow("date with T") << u"abt_erfasst_am"_s << u"'2026-03-01T08:15:00'"_s << date;
        QTest::newRow("date without seconds") << u"abt_erfasst_am"_s << u"'2026-03-01 08:15'"_s << date;
        QTest::newRow("date with milliseconds") << u"abt_erfasst_am"_s << u"'2026-03-01 08:15:00.000'"_s << date;
        QTest::newRow("date without time") << u"abt_erfasst_am"_s << u"'2026-03-01'"_s << date;
        QTest::newRow("empty date") << u"abt_erfasst_am"_s << u"NULL"_s << date;
        QTest::newRow("text with umlauts") << u"abt_name"_s << u"'Tagespflege Süd'"_s << QVariant(u"Süd"_s);
        QTest::newRow("empty text") << u"abt_ort"_s << u"''"_s << QVariant(u"Herford"_s);
        // || joins the two letters with a line feed, char(10). The server's function is named chr,
        // so the test swaps the name there.
        QTest::newRow("memo of lines") << u"abt_bemerkung"_s << u"'a' || char(10) || 'b'"_s << QVariant(u"c"_s);
        QTest::newRow("flag") << u"abt_deaktiviert"_s << u"true"_s << QVariant(false);
        QTest::newRow("integer") << u"abt_erfasst_von"_s << u"7"_s << QVariant(8);
    }

    void update_storesWhereTheColumnStillHoldsWhatWasRead()
    {
        QFETCH(QString, column);
        QFETCH(QString, literal);
        QFETCH(QVariant, mine);
        if (db->onServer())
            literal.replace(u"char(10)"_s, u"chr(10)"_s);
        // Written directly in SQL without the program, so the column holds the literal's own
        // spelling.
        TestDatabases::run(*db->care, u"update tbl_abteilungen set %1 = %2 where abt_id = 1"_s.arg(column, literal));
        QObject owner;
        Dataset *ds = departments(&owner);
        QVERIFY(ds->locate(u"abt_id"_s, 1));
        ds->edit();
        ds->setValue(column, mine);
        ds->post();
        // Reaching this check means post raised nothing; the new value must now be stored.
        QVERIFY2(same(stored(column), mine), qPrintable(Dataset::formatValue(stored(column))));
    }

    // Stamps tell who saved last; they are no change of the record that the
    // other workstation would overwrite.
    void update_editsOfDifferentFieldsFromTwoWorkstationsBothSurvive()
    {
        const std::unique_ptr<DbConnection> other = otherWorkstation();
        QObject owner;
        auto open = [&](DbConnection *connection) {
            auto *ds = new Dataset(connection, &owner);
            ds->setSql(u"select * from tbl_abteilungen\norder by abt_name ;"_s);
            // Both datasets are set up alike and left in Edit on department 1 before either posts,
            // so both read the same stamps.
            ds->setStampFields({u"abt_geaendert_von"_s, u"abt_geaendert_am"_s});
            ds->open();
            ds->locate(u"abt_id"_s, 1);
            ds->edit();
            return ds;
        };
        Dataset *mine = open(db->care.get());
        Dataset *theirs = open(other.get());
        const QDateTime first(QDate(2026, 6, 1), QTime(10, 0));
        theirs->setValue(u"abt_name"_s, u"Wohnbereich Süd"_s);
        theirs->setValue(u"abt_geaendert_von"_s, 2);
        theirs->setValue(u"abt_geaendert_am"_s, first);
        theirs->post();
        mine->setValue(u"abt_ort"_s, u"Gütersloh"_s);
        mine->setValue(u"abt_geaendert_von"_s, 1);
        mine->setValue(u"abt_geaendert_am"_s, first.addSecs(60));
        // Theirs changed the name and mine the place, so only the stamps overlap. Mine posted
        // last, so its stamps are stored.
        mine->post();
        QCOMPARE(stored(u"abt_name"_s).toString(), u"Wohnbereich Süd"_s);
        QCOMPARE(stored(u"abt_ort"_s).toString(), u"Gütersloh"_s);
        QCOMPARE(stored(u"abt_geaendert_von"_s).toInt(), 1);
        QCOMPARE(stored(u"abt_geaendert_am"_s).toDateTime(), first.addSecs(60));
        // The list holds what is stored, the other workstation's change too.
        QCOMPARE(mine->asText(u"abt_name"_s), u"Wohnbereich Süd"_s);
    }

    // The other connection deletes id 3 while the list stands on it. Post then raises
    // RowChangedError with the deletion message, the list drops from 3 to 2 rows and returns to
    // Browse, and it still has a current row.
    void update_rowDeletedElsewhereIsRefusedAndLeavesTheList()
    {
        QObject owner;
        Dataset *ds = departments(&owner);
        QVERIFY(ds->locate(u"abt_id"_s, 3));
        const std::unique_ptr<DbConnection> other = otherWorkstation();
        TestDatabases::run(*other, u"delete from tbl_abteilungen where abt_id = 3"_s);
        ds->edit();
        ds->setValue(u"abt_ort"_s, u"Bünde"_s);
        QString message;
        try {
            ds->post();
        } catch (const RowChangedError &e) {
            message = e.message();
        }
        QCOMPARE(message, u"Der Datensatz wurde inzwischen von einem anderen Benutzer gelöscht und kann nicht "
                          "gespeichert werden."_s);
        QCOMPARE(count(u"select count(*) from tbl_abteilungen"_s), 2);
        QCOMPARE(ds->state(), Dataset::State::Browse);
        QCOMPARE(ds->recordCount(), 2);
        QCOMPARE(ds->findRow(u"abt_id"_s, 3), -1);
        QVERIFY(ds->currentRow() >= 0);
    }

    // An update inside a transaction the caller opened belongs to it: it is
    // undone with it and stored only with its commit.
    void update_insideTheCallersTransactionFollowsIt()
    {
        QObject owner;
        Dataset *ds = departments(&owner);
        QVERIFY(ds->locate(u"abt_id"_s, 1));
        {
            // The scope ends without a commit, and the check below shows that the post made inside
            // it was undone.
            Transaction transaction(*db->care);
            ds->edit();
            ds->setValue(u"abt_ort"_s, u"Minden"_s);
            ds->post();
        }
        QCOMPARE(stored(u"abt_ort"_s).toString(), u"Bielefeld"_s);
        // The caller reads anew what its rollback took back.
        ds->reopen();
        QVERIFY(ds->locate(u"abt_id"_s, 1));
        const std::unique_ptr<DbConnection> other = otherWorkstation();
        {
            Transaction transaction(*db->care);
            ds->edit();
            ds->setValue(u"abt_ort"_s, u"Lemgo"_s);
            ds->post();
            // Not stored before the caller's commit.
            QCOMPARE(TestDatabases::scalar(*other, u"select abt_ort from tbl_abteilungen where abt_id = 1"_s).toString(),
                     u"Bielefeld"_s);
            transaction.commit();
        }
        QCOMPARE(stored(u"abt_ort"_s).toString(), u"Lemgo"_s);
    }

    // The row is deleted on the same connection while the list still shows it. remove then raises
    // DatabaseAccessError, not RowChangedError, and still drops the row from the list.
    void remove_rowDeletedElsewhereLeavesListAndIsReported()
    {
        QObject owner;
        Dataset *ds = departments(&owner);
        QVERIFY(ds->locate(u"abt_name"_s, u"Tagespflege"_s));
        TestDatabases::run(*db->care, u"delete from tbl_abteilungen where abt_name = 'Tagespflege'"_s);
        QString message;
        try {
            ds->remove();
        } catch (const DatabaseAccessError &e) {
            message = e.message();
        }
        QCOMPARE(message, u"Der Datensatz wurde inzwischen von einem anderen Benutzer gelöscht."_s);
        QCOMPARE(ds->recordCount(), 2);
        QCOMPARE(ds->findRow(u"abt_name"_s, u"Tagespflege"_s), -1);
    }

    // Moving through clients rereads goals with the current client's id. Client 1 has two goals in
    // group 5. Client 2 has one, because its group 6 goal is filtered out. Client 3 has none, and
    // the list stays open but empty. Closing the master leaves the detail empty as well.
    void masterLink_rereadsDetailWhenMasterRowChanges()
    {
        TestDatabases::run(*db->care,
            u"insert into tbl_klienten_stamm (klient_id, klient_name) values (1, 'Lindner'), (2, 'Brandt'), (3, 'Jäger')"_s);
        TestDatabases::run(*db->care,
            u"insert into tbl_klienten_ziele (klientziele_klient_id, klientziele_ziel_id, klientziele_aktivitaeten_gruppe, "
            "klientziele_ziel_pos, klientziele_ziel_bezeichnung) values (1, 1, 5, 1, 'a'), (1, 2, 5, 2, 'b'), (2, 1, 5, 1, 'c'), "
            "(2, 3, 6, 1, 'other group')"_s);
        QObject owner;
        auto *clients = new Dataset(db->care.get(), &owner);
        clients->setSql(u"select * from tbl_klienten_stamm order by klient_id"_s);
        auto *goals = new Dataset(db->care.get(), &owner);
        goals->setSql(u"select * from tbl_klienten_ziele\nwhere\nklientziele_klient_id = :klient_id and\n"
                      "klientziele_aktivitaeten_gruppe = :aktivitaet\norder by\nklientziele_ziel_pos"_s);
        // The link supplies the klient_id parameter from the master row, while aktivitaet is set
        // by hand. Clients is opened before goals, so goals starts from client 1.
        goals->addMasterLink(clients, u"klient_id"_s, u"klient_id"_s);
        goals->setParam(u"aktivitaet"_s, 5);
        clients->open();
        goals->open();
        QCOMPARE(goals->recordCount(), 2);
        clients->next();
        QCOMPARE(goals->recordCount(), 1);
        QCOMPARE(goals->asText(u"klientziele_ziel_bezeichnung"_s), u"c"_s);
        clients->next();
        QVERIFY(goals->isOpen());
        QVERIFY(goals->isEmpty());
        clients->close();
        QVERIFY(goals->isEmpty());
    }

    // Declared fields replace the statement's columns: three are loaded in the given order, a
    // column left out of the list is unknown, and a declared name the statement lacks makes open
    // fail with a message that names it.
    void declaredFields_loadOnlyThemInTheirOrder()
    {
        QObject owner;
        auto *ds = new Dataset(db->care.get(), &owner);
        ds->setSql(u"select * from tbl_abteilungen\norder by abt_name ;"_s);
        FieldDef ort{u"abt_ort"_s, u"Abt. Ort"_s, 15};
        FieldDef name{u"abt_name"_s, u"Abt. Name"_s, 15};
        FieldDef id{u"abt_id"_s, u"Abt. ID"_s, 5, false};
        ds->setFields({name, ort, id});
        ds->open();
        QCOMPARE(ds->fieldCount(), 3);
        QCOMPARE(ds->fieldAt(1).title(), u"Abt. Ort"_s);
        bool unknown = false;
        try {
            ds->value(u"abt_strasse"_s);
        } catch (const Exception &) {
            unknown = true;
        }
        QVERIFY(unknown);
        // Moves the place column to the front. The list is in name order, so row 2 is Wohnbereich
        // Nord, whose place is Bielefeld.
        ds->moveField(1, 0);
        QCOMPARE(ds->fieldAt(0).name, u"abt_ort"_s);
        QCOMPARE(ds->displayTextAt(2, 0), u"Bielefeld"_s);

        auto *missing = new Dataset(db->care.get(), &owner);
        missing->setSql(u"select * from tbl_abteilungen ;"_s);
        missing->setFields({FieldDef{u"abt_gibt_es_nicht"_s}});
        bool failed = false;
        try {
            missing->open();
        } catch (const Exception &e) {
            failed = e.message().contains(u"abt_gibt_es_nicht"_s);
        }
        QVERIFY(failed);
    }

    // The hook changes only the shown text. displayText and displayTextAt go through it, nulls
    // included (row 1 is department 2, which has no place), while asText returns the stored value.
    void getTextHook_suppliesShownText()
    {
        QObject owner;
        auto *ds = new Dataset(db->care.get(), &owner);
        ds->setSql(u"select * from tbl_abteilungen order by abt_id ;"_s);
        ds->setGetText(u"abt_ort"_s, [](const QVariant &v) { return v.isNull() ? u"(kein Ort)"_s : v.toString().toUpper(); });
        ds->open();
        QCOMPARE(ds->displayText(u"abt_ort"_s), u"BIELEFELD"_s);
        QCOMPARE(ds->displayTextAt(1, ds->fieldPosition(u"abt_ort"_s)), u"(kein Ort)"_s);
        QCOMPARE(ds->asText(u"abt_ort"_s), u"Bielefeld"_s);
    }

    // Leaving a row that is being edited stores it when a value changed and
    // drops the editing otherwise.
    void leavingEditedRow_storesOnlyChanges()
    {
        QObject owner;
        Dataset *ds = departments(&owner);
        ds->edit();
        ds->setValue(u"abt_ort"_s, u"Gütersloh"_s);
        // Moving on from an edited row with a changed value posts it, so department 2 now stores
        // the new place.
        ds->next();
        QCOMPARE(ds->state(), Dataset::State::Browse);
        QCOMPARE(count(u"select count(*) from tbl_abteilungen where abt_id = 2 and abt_ort = 'Gütersloh'"_s), 1);

        ds->edit();
        // Setting the value the field already holds is no change, so prior ends the edit without
        // writing.
        ds->setValue(u"abt_ort"_s, ds->value(u"abt_ort"_s));
        ds->prior();
        QCOMPARE(ds->state(), Dataset::State::Browse);

        // An appended row that nobody filled is dropped when the list moves away, so neither the
        // list nor the table grows.
        ds->append();
        ds->first();
        QCOMPARE(ds->recordCount(), 3);
        QCOMPARE(count(u"select count(*) from tbl_abteilungen"_s), 3);
    }

    // After next the current row is Tagespflege, the second by name. remove deletes only that
    // record, and the row after it, Wohnbereich Nord, becomes current.
    void remove_deletesCurrentRowOnly()
    {
        QObject owner;
        Dataset *ds = departments(&owner);
        ds->next();
        ds->remove();
        QCOMPARE(ds->recordCount(), 2);
        QCOMPARE(ds->asText(u"abt_name"_s), u"Wohnbereich Nord"_s);
        QCOMPARE(count(u"select count(*) from tbl_abteilungen where abt_name = 'Tagespflege'"_s), 0);
        QCOMPARE(count(u"select count(*) from tbl_abteilungen"_s), 2);
    }

    void navigation_reachesEndAndEmptyResult()
    {
        QObject owner;
        Dataset *ds = departments(&owner);
        int seen = 0;
        // atEnd turns true after next is called on the last row, which leaves currentRow at 2
        // rather than past the end.
        for (ds->first(); !ds->atEnd(); ds->next())
            ++seen;
        QCOMPARE(seen, 3);
        QCOMPARE(ds->currentRow(), 2);
        ds->setSql(u"select * from tbl_abteilungen where abt_id < 0"_s);
        ds->open();
        QVERIFY(ds->isEmpty());
        QVERIFY(ds->atEnd());
        // On an empty list currentRow is -1, and reading a known field gives an empty string
        // instead of raising, unlike remove or an unknown field.
        QCOMPARE(ds->currentRow(), -1);
        QCOMPARE(ds->asText(u"abt_name"_s), QString());
        // Typing into an empty list starts a new row.
        ds->edit();
        QCOMPARE(ds->state(), Dataset::State::Insert);
    }

    // The parameter binds by name and survives reopen. The :id inside quotes is plain text, not a
    // parameter, so only abt_id 3 matches. A join over two tables is not updatable.
    void parameters_boundByNameAndKeptAcrossReopen()
    {
        QObject owner;
        auto *ds = new Dataset(db->care.get(), &owner);
        ds->setSql(u"select * from tbl_abteilungen where abt_id = :id or abt_name = ':id' ;"_s);
        ds->setParam(u"id"_s, u"3"_s);
        ds->open();
        QCOMPARE(ds->recordCount(), 1);
        QCOMPARE(ds->asText(u"abt_name"_s), u"Tagespflege"_s);
        ds->reopen();
        QCOMPARE(ds->recordCount(), 1);
        // A single-table statement that is updatable writes back to that table.
        QVERIFY(!ds->isUpdatable() || ds->updateTable() == u"tbl_abteilungen");

        auto *joined = new Dataset(db->care.get(), &owner);
        joined->setSql(u"select * from tbl_abteilungen, tbl_mitarbeiter where abt_id = ma_abt"_s);
        joined->open();
        QVERIFY(!joined->isUpdatable());
    }
};

// Runs the tests with a core application object, without a GUI.
QTEST_GUILESS_MAIN(tst_Dataset)
#include "tst_dataset.moc"
