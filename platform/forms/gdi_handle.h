#pragma once
// Owners of GDI objects and image lists: each releases its handle once; copying is a compile error.
#include <windows.h>
#include <commctrl.h>

template <typename Handle> class GdiObject
{
public:
    GdiObject() = default;
    explicit GdiObject(Handle handle) : handle_(handle)
    {
    }
    ~GdiObject()
    {
        Reset();
    }
    GdiObject(const GdiObject &) = delete;
    GdiObject &operator=(const GdiObject &) = delete;

    Handle Get() const
    {
        return handle_;
    }
    explicit operator bool() const
    {
        return handle_ != nullptr;
    }
    // Releases the old object and takes the new one.
    void Reset(Handle handle = nullptr)
    {
        if (handle_ != nullptr && handle_ != handle)
            DeleteObject(handle_);
        handle_ = handle;
    }
    // Gives the object away; the caller owns it.
    Handle Release()
    {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    Handle handle_ = nullptr;
};

class ImageList
{
public:
    ImageList() = default;
    ~ImageList()
    {
        Reset();
    }
    ImageList(const ImageList &) = delete;
    ImageList &operator=(const ImageList &) = delete;

    HIMAGELIST Get() const
    {
        return list_;
    }
    void Reset(HIMAGELIST list = nullptr)
    {
        if (list_ != nullptr && list_ != list)
            ImageList_Destroy(list_);
        list_ = list;
    }

private:
    HIMAGELIST list_ = nullptr;
};
