/*
 * Builds the bar window and carries the compact program from start to end. The form is made on the
 * first request, with its timer, repeat box and right clicks already wired to the playback and
 * menu handlers. Its creation handler sets the shared course index, part and repeat count, then
 * loads the part. The end runs from playback to database to window.
 */
#include "compact/compact_bar.h"

#include <cstdlib>

#include "app/data/course_schema.h"
#include "app/data/course_settings.h"
#include "compact/compact_menu.h"
#include "compact/compact_pictures.h"
#include "compact/compact_playback.h"
#include "compact/compact_state.h"
#include "platform/media/media_player.h"

namespace
{

const COLORREF kCaptionColour = RGB(255, 255, 255);
const COLORREF kJapaneseColour = RGB(12, 58, 94);
const COLORREF kChineseColour = RGB(40, 40, 40);

ControlDef Row(ControlKind kind, const char *name, int left, int top, int width, int height, const char *text = "")
{
    // The picture box gets an empty name here because it is the face itself; the other controls
    // name the face they lie on.
    return ControlDef(kind, name, kind == ControlKind::PictureBox ? "" : kBarPicture, left, top, width, height, text);
}

ControlDef TextLabel(const char *name, int left, int top, int width, int height, const char *text, FontSpec font,
                     COLORREF colour)
{
    ControlDef def = Row(ControlKind::TransparentLabel, name, left, top, width, height, text);
    def.font = font;
    def.textColour = colour;
    return def;
}

std::vector<ControlDef> BarControls()
{
    ControlDef order = Row(ControlKind::ListView, kOrderList, 0, 0, 100, 100);
    order.flags = CtlFlag::Hidden;
    order.columns = {{"biaoshi", 100}};
    return {Row(ControlKind::PictureBox, kBarPicture, 0, 0, 629, 80),
            TextLabel(kJapaneseLabel, 72, 8, 540, 32, "", {"宋体", 12}, kJapaneseColour),
            TextLabel(kChineseLabel, 72, 40, 540, 32, "", {"宋体", 12}, kChineseColour),
            // Under the face's title, clear of the text panel (from x 68); the box's closed height follows
            // its font (25 px), so it ends 7 px above the bar's bottom.
            TextLabel(kRepeatCaption, 8, 28, 48, 18, "重复次数", {"宋体", 9}, kCaptionColour),
            Row(ControlKind::ComboBox, kRepeatCombo, 8, 48, 48, 20), order};
}

Form &BuildBarForm()
{
    // Nothing in this function may call Compact_BarForm(): its static is still being initialised
    // from here, and entering it again is undefined. The handlers may, as they run later.
    static Form bar(FormDef{"Pocketlet", 629, 80, FormBorder::None, FormStart::Manual, 0, 0, FormFlag::Topmost},
                    BarControls());
    bar.OnCreated(Compact_OnCreate);
    bar.OnTimer(kNextTimer, Compact_OnNextTimer);
    bar.OnSelectionChanged(kRepeatCombo, [](int) {
        Compact_OnRepeatCombo();
    });
    // The texts cover most of the face, so a right click on them opens the menu as well.
    for (const char *name : {kBarPicture, kJapaneseLabel, kChineseLabel, kRepeatCaption})
        bar.OnMouseDown(name, [](const MouseEvent &event) {
            if (event.button == MouseButton::Right)
                Compact_OnRightButton();
        });
    return bar;
}

} // namespace

Form &Compact_BarForm()
{
    static Form &bar = BuildBarForm();
    return bar;
}

void Compact_OnCreate()
{
    Form &bar = Compact_BarForm();
    bar[kBarPicture].SetPicture(kBarFacePicture.data, kBarFacePicture.size);
    // A fresh menu starts with dialogue, both languages and always on top checked, which matches a
    // newly built bar.
    Compact_ResetMenu();

    bar.Move(0, 0);
    g_compactCourseIndex = CourseSelection_Read().courseIndex;
    g_compactPart = kPartDialogue;
    Compact_CheckPart(kCmdPartDialogue);
    Compact_FillRepeatCombo();
    // Needs the filled box: the selected "1" gives a count of 1, while an empty text would give 0.
    g_repeatCount = std::atoi(bar[kRepeatCombo].Text().c_str());
    Compact_LoadPart();
}

void Compact_FillRepeatCombo()
{
    Control repeat = Compact_BarForm()[kRepeatCombo];
    repeat.ClearItems();
    for (const char *count : {"1", "2", "3"})
        repeat.AddItem(count);
    repeat.SetSelectedIndex(0);
}

void Compact_End()
{
    Form &bar = Compact_BarForm();
    // The timer stops first, so no tick can start another item while the player and the database
    // are being shut down.
    bar.StopTimer(kNextTimer);
    Compact_Player().Stop();
    Compact_Records().Close();
    Compact_Connection().Close();
    bar.Destroy();
}
