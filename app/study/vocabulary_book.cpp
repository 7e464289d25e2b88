#include "app/study/vocabulary_book.h"

#include "app/data/course_paths.h"
#include "app/data/course_queries.h"
#include "app/data/course_writes.h"
#include "app/study/read_aloud.h"
#include "app/study/study_hall.h"
#include "app/study/study_hall_controls.h"
#include "app/study/study_recall.h"
#include "platform/forms/popup_menu.h"

namespace
{

constexpr char kLevelBar[] = "生词本外形框";
constexpr char kBookPanel[] = "学习大厅功能按钮外形框";

// ItemKey of the row that the last right click offered a menu for; the menus' items act on it, not on
// the item on show (in the automatic mode the item that plays).
std::string menuItemKey;

void ReportLevelNotStored(bool deleting)
{
    const std::string what = deleting ? "生词未能从生词本中删除" : "生词未能加入生词本";
    Forms_MessageBoxes().Show(MainWindow_Form().Handle(),
                              what + "，学习数据库可能正被其他程序占用：\r\n" + StudyDatabase() +
                                  "\r\n\r\n生词本中仍是保存着的内容。",
                              "温馨提示", MsgButtons::Ok, MsgIcon::Warning);
}

// Writes level ("" leaves the book) for itemKey of the checked section; false for an empty key or a
// failed write, which the learner is told of.
bool WriteLevelOf(const std::string &itemKey, const std::string &level)
{
    if (itemKey.empty())
        return false;
    const bool wordListItem = !StudyControl("会话选择框").Checked() && !StudyControl("课文选择框").Checked();
    if (VocabularyLevelWrite(MainWindow_Records(), itemKey, wordListItem, level))
        return true;
    ReportLevelNotStored(level.empty());
    return false;
}

void AddMenuItemToLevel(const std::string &level)
{
    WriteLevelOf(menuItemKey, level);
    StudyControl(kLevelBar).SetVisible(false);
}

std::string BookTitle(const std::string &level)
{
    if (level == "1")
        return "一星生词本";
    if (level == "2")
        return "二星生词本";
    if (level == "3")
        return "三星生词本";
    return std::string();
}

// "加入生词本": outside a book view.
const PopupMenu &AddMenu()
{
    static const PopupMenu menu({
        {"加入一星生词本",
         1,
         false,
         {},
         [] {
             AddMenuItemToLevel("1");
         }},
        {"加入二星生词本",
         2,
         false,
         {},
         [] {
             AddMenuItemToLevel("2");
         }},
        {"加入三星生词本",
         3,
         false,
         {},
         [] {
             AddMenuItemToLevel("3");
         }},
    });
    return menu;
}

// "生词本菜单": inside a book view.
const PopupMenu &BookMenu()
{
    static const PopupMenu menu({{"删除当前生词", 1, false, {}, [] {
                                      VocabularyBook_DeleteCurrent();
                                  }}});
    return menu;
}

} // namespace

void VocabularyBook_OnAddButton()
{
    StudyControl(kLevelBar).SetVisible(true);
}

bool VocabularyBook_WriteLevel(const std::string &level)
{
    return WriteLevelOf(StudyControl(kItemKeyBox).Text(), level);
}

void VocabularyBook_AddToLevel(const std::string &level)
{
    VocabularyBook_WriteLevel(level);
    StudyControl(kLevelBar).SetVisible(false);
}

void VocabularyBook_OpenView(const std::string &level)
{
    g_bookLevel = level;
    Control picture = StudyControl("难度系数图片框");
    if (!picture.LoadPictureFile(LevelPicturePath(level)))
        picture.ClearPicture();
    VocabularyBook_ShowView(g_bookLevel);
    g_bookTitle = BookTitle(level);
    StudyControl(kStudyHint).SetText(g_bookTitle);
    if (g_comparisonOpen == 1)
        Comparison_Layout();
}

void VocabularyBook_ShowView(const std::string &level)
{
    StudyControl(kBookPanel).SetVisible(true);
    g_sqlText = StudyBookQuery(StudyHall_CheckedPartKey(), level, StudyHall_CheckedWordList());
    g_bookView = 1;
    StudyHall_FillList();
}

void VocabularyBook_DeleteCurrent()
{
    // A delete that was not stored leaves the list as it is: the book still holds the item.
    if (!WriteLevelOf(menuItemKey, ""))
        return;
    VocabularyBook_ShowView(g_bookLevel);
    if (g_comparisonOpen == 1)
        Comparison_Layout();
}

void VocabularyBook_CloseView()
{
    StudyControl(kBookPanel).SetVisible(false);
    g_bookView = 0;
    // Every section, word lists included, lists its whole section again with its own hint.
    StudyHall_ChangeToCheckedSection();
    if (StudyControl(kJapaneseRecallButton).Text() == kCancelRecallCaption)
        StudyRecall_OnRecallButton(kJapaneseRecallButton);
    else if (StudyControl(kChineseRecallButton).Text() == kCancelRecallCaption)
        StudyRecall_OnRecallButton(kChineseRecallButton);
    if (g_comparisonOpen == 1)
        Comparison_Layout();
    StudyHall_OnWholeTextButton();
}

const PopupMenu *VocabularyBook_ContextMenu()
{
    Control list = StudyControl(kStudyList);
    menuItemKey = list.Cell(list.SelectedRow(), kColumnItemKey);
    if (menuItemKey.empty())
        return nullptr;
    return g_bookView == 1 ? &BookMenu() : &AddMenu();
}

void VocabularyBook_OnListRightClick()
{
    if (const PopupMenu *menu = VocabularyBook_ContextMenu())
        menu->TrackAndDispatch(MainWindow_Form().Handle());
}
