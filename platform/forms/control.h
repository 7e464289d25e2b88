#pragma once
// A handle to one named control of a Form. Cheap to copy; valid as long as its Form object lives,
// across the form's closing and re-opening. A Control for an unknown name (or of a form that is not
// open) is "null": its setters do nothing and its getters return 0, false, -1 or "".
// Operations that do not fit the control's kind do nothing. GUI thread only.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/form_def.h"

struct ControlRecord;

class Control
{
public:
    Control() = default;
    explicit Control(ControlRecord *record) : record_(record)
    {
    }

    bool IsNull() const
    {
        return record_ == nullptr;
    }
    const std::string &Name() const;
    ControlKind Kind() const;
    // The window, for the skin engine and self-drawn controls; nullptr while the form is not open.
    HWND Handle() const;

    // Caption or content. A combo box's text is its selected entry's text.
    std::string Text() const;
    void SetText(const std::string &text);

    bool Enabled() const;
    void SetEnabled(bool enabled);
    // The control's own visibility (true also while its page or container is hidden).
    bool Visible() const;
    void SetVisible(bool visible);
    void Focus();
    // Off: the control does not redraw after each change (a list filled row by row repaints itself at
    // every row under Wine); back on, it redraws once, frame and children included.
    void SetRedraw(bool redraw);
    // Puts the control above its overlapping siblings (a later table row lies above an earlier one).
    void BringToFront();

    // Geometry relative to the parent's client area. A combo box's height is its closed height.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void Move(int left, int top, int width, int height);
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);

    // Fonts: an empty face keeps the current face, a size of 0 keeps the current size.
    FontSpec Font() const;
    void SetFont(const FontSpec &font);
    void SetFont(const LOGFONTA &font);
    // kDefaultColour returns to the default. Push buttons draw their text in the system colour.
    COLORREF TextColour() const;
    COLORREF BackColour() const;
    void SetTextColour(COLORREF colour);
    void SetBackColour(COLORREF colour);

    // Check boxes and radio buttons. Checking a radio unchecks the other radios of its group.
    bool Checked() const;
    void SetChecked(bool checked);

    // Combo box entries; a tab control's ItemCount is its page count.
    void AddItem(const std::string &text);
    void ClearItems();
    int ItemCount() const;
    std::string ItemText(int index) const; // "" out of range
    // Combo box entry or tab page; -1 when none. Setting from code fires no event; a tab control
    // shows the page.
    int SelectedIndex() const;
    void SetSelectedIndex(int index);

    // List view columns.
    int ColumnCount() const;
    void AddColumn(const std::string &title, int width);
    void InsertColumn(int index, const std::string &title, int width);
    void DeleteColumn(int index);
    void ClearColumns();
    int ColumnWidth(int index) const;
    std::string ColumnTitle(int index) const; // its first 255 bytes; "" out of range
    void SetColumnWidth(int index, int width);

    // List view rows. Insert and add return the new row's index, -1 on failure; cells beyond the
    // column count are dropped.
    int RowCount() const;
    int AddRow(const std::vector<std::string> &cells = {});
    int InsertRow(int row, const std::vector<std::string> &cells = {});
    // Appends the rows in order, each as AddRow would; returns the first one's index, -1 when none was added.
    int AddRows(const std::vector<std::vector<std::string>> &rows);
    void DeleteRow(int row);
    void ClearRows();
    // "" for a row or column out of range.
    std::string Cell(int row, int column) const;
    // Returns false (and changes nothing) for a row or column out of range.
    bool SetCell(int row, int column, const std::string &text);
    // The first selected row, -1 when none. SelectRow(-1) clears the selection; selecting a row
    // from code fires the selection-changed event like a click does.
    int SelectedRow() const;
    void SelectRow(int row);
    void EnsureRowVisible(int row);
    // Pictures for cell marks (each the bytes of an ICO/BMP/JPEG file, scaled to width × height).
    // Returns false when a picture cannot be read (the list then has no marks).
    bool SetCellImages(const std::vector<std::vector<uint8_t>> &pictures, int width, int height);
    // Shows mark `image` (0-based, -1 none) in a cell; false out of range.
    bool SetCellImage(int row, int column, int image);
    int CellImage(int row, int column) const; // -1 when none

    // Progress bars, track bars and up-downs.
    void SetRange(int minimum, int maximum);
    void SetMaximum(int maximum);
    int Minimum() const;
    int Maximum() const;
    int Position() const;
    void SetPosition(int position);

    // Picture boxes and image buttons. An empty or unreadable picture shows nothing and returns false.
    // A plain image button shows its picture in place of its caption (the caption stays its text); a
    // picture box without a picture shows its caption (SetText), centred.
    bool SetPicture(const void *data, size_t size);
    bool SetPicture(const std::vector<uint8_t> &bytes)
    {
        return SetPicture(bytes.data(), bytes.size());
    }
    bool LoadPictureFile(const std::string &path);
    void ClearPicture();
    bool HasPicture() const;
    int PictureWidth() const; // natural size, 0 without a picture
    int PictureHeight() const;

private:
    ControlRecord *record_ = nullptr;
};

// Follows every SetTextColour of an open control, right after the control took the colour: receives
// the control's window and the colour its text now shows (a return to the default passes the system's
// window text colour). A skin installs it to paint skinned controls in that colour.
using TextColourHook = void (*)(HWND control, COLORREF colour);
// Installs the hook for every form; nullptr (the default) removes it. GUI thread only.
void Forms_SetTextColourHook(TextColourHook hook);
