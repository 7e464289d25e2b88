/*
 * Installs a hook that turns an unknown control name into a failure of the current test, which
 * runs on afterwards. The names already reported are kept until another test reports one.
 */
#include "tests/support/unknown_controls.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/db/ansi_utf8.h"
#include "platform/forms/unknown_control_hook.h"

namespace
{
// The test that ran the last report, and the names it reported: each fails it once.
const ::testing::TestInfo *g_reportingTest = nullptr;
std::set<std::string> g_reported;

void FailTheRunningTest(const std::string &formTitle, const std::string &name)
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (test != g_reportingTest)
    {
        g_reportingTest = test;
        g_reported.clear();
    }
    // The line break keeps title and name apart: without it, "ab" with "c" and "a" with "bc" would
    // count as the same report.
    if (!g_reported.insert(formTitle + '\n' + name).second)
        return;
    ADD_FAILURE() << "no control named \"" << AnsiToUtf8(name) << "\" on the form \"" << AnsiToUtf8(formTitle) << "\"";
}
} // namespace

bool UnknownControls_FailTests()
{
    Forms_SetUnknownControlHook(FailTheRunningTest);
    return true;
}
