/*
 * Keeps a failure in a control's event handling from leaving it and from being shown twice. Two
 * static sets remember the messages shown during the current event and the messages queued for the
 * event loop. A table per dataset remembers the get-text hook failures already told. runUserChange
 * goes through Guarded::run but stays quiet about a message already shown in the same event.
 * runShowingLater and hookText put off their dialogs with a queued call.
 */
#include "controlfailure.h"

#include "dataset.h"
#include "exception.h"
#include "guarded.h"
#include "messages.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <exception>

namespace ControlFailure {

namespace {

// Messages shown while the event being handled is not done yet.
QSet<QString> &shownJustNow()
{
    static QSet<QString> messages;
    return messages;
}

// Messages that wait for the event loop.
QSet<QString> &waiting()
{
    static QSet<QString> messages;
    return messages;
}

void rememberShown(const QString &message)
{
    // Only the first message of an event queues the clearing, so one queued call empties the set
    // for all of them.
    const bool first = shownJustNow().isEmpty();
    shownJustNow().insert(message);
    // A dialog runs an event loop of its own; the message is remembered from
    // when it was closed until the event that showed it is done.
    if (first)
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { shownJustNow().clear(); }, Qt::QueuedConnection);
}

// Failing hooks told for each dataset since its rows were last read.
QHash<const Dataset *, QSet<QString>> &toldHooks()
{
    static QHash<const Dataset *, QSet<QString>> told;
    return told;
}

} // namespace

bool runUserChange(QWidget *control, const std::function<void()> &change)
{
    bool quiet = false;
    QString failure;
    const bool done = Guarded::run(control, [&] {
        try {
            change();
        } catch (const Exception &e) {
            // Guarded::run sees no failure here, so quiet is what makes the result false.
            if (shownJustNow().contains(e.message())) {
                quiet = true;
                return;
            }
            failure = e.message();
            // Rethrown so that Guarded::run handles it as before.
            throw;
        }
    });
    // Remembered only after Guarded::run returns, once any dialog it opened has closed.
    if (!failure.isEmpty())
        rememberShown(failure);
    return done && !quiet;
}

bool runShowingLater(QWidget *control, const std::function<void()> &code)
{
    try {
        code();
        return true;
    } catch (...) {
        showLater(control, messageOf(std::current_exception()));
    }
    return false;
}

void showLater(QWidget *control, const QString &message)
{
    // The same message queued twice is shown once, when the first queued call runs.
    if (waiting().contains(message))
        return;
    waiting().insert(message);
    // The QPointer turns a control deleted in the meantime into a null parent instead of a
    // dangling one.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [over = QPointer<QWidget>(control), message] {
        waiting().remove(message);
        Messages::exception(over ? over->window() : nullptr, message);
    }, Qt::QueuedConnection);
}

QString hookText(QWidget *control, Dataset *dataset, const std::function<QString()> &text,
                 const std::function<QString()> &stored)
{
    try {
        return text();
    } catch (...) {
        const QString message = messageOf(std::current_exception());
        // Connects only when the dataset has no entry yet. The single-shot reset connection ends
        // with the entry it clears, and the next failure connects again.
        if (!toldHooks().contains(dataset)) {
            QObject::connect(dataset, &Dataset::reset, dataset, [dataset] { toldHooks().remove(dataset); },
                             Qt::SingleShotConnection);
            QObject::connect(dataset, &QObject::destroyed, [dataset] { toldHooks().remove(dataset); });
        }
        QSet<QString> &told = toldHooks()[dataset];
        if (!told.contains(message)) {
            told.insert(message);
            showLater(control, message);
        }
    }
    // If stored() fails as well, its message is queued and the cell shows an empty text.
    QString shown;
    runShowingLater(control, [&] { shown = stored(); });
    return shown;
}

QString messageOf(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Exception &e) {
        return e.message();
    } catch (const std::exception &e) {
        // Any other exception type gives an empty message.
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    return QString();
}

} // namespace ControlFailure
