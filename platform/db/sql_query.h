#pragma once
// An SQL text with one "?" per value and the values bound to them in order.
// Both are code page 936 texts; a value is never pasted into the text.
#include <string>
#include <vector>

struct SqlQuery
{
    std::string sql;
    std::vector<std::string> values;

    bool operator==(const SqlQuery &other) const
    {
        return sql == other.sql && values == other.values;
    }
    bool operator!=(const SqlQuery &other) const
    {
        return !(*this == other);
    }
};
