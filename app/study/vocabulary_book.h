#pragma once
// The vocabulary book: items of the study list marked with one to three stars (column shengciben), and
// the book views that list one level of the checked section. GUI thread only.
#include <string>

class PopupMenu;

void VocabularyBook_OnAddButton();
// Writes level ("1" to "3") for the item on show, then hides the level bar.
void VocabularyBook_AddToLevel(const std::string &level);
// Writes level ("" leaves the book) for the ItemKey in 编号内容框 on the main record set.
// Does nothing and returns false when no item is on show; a write that fails returns false and is named to
// the learner in a "温馨提示" box. Every write of the book goes this way.
bool VocabularyBook_WriteLevel(const std::string &level);

void VocabularyBook_OpenView(const std::string &level);
// Lists the checked section's items of level in 全文学习列表框 (g_bookView = 1).
void VocabularyBook_ShowView(const std::string &level);
// Menu item "删除当前生词": takes the right-clicked row's item out of the book and lists the book again;
// a delete that fails leaves the list as it is.
void VocabularyBook_DeleteCurrent();
void VocabularyBook_CloseView();

// Right click on 全文学习列表框: pops up VocabularyBook_ContextMenu at the mouse.
void VocabularyBook_OnListRightClick();
// The menu a right click offers now: "生词本菜单" in a book view, else "加入生词本"; nullptr when the
// selected row has no ItemKey. Its items then act on that row's item. The menus live until the
// program ends.
const PopupMenu *VocabularyBook_ContextMenu();
