#pragma once

#include <QString>

#include <exception>
#include <functional>

class Dataset;
class QWidget;

// How the data-aware controls report what fails in code that Qt reached
// through them, so that no exception leaves a control's event handler or
// slot and every failure is shown once.
namespace ControlFailure {

// Runs a change the user made in a control (a row chosen, a typed text
// taken over, a row deleted) through Guarded::run. A failure whose message
// was shown while the same event is still being handled is not shown a
// second time: leaving a field with a date that cannot be read shows it, and
// the move to another row that the same click asks for is refused quietly.
// Returns whether the change was made.
bool runUserChange(QWidget *control, const std::function<void()> &change);

// Runs code that a repaint or a dataset's notification reached, where no
// dialog may open: what it raises is shown over control's window once the
// event loop is back, the same message once while it waits. Returns whether
// code finished.
bool runShowingLater(QWidget *control, const std::function<void()> &code);

// Shows message over control's window once the event loop is back, unless
// the same message already waits.
void showLater(QWidget *control, const QString &message);

// The text a control shows for a field of dataset: the get-text hook's text
// from text(), or, when the hook fails (the look-up behind it lost its
// connection), the stored value's own text from stored(). A failing hook is
// told once over control's window for the dataset, until its rows are read
// anew: painting asks for every cell again and again.
QString hookText(QWidget *control, Dataset *dataset, const std::function<QString()> &text,
                 const std::function<QString()> &stored);

// The message of a caught failure, as the exception dialog shows it.
QString messageOf(const std::exception_ptr &failure);

} // namespace ControlFailure
