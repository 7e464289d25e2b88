#pragma once
// SkinList: a growable list of records numbered from 1, as the skin records keep their lists.
// Each record lives on the heap, so it keeps its address while the list grows or loses other records:
// a message that a record caused may still run when the list changes under it.
#include <windows.h>

#include <memory>
#include <vector>

template <class Record> class SkinList
{
public:
    int Count() const
    {
        return static_cast<int>(records_.size());
    }

    // The record at a 1-based position; nullptr outside 1..Count.
    Record *At(int position) const
    {
        if (position < 1 || position > Count())
            return nullptr;
        return records_[static_cast<size_t>(position - 1)].get();
    }

    // Appends a new zeroed record (or a list's placeholder); returns its position.
    int Append()
    {
        records_.push_back(std::make_unique<Record>());
        return Count();
    }

    // Inserts a new zeroed record at a 1-based position (1..Count + 1); the later ones move up by one.
    // Returns the position, 0 when it lies outside.
    int Insert(int position)
    {
        if (position < 1 || position > Count() + 1)
            return 0;
        records_.insert(records_.begin() + (position - 1), std::make_unique<Record>());
        return position;
    }

    // The placeholder rule of the kind and container lists: while the list holds exactly one record and
    // its window is 0, that record is taken (position 1); otherwise a new zeroed record is appended.
    int TakeOrAppend()
    {
        if (Count() == 1 && records_.front()->window == nullptr)
            return 1;
        return Append();
    }

    // The first position whose record's window is `window`; 0 for none. A placeholder never matches.
    int Find(HWND window) const
    {
        if (window == nullptr)
            return 0;
        for (size_t i = 0; i < records_.size(); ++i)
            if (records_[i]->window == window)
                return static_cast<int>(i) + 1;
        return 0;
    }

    // Removes the record at a 1-based position; the later ones move down by one.
    void RemoveAt(int position)
    {
        if (At(position) != nullptr)
            records_.erase(records_.begin() + (position - 1));
    }

    void Clear()
    {
        records_.clear();
    }

    // Iteration in list order over the owning pointers.
    auto begin() const
    {
        return records_.begin();
    }
    auto end() const
    {
        return records_.end();
    }

private:
    std::vector<std::unique_ptr<Record>> records_;
};
