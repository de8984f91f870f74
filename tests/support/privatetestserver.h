#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A PostgreSQL server of one test alone, for what would disturb the tests
// that share the run's server: restarting it under open connections. It is
// started by tests/support/testserver.sh (the test names the script with
// VANDREL_TEST_SERVER_SCRIPT) and stopped when the object goes. While it
// lives, libpq finds its password beside the shared server's ones.
class PrivateTestServer
{
public:
    PrivateTestServer()
    {
        m_info = m_dir.filePath(QStringLiteral("server.info"));
        if (!script(QStringLiteral("start")))
            return;
        QFile file(m_info);
        if (!file.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const qsizetype eq = line.indexOf('=');
            if (eq > 0)
                m_values.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)).trimmed());
        }
        m_passwordsBefore = qgetenv("PGPASSFILE");
        QByteArray passwords;
        QFile before(QFile::decodeName(m_passwordsBefore));
        if (!m_passwordsBefore.isEmpty() && before.open(QIODevice::ReadOnly))
            passwords = before.readAll();
        QFile own(m_values.value(QStringLiteral("PGPASSFILE")));
        if (own.open(QIODevice::ReadOnly))
            passwords += own.readAll();
        QFile both(m_dir.filePath(QStringLiteral("pgpass")));
        if (both.open(QIODevice::WriteOnly)) {
            both.write(passwords);
            both.close();
            both.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            qputenv("PGPASSFILE", QFile::encodeName(both.fileName()));
        }
    }

    ~PrivateTestServer()
    {
        m_restart.reset();
        script(QStringLiteral("stop"));
        if (!m_values.isEmpty())
            qputenv("PGPASSFILE", m_passwordsBefore);
    }
    PrivateTestServer(const PrivateTestServer &) = delete;
    PrivateTestServer &operator=(const PrivateTestServer &) = delete;

    bool isRunning() const { return m_values.contains(QStringLiteral("URI")); }
    QString failure() const { return m_failure; }

    // The address of a database on this server.
    QString address(const QString &database) const
    {
        return m_values.value(QStringLiteral("URI")) + QLatin1Char('/') + database;
    }

    // Stops the server as an administrator does (open sessions are ended)
    // and starts it again; returns when it accepts connections.
    bool restart() { return script(QStringLiteral("restart")); }

    // The same restart, begun in the background: the test goes on working
    // on its connections while the server goes down and comes back.
    void beginRestart()
    {
        m_restart = std::make_unique<QProcess>();
        m_restart->setProcessChannelMode(QProcess::ForwardedChannels);
        m_restart->start(QStringLiteral("bash"), {QStringLiteral(VANDREL_TEST_SERVER_SCRIPT), QStringLiteral("restart"), m_info});
    }
    // Whether the background restart has finished, and successfully.
    bool restartFinished() const
    {
        if (!m_restart)
            return true;
        m_restart->waitForFinished(0);
        return m_restart->state() == QProcess::NotRunning;
    }
    bool restartSucceeded() const
    {
        return m_restart && restartFinished() && m_restart->exitStatus() == QProcess::NormalExit
            && m_restart->exitCode() == 0;
    }

private:
    bool script(const QString &command)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral("bash"), {QStringLiteral(VANDREL_TEST_SERVER_SCRIPT), command, m_info});
        const bool ok = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
        if (!ok)
            m_failure = command + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAll());
        return ok;
    }

    QTemporaryDir m_dir;
    QString m_info;
    QHash<QString, QString> m_values;
    QByteArray m_passwordsBefore;
    QString m_failure;
    std::unique_ptr<QProcess> m_restart;
};
