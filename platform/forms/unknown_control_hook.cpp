/*
 * Holds one process-wide hook pointer, replaced by the setter and called by the reporter only
 * while not null.
 */
#include "platform/forms/unknown_control_hook.h"

namespace
{
UnknownControlHook g_unknownControlHook = nullptr;
} // namespace

void Forms_SetUnknownControlHook(UnknownControlHook hook)
{
    g_unknownControlHook = hook;
}

void Forms_ReportUnknownControl(const std::string &formTitle, const std::string &name)
{
    if (g_unknownControlHook != nullptr)
        g_unknownControlHook(formTitle, name);
}
