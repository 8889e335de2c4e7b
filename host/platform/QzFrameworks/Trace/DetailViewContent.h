/*
 * Interfaces through which an event's details are written as titled groups of rows. The caller
 * adds a group, then fills it through the returned reference.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

class ITraceDetailViewGroup
{
public:
    virtual void AddRow(std::string_view label, std::string_view text) = 0;
    virtual void AddDataRow(std::string_view label, std::span<const uint8_t> bytes) = 0;

protected:
    // Protected and not virtual: callers cannot delete through the interface, so the lifetime
    // stays with the implementer.
    ~ITraceDetailViewGroup() = default;
};

/// What the trace's detail view shows of the selected event.
class ITraceDetailViewContent
{
public:
    virtual ITraceDetailViewGroup& AddGroup(std::string_view title, std::string_view summary, bool expanded) = 0;

protected:
    ~ITraceDetailViewContent() = default;
};
