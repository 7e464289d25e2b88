// The vocabulary book: levels written to the study database, the book views, delete and close.
#include "app/study/tests/study_test_support.h"

#include <windows.h>

#include <sqlite3.h>

#include "app/data/course_paths.h"
#include "app/data/course_queries.h"
#include "app/main/program_state.h"
#include "app/study/vocabulary_book.h"
#include "platform/db/ansi_utf8.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "platform/forms/popup_menu.h"

namespace
{

// shengciben of an item, read on a connection of its own.
std::string StoredLevel(const std::string &itemKey)
{
    DbConnection connection;
    EXPECT_TRUE(connection.Open(StudyDatabase(), ""));
    RecordSet records(connection);
    records.Open(StudyItemQuery(itemKey));
    return records.IsEnd() ? "<missing>" : records.Field("shengciben");
}

std::vector<std::string> MenuTexts(const PopupMenu &menu)
{
    std::vector<std::string> texts;
    for (int i = 0; i < GetMenuItemCount(menu.Handle()); ++i)
    {
        char text[64] = {};
        GetMenuStringA(menu.Handle(), static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        texts.push_back(text);
    }
    return texts;
}

bool ListHolds(const Control &list, const std::string &itemKey)
{
    for (int row = 0; row < list.RowCount(); ++row)
    {
        if (list.Cell(row, 5) == itemKey)
            return true;
    }
    return false;
}

class VocabularyBookTest : public StudyHallTest
{
protected:
    // Marks row of the checked section with level through the level bar's star button.
    std::string Mark(int row, const char *starButton)
    {
        ClickRow(row);
        Click("加入生词本按钮");
        EXPECT_TRUE(C("生词本外形框").Visible());
        Click(starButton);
        EXPECT_FALSE(C("生词本外形框").Visible());
        return C("编号内容框").Text();
    }
};

TEST_F(VocabularyBookTest, LevelIsStoredListedInItsOwnWordListOnlyAndSurvivesARestart)
{
    ClickRadio("生词表选择框3");
    const std::string key = Mark(2, "二星难度生词本按钮1");
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(StoredLevel(key), "2");

    ReopenMainWindow();
    ClickRadio("生词表选择框3");
    Click("二星难度生词本按钮");
    Control list = C("全文学习列表框");
    EXPECT_EQ(g_bookView, 1);
    EXPECT_TRUE(C("学习大厅功能按钮外形框").Visible());
    EXPECT_TRUE(C("难度系数图片框").HasPicture());
    EXPECT_EQ(C("学习提示标签").Text(), "二星生词本");
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.Cell(0, 5), key);
    EXPECT_EQ(C("编号内容框").Text(), key);

    // A section change in a book view lists that section's items of the same level.
    ClickRadio("生词表选择框2");
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(C("学习提示标签").Text(), "二星生词本");
}

TEST_F(VocabularyBookTest, DeleteTakesTheItemOutOfEveryView)
{
    ClickRadio("课文选择框");
    const std::string key = Mark(1, "三星难度生词本按钮1");
    Click("三星难度生词本按钮");
    Control list = C("全文学习列表框");
    ASSERT_EQ(list.RowCount(), 1);

    const PopupMenu *menu = VocabularyBook_ContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuTexts(*menu), std::vector<std::string>{"删除当前生词"});
    EXPECT_TRUE(menu->Dispatch(1));
    EXPECT_EQ(StoredLevel(key), "");
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_TRUE(C("学习大厅功能按钮外形框").Visible());
    EXPECT_EQ(VocabularyBook_ContextMenu(), nullptr); // nothing pops up on an empty list

    for (const char *view : {"一星难度生词本按钮", "二星难度生词本按钮", "三星难度生词本按钮"})
    {
        Click(view);
        EXPECT_FALSE(ListHolds(list, key)) << view;
    }
}

TEST_F(VocabularyBookTest, AnotherLevelMovesTheItemAndTheMenuOffersTheThreeLevels)
{
    ClickRow(3);
    const PopupMenu *menu = VocabularyBook_ContextMenu();
    ASSERT_NE(menu, nullptr);
    const std::vector<std::string> levels = {"加入一星生词本", "加入二星生词本", "加入三星生词本"};
    EXPECT_EQ(MenuTexts(*menu), levels);
    const std::string key = C("编号内容框").Text();
    EXPECT_TRUE(menu->Dispatch(1));
    EXPECT_EQ(StoredLevel(key), "1");
    EXPECT_TRUE(menu->Dispatch(3));
    EXPECT_EQ(StoredLevel(key), "3");

    Click("一星难度生词本按钮");
    EXPECT_FALSE(ListHolds(C("全文学习列表框"), key));
    Click("三星难度生词本按钮");
    EXPECT_TRUE(ListHolds(C("全文学习列表框"), key));
}

// During the automatic mode the item that plays is the item on show for the level bar.
TEST_F(VocabularyBookTest, AutomaticModeMarksTheItemThatPlays)
{
    ClickRadio("课文选择框");
    Control list = C("全文学习列表框");
    Click("开启自动模式按钮");
    while (PlayedSounds().size() < 3 && clock.Now() < 60000)
        clock.Run(50);
    ASSERT_EQ(PlayedSounds().size(), 3u);
    Click("加入生词本按钮");
    Click("一星难度生词本按钮1");
    EXPECT_EQ(StoredLevel(list.Cell(2, 5)), "1");
    EXPECT_EQ(StoredLevel(list.Cell(0, 5)), "");
}

// During the automatic mode a right click on another row offers that row's menu, and its level goes
// to that row, not to the item that plays.
TEST_F(VocabularyBookTest, MenuDuringTheAutomaticModeMarksTheRightClickedRow)
{
    ASSERT_NO_FATAL_FAILURE(StartAutomaticTextToItsFirstPlay());
    Control list = C("全文学习列表框");
    list.SelectRow(4); // a right click selects its row; the automatic mode does not show it
    ASSERT_EQ(C("编号内容框").Text(), list.Cell(0, 5));

    const PopupMenu *menu = VocabularyBook_ContextMenu();
    ASSERT_NE(menu, nullptr);
    clock.Run(2000); // the sequence moves on before the learner chooses
    EXPECT_TRUE(menu->Dispatch(2));
    EXPECT_EQ(StoredLevel(list.Cell(4, 5)), "2");
    EXPECT_EQ(StoredLevel(list.Cell(0, 5)), "");
    EXPECT_EQ(StoredLevel(C("编号内容框").Text()), "") << "the item that plays";
}

// With no item on show (an empty book view) a write changes nothing, not even a row whose key is empty, and
// says nothing.
TEST_F(VocabularyBookTest, WriteWithoutAnItemOnShowDoesNothing)
{
    {
        DbConnection connection;
        ASSERT_TRUE(connection.Open(StudyDatabase(), ""));
        const std::string insert = AnsiToUtf8("INSERT INTO study (id, biaoshi, jp, cn, fy, sound, shengciben, cihui) "
                                              "VALUES ('Lesson9会话', '', 'から', '空', 'から', 'none', '', '')");
        ASSERT_EQ(sqlite3_exec(connection.Native(), insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    Click("二星难度生词本按钮");
    ASSERT_EQ(C("全文学习列表框").RowCount(), 0);
    ASSERT_EQ(C("编号内容框").Text(), "");
    EXPECT_FALSE(VocabularyBook_WriteLevel("1"));
    Click("加入生词本按钮");
    Click("一星难度生词本按钮1");
    EXPECT_EQ(StoredLevel(""), "");
    EXPECT_TRUE(boxes.Calls().empty()) << "nothing to store is no failure";
}

// Closing a book view lists the whole section again with its own hint, word lists included.
TEST_F(VocabularyBookTest, CloseShowsTheWholeSectionAgain)
{
    for (const char *radio : {"会话选择框", "生词表选择框1", "生词表选择框4"})
    {
        ClickRadio(radio);
        Control list = C("全文学习列表框");
        const int rows = list.RowCount();
        const std::string hint = C("学习提示标签").Text();
        Mark(0, "一星难度生词本按钮1");
        Click("一星难度生词本按钮");
        ASSERT_EQ(list.RowCount(), 1) << radio;

        Click("关闭生词本");
        EXPECT_EQ(g_bookView, 0) << radio;
        EXPECT_FALSE(C("学习大厅功能按钮外形框").Visible()) << radio;
        EXPECT_EQ(list.RowCount(), rows) << radio;
        EXPECT_EQ(C("学习提示标签").Text(), hint) << radio;
    }
}

// Another program holds the study database: the learner is told once, naming the file, and the list and
// the level bar show what is stored.
TEST_F(VocabularyBookTest, ALevelThatCannotBeStoredSaysSoAndListsWhatIsStored)
{
    struct Route
    {
        const char *name;
        void (*choose)();
    };
    const Route routes[] = {
        {"the level bar",
         [] {
             Click("加入生词本按钮");
             Click("二星难度生词本按钮1");
         }},
        {"the menu",
         [] {
             const PopupMenu *menu = VocabularyBook_ContextMenu();
             ASSERT_NE(menu, nullptr);
             EXPECT_TRUE(menu->Dispatch(2));
         }},
    };
    ClickRadio("课文选择框");
    Control list = C("全文学习列表框");
    const int rows = list.RowCount();
    for (const Route &route : routes)
    {
        SCOPED_TRACE(route.name);
        ClickRow(1);
        const std::string key = C("编号内容框").Text();
        ASSERT_FALSE(key.empty());
        boxes.ClearCalls();
        {
            ExclusiveLock lock(StudyDatabase());
            ASSERT_TRUE(lock.Held());
            route.choose();
        }
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].title, "温馨提示");
        EXPECT_NE(boxes.Calls()[0].text.find(StudyDatabase()), std::string::npos) << boxes.Calls()[0].text;
        EXPECT_EQ(StoredLevel(key), "");
        EXPECT_FALSE(C("生词本外形框").Visible());
        EXPECT_EQ(list.RowCount(), rows);
        Click("二星难度生词本按钮");
        EXPECT_FALSE(ListHolds(list, key)) << "the book holds what is stored";
        Click("关闭生词本");
    }
}

TEST_F(VocabularyBookTest, ADeleteThatCannotBeStoredSaysSoAndKeepsTheItemListed)
{
    ClickRadio("课文选择框");
    const std::string key = Mark(1, "三星难度生词本按钮1");
    Click("三星难度生词本按钮");
    Control list = C("全文学习列表框");
    ASSERT_EQ(list.RowCount(), 1);
    const PopupMenu *menu = VocabularyBook_ContextMenu();
    ASSERT_NE(menu, nullptr);
    boxes.ClearCalls();
    {
        ExclusiveLock lock(StudyDatabase());
        ASSERT_TRUE(lock.Held());
        EXPECT_TRUE(menu->Dispatch(1));
    }
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].title, "温馨提示");
    EXPECT_NE(boxes.Calls()[0].text.find(StudyDatabase()), std::string::npos) << boxes.Calls()[0].text;
    EXPECT_EQ(StoredLevel(key), "3");
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.Cell(0, 5), key);
    EXPECT_TRUE(C("学习大厅功能按钮外形框").Visible());

    // With the file free again the delete is stored as usual.
    boxes.ClearCalls();
    menu = VocabularyBook_ContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->Dispatch(1));
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(StoredLevel(key), "");
    EXPECT_EQ(list.RowCount(), 0);
}

} // namespace
