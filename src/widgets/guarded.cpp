/*
 * Runs a handler and shows whatever it raises in the exception dialog over its top-level window,
 * so nothing unwinds into Qt; returns whether it finished.
 */
#include "guarded.h"

#include "exception.h"
#include "messages.h"

#include <exception>

namespace Guarded {

bool run(QWidget *window, const std::function<void()> &handler)
{
    QWidget *over = window ? window->window() : nullptr;
    try {
        handler();
        return true;
    } catch (const Exception &e) {
        Messages::exception(over, e.message());
    } catch (const std::exception &e) {
        Messages::exception(over, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Messages::exception(over, QString());
    }
    return false;
}

} // namespace Guarded
