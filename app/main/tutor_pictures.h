#pragma once
// The pictures of the skinned tutor's main, course and basics windows, carried by the program: JPEG and
// ICO bytes drawn at build time (every ICO holds 32-bit images with alpha, its largest image first). The
// bytes live for the whole run.
#include <cstddef>
#include <cstdint>
#include <vector>

struct TutorPicture
{
    const unsigned char *data;
    size_t size;
};

// A copy of the picture's bytes, as the skin takes them.
inline std::vector<uint8_t> TutorPicture_Bytes(const TutorPicture &picture)
{
    return std::vector<uint8_t>(picture.data, picture.data + picture.size);
}

extern const TutorPicture kSkinPicture;         // JPEG 900 x 540, baseline 8-bit; dark rows 0 to 110
extern const TutorPicture kStatusVersionIcon;   // ICO 48, 32 and 16: status item 1
extern const TutorPicture kStatusPriceIcon;     // ICO 32: status item 2
extern const TutorPicture kStatusStoreIcon;     // ICO 24: status item 3
extern const TutorPicture kStatusSiteIcon;      // ICO 24: status item 4
extern const TutorPicture kNavStudyHallIcon;    // ICO 48 each: the navigation items, "学习大厅"
extern const TutorPicture kNavPracticeHallIcon; // "练习大厅"
extern const TutorPicture kNavBasicsIcon;       // "入门基础"
extern const TutorPicture kNavChooseCourseIcon; // "选择课程"
extern const TutorPicture kNavCompactStudyIcon; // "迷你学习"
extern const TutorPicture kNavOnlineUpdateIcon; // "在线更新"
extern const TutorPicture kNavHelpCentreIcon;   // "帮助中心"
extern const TutorPicture kBookCloseMark;       // JPEG 10 x 10: the close mark of 关闭生词本
extern const TutorPicture kModeListenIcon;      // ICO 32 each: practice mode 1
extern const TutorPicture kModeChooseIcon;      // modes 2 and 3
extern const TutorPicture kModeRecallIcon;      // mode 4
extern const TutorPicture kModeTypingIcon;      // mode 5
extern const TutorPicture kCourseWindowPicture; // JPEG 358 x 462: the course window's background
extern const TutorPicture kBasicsHintIcon;      // ICO 24 and 16: the basics window's status item

// The navigation icons in the bar's order (items 1 to 7).
inline const TutorPicture *const kNavigationIcons[] = {
    &kNavStudyHallIcon,    &kNavPracticeHallIcon, &kNavBasicsIcon,    &kNavChooseCourseIcon,
    &kNavCompactStudyIcon, &kNavOnlineUpdateIcon, &kNavHelpCentreIcon};
// The icons of practice modes 1 to 5.
inline const TutorPicture *const kPracticeModeIcons[] = {&kModeListenIcon, &kModeChooseIcon, &kModeChooseIcon,
                                                         &kModeRecallIcon, &kModeTypingIcon};
// Every basics topic shows the navigation icon of 入门基础.
inline const TutorPicture &kBasicsTopicIcon = kNavBasicsIcon;
