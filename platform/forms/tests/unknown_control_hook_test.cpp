// The unknown-control hook: each lookup of a name the form lacks reaches it, with the form's title.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/unknown_control_hook.h"

namespace
{
// Outside the fixture because the hook is a plain function pointer and carries no object to write
// into.
std::vector<std::pair<std::string, std::string>> g_reports;

void Record(const std::string &formTitle, const std::string &name)
{
    g_reports.emplace_back(formTitle, name);
}

class UnknownControlHookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The list outlives each test, so earlier reports would otherwise spoil the comparison.
        g_reports.clear();
        Forms_SetUnknownControlHook(Record);
    }
    void TearDown() override
    {
        // The hook is global to the process; left installed, it would go on recording lookups of
        // later tests.
        Forms_SetUnknownControlHook(nullptr);
    }

    Form form_{FormDef{"设置", 200, 150}, {{ControlKind::Button, "确定按钮", "", 10, 10, 80, 24, "确定"}}};
};

TEST_F(UnknownControlHookTest, EachUnknownLookupIsReportedWithTheFormTitle)
{
    EXPECT_TRUE(form_["确定按纽"].IsNull());
    EXPECT_TRUE(form_[""].IsNull());
    // The lookup makes the third report, not SetText; a repeated name is reported again, not
    // merged.
    form_["确定按纽"].SetText("x");
    using Report = std::pair<std::string, std::string>;
    EXPECT_EQ(g_reports, (std::vector<Report>{{"设置", "确定按纽"}, {"设置", ""}, {"设置", "确定按纽"}}));
}

TEST_F(UnknownControlHookTest, KnownNamesAndQuestionsAreNotReported)
{
    EXPECT_FALSE(form_["确定按钮"].IsNull());
    // Has and OnClick answer false for a name the form lacks, without a report.
    EXPECT_FALSE(form_.Has("取消按钮"));
    EXPECT_FALSE(form_.OnClick("取消按钮", [] {}));
    EXPECT_TRUE(g_reports.empty());
}

TEST_F(UnknownControlHookTest, RemovedHookHearsNothing)
{
    Forms_SetUnknownControlHook(nullptr);
    EXPECT_TRUE(form_["取消按钮"].IsNull());
    EXPECT_TRUE(g_reports.empty());
}
} // namespace
