#pragma once
// Runs an event handler so that no exception ever reaches Qt's event loop: a
// conversion or picture error ends the handler and is shown on the error display.
#include "platform/core/Convert.h"
#include "platform/Dialogs.h"

#include <exception>

template <class F> void RunHandler(F&& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        Dialogs::ShowError(QString::fromStdString(e.what()));
    }
}
