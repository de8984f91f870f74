#pragma once

#include <QWidget>

#include <functional>
#include <type_traits>

// Every entry from Qt into the program's own code goes through here: a
// handler's failure is shown in the standard exception dialog over its window
// and goes no further, so no exception ever unwinds through Qt's signal
// emission or event delivery. The handler itself leaves its window as it
// stands; it puts back what it had started before it raises.
namespace Guarded {

// Runs handler, showing what it raises over window. Returns whether it
// finished without raising.
bool run(QWidget *window, const std::function<void()> &handler);

} // namespace Guarded

// A slot for connect() that runs a member function of a window (or of an
// object with a window given) through Guarded::run. It takes the member's
// own arguments, so Qt passes it the first of the signal's arguments:
//     connect(SuchBtn, &QPushButton::clicked, this, guarded(this, &TKlientenVandrelForm::SuchBtnClick));
template <typename Owner, typename Object, typename... Args>
auto guarded(Owner *window, void (Object::*handler)(Args...))
{
    static_assert(std::is_base_of_v<QWidget, Owner> && std::is_base_of_v<Object, Owner>,
                  "guarded(window, &Window::Handler) takes a window and one of its members");
    return [window, handler](Args... args) {
        Guarded::run(window, [&] { (window->*handler)(args...); });
    };
}

// The same for a handler without a window of its own, shown over window.
template <typename Object, typename... Args>
auto guarded(QWidget *window, Object *object, void (Object::*handler)(Args...))
{
    return [window, object, handler](Args... args) {
        Guarded::run(window, [&] { (object->*handler)(args...); });
    };
}

// The same for a lambda or other callable without arguments.
template <typename Callable>
    requires std::is_invocable_v<Callable>
auto guarded(QWidget *window, Callable handler)
{
    return [window, handler = std::move(handler)]() mutable { Guarded::run(window, [&] { handler(); }); };
}
